#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

namespace engine {
class Label;
class LineChart;
}  // namespace engine

namespace game {

// The statistics panel's texts and chart, read from the save as it opens (Refresh): time played,
// days since the empire was founded, what was harvested and spent, upgrades finished, troops
// trained by kind, rewards received, the best rank, and the week's samples of power, wheat and
// wood as lines, each scaled to its own highest value (said in its legend).
class StatsPanel final : public engine::Component {
public:
    std::vector<engine::Label*> lines;  // kLineCount of them
    engine::LineChart* chart = nullptr;
    std::vector<engine::Label*> legend;  // power, wheat, wood
    engine::Label* since = nullptr;      // the chart's left end: "7 days ago", "3 hours ago"

    static constexpr std::size_t kLineCount = 9;

    void Refresh();
};

// "2 h 05 min", "12 min", "0 min".
std::string played_for(long long seconds);

}  // namespace game
