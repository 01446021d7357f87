/*
 * Reads and writes two on/off settings held as ints in the store, where exactly 1 means on and a
 * missing key reads as off. Both setters save at once, and the second setting counts only while
 * the first is on.
 */
#include "game/shell/finish_setting.h"

#include "engine/preference_store.h"
#include "game/rules/keys.h"

namespace game {

bool tell_when_finished(const engine::PreferenceStore& store) {
    return store.get_int(keys::kTellWhenFinished, 0) == 1;
}

// A stored 0 counts as chosen too, so turning the setting off differs from never having touched
// it.
bool tell_when_finished_chosen(const engine::PreferenceStore& store) { return store.has_key(keys::kTellWhenFinished); }

void set_tell_when_finished(engine::PreferenceStore& store, bool on) {
    store.set_int(keys::kTellWhenFinished, on ? 1 : 0);
    store.save();
}

bool field_ready_switch(const engine::PreferenceStore& store) {
    return store.get_int(keys::kTellWhenFieldReady, 0) == 1;
}

bool tell_when_field_ready(const engine::PreferenceStore& store) {
    return tell_when_finished(store) && field_ready_switch(store);
}

void set_tell_when_field_ready(engine::PreferenceStore& store, bool on) {
    store.set_int(keys::kTellWhenFieldReady, on ? 1 : 0);
    store.save();
}

}  // namespace game
