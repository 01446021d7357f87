#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

namespace engine {
class Label;
class PanelGroup;
}  // namespace engine

namespace game {

// The card that tells the player what the game told them through the log (Log::tell_player): a
// repair of the save at start (a backup restored, log frames dropped, records put aside, a damaged
// file kept and where), or a failure during play (a backup that could not be written). Every note
// is shown once: taken from the log as it arrives, added to what the card already shows, and gone
// when the card is closed. While a scene load is pending it takes nothing, so the notes of a start
// wait for the scene that comes next (a returning player's main menu lasts a frame).
class PlayerNotice final : public engine::Component {
public:
    engine::PanelGroup* panel = nullptr;  // open while it holds notes
    engine::Label* message = nullptr;     // the notes, a blank line between two

    void on_create() override;
    void on_frame() override;

    // Closes the card and forgets what it showed (its close button, Escape).
    void Close();
    const std::vector<std::string>& notes() const { return notes_; }

private:
    std::vector<std::string> notes_;
};

}  // namespace game
