/*
 * Checks how total power is loaded, shown, credited and saved. PowerScreen builds the component
 * with its label and one object per barracks manager, then runs a frame so that the saved total is
 * loaded. Training credits read Training from the manager at the moment of the call, so they
 * depend on what the manager's own steps have done before. The total goes to the store within the
 * crediting call, while the label is read after a further frame.
 */
#include "game/power/player_power.h"

#include <gtest/gtest.h>

#include <string>

#include "game/troops/barracks_managers.h"
#include "support/test_world.h"

namespace {

using game::PlayerPower;

// The power component on the game screen with its label and the four barracks managers.
struct PowerScreen {
    testing_support::TestWorld t;
    PlayerPower* power = nullptr;
    engine::Label* label = nullptr;
    game::Tenkaido_Manager* tenkaido = nullptr;
    game::Shirotso_Manager* shirotso = nullptr;
    game::Misaki_Manager* misaki = nullptr;
    game::Azurong_Manager* azurong = nullptr;

    // PlayerPower refers to the objects that hold the managers, while this struct keeps the
    // components themselves so that tests can set Training directly. Anything a test wants in the
    // save or the number style has to be there before the call, because the closing frame loads
    // and draws the total.
    void build() {
        auto& w = t.w();
        auto& self = w.create("Power");
        power = &self.add<PlayerPower>();
        label = &w.create("PowerText", &self).add<engine::Label>();
        power->PowerText = label;
        auto& a = w.create("TenkaidoMenu");
        auto& b = w.create("ShirotsoMenu");
        auto& c = w.create("MisakiMenu");
        auto& d = w.create("AzurongMenu");
        tenkaido = &a.add<game::Tenkaido_Manager>();
        shirotso = &b.add<game::Shirotso_Manager>();
        misaki = &c.add<game::Misaki_Manager>();
        azurong = &d.add<game::Azurong_Manager>();
        power->TenkaidoManager = &a;
        power->ShirotsoManager = &b;
        power->MisakiManager = &c;
        power->AzurongManager = &d;
        t.frames(1);
    }
    // The fallback of -1 keeps a missing key apart from a saved power of 0.
    float saved() const { return t.store.get_float("TotalPower", -1); }
};

TEST(PlayerPower, LabelIsGeneralBelowAThousandAndGroupedFromIt) {
    struct Case {
        float saved;
        const char* separator;
        const char* text;
    };
    // Below 1000 the fraction stays, so 999.5 is shown as it is. From 1000 the label is a whole
    // number with halves going up: 1234.5 gives 1,235 and 38532.5 gives 38 533, where the
    // leaderboard shows 38,532 for the same power.
    const Case cases[] = {
        {0, ",", "0"},          {650, ",", "650"},         {652.5f, ",", "652.5"},  {999, ",", "999"},
        {999.5f, ",", "999.5"}, {1000, ",", "1,000"},      {1234.5f, ",", "1,235"}, {12345, ",", "12,345"},
        {1000, ".", "1.000"},   {38532.5f, " ", "38 533"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PowerScreen s;
        s.t.store.set_float("TotalPower", c.saved);
        s.t.w().number_style().group_separator = c.separator;
        s.build();
        // Rounding touches only the text; the total keeps its fraction.
        EXPECT_EQ(s.power->TotalPower, c.saved);
        EXPECT_EQ(s.label->text(), c.text);
    }
}

TEST(PlayerPower, NoSavedPowerStartsAtZero) {
    PowerScreen s;
    s.build();
    EXPECT_EQ(s.power->TotalPower, 0);
    EXPECT_EQ(s.label->text(), "0");
    // Starting and drawing must not write a total of their own.
    EXPECT_FALSE(s.t.store.has_key("TotalPower"));
}

TEST(PlayerPower, EachTrainingCreditReadsItsOwnManagersOrder) {
    PowerScreen s;
    s.build();
    // Four different orders, so a credit that read the wrong manager would give another sum. Each
    // unit is worth 15: 100 adds 1500, 7 adds 105, 0.5 adds 7.5 and 3 adds 45, together 1657.5.
    s.tenkaido->Training = 100;
    s.shirotso->Training = 7;
    s.misaki->Training = 0.5f;
    s.azurong->Training = 3;
    s.power->saveTenkaidoTrainingPower();
    EXPECT_EQ(s.power->TotalPower, 1500);
    s.power->saveShirotsoTrainingPower();
    EXPECT_EQ(s.power->TotalPower, 1605);
    s.power->saveMisakiTrainingPower();
    EXPECT_EQ(s.power->TotalPower, 1612.5f);
    s.power->saveAzurongTrainingPower();
    EXPECT_EQ(s.power->TotalPower, 1657.5f);
    EXPECT_EQ(s.saved(), 1657.5f);
    s.t.frames(1);
    EXPECT_EQ(s.label->text(), "1,658");
}

TEST(PlayerPower, CreditAfterTheManagersFinishStepsSeesTheOrderSize) {
    PowerScreen s;
    auto& slider = s.t.w().create("Slider").add<engine::Slider>();
    slider.max_value = 2600;
    s.build();
    s.tenkaido->sliderValue = &slider;
    // Training follows the slider through this callback, so whatever moves the slider also changes
    // the size of the order.
    slider.on_value_changed.push_back([&](float) { s.tenkaido->sliderIsMoving(); });
    slider.set_value(100);
    ASSERT_EQ(s.tenkaido->Training, 100);
    // The finish of a training order, in its order.
    s.tenkaido->TrainTenkaidoTroops();
    s.tenkaido->updateTenkaidoTotalTroops();
    // The credit has to come before resetTrainingTroops, which takes the slider back to 0. Up to
    // here Training is still 100, worth 1500 power.
    s.power->saveTenkaidoTrainingPower();
    s.tenkaido->resetTrainingTroops();
    EXPECT_EQ(slider.value(), 0);
    EXPECT_EQ(s.tenkaido->Total_Tenkaido_troops, 100);
    EXPECT_EQ(s.power->TotalPower, 1500);
    EXPECT_EQ(s.saved(), 1500);
}

TEST(PlayerPower, FinishedOrderOfNoTroopsStillWritesThePower) {
    PowerScreen s;
    s.build();
    ASSERT_FALSE(s.t.store.has_key("TotalPower"));
    // 0 troops add 0 power, but the key is written all the same, so its presence does not prove
    // that anything was gained.
    s.tenkaido->Training = 0;
    s.power->saveTenkaidoTrainingPower();
    EXPECT_TRUE(s.t.store.has_key("TotalPower"));
    EXPECT_EQ(s.saved(), 0);
}

TEST(PlayerPower, UpgradesAddAHundredFiftyEachWithTheAnimation) {
    PowerScreen s;
    s.build();
    s.power->saveTotalMoney();
    s.power->saveTotalMoney();
    EXPECT_EQ(s.power->TotalPower, 300);
    EXPECT_EQ(s.saved(), 300);
    int played = 0;
    for (const auto& m : s.t.w().media()) {
        // Kind, name and object are all matched, because the wheat and wood stores play an
        // animation of the same name on their own objects.
        if (m.kind == engine::MediaEvent::Kind::animation && m.name == "WeatAddedAnimation" &&
            m.object == &s.power->game_object())
            ++played;
    }
    EXPECT_EQ(played, 2);
}

TEST(PlayerPower, PowerSurvivesARestart) {
    PowerScreen s;
    s.build();
    // The free grant is 500 and the upgrade adds 150, hence 650.
    s.power->freePower();
    s.power->saveTotalMoney();
    EXPECT_EQ(s.saved(), 650);
    // The store outlives the reopened world but the objects do not, so build runs again and
    // replaces the pointers in PowerScreen.
    s.t.reopen();
    s.build();
    EXPECT_EQ(s.power->TotalPower, 650);
    EXPECT_EQ(s.label->text(), "650");
}

TEST(PlayerPower, UpdateScoreWithoutALeaderboardChangesNothing) {
    PowerScreen s;
    s.t.store.set_float("TotalPower", 42);
    s.build();
    // Drops whatever the start logged, so the empty log below speaks for UpdateScore alone.
    s.t.log.clear();
    s.power->UpdateScore();
    EXPECT_EQ(s.power->TotalPower, 42);
    EXPECT_EQ(s.saved(), 42);
    EXPECT_TRUE(s.t.log.entries().empty());
}

TEST(PlayerPower, MissingManagerIsReportedAndCreditsNothing) {
    PowerScreen s;
    s.build();
    s.power->MisakiManager = nullptr;
    // The object exists but carries a Tenkaido_Manager. The manager is looked up by type, so this
    // gets its own message, different from the one for a null reference.
    s.power->ShirotsoManager = &s.tenkaido->game_object();  // the wrong kind of manager
    s.power->saveMisakiTrainingPower();
    s.power->saveShirotsoTrainingPower();
    EXPECT_EQ(s.power->TotalPower, 0);
    EXPECT_FALSE(s.t.store.has_key("TotalPower"));
    EXPECT_TRUE(s.t.log.contains("PlayerPower on \"Power\": MisakiManager is not set"));
    EXPECT_EQ(s.t.log.count(
                  "PlayerPower on \"Power\": ShirotsoManager (\"TenkaidoMenu\") has no component of the expected kind"),
              1);
}

}  // namespace
