/*
 * Holds one table of typed names, each with the name it should leave, against the filter itself,
 * the name field and the import, so that all three give the same answers. A last test starts from
 * a name already in the store and checks what the label draws. The field test builds a new world
 * for each case, so no typed text carries over.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/preference_store.h"
#include "game/rules/keys.h"
#include "game/shell/name_characters.h"
#include "scene_fixture.h"

// Names in any script through entry, import and the game's name label: control characters go,
// everything else keeps its bytes (right-to-left letters, emoji and their joined sequences).
namespace scenes_test {
namespace {

using namespace std::string_literals;

const struct NameCase {
    const char* what;
    // A std::string, since one case holds a NUL: with the s suffix it keeps all six characters,
    // where a plain literal would end after "Ka".
    std::string typed;
    std::string kept;
} kNames[] = {
    {"Arabic", "\u0633\u0644\u0627\u0645", "\u0633\u0644\u0627\u0645"},
    {"Hebrew with a mark", "\u05e9\u05dc\u05d5\u05dd\u200f", "\u05e9\u05dc\u05d5\u05dd\u200f"},
    {"emoji", "Kai \U0001F451", "Kai \U0001F451"},
    {"a joined family", "\U0001F468\u200D\U0001F469\u200D\U0001F467", "\U0001F468\u200D\U0001F469\u200D\U0001F467"},
    {"a NUL", "Ka\0ido"s, "Kaido"},
    {"tab, newline, escape", "K\ta\ni\x1b" "do", "Kaido"},
    {"DEL and C1", "Ka\x7fi\u0085do", "Kaido"},
    {"only controls", "\x01\x02", ""},
};

TEST(NameCharacters, ControlCharactersGoAndNothingElse) {
    for (const NameCase& c : kNames) EXPECT_EQ(game::without_control_characters(c.typed), c.kept) << c.what;
}

TEST(NameCharacters, TheNameFieldRefusesThemAsTheyAreTyped) {
    for (const NameCase& c : kNames) {
        SceneWorld g;
        g.open(scenes::kMainMenuScene);
        g.tap("Canvas/NamePanel/Card/UsernameInputField");
        g.type(c.typed);
        EXPECT_EQ(g.get<engine::TextField>("Canvas/NamePanel/Card/UsernameInputField").text(), c.kept) << c.what;
    }
}

TEST(NameCharacters, AnImportedNameLosesThemAndOtherKeysKeepEveryByte) {
    for (const NameCase& c : kNames) {
        // The same text goes in under the name's key and under another, so the cleaning has to
        // choose by key.
        std::vector<engine::StoreEntry> entries{{std::string(game::keys::kUsername), c.typed}, {"Other", c.typed}};
        game::clean_imported_name(entries);
        EXPECT_EQ(std::get<std::string>(entries[0].value), c.kept) << c.what;
        EXPECT_EQ(std::get<std::string>(entries[1].value), c.typed) << c.what;
    }
}

TEST(NameCharacters, ANameSavedWithThemStillDrawsWhole) {
    SceneWorld g;
    g.store.set_int(game::keys::kRemoveCreateUsername, 1);
    g.store.set_int(game::keys::kHasSeenMessage, 1);
    // Written straight to the store, so neither the field nor the import has had a chance to
    // filter it.
    g.store.set_string(game::keys::kUsername, "Ka\0ido"s);
    g.open(scenes::kMainMenuScene);
    g.frames(2);
    EXPECT_EQ(g.text("Canvas/TopBar/PlayerName/Text"), "Kaido");
}

}  // namespace
}  // namespace scenes_test
