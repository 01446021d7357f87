/*
 * Checks how a building's stored level turns into the labels, slider limit, yield, price and
 * countdown of its scene. A test puts a level in the store, builds the scene and runs one frame,
 * during which the level picks a row of its table and writes it out through the scene's
 * references. Stored levels run from 0 to 29 while the labels show one more, so 29 reads as 30.
 * The store belongs to the TestWorld and outlives a scene, which the restart test relies on.
 */
#include "game/buildings/building_levels.h"

#include <gtest/gtest.h>

#include <string>

#include "building_fixture.h"
#include "support/test_world.h"

using namespace testing_support;

namespace {

// A building whose stored level is L when the scene is built.
template <class Scene>
Scene& built_at(TestWorld& t, Scene& s, int L, const char* key) {
    // The level has to be in the store before the first frame, because the row is applied in that
    // frame. The frame lasts zero seconds, so the durations can be compared exactly.
    t.store.set_int(key, L);
    s.build();
    t.frames(1, 0.0);
    return s;
}

}  // namespace

// With no key stored the level is 0 and no row is written: texts, slider limit and price keep what
// the fixture gave them, and the countdown stays at 0. This is a normal state, hence the empty
// log.
TEST(BuildingLevel, WithoutASavedLevelTheScenesValuesStand) {
    TestWorld t;
    TenkaidoBuilding s(t);
    s.build();
    t.frames(1, 0.0);
    EXPECT_EQ(s.level->TenkaidoBuildingLevel, 0);
    EXPECT_EQ(s.current->text(), "1");
    EXPECT_EQ(s.previous->text(), "scene previous");
    EXPECT_EQ(s.slider->max_value, s.sceneSliderMax);
    EXPECT_EQ(s.price->woodCosting, s.firstWoodCosting);
    EXPECT_EQ(s.countdown->timeRemaining, 0);
    EXPECT_EQ(s.screenTimer->text(), "00:00:00");
    EXPECT_TRUE(t.log.entries().empty());
}

// Level 1 is labelled 2 and the one after it 3. The price holder keeps a thirtieth of the price,
// so 90 there means 30 × 90 = 2700 wood, and 90 seconds are displayed as 00:01:30.
TEST(BuildingLevel, TenkaidoAtLevelOneShowsItsRow) {
    TestWorld t;
    TenkaidoBuilding s(t);
    built_at(t, s, 1, "Tenkaido_building");
    EXPECT_EQ(s.current->text(), "2");
    EXPECT_EQ(s.overBuilding->text(), "2");
    EXPECT_EQ(s.next->text(), "3");
    EXPECT_EQ(s.next2->text(), "3");
    EXPECT_EQ(s.previous->text(), "50 +");
    EXPECT_EQ(s.capacity->text(), "20");
    EXPECT_EQ(s.bonus->text(), "0%");
    EXPECT_EQ(s.slider->max_value, 50);
    EXPECT_EQ(s.countdown->timeRemaining, 90);
    EXPECT_EQ(s.screenTimer->text(), "00:01:30");
    EXPECT_EQ(30 * s.price->woodCosting, 2700);
    EXPECT_EQ(s.title->text(), "Barracks") << "the title changes only at the top";
}

TEST(BuildingLevel, EachBuildingTakesItsOwnDurationAndPrice) {
    struct Expect {
        float seconds, price, figure;
    };
    // The figure is passed separately because its place differs: the barracks keep it in the
    // slider's maximum, the wheat and wood buildings in their yield per adding.
    auto check = [](auto& s, Expect e, float figure) {
        EXPECT_EQ(s.countdown->timeRemaining, e.seconds);
        EXPECT_EQ(30 * s.price->woodCosting, e.price);
        EXPECT_EQ(figure, e.figure);
    };
    {
        TestWorld t;
        MisakiBuilding s(t);
        built_at(t, s, 1, "Misaki_building");
        check(s, {80, 2400, 50}, s.slider->max_value);
    }
    {
        TestWorld t;
        ShirotsoBuilding s(t);
        built_at(t, s, 1, "Shirotso_building");
        check(s, {90, 3000, 50}, s.slider->max_value);
    }
    {
        TestWorld t;
        AzurongBuilding s(t);
        built_at(t, s, 1, "Azurong_building");
        check(s, {90, 2700, 50}, s.slider->max_value);
    }
    {
        TestWorld t;
        WeatBuilding s(t);
        built_at(t, s, 24, "Weat_building");
        // The holder has 6400 in this row, which makes 30 × 6400 = 192000 wood. The yield of 5200
        // is shortened to 5.2K in the label.
        check(s, {32000, 30 * 6400, 5200}, static_cast<float>(s.wheat->weatPerAdding));
        EXPECT_EQ(s.previous->text(), "5.2K +");
        EXPECT_EQ(s.wood->WoodPerAdding, 0) << "the wheat building sets the wheat yield only";
    }
    {
        TestWorld t;
        WoodBuilding s(t);
        built_at(t, s, 13, "wood_building");
        check(s, {6000, 30 * 2700, 4200}, static_cast<float>(s.wood->WoodPerAdding));
        EXPECT_EQ(s.previous->text(), "4.2k +");
    }
}

TEST(BuildingLevel, ARestartAppliesTheStoredRow) {
    TestWorld t;
    {
        // The first scene has its own block so that it is destroyed before the world reopens; the
        // level reaches the second scene through the store, written by the upgrade itself.
        TenkaidoBuilding s(t);
        built_at(t, s, 25, "Tenkaido_building");
        s.level->upgradeTenkaidoBuilding();
        EXPECT_EQ(t.store.get_int("Tenkaido_building"), 26);
    }
    t.reopen();
    TenkaidoBuilding s(t);
    s.build();
    t.frames(1, 0.0);
    EXPECT_EQ(s.level->TenkaidoBuildingLevel, 26);
    EXPECT_EQ(s.slider->max_value, 2150);
    EXPECT_EQ(s.countdown->timeRemaining, 33000);
    EXPECT_EQ(s.price->woodCosting, 7000);
    EXPECT_EQ(s.current->text(), "27");
}

