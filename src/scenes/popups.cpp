#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "engine/accessible.h"
#include "engine/ui.h"
#include "game/resources/free_resources.h"
#include "game/hints/reward_texts.h"
#include "game/rewards/milestone_trackers.h"
#include "game/rewards/reward_system.h"
#include "game/shell/camera_focus.h"
#include "game/shell/screen_utilities.h"
#include "game/buildings/barracks_classes.h"
#include "scenes/game_parts.h"
#include "scenes/layout.h"
#include "scenes/scene_data.h"
#include "scenes/screen_forms.h"
#include "scenes/screen_reflow.h"
#include "scenes/style.h"

// What pops up over the game: the reward popups of the milestone trackers, the map's error
// message, the first-run message with its welcome gift. The trackers themselves live under
// Systems/Progress, named once and for all (their names are part of their saved keys).
namespace scenes {

namespace {

TextStyle text(float size, engine::Color color, bool bold = false) {
    return {size, color, engine::TextAlign::center, bold};
}

// A card shown and hidden as a whole, over a dim of the whole screen that keeps the menu under it
// from taking taps and sets the card apart from it. The panel group on the whole stays open, so it
// catches touches and the front end's Escape finds its CloseButton. On a narrow screen the card
// is as wide as the screen allows and taller, for the lines its text takes there.
engine::GameObject& popup(GameParts& p, std::string name, std::string title, std::string body, std::string ok) {
    engine::World& w = *p.world;
    constexpr float kY = 40, kW = 560, kH = 300;
    constexpr float kNarrowW = 524, kNarrowH = 340;
    engine::GameObject& o = ui_group(w, *p.canvas, std::move(name), fill_fitting(kW, kH + 2 * kY));
    narrow_box(o, fill_fitting(kNarrowW, kNarrowH + 2 * kY));
    o.add<engine::PanelGroup>().open();
    o.add<engine::Announced>();
    ui_card(w, o, "Dim", fill(), style::kDim, 0);
    engine::Image& card = ui_card(w, o, "Card", centered(0, kY, kW, kH), style::kCard, 22);
    narrow_box(card.game_object(), centered(0, kY, kNarrowW, kNarrowH));
    engine::Image& ribbon = ui_card(w, o, "Ribbon", centered(0, kY + kH / 2 - 32, kW, 64), style::kPrimary, 22);
    ribbon.raycast_target = false;
    narrow_box(ribbon.game_object(), centered(0, kY + kNarrowH / 2 - 32, kNarrowW, 64));
    engine::Label& heading = ui_label(w, o, "Title", centered(0, kY + kH / 2 - 32, 520, 44), std::move(title),
                                      text(style::kTitleFont, style::kTextLight, true));
    narrow_box(heading.game_object(), centered(0, kY + kNarrowH / 2 - 32, kNarrowW - 40, 44));
    engine::Label& said =
        ui_label(w, o, "Text", centered(0, kY + 10, 500, 110), std::move(body), text(style::kBodyFont, style::kText));
    narrow_box(said.game_object(), centered(0, kY + 10, kNarrowW - 40, 150));
    engine::Button& close = ui_button(w, o, "CloseButton", centered(0, kY - kH / 2 + 51, 200, 58), std::move(ok),
                                      style::kPrimary, text(style::kButtonFont, style::kTextLight, true));
    narrow_box(close.game_object(), centered(0, kY - kNarrowH / 2 + 51, 200, 58));
    engine::GameObject* self = &o;
    close.add_on_click([self] { self->hide(); });
    // A moment to see what came before it can be dismissed (the first time it shows).
    close.game_object().add<game::ButtonTimer>().myButton = &close;
    o.hide();
    return o;
}

std::string item(int n) { return std::string(data::kItemNames[static_cast<std::size_t>(n - 1)]); }
std::string items(int a, int b = 0) { return b == 0 ? item(a) : item(a) + " and " + item(b); }

// The items of the wood and wheat buildings' rewards (see the reward table).
constexpr int kWoodItem = 9;
constexpr int kWheatItem = 10;

// Reward popups, one per building and one per troop type; their texts come from the trackers.
void build_reward_popups(GameParts& p) {
    for (std::size_t i = 0; i < kBarracksCount; ++i) {
        const data::BarracksLook& look = data::kBarracks[i];
        p.barracks[i].upgrade_popup = &popup(p, std::string(look.name) + "UpgradeReward", "Reward!", "", "Great");
        p.barracks[i].troop_popup = &popup(p, std::string(look.name) + "TroopReward", "Reward!", "", "Great");
    }
    p.wood_building.upgrade_popup = &popup(p, "WoodUpgradeReward", "Reward!", "", "Great");
    p.wheat_building.upgrade_popup = &popup(p, "WheatUpgradeReward", "Reward!", "", "Great");
}

// The map's answer to a tap on a rival: see-through at rest, popped by "errorMsg".
// Its text is on the object itself, see-through too, so that the pop shows both together.
// On a narrow screen it is as wide as the screen allows, two lines high, over the taller bottom bar.
void build_error_message(GameParts& p) {
    engine::Image& err =
        ui_card(*p.world, *p.canvas, "ErrorMessage", {{0.5f, 0}, {0.5f, 0}, {0, 110}, {640, 64}, {}, true}, style::kErrorMessage, 18);
    narrow_box(err.game_object(),
               {{0.5f, 0}, {0.5f, 0}, {0, style::kTallBottomBarHeight + 16}, {524, 96}, {}, true});
    err.raycast_target = false;
    err.game_object().add<engine::Announced>();
    auto& err_text = err.game_object().add<engine::Label>();
    err_text.set_text("You cannot attack yet: the war has not begun.");
    err_text.font_size = style::kBodyFont;
    err_text.color = {1, 1, 1, 0};
    err_text.bold = true;
    p.error_message = &err.game_object();
}

// The first-run rules as the wide card shows them, a line each; a blank line ends a paragraph.
constexpr std::string_view kRules[] = {
    "Your empire starts with two fields, four barracks,",
    "a granary and a lumber mill.",
    "",
    "Your two fields are growing their first crop:",
    "the wheat is ripe in 15 seconds, the wood in 20.",
    "Then tap the golden field to harvest wheat, the",
    "dark forest field to harvest wood. They regrow",
    "in the same time, even while the game is closed.",
    "",
    "Tap a barracks, then Upgrade to make it bigger",
    "(paid in wood) or Troops to train soldiers",
    "(60 wheat each). Tap the granary or the lumber",
    "mill to upgrade them: every level brings in more.",
    "",
    "Finished upgrades and trained troops raise your",
    "power. Climb the leaderboard past eleven rivals,",
    "and collect rewards in your inventory.",
    "",
    "Drag to look around, pinch or scroll to zoom.",
    "Read to the end, then press OK.",
};
constexpr float kRuleLine = 30;
// What a line of the narrow card holds, in characters of the body font.
constexpr std::size_t kNarrowRuleChars = 36;

// The same paragraphs broken into lines of at most `budget` characters, word by word.
std::vector<std::string> rewrapped(std::span<const std::string_view> lines, std::size_t budget) {
    std::vector<std::string> out;
    std::string line;
    auto end_line = [&] {
        if (!line.empty()) out.push_back(std::move(line));
        line.clear();
    };
    for (std::string_view l : lines) {
        if (l.empty()) {
            end_line();
            out.emplace_back();
            continue;
        }
        for (std::size_t at = 0; at < l.size();) {
            const std::size_t space = std::min(l.find(' ', at), l.size());
            const std::string_view word = l.substr(at, space - at);
            if (!line.empty() && line.size() + 1 + word.size() > budget) end_line();
            if (!line.empty()) line += ' ';
            line += word;
            at = space + 1;
        }
    }
    end_line();
    return out;
}

// A scroll view's content: the lines, from its top down. Returns what the view scrolls over.
float rule_lines(engine::World& w, engine::GameObject& view, std::string name, std::span<const std::string> lines,
                 float width) {
    const float height = kRuleLine * static_cast<float>(lines.size());
    engine::GameObject& content = ui_group(w, view, std::move(name), pinned(0.5f, 1, 0, -14, width, height));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ui_label(w, content, "Line" + std::to_string(i + 1),
                 pinned(0.5f, 1, 0, -kRuleLine * static_cast<float>(i), width, kRuleLine), lines[i],
                 {style::kBodyFont, style::kText, engine::TextAlign::left});
    }
    return height + 28;
}

// The first-run rules in a box that scrolls: on a narrow screen broken into shorter lines, which
// keep the body font's size.
void build_rules(GameParts& p, engine::GameObject& message, float narrow_height) {
    engine::World& w = *p.world;
    engine::Image& rules_box = ui_card(w, message, "Rules", pinned(0.5f, 1, 0, -88, 680, 322), style::kInset, 14);
    engine::GameObject& box = rules_box.game_object();
    narrow_box(box, pinned(0.5f, 1, 0, -88, 492, narrow_height));
    p.welcome_rules = &box.add<engine::ScrollView>();
    const std::vector<std::string> wide(std::begin(kRules), std::end(kRules));
    const float wide_height = rule_lines(w, box, "Content", wide, 640);
    const float narrow_lines_height =
        rule_lines(w, box, "NarrowContent", rewrapped(kRules, kNarrowRuleChars), 460);
    reflow_of(*p.canvas).steps.push_back([view = p.welcome_rules, wide = box.child("Content"),
                                          narrow = box.child("NarrowContent"), wide_height,
                                          narrow_lines_height](engine::Vec2 screen) {
        const bool n = is_narrow(screen);
        wide->set_active(!n);
        narrow->set_active(n);
        view->content_height = n ? narrow_lines_height : wide_height;
    });
}

// The first-run message: its own blocker, the rules to read to the end, and OK. On a narrow
// screen it is as wide as the screen allows and as tall as the room between the bars.
void build_welcome_message(GameParts& p) {
    engine::World& w = *p.world;
    engine::GameObject& c = *p.canvas;
    engine::Image& mb = ui_card(w, c, "MessageBlocker", fill(), style::kDim, 0);
    p.message_blocker = &mb.game_object();
    p.message_blocker->hide();

    constexpr float kNarrowW = 524, kNarrowH = 900;
    engine::Image& msg = ui_card(w, c, "WelcomeMessage", card(0, 10, 760, 540), style::kCard, 22);
    p.welcome_message = &msg.game_object();
    narrow_box(*p.welcome_message,
               card(0, (style::kTallBottomBarHeight - style::kTallTopBarHeight) / 2, kNarrowW, kNarrowH));
    p.welcome_message->add<engine::DialogCard>();
    engine::GameObject& m = *p.welcome_message;
    engine::Image& ribbon = ui_card(w, m, "Ribbon", pinned(0.5f, 1, 0, 0, 760, 70), style::kPrimary, 22);
    ribbon.raycast_target = false;
    narrow_box(ribbon.game_object(), pinned(0.5f, 1, 0, 0, kNarrowW, 70));
    engine::Label& title =
        ui_label(w, m, "Title", pinned(0.5f, 1, 0, -12, 700, 46), "Welcome to Empire", text(32, style::kTextLight, true));
    narrow_box(title.game_object(), pinned(0.5f, 1, 0, -12, kNarrowW - 40, 46));
    // The rules reach down to the hint, 134 over the card's bottom.
    build_rules(p, m, kNarrowH - 88 - 134);
    engine::Label& hint = ui_label(w, m, "ScrollHint", pinned(0.5f, 0, 0, 94, 680, 26), "Scroll the text to read it all.",
                                   text(style::kSmallFont, style::kTextMuted));
    narrow_box(hint.game_object(), pinned(0.5f, 0, 0, 94, kNarrowW - 32, 26));
    p.welcome_ok = &ui_button(w, m, "OkButton", pinned(0.5f, 0, 0, 24, 240, 62), "OK", style::kPrimary,
                              text(style::kButtonFont, style::kTextLight, true));
    auto& scroll = p.welcome_ok->game_object().add<game::ScrollToBottom>();
    scroll.scrollRect = p.welcome_rules;
    scroll.targetButton = p.welcome_ok;
    scroll.hint = &hint.game_object();
    // Shown only when the game needs it: a returning player never sees it flash.
    p.welcome_message->hide();
}

}  // namespace

