/*
 * Works in two passes over the shared GameParts: the first makes each barracks' training menu and
 * keeps pointers to its widgets in a TrainingMenu, the second adds the game components to those
 * objects and points them at one another, at the counters and at the timer over the barracks.
 * Building has to come first, since wiring dereferences the stored pointers. A move of the slider
 * reaches the manager through a callback; a click on the train button starts the countdown and
 * shows the timer in the world. The overlays are raised separately, once the upgrade menus are
 * built too.
 */
#include <string>

#include "engine/saturate.h"
#include "engine/ui.h"
#include "game/resources/cost_labels.h"
#include "game/buildings/barracks_classes.h"
#include "game/training/training_menu.h"
#include "scenes/countdown_progress.h"
#include "scenes/game_parts.h"
#include "scenes/layout.h"
#include "scenes/narrow_card.h"
#include "scenes/order_slider.h"
#include "scenes/scene_data.h"
#include "scenes/screen_forms.h"
#include "scenes/style.h"

// The four training menus: the barracks' troops, the order slider with the order's size and wheat
// price, and the train button. While an order trains, an overlay with its timer covers the slider
// and the button.
namespace scenes {

namespace {

TextStyle text(float size, engine::Color color, engine::TextAlign align = engine::TextAlign::center,
               bool bold = false) {
    return {size, color, align, bold};
}

// On a narrow screen: the card as wide as the screen allows, its wide rows narrowed, and the
// price and the button closer together.
void narrow_menu(const TrainingMenu& m) {
    engine::GameObject& panel = *m.panel;
    constexpr float w = kNarrowCardWidth;
    narrow_box(panel, narrow_card(w, 540));
    // The children are looked up by the names build_menu gave them and dereferenced at once, so a
    // name changed there must be changed here as well.
    narrow_box(*panel.child("Ribbon"), pinned(0.5f, 1, 0, 0, w, 70));
    // Leaves 70 units free on either side of the centred title: the close button takes 12 + 52 =
    // 64 of them on the right.
    narrow_box(*panel.child("Title"), pinned(0.5f, 1, 0, -13, w - 2 * 70, 44));
    narrow_box(*panel.child("Troops"), pinned(0.5f, 1, 0, -90, w - 24, 64));
    narrow_box(*panel.child("OrderCaption"), pinned(0.5f, 1, 0, -170, w - 24, 30));
    narrow_box(m.slider->game_object(), pinned(0.5f, 1, 0, -272, w - 84, 36));
    narrow_box(*m.price_object, pinned(0.5f, 0, -125, 40, 220, 64));
    narrow_button(m.train_button->game_object(), pinned(0.5f, 0, 125, 40, 220, 64));
    narrow_box(*panel.child("PriceNote"), pinned(0.5f, 0, 0, 116, w - 24, 26));
    engine::GameObject& overlay = m.overlay->game_object();
    // The card is 540 high and the overlay reaches 24 + 350 = 374 from its foot, so it starts 166
    // below the top: under the troops row, which ends at 154, and over the order's caption, which
    // starts at 170.
    narrow_box(overlay, pinned(0.5f, 0, 0, 24, w - 24, 350));
    narrow_box(*overlay.child("Caption"), pinned(0.5f, 1, 0, -40, w - 64, 36));
    narrow_box(*overlay.child("Bar"), pinned(0.5f, 0, 0, 50, w - 84, 18));
}

TrainingMenu build_menu(GameParts& p, const data::BarracksLook& look) {
    engine::World& w = *p.world;
    TrainingMenu m;
    m.group = &ui_panel(w, *p.canvas, std::string(look.name) + "TrainingMenu", card(0, 10, 720, 540), style::kCard);
    m.panel = &m.group->game_object();
    engine::GameObject& panel = *m.panel;

    ui_card(w, panel, "Ribbon", pinned(0.5f, 1, 0, 0, 720, 70), look.color, 22).raycast_target = false;
    ui_label(w, panel, "Title", pinned(0.5f, 1, 0, -13, 600, 44), std::string(look.title) + ": troops",
             text(style::kTitleFont, style::kTextLight, engine::TextAlign::center, true));
    m.close_button = &ui_button(w, panel, "CloseButton", pinned(1, 1, -12, -9, 52, 52), "X", style::kBar,
                                text(26, style::kTextLight, engine::TextAlign::center, true));

    engine::Image& troops = ui_card(w, panel, "Troops", pinned(0.5f, 1, 0, -90, 640, 64), style::kInset, 14);
    troops.raycast_target = false;
    ui_label(w, troops.game_object(), "Caption", pinned(0, 0.5f, 24, 0, 360, 40), "Trained troops",
             text(style::kBodyFont, style::kTextMuted, engine::TextAlign::left));
    m.total = &ui_label(w, troops.game_object(), "Value", pinned(1, 0.5f, -24, 0, 240, 40), "0",
                        text(28, style::kText, engine::TextAlign::right, true));

    ui_label(w, panel, "OrderCaption", pinned(0.5f, 1, 0, -170, 640, 30), "Troops to train",
             text(style::kBodyFont, style::kTextMuted));
    m.order_size = &ui_label(w, panel, "OrderSize", pinned(0.5f, 1, 0, -200, 300, 56), "0",
                             text(44, style::kText, engine::TextAlign::center, true));

    engine::Image& track = ui_card(w, panel, "Slider", pinned(0.5f, 1, 0, -272, 580, 36), style::kSecondary, 18);
    m.slider = &track.game_object().add<engine::Slider>();
    m.slider->min_value = 0;
    // The first level's figure is the starting limit. The upgrade menus' wiring later hands this
    // same slider to the barracks' level component.
    m.slider->max_value = static_cast<float>(look.first.figure);
    m.slider->whole_numbers = true;

    engine::GameObject& price = ui_group(w, panel, "Price", pinned(0.5f, 0, -150, 40, 260, 64));
    m.price_object = &price;
    ui_card(w, price, "Icon", pinned(0, 0.5f, 10, 0, 44, 44), style::kWheatIcon, 22).picture = "wheat";
    m.price = &ui_label(w, price, "Value", pinned(0, 0.5f, 60, 0, 190, 44), "0.00K",
                        text(28, style::kText, engine::TextAlign::left, true));
    m.train_button = &ui_button(w, panel, "TrainButton", pinned(0.5f, 0, 140, 40, 260, 64), "Train", style::kPrimary,
                                text(style::kButtonFont, style::kTextLight, engine::TextAlign::center, true));
    ui_label(w, panel, "PriceNote", pinned(0.5f, 0, 0, 116, 640, 26), "60 wheat a troop",
             text(style::kSmallFont, style::kTextMuted));

    // Covers the order, the slider, the price and the button while an order trains.
    m.overlay = &ui_panel(w, panel, "Overlay", pinned(0.5f, 0, 0, 24, 680, 350), style::kOverlay);
    engine::GameObject& overlay = m.overlay->game_object();
    ui_label(w, overlay, "Caption", pinned(0.5f, 1, 0, -40, 600, 36), "Training in progress",
             text(style::kTitleFont, style::kTextLight, engine::TextAlign::center, true));
    m.overlay_timer = &ui_label(w, overlay, "Timer", pinned(0.5f, 0.5f, 0, -6, 400, 60), "00:00:00",
                                text(46, style::kTextLight, engine::TextAlign::center, true));
    m.overlay_bar = &ui_progress(w, overlay, "Bar", pinned(0.5f, 0, 0, 50, 560, 18));
    // Comes last because it needs the named children and the pointers in m, all of which must
    // exist by now.
    narrow_menu(m);
    return m;
}

// The panel carries the manager, the countdown and the progress; the components on the labels, the
// price and the button are given the panel itself to reach them. The menu is taken by reference
// from p, so this works on the stored menu and not on a copy.
void wire_menu(GameParts& p, game::TroopType type) {
    const game::BarracksClasses& classes = game::classes_of(type);
    TrainingMenu& m = barracks_of(p, type).training_menu;
    game::BarracksManager& manager = classes.manager(*m.panel);
    manager.sliderValue = m.slider;
    // The callback keeps the manager's address, so the manager must live as long as the slider can
    // call it. The new value is dropped, as the manager holds the slider itself.
    m.slider->on_value_changed.push_back([mgr = &manager](float) { mgr->sliderIsMoving(); });
    auto& follow = m.panel->add<OrderSliderFollowsOrder>();
    follow.manager = &manager;
    follow.slider = m.slider;

    auto& size = m.order_size->game_object().add<game::TroopsToBeTraining>();
    size.sliderValue = m.order_size;
    size.slider = m.slider;

    auto& total = m.total->game_object().add<game::GetGeneralValue>();
    total.getValue = m.total;
    total.theValue = m.panel;

    auto& price = m.price_object->add<game::weatCost>();
    price.ToBeTraining = m.panel;
    price.weatCostValue = m.price;

    auto& train = m.train_button->game_object().add<game::TrainButton>();
    train.ToBeTraining = m.panel;
    train.weatValue = p.wheat_counter;
    train.toBeTrainingWeatCost = m.price;

    const std::size_t i = game::troop_index(type);
    // The same three component classes serve each training menu; the flag raised at this type's
    // index is what ties them to one barracks.
    total.forType[i] = price.forType[i] = train.forType[i] = true;

    // The countdown on the panel, beside the manager; the train button starts it and shows the
    // timer over the barracks, which the countdown itself only ever hides.
    Barracks& b = barracks_of(p, type);
    game::TrainingCountdown& order = classes.training(*m.panel);
    order.TenkaidoManager = m.panel;
    order.tenkaidoManager = m.panel;
    order.weat = p.wheat_counter;
    order.playerPower = p.power_counter;
    order.trainingTroopsHolder = m.overlay;
    order.TenkaidoTimerHolder = b.training_timer.holder;
    order.countdownTimer = m.overlay_timer;
    order.TenkaidoTroopsTimer = b.training_timer.text;
    const float per_troop = game::barracks_row(type).seconds_per_troop;
    // Starts from the time the proposed order would take. The product is a float, and a plain
    // conversion of one beyond the int32 range would be undefined, hence the saturating cast.
    order.countdownDuration = engine::saturating_cast<std::int32_t>(data::kProposedOrder * per_troop);
    // Captures copies of the two pointers, because b and order are references local to this call
    // while the click comes much later.
    m.train_button->add_on_click([c = &order, holder = b.training_timer.holder] {
        c->startTraingOrder();
        holder->show();
    });

    auto& progress = m.panel->add<CountdownProgress>();
    progress.remaining = &order.timeRemaining;
    // A function rather than a number, because the full length changes with the order: at 3
    // seconds a troop, an order of 20 gives 60. The remaining time is likewise read through a
    // pointer to the countdown's own field.
    progress.full = [mgr = &manager, per_troop] { return mgr->Training * per_troop; };
    progress.bars = {b.training_timer.bar, m.overlay_bar};

    m.close_button->add_on_click(closer(p, *m.group));
}

}  // namespace

void build_training_menus(GameParts& p) {
    // The look at index i goes to the barracks at index i, while wiring finds a barracks by its
    // troop type, so the table must keep the order of the troop types.
    for (std::size_t i = 0; i < kBarracksCount; ++i) p.barracks[i].training_menu = build_menu(p, data::kBarracks[i]);
}

// The counters and the barracks' timers must be in p by now, since wire_menu copies their
// pointers.
void wire_training_menus(GameParts& p) {
    for (game::TroopType type : game::kTroopTypes) wire_menu(p, type);
}

// Call it after both the training and the upgrade menus are built, as it dereferences the overlays
// of both. An overlay hides its price and button only while it lies above them.
void raise_overlays(GameParts& p) {
    engine::World& w = *p.world;
    for (Barracks& b : p.barracks) {
        w.raise_to_top(b.training_menu.overlay->game_object());
        w.raise_to_top(b.upgrade_menu.overlay->game_object());
    }
    w.raise_to_top(p.wheat_building.upgrade_menu.overlay->game_object());
    w.raise_to_top(p.wood_building.upgrade_menu.overlay->game_object());
}

}  // namespace scenes
