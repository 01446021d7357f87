/*
 * Ranks the participants by score and builds a row object for each from a template.
 * LeaderboardManager completes players in on_start, PopulateLeaderboard sorts them and replaces
 * the rows, and UpdatePlayerScore goes through it again after a change. A row gets plain texts
 * from SetEntry, and its own on_start reads those texts back to group the score, tint the player's
 * row and pick the rank picture, so it needs SetEntry to have run first.
 */
#include "game/power/leaderboard.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/format.h"
#include "engine/game_object.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "game/common/scene_refs.h"
#include "game/power/rivals.h"
#include "game/power/player_power.h"

namespace game {

namespace {

constexpr std::string_view kManagerClass = "LeaderboardManager";
constexpr std::string_view kEntryClass = "LeaderboardEntry";
constexpr std::string_view kPlayerName = "You";

// Gives a value only when the whole text is one number that fits: "1200" gives 1200, while
// "1,200", "12a" and an empty text give nothing. from_chars stops at the first character it cannot
// use, which is why ptr is compared with end.
std::optional<long long> parse_whole(std::string_view text) {
    long long v = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return v;
}

}  // namespace

void LeaderboardManager::on_start() {
    // A preset list is kept and gets no rivals from kRivals; the player is appended to it all the
    // same.
    if (players.empty()) {
        for (const Rival& r : kRivals) players.push_back({std::string(r.name), r.score});
    }
    if (!require(*this, playerScore, kManagerClass, "playerScore")) return;
    // Appended last, so a rival with the same score stays ahead of the player.
    players.push_back({std::string(kPlayerName), engine::round_half_even_to_int(playerScore->TotalPower)});
    PopulateLeaderboard();
}

void LeaderboardManager::PopulateLeaderboard() {
    // The old rows go before the checks below, so a missing content object or template leaves the
    // board empty, though players is sorted by then.
    for (engine::GameObject* e : leaderboardEntries) world().destroy(*e);
    leaderboardEntries.clear();

    // Stable: equal scores keep the order of the previous build.
    std::stable_sort(players.begin(), players.end(),
                     [](const PlayerData& a, const PlayerData& b) { return b.score < a.score; });

    if (!require(*this, leaderboardContent, kManagerClass, "leaderboardContent") ||
        !require(*this, leaderboardEntryTemplate, kManagerClass, "leaderboardEntryTemplate")) {
        return;
    }
    for (std::size_t i = 0; i < players.size(); ++i) {
        engine::GameObject& copy = world().instantiate(*leaderboardEntryTemplate, *leaderboardContent);
        if (auto* entry = copy.get<LeaderboardEntry>()) {
            // The rank is the sorted position plus 1, so two equal scores still get different
            // ranks.
            entry->SetEntry(static_cast<std::int32_t>(i + 1), players[i].playerName, players[i].score);
        }
        leaderboardEntries.push_back(&copy);
    }
}

void LeaderboardManager::UpdatePlayerScore(std::string_view playerName, float newScoreFloat) {
    const std::int32_t score = engine::round_half_even_to_int(newScoreFloat);
    auto it = std::find_if(players.begin(), players.end(),
                           [&](const PlayerData& p) { return p.playerName == playerName; });
    // An unknown name changes nothing and rebuilds no rows; of several equal names, only the first
    // found gets the score.
    if (it == players.end()) return;
    it->score = score;
    PopulateLeaderboard();
}

void LeaderboardEntry::SetEntry(std::int32_t rank, std::string_view playerName, std::int32_t score) {
    if (rankText != nullptr) rankText->set_text(std::to_string(rank));
    if (nameText != nullptr) nameText->set_text(std::string(playerName));
    // A missing score label is reported once, when the entry starts.
    if (scoreText != nullptr) scoreText->set_text(std::to_string(score));
}

void LeaderboardEntry::on_start() {
    if (require(*this, scoreText, kEntryClass, "scoreText")) {
        // Below 1000 there is nothing to group, and a text that is not a plain whole number is
        // left as it stands.
        if (auto v = parse_whole(scoreText->text()); v && *v >= 1000) {
            scoreText->set_text(engine::format_grouped(static_cast<double>(*v),
                                                       world().number_style().group_separator));
        }
    }

    // The player's row is known by its name text alone. If hexColor cannot be parsed, the row
    // keeps the colour it has.
    if (nameText != nullptr && nameText->text() == kPlayerName) {
        if (auto color = engine::parse_html_color(hexColor)) {
            if (require(*this, imageComponent, kEntryClass, "imageComponent")) imageComponent->color = *color;
        }
    }

    if (rankText == nullptr) return;
    const std::string& rank = rankText->text();
    // Points at the chosen member string without copying it, and is null from rank 4 on, which
    // leaves the rank picture alone.
    const std::string* badge = rank == "1"   ? &rank1Sprite
                               : rank == "2" ? &rank2Sprite
                               : rank == "3" ? &rank3Sprite
                                             : nullptr;
    if (badge != nullptr && require(*this, imageRank, kEntryClass, "imageRank")) imageRank->picture = *badge;
}

}  // namespace game
