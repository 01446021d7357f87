/*
 * Builds the leaderboard screen and links it to the player's power. build_leaderboard_panel makes
 * the panel, the scrolling list and the row template, then hands content and template to the
 * LeaderboardManager on the panel. Each copy of the template gets its parts from build_row, and
 * its LeaderboardEntry points at that row's own labels and pictures. wire_panels looks the manager
 * up again, so it has to run after the panels and the power counter are built.
 */
#include <string>

#include "engine/accessible.h"
#include "engine/ui.h"
#include "game/power/leaderboard.h"
#include "game/power/player_power.h"
#include "scenes/game_parts.h"
#include "scenes/layout.h"
#include "scenes/list_row.h"
#include "scenes/narrow_card.h"
#include "scenes/scene_data.h"
#include "scenes/screen_forms.h"
#include "scenes/screen_panel.h"
#include "scenes/style.h"

// The leaderboard: the eleven rivals and the player, ranked by power, one row each. The rows are
// copies of a hidden template, made by the leaderboard itself.
namespace scenes {

namespace {

constexpr float kRowHeight = 36;
constexpr float kRowWidth = 580;
constexpr float kNarrowRowWidth = 480;
// The name takes what the rank and the score leave of the row.
constexpr float kRowBesideName = 250;

TextStyle text(float size, engine::Color color, engine::TextAlign align, bool bold = false) {
    return {size, color, align, bold};
}

// One row, as each copy of the template is built: as wide as the list's content, in either form.
void build_row(engine::GameObject& row) {
    engine::World& w = row.world();
    auto& box = row.add<engine::RectBox>();
    box.anchor = {0.5f, 1};
    box.pivot = {0.5f, 1};
    // Rows are placed kRowHeight apart, so a card 4 less than that (32 of 36) leaves a gap between
    // neighbours. The width is 0 plus the whole parent's, through `stretch`.
    box.size = {0, kRowHeight - 4};
    box.stretch = {1, 0};
    auto& back = row.add<engine::Image>();
    back.color = {0.98f, 0.95f, 0.89f, 1};
    back.corner_radius = 10;
    back.raycast_target = false;

    engine::Image& badge = ui_card(w, row, "RankBadge", pinned(0, 0.5f, 10, 0, 28, 28), style::kSecondary, 14);
    badge.raycast_target = false;
    auto& rank = ui_label(w, row, "Rank", pinned(0, 0.5f, 10, 0, 28, 28), "",
                          text(style::kSmallFont, style::kText, engine::TextAlign::center, true));
    // A negative width with full stretch means the row's width less 250. In a 580 row the name
    // runs from 56 to 386 and the score from 404 to 564; in a 480 row, from 56 to 286 and from 304
    // to 464.
    Box name_box = pinned(0, 0.5f, 56, 0, -kRowBesideName, 30);
    name_box.stretch = {1, 0};
    auto& name = ui_label(w, row, "Name", name_box, "", text(style::kBodyFont, style::kText, engine::TextAlign::left));
    name.cut_with_ellipsis = true;
    auto& score = ui_label(w, row, "Score", pinned(1, 0.5f, -16, 0, 160, 30), "",
                           text(style::kBodyFont, style::kText, engine::TextAlign::right, true));

    auto& entry = row.add<game::LeaderboardEntry>();
    entry.rankText = &rank;
    entry.nameText = &name;
    entry.scoreText = &score;
    entry.imageComponent = &back;
    entry.imageRank = &badge;
    entry.rank1Sprite = std::string(data::kRank1Picture);
    entry.rank2Sprite = std::string(data::kRank2Picture);
    entry.rank3Sprite = std::string(data::kRank3Picture);
    entry.hexColor = std::string(data::kPlayerRowColor);

    // The row's place comes from the rank written in its label, not from the order in which the
    // copies are made.
    auto& place = row.add<ListRowByRank>();
    place.rank = &rank;
    place.row_height = kRowHeight;
}

}  // namespace

void build_leaderboard_panel(GameParts& p) {
    engine::World& w = *p.world;
    const ScreenPanel s = screen_panel(p, "LeaderboardPanel", card(0, 10, 660, 540), "Leaderboard");
    p.leaderboard_panel = s.group;
    p.leaderboard_close = s.close;
    engine::GameObject& panel = p.leaderboard_panel->game_object();

    engine::GameObject& list = ui_group(w, panel, "List", pinned(0.5f, 1, 0, -84, 600, 428));
    auto& scroll = list.add<engine::ScrollView>();
    // Twelve rows, for the eleven rivals and the player, make 432. The last card ends at 11 * 36 +
    // 32 = 428, which is the height of the list.
    scroll.content_height = 12 * kRowHeight;
    p.leaderboard_content = &ui_group(w, list, "Content", pinned(0.5f, 1, 0, 0, kRowWidth, 12 * kRowHeight));
    p.leaderboard_content->add<engine::ListOfItems>().name = "Leaderboard";
    narrow_screen_panel(s, narrow_card(kNarrowCardWidth, 540));
    // Only the list and its content need a narrow box: the rows stretch to the content, and their
    // names give up the 100 that is lost.
    narrow_box(list, pinned(0.5f, 1, 0, -84, kNarrowRowWidth + 20, 428));
    narrow_box(*p.leaderboard_content, pinned(0.5f, 1, 0, 0, kNarrowRowWidth, 12 * kRowHeight));

    // The pattern of a row; kept hidden and outside the list.
    p.leaderboard_template = &w.create("EntryTemplate", &panel);
    p.leaderboard_template->hide();
    w.set_template(*p.leaderboard_template, build_row);

    auto& board = panel.add<game::LeaderboardManager>();
    board.leaderboardContent = p.leaderboard_content;
    board.leaderboardEntryTemplate = p.leaderboard_template;
}

void wire_panels(GameParts& p) {
    // Both components are used at once, so they must already be on their objects. Board and power
    // then hold a pointer to each other.
    auto* board = p.leaderboard_panel->game_object().get<game::LeaderboardManager>();
    auto* power = p.power_counter->get<game::PlayerPower>();
    board->playerScore = power;
    power->leaderboardManager = board;
    p.leaderboard_close->add_on_click(closer(p, *p.leaderboard_panel));
    p.inventory_close->add_on_click(closer(p, *p.inventory_panel));
    wire_shop(p);
}

}  // namespace scenes
