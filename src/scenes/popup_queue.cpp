/*
 * Keeps one popup in view through current_, the only state carried from frame to frame: each step
 * first releases a popup that was hidden or must yield, then takes the first eligible entry, then
 * closes the other groups.
 */
#include "scenes/popup_queue.h"

#include "engine/game_object.h"
#include "engine/ui.h"

namespace scenes {

void PopupQueue::on_start() {
    fade_out_waiting();
    on_frame();
}

const PopupQueue::Entry* PopupQueue::entry_of(const engine::GameObject* object) const {
    for (const Entry& e : entries) {
        if (e.object == object) return &e;
    }
    return nullptr;
}

bool PopupQueue::other_due() const {
    for (const Entry& e : entries) {
        if (e.object != nullptr && e.object != current_ && !e.yields && e.object->active_in_hierarchy()) return true;
    }
    return false;
}

void PopupQueue::on_frame() {
    if (current_ != nullptr) {
        const Entry* e = entry_of(current_);
        if (!current_->active_in_hierarchy() || (e != nullptr && e->yields && other_due())) {
            // Faded out again, so that it waits its turn the next time it is shown (or, a toast
            // that gave way, until the others are done).
            if (e != nullptr && e->group != nullptr) e->group->close();
            current_ = nullptr;
        }
    }
    // Not an else: a popup released just above is replaced within the same frame.
    if (current_ == nullptr) {
        for (const Entry& e : entries) {
            if (e.object == nullptr || !e.object->active_in_hierarchy()) continue;
            // current_ is null here, so any shown entry that doesn't yield counts, even one
            // further down the list.
            if (e.yields && other_due()) continue;
            current_ = e.object;
            if (e.group != nullptr) e.group->open();
            break;
        }
    }
    fade_out_waiting();
}

void PopupQueue::fade_out_waiting() {
    for (const Entry& e : entries) {
        // Groups already at zero alpha are left alone.
        if (e.object != current_ && e.group != nullptr && e.group->alpha > 0) e.group->close();
    }
}

}  // namespace scenes