TEST(BuildingLevel, TheTopLevelHidesTheUpgradeControls) {
    TestWorld t;
    TenkaidoBuilding s(t);
    built_at(t, s, 28, "Tenkaido_building");
    // The row for level 28 already leaves the capacity empty and shows its figure without a plus
    // sign, although one upgrade is still to come.
    EXPECT_EQ(s.capacity->text(), "");
    EXPECT_EQ(s.previous->text(), "2450");
    // Kept to compare after the upgrade: reaching the top writes no new duration or price, so both
    // holders keep the values of row 28.
    const float duration = s.countdown->timeRemaining;
    const float woodCosting = s.price->woodCosting;
    EXPECT_EQ(duration, 50000);

    s.level->upgradeTenkaidoBuilding();
    // The upgrade stores and applies level 29 within the call; no frame runs before these checks.
    EXPECT_EQ(t.store.get_int("Tenkaido_building"), 29);
    EXPECT_EQ(s.title->text(), "      Barracks Level 30");
    EXPECT_EQ(s.current->text(), "30 (MAX)");
    EXPECT_EQ(s.overBuilding->text(), "30");
    EXPECT_EQ(s.next->text(), "");
    EXPECT_EQ(s.next2->text(), "");
    EXPECT_EQ(s.previous->text(), "2600");
    EXPECT_EQ(s.capacity->text(), "");
    EXPECT_EQ(s.bonus->text(), "3.5%");
    EXPECT_EQ(s.slider->max_value, 2600);
    EXPECT_FALSE(s.arrow->active_self());
    EXPECT_FALSE(s.buttonObject->active_self());
    EXPECT_FALSE(s.costDisplay->active_self());
    EXPECT_TRUE(s.costIcon->active_self()) << "only the wood building hides its icon";
    EXPECT_EQ(s.countdown->timeRemaining, duration);
    EXPECT_EQ(s.price->woodCosting, woodCosting);
}

// Loading level 29 must hide the same controls as upgrading to it, without any upgrade call in
// this session.
TEST(BuildingLevel, ASavedTopLevelHidesTheControlsFromTheFirstFrame) {
    {
        TestWorld t;
        WoodBuilding s(t);
        built_at(t, s, 29, "wood_building");
        EXPECT_FALSE(s.buttonObject->active_self());
        EXPECT_FALSE(s.costIcon->active_self());
        EXPECT_EQ(s.wood->WoodPerAdding, 9000);
        EXPECT_EQ(s.title->text(), "      Barracks Level 30");
    }
    {
        TestWorld t;
        WeatBuilding s(t);
        built_at(t, s, 29, "Weat_building");
        EXPECT_FALSE(s.buttonObject->active_self());
        EXPECT_EQ(s.wheat->weatPerAdding, 7000);
        EXPECT_EQ(s.previous->text(), "7K");
    }
}

TEST(BuildingLevel, AStoredLevelOutsideTheTableAppliesNoRowAndRaisesNoError) {
    // The last row is 29, so 30 and 31 lie past its end and -1 before its start. A fresh world for
    // each value keeps one case from colouring the next.
    for (int L : {30, 31, -1}) {
        SCOPED_TRACE(L);
        TestWorld t;
        TenkaidoBuilding s(t);
        built_at(t, s, L, "Tenkaido_building");
        EXPECT_EQ(s.current->text(), "1");
        EXPECT_EQ(s.slider->max_value, s.sceneSliderMax);
        EXPECT_TRUE(s.buttonObject->active_self());
        EXPECT_TRUE(t.log.entries().empty());
    }
}

TEST(BuildingLevel, AMissingReferenceStopsTheRowThere) {
    TestWorld t;
    t.store.set_int("Tenkaido_building", 3);
    TenkaidoBuilding s(t);
    s.build();
    // Cleared between the build and the first frame, since the row is applied in that frame. The
    // row is written step by step and not rolled back, so labels written before the gap stay
    // changed.
    s.level->TrainingCapacity = nullptr;
    t.frames(1, 0.0);
    EXPECT_EQ(s.current->text(), "4");           // step 1 done
    EXPECT_EQ(s.previous->text(), "100 +");      // step 2 up to the missing label
    EXPECT_EQ(s.bonus->text(), "0%");            // not reached
    EXPECT_EQ(s.slider->max_value, s.sceneSliderMax);
    EXPECT_EQ(s.countdown->timeRemaining, 0);
    EXPECT_EQ(s.price->woodCosting, s.firstWoodCosting);
    ASSERT_EQ(t.log.entries().size(), 1u);
    EXPECT_EQ(t.log.entries()[0].level, engine::LogLevel::error);
}

// The bound is inclusive: 2700 wood enables the button and 2699 does not. The comparison is made
// during a frame, so each change of Totalwood needs one before the check.
TEST(TenkaidoUpgradeButton, EnabledExactlyWhileTheWoodCoversThePrice) {
    TestWorld t;
    t.store.set_int("Tenkaido_building", 1);  // 30 × 90 = 2700 wood
    t.store.set_float("TotalWood", 2700);
    TenkaidoBuilding s(t);
    s.build();
    t.frames(1);
    EXPECT_TRUE(s.button->interactable);
    s.wood->Totalwood = 2699;
    t.frames(1);
    EXPECT_FALSE(s.button->interactable);
    s.wood->Totalwood = 2700;
    t.frames(1);
    EXPECT_TRUE(s.button->interactable);
}
