#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/ui.h"

namespace scenes {

// Rows are named after their rank ("Row1", "Row2", ...), so that each has a path of its own.
inline constexpr std::string_view kRowNamePrefix = "Row";

// Places a leaderboard row by its rank and names it after it: the list is rebuilt from scratch on
// every change, every copy of the template carries the template's name, and a new row knows its
// place only once its rank has been written into it. Scene-only.
class ListRowByRank final : public engine::Component {
public:
    engine::Label* rank = nullptr;
    float row_height = 36;

    void on_start() override;
};

}  // namespace scenes
