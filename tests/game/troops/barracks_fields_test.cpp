// The fields named after one barracks are slots of arrays by troop type; a missing one is still
// reported under its own name, and each slot reaches the barracks of its type.
#include <gtest/gtest.h>

#include <string>

#include "engine/world_objects.h"
#include "game/buildings/building_selection.h"
#include "game/shell/camera_focus.h"
#include "game/buildings/barracks_classes.h"
#include "support/test_world.h"

using namespace game;
using testing_support::TestWorld;

namespace {

struct Named {
    TroopType type;
    const char* marker;
    const char* buttons;
    const char* opener_field;
};
const Named kNames[] = {
    {TroopType::Tenkaido, "emptyFocusTarget", "TenkaidoBuildingButtons", "building1"},
    {TroopType::Shirotso, "emptyFocusTargetShirotso", "ShirotsoBuildingButtons", "building2"},
    {TroopType::Misaki, "emptyFocusTargetMisaki", "MisakiBuildingButtons", "building3"},
    {TroopType::Azurong, "emptyFocusTargetAzurong", "AzurongBuildingButtons", "building4"},
};

// Every slot set but the one of `missing`: the handlers stop there and name that field.
TEST(BarracksFields, AMissingSlotIsReportedUnderItsFieldName) {
    for (const Named& n : kNames) {
        SCOPED_TRACE(n.marker);
        TestWorld t;
        engine::GameObject& cam = t.w().create("Main Camera");
        cam.add<engine::TouchCameraController>();
        auto& focus = cam.add<ClickedBuildingCameraFoucs>();
        auto& ground = t.w().create("Ground").add<EnviromentCollider>();
        auto& opener = t.w().create("Granary").add<OpenWheatBuilding>();
        for (TroopType type : kTroopTypes) {
            if (type == n.type) continue;
            engine::GameObject* o = &t.w().create("Slot");
            focus.focusTargets[troop_index(type)] = o;
            ground.buildingButtons[troop_index(type)] = o;
            opener.barracksButtons[troop_index(type)] = o;
        }
        t.frames(1);
        focus.start_sequence(focus.SmoothFocusOn(n.type));
        ground.on_tap();
        EXPECT_TRUE(t.log.contains(std::string("ClickedBuildingCameraFoucs on \"Main Camera\": ") + n.marker +
                                   " is not set"));
        EXPECT_TRUE(t.log.contains(std::string("EnviromentCollider on \"Ground\": ") + n.buttons + " is not set"));
        // The opener stops earlier, at its menu; with the menu in place it reaches the slots.
        opener.Wheat_upgrade_menu = &t.w().create("Menu");
        opener.Wheat_upgrade_menu->add<engine::PanelGroup>();
        opener.cameraControlling = &cam;
        opener.menuButton = &t.w().create("Click");
        opener.menuButton->add<engine::AudioSource>();
        opener.inputBlocker = &t.w().create("Blocker");
        opener.on_tap();
        EXPECT_TRUE(t.log.contains(std::string("OpenWheatBuilding on \"Granary\": ") + n.opener_field + " is not set"));
    }
}

// The game's names are the slots of their type, and each type's classes carry that type's row.
TEST(BarracksFields, NamesAndClassesFollowTheTroopType) {
    TestWorld t;
    auto& focus = t.w().create("Cam").add<ClickedBuildingCameraFoucs>();
    engine::GameObject* const shirotso = &t.w().create("ShirotsoMarker");
    focus.emptyFocusTargetShirotso = shirotso;
    EXPECT_EQ(focus.focusTargets[troop_index(TroopType::Shirotso)], shirotso);
    EXPECT_EQ(focus.focusTargets[troop_index(TroopType::Tenkaido)], nullptr);

    for (TroopType type : kTroopTypes) {
        engine::GameObject& o = t.w().create(std::string(barracks_row(type).name));
        BarracksManager& manager = classes_of(type).manager(o);
        EXPECT_EQ(manager.row().type, type);
        EXPECT_EQ(manager_of(o, type), &manager);
        EXPECT_EQ(classes_of(type).level(o).level_row().class_name,
                  building_row(building_of(type)).level.class_name);
    }
    EXPECT_EQ(barracks_row(TroopType::Misaki).manager_class, "Misaki_Manager");
    EXPECT_EQ(building_row(building_of(TroopType::Misaki)).level.class_name, "Upgrade_Misaki_Building");
}

}  // namespace
