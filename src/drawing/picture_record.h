#pragma once

#include <cstdint>
#include <vector>

namespace drawing {

// A box of output pixels, [x0, x1) x [y0, y1), y down.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// What a frame draws, shape by shape, without drawing it: each shape as a fingerprint of what
// it is (kind, place, colour, clip) and the pixels it can touch. Two frames whose records are
// equal show the same picture, so the second need not be drawn at all.
class PictureRecord {
public:
    void clear() { shapes_.clear(); }

    // Starts a shape; the values that follow (add) make its fingerprint.
    void begin(int kind, const PixelRect& touches) {
        shapes_.push_back({kind + kSeed, touches});
        current_ = &shapes_.back().hash;
    }
    void add(std::uint64_t v) { *current_ = mix(*current_, v); }
    void add(float v);
    void add(int v) { add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v))); }

    std::size_t size() const { return shapes_.size(); }
    friend bool operator==(const PictureRecord& a, const PictureRecord& b) { return a.shapes_ == b.shapes_; }

private:
    static constexpr std::uint64_t kSeed = 0xcbf29ce484222325ull;
    static std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
        h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        return h * 0x100000001b3ull;
    }

    struct Shape {
        std::uint64_t hash;
        PixelRect touches;
        friend bool operator==(const Shape&, const Shape&) = default;
    };
    std::vector<Shape> shapes_;
    std::uint64_t* current_ = nullptr;
};

}  // namespace drawing
