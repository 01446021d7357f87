#include <string>

#include "engine/ui.h"
#include "game/report/away_report.h"
#include "game/rules/keys.h"
#include "scenes/game_parts.h"
#include "scenes/layout.h"
#include "scenes/scene_data.h"
#include "scenes/style.h"

// The report of time away: a card over a dim that closes it when tapped, the time away, one line
// for each thing that happened, and OK. Its logic (game/report) sits on Systems, which runs before
// everything, so it reads the save before the countdowns catch up.
namespace scenes {

namespace {

constexpr std::size_t kLines = 14;  // the most a report can hold: 6 upgrades, 4 orders, 2 fields, power, rewards
constexpr float kLineHeight = 26;

TextStyle text(float size, engine::Color color, bool bold = false) {
    return {size, color, engine::TextAlign::center, bold};
}

game::AwayRows away_rows() {
    namespace k = game::keys;
    game::AwayRows rows;
    constexpr std::string_view kLevels[] = {k::kLevelTenkaido, k::kLevelShirotso, k::kLevelMisaki, k::kLevelAzurong};
    constexpr k::CountdownKeys kUpgrades[] = {k::kTenkaidoUpgradeKeys, k::kShirotsoUpgradeKeys, k::kMisakiUpgradeKeys,
                                              k::kAzurongUpgradeKeys};
    constexpr k::TroopKeys kTroops[] = {k::kTenkaidoTroopKeys, k::kShirotsoTroopKeys, k::kMisakiTroopKeys,
                                        k::kAzurongTroopKeys};
    constexpr k::CountdownKeys kTraining[] = {k::kTenkaidoTrainingKeys, k::kShirotsoTrainingKeys,
                                              k::kMisakiTrainingKeys, k::kAzurongTrainingKeys};
    for (std::size_t i = 0; i < kBarracksCount; ++i) {
        rows.buildings.push_back({data::kBarracks[i].title, kLevels[i], kUpgrades[i]});
        rows.barracks.push_back({data::kBarracks[i].title, kTroops[i], kTraining[i]});
    }
    rows.buildings.push_back({"Granary", k::kLevelWeat, k::kWeatUpgradeKeys});
    rows.buildings.push_back({"Lumber Mill", k::kLevelWood, k::kWoodUpgradeKeys});
    rows.fields.push_back({"Wheat field", k::kWeatHarvestKeys});
    rows.fields.push_back({"Wood field", k::kWoodHarvestKeys});
    rows.item_names = data::kItemNames;
    return rows;
}

}  // namespace

void build_away_report(GameParts& p) {
    engine::World& w = *p.world;
    // The whole screen, so that the dim under the card catches a tap anywhere outside it.
    engine::GameObject& o = ui_group(w, *p.canvas, "AwayReport", fill());
    auto& group = o.add<engine::PanelGroup>();
    group.open();

    auto& report = p.systems->add<game::AwayReport>();
    report.rows = away_rows();
    report.panel = &o;
    report.waitFor = {p.welcome_message, p.welcome_gift};

    engine::Button& backdrop = ui_button(w, o, "Backdrop", fill(), "", style::kDim, text(style::kBodyFont, style::kText));
    backdrop.game_object().get<engine::Image>()->corner_radius = 0;
    engine::GameObject& card = ui_card(w, o, "Card", {}, style::kCard, 22).game_object();
    engine::GameObject& ribbon = ui_card(w, o, "Ribbon", {}, style::kPrimary, 22).game_object();
    ribbon.get<engine::Image>()->raycast_target = false;
    engine::GameObject& title = ui_label(w, o, "Title", {}, "While you were away",
                                         text(style::kTitleFont, style::kTextLight, true)).game_object();
    report.heading = &ui_label(w, o, "Heading", {}, "", text(style::kBodyFont, style::kText, true));
    engine::GameObject& lines = ui_group(w, o, "Lines", {});
    for (std::size_t i = 0; i < kLines; ++i) {
        engine::Label& l = ui_label(w, lines, "Line" + std::to_string(i + 1),
                                    pinned(0.5f, 1, 0, -kLineHeight * static_cast<float>(i), 640, kLineHeight), "",
                                    {style::kSmallFont, style::kText, engine::TextAlign::left});
        report.lines.push_back(&l);
    }
    engine::Button& close = ui_button(w, o, "CloseButton", {}, "OK", style::kPrimary,
                                      text(style::kButtonFont, style::kTextLight, true));

    // The card fits its lines, centred a little above the screen's middle.
    auto place = [](engine::GameObject& obj, const Box& b) {
        auto* r = obj.get<engine::RectBox>();
        r->anchor = b.anchor, r->pivot = b.pivot, r->anchored_position = b.offset, r->size = b.size;
    };
    report.fitLines = [&card, &ribbon, &title, heading = &report.heading->game_object(), &lines,
                       button = &close.game_object(), place](std::size_t n) {
        const float height = 200 + kLineHeight * static_cast<float>(n);
        const float top = 10 + height / 2;
        place(card, centered(0, 10, 700, height));
        place(ribbon, centered(0, top - 32, 700, 64));
        place(title, centered(0, top - 32, 640, 44));
        place(*heading, centered(0, top - 86, 640, 30));
        place(lines, centered(0, top - 112 - kLineHeight * n / 2, 640, kLineHeight * n));
        place(*button, centered(0, top - height + 40, 200, 56));
    };
    report.fitLines(kLines);

    game::AwayReport* r = &report;
    close.add_on_click([r] { r->Close(); });
    backdrop.add_on_click([r] { r->Close(); });
}

}  // namespace scenes
