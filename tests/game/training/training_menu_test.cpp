/*
 * Checks the parts of the training menu that turn a chosen order into text and into an enabled or
 * disabled button. The manager holds the order size, the price label is drawn from it, and the
 * train button reads that label together with the wheat counter. Data therefore passes through the
 * label's text from frame to frame, and the tests run frames between setting a value and checking
 * its effect.
 */
#include <gtest/gtest.h>

#include "game/resources/cost_labels.h"
#include "game/resources/player_weat.h"
#include "game/troops/barracks_managers.h"
#include "game/training/training_menu.h"
#include "support/test_world.h"

using namespace game;
using testing_support::TestWorld;

namespace {

// A Shirotso training menu: manager, price label, train button, and the wheat store it reads.
struct TrainMenu {
    TestWorld t;
    Shirotso_Manager* manager;
    PlayerWeat* wheat;
    engine::Label* price;
    engine::Button* button;
    TrainButton* train;

    TrainMenu() {
        auto& w = t.w();
        // The price label and the button both look for the manager on this panel, so they see the
        // same order.
        auto& panel = w.create("ShirotsoTrainingMenu");
        manager = &panel.add<Shirotso_Manager>();
        auto& wheat_object = w.create("WheatCounter");
        wheat = &wheat_object.add<PlayerWeat>();
        wheat->weatText = &wheat_object.add<engine::Label>();
        auto& price_object = w.create("Price", &panel);
        price = &price_object.add<engine::Label>();
        auto& cost = price_object.add<weatCost>();
        cost.ToBeTraining = &panel;
        cost.weatCostValue = price;
        // Selects the barracks whose order is priced; it has to agree with the button's
        // ShirotsoTrain flag below.
        cost.ShirotsoWeatCost = true;
        auto& button_object = w.create("TrainButton", &panel);
        button = &button_object.add<engine::Button>();
        train = &button_object.add<TrainButton>();
        train->ToBeTraining = &panel;
        train->weatValue = &wheat_object;
        train->toBeTrainingWeatCost = price;
        train->ShirotsoTrain = true;
        t.frames(1);
    }
};

}  // namespace

// A troop costs 60 wheat: 5 need 300 and 100 need 6000, so half a unit less already disables the
// button.
TEST(TrainButton, EnabledExactlyWhenThePriceLabelIsNotZeroAndTheWheatCoversTheOrder) {
    struct Case {
        float order;
        float wheat;
        bool enabled;
    };
    const Case cases[] = {
        {5, 300, true},    // equality enables
        {5, 299, false},
        {0, 1000, false},  // "0.00K"
        {100, 6000, true},
        {100, 5999.5f, false},
        {2600, 1e6f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        TrainMenu m;
        m.manager->Training = c.order;
        m.wheat->Totalweat = c.wheat;
        m.t.frames(1);  // the price label is drawn in the same frame as the button reads it
        // The second frame makes the result independent of whether the label or the button updates
        // first.
        m.t.frames(1);
        EXPECT_EQ(m.button->interactable, c.enabled);
    }
}

// By amount alone this order would pass, as 0.05 troops cost 3 wheat and 100 are there; the zero
// text is what disables the button.
TEST(TrainButton, ReadsTheLabelTextNotTheOrder) {
    TrainMenu m;
    m.manager->Training = 0.05f;  // a fraction of a troop: 0.05 / 16.65 rounds to "0.00K"
    m.wheat->Totalweat = 100;
    m.t.frames(2);
    EXPECT_EQ(m.price->text(), "0.00K");
    EXPECT_FALSE(m.button->interactable);
}

TEST(TroopsToBeTraining, ShowsTheSliderValueRoundedToAWholeNumber) {
    TestWorld t;
    auto& o = t.w().create("OrderSize");
    auto& slider = o.add<engine::Slider>();
    // Widens the range so that the largest case, 2600, lies within it.
    slider.max_value = 2600;
    auto& label = o.add<engine::Label>();
    auto& size = o.add<TroopsToBeTraining>();
    size.sliderValue = &label;
    size.slider = &slider;
    // 2.5 becomes "3", so a half goes up here; rounding halves to even would give "2".
    for (auto [value, text] : {std::pair{37.0f, "37"}, {2.5f, "3"}, {2.4f, "2"}, {2600.0f, "2600"}, {0.0f, "0"}}) {
        slider.set_value(value);
        t.frames(1);
        EXPECT_EQ(label.text(), text) << value;
    }
}

// The number appears without grouping or exponent, and a fraction is kept. 1234567 is below 2^24,
// so a float holds it exactly.
TEST(GetGeneralValue, ShowsTheFlaggedBarracksTotalInTheGeneralForm) {
    TestWorld t;
    t.store.set_float("Azurong_troops", 1234567);
    t.store.set_float("Misaki_troops", 2.5f);
    auto& panel = t.w().create("Barracks");
    panel.add<Azurong_Manager>();
    panel.add<Misaki_Manager>();
    auto& label = t.w().create("Total").add<engine::Label>();
    auto& total = label.game_object().add<GetGeneralValue>();
    total.getValue = &label;
    total.theValue = &panel;
    total.AzurongTroops = true;
    t.frames(1);
    EXPECT_EQ(label.text(), "1234567");
    // The old flag is cleared before the next is set, so one barracks is selected at a time.
    total.AzurongTroops = false;
    total.MisakiTroops = true;
    t.frames(1);
    EXPECT_EQ(label.text(), "2.5");
}
