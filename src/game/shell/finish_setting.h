#pragma once

namespace engine {
class PreferenceStore;
}

namespace game {

// The settings' "Tell me when something finishes", kept with the save: off until the player
// turns it on (or, on the page, grants the browser's leave when asked).
bool tell_when_finished(const engine::PreferenceStore& store);
// Whether the player has chosen at all: the page asks once, and only then.
bool tell_when_finished_chosen(const engine::PreferenceStore& store);
void set_tell_when_finished(engine::PreferenceStore& store, bool on);
// The settings' "Also when a field is ready": a regrow is told too. Off until turned on; the switch
// keeps its place while the first is off, and counts only while that is on.
bool field_ready_switch(const engine::PreferenceStore& store);
bool tell_when_field_ready(const engine::PreferenceStore& store);
void set_tell_when_field_ready(engine::PreferenceStore& store, bool on);

}  // namespace game
