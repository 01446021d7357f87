/*
 * Checks the wheat and wood stores: loading the saved total, applying a harvest, spending, the
 * free grant and the counter text. A harvest is requested by setting a flag that the store clears
 * once it has added and saved the amount. The label is drawn before that in the same frame, so the
 * counter runs one frame behind the save.
 */
#include <gtest/gtest.h>

#include "game/resources/player_weat.h"
#include "support/test_world.h"

using game::PlayerWeat;
using game::PlayerWood;
using testing_support::TestWorld;

namespace {

struct CounterCase {
    float total;
    const char* text;
};

// The wheat store on an object with its counter label, the way the game screen holds it.
struct WheatStore {
    engine::GameObject& object;
    engine::Label& label;
    PlayerWeat& store;

    explicit WheatStore(engine::World& w)
        : object(w.create("WheatCounter")), label(object.add<engine::Label>()), store(object.add<PlayerWeat>()) {
        store.weatText = &label;
    }
};

int animations(const engine::World& w, const std::string& name) {
    int n = 0;
    for (const auto& m : w.media()) n += m.kind == engine::MediaEvent::Kind::animation && m.name == name;
    return n;
}

}  // namespace

TEST(ResourceCounterText, PlainBelowAThousandThenThousandsWithTwoDecimals) {
    // From 1000 the total is divided by 1000 and rounded to two decimals, so 1999 already reads
    // 2.00K, and there is no larger unit than K. Negative totals stay plain at any size, as -1500
    // shows.
    const CounterCase cases[] = {
        {0, "0"},           {600, "600"},         {999, "999"},           {2.5f, "2.5"},
        {1000, "1.00K"},    {1234, "1.23K"},      {1999, "2.00K"},        {2450.5f, "2.45K"},
        {250000, "250.00K"}, {1e6f, "1000.00K"},  {-5, "-5"},             {-1500, "-1500"},
    };
    for (const auto& c : cases) EXPECT_EQ(game::resource_counter_text(c.total), c.text) << c.total;
}

TEST(PlayerWeat, NewGameStartsAtZeroAndShowsZero) {
    TestWorld t;
    WheatStore s(t.w());
    t.frames(1);
    EXPECT_EQ(s.store.Totalweat, 0.0f);
    EXPECT_EQ(s.label.text(), "0");
}

TEST(PlayerWeat, HarvestIsAddedOnceSavedAndShownFromTheNextFrame) {
    TestWorld t;
    t.store.set_float("TotalWeat", 700);
    WheatStore s(t.w());
    s.store.weatPerAdding = 600;
    t.frames(1);
    EXPECT_EQ(s.label.text(), "700");

    s.store.addWeat = true;
    t.frames(1);
    EXPECT_EQ(t.store.get_float("TotalWeat"), 1300.0f);
    EXPECT_FALSE(s.store.addWeat);
    EXPECT_EQ(s.label.text(), "700");  // drawn before the harvest was applied
    EXPECT_EQ(animations(t.w(), "WeatAddedAnimation"), 1);

    // More frames with the flag cleared must neither add the 600 again nor replay the animation;
    // only the label catches up.
    t.frames(5);
    EXPECT_EQ(s.label.text(), "1.30K");
    EXPECT_EQ(t.store.get_float("TotalWeat"), 1300.0f);
    EXPECT_EQ(animations(t.w(), "WeatAddedAnimation"), 1);
    EXPECT_EQ(t.store.save_count(), 0);  // the stores never force the store to disk
}

TEST(PlayerWeat, ASpendBelowZeroIsStoredAndShownPlain) {
    TestWorld t;
    t.store.set_float("TotalWeat", 700);
    WheatStore s(t.w());
    t.frames(1);
    // 700 - 6000 leaves -5300: the store does not stop at zero, so whoever spends has to check the
    // balance first.
    s.store.Totalweat -= 6000;
    s.store.saveTotalMoney();
    t.frames(1);
    EXPECT_EQ(t.store.get_float("TotalWeat"), -5300.0f);
    EXPECT_EQ(s.label.text(), "-5300");
}

TEST(PlayerWeat, FreeWheatAddsToTheLoadedTotal) {
    TestWorld t;
    t.store.set_float("TotalWeat", 700);
    WheatStore s(t.w());
    t.frames(1);
    // The 2000 is saved within the call, so no further frame is needed before reading the store.
    s.store.freeWheat();
    EXPECT_EQ(t.store.get_float("TotalWeat"), 2700.0f);
}

TEST(PlayerWood, HasItsOwnKeyHarvestAndBonus) {
    TestWorld t;
    t.store.set_float("TotalWeat", 50);
    auto& o = t.w().create("WoodCounter");
    auto& label = o.add<engine::Label>();
    auto& wood = o.add<PlayerWood>();
    wood.weatText = &label;
    wood.WoodPerAdding = 250;
    t.frames(1);
    EXPECT_EQ(wood.Totalwood, 0.0f);

    wood.freeWood();
    EXPECT_EQ(t.store.get_float("TotalWood"), 3500.0f);
    wood.addwWood = true;
    // The first frame applies the harvest, the second draws it: 3500 + 250 gives 3750. The wheat
    // key keeps its 50 throughout.
    t.frames(2);
    EXPECT_EQ(t.store.get_float("TotalWood"), 3750.0f);
    EXPECT_EQ(label.text(), "3.75K");
    EXPECT_EQ(t.store.get_float("TotalWeat"), 50.0f);
    EXPECT_EQ(animations(t.w(), "WeatAddedAnimation"), 1);
}

TEST(PlayerWeat, AMissingLabelIsReportedOnceAndTheHarvestStillApplies) {
    TestWorld t;
    auto& o = t.w().create("Wheat");
    auto& store = o.add<PlayerWeat>();
    store.weatPerAdding = 10;
    store.addWeat = true;
    // Thirty frames would give thirty messages if the missing label were logged at each draw.
    t.frames(30);
    EXPECT_EQ(t.store.get_float("TotalWeat"), 10.0f);
    int errors = 0;
    for (const auto& e : t.log.entries()) errors += e.level == engine::LogLevel::error;
    EXPECT_EQ(errors, 1);
}
