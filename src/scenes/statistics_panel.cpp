#include <string>

#include "engine/line_chart.h"
#include "engine/ui.h"
#include "game/power/player_power.h"
#include "game/report/statistics.h"
#include "game/report/stats_panel.h"
#include "game/resources/player_weat.h"
#include "scenes/game_parts.h"
#include "scenes/layout.h"
#include "scenes/screen_panel.h"
#include "scenes/style.h"

// The statistics: a panel opened from the settings panel, the figures on the left and the week's
// chart of power, wheat and wood on the right. What is counted is the recorder's on Systems.
namespace scenes {

void build_statistics_panel(GameParts& p) {
    engine::World& w = *p.world;
    ScreenPanel s = screen_panel(p, "StatisticsPanel", centered(0, 0, 1160, 560), "Statistics");
    engine::GameObject& panel = s.group->game_object();
    auto& stats = panel.add<game::StatsPanel>();
    engine::GameObject& lines = ui_group(w, panel, "Lines", pinned(0, 1, 30, -90, 560, 9 * 48));
    for (std::size_t i = 0; i < game::StatsPanel::kLineCount; ++i) {
        stats.lines.push_back(&ui_label(w, lines, "Line" + std::to_string(i + 1),
                                        pinned(0, 1, 0, -48.0f * static_cast<float>(i), 560, 44), "",
                                        {style::kSmallFont, style::kText, engine::TextAlign::left}));
    }
    // The chart with its axes' words: time along the bottom, each line's top in its legend.
    engine::GameObject& chart = ui_card(w, panel, "Chart", pinned(1, 1, -30, -120, 500, 300), style::kInset, 8).game_object();
    chart.get<engine::Image>()->raycast_target = false;
    auto& lc = ui_group(w, chart, "Lines", pinned(0.5f, 0.5f, 0, 0, 460, 260)).add<engine::LineChart>();
    stats.chart = &lc;
    stats.since = &ui_label(w, panel, "ChartStart", pinned(1, 1, -330, -426, 200, 28), "",
                            {style::kSmallFont, style::kTextMuted, engine::TextAlign::left});
    ui_label(w, panel, "ChartEnd", pinned(1, 1, -30, -426, 120, 28), "now",
             {style::kSmallFont, style::kTextMuted, engine::TextAlign::right});
    const char* legend[] = {"PowerLegend", "WheatLegend", "WoodLegend"};
    for (int k = 0; k < 3; ++k) {
        stats.legend.push_back(&ui_label(w, panel, legend[k], pinned(1, 1, -30, -460.0f - 30.0f * k, 500, 28), "",
                                         {style::kSmallFont, style::kText, engine::TextAlign::left, true}));
    }
    ui_label(w, panel, "ChartTitle", pinned(1, 1, -30, -84, 500, 30), "The last 7 days, a sample an hour",
             {style::kSmallFont, style::kTextMuted, engine::TextAlign::center});
    s.close->add_on_click([g = s.group] { g->close(); });

    // From the settings panel, beside its title.
    engine::Button& open =
        ui_button(w, p.settings_panel->game_object(), "StatisticsButton", pinned(0, 1, 14, -14, 150, 52), "Statistics",
                  style::kBarButton, {style::kSmallFont, style::kTextLight, engine::TextAlign::center, true});
    open.add_on_click([g = s.group, st = &stats] {
        st->Refresh();
        g->open();
    });
}

void wire_statistics(GameParts& p) {
    auto& r = p.systems->add<game::StatsRecorder>();
    r.wheat = [c = p.wheat_counter->get<game::PlayerWeat>()] { return c->Totalweat; };
    r.wood = [c = p.wood_counter->get<game::PlayerWood>()] { return c->Totalwood; };
    r.power = [c = p.power_counter->get<game::PlayerPower>()] { return c->TotalPower; };
    r.gift = [gift = p.welcome_gift] { return gift->active_in_hierarchy(); };
}

}  // namespace scenes
