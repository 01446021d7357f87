#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {
class Label;
class RectBox;
}  // namespace engine

namespace game {

// A change of a counter made visible: "+400" under the wheat counter after a harvest, "−1.80K"
// under the wood counter after an upgrade is paid, "+150" under the power. The label rises a
// little and fades out over `seconds`, then hides; a new change starts it again. It sits on the
// counter (which always runs) and never catches touches. The value it watches is read once all
// starts have run, so what the save brings in at start-up is no change.
class FloatingDelta final : public engine::Component {
public:
    engine::Label* label = nullptr;   // a child of the counter, hidden at rest
    std::function<float()> value;     // the counter's value
    std::function<std::string(float)> text;  // the counter's own number style, for the size of a change
    engine::Color gain{0.55f, 0.92f, 0.45f, 1};
    engine::Color spend{1.0f, 0.55f, 0.45f, 1};
    float seconds = 1.1f;
    float rise = 22;  // UI units

    void on_frame() override;

    // "+400", "−1.80K" (a true minus sign).
    static std::string signed_text(float change, const std::string& magnitude);

private:
    std::optional<float> last_;
    double started_ = -1;
    engine::Vec2 rest_{};
    bool rest_known_ = false;
    float back_alpha_ = -1;  // the backing's own opacity, once seen
};

}  // namespace game
