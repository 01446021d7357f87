/*
 * Checks that text is measured in the characters a player sees, not in bytes or code points. The
 * counting functions are tested directly on a table of texts. A focused text field is then driven
 * through set_text and the input router, to show that its limit, composition and backspace follow
 * the same rule. Typed input is followed by a frame before the field is read.
 */
#include "engine/characters.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/input.h"
#include "support/test_world.h"

using namespace engine;

namespace {

struct CountCase {
    // Also becomes the test's name suffix, so it must be unique and made of letters and digits.
    const char* what;
    std::string text;
    std::size_t characters;
    std::size_t first_bytes;  // the bytes of the first character
};

class Characters : public ::testing::TestWithParam<CountCase> {};

// Asking for as many characters as the text has must return its full size, so no byte falls
// outside a character. The empty text also shows that a prefix longer than the text stops at its
// end.
TEST_P(Characters, AreCountedAsAPlayerSeesThem) {
    const CountCase& c = GetParam();
    EXPECT_EQ(character_count(c.text), c.characters);
    EXPECT_EQ(character_prefix(c.text, 1), c.first_bytes);
    EXPECT_EQ(character_prefix(c.text, c.characters), c.text.size());
}

// The family is three 4-byte people and two 3-byte joiners: 18 bytes, one character. Bytes that
// are not UTF-8 count one by one. The last literal is in two pieces because "\xfea" would be read
// as a single escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, Characters,
    ::testing::Values(CountCase{"Empty", "", 0, 0}, CountCase{"Latin", "Aiko", 4, 1},
                      CountCase{"Chinese", "\u738b\u5c0f\u660e", 3, 3},
                      CountCase{"AccentAfterItsLetter", "e\u0301a", 2, 3},
                      CountCase{"SkinTone", "\U0001F44D\U0001F3FDx", 2, 8},
                      CountCase{"JoinedFamily", "\U0001F468\u200D\U0001F469\u200D\U0001F467", 1, 18},
                      CountCase{"TwoFlags", "\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7", 2, 8},
                      CountCase{"NotUtf8", "\xff\xfe" "a", 3, 1}),
    [](const auto& info) { return info.param.what; });

// 25 Chinese characters: 75 bytes.
std::string twenty_five_cjk() {
    std::string s;
    for (int i = 0; i < 25; ++i) s += "\u540d";
    return s;
}

struct FieldFixture : ::testing::Test {
    testing_support::TestWorld t;
    TextField* field = nullptr;
    void SetUp() override {
        auto& canvas = t.w().create("Canvas");
        canvas.add<Canvas>();
        field = &t.w().create("Field", &canvas).add<TextField>();
        field->character_limit = 24;
        // Text sent to the input router goes to the focused field, so the typing tests depend on
        // this.
        t.w().input().focus_field(field);
    }
};

TEST_F(FieldFixture, TheLimitCountsCharactersNotBytes) {
    field->set_text(twenty_five_cjk());
    EXPECT_EQ(character_count(field->text()), 24u);
    EXPECT_EQ(field->text().size(), 72u);
    EXPECT_TRUE(field->full());
    field->set_text("\u540d");
    EXPECT_FALSE(field->full());
    // An accent that would be the 25th code point stays with its letter or goes with it.
    field->set_text(std::string(23, 'a') + "e\u0301" + "b");
    // 23 letters and the accented e make 24 characters from 25 code points, so only the b is
    // dropped.
    EXPECT_EQ(field->text(), std::string(23, 'a') + "e\u0301");
}

TEST_F(FieldFixture, ComposedTextShowsApartAndIsCommittedWhenTheKeyboardEndsIt) {
    InputRouter& in = t.w().input();
    in.text_input("Ha");
    in.composition("n");
    t.frames(1);
    EXPECT_EQ(field->text(), "Ha");
    EXPECT_EQ(field->composition(), "n");
    in.composition("na");  // replaces what was composed before
    t.frames(1);
    EXPECT_EQ(field->composition(), "na");
    // Committed text takes the place of the composition instead of joining it, or the field would
    // read "Hanana".
    in.text_input("na");
    t.frames(1);
    EXPECT_EQ(field->text(), "Hana");
    EXPECT_EQ(field->composition(), "");
}

TEST_F(FieldFixture, LeavingTheFieldKeepsWhatWasBeingComposed) {
    InputRouter& in = t.w().input();
    in.composition("\u65e5\u672c");
    t.frames(1);
    // Losing the focus commits the composition at once; no frame runs before the checks.
    in.focus_field(nullptr);
    EXPECT_EQ(field->text(), "\u65e5\u672c");
    EXPECT_EQ(field->composition(), "");
}

TEST_F(FieldFixture, BackspaceTakesAWholeCharacterWithItsAccent) {
    field->set_text("Jose\u0301");
    t.w().input().backspace();
    t.frames(1);
    EXPECT_EQ(field->text(), "Jos");
}

}  // namespace
