#include <string>

#include "engine/line_chart.h"
#include "engine/ui.h"
#include "game/power/player_power.h"
#include "game/report/statistics.h"
#include "game/report/stats_panel.h"
#include "game/resources/player_weat.h"
#include "scenes/game_parts.h"
#include "scenes/layout.h"
#include "scenes/narrow_card.h"
#include "scenes/screen_forms.h"
#include "scenes/screen_panel.h"
#include "scenes/style.h"

// The statistics: a panel opened from the settings panel, the figures on the left and the week's
// chart of power, wheat and wood on the right (on a narrow screen, the chart under the figures).
// What is counted is the recorder's on Systems.
namespace scenes {

void build_statistics_panel(GameParts& p) {
    engine::World& w = *p.world;
    // The settings panel's size, over which it opens; shrunk on a smaller screen as that one is, as
    // if it were taller, so that its close button keeps below the sound switch in the corner. Its
    // words are a size larger than the settings' small print: a phone's short screen shrinks it.
    Box box = card(0, -30, 1100, 470);
    box.fit_size = {1100, 525};
    ScreenPanel s = screen_panel(p, "StatisticsPanel", box, "Statistics");
    engine::GameObject& panel = s.group->game_object();
    auto& stats = panel.add<game::StatsPanel>();
    // Narrow: the figures closer together (they are not controls), the chart and its words below.
    constexpr float col = kNarrowCardWidth - 40;
    constexpr float pitch = 40;
    constexpr float lines_h = game::StatsPanel::kLineCount * pitch;
    constexpr float chart_top = -84 - lines_h - 40;
    constexpr float chart_h = 250;
    constexpr float end_y = chart_top - chart_h - 6;
    constexpr float wide_pitch = 40;
    const TextStyle figures{style::kNarrowSmallFont, style::kText, engine::TextAlign::left};
    engine::GameObject& lines =
        ui_group(w, panel, "Lines", pinned(0, 1, 30, -84, 610, game::StatsPanel::kLineCount * wide_pitch));
    narrow_box(lines, pinned(0.5f, 1, 0, -84, col, lines_h));
    for (std::size_t i = 0; i < game::StatsPanel::kLineCount; ++i) {
        const float at = static_cast<float>(i);
        stats.lines.push_back(&ui_label(w, lines, "Line" + std::to_string(i + 1),
                                        pinned(0, 1, 0, -wide_pitch * at, 610, wide_pitch - 4), "", figures));
        narrow_box(stats.lines.back()->game_object(), pinned(0, 1, 0, -pitch * at, col, pitch - 4));
    }
    // The chart with its axes' words: time along the bottom, each line's top in its legend.
    engine::GameObject& chart = ui_card(w, panel, "Chart", pinned(1, 1, -30, -100, 410, 240), style::kInset, 8).game_object();
    chart.get<engine::Image>()->raycast_target = false;
    narrow_box(chart, pinned(0.5f, 1, 0, chart_top, col, chart_h));
    auto& lc = ui_group(w, chart, "Lines", pinned(0.5f, 0.5f, 0, 0, 370, 200)).add<engine::LineChart>();
    narrow_box(lc.game_object(), pinned(0.5f, 0.5f, 0, 0, col - 40, chart_h - 40));
    stats.chart = &lc;
    stats.since = &ui_label(w, panel, "ChartStart", pinned(1, 1, -240, -346, 200, 28), "",
                            {style::kSmallFont, style::kTextMuted, engine::TextAlign::left});
    narrow_box(stats.since->game_object(), pinned(0.5f, 1, -col / 2 + 100, end_y, 200, 28));
    engine::Label& now = ui_label(w, panel, "ChartEnd", pinned(1, 1, -30, -346, 120, 28), "now",
                                  {style::kSmallFont, style::kTextMuted, engine::TextAlign::right});
    narrow_box(now.game_object(), pinned(0.5f, 1, col / 2 - 60, end_y, 120, 28));
    const char* legend[] = {"PowerLegend", "WheatLegend", "WoodLegend"};
    for (int k = 0; k < 3; ++k) {
        stats.legend.push_back(&ui_label(w, panel, legend[k], pinned(1, 1, -30, -376.0f - 28.0f * k, 410, 28), "",
                                         {style::kSmallFont, style::kText, engine::TextAlign::left, true}));
        narrow_box(stats.legend.back()->game_object(), pinned(0.5f, 1, 0, end_y - 34 - 30.0f * k, col, 28));
    }
    engine::Label& title = ui_label(w, panel, "ChartTitle", pinned(1, 1, -30, -66, 410, 30),
                                    "The last 7 days, a sample an hour", {style::kSmallFont, style::kTextMuted, engine::TextAlign::center});
    narrow_box(title.game_object(), pinned(0.5f, 1, 0, chart_top + 36, col, 30));
    narrow_screen_panel(s, narrow_card(kNarrowCardWidth, -(end_y - 34 - 30 * 3) + 16));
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
