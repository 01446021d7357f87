#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "game/common/cached_text.h"
#include "game/common/report_once.h"

namespace engine {
class Label;
}

namespace game {

// What tells one resource store from the other.
struct ResourceRow {
    std::string_view class_name;  // for log lines
    std::string_view total_key;
    float bonus;  // what the one-off free-resources grant adds
};

// A counter's text: the general form below 1000 (negatives too), thousands with two decimals and
// "K" from 1000 on, with no larger unit (a million is 1000.00K).
std::string resource_counter_text(float total);

// The mechanism of a resource store (wheat or wood): owns the running total, keeps it saved,
// redraws its counter every frame and applies a pending harvest once. Members name the fields
// as the game always has and hand them over through fields().
class ResourceStore : public engine::Component {
public:
    void on_create() override;
    void on_frame() override;

protected:
    struct Fields {
        float& total;
        engine::Label* label;
        bool& pending_harvest;
        std::int32_t per_harvest;
    };

    explicit ResourceStore(const ResourceRow& row) : row_(row) {}
    virtual Fields fields() = 0;

    // Writes the current total under the row's key; the store never flushes on its own.
    void save_total();
    void add_bonus();

private:
    ResourceRow row_;
    ReportOnce missing_;
    CachedText<float> text_;
};

}  // namespace game
