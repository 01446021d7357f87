// A save can hold any value an import or a hand-edited file put there. Every saved integer (and
// every whole count kept as a float) at the ends of its range: the game starts, plays, finishes
// what runs, reopens and reports the time away without an overflow (the sanitizer build stops at
// the first one), and none of our own texts shows a negative count or time.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/sound_setting.h"
#include "game/inventory/game_item.h"
#include "game/report/away_state.h"
#include "game/rules/keys.h"
#include "scene_fixture.h"

namespace scenes_test {
namespace {

namespace k = game::keys;

const char* const kBarracks[] = {"Tenkaido", "Shirotso", "Misaki", "Azurong"};

// The flags that say an activity runs (or a field is ready), and the two first-run flags.
const std::string_view kFlags[] = {
    k::kWeatReady, k::kWoodReady, k::kUpgradeFlagTenkaido, k::kUpgradeFlagShirotso, k::kUpgradeFlagMisaki,
    k::kUpgradeFlagAzurong, k::kUpgradeFlagWeat, k::kUpgradeFlagWood, k::kTrainingFlagTenkaido,
    k::kTrainingFlagShirotso, k::kTrainingFlagMisaki, k::kTrainingFlagAzurong, k::kRemoveCreateUsername,
    k::kHasSeenMessage};

std::vector<std::string> integer_keys() {
    std::vector<std::string> keys = {std::string(k::kLevelTenkaido), std::string(k::kLevelShirotso),
                                     std::string(k::kLevelMisaki),   std::string(k::kLevelAzurong),
                                     std::string(k::kLevelWeat),     std::string(k::kLevelWood),
                                     std::string(k::kStarterPackGiven), std::string(k::kNewItemCount),
                                     std::string(engine::kMutedKey)};
    // The milestone trackers' counts: the prefix and the tracker's object name.
    const std::pair<std::string_view, std::string_view> upgrades[] = {
        {k::kUpgradeCountPrefixTenkaido, "TenkaidoUpgradeTracker"}, {k::kUpgradeCountPrefixShirotso, "ShirotsoUpgradeTracker"},
        {k::kUpgradeCountPrefixMisaki, "MisakiUpgradeTracker"},     {k::kUpgradeCountPrefixAzurong, "AzurongUpgradeTracker"},
        {k::kUpgradeCountPrefixWood, "WoodUpgradeTracker"},         {k::kUpgradeCountPrefixWeat, "WheatUpgradeTracker"}};
    for (const auto& [prefix, name] : upgrades) keys.push_back(std::string(prefix) + std::string(name));
    const std::pair<std::string_view, std::string_view> troops[] = {
        {k::kTroopsTrainedPrefixTenkaido, "TenkaidoTroopTracker"}, {k::kTroopsTrainedPrefixShirotso, "ShirotsoTroopTracker"},
        {k::kTroopsTrainedPrefixMisaki, "MisakiTroopTracker"},     {k::kTroopsTrainedPrefixAzurong, "AzurongTroopTracker"}};
    for (const auto& [prefix, name] : troops) keys.push_back(std::string(prefix) + std::string(name));
    return keys;
}

// Resources, troops, order sizes and the older timers' remaining seconds: floats that hold counts.
const std::string_view kCountKeys[] = {
    k::kTotalWeat, k::kTotalWood, k::kTotalPower, k::kTenkaidoTroops, k::kShirotsoTroops, k::kMisakiTroops,
    k::kAzurongTroops, k::kTrainingTenkaidoNow, k::kTrainingShirotsoNow, k::kTrainingMisakiNow,
    k::kTrainingAzurongNow, k::kTimeSaveWeat, k::kTimeSaveWood, k::kTimeSave, k::kTimeSaveTenkaidoBuilding};

// Saved times: ticks texts of the countdowns and the report, Unix-seconds texts of the older timers.
const std::string_view kTimeKeys[] = {
    k::kCountdownEndTimeWeat, k::kLastSystemTimeWeat, k::kCountdownEndTimeWood, k::kLastSystemTimeWood,
    k::kCountdownEndTimeTenkaidoBuilding, k::kCountdownEndTimeShirotsoBuilding, k::kCountdownEndTimeMisakiBuilding,
    k::kCountdownEndTimeAzurongBuilding, k::kCountdownEndTimeWeatBuilding, k::kCountdownEndTimeWoodBuilding,
    k::kLastSystemTimeTenkaidoBuilding, k::kLastSystemTimeShirotsoBuilding, k::kLastSystemTimeMisakiBuilding,
    k::kLastSystemTimeAzurongBuilding, k::kLastSystemTimeWeatBuilding, k::kLastSystemTimeWoodBuilding,
    k::kCountdownEndTimeTenkaidoTroops, k::kCountdownEndTimeShirotsoTroops, k::kCountdownEndTimeMisakiTroops,
    k::kCountdownEndTimeAzurongTroops, k::kLastSystemTimeTenkaidoTroops, k::kLastSystemTimeShirotsoTroops,
    k::kLastSystemTimeMisakiTroops, k::kLastSystemTimeAzurongTroops, k::kTimeWeat, k::kTimeWood, k::kTime,
    k::kTimeTenkaidoBuilding, game::kLastSeenKey};

struct Extreme {
    const char* what;
    std::int32_t integer;  // every integer key and every held item's count
    float count;           // every count kept as a float
    const char* time;      // every saved time; null: an hour after the start, so what runs ends while away
    bool running;          // the flags at 1: every activity running, every field ready, a returning player
    // Texts expected in the first run and after the restart: (path, text).
    std::vector<std::pair<std::string, std::string>> first, after;
};

constexpr const char* kOrderTime = "Canvas/TenkaidoTrainingMenu/OrderTime";
constexpr const char* kOrderSize = "Canvas/TenkaidoTrainingMenu/Overlay/OrderSize";
constexpr const char* kRewardText = "Canvas/TenkaidoUpgradeReward/Text";

// A minus sign before a digit: a negative number on the screen.
bool shows_negative(const std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '-' && std::isdigit(static_cast<unsigned char>(text[i + 1]))) return true;
    }
    return false;
}

