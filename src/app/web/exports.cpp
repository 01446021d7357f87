// What the page's JavaScript host calls (web/host/main.js). Texts come in through the shared
// buffer (empire_buffer); answers go out through the answer buffer (empire_answer).
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/key_focus.h"
#include "engine/screen_point.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "platform/web/save_blob.h"
#include "app/web/automation_queries.h"
#include "app/web/web_app.h"
#include "save/save_json.h"

#define EMPIRE_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

std::unique_ptr<platform::web::WebApp> g_app;  // the page holds one game; the module is its process
std::vector<char> g_buffer;
std::string g_answer;

std::string_view buffer_text(std::uint32_t len) {
    return {g_buffer.data(), std::min<std::size_t>(len, g_buffer.size())};
}

bool running() { return g_app != nullptr && g_app->running(); }

}  // namespace

// Room for `len` bytes of input text; its address.
EMPIRE_EXPORT(empire_buffer) char* empire_buffer(std::uint32_t len) {
    g_buffer.resize(len);
    return g_buffer.data();
}

EMPIRE_EXPORT(empire_answer) const char* empire_answer() { return g_answer.data(); }
EMPIRE_EXPORT(empire_answer_length) std::uint32_t empire_answer_length() {
    return static_cast<std::uint32_t>(g_answer.size());
}

namespace {

std::uint32_t read_length(std::string_view s, std::size_t at) {
    std::uint32_t n = 0;
    for (int i = 0; i < 4; ++i) n |= static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + i])) << (8 * i);
    return n;
}

// The keys of the records the page put aside: for each, its length (u32, little end first;
// 0xffffffff where the key itself could not be read) and its bytes.
std::vector<std::optional<std::string>> damaged_keys(std::string_view s) {
    std::vector<std::optional<std::string>> out;
    for (std::size_t at = 0; at + 4 <= s.size();) {
        const std::uint32_t n = read_length(s, at);
        at += 4;
        if (n == 0xffffffffu) {
            out.emplace_back();
            continue;
        }
        out.emplace_back(std::string(s.substr(at, std::min<std::size_t>(n, s.size() - at))));
        at += n;
    }
    return out;
}

}  // namespace

// The page's save is in the buffer: the records that read whole in the blob form (len 0: none),
// then the backup copy (backup_len), then the keys of the records it put aside (damaged_len);
// `rewrite` where it came from (WebApp::Source: 0 the page's store, 1 its backup, 2 the old
// localStorage mirror). 1: started; 0: started new, the save was damaged.
EMPIRE_EXPORT(empire_start)
int empire_start(std::uint32_t len, int rewrite, std::uint32_t backup_len, std::uint32_t damaged_len, float css_w,
                 float css_h, int px_w, int px_h) {
    g_app = std::make_unique<platform::web::WebApp>();
    g_app->resize(css_w, css_h, px_w, px_h);
    using Source = platform::web::WebApp::Source;
    const std::string_view all = buffer_text(len + backup_len + damaged_len);
    platform::web::WebApp::Saved saved;
    saved.blob = all.substr(0, len);
    saved.backup = all.substr(std::min<std::size_t>(len, all.size()), backup_len);
    saved.damaged = damaged_keys(all.substr(std::min<std::size_t>(len + backup_len, all.size())));
    saved.source = rewrite == 1 ? Source::backup : rewrite == 2 ? Source::old_mirror : Source::store;
    return g_app->start(saved) ? 1 : 0;
}

// 1 when the save in the buffer reads whole, so the page can choose between its store and its
// backup before the game starts.
EMPIRE_EXPORT(empire_save_readable) int empire_save_readable(std::uint32_t len) {
    return platform::web::decode_save(buffer_text(len), nullptr) ? 1 : 0;
}

// 1 when the record in the buffer after its key (key_len bytes) is exactly one whole entry of
// that key: the page puts any other record of its store aside.
EMPIRE_EXPORT(empire_record_readable) int empire_record_readable(std::uint32_t key_len, std::uint32_t len) {
    const std::string_view all = buffer_text(key_len + len);
    const std::size_t n = std::min<std::size_t>(key_len, all.size());
    return platform::web::decode_record(all.substr(0, n), all.substr(n)) ? 1 : 0;
}

