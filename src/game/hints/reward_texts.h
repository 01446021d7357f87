#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "game/common/cached_text.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace game {

class BarracksManager;
class BuildingUpgradeTracker;
class TroopTrainingTrackerBase;

// "3 upgrades of the Granary: Golden Sheaf. Next reward after 3 more upgrades."
std::string upgrade_reward_text(std::int32_t upgrades, std::int32_t every, std::string_view building,
                                std::string_view items);
// "Your Misaki army reached 20 troops: Bamboo Bow. Next reward at 50 troops." for the troop totals
// `from` (the tracker's last look) to `to`; the highest milestone passed and the next one ahead.
std::string troop_reward_text(std::int32_t from, std::int32_t to, std::string_view army, std::string_view item);

// Keeps a building's reward popup saying what its next reward will be for, from the tracker's own
// count, while the popup is hidden; the tracker shows the popup in the middle of a frame, with the
// text already right. It sits on the tracker's object and reads the count the tracker loaded at
// its creation, so a reward granted at start-up says the right thing too.
class UpgradeRewardText final : public engine::Component {
public:
    BuildingUpgradeTracker* tracker = nullptr;
    engine::GameObject* popup = nullptr;
    engine::Label* text = nullptr;
    std::string building;  // "Granary"
    std::string items;     // "Golden Sheaf", "Katana and Dragon Scroll"

    void on_create() override { refresh(); }
    void on_frame() override { refresh(); }

private:
    void refresh();

    CachedText<std::int32_t, std::int32_t, std::string, std::string> text_;
};

// The same for a troop popup: the milestones between the tracker's last look and the barracks'
// total, which its next check will reward.
class TroopRewardText final : public engine::Component {
public:
    TroopTrainingTrackerBase* tracker = nullptr;
    BarracksManager* manager = nullptr;
    engine::GameObject* popup = nullptr;
    engine::Label* text = nullptr;
    std::string army;  // "Misaki"
    std::string item;

    void on_create() override { refresh(); }
    void on_frame() override { refresh(); }

private:
    void refresh();

    CachedText<std::int32_t, std::int32_t, std::string, std::string> text_;
};

}  // namespace game
