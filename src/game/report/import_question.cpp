/*
 * Turns two sets of save figures into the sentence that asks whether to replace the game, and
 * holds the answer's action until it comes. figures_of picks the figures out of raw store entries,
 * and import_question_text words those of the running game and of the file. Ask keeps the callback
 * and opens the panel; Replace or Cancel then empties replace_, so one question runs its action at
 * most once.
 */
#include "game/report/import_question.h"

#include <cmath>

#include "engine/civil_date.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "game/power/player_power.h"
#include "game/report/away_state.h"
#include "game/rules/keys.h"
#include "game/saved/time_codec.h"

namespace game {

namespace {

constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string date_text(engine::Ticks utc) {
    const engine::CivilTime t = engine::civil_time(utc);
    return std::to_string(t.day) + " " + kMonths[t.month - 1] + " " + std::to_string(t.year);
}

// The leading space is part of the result, so a save with neither figure adds nothing to the
// sentence, not even a gap.
std::string about(const SaveFigures& f, std::string_view sep) {
    std::string s;
    if (f.power) s = "power " + power_text(*f.power, sep);
    if (f.seconds_played) s += (s.empty() ? "" : ", ") + played_text(*f.seconds_played);
    return s.empty() ? s : " (" + s + ")";
}

}  // namespace

SaveFigures figures_of(const std::vector<engine::StoreEntry>& entries) {
    SaveFigures f;
    for (const engine::StoreEntry& e : entries) {
        if (e.key == keys::kTotalPower) {
            // An entry of another type, or an infinite or NaN power, leaves the figure missing; a
            // negative power is shown as 0.
            if (const auto* v = std::get_if<float>(&e.value); v != nullptr && std::isfinite(*v)) f.power = std::max(0.0f, *v);
        } else if (e.key == keys::kSecondsPlayed) {
            if (const auto* v = std::get_if<std::int32_t>(&e.value); v != nullptr && *v >= 0) f.seconds_played = *v;
        } else if (e.key == kLastSeenKey) {
            if (const auto* v = std::get_if<std::string>(&e.value)) {
                if (const ParsedTicks t = parse_ticks(*v); t.ok()) f.last_seen = *t.value;
            }
        }
    }
    return f;
}

std::string played_text(std::int32_t seconds) {
    // Units round down: 119 seconds give "1 minute played" and 7199 give "1 hour played".
    if (seconds < 60) return "less than a minute played";
    if (seconds < 3600) {
        const int m = seconds / 60;
        return std::to_string(m) + (m == 1 ? " minute played" : " minutes played");
    }
    const int h = seconds / 3600;
    return std::to_string(h) + (h == 1 ? " hour played" : " hours played");
}

std::string import_question_text(const SaveFigures& now, const SaveFigures& file, std::string_view sep) {
    const std::string which = file.last_seen ? "the save from " + date_text(*file.last_seen) : "the save in this file";
    return "Replace this game" + about(now, sep) + " with " + which + about(file, sep) + "?";
}

ImportQuestion::~ImportQuestion() {
    if (created()) world().clear_instance<ImportQuestion>(this);
}

ImportQuestion* ImportQuestion::Instance(const engine::World& world) { return world.instance<ImportQuestion>(); }

void ImportQuestion::on_create() {
    world().set_instance<ImportQuestion>(this);
    if (panel != nullptr) panel->close();
}

void ImportQuestion::Ask(const std::string& question, std::function<void()> replace) {
    // A second Ask before an answer drops the first action without calling cancelled.
    replace_ = std::move(replace);
    if (text != nullptr) text->set_text(question);
    if (panel != nullptr) panel->open();
}

void ImportQuestion::Replace() {
    if (panel != nullptr) panel->close();
    // Taken first: what it runs may ask again.
    std::function<void()> run = std::move(replace_);
    replace_ = nullptr;
    if (run) run();
}

void ImportQuestion::Cancel() {
    if (panel != nullptr) panel->close();
    // Read before replace_ is emptied, since asking() looks at it. A Cancel with no question
    // pending closes the panel but reports nothing.
    const bool was_asking = asking();
    replace_ = nullptr;
    if (was_asking && cancelled) cancelled("Nothing was changed.");
}

}  // namespace game
