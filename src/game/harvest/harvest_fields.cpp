/*
 * Turns a tap on a field into a harvest by raising two flags on the object in `addWeatHavest`: one
 * in the field's countdown, one in its store. The base class runs the sequence; the subclasses
 * supply the store's flag and the collect effect. Lookups that can stop a harvest come before the
 * first change, the optional show and sound after it.
 */
#include "game/harvest/harvest_fields.h"

#include <string>

#include "engine/game_object.h"
#include "engine/world.h"
#include "engine/world_objects.h"
#include "game/common/scene_refs.h"
#include "game/resources/player_weat.h"
#include "game/timers/harvest_countdowns.h"

namespace game {
namespace {

constexpr int kCollectIcons = 5;
constexpr double kCollectInterval = 0.1;

}  // namespace

bool HarvestField::touch_was_a_drag() const {
    engine::GameObject* camera = world().find("Main Camera");
    auto* controller = component_on<engine::TouchCameraController>(*this, camera, class_name(), "\"Main Camera\"");
    // Without the camera we cannot tell a tap from a drag; harvesting nothing is the safe side.
    return controller == nullptr || controller->dragging();
}

HarvestCountdown* HarvestField::countdown_on(engine::GameObject& object) const {
    HarvestCountdown* unnamed = nullptr;
    for (const auto& c : object.components()) {
        auto* countdown = dynamic_cast<HarvestCountdown*>(c.get());
        if (countdown == nullptr) continue;
        // An exact match wins even when an unnamed countdown came earlier; among unnamed ones the
        // first is kept.
        if (countdown->HarvestWeatCollider == &game_object()) return countdown;
        if (countdown->HarvestWeatCollider == nullptr && unnamed == nullptr) unnamed = countdown;
    }
    return unnamed;
}

void HarvestField::on_tap() {
    if (touch_was_a_drag()) return;
    if (!require(*this, addWeatHavest, class_name(), "addWeatHavest")) return;
    HarvestCountdown* countdown = countdown_on(*addWeatHavest);
    bool* pending = pending_harvest_on(*addWeatHavest);
    // Checked before either flag is set, so a failure leaves the field visible and tappable, with
    // no yield pending.
    if (countdown == nullptr || pending == nullptr) {
        world().log().error(std::string(class_name()) + " on \"" + game_object().path() +
                            "\": addWeatHavest (\"" + addWeatHavest->path() +
                            "\") lacks the field's countdown or store");
        return;
    }

    countdown->harvestWeat = true;
    game_object().hide();  // cannot be tapped again until the regrow ends
    *pending = true;
    // From here a missing reference is logged and its step skipped, while the harvest still
    // counts.
    if (require(*this, harvestTimerHolder, class_name(), "harvestTimerHolder")) harvestTimerHolder->show();
    if (require(*this, harvestWeat, class_name(), "harvestWeat")) harvestWeat->play();
    countdown->WeatHaventHarvestedVoid();
    if (auto* effect = component_on<engine::CollectEffect>(*this, collect_effect_object(), class_name(),
                                                           collect_effect_field())) {
        effect->play(kCollectIcons, kCollectInterval);
    }
}

// Points into the store itself, so the caller's write sets the store's own flag.
bool* HarvestWeat::pending_harvest_on(engine::GameObject& object) const {
    auto* store = object.get<PlayerWeat>();
    return store != nullptr ? &store->addWeat : nullptr;
}

bool* HarvestWood::pending_harvest_on(engine::GameObject& object) const {
    auto* store = object.get<PlayerWood>();
    return store != nullptr ? &store->addwWood : nullptr;
}

}  // namespace game
