/*
 * Moves player notes from the log to a card: a frame that finds new ones appends them to those
 * already held, rebuilds the whole text and opens the panel, until Close empties the list.
 */
#include "game/shell/player_notice.h"

#include "engine/log.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "game/common/scene_refs.h"

namespace game {

void PlayerNotice::on_create() {
    if (require(*this, panel, "PlayerNotice", "panel")) panel->close();
}

void PlayerNotice::on_frame() {
    auto& log = world().log();
    if (world().scene_load_pending() || !log.has_player_notes()) return;
    for (std::string& note : log.take_player_notes()) notes_.push_back(std::move(note));
    std::string text;
    // The separator goes in only once text holds something, so a single note has no blank line
    // above it.
    for (const std::string& note : notes_) text += (text.empty() ? "" : "\n\n") + note;
    if (require(*this, message, "PlayerNotice", "message")) message->set_text(text);
    if (require(*this, panel, "PlayerNotice", "panel")) panel->open();
}

void PlayerNotice::Close() {
    notes_.clear();
    if (message != nullptr) message->set_text("");
    if (panel != nullptr) panel->close();
}

}  // namespace game