// The page's answer for a store write (1 completed, 0 failed).
EMPIRE_EXPORT(empire_written) void empire_written(std::uint32_t id, int ok) {
    if (g_app) g_app->written(id, ok != 0);
}

// How far the page got with write `id`, in thousandths (an import's records written so far).
EMPIRE_EXPORT(empire_write_progress) void empire_write_progress(std::uint32_t id, int permille) {
    if (g_app) g_app->write_progress(id, permille / 1000.0);
}

// A flush now; the id of its transaction (the page reports when it completed).
EMPIRE_EXPORT(empire_flush) std::uint32_t empire_flush() { return running() ? g_app->flush() : 0; }

// Whether the browser keeps the save for good: 1 granted, 0 not, -1 not known.
EMPIRE_EXPORT(empire_persistent) void empire_persistent(int state) {
    if (g_app) g_app->set_persistent(state);
}

// The browser's prefers-reduced-motion (1: reduce), at start and whenever it changes.
EMPIRE_EXPORT(empire_motion_default) void empire_motion_default(int reduce) {
    if (g_app) g_app->set_motion_default(reduce != 0);
}

// The largest file an import takes: the page reads no larger one into the module's memory.
EMPIRE_EXPORT(empire_import_limit) double empire_import_limit() { return static_cast<double>(save::kMaxFileBytes); }

// A file picked for import: its name (name_len bytes) then its content (`size` bytes), in the
// buffer; of a file over empire_import_limit(), only its name.
EMPIRE_EXPORT(empire_import) void empire_import(std::uint32_t name_len, double size) {
    if (!running()) return;
    if (size > static_cast<double>(save::kMaxFileBytes)) {
        const auto bytes = static_cast<std::uint64_t>(std::min(size, 1e18));  // a File's size is below 2^53
        g_app->refuse_import(buffer_text(name_len), "the file: " + save::size_problem(bytes));
        return;
    }
    const auto len = static_cast<std::uint32_t>(size);
    const std::string_view all = buffer_text(name_len + len);
    const std::size_t n = std::min<std::size_t>(name_len, all.size());
    g_app->import_file(all.substr(0, n), all.substr(n));
}

// Tests of the store (window.empire.testWrite, with ?clock=test): ten keys written with `n` in
// the current frame, so that a torn frame shows as keys that differ, and a float, n + 0.5.
EMPIRE_EXPORT(empire_test_write) void empire_test_write(int n) {
    if (!running()) return;
    for (int i = 0; i < 10; ++i) g_app->store().set_int("Test/" + std::to_string(i), n);
    g_app->store().set_float("Test/Float", static_cast<float>(n) + 0.5f);
}

EMPIRE_EXPORT(empire_frame) void empire_frame(double dt) {
    if (running()) g_app->frame(dt);
}

// Seconds to wait before the next frame: longer while nothing moves (the page calls the next one
// at once on input).
EMPIRE_EXPORT(empire_frame_period) double empire_frame_period() { return g_app ? g_app->frame_period() : 1.0 / 60; }

// 1 while every frame runs (the page asks for animation frames), 0 while the game sleeps until
// its next frame is due (the page sets a timeout instead).
EMPIRE_EXPORT(empire_frame_beat) int empire_frame_beat() { return g_app == nullptr || g_app->frame_beat() ? 1 : 0; }

EMPIRE_EXPORT(empire_resize) void empire_resize(float css_w, float css_h, int px_w, int px_h) {
    if (g_app) g_app->resize(css_w, css_h, px_w, px_h);
}

// kind: 0 down, 1 move, 2 up, 3 cancel. id < 0: the mouse.
EMPIRE_EXPORT(empire_pointer) void empire_pointer(int kind, double id, float x, float y) {
    if (!running()) return;
    g_app->woken();
    frontend::PointerInput& in = g_app->input();
    if (id < 0) {
        if (kind == 0) in.mouse_down(x, y);
        if (kind == 1) in.mouse_move(x, y);
        if (kind == 2 || kind == 3) in.mouse_up(x, y);
        return;
    }
    const auto finger = static_cast<std::int64_t>(id);
    if (kind == 0) in.finger_down(finger, x, y);
    if (kind == 1) in.finger_move(finger, x, y);
    if (kind == 2) in.finger_up(finger, x, y);
    if (kind == 3) in.finger_cancel(finger);
}

