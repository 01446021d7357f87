#pragma once

#include <cstdint>
#include <string_view>

#include "engine/component.h"
#include "game/rules/building_table.h"
#include "game/common/scene_refs.h"
#include "game/resources/player_weat.h"

namespace engine {
class GameObject;
class Label;
class Slider;
}  // namespace engine

namespace game {

// The mechanism of the six building levels: owns the stored level L (shown as L + 1), applies the
// row of L to the upgrade menu, the building's label, its limit or yield, the next upgrade's
// duration (into its upgrade countdown) and price (into its price holder), and raises L when an
// upgrade finishes. Only L = 1..29 have rows; at 0 the scene's values stand.
class BuildingLevel : public engine::Component {
public:
    std::int32_t TenkaidoBuildingLevel = 0;

    engine::Label* NextLeve2 = nullptr;
    engine::Label* NextLevel = nullptr;
    engine::Label* CurrentLevel2 = nullptr;
    engine::Label* TrainingCapacity = nullptr;
    engine::Label* previousTrainingCapacity = nullptr;
    engine::Label* AttackBounc = nullptr;
    engine::Label* BuildingTitle = nullptr;
    engine::Label* buildingLevel = nullptr;
    engine::GameObject* TenkaidoUpgradeTimer = nullptr;  // carries the building's upgrade countdown
    engine::GameObject* arrow = nullptr;
    engine::GameObject* upgradeBuildingButton = nullptr;
    engine::GameObject* upgradeWeatCost = nullptr;  // carries the building's woodCost

    void on_create() override;
    void updateBuildingValues();
    // Called by the upgrade countdown's finish: L + 1, stored, and its row applied at once.
    void upgradeTenkaidoBuilding();

    const BuildingLevelRow& level_row() const { return row_; }

protected:
    explicit BuildingLevel(BuildingType type) : row_(building_row(type).level) {}

    // The row's figure: the order limit or the harvest yield. False when a reference is missing
    // (reported), which stops the row there.
    virtual bool apply_figure(std::int32_t figure) = 0;
    // The top level hides the member's own extra controls after the common ones.
    virtual bool hide_extra_controls() { return true; }

    bool set_label(engine::Label* label, std::string_view field, std::string_view text);
    bool hide_object(engine::GameObject* object, std::string_view field);

private:
    bool apply_row(const levels::LevelRow& row, const levels::NextUpgrade& next);
    bool apply_top_row(const levels::LevelRow& row);

    const BuildingLevelRow& row_;
};

// A barracks: the figure is the largest order, the maximum of its order slider.
class BarracksLevel : public BuildingLevel {
public:
    engine::Slider* TroopsTrainingCapacitySlider = nullptr;

protected:
    using BuildingLevel::BuildingLevel;
    bool apply_figure(std::int32_t figure) override;
};

// The wheat or wood building: the figure is the yield of one harvest, kept by the resource store.
template <class Store, std::int32_t Store::*PerAdding>
class ResourceBuildingLevel : public BuildingLevel {
public:
    engine::GameObject* weat = nullptr;  // carries the resource store

protected:
    using BuildingLevel::BuildingLevel;
    bool apply_figure(std::int32_t figure) override {
        Store* store = component_on<Store>(*this, weat, level_row().class_name, "weat");
        if (store == nullptr) return false;
        store->*PerAdding = figure;
        return true;
    }
};

template <BuildingType Type>
class BarracksLevelOf final : public BarracksLevel {
public:
    BarracksLevelOf() : BarracksLevel(Type) {}
};

using Upgrade_Tenkaido_Building = BarracksLevelOf<BuildingType::Tenkaido>;
using Upgrade_Shirotso_Building = BarracksLevelOf<BuildingType::Shirotso>;
using Upgrade_Misaki_Building = BarracksLevelOf<BuildingType::Misaki>;
using Upgrade_Azurong_Building = BarracksLevelOf<BuildingType::Azurong>;

class Upgrade_Weat_Building final : public ResourceBuildingLevel<PlayerWeat, &PlayerWeat::weatPerAdding> {
public:
    Upgrade_Weat_Building() : ResourceBuildingLevel(BuildingType::Weat) {}
};

// The wood building also hides the icon beside its price at the top level.
class Upgrade_Wood_Building final : public ResourceBuildingLevel<PlayerWood, &PlayerWood::WoodPerAdding> {
public:
    engine::GameObject* CostIcon = nullptr;

    Upgrade_Wood_Building() : ResourceBuildingLevel(BuildingType::Wood) {}

protected:
    bool hide_extra_controls() override { return hide_object(CostIcon, "CostIcon"); }
};

}  // namespace game
