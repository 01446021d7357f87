/*
 * Feeds broken save texts to the JSON reader and passes the reason it reports, together with the
 * text, to the function that words it for the player. The expected sentences fall into four kinds:
 * not a save, a newer version, damage at a line, and too large. A second test checks how that
 * sentence is joined to the file name.
 */
#include "save/import_words.h"

#include <gtest/gtest.h>

#include <string>

#include "save/save_json.h"

// A refused file is told to the player in plain words, from the technical reason the check gave.
namespace {

TEST(ImportWords, EachRefusalInWordsAPersonCanActOn) {
    const std::string good_head = "{\"format\": \"empire-save\", \"version\": 1, \"entries\": [\n";
    const struct {
        const char* name;
        std::string text;
        const char* said;
    } cases[] = {
        {"a picture", "\x89PNG\r\n\x1a\n", "This file is not an Empire save"},
        {"another program's JSON", "{\"name\": \"x\"}", "This file is not an Empire save"},
        {"another format", "{\"format\": \"other\", \"version\": 1, \"entries\": []}", "This file is not an Empire save"},
        {"a newer save", "{\"format\": \"empire-save\", \"version\": 2, \"entries\": []}",
         "This save comes from a newer version of Empire"},
        {"version 0", "{\"format\": \"empire-save\", \"version\": 0, \"entries\": []}", "This file is not an Empire save"},
        {"cut short", good_head + "  {\"key\": \"A\", \"kind\": \"integer\", \"value\": 1},\n  {\"key\": \"B\", \"ki",
         "The file is damaged at line 3"},
        // The third entry, on line 4, has a misspelt member; a brace inside a text does not count.
        {"an entry edited by hand",
         good_head + "  {\"key\": \"A{\", \"kind\": \"integer\", \"value\": 1},\n  {\"key\": \"B\", \"kind\": \"text\", \"value\": \"}]\"},\n"
                     "  {\"key\": \"TotalWeat\", \"kind\": \"float\", \"valeu\": 1}\n]}",
         "The file is damaged at line 4"},
        {"an entry that is no object", good_head + "  {\"key\": \"A\", \"kind\": \"integer\", \"value\": 1},\n  7\n]}",
         "The file is damaged at line 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        // Fills why for the next call, so a text that is accepted ends the test here.
        ASSERT_FALSE(save::save_from_json(c.text, &why));
        EXPECT_EQ(save::plain_import_problem(c.text, why), c.said) << why;
    }
    std::string why;
    // 200 spaces exceed the limit of 100. The text passed on is empty, so the reason alone must
    // tell that the file was too large.
    ASSERT_FALSE(save::save_from_json(std::string(200, ' '), &why, 100));
    EXPECT_EQ(save::plain_import_problem("", why), "This file is too large to be an Empire save");
}

TEST(ImportWords, ThePanelsSentence) {
    EXPECT_EQ(save::refused_import_text("bad.json", "The file is damaged at line 12"),
              "Cannot import bad.json. The file is damaged at line 12. Nothing was changed.");
}

}  // namespace