EMPIRE_EXPORT(empire_wheel) void empire_wheel(float steps, float x, float y) {
    if (!running()) return;
    g_app->woken();
    g_app->input().wheel(steps, x, y);
}

// 1 Backspace, 2 Enter, 3 Escape, 4 Tab, 5 Shift+Tab, 6 Space, 7..10 Up, Down, Left, Right,
// 11 Page Up, 12 Page Down, 13 zoom in (+), 14 zoom out (-); from 32 on a character of the
// game's own keys (H, 1 to 5).
EMPIRE_EXPORT(empire_key) void empire_key(int key) {
    if (!running()) return;
    g_app->woken();
    if (key == 1) g_app->input().backspace();
    if (key == 2) g_app->input().enter();
    if (key == 3) g_app->input().escape();
    using engine::Key;
    static constexpr Key kKeys[] = {Key::tab, Key::tab, Key::space, Key::up, Key::down, Key::left,
                                    Key::right, Key::page_up, Key::page_down, Key::zoom_in, Key::zoom_out};
    if (key >= 4 && key <= 14) g_app->input().key({kKeys[key - 4], key == 5, 0});
    if (key >= 32 && key < 127) g_app->input().key({Key::character, false, static_cast<char>(key)});
}

// UTF-8 text typed, in the buffer.
EMPIRE_EXPORT(empire_text) void empire_text(std::uint32_t len) {
    if (!running()) return;
    g_app->woken();
    g_app->input().text(buffer_text(len));
}

// The text the phone's keyboard is composing (a word suggestion, a CJK input method's), in the
// buffer; empty when the composing ended. The committed text comes by empire_text.
EMPIRE_EXPORT(empire_composition) void empire_composition(std::uint32_t len) {
    if (!running()) return;
    g_app->woken();
    g_app->input().composition(buffer_text(len));
}

// The canvas is seen down to `y` CSS pixels from its top, the rest under the phone's keyboard;
// negative: all of it is seen.
EMPIRE_EXPORT(empire_visible_bottom) void empire_visible_bottom(float y) {
    if (!running()) return;
    g_app->woken();
    g_app->set_visible_bottom(y);
}

// The focused text field's rect in CSS pixels of the canvas into the answer as "x y w h"; 0 when
// no field has the focus.
EMPIRE_EXPORT(empire_text_field) int empire_text_field() {
    if (!running()) return 0;
    engine::TextField* field = g_app->world().input().focused_field();
    if (field == nullptr) return 0;
    const drawing::Viewport& view = g_app->input().viewport();
    const engine::ScreenRect r = engine::screen_rect(field->game_object());
    const engine::Vec2 tl = view.to_pixels({r.x, r.y + r.h});
    g_answer = std::to_string(tl.x) + " " + std::to_string(tl.y) + " " + std::to_string(r.w * view.scale) + " " +
               std::to_string(r.h * view.scale);
    return 1;
}

// 1 when a finger lifted at (x, y) CSS pixels is over a text field: the page then raises the
// phone's keyboard while the touch still counts as the player's gesture (the game focuses the
// field in its next frame, too late for some phones).
EMPIRE_EXPORT(empire_field_at) int empire_field_at(float x, float y) {
    if (!running()) return 0;
    const engine::GameObject* o = g_app->world().input().screen_control_at(g_app->input().to_logical(x, y));
    return o != nullptr && o->get<engine::TextField>() != nullptr ? 1 : 0;
}

// The page: 0 hidden, 1 shown (1 back when that ended a pause), 2 focus lost, 3 focus gained.
EMPIRE_EXPORT(empire_lifecycle) int empire_lifecycle(int what) {
    if (!running()) return 0;
    frontend::AppLifecycle& life = g_app->life();
    switch (what) {
        case 0: g_app->hidden(); return 0;
        case 1: return g_app->shown() ? 1 : 0;
        case 2: life.focus(false); return 0;
        case 3: life.focus(true); return 0;
        default: return 0;
    }
}

// While the page is hidden, every second: what finished is told (the game itself is paused).
EMPIRE_EXPORT(empire_notice_turn) void empire_notice_turn() {
    if (running()) g_app->notice_turn();
}

// The browser's answer when the page asked to notify: 1 granted, 0 not.
EMPIRE_EXPORT(empire_notices_answer) void empire_notices_answer(int granted) {
    if (running()) g_app->notices_answer(granted != 0);
}

