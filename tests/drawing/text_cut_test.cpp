/*
 * Runs the cutter over a table of names with a byte budget in place of a font's width, so each
 * expected cut follows from UTF-8 lengths alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "drawing/text_cut.h"

// Cutting a name to fit: after whole characters only, and with joined emoji kept whole.
namespace {

TEST(TextCut, CutsAfterWholeCharactersOnly) {
    const struct {
        const char* what;
        std::string text;
        std::size_t fits;  // the most bytes (before "…") that fit
        std::string cut;
    } cases[] = {
        {"fits whole", "Kaido", 100, "Kaido"},
        {"latin", "Kaido", 3, "Kai\u2026"},
        {"inside a two-byte letter", "\u0633\u0644\u0627", 3, "\u0633\u2026"},
        {"inside a four-byte emoji", "a\U0001F451b", 3, "a\u2026"},
        {"a joined family goes whole", "a\U0001F468\u200D\U0001F469\u200D\U0001F467b", 12, "a\u2026"},
        {"an emoji keeps its variation selector", "a\u2764\uFE0Fb", 4, "a\u2026"},
        {"a combining accent stays on its letter", "ae\u0301z", 2, "a\u2026"},
        {"a letter with its accent", "ae\u0301z", 4, "ae\u0301\u2026"},
        {"nothing fits", "Kaido", 0, "\u2026"},
    };
    // In the family case 12 bytes end right after the second person (1 + 4 + 3 + 4), yet the cut
    // falls back to "a".
    for (const auto& c : cases) {
        const std::string got = drawing::cut_with_ellipsis(c.text, [&](std::string_view t) {
            // The ellipsis is three bytes and is not charged: "Kai…" has six bytes, counts as
            // three and fits a budget of 3.
            const bool ellipsis = t.size() >= 3 && t.substr(t.size() - 3) == "\u2026";
            return (ellipsis ? t.size() - 3 : t.size()) <= c.fits;
        });
        EXPECT_EQ(got, c.cut) << c.what;
    }
}

}  // namespace