void build_popups(GameParts& p) {
    build_reward_popups(p);
    build_error_message(p);
    build_welcome_message(p);
    // The welcome gift: shown once, when the first-run message is confirmed; the bonus comes with
    // it when it starts.
    p.welcome_gift = &popup(p, "WelcomeGift", "A welcome gift!",
                            "3500 wood, 2000 wheat and 500 power to found your empire.", "Thanks");
}

namespace {

engine::Label* popup_text(engine::GameObject* popup) { return popup->child("Text")->get<engine::Label>(); }

engine::GameObject& upgrade_tracker(GameParts& p, engine::GameObject& progress, std::string_view name,
                                    game::BuildingType building, engine::GameObject* popup, std::string_view title,
                                    std::string what) {
    engine::GameObject& o = p.world->create(std::string(name), &progress);
    auto& t = o.add<game::BuildingUpgradeTracker>();
    t.rewardSystem = p.systems->get<game::RewardSystem>();
    t.countToReward = data::kUpgradesPerReward;
    t.building_flag(building) = true;
    for (game::TroopType type : game::kTroopTypes) {
        t.popup_of(game::building_of(type)) = barracks_of(p, type).upgrade_popup;
    }
    t.popup_of(game::BuildingType::Wood) = p.wood_building.upgrade_popup;
    t.popup_of(game::BuildingType::Weat) = p.wheat_building.upgrade_popup;
    auto& explain = o.add<game::UpgradeRewardText>();
    explain.tracker = &t;
    explain.popup = popup;
    explain.text = popup_text(popup);
    explain.building = std::string(title);
    explain.items = std::move(what);
    return o;
}

void troop_tracker(GameParts& p, engine::GameObject& progress, game::TroopType type) {
    Barracks& b = barracks_of(p, type);
    engine::GameObject& o = p.world->create(std::string(data::kBarracks[game::troop_index(type)].troop_tracker), &progress);
    game::TroopTrainingTrackerBase& t = game::classes_of(type).troop_tracker(o);
    t.rewardSystem = p.systems->get<game::RewardSystem>();
    t.troopBuilding = game::manager_of(*b.training_menu.panel, type);
    t.RewardMenu = b.troop_popup;
    b.troop_tracker = &o;
    const data::BarracksLook& look = data::kBarracks[game::troop_index(type)];
    auto& explain = o.add<game::TroopRewardText>();
    explain.tracker = &t;
    explain.manager = t.troopBuilding;
    explain.popup = t.RewardMenu;
    explain.text = popup_text(t.RewardMenu);
    explain.army = std::string(look.name);
    explain.item = item(look.troop_item);
}

}  // namespace

