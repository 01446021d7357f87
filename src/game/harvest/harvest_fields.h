#pragma once

#include <string_view>

#include "engine/component.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

class HarvestCountdown;

// The tap handler on a field's tappable object. A tap that is not a camera drag harvests the
// field: the field hides itself, the store adds the yield in its next frame step and the
// countdown starts the regrow in its next frame step.
class HarvestField : public engine::Component {
public:
    // Carries both the field's countdown and its resource store.
    engine::GameObject* addWeatHavest = nullptr;
    engine::GameObject* harvestTimerHolder = nullptr;
    engine::AudioSource* harvestWeat = nullptr;  // the harvest sound

    void on_tap() override;

protected:
    HarvestField() = default;

    virtual std::string_view class_name() const = 0;
    // The store's pending-harvest flag, or null when the object has no such store.
    virtual bool* pending_harvest_on(engine::GameObject& object) const = 0;
    virtual engine::GameObject* collect_effect_object() const = 0;
    virtual std::string_view collect_effect_field() const = 0;

private:
    bool touch_was_a_drag() const;
    // The field's countdown on the object: the one whose HarvestWeatCollider is this field, else
    // one that names no field. By its field, not its class, so that a second field of a kind
    // needs no handler of its own.
    HarvestCountdown* countdown_on(engine::GameObject& object) const;
};

class HarvestWeat final : public HarvestField {
public:
    engine::GameObject* wheatHarvestAnimation = nullptr;  // carries the collect effect

protected:
    std::string_view class_name() const override { return "HarvestWeat"; }
    bool* pending_harvest_on(engine::GameObject& object) const override;
    engine::GameObject* collect_effect_object() const override { return wheatHarvestAnimation; }
    std::string_view collect_effect_field() const override { return "wheatHarvestAnimation"; }
};

class HarvestWood final : public HarvestField {
public:
    engine::GameObject* woodHarvestAnimation = nullptr;

protected:
    std::string_view class_name() const override { return "HarvestWood"; }
    bool* pending_harvest_on(engine::GameObject& object) const override;
    engine::GameObject* collect_effect_object() const override { return woodHarvestAnimation; }
    std::string_view collect_effect_field() const override { return "woodHarvestAnimation"; }
};

}  // namespace game
