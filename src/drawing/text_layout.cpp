#include "drawing/text_layout.h"

#include <algorithm>
#include <vector>

#include "engine/saturate.h"
#include "engine/ui.h"

namespace drawing {

namespace {

bool is_newline(char c) { return c == '\n' || c == '\r'; }
bool is_break(char c) { return c == ' ' || c == '\t' || is_newline(c); }
// The first byte of a UTF-8 sequence (so a line is never cut inside a character).
bool starts_char(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

std::size_t next_char(std::string_view s, std::size_t i) {
    ++i;
    while (i < s.size() && !starts_char(s[i])) ++i;
    return i;
}

// How many characters from the start of `rest` fit in `wrap_px`: the longest run of whole
// characters whose width is at most wrap_px (widths only grow as characters are added).
// The run ends at the first newline, which is measured with the line before it: a line fits
// with its newline or is cut, as the game's texts have always wrapped.
int fitting_chars(Painter& p, std::string_view rest, const Font& font, int wrap_px) {
    std::vector<std::size_t> ends;
    std::size_t i = 0;
    while (i < rest.size()) {
        const bool newline = is_newline(rest[i]);
        i = next_char(rest, i);
        ends.push_back(i);
        if (newline) break;
    }
    int lo = 0, hi = static_cast<int>(ends.size());
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (p.measure(rest.substr(0, ends[static_cast<std::size_t>(mid) - 1]), font).w <= wrap_px) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    return lo;
}

// Where the lines of `text` start and end, newlines left out.
std::vector<std::string_view> break_lines(Painter& p, std::string_view text, const TextStyle& style) {
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::string_view rest = text.substr(pos);
        const int max_chars = style.wrap_px > 0 ? fitting_chars(p, rest, style.font, style.wrap_px) : -1;
        std::size_t i = 0, end = std::string_view::npos, resume = std::string_view::npos;
        int chars = 0;
        bool newline = false;
        while (i < rest.size()) {
            const char c = rest[i];
            i = next_char(rest, i);
            ++chars;
            // Unwrapped text breaks at '\n' only; wrapped text also at a lone '\r'.
            if (style.wrap_px > 0 ? is_break(c) : c == '\n') {
                resume = i;
                if (c == '\n' || (c == '\r' && (i >= rest.size() || rest[i] != '\n'))) {
                    newline = true;
                    end = i - 1;
                    break;
                }
            }
            if (chars == max_chars) break;
        }
        if (!newline) {
            // Cut after the last space when more text follows, else where the line filled up.
            if (resume != std::string_view::npos && i < rest.size()) i = resume;
            end = i;
        }
        std::string_view line = rest.substr(0, end);
        while (!line.empty() && is_newline(line.back())) line.remove_suffix(1);
        lines.push_back(line);
        pos += i;
    }
    return lines;
}

}  // namespace

TextBlock lay_out(Painter& p, std::string_view text, const TextStyle& style) {
    TextBlock b;
    b.font = style.font;
    b.color = style.color;
    b.color.a = 1;
    const std::vector<std::string_view> lines = break_lines(p, text, style);
    std::vector<TextExtent> sizes;
    int widest = 0, tallest = 0;
    for (std::string_view line : lines) {
        sizes.push_back(line.empty() ? TextExtent{} : p.measure(line, style.font));
        widest = std::max(widest, sizes.back().w);
        tallest = std::max(tallest, sizes.back().h);
    }
    // One line is as wide as its whole text, newline and all.
    if (lines.size() == 1 && lines.front().size() != text.size()) widest = p.measure(text, style.font).w;
    if (widest <= 0) return b;
    const FontMetrics m = p.metrics(style.font);
    const int n = static_cast<int>(lines.size());
    b.w = widest;
    // A wrapped block keeps its wrap width, so that its lines align in it; one line aligned
    // left that needed no cut stays as wide as it is.
    if (style.wrap_px > 0 && (n > 1 || style.align != engine::TextAlign::left)) b.w = style.wrap_px;
    if (style.wrap_px > 0 && n <= 1 && style.align == engine::TextAlign::left) b.w = std::min(style.wrap_px, widest);
    b.h = std::max(tallest, m.line_skip) + m.line_skip * (n - 1);
    for (int i = 0; i < n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        if (lines[k].empty()) continue;
        int x = 0;
        if (style.align == engine::TextAlign::right) x = b.w - sizes[k].w;
        // Half the room, the odd pixel on the left, where wrapped lines have always sat.
        if (style.align == engine::TextAlign::center) x = (b.w - sizes[k].w + 1) / 2;
        b.lines.push_back({std::string(lines[k]), std::max(0, x), i * m.line_skip});
    }
    return b;
}

std::shared_ptr<TextLayouts::Entry> TextLayouts::lookup(Painter& p, std::string_view text, const TextStyle& style) {
    key_.assign(text);
    key_.push_back('\0');
    // Colours that look the same on the screen share a block.
    auto byte = [](float v) { return engine::saturating_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    const int parts[] = {style.font.px,       style.font.bold ? 1 : 0, byte(style.color.r), byte(style.color.g),
                         byte(style.color.b), style.wrap_px,           static_cast<int>(style.align)};
    for (int part : parts) key_.append(std::to_string(part)).push_back(',');
    auto it = blocks_.find(key_);
    if (it != blocks_.end()) {
        it->second->last_used = frame_;
        return it->second;
    }
    auto e = std::make_shared<Entry>();
    e->text.assign(text);
    e->block = lay_out(p, text, style);
    e->block.id = next_id_++;
    e->last_used = frame_;
    ++layouts_;
    blocks_.emplace(key_, e);
    return e;
}

const TextBlock& TextLayouts::get(Painter& p, std::string_view text, const TextStyle& style) {
    return lookup(p, text, style)->block;
}

const TextBlock& TextLayouts::for_label(Painter& p, const engine::Label& label, const TextStyle& style) {
    LabelEntry& e = labels_[&label];
    // The revision says nothing changed; the text comparison guards a new label that happens to
    // sit where a destroyed one was.
    if (e.entry && e.revision == label.revision() && e.style == style && e.entry->text == label.text()) {
        e.last_used = frame_;
        e.entry->last_used = frame_;
        return e.entry->block;
    }
    e.entry = lookup(p, label.text(), style);
    e.revision = label.revision();
    e.style = style;
    e.last_used = frame_;
    return e.entry->block;
}

void TextLayouts::end_frame(long keep_frames) {
    ++frame_;
    if (frame_ % 60 != 0) return;
    const long oldest = frame_ - keep_frames;
    std::erase_if(labels_, [&](const auto& kv) { return kv.second.last_used < oldest; });
    std::erase_if(blocks_, [&](const auto& kv) { return kv.second->last_used < oldest; });
}

}  // namespace drawing
