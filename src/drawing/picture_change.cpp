#include "drawing/picture_change.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>

#include "drawing/picture_recorder.h"

namespace drawing {

namespace {

using Words = std::span<const std::uint32_t>;
using R = PictureRecorder;

bool same(Words a, Words b, std::size_t from, std::size_t to) {
    return std::equal(a.begin() + static_cast<std::ptrdiff_t>(from), a.begin() + static_cast<std::ptrdiff_t>(to),
                      b.begin() + static_cast<std::ptrdiff_t>(from));
}

// How far the box of a shape moved: the largest move of its four edges (output pixels).
float box_move(Words a, Words b) {
    float most = 0;
    for (std::size_t i = R::kBoxWord; i < R::kBoxWord + 4; ++i) {
        const float d = std::abs(std::bit_cast<float>(a[i]) - std::bit_cast<float>(b[i]));
        most = std::isfinite(d) ? std::max(most, d) : 1e30f;
    }
    return most;
}

}  // namespace

PictureChange compare_pictures(const PictureRecord& shown, const PictureRecord& next, float step) {
    using Kind = PictureChange::Kind;
    if (shown == next) return {};
    if (shown.shapes() != next.shapes()) return {Kind::motion};
    PictureChange out;
    for (std::size_t i = 0; i < next.shapes(); ++i) {
        const Words a = shown.shape(i), b = next.shape(i);
        if (std::equal(a.begin(), a.end(), b.begin(), b.end())) continue;
        const int kind = PictureRecord::kind(b);
        if (a.size() != b.size() || PictureRecord::kind(a) != kind || b.size() <= R::kExtraWord) return {Kind::motion};
        if (kind == R::kBar) {
            // The same bar (colour, clip, radius) with its box moved: its end crept.
            if (!same(a, b, R::kColourWord, b.size())) return {Kind::motion};
            const float moved = box_move(a, b) / std::max(step, 1e-6f);
            out.creep = std::max(out.creep, moved);
            if (moved >= 1) {
                out.kind = Kind::step;
            } else if (out.kind == Kind::none) {
                out.kind = Kind::creep;
            }
        } else if (kind == R::kText) {
            // Other words in the same place, colour and opacity (a countdown's next second); the
            // same words moved or faded are motion.
            if (!same(a, b, R::kColourWord, R::kExtraWord) || a[R::kTextAlphaWord] != b[R::kTextAlphaWord] ||
                same(a, b, R::kTextIdWord, R::kTextIdWord + 2)) {
                return {Kind::motion};
            }
            out.kind = Kind::step;
        } else {
            return {Kind::motion};
        }
    }
    return out;
}

}  // namespace drawing
