/*
 * Runs the game inside the page: start builds the world on the loaded store, frame advances it,
 * and quit saves and takes it down. Sizes may arrive before start; they are kept and handed to the
 * input once it exists. Without a world, frame, fast_forward and quit do nothing.
 */
#include "platform/web/web_app.h"

#include <algorithm>
#include <cmath>

#include "engine/world.h"
#include "frontend/game_start.h"
#include "drawing/mute_button.h"
#include "frontend/tone_synth.h"
#include "platform/web/imports.h"
#include "scenes/register_scenes.h"

namespace platform::web {

namespace {
// Used both to synthesize a clip and to tell the page its rate; the two must agree or the pitch
// shifts.
constexpr int kSoundRate = 48000;
}

WebApp::WebApp()
    : store_([](const std::string& blob) { js_save(blob.data(), static_cast<std::uint32_t>(blob.size())); }) {
    log_.set_sink([](const engine::LogEntry& e) {
        js_log(static_cast<int>(e.level), e.text.data(), static_cast<std::uint32_t>(e.text.size()));
    });
    store_.set_log(&log_);
}

WebApp::~WebApp() = default;

// An empty blob counts as intact, so a first visit returns true; false means that a save was there
// but could not be read.
bool WebApp::start(std::string_view saved) {
    bool intact = true;
    if (!saved.empty()) {
        std::string why;
        if (!store_.load(saved, &why)) {
            intact = false;
            log_.error("The game saved in this browser cannot be read (" + why +
                       "); a new game starts and the old one is kept aside");
        }
    }
    world_ = frontend::start_world(store_, clock_, log_, engine::NumberStyle{}, scenes::register_scenes, "MainMenu");
    input_ = std::make_unique<frontend::PointerInput>(*world_);
    life_ = std::make_unique<frontend::AppLifecycle>(*world_);
    input_->set_window_size(css_w_, css_h_);
    return intact;
}

void WebApp::resize(float css_w, float css_h, int px_w, int px_h) {
    css_w_ = std::max(1.0f, css_w);
    css_h_ = std::max(1.0f, css_h);
    painter_.set_output(std::max(1, px_w), std::max(1, px_h));
    if (input_) input_->set_window_size(css_w_, css_h_);
}

// A rate of zero or below, or no world yet, gives 60.
int WebApp::target_frame_rate() const {
    const int rate = world_ ? world_->settings().target_frame_rate : -1;
    return rate > 0 ? std::clamp(rate, 1, 1000) : 60;
}

// The world moves first, so that the sounds and the picture both show the state after this step.
void WebApp::frame(double dt) {
    if (!world_) return;
    world_->frame(dt);
    cues_.update(*world_, drawing::is_muted(store_), [this](const std::string& clip) { play(clip); });
    renderer_.draw(*world_, painter_);
}

void WebApp::fast_forward(double seconds) {
    if (!world_) return;
    constexpr double step = 1.0 / 60;
    // At most a day, so that a wild call cannot hang the page.
    const int frames = static_cast<int>(std::ceil(std::clamp(seconds, 0.0, 86400.0) / step - 1e-9));
    // One second makes 60 steps; the tiny subtraction above keeps a rounding error from adding a
    // 61st. The clock moves along with each step, and nothing is played or drawn here.
    for (int i = 0; i < frames; ++i) {
        clock_.shift(step);
        world_->frame(step);
    }
}

void WebApp::play(const std::string& clip) {
    if (!clips_sent_.contains(clip)) {
        const std::vector<float> samples = frontend::synthesize_clip(clip, kSoundRate);
        js_sound(clip.data(), static_cast<std::uint32_t>(clip.size()), samples.data(),
                 static_cast<std::uint32_t>(samples.size()), kSoundRate);
        clips_sent_.insert(clip);
    }
    js_play(clip.data(), static_cast<std::uint32_t>(clip.size()));
}

void WebApp::quit() {
    if (!world_) return;
    // The world quits before the save, so what it writes on the way out is included. The input and
    // lifecycle objects were built on the world and therefore go before it.
    world_->quit();
    store_.save();
    life_.reset();
    input_.reset();
    world_.reset();
}

}  // namespace platform::web
