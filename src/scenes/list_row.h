#pragma once

#include "engine/component.h"
#include "engine/ui.h"

namespace scenes {

// Places a leaderboard row by its rank: the list is rebuilt from scratch on every change, and a
// new row knows its place only once its rank has been written into it. Scene-only.
class ListRowByRank final : public engine::Component {
public:
    engine::Label* rank = nullptr;
    float row_height = 36;

    void on_start() override;
};

}  // namespace scenes
