#include <iterator>
#include <memory>
#include <string>

#include "engine/accessible.h"
#include "engine/characters.h"
#include "engine/ui.h"
#include "game/report/away_report.h"
#include "game/rules/building_table.h"
#include "game/timers/harvest_countdowns.h"
#include "scenes/game_parts.h"
#include "scenes/layout.h"
#include "scenes/scene_data.h"
#include "scenes/screen_forms.h"
#include "scenes/screen_reflow.h"
#include "scenes/style.h"

// The report of time away: a card over a dim that closes it when tapped, the time away, one line
// for each thing that happened, and OK. Its logic (game/report) sits on Systems, which runs before
// everything, so it reads the save before the countdowns catch up.
namespace scenes {

namespace {

// The buildings by the names the player knows them by: the barracks by their titles, then these.
struct NamedBuilding {
    game::BuildingType type;
    std::string_view name;
};
constexpr NamedBuilding kResourceBuildings[] = {{game::BuildingType::Weat, "Granary"},
                                                {game::BuildingType::Wood, "Lumber Mill"}};
static_assert(kBarracksCount + std::size(kResourceBuildings) == game::kBuildingTypeCount,
              "every building of the table is in the report once");

struct NamedField {
    std::string_view name;
    const game::HarvestCountdownRow* row;
};
constexpr NamedField kFields[] = {{data::kWheatFieldName, &game::kWeatHarvestRow},
                                   {data::kWoodFieldName, &game::kWoodHarvestRow}};

// The most a report can hold: a line for each building, barracks and field, then power and rewards.
constexpr std::size_t kLines = game::kBuildingTypeCount + game::kTroopTypeCount + std::size(kFields) + 2;
constexpr float kLineHeight = 26;
// The characters a line of the narrow card holds in one row; a longer one wraps onto a second.
constexpr std::size_t kNarrowLineChars = 40;

TextStyle text(float size, engine::Color color, bool bold = false) {
    return {size, color, engine::TextAlign::center, bold};
}

game::AwayRows away_rows() {
    game::AwayRows rows;
    auto add_building = [&rows](game::BuildingType type, std::string_view name) {
        const game::BuildingTableRow& b = game::building_row(type);
        rows.buildings.push_back({name, b.level.level_key, b.upgrade.countdown.keys});
    };
    for (game::TroopType type : game::kTroopTypes) {
        const std::string_view title = data::kBarracks[game::troop_index(type)].title;
        add_building(game::building_of(type), title);
        const game::BarracksTableRow& b = game::barracks_row(type);
        rows.barracks.push_back({title, b.troop_keys, b.training.keys});
    }
    for (const NamedBuilding& b : kResourceBuildings) add_building(b.type, b.name);
    for (const NamedField& f : kFields) rows.fields.push_back({f.name, f.row->countdown.keys});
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
    o.add<engine::Announced>();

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

    // The card fits its lines, centred a little above the screen's middle; on a narrow screen as
    // wide as the screen allows, between the bars, a long line taking two rows.
    auto shown = std::make_shared<std::size_t>(kLines);
    report.fitLines = [&w, &o, &card, &ribbon, &title, heading = &report.heading->game_object(), &lines,
                       button = &close.game_object(), line_labels = report.lines, shown](std::size_t n) {
        *shown = n;
        const bool narrow = is_narrow(w.screen_size());
        const float card_w = narrow ? 524 : 700;
        const float line_w = narrow ? card_w - 40 : 640;
        const float y = narrow ? (style::kTallBottomBarHeight - style::kTallTopBarHeight) / 2 : 10;
        float at = 0, rows = 0;  // rows down to the line placed next; rows the first n take
        for (std::size_t i = 0; i < line_labels.size(); ++i) {
            engine::Label& l = *line_labels[i];
            const float r = narrow && engine::character_count(l.text()) > kNarrowLineChars ? 2 : 1;
            set_box(l.game_object(), pinned(0.5f, 1, 0, -kLineHeight * at, line_w, kLineHeight * r));
            l.font_size = narrow ? style::kNarrowSmallFont : style::kSmallFont;
            at += r;
            if (i < n) rows = at;
        }
        const float height = 200 + kLineHeight * rows;
        const float top = y + height / 2;
        // On a small screen the card and all on it shrink to fit (the dim still covers it all).
        set_box(o, fill_fitting(card_w, height + 20));
        set_box(card, centered(0, y, card_w, height));
        set_box(ribbon, centered(0, top - 32, card_w, 64));
        set_box(title, centered(0, top - 32, line_w, 44));
        set_box(*heading, centered(0, top - 86, line_w, 30));
        set_box(lines, centered(0, top - 112 - kLineHeight * rows / 2, line_w, kLineHeight * rows));
        set_box(*button, centered(0, top - height + 40, 200, 56));
    };
    report.fitLines(kLines);
    // Laid out again for the screen's other form.
    reflow_of(*p.canvas).steps.push_back([r = &report, shown](engine::Vec2) { r->fitLines(*shown); });

    game::AwayReport* r = &report;
    close.add_on_click([r] { r->Close(); });
    backdrop.add_on_click([r] { r->Close(); });
}

}  // namespace scenes
