/*
 * Compares the saved state at the player's return with the state a little later and shows the
 * differences on a panel. begin, called at creation and at a resume, takes the first snapshot into
 * before_ and sets settle_at_. on_frame then calls compose, which uses up before_ and sets
 * pending_, and shows the panel once nothing in waitFor is active.
 */
#include "game/report/away_report.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "game/saved/time_codec.h"

namespace game {

void AwayReport::on_create() {
    if (panel != nullptr) panel->hide();
    begin(world().clock().utc_now());
}

void AwayReport::begin(engine::Ticks now) {
    auto& store = world().store();
    // Drops what an earlier call left, so that an early return below leaves no old report on its
    // way.
    before_.reset();
    pending_ = false;
    const std::string seen_text = store.get_string(kLastSeenKey);
    const ParsedTicks seen = parse_ticks(seen_text);
    // Nothing seen before: a first start (or a save older than the report).
    if (!store.has_key(kLastSeenKey) || !seen.ok()) return;
    away_seconds_ = static_cast<double>(now - *seen.value) / static_cast<double>(engine::kTicksPerSecond);
    // 59 seconds make no report and 60 do. A clock that was set back gives a negative time, which
    // ends here too.
    if (away_seconds_ < kShortestAway) return;
    before_ = read_snapshot(store, rows);
    settle_at_ = world().time() + kSettleSeconds;
}

void AwayReport::on_frame() {
    // next_seen_write_ starts at 0, so the first frame already overwrites the saved time;
    // on_create has let begin read the old one by then.
    if (world().time() >= next_seen_write_) {
        write_last_seen();
        next_seen_write_ = world().time() + kSeenEvery;
    }
    if (before_ && world().time() >= settle_at_) compose();
    if (!pending_) return;
    const bool waiting =
        std::any_of(waitFor.begin(), waitFor.end(), [](const engine::GameObject* o) { return o != nullptr && o->active_in_hierarchy(); });
    // pending_ stays true, so the next frame looks again.
    if (waiting) return;
    pending_ = false;
    if (panel != nullptr) panel->show();
}

void AwayReport::compose() {
    const AwaySnapshot after = read_snapshot(world().store(), rows);
    const std::vector<std::string> text =
        away_lines(rows, *before_, after, world().clock().utc_now(), world().number_style().group_separator);
    before_.reset();
    // With nothing to tell, pending_ stays false and the panel is not shown.
    if (text.empty()) return;
    if (heading != nullptr) heading->set_text("You were away for " + span_text(away_seconds_) + ".");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        engine::Label* l = lines[i];
        if (l == nullptr) continue;
        // Texts beyond the labels are dropped: 10 texts on 8 labels show the first 8, and fitLines
        // gets 8. Labels beyond the texts are emptied and switched off.
        l->set_text(i < text.size() ? text[i] : std::string());
        l->game_object().set_active(i < text.size());
    }
    if (fitLines) fitLines(std::min(text.size(), lines.size()));
    pending_ = true;
}

void AwayReport::on_pause(bool paused) {
    if (paused) {
        write_last_seen();
        return;
    }
    // A resume: what the pause lasted, against the state the countdowns are about to catch up.
    Close();
    begin(world().clock().utc_now());
}

void AwayReport::on_quit() { write_last_seen(); }

void AwayReport::Close() {
    pending_ = false;
    if (panel != nullptr) panel->hide();
}

void AwayReport::write_last_seen() { world().store().set_string(kLastSeenKey, ticks_to_text(world().clock().utc_now())); }

}  // namespace game
