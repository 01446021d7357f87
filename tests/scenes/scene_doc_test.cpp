/*
 * Checks a Markdown document against the live scenes. The text between backticks is pulled out by
 * a regex, kept only if it starts at a known root object, expanded where it holds a placeholder,
 * and looked up in a game world and a menu world held open side by side. A missing path fails the
 * test without stopping it, so one run reports them all.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "scene_fixture.h"
#include "scenes/register_scenes.h"

// docs/scene.md is what the scenario scripts are written against: every object path it names
// must exist in one of the two scenes.
namespace scenes_test {
namespace {

std::string read_doc() {
    const auto path = std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "docs" / "scene.md";
    std::ifstream in(path);
    std::stringstream s;
    // A file that does not open inserts nothing, so the result is empty and the test's first
    // assertion reports it.
    s << in.rdbuf();
    return s.str();
}

bool names_an_object(const std::string& span) {
    static const char* const kRoots[] = {"Canvas", "Empire", "Map", "Systems", "Main Camera", "Main Camera Map",
                                         "PlayerManager", "Menu Camera"};
    for (const char* r : kRoots) {
        const std::string root = r;
        // The slash keeps a root from matching a longer name: "Main Camera Map" is not taken for
        // "Main Camera", hence its own entry.
        if (span == root || span.rfind(root + "/", 0) == 0) return true;
    }
    return false;
}

// "<Barracks>" and "<Building>" stand for the buildings, "<a..b>" for both ends of a range.
std::vector<std::string> expand(const std::string& path) {
    const std::size_t open = path.find('<');
    if (open == std::string::npos) return {path};
    const std::size_t close = path.find('>', open);
    const std::string word = path.substr(open + 1, close - open - 1);
    std::vector<std::string> values;
    if (word == "Barracks") {
        values = {"Tenkaido", "Shirotso", "Misaki", "Azurong"};
    } else if (word == "Building") {
        values = {"Tenkaido", "Shirotso", "Misaki", "Azurong", "Wheat", "Wood"};
    } else if (const std::size_t dots = word.find(".."); dots != std::string::npos) {
        // Just the two ends: "<0..15>" gives "0" and "15", nothing between.
        values = {word.substr(0, dots), word.substr(dots + 2)};
    } else {
        ADD_FAILURE() << "unknown placeholder in " << path;
        return {};
    }
    std::vector<std::string> out;
    for (const std::string& v : values) {
        // Recursion handles the next placeholder, so "<Building>/<0..3>" gives 6 x 2 = 12 paths.
        for (std::string& e : expand(path.substr(0, open) + v + path.substr(close + 1))) out.push_back(std::move(e));
    }
    return out;
}

TEST(SceneDoc, EveryPathItNamesExists) {
    const std::string doc = read_doc();
    ASSERT_FALSE(doc.empty()) << "docs/scene.md not found";

    SceneWorld game;
    game.open(scenes::kGameScene);
    SceneWorld menu;
    menu.open(scenes::kMainMenuScene);

    std::set<std::string> checked;
    const std::regex code("`([^`]+)`");
    for (auto it = std::sregex_iterator(doc.begin(), doc.end(), code); it != std::sregex_iterator(); ++it) {
        const std::string span = (*it)[1];
        if (!names_an_object(span)) continue;
        for (const std::string& path : expand(span)) {
            if (!checked.insert(path).second) continue;
            const bool found = game.w().find_path(path) != nullptr || menu.w().find_path(path) != nullptr;
            EXPECT_TRUE(found) << "docs/scene.md names " << path << ", which neither scene has";
        }
    }
    // Guards against a pass with hardly anything checked, should the regex or the roots stop
    // matching.
    EXPECT_GT(checked.size(), 100u);
}

}  // namespace
}  // namespace scenes_test
