#include "engine/component.h"

#include "engine/game_object.h"
#include "engine/world.h"

namespace engine {

World& Component::world() const { return object_->world(); }

bool Component::active_and_enabled() const { return enabled_ && object_->active_in_hierarchy(); }

void Component::start_sequence(Sequence s) { world().start_sequence(*this, std::move(s)); }

void Component::invoke_repeating(std::function<void()> fn, double first, double every) {
    world().invoke_repeating(*this, std::move(fn), first, every);
}

}  // namespace engine
