#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "drawing/painter.h"
#include "engine/ui.h"

namespace engine {
class Label;
}

namespace drawing {

struct TextStyle {
    Font font;
    engine::Color color{1, 1, 1, 1};  // the opacity is applied when drawing, not here
    int wrap_px = 0;                  // 0: break lines at newlines only
    engine::TextAlign align = engine::TextAlign::left;  // where each line sits in the block
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// `text` laid out as the back end's font measures it: lines broken at newlines and, when
// wrap_px > 0, after the last space or tab before a line grows wider than wrap_px (a word wider
// than that is cut where it stops fitting). Lines sit `line_skip` apart; a block of several
// lines, or a wrapped one, is as wide as the widest line (as wrap_px when wrapped) and each line
// sits in it by the style's alignment. An empty text is an empty block.
TextBlock lay_out(Painter& p, std::string_view text, const TextStyle& style);

// Text laid out once per distinct (text, size, colour, wrap, alignment) and kept. A label whose
// revision and style did not change finds its block without hashing its text, so an unchanged
// label costs one comparison a frame. Blocks unused for a while are dropped, so a countdown
// that shows a new text every second does not grow the cache without end. One cache lays out
// for one painter: the ids of its blocks are unique among its own.
class TextLayouts {
public:
    const TextBlock& get(Painter& p, std::string_view text, const TextStyle& style);
    const TextBlock& for_label(Painter& p, const engine::Label& label, const TextStyle& style);
    // Marks the end of a drawn frame; forgets blocks unused for `keep_frames` frames.
    void end_frame(long keep_frames = 600);

    long layouts() const { return layouts_; }  // texts laid out so far
    std::size_t size() const { return blocks_.size(); }

private:
    struct Entry {
        std::string text;
        TextBlock block;
        long last_used = 0;
    };
    struct LabelEntry {
        unsigned revision = 0;
        TextStyle style;
        std::shared_ptr<Entry> entry;
        long last_used = 0;
    };

    std::shared_ptr<Entry> lookup(Painter& p, std::string_view text, const TextStyle& style);

    std::unordered_map<std::string, std::shared_ptr<Entry>> blocks_;
    std::unordered_map<const engine::Label*, LabelEntry> labels_;
    long frame_ = 0;
    long layouts_ = 0;
    std::uint64_t next_id_ = 1;
    std::string key_;
};

}  // namespace drawing
