#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/renderer.h"
#include "engine/log.h"
#include "engine/motion_setting.h"
#include "frontend/app_lifecycle.h"
#include "frontend/frame_pace.h"
#include "frontend/pointer_input.h"
#include "frontend/sound_cues.h"
#include "game/feedback/finish_notifier.h"
#include "platform/web/browser_clock.h"
#include "platform/web/canvas_painter.h"
#include "platform/web/page_notices.h"
#include "platform/web/web_save_host.h"
#include "platform/web/web_store.h"
#include "app/web/scene_mirror.h"

namespace engine {
class World;
}

namespace platform::web {

// The game in the page: the save the page keeps in IndexedDB, the browser's clock, the world, and
// the page's canvas, input, sound and lifecycle, all through the front ends' shared code.
class WebApp {
public:
    WebApp();
    ~WebApp();

    // Where the save the page starts on comes from: its store, the backup (the store was empty or
    // damaged), the old localStorage mirror. From anywhere but the store it is written back whole.
    enum class Source { store = 0, backup = 1, old_mirror = 2 };
    // The save as the page read it: the records of its store that read whole, in the blob form
    // (empty: a first start), where it came from, and the records the page put aside as damaged:
    // their keys (none where the key itself could not be read), taken from `backup` (the backup
    // copy) where it holds them, else absent.
    struct Saved {
        std::string_view blob;
        Source source = Source::store;
        std::vector<std::optional<std::string>> damaged;
        std::string_view backup;
    };
    // Starts on the page's save. False when it was damaged: the game then starts new and the page
    // keeps the damaged copy aside. Every repair is told to the player.
    bool start(const Saved& saved);
    // A file the player picked in the settings panel: checked whole first; a bad one changes
    // nothing and the panel says why; a good one keeps the old save in the backup store and is
    // written as one transaction of strict durability, its progress in the panel, while the game
    // plays on. Once it completed the game starts again on it ("Imported"); a failure says so and
    // the old save plays on.
    void import_file(std::string_view name, std::string_view text);
    // A file that cannot be imported: plain words on the panel, the reason `why` in the log.
    void refuse_import(std::string_view name, const std::string& why, std::string_view text = {});
    // The import of checked entries the player confirmed (or that needs no question).
    void begin_import(std::string_view name, std::vector<engine::StoreEntry> entries);
    // The page is hidden (the pause and the flush, then the backup) or shown again (true when that
    // ended a pause).
    void hidden();
    bool shown();
    bool running() const { return world_ != nullptr; }
    // One frame of `dt` seconds and its sounds; drawn when the picture can be seen to change,
    // and then only where it changed.
    void frame(double dt);
    // The canvas lost its pixels (the browser dropped them): the next frame is drawn whole.
    void repaint() { renderer_.forget_picture(); }
    // Tests: the same state drawn again whole at once; the game does not step.
    void draw_whole();
    // The canvas: its size in CSS pixels (what input positions use) and in device pixels.
    void resize(float css_w, float css_h, int px_w, int px_h);
    // What the page sees of the canvas ends `y` CSS pixels from its top (the phone's keyboard
    // covers the rest); a negative `y`: all of it is seen.
    void set_visible_bottom(float y) { visible_bottom_ = y; }
    // Tests: `seconds` of game time at once, in frames of 1/60 s that move the clock along, as a
    // scenario's wait does; nothing is drawn until the next frame.
    void fast_forward(double seconds);
    // Tests: the clock moves on by `seconds`; no frame runs.
    void advance_clock(double seconds) { clock_.shift(seconds); }
    // Quit hooks, then the flush and the backup; nothing runs after.
    void quit();
    // The page's answer for a store write.
    void written(std::uint32_t id, bool ok);
    void write_progress(std::uint32_t id, double fraction) { store_.progress(id, fraction); }
    // A flush; the id of its transaction, which the page reports done when it completed.
    std::uint32_t flush();
    void set_persistent(int state) { host_.set_persistent(state); }
    // The browser's prefers-reduced-motion: calm motion while the player has not chosen.
    void set_motion_default(bool reduce) { motion_default_.reduce = reduce; }

    engine::World& world() { return *world_; }
    frontend::PointerInput& input() { return *input_; }
    // The layout audit of the screen shown, measured with the page's own fonts, as JSON.
    std::string layout_audit();
    frontend::AppLifecycle& life() { return *life_; }
    // A turn of the finish notifications: before each frame, and every second while hidden.
    void notice_turn();
    // The browser's answer to the page's question: the setting follows it.
    void notices_answer(bool granted);
    engine::Log& log() { return log_; }
    // What the page mirrors of the scene for a screen reader.
    SceneMirror& mirror() { return mirror_; }
    const WebStore& store() const { return store_; }
    WebStore& store() { return store_; }
    int target_frame_rate() const;
    // Seconds from this frame to the next: the game's frame period while anything moves, else
    // until the next thing due (frontend/frame_pace.h).
    double frame_period() const { return wake().at - elapsed_; }
    // True while every frame runs; false while the game sleeps until its next frame.
    bool frame_beat() const { return wake().beat; }
    // Input reached the game since the last frame.
    void woken() { woken_ = true; }

private:
    frontend::FramePace::Wake wake() const;
    void play(const std::string& clip);
    void start_world();
    void restore_damaged(const Saved& saved);
    // The import's outcome, once the page answered: the game again on the imported save, or the
    // old one playing on; and while it is written, its progress in the panel.
    void settle_import();
    void ask_for_notices();
    void show_import_progress();

    // What the settings panel is to say once the restarted game has built it.
    std::string pending_tell_;
    std::string import_name_;
    // An import confirmed in the question, started after the frame whose tap confirmed it.
    struct PendingImport {
        std::string name;
        std::vector<engine::StoreEntry> entries;
    };
    std::optional<PendingImport> pending_import_;
    std::size_t import_keys_ = 0;
    int import_shown_ = -1;  // the percentage the panel shows
    engine::Log log_;
    BrowserClock clock_;
    WebStore store_;
    WebSaveHost host_;
    engine::MotionDefault motion_default_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<frontend::PointerInput> input_;
    std::unique_ptr<frontend::AppLifecycle> life_;
    CanvasPainter painter_;
    drawing::Renderer renderer_;
    std::vector<drawing::PixelRect> damaged_;  // what the last frame drew again
    frontend::SoundCues cues_;
    PageNotices notices_;
    std::unique_ptr<game::FinishNotifier> notifier_;
    bool notices_wanted_ = false;  // the setting as the last frame saw it
    bool notices_asked_ = false;
    SceneMirror mirror_;
    std::set<std::string, std::less<>> clips_sent_;
    float css_w_ = 1280, css_h_ = 720;
    float visible_bottom_ = -1;
    frontend::FramePace pace_;
    double elapsed_ = 0;  // the frames' seconds so far, the pace's clock
    bool woken_ = false;
};

}  // namespace platform::web
