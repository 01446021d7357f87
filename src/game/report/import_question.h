#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clock.h"
#include "engine/component.h"
#include "engine/preference_store.h"

namespace engine {
class Label;
class PanelGroup;
}  // namespace engine

namespace game {

// What the question before an import says of a save: its power, how long it was played, when it
// was last seen. Each is missing when the save does not hold it (or holds nonsense).
struct SaveFigures {
    std::optional<float> power;
    std::optional<std::int32_t> seconds_played;
    std::optional<engine::Ticks> last_seen;
};
SaveFigures figures_of(const std::vector<engine::StoreEntry>& entries);

// "Replace this game (power 650, 2 hours played) with the save from 30 Dec 2026 (power 4,370)?"
std::string import_question_text(const SaveFigures& now, const SaveFigures& file, std::string_view group_separator);
// "2 hours played", "1 hour played", "12 minutes played", "less than a minute played".
std::string played_text(std::int32_t seconds);

// The card that asks before an import replaces the game: Replace runs what was asked for, Cancel
// (its button, the close button, Escape) forgets it and changes nothing.
class ImportQuestion final : public engine::Component {
public:
    engine::PanelGroup* panel = nullptr;
    engine::Label* text = nullptr;
    // Told when the question is answered with Cancel (the settings panel's status).
    std::function<void(const std::string&)> cancelled;

    ~ImportQuestion() override;
    static ImportQuestion* Instance(const engine::World& world);

    void on_create() override;

    void Ask(const std::string& question, std::function<void()> replace);
    void Replace();
    void Cancel();
    bool asking() const { return static_cast<bool>(replace_); }

private:
    std::function<void()> replace_;
};

}  // namespace game
