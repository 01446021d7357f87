#include "game/resources/resource_store.h"

#include "engine/format.h"
#include "engine/preference_store.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "game/saved/saved_number.h"

namespace game {

std::string resource_counter_text(float total) {
    if (total >= 1000) return engine::format_compact_k(static_cast<double>(total) / 1000.0);
    return engine::format_general(total);
}

void ResourceStore::on_create() {
    // Loaded at creation, before any start hook runs: a bonus granted from another component's
    // start hook must add to the saved total, never overwrite it, whatever the object order.
    fields().total = saved_number(world(), row_.total_key);
}

void ResourceStore::on_frame() {
    Fields f = fields();
    if (missing_.check(*this, f.label, row_.class_name, "weatText")) {
        f.label->set_text(text_.get(f.total, [&] { return resource_counter_text(f.total); }));
    }
    if (f.pending_harvest) {
        f.total += static_cast<float>(f.per_harvest);
        save_total();
        world().play_animation(game_object(), "WeatAddedAnimation");
        f.pending_harvest = false;
    }
}

void ResourceStore::save_total() { world().store().set_float(row_.total_key, fields().total); }

void ResourceStore::add_bonus() {
    fields().total += row_.bonus;
    save_total();
}

}  // namespace game
