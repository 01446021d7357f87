#include "game/timers/countdown.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/format.h"
#include "engine/preference_store.h"
#include "engine/saturate.h"
#include "engine/world.h"
#include "game/saved/time_codec.h"

namespace game {
namespace {

constexpr const char* kFinishedLog = "Countdown Timer Finished!";
constexpr const char* kClockBackLog = "Possible time cheat detected: system clock moved backwards!";

// Well past the last date; a remaining time beyond it cannot be a real end time, and keeping
// the millisecond count inside 64 bits is all that matters here.
constexpr double kLongestSeconds = static_cast<double>(engine::kMaxTicks / engine::kTicksPerSecond);

std::int64_t whole_milliseconds(double seconds) {
    if (std::isnan(seconds)) return 0;
    if (seconds > kLongestSeconds) seconds = kLongestSeconds;
    if (seconds < -kLongestSeconds) seconds = -kLongestSeconds;
    return engine::saturating_round<std::int64_t>(seconds * 1000.0);
}

const char* parse_problem(TimeParseError e) {
    return e == TimeParseError::out_of_range ? "outside the range of dates" : "not a decimal integer";
}

}  // namespace

std::string countdown_text(double seconds, CountdownLabel form) {
    const std::int64_t ms = whole_milliseconds(seconds);
    // Parts of a time span: truncated toward zero, so a negative span shows negative parts.
    const std::int64_t hours = ms / 3'600'000 % 24;
    const std::int64_t minutes = ms / 60'000 % 60;
    const std::int64_t secs = ms / 1000 % 60;
    if (form == CountdownLabel::minutes_seconds) {
        return engine::format_two_digits(minutes) + ":" + engine::format_two_digits(secs);
    }
    return engine::format_two_digits(hours) + ":" + engine::format_two_digits(minutes) + ":" +
           engine::format_two_digits(secs);
}

Countdown::Countdown(const CountdownRow& row)
    : KEY_END_TIME(row.keys.end_time), KEY_LAST_SYSTEM_TIME(row.keys.last_save), row_(row) {}

void Countdown::on_frame() {
    if (activity_running()) {
        if (timeRemaining > 0) {
            timeRemaining -= static_cast<float>(world().delta_time());
            if (timeRemaining <= 0) {
                timeRemaining = 0;
                OnCountdownFinished();
            }
        } else {
            on_running_at_zero();
        }
    }
    FormatTime();
}

void Countdown::on_pause(bool paused) {
    if (paused) {
        store_remaining();
    } else {
        on_resumed();
    }
}

void Countdown::on_quit() { store_remaining(); }

void Countdown::store_remaining() {
    // With nothing left the keys keep their earlier values; they are never deleted.
    if (timeRemaining > 0) store_end_in(timeRemaining);
}

void Countdown::LoadTimerData() {
    auto& store = world().store();
    if (!store.has_key(KEY_END_TIME)) {
        timeRemaining = 0;
        return;
    }
    const engine::Ticks now = world().clock().utc_now();
    const std::string end_text = store.get_string(KEY_END_TIME, "0");
    const ParsedTicks end = parse_ticks(end_text);
    if (!end.ok()) {
        world().log().error(std::string(row_.class_name) + ": the end time stored under \"" +
                            std::string(KEY_END_TIME) + "\" is " + parse_problem(end.error) + ": \"" + end_text +
                            "\"; the activity is taken as finished");
        timeRemaining = 0;
        OnCountdownFinished();
        return;
    }
    endTime = *end.value;

    const std::string last_text = store.get_string(KEY_LAST_SYSTEM_TIME, "0");
    const ParsedTicks last = parse_ticks(last_text);
    if (!last.ok()) {
        // Only the warning depends on it; the restore goes on.
        world().log().error(std::string(row_.class_name) + ": the save time stored under \"" +
                            std::string(KEY_LAST_SYSTEM_TIME) + "\" is " + parse_problem(last.error) + ": \"" +
                            last_text + "\"");
    } else if (now < *last.value) {
        world().log().warning(kClockBackLog);
    }

    const double remaining = static_cast<double>(endTime - now) / static_cast<double>(engine::kTicksPerSecond);
    if (remaining > 0) {
        timeRemaining = static_cast<float>(remaining);
    } else {
        timeRemaining = 0;
        OnCountdownFinished();
    }
}

void Countdown::SaveTimerData() {
    auto& store = world().store();
    store.set_string(KEY_END_TIME, ticks_to_text(endTime));
    store.set_string(KEY_LAST_SYSTEM_TIME, ticks_to_text(world().clock().utc_now()));
    store.save();
}

void Countdown::OnCountdownFinished() {
    world().log().info(kFinishedLog);
    finish_steps();
}

void Countdown::FormatTime() {
    // The text shows whole seconds: it is made again only when the second changes.
    const std::int64_t second = whole_milliseconds(timeRemaining) / 1000;
    if (activity_running() && timeRemaining > 0) {
        // The next second shows once the time, rounded to the millisecond, falls below it; the
        // last one ends at 0, with the finish.
        const double next = second > 0 ? static_cast<double>(second) - 0.0005 : 0.0;
        world().change_due_in(static_cast<double>(timeRemaining) - next);
    }
    draw_labels(text_.get(second, [&] { return countdown_text(timeRemaining, row_.label); }));
}

void Countdown::store_end_in(double seconds) {
    const engine::Ticks now = world().clock().utc_now();
    const std::int64_t ms = whole_milliseconds(seconds);
    // Kept inside the range of dates so that the stored text always reads back.
    const engine::Ticks room_ms = (engine::kMaxTicks - now) / engine::kTicksPerMillisecond;
    endTime = ms >= room_ms ? engine::kMaxTicks : now + ms * engine::kTicksPerMillisecond;
    if (endTime < 0) endTime = 0;
    SaveTimerData();
}

void Countdown::start_fresh(int seconds) {
    store_end_in(seconds);
    timeRemaining = static_cast<float>(seconds);
}

void Countdown::keep_running_in_background() { world().settings().run_in_background = true; }

std::int32_t Countdown::saved_flag() const { return world().store().get_int(row_.keys.flag, 0); }

void Countdown::write_flag(std::int32_t value) { world().store().set_int(row_.keys.flag, value); }

}  // namespace game
