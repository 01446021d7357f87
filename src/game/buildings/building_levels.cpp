/*
 * Keeps a building's level in step with the store and pushes the matching table row into the
 * upgrade menu, the upgrade countdown and the price holder. Creation loads the level and a
 * finished upgrade raises it; both then go through updateBuildingValues, which picks the ordinary
 * or the top row. The derived class decides through apply_figure where the row's figure goes. A
 * row stopped by a missing reference is not rolled back, so what was set before stays set.
 */
#include "game/buildings/building_levels.h"

#include <string>

#include "engine/game_object.h"
#include "engine/saturate.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "game/resources/cost_labels.h"
#include "game/buildings/upgrade_countdowns.h"

namespace game {

// The level must be loaded before the update reads it. With no stored level it is 0, and no row is
// applied.
void BuildingLevel::on_create() {
    TenkaidoBuildingLevel = world().store().get_int(row_.level_key, 0);
    updateBuildingValues();
}

void BuildingLevel::updateBuildingValues() {
    const std::int32_t L = TenkaidoBuildingLevel;
    // This also keeps L - 1 a valid index: L = 1 reads rows[0].
    if (L < levels::kFirstRowLevel || L > levels::kTopLevel) return;
    const levels::LevelRow& row = row_.table->rows[static_cast<std::size_t>(L - 1)];
    // The upgrades table is read only below the top level, so it needs no entry for the top one.
    if (L == levels::kTopLevel) {
        apply_top_row(row);
    } else {
        apply_row(row, row_.table->upgrades[static_cast<std::size_t>(L - 1)]);
    }
}

void BuildingLevel::upgradeTenkaidoBuilding() {
    // A tampered level at the top of the range stays there rather than wrapping negative.
    TenkaidoBuildingLevel = engine::saturating_add(TenkaidoBuildingLevel, std::int32_t{1});
    // Stored before the row is applied, so a missing menu reference cannot lose the new level.
    world().store().set_int(row_.level_key, TenkaidoBuildingLevel);
    updateBuildingValues();
}

// False means the label is missing, which lets callers chain these calls with || and stop at the
// first failure.
bool BuildingLevel::set_label(engine::Label* label, std::string_view field, std::string_view text) {
    if (!require(*this, label, row_.class_name, field)) return false;
    label->set_text(std::string(text));
    return true;
}

bool BuildingLevel::hide_object(engine::GameObject* object, std::string_view field) {
    if (!require(*this, object, row_.class_name, field)) return false;
    object->hide();
    return true;
}

// Each step stops the row at the first missing reference, as a half-wired menu should not go on
// to hand out a duration or a price.
bool BuildingLevel::apply_row(const levels::LevelRow& row, const levels::NextUpgrade& next) {
    // Shown levels are one above the stored one: a stored 3 reads as current 4 and next 5.
    const std::string next_level = std::to_string(TenkaidoBuildingLevel + 2);
    const std::string current_level = std::to_string(TenkaidoBuildingLevel + 1);
    if (!set_label(NextLevel, "NextLevel", next_level) || !set_label(NextLeve2, "NextLeve2", next_level) ||
        !set_label(CurrentLevel2, "CurrentLevel2", current_level) ||
        !set_label(buildingLevel, "buildingLevel", current_level)) {
        return false;
    }
    if (!set_label(previousTrainingCapacity, "previousTrainingCapacity", row.previousTrainingCapacity) ||
        !set_label(TrainingCapacity, "TrainingCapacity", row.TrainingCapacity) ||
        !set_label(AttackBounc, "AttackBounc", row.AttackBounc)) {
        return false;
    }
    if (!apply_figure(row.figure)) return false;

    auto* countdown =
        component_on<BuildingUpgradeCountdown>(*this, TenkaidoUpgradeTimer, row_.class_name, "TenkaidoUpgradeTimer");
    if (countdown == nullptr) return false;
    // Above level 0, startTraingOrder takes its duration from this field, so a row that stops
    // earlier leaves the old value there for the next upgrade.
    countdown->timeRemaining = static_cast<float>(next.seconds);

    auto* price = component_on<woodCost>(*this, upgradeWeatCost, row_.class_name, "upgradeWeatCost");
    if (price == nullptr) return false;
    // This is the base figure; upgrade_wood_price turns it into the wood that is charged.
    price->woodCosting = next.woodCosting;
    return true;
}

// The top level: no next level, no further upgrade. The countdown's duration and the price keep
// their last values; with the button and the price hidden they cannot be used.
bool BuildingLevel::apply_top_row(const levels::LevelRow& row) {
    if (!set_label(BuildingTitle, "BuildingTitle", levels::kTopTitle)) return false;
    if (!set_label(NextLevel, "NextLevel", "") || !set_label(NextLeve2, "NextLeve2", "") ||
        !set_label(CurrentLevel2, "CurrentLevel2", levels::kTopCurrentLevel) ||
        !set_label(buildingLevel, "buildingLevel", levels::kTopBuildingLevel)) {
        return false;
    }
    if (!set_label(previousTrainingCapacity, "previousTrainingCapacity", row.previousTrainingCapacity) ||
        !set_label(TrainingCapacity, "TrainingCapacity", "") || !set_label(AttackBounc, "AttackBounc", row.AttackBounc)) {
        return false;
    }
    if (!apply_figure(row.figure)) return false;
    // The shared controls go first; the derived class's extra ones are hidden only if all three
    // were present.
    return hide_object(arrow, "arrow") && hide_object(upgradeBuildingButton, "upgradeBuildingButton") &&
           hide_object(upgradeWeatCost, "upgradeWeatCost") && hide_extra_controls();
}

bool BarracksLevel::apply_figure(std::int32_t figure) {
    if (!require(*this, TroopsTrainingCapacitySlider, level_row().class_name, "TroopsTrainingCapacitySlider")) {
        return false;
    }
    // Only the slider's upper limit is set here; its current value is not touched.
    TroopsTrainingCapacitySlider->max_value = static_cast<float>(figure);
    return true;
}

}  // namespace game
