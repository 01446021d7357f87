/*
 * Carries out a parsed script on a game session, one command after another, and stops at the first
 * that fails. run() gives each command to step(), which drives the session, sends input through
 * the world's router or compares the game's state with an expectation. Commands that send input
 * end with one frame, so the next command sees the effect. Started media are gathered after each
 * frame of frames() and after each command, which expect-played depends on. The frame length and
 * the screen survive a quit or kill and hold for the next start too.
 */
#include "app/script/runner.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "app/frontend_bridge.h"
#include "save/save_json.h"
#include "app/script/checks.h"
#include "engine/screen_point.h"
#include "app/session.h"
#include "app/tree_text.h"
#include "engine/input.h"
#include "engine/saturate.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "frontend/keys.h"
#include "engine/screen_shape.h"
#include "drawing/layout_audit.h"

namespace app::script {

namespace {

// One finger; the router treats it as a touch on the screen.
constexpr int kFinger = 0;
// A drag moves in this many steps, so the threshold is crossed on the way as a finger would.
constexpr int kDragSteps = 8;

}  // namespace

int device_pixels(int css, double scale) {
    return std::max(1, static_cast<int>(std::lround(css * scale)));
}

// With no game running there is no world to shape. The size then just waits in screen_ until start
// applies it.
void Runner::apply_screen() {
    if (!session_.running()) return;
    engine::apply_shape(session_.world(), static_cast<float>(screen_.width), static_cast<float>(screen_.height));
}

Runner::Runner(Session& session, std::string script_name, std::ostream& out, std::ostream& err)
    : session_(session), name_(std::move(script_name)), out_(out), err_(err),
      saves_(session, [](const char*) -> const char* { return nullptr; }) {}

// Returns 0 when every command passed, else 1; the commands after a failed one are not run. A
// standard exception out of a command is reported against that command's line and ends the script
// in the same way.
int Runner::run(const Script& script) {
    for (const Command& c : script.commands) {
        try {
            const bool passed = step(c);
            // Hooks run outside frames too (start, pause, focus) and may start media.
            if (session_.running()) played_.collect(session_.world());
            if (!passed) return 1;
        } catch (const std::exception& e) {
            error(c, e.what());
            return 1;
        }
    }
    return 0;
}

// Returns false in every case, so that a caller can report and give up in one return statement.
// This is for an expectation that was not met; error() is for a command that could not be carried
// out.
bool Runner::fail(const Command& c, const std::string& expected, const std::string& found) {
    err_ << name_ << ':' << c.line << ": " << c.source << "\n  expected: " << expected << "\n  found:    " << found
         << '\n';
    return false;
}

bool Runner::error(const Command& c, const std::string& what) {
    err_ << name_ << ':' << c.line << ": " << c.source << "\n  error: " << what << '\n';
    return false;
}

// A count of 0 runs nothing. An import is looked for after every frame, not once at the end, so
// the remaining frames already run with the script's screen.
void Runner::frames(long n) {
    for (long i = 0; i < n; ++i) {
        session_.frame(frame_length_);
        // Read every frame: the world keeps only its most recent media events.
        played_.collect(session_.world());
        take_import();
    }
}

void Runner::take_import() {
    if (saves_.take_pending() == nullptr) return;
    apply_screen();  // the game started again on the import: its world takes the script's screen
}

// Tap, drag, slide and wheel all find the object, choose a point on the screen, send the events
// there and run one frame. An object that is not found, or has no usable point, ends the script
// with an error before any input is sent.
bool Runner::pointer(const Command& c) {
    engine::World& world = session_.world();
    std::string why;
    engine::GameObject* o = engine::object_at(world, c.target, &why);
    if (o == nullptr) return error(c, why);
    engine::InputRouter& input = world.input();
    if (c.op == Op::slide) {
        const auto* s = o->get<engine::Slider>();
        if (s == nullptr) return error(c, c.target + " has no slider");
        const engine::ScreenRect r = engine::screen_rect(*o);
        if (r.w <= 0) return error(c, c.target + " has no rect on the screen");
        // A slider whose two ends are equal would divide by zero, so it is pressed at its left
        // edge. On a range of 0 to 10, the value 2.5 gives t = 0.25; with a rect starting at x 100
        // and 200 wide, the press lands at x 150. A value of 12 is clamped to the right edge.
        const double span = static_cast<double>(s->max_value) - s->min_value;
        double t = span == 0 ? 0 : (c.number - s->min_value) / span;
        t = std::clamp(t, 0.0, 1.0);
        // Pressed where that value sits along the slider, as a finger would.
        const engine::Vec2 at{static_cast<float>(r.x + t * r.w), r.y + r.h / 2};
        input.pointer_down(kFinger, at, true);
        input.pointer_up(kFinger, at);
        frames(1);
        return true;
    }
    std::optional<engine::Vec2> at = engine::screen_point(world, *o, &why);
    if (!at) return error(c, why);
    if (c.op == Op::wheel) {
        input.wheel(static_cast<float>(c.number), *at);
        frames(1);
        return true;
    }
    input.pointer_down(kFinger, *at, true);
    engine::Vec2 end = *at;
    if (c.op == Op::drag) {
        // Each step is measured from the press point, so rounding does not add up: a DX of 80
        // moves to 10, 20 and so on, and the last step lands on 80. All the moves happen before
        // the single frame below.
        for (int i = 1; i <= kDragSteps; ++i) {
            const double k = static_cast<double>(i) / kDragSteps;
            end = {static_cast<float>(at->x + c.dx * k), static_cast<float>(at->y + c.dy * k)};
            input.pointer_move(kFinger, end);
        }
    }
    // For a tap, end is still the press point.
    input.pointer_up(kFinger, end);
    frames(1);
    return true;
}

// Taps the field as a player would, runs a frame so that the focus can settle, then sends the text
// and runs another. The text is not put into the field directly, so a covered field does not
// receive it.
bool Runner::type(const Command& c) {
    engine::World& world = session_.world();
    std::string why;
    engine::GameObject* o = engine::object_at(world, c.target, &why);
    if (o == nullptr) return error(c, why);
    auto* field = o->get<engine::TextField>();
    if (field == nullptr) return error(c, c.target + " has no text field");
    std::optional<engine::Vec2> at = engine::screen_point(world, *o, &why);
    if (!at) return error(c, why);
    world.input().pointer_down(kFinger, *at, true);
    world.input().pointer_up(kFinger, *at);
    frames(1);
    // Only a note is written here; the command still counts as passed.
    if (world.input().focused_field() != field) {
        // As with a finger, the keys then go nowhere; the expectations after it will tell.
        err_ << name_ << ':' << c.line << ": note: the tap did not focus " << c.target
             << " (something covers it, or it does not take input)\n";
    }
    world.input().text_input(c.text);
    frames(1);
    return true;
}

// Returns whether the command passed, with any failure already reported. parse() has settled which
// commands may stand where the game is not running, so most cases use the world without asking;
// screen may come at any time and tests for it.
bool Runner::step(const Command& c) {
    switch (c.op) {
        case Op::start:
            // Log expectations search from this position, which was noted at the last quit or
            // kill. Moving it only here lets an expect-log after a quit still see the run that
            // ended, and entries logged between two runs count for the later one.
            run_log_start_ = next_run_log_start_;
            // Cleared before the session starts, so media started during the start are counted for
            // the new run.
            played_.reset();
            session_.start();
            saves_.attach();
            apply_screen();
            // The first scene loads in the first frame; a scene it asks for at once, in the next.
            session_.settle(frame_length_);
            return true;
        case Op::frames: frames(c.count); return true;
        case Op::frame_length: frame_length_ = c.number; return true;
        case Op::wait: {
            // Part of a frame is rounded up: at 60 frames a second, 0.11 s is 6.6 frames and runs
            // 7. The small amount taken off keeps a quotient that floating point leaves a hair
            // above 6 from becoming 7. A wait of 0 runs no frame.
            const long n = engine::saturating_cast<long>(std::ceil(c.number / frame_length_ - 1e-9));
            frames(n);
            return true;
        }
        case Op::tap:
        case Op::drag:
        case Op::slide:
        case Op::wheel: return pointer(c);
        case Op::type: return type(c);
        case Op::type_keys:
            // Typed on the keyboard into whatever holds the typing now; no tap first.
            session_.world().input().text_input(c.text);
            frames(1);
            return true;
        // The key lookup is used without a test because the parser accepts only names it finds.
        case Op::key:
            // The front ends' own path for a key, then one frame, as a tap.
            frontend::press_key(session_.world(), *frontend::key_named(c.target));
            frames(1);
            return true;
        case Op::pause: session_.pause(true); return true;
        case Op::resume: session_.pause(false); return true;
        case Op::focus_lost: session_.focus(false); return true;
        case Op::focus_gained: session_.focus(true); return true;
        case Op::quit: {
            // A quit whose flush failed has logged why; the script stops there, as the game would.
            const bool saved = session_.quit();
            // Taken after the quit, so what the quit itself logs belongs to the run that ended,
            // even when saving failed.
            next_run_log_start_ = session_.log().entries().size();
            return saved || error(c, "the latest progress could not be saved (see the log above)");
        }
        case Op::kill:
            session_.kill();
            next_run_log_start_ = session_.log().entries().size();
            return true;
        case Op::advance_clock: session_.advance_clock(c.number); return true;
        case Op::expect_text:
        case Op::expect_shown:
        case Op::expect_enabled:
        case Op::expect_key:
        case Op::expect_log:
        case Op::expect_log_count:
        case Op::expect_played:
        case Op::expect_focus: {
            // Starts as not passed, so an operation listed above without a matching test below
            // would fail instead of passing unnoticed.
            Check r;
            if (c.op == Op::expect_text) r = check_text(session_.world(), c.target, c.text);
            if (c.op == Op::expect_shown) r = check_shown(session_.world(), c.target, c.yes);
            if (c.op == Op::expect_enabled) r = check_enabled(session_.world(), c.target, c.yes);
            if (c.op == Op::expect_key) r = check_key(session_.store(), c);
            if (c.op == Op::expect_log) r = check_log(session_.log(), run_log_start_, c.text);
            if (c.op == Op::expect_log_count) r = check_log_count(session_.log(), run_log_start_, c.text, c.count);
            if (c.op == Op::expect_focus) r = check_focus(session_.world(), c.target);
            if (c.op == Op::expect_played) {
                r = c.counted ? played_.check_count(session_.world(), c.target, c.text, c.count)
                              : played_.check(session_.world(), c.target, c.text, c.yes);
            }
            return r.passed || fail(c, r.expected, r.found);
        }
        case Op::screenshot: {
            std::string why;
            // The image is measured in device pixels: a screen of 844x390 at scale 2 gives
            // 1688x780, while the world keeps its 844x390 shape.
            if (!write_screenshot(session_.world(), c.target, device_pixels(screen_.width, screen_.scale),
                                  device_pixels(screen_.height, screen_.scale), &why)) {
                return error(c, "cannot write the screenshot: " + why);
            }
            return true;
        }
        case Op::dump: out_ << save::save_to_json(session_.store().entries()) << std::flush; return true;
        case Op::tree: out_ << tree_text(session_.world()) << std::flush; return true;
        case Op::screen:
            // The parser carries the width and height in dx and dy, both whole numbers, and the
            // scale in number, which is 1 when left out.
            screen_ = {static_cast<int>(c.dx), static_cast<int>(c.dy), c.number};
            apply_screen();
            // The layout follows in the next frame, as after a window's resize.
            if (session_.running()) frames(1);
            return true;
        case Op::expect_layout: {
            drawing::LayoutFindings found;
            std::string why;
            // The audit needs a painter to measure text, so it runs inside the callback and hands
            // its findings out through found. A false result means nothing could be measured,
            // which is an error and not a failed expectation.
            const bool measured = with_frame_painter(device_pixels(screen_.width, screen_.scale),
                                                     device_pixels(screen_.height, screen_.scale), [&](drawing::Painter& fonts) {
                found = drawing::audit_layout(session_.world(), fonts, static_cast<float>(screen_.width),
                                              static_cast<float>(screen_.scale));
            }, &why);
            if (!measured) return error(c, "cannot measure the layout: " + why);
            // Printed whether the layout passes or not.
            out_ << name_ << ':' << c.line << ": " << found.summary() << '\n';
            return found.faults.empty() || fail(c, "a layout a finger and an eye can use", found.text());
        }
    }
    return error(c, "unknown command");
}

}  // namespace app::script