void wire_popups(GameParts& p) {
    engine::GameObject& progress = p.world->create("Progress", p.systems);
    for (game::TroopType type : game::kTroopTypes) {
        const data::BarracksLook& look = data::kBarracks[game::troop_index(type)];
        Barracks& b = barracks_of(p, type);
        b.upgrade_tracker = &upgrade_tracker(p, progress, look.upgrade_tracker, game::building_of(type), b.upgrade_popup,
                                             look.title, items(look.upgrade_items.front(), look.upgrade_items.back()));
    }
    p.wood_building.upgrade_tracker = &upgrade_tracker(p, progress, data::kWoodUpgradeTracker, game::BuildingType::Wood,
                                                       p.wood_building.upgrade_popup, "Lumber Mill", items(kWoodItem));
    p.wheat_building.upgrade_tracker =
        &upgrade_tracker(p, progress, data::kWheatUpgradeTracker, game::BuildingType::Weat,
                         p.wheat_building.upgrade_popup, "Granary", items(kWheatItem));
    for (game::TroopType type : game::kTroopTypes) troop_tracker(p, progress, type);

    // The first-run message's blocker holds the empire camera, the one the message unlocks.
    auto& blocker = p.message_blocker->add<game::InputBlocker>();
    blocker.cameraController = p.empire_controller;
    blocker.cameraController2 = p.empire_controller;

    // Confirming the first-run message shows the gift once; it is never shown again, because the
    // message is not.
    engine::GameObject* gift = p.welcome_gift;
    auto& bonus = gift->add<game::FreeResources>();
    bonus.wood = p.wood_counter;
    bonus.wheat = p.wheat_counter;
    bonus.PlayerPower = p.power_counter;
    p.welcome_ok->add_on_click([gift] { gift->show(); });
}

}  // namespace scenes
