#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/component.h"
#include "engine/preference_store.h"

namespace game {

// One hour's sample of the empire.
struct StatsSample {
    engine::Ticks at = 0;
    float power = 0, wheat = 0, wood = 0;
};

// Samples a week long: one an hour for 7 days.
inline constexpr int kSampleHours = 7 * 24;

// The samples in the save, oldest first (at most kSampleHours; unreadable ones left out).
std::vector<StatsSample> saved_samples(const engine::PreferenceStore& store);

// The rank the player's power has among the rivals (1 is first).
int rank_of(float power);

// What the statistics keep as the game runs: when the empire was founded, what is harvested
// (a rise of the wheat or the wood counter, the welcome gift aside) and spent (a fall), the best
// rank, and a sample of power, wheat and wood every hour of the clock (at the first frame after
// each hour began; hours the game was closed get none) in a ring of a week.
class StatsRecorder final : public engine::Component {
public:
    std::function<float()> wheat, wood, power;
    // While it returns true a rise is not a harvest (the gift's popup shows).
    std::function<bool()> gift;

    void on_create() override;
    void on_frame() override;

private:
    void sample(engine::Ticks now);
    std::optional<float> last_wheat_, last_wood_;
    engine::Ticks last_hour_ = -1;
};

}  // namespace game
