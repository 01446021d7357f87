/*
 * Keeps a tally of the animations and sounds started in one run of the game and answers
 * expectations from it, because the world holds on to only its latest events. collect() copies in
 * what is new since its last call, using event numbers that stay valid while the world drops old
 * entries. check() and check_count() only word the expectation; judge() decides both. Where
 * dropped events could change the answer, the check fails and says so. reset() has to come before
 * the first collect() on a new world, or the old position would be applied to its events.
 */
#include "app/script/played_media.h"

#include <cstdio>

#include "save/text_bytes.h"
#include "engine/screen_point.h"
#include "engine/world.h"

namespace app::script {

namespace {

// At most this many other names are listed in a message.
constexpr int kListed = 8;

std::string describe(const std::string& name, bool sound, double time, long count) {
    char at[32];
    std::snprintf(at, sizeof at, "%.3f", time);
    std::string s = (sound ? "sound " : "animation ") + save::quote_bytes(name) + " at game time " + at + " s";
    if (count > 1) s += " (" + std::to_string(count) + " times)";
    return s;
}

}  // namespace

void PlayedMedia::reset() {
    seen_.clear();
    next_ = 0;
    missed_ = 0;
}

void PlayedMedia::collect(const engine::World& world) {
    const auto& media = world.media();
    const std::uint64_t first = world.media_dropped();
    // The dropped count is also the number of the oldest event still held. With next_ at 40 and
    // 100 dropped, events 40 to 99 are lost: missed_ grows by 60 and reading goes on at 100.
    if (next_ < first) {
        missed_ += first - next_;
        next_ = first;
    }
    for (std::uint64_t i = next_ - first; i < media.size(); ++i) {
        const engine::MediaEvent& m = media[i];
        Seen& s = seen_[{m.object_path, m.name}];
        // Kind and time stay those of the first start. A sound and an animation with the same name
        // on one object share this entry.
        if (s.count++ == 0) {
            s.sound = m.kind == engine::MediaEvent::Kind::sound;
            s.first_time = m.time;
        }
    }
    next_ = first + media.size();
}

// The yes form is counted as "at least once".
constexpr long kAtLeastOnce = -1;

Check PlayedMedia::check(const engine::World& world, const std::string& path, const std::string& name,
                         bool yes) const {
    const std::string expected = save::quote_bytes(name) + (yes ? " started on " : " not started on ") + path;
    return judge(world, path, name, yes ? kAtLeastOnce : 0, expected);
}

Check PlayedMedia::check_count(const engine::World& world, const std::string& path, const std::string& name,
                               long times) const {
    const std::string expected = save::quote_bytes(name) + " started " + std::to_string(times) +
                                 (times == 1 ? " time on " : " times on ") + path;
    return judge(world, path, name, times, expected);
}

Check PlayedMedia::judge(const engine::World& world, const std::string& path, const std::string& name, long times,
                         const std::string& expected) const {
    const std::string dropped =
        "; " + std::to_string(missed_) + " events of this run were dropped before they were read";
    const auto it = seen_.find({path, name});
    if (it != seen_.end()) {
        const Seen& s = it->second;
        std::string found = describe(name, s.sound, s.first_time, s.count);
        if (times == kAtLeastOnce) return {true, expected, found};
        if (s.count == 1) found += " (once)";  // describe() gives larger counts
        // Dropped events may have held more starts of it: only a count already too high can be told.
        if (missed_ > 0 && s.count <= times) return {false, expected, found + dropped};
        // The no form, with times 0, fails here, since an entry has a count of at least 1.
        return {s.count == times, expected, found};
    }

    // Not played: say what was, on this object and elsewhere under this name.
    std::string on_path;
    std::string elsewhere;
    int listed_here = 0;
    int listed_elsewhere = 0;
    for (const auto& [key, s] : seen_) {
        // Past the limit an entry of this path falls through to the second test but cannot match
        // it: path and name together were not found above.
        if (key.first == path && listed_here++ < kListed) {
            on_path += (on_path.empty() ? "" : ", ") + describe(key.second, s.sound, s.first_time, s.count);
        } else if (key.second == name && listed_elsewhere++ < kListed) {
            elsewhere += (elsewhere.empty() ? "" : ", ") + key.first;
        }
    }
    std::string why;
    if (on_path.empty() && engine::object_at(world, path, &why) == nullptr) return {false, expected, why};

    std::string found = "not started in this run";
    if (!on_path.empty()) found += "; on " + path + ": " + on_path;
    if (!elsewhere.empty()) found += "; " + save::quote_bytes(name) + " was started on " + elsewhere;
    if (missed_ > 0) {
        // The events of one frame overflowed what the world keeps: absence cannot be told.
        return {false, expected, found + dropped};
    }
    // Only a wanted count of 0 passes here; the yes form carries -1 and fails like a positive
    // count.
    return {times == 0, expected, found};
}

}  // namespace app::script
