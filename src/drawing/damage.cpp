#include "drawing/damage.h"

#include <algorithm>

#include "drawing/picture_recorder.h"

namespace drawing {

namespace {

// Each rectangle is one more pass over the scene: rectangles this close are drawn as one.
constexpr int kNear = 16;
constexpr long kSmallArea = 64 * 64;
// Past this many, one rectangle around them all.
constexpr std::size_t kMostRects = 16;
// How far the records are searched for where they agree again after a shape came or went.
constexpr std::size_t kLookAhead = 32;

bool same(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

PixelRect unite(const PixelRect& a, const PixelRect& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Two rectangles are drawn as one when they are close and the one covers little that neither did.
bool worth_merging(const PixelRect& a, const PixelRect& b) {
    const bool close = a.x0 <= b.x1 + kNear && b.x0 <= a.x1 + kNear && a.y0 <= b.y1 + kNear && b.y0 <= a.y1 + kNear;
    return close && unite(a, b).area() <= (a.area() + b.area()) * 3 / 2 + kSmallArea;
}

void merge(std::vector<PixelRect>& rects) {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                if (!worth_merging(rects[i], rects[j])) continue;
                rects[i] = unite(rects[i], rects[j]);
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
                break;
            }
        }
    }
    if (rects.size() > kMostRects) {
        PixelRect all = rects.front();
        for (const PixelRect& r : rects) all = unite(all, r);
        rects = {all};
    }
}

}  // namespace

std::vector<PixelRect> damage(const PictureRecord& before, const PictureRecord& after, int w, int h) {
    const PixelRect whole{0, 0, w, h};
    const std::size_t nb = before.shapes(), na = after.shapes();
    std::size_t head = 0;
    while (head < nb && head < na && same(before.shape(head), after.shape(head))) ++head;
    if (head == nb && head == na) return {};
    std::size_t tail = 0;
    while (tail < nb - head && tail < na - head && same(before.shape(nb - 1 - tail), after.shape(na - 1 - tail))) ++tail;

    std::vector<PixelRect> rects;
    auto add = [&](std::span<const std::uint32_t> shape) {
        const PixelRect r = PictureRecorder::touches(shape, whole);
        if (!r.empty()) rects.push_back(r);
    };
    // Between them, shapes that stand alike in both, in the same order, leave their pixels as they
    // were: a pixel changes only where a shape of one record has no match in the other. So the two
    // are walked side by side, matched where they agree, and only the unmatched shapes are damage.
    // (Ten countdowns spread over the scene would otherwise damage everything drawn between them.)
    std::size_t i = head, j = head;
    const std::size_t end_a = nb - tail, end_b = na - tail;
    while (i < end_a && j < end_b) {
        if (same(before.shape(i), after.shape(j))) {
            ++i, ++j;
            continue;
        }
        // A shape shown or hidden shifts the rest: look a little ahead for where they agree again.
        std::size_t skip_a = 0, skip_b = 0;
        for (std::size_t d = 1; d <= kLookAhead && skip_a == 0 && skip_b == 0; ++d) {
            if (j + d < end_b && same(before.shape(i), after.shape(j + d))) skip_b = d;
            else if (i + d < end_a && same(before.shape(i + d), after.shape(j))) skip_a = d;
        }
        if (skip_a == 0 && skip_b == 0) skip_a = skip_b = 1;  // this shape itself changed
        for (; skip_a > 0; --skip_a) add(before.shape(i++));
        for (; skip_b > 0; --skip_b) add(after.shape(j++));
    }
    for (; i < end_a; ++i) add(before.shape(i));
    for (; j < end_b; ++j) add(after.shape(j));
    if (rects.empty()) return {};
    merge(rects);
    long area = 0;
    for (const PixelRect& r : rects) area += r.area();
    if (area * 2 > whole.area()) return {whole};
    return rects;
}

}  // namespace drawing
