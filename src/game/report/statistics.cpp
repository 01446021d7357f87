/*
 * Watches the wheat, wood and power callbacks each frame and turns their changes into saved
 * totals, a best rank and hourly samples. Samples are text in numbered slots used as a ring, with
 * kSampleNext naming the slot to write next. saved_samples reads that ring back in order, and
 * on_create uses its newest entry to carry on from the hour last sampled.
 */
#include "game/report/statistics.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "engine/world.h"
#include "game/power/rivals.h"
#include "game/rules/keys.h"
#include "game/saved/time_codec.h"

namespace game {

namespace {

constexpr engine::Ticks kHour = 3600 * engine::kTicksPerSecond;

std::string sample_key(int i) { return std::string(keys::kSamplePrefix) + std::to_string(i); }

float finite(float v) { return std::isfinite(v) ? v : 0.0f; }

void add(engine::PreferenceStore& store, std::string_view key, float by) {
    const float before = finite(store.get_float(key));
    store.set_float(key, before + by);
}

}  // namespace

std::vector<StatsSample> saved_samples(const engine::PreferenceStore& store) {
    std::vector<StatsSample> out;
    const int next = store.get_int(keys::kSampleNext);
    for (int k = 0; k < kSampleHours; ++k) {
        // The next slot to write holds the oldest sample once the ring is full, so reading starts
        // there: next = 5 reads 5 to 167, then 0 to 4. Adding kSampleHours keeps the index in
        // range even for a negative saved number.
        const int i = ((next % kSampleHours) + kSampleHours + k) % kSampleHours;
        const std::string text = store.get_string(sample_key(i));
        if (text.empty()) continue;
        long long at = 0;
        StatsSample s;
        if (std::sscanf(text.c_str(), "%lld %f %f %f", &at, &s.power, &s.wheat, &s.wood) != 4) continue;
        s.at = at;
        s.power = finite(s.power), s.wheat = finite(s.wheat), s.wood = finite(s.wood);
        out.push_back(s);
    }
    return out;
}

int rank_of(float power) {
    int rank = 1;
    // A rival with an equal score does not push the player down, as only strictly higher scores
    // count.
    for (const Rival& r : kRivals) rank += static_cast<float>(r.score) > power ? 1 : 0;
    return rank;
}

void StatsRecorder::on_create() {
    engine::PreferenceStore& store = world().store();
    // A save from before the statistics counts from now.
    if (!store.has_key(keys::kFounded)) store.set_string(keys::kFounded, ticks_to_text(world().clock().utc_now()));
    const std::vector<StatsSample> samples = saved_samples(store);
    // A restart within the hour already sampled then takes no second sample. With no samples,
    // last_hour_ stays -1 and the first frame takes one.
    if (!samples.empty()) last_hour_ = samples.back().at / kHour;
}

void StatsRecorder::on_frame() {
    engine::PreferenceStore& store = world().store();
    const bool gifted = gift && gift();
    auto follow = [&](const std::function<float()>& value, std::optional<float>& last, std::string_view harvested,
                      std::string_view spent) {
        if (!value) return;
        const float now = finite(value());
        // The first reading only sets the baseline, so the total loaded from the save is not
        // counted as a harvest.
        if (last && now != *last) {
            if (now > *last && !gifted) add(store, harvested, now - *last);
            if (now < *last) add(store, spent, *last - now);
        }
        // Updated during the gift too, otherwise the gift would count as a harvest once its popup
        // closes.
        last = now;
    };
    follow(wheat, last_wheat_, keys::kWheatHarvested, keys::kWheatSpent);
    follow(wood, last_wood_, keys::kWoodHarvested, keys::kWoodSpent);
    if (power) {
        const int rank = rank_of(finite(power()));
        const int best = store.get_int(keys::kBestRank);
        // Rank 1 is best, so lower wins; 0 or less means none is saved yet.
        if (best <= 0 || rank < best) store.set_int(keys::kBestRank, rank);
    }
    const engine::Ticks now = world().clock().utc_now();
    if (now / kHour != last_hour_) sample(now);
}

void StatsRecorder::sample(engine::Ticks now) {
    last_hour_ = now / kHour;
    engine::PreferenceStore& store = world().store();
    const int next = ((store.get_int(keys::kSampleNext) % kSampleHours) + kSampleHours) % kSampleHours;
    char buf[160];
    // Nine significant digits bring a float back exactly. The four fields must match the sscanf in
    // saved_samples, which skips a slot that does not yield all four.
    std::snprintf(buf, sizeof buf, "%lld %.9g %.9g %.9g", static_cast<long long>(now), power ? finite(power()) : 0.0,
                  wheat ? finite(wheat()) : 0.0, wood ? finite(wood()) : 0.0);
    store.set_string(sample_key(next), buf);
    store.set_int(keys::kSampleNext, (next + 1) % kSampleHours);
}

}  // namespace game