// Labels whose format the game's rules fix (the counters, a barracks' troops, the prices, an item's
// count, a leaderboard score): a saved negative shows as the number it is.
bool fixed_format(const std::string& path) {
    for (std::string_view part : {"Counter/Value", "TrainingMenu/Troops/Value", "/Price/Value", "/Item/Quantity", "/Score"}) {
        if (path.find(part) != std::string::npos) return true;
    }
    return false;
}

// Every label of our own that shows a negative number, with its path.
std::string negative_labels(engine::World& w) {
    std::string found;
    for (engine::GameObject* o : w.objects()) {
        const auto* l = o->get<engine::Label>();
        if (l != nullptr && !fixed_format(o->path()) && shows_negative(l->text())) {
            found += o->path() + ": \"" + l->text() + "\"\n";
        }
    }
    return found;
}

TEST(SavedExtremes, EverySavedIntegerAtTheEndsOfItsRangePlaysWithoutOverflowAndShowsNoNegative) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr float kBig = std::numeric_limits<float>::max();
    const std::string reward_after_3 = "3 upgrades of the Tenkaido Barracks: Katana and Dragon Scroll. Next reward after 3 more upgrades.";
    const Extreme cases[] = {
        {"largest", kMax, 2147483648.0f, "9223372036854775807", false,
         {{kRewardText, "2147483647 upgrades of the Tenkaido Barracks: Katana and Dragon Scroll. Next reward after 3 more upgrades."}},
         {}},
        {"smallest", kMin, -2147483648.0f, "-9223372036854775808", false,
         {{kOrderTime, "Time 00:00:00"}, {kOrderSize, "0 troops in this order"}, {kRewardText, reward_after_3}},
         {}},
        {"largest, running", kMax, kBig, "3155378975999999999", true, {},
         {{"Canvas/AwayReport/Lines/Line9", "Still running: Tenkaido Barracks training 2147483647 troops, 2912063 d 13 h left"}}},
        {"smallest, running", kMin, -kBig, "0", true, {}, {}},
        {"smallest, running for ever", kMin, -2147483648.0f, "3155378975999999999", true, {},
         {{"Canvas/AwayReport/Lines/Line9", "Still running: Tenkaido Barracks training 0 troops, 2912063 d 13 h left"}}},
        {"just past the table, running", 30, 16777216.0f, "1", true, {}, {}},
        {"minus one, running", -1, -1.0f, "-1", true, {{kOrderTime, "Time 00:00:00"}, {kOrderSize, "0 troops in this order"}}, {}},
        {"smallest, ending while away", kMin, -2147483648.0f, nullptr, true, {},
         {{"Canvas/AwayReport/Lines/Line1", "Tenkaido Barracks reached level 1"}}},
    };
    for (const Extreme& e : cases) {
        SCOPED_TRACE(e.what);
        SceneWorld t;
        for (const std::string& key : integer_keys()) t.store.set_int(key, e.integer);
        for (std::string_view key : kFlags) t.store.set_int(key, e.running ? 1 : e.integer);
        for (std::string_view key : kCountKeys) t.store.set_float(key, e.count);
        const std::string in_an_hour = std::to_string(t.clock.utc_now() + 3600 * engine::kTicksPerSecond);
        for (std::string_view key : kTimeKeys) t.store.set_string(key, e.time != nullptr ? e.time : in_an_hour);
        game::InventoryData inventory;
        for (std::int32_t n = 1; n <= 14; ++n) {
            inventory.items.push_back(game::GameItem(game::item_id(n), n, game::item_type_number(n), e.integer));
        }
        t.store.set_string(k::kInventoryData, inventory.to_json_text());

        t.open(scenes::kMainMenuScene);
        if (t.w().scene_name() == scenes::kMainMenuScene) t.tap("Canvas/NamePanel/SkipButton");
        t.frames(2);
        ASSERT_EQ(t.w().scene_name(), scenes::kGameScene);
        t.run_for(3);
        // Harvests, a look at each menu and an order where one can be placed.
        t.tap("Empire/WheatField/Crop");
        t.tap("Empire/WoodField/Crop");
        for (const std::string b : kBarracks) {
            t.tap("Empire/" + b);
            t.run_for(1.2);
            t.tap("Empire/" + b + "/Buttons/TroopsButton");
            t.tap("Canvas/" + b + "TrainingMenu/TrainButton");
            t.tap("Canvas/" + b + "TrainingMenu/CloseButton");
        }
        t.tap("Canvas/TopBar/InventoryButton");
        t.frames(2);
        EXPECT_EQ(negative_labels(t.w()), "");
        for (const auto& [path, text] : e.first) EXPECT_EQ(t.text(path), text) << path;

        // What ran finishes while the game is closed; the report of time away reads it all.
        t.away(7200);
        t.restart();
        t.frames(2);
        t.run_for(3);
        EXPECT_EQ(negative_labels(t.w()), "");
        for (const auto& [path, text] : e.after) EXPECT_EQ(t.text(path), text) << path;
    }
}

}  // namespace
}  // namespace scenes_test
