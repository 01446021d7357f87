#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace drawing {

// What a frame draws, shape by shape, without drawing it: each shape as the words that say what
// it is (its kind, its place in output pixels, its colour, the clip it is drawn under, what else
// it has). Two frames whose records are equal show the same picture, so the second need not be
// drawn at all.
class PictureRecord {
public:
    void clear() {
        words_.clear();
        starts_.clear();
    }

    // Starts a shape; the values that follow (add) are its own.
    void begin(int kind) {
        starts_.push_back(static_cast<std::uint32_t>(words_.size()));
        add(kShape | static_cast<std::uint32_t>(kind));
    }
    void add(std::uint32_t v) { words_.push_back(v); }
    void add(int v) { add(static_cast<std::uint32_t>(v)); }
    void add(std::uint64_t v) {
        add(static_cast<std::uint32_t>(v));
        add(static_cast<std::uint32_t>(v >> 32));
    }
    void add(float v);

    std::size_t words() const { return words_.size(); }
    std::size_t shapes() const { return starts_.size(); }
    // The words of shape i, its kind's first.
    std::span<const std::uint32_t> shape(std::size_t i) const {
        const std::size_t end = i + 1 < starts_.size() ? starts_[i + 1] : words_.size();
        return {words_.data() + starts_[i], end - starts_[i]};
    }
    static int kind(std::span<const std::uint32_t> shape) { return static_cast<int>(shape[0] & ~kShape); }
    friend bool operator==(const PictureRecord& a, const PictureRecord& b) { return a.words_ == b.words_; }

private:
    static constexpr std::uint32_t kShape = 0x5e000000u;
    std::vector<std::uint32_t> words_;
    std::vector<std::uint32_t> starts_;  // where each shape's words begin
};

}  // namespace drawing
