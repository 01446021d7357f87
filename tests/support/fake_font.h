#pragma once

#include <string_view>

#include "drawing/painter.h"

namespace testing_support {

// The font of the test painters: every character half as wide as the font is high, counted as a
// person does (a UTF-8 sequence is one), so that text sizes are known without a real font.
inline drawing::FontMetrics fake_metrics(const drawing::Font& f) { return {f.px, f.px * 4 / 5, f.px + 4}; }
inline drawing::TextExtent fake_measure(std::string_view line, const drawing::Font& f) {
    int chars = 0;
    for (char ch : line) chars += (static_cast<unsigned char>(ch) & 0xC0) != 0x80 ? 1 : 0;
    return {chars * f.px / 2, f.px};
}

}  // namespace testing_support
