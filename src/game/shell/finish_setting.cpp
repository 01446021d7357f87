#include "game/shell/finish_setting.h"

#include "engine/preference_store.h"
#include "game/rules/keys.h"

namespace game {

bool tell_when_finished(const engine::PreferenceStore& store) {
    return store.get_int(keys::kTellWhenFinished, 0) == 1;
}

bool tell_when_finished_chosen(const engine::PreferenceStore& store) { return store.has_key(keys::kTellWhenFinished); }

void set_tell_when_finished(engine::PreferenceStore& store, bool on) {
    store.set_int(keys::kTellWhenFinished, on ? 1 : 0);
    store.save();
}

}  // namespace game
