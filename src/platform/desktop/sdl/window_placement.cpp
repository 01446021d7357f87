/*
 * Turns stored preferences into a window placement and back, and fits a placement to the displays
 * present. Reading accepts a saved size only as a usable pair, and a position only when both
 * coordinates exist. Writing goes through one helper that skips values already stored. Fitting
 * picks a display by overlap, then limits the size, then the position, since the position limits
 * depend on the final size.
 */
#include "platform/desktop/sdl/window_placement.h"

#include <algorithm>
#include <cstdint>

#include "engine/preference_store.h"
#include "game/rules/keys.h"

namespace platform {

namespace keys = game::keys;

WindowPlacement saved_placement(const engine::PreferenceStore& store, int w, int h) {
    WindowPlacement p;
    p.w = w;
    p.h = h;
    // A missing key reads as 0, which fails the minimum check below, so the caller's size stays.
    const std::int32_t sw = store.get_int(keys::kWindowWidth, 0);
    const std::int32_t sh = store.get_int(keys::kWindowHeight, 0);
    // A size written by hand (or an import) may be anything: only a window that can be used counts.
    if (sw >= kMinWindowWidth && sh >= kMinWindowHeight) {
        p.w = sw;
        p.h = sh;
    }
    if (store.has_key(keys::kWindowX) && store.has_key(keys::kWindowY)) {
        p.x = store.get_int(keys::kWindowX, 0);
        p.y = store.get_int(keys::kWindowY, 0);
    }
    p.fullscreen = store.get_int(keys::kWindowFullscreen, 0) == 1;
    return p;
}

namespace {

// The has_key test matters for a value of 0: get_int would report a missing key as equal, and it
// would never be written.
void put(engine::PreferenceStore& store, std::string_view key, std::int32_t value) {
    if (!store.has_key(key) || store.get_int(key, 0) != value) store.set_int(key, value);
}

// Pixels two boxes share.
std::int64_t overlap(const PixelBox& a, const PixelBox& b) {
    // Sums are widened to 64 bits so that extreme saved coordinates cannot overflow. A negative
    // width or height means the boxes are apart.
    const std::int64_t w = std::min<std::int64_t>(std::int64_t{a.x} + a.w, std::int64_t{b.x} + b.w) - std::max(a.x, b.x);
    const std::int64_t h = std::min<std::int64_t>(std::int64_t{a.y} + a.h, std::int64_t{b.y} + b.h) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

void save_placement(engine::PreferenceStore& store, const WindowPlacement& p) {
    put(store, keys::kWindowWidth, p.w);
    put(store, keys::kWindowHeight, p.h);
    if (p.x && p.y) {
        put(store, keys::kWindowX, *p.x);
        put(store, keys::kWindowY, *p.y);
    }
    save_fullscreen(store, p.fullscreen);
}

void save_fullscreen(engine::PreferenceStore& store, bool on) { put(store, keys::kWindowFullscreen, on ? 1 : 0); }

WindowPlacement fit_to_displays(WindowPlacement p, std::span<const PixelBox> displays) {
    if (displays.empty()) return p;
    // The display the window shows most on; none: the first, and the window centred there.
    const PixelBox* home = &displays.front();
    std::int64_t best = 0;
    if (p.x && p.y) {
        const PixelBox window{*p.x, *p.y, p.w, p.h};
        for (const PixelBox& d : displays) {
            if (const std::int64_t o = overlap(window, d); o > best) {
                best = o;
                home = &d;
            }
        }
    }
    // std::clamp needs its low bound no greater than its high one, so the inner max covers a
    // display smaller than the minimum.
    p.w = std::clamp(p.w, kMinWindowWidth, std::max(kMinWindowWidth, home->w));
    p.h = std::clamp(p.h, kMinWindowHeight, std::max(kMinWindowHeight, home->h));
    if (best == 0) {
        p.x.reset();
        p.y.reset();
        return p;
    }
    // Uses the width already shrunk above: on a display at 0, 1920 wide, a 1280 window at 1000
    // moves to 640.
    p.x = std::clamp(*p.x, home->x, std::max(home->x, home->x + home->w - p.w));
    p.y = std::clamp(*p.y, home->y, std::max(home->y, home->y + home->h - p.h));
    return p;
}

}  // namespace platform