// Only for a page opened with ?clock=test (the page offers it as window.empire.wait).
EMPIRE_EXPORT(empire_wait) void empire_wait(double seconds) {
    if (!running()) return;
    g_app->fast_forward(seconds);
    g_app->woken();  // what it brought is drawn in the next frame, as after input
}

// The same, for window.empire.advanceClock: the clock moves on, no frame runs.
EMPIRE_EXPORT(empire_advance_clock) void empire_advance_clock(double seconds) {
    if (running()) g_app->advance_clock(seconds);
}

// The canvas lost its pixels: the next frame draws all of it.
EMPIRE_EXPORT(empire_repaint) void empire_repaint() {
    if (g_app) g_app->repaint();
}

// Tests (window.empire.drawWhole, with ?clock=test): the frame shown is drawn again whole now,
// without a step of the game, to compare with what was drawn in parts.
EMPIRE_EXPORT(empire_draw_whole) void empire_draw_whole() {
    if (running()) g_app->draw_whole();
}

EMPIRE_EXPORT(empire_quit) void empire_quit() {
    if (running()) g_app->quit();
}

// The screen reader's mirror (web/host/mirror.js): its version; when that is not `seen`, its
// description (app/web/scene_mirror.h) is in the answer, and what it had to say is taken.
EMPIRE_EXPORT(empire_mirror) std::uint32_t empire_mirror(std::uint32_t seen) {
    if (!running()) return seen;
    platform::web::SceneMirror& m = g_app->mirror();
    if (m.version() != seen) g_answer = m.take();
    return m.version();
}

// A mirrored control pressed (its path in the buffer): what Enter does on it, if a tap can reach
// it now. 1 when pressed.
EMPIRE_EXPORT(empire_press) int empire_press(std::uint32_t len) {
    if (!running()) return 0;
    g_app->woken();
    engine::GameObject* o = engine::object_at(g_app->world(), buffer_text(len), nullptr);
    if (o == nullptr) return 0;
    engine::KeyFocus& focus = g_app->world().input().focus();
    // A text that scrolls was read whole in the mirror: pressed, it scrolls to its end, as read.
    if (auto* sv = o->get<engine::ScrollView>(); sv != nullptr && o->get<engine::Button>() == nullptr) {
        if (!focus.is_reachable(*o)) return 0;
        sv->vertical_position = 0;
        return 1;
    }
    return focus.press_control(*o) ? 1 : 0;
}

// A mirrored slider set to `value` (its path in the buffer), as a drag of its handle would.
EMPIRE_EXPORT(empire_set_value) void empire_set_value(std::uint32_t len, double value) {
    if (!running()) return;
    g_app->woken();
    engine::GameObject* o = engine::object_at(g_app->world(), buffer_text(len), nullptr);
    auto* s = o != nullptr ? o->get<engine::Slider>() : nullptr;
    if (s != nullptr && g_app->world().input().focus().is_reachable(*o)) s->set_value(static_cast<float>(value));
}

// The automation interface: what (0 point, 1 text, 2 shown, 3 key, 4 log, 5 focus, 6 composing, 7 layout) about the path or key
// in the buffer; the answer (JSON) in the answer buffer; its length returned.
EMPIRE_EXPORT(empire_query) std::uint32_t empire_query(int what, std::uint32_t len) {
    if (g_app == nullptr) {
        g_answer = "null";
    } else if (what == 3) {
        g_answer = platform::web::query_key(g_app->store(), buffer_text(len));
    } else if (what == 4) {
        g_answer = platform::web::query_log(g_app->log());
    } else if (!running()) {
        g_answer = "null";
    } else if (what == 0) {
        g_answer = platform::web::query_point(g_app->world(), g_app->input().viewport(), buffer_text(len));
    } else if (what == 5) {
        g_answer = platform::web::query_focus(g_app->world());
    } else if (what == 7) {
        g_answer = g_app->layout_audit();
    } else if (what == 1) {
        g_answer = platform::web::query_text(g_app->world(), buffer_text(len));
    } else if (what == 6) {
        g_answer = platform::web::query_composing(g_app->world(), buffer_text(len));
    } else {
        g_answer = platform::web::query_shown(g_app->world(), buffer_text(len));
    }
    return static_cast<std::uint32_t>(g_answer.size());
}
