/*
 * Runs the barracks managers of the different troop types through one order cycle in a TestWorld,
 * whose store and log show the effects. A slider change reaches Training through sliderIsMoving,
 * TrainTenkaidoTroops adds Training to the total in the store, and updateTenkaidoTotalTroops reads
 * that total back into memory. Starting values go into the store before the Menu is built, and one
 * frame runs before loaded fields are checked.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/buildings/barracks_classes.h"
#include "game/troops/barracks_managers.h"
#include "support/test_world.h"

using namespace game;
using testing_support::TestWorld;

namespace {

// A manager of the given type on a training menu panel with its order slider wired the way the
// scene wires it: every change of the slider calls sliderIsMoving.
struct Menu {
    engine::Slider* slider;
    BarracksManager* manager;

    Menu(engine::World& w, TroopType type) {
        auto& panel = w.create("TrainingMenu");
        slider = &w.create("OrderSlider", &panel).add<engine::Slider>();
        // The slider values used below, 30 and 100, are whole and within this maximum, so they
        // reach Training unchanged.
        slider->max_value = 2600;
        slider->whole_numbers = true;
        manager = &classes_of(type).manager(panel);
        manager->sliderValue = slider;
        // The callback captures a copy of the manager pointer, not this, so it does not depend on
        // where the Menu object lives.
        BarracksManager* m = manager;
        slider->on_value_changed.push_back([m](float) { m->sliderIsMoving(); });
    }
};

struct TypeCase {
    TroopType type;
    const char* total_key;
    const char* order_key;
    // True where a slider change must leave a log entry containing "Slider"; for the other types
    // that entry must be absent.
    bool logs_slider;
};

constexpr TypeCase kTypes[] = {
    {TroopType::Tenkaido, "Tenkaido_troops", "TrainingTenkaidoNow", true},
    {TroopType::Shirotso, "Shirotso_troops", "TrainingShirotsoNow", false},
    {TroopType::Misaki, "Misaki_troops", "TrainingMisakiNow", false},
    {TroopType::Azurong, "Azurong_troops", "TrainingAzurongNow", false},
};

}  // namespace

TEST(BarracksManager, EachTypeLoadsAndStoresItsOwnKeys) {
    for (const auto& c : kTypes) {
        SCOPED_TRACE(c.total_key);
        TestWorld t;
        // The total and the order start with different numbers, so a manager that mixed up its two
        // keys would fail the checks after the first frame.
        t.store.set_float(c.total_key, 40.5f);
        t.store.set_float(c.order_key, 12);
        Menu menu(t.w(), c.type);
        t.frames(1);
        EXPECT_EQ(menu.manager->Total_Tenkaido_troops, 40.5f);
        EXPECT_EQ(menu.manager->Training, 12.0f);

        menu.slider->set_value(30);
        EXPECT_EQ(menu.manager->Training, 30.0f);
        EXPECT_EQ(t.log.contains("Slider"), c.logs_slider);

        menu.manager->saveTrainingTroops();
        EXPECT_EQ(t.store.get_float(c.order_key), 30.0f);
        // Adds the order to the stored total: 40.5 + 30 = 70.5. These values are exact in a float,
        // so comparing with EXPECT_EQ is sound.
        menu.manager->TrainTenkaidoTroops();
        EXPECT_EQ(t.store.get_float(c.total_key), 70.5f);
        EXPECT_EQ(menu.manager->Total_Tenkaido_troops, 40.5f);  // memory follows only on update
        menu.manager->resetTrainingTroops();
        EXPECT_EQ(menu.manager->Training, 0.0f);
        EXPECT_EQ(t.store.get_float(c.order_key), 0.0f);
        EXPECT_EQ(t.store.entries().size(), 2u);  // no other key touched
    }
}

TEST(BarracksManager, NewGameHasNoTroopsAndNoOrder) {
    TestWorld t;
    Menu menu(t.w(), TroopType::Tenkaido);
    t.frames(1);
    EXPECT_EQ(menu.manager->Total_Tenkaido_troops, 0.0f);
    EXPECT_EQ(menu.manager->Training, 0.0f);
}

TEST(BarracksManager, UpdateRereadsTheTotalAndResetsTheSliderWithoutTouchingTheOrder) {
    TestWorld t;
    Menu menu(t.w(), TroopType::Tenkaido);
    t.frames(1);
    menu.slider->set_value(100);
    menu.manager->TrainTenkaidoTroops();
    menu.manager->updateTenkaidoTotalTroops();
    EXPECT_EQ(menu.manager->Total_Tenkaido_troops, 100.0f);
    // A reset that ran the callback wired in Menu could copy 0 into Training, so the order is
    // checked again after it.
    EXPECT_EQ(menu.slider->value(), 0.0f);
    // The power credit that follows reads the finished order's size.
    EXPECT_EQ(menu.manager->Training, 100.0f);
}

TEST(BarracksManager, FractionalCountsAreNeverRounded) {
    TestWorld t;
    t.store.set_float("Misaki_troops", 2.25f);
    Menu menu(t.w(), TroopType::Misaki);
    t.frames(1);
    // Set directly, because a whole-number slider cannot supply 0.5. The sum 2.25 + 0.5 = 2.75 is
    // exact in binary.
    menu.manager->Training = 0.5f;
    menu.manager->TrainTenkaidoTroops();
    menu.manager->updateTenkaidoTotalTroops();
    EXPECT_EQ(t.store.get_float("Misaki_troops"), 2.75f);
    EXPECT_EQ(menu.manager->Total_Tenkaido_troops, 2.75f);
}

TEST(BarracksManager, MissingSliderIsReportedAndNothingElseChanges) {
    TestWorld t;
    auto& panel = t.w().create("TrainingMenu");
    // Added without the Menu helper, so sliderValue is never assigned.
    auto& manager = panel.add<Tenkaido_Manager>();
    t.frames(1);
    manager.Training = 7;
    manager.sliderIsMoving();
    EXPECT_EQ(manager.Training, 7.0f);
    manager.TrainTenkaidoTroops();
    manager.updateTenkaidoTotalTroops();
    // The store held no total, so training 7 gives 0 + 7; the update still loads it although there
    // is no slider to reset.
    EXPECT_EQ(manager.Total_Tenkaido_troops, 7.0f);
    EXPECT_FALSE(t.log.contains("Slider"));
    // Stops the test here if the log is empty, since back() on an empty container is undefined.
    ASSERT_FALSE(t.log.entries().empty());
    EXPECT_EQ(t.log.entries().back().level, engine::LogLevel::error);
}

TEST(BarracksManager, ManagerOfFindsExactlyTheAskedType) {
    // Every row of the table, each manager made as the scene makes it.
    for (TroopType type : kTroopTypes) {
        // A new world for each type keeps managers from earlier rows off the panel.
        TestWorld t;
        auto& panel = t.w().create("TrainingMenu");
        BarracksManager& manager = classes_of(type).manager(panel);
        for (TroopType other : kTroopTypes) {
            EXPECT_EQ(manager_of(panel, other), other == type ? &manager : nullptr)
                << barracks_row(type).name << " asked for " << barracks_row(other).name;
        }
    }
}
