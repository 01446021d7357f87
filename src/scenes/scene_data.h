#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/math.h"
#include "game/rules/barracks_table.h"
#include "scenes/style.h"

// The figures and names the scene chooses where the game leaves them to it. Some of them form
// saved keys (the tracker names): they are chosen once and never changed.
namespace scenes::data {

// --- What a building shows and gives before its first upgrade (stored level 0, shown as 1).
// The level tables start at stored level 1; these values lead into them (capacity 30 + 20 = the
// 50 of level 2, yields 400 + 200 and 300 + 300 = the 600 of level 2), and the first prices are
// within reach of the welcome gift plus a few harvests.
struct FirstLevel {
    std::string_view capacity_now;   // previousTrainingCapacity
    std::string_view capacity_step;  // TrainingCapacity
    std::string_view bonus;          // AttackBounc
    std::int32_t figure;             // order limit (barracks) or yield of one harvest
    float woodCosting;               // the first upgrade costs 30 x this much wood
};

inline constexpr FirstLevel kFirstBarracks{"30 +", "20", "0%", 30, 60};
inline constexpr FirstLevel kFirstMisaki{"30 +", "20", "0%", 30, 50};
inline constexpr FirstLevel kFirstWeat{"400 +", "200", "0%", 400, 40};
inline constexpr FirstLevel kFirstWood{"300 +", "300", "0%", 300, 40};

// --- The four barracks, by troop type. The tracker names are part of saved keys
// ("Building_UpgradeCount_" + name and so on): renaming one starts its count again.
struct BarracksLook {
    std::string_view name;   // object name and the first word of every text
    std::string_view title;  // the menus' title
    engine::Color color;
    std::size_t slot;  // its place in the meadow (kSlots)
    FirstLevel first;
    std::string_view upgrade_tracker;
    std::string_view troop_tracker;
    // The items of its reward popups' texts (see the reward table; 0: none).
    std::array<int, 2> upgrade_items;
    int troop_item;
};

inline constexpr std::array<BarracksLook, game::kTroopTypeCount> kBarracks{{
    {"Tenkaido", "Tenkaido Barracks", style::kTenkaido, 2, kFirstBarracks, "TenkaidoUpgradeTracker",
     "TenkaidoTroopTracker", {4, 11}, 1},
    {"Shirotso", "Shirotso Barracks", style::kShirotso, 3, kFirstBarracks, "ShirotsoUpgradeTracker",
     "ShirotsoTroopTracker", {5, 6}, 2},
    {"Misaki", "Misaki Barracks", style::kMisaki, 4, kFirstMisaki, "MisakiUpgradeTracker",
     "MisakiTroopTracker", {7, 0}, 3},
    {"Azurong", "Azurong Barracks", style::kAzurong, 5, kFirstBarracks, "AzurongUpgradeTracker",
     "AzurongTroopTracker", {8, 12}, 13},
}};
static_assert(kBarracks.size() == game::kTroopTypeCount, "one look per troop type");

// --- The meadow and its slots: every building and field stands in a slot of its own, and the
// view's limits follow the meadow. Left to right: the two fields, the barracks' square, the wheat
// and wood buildings, and a free column whose slots take a building or a field, so that a new one
// has a place where its labels keep apart from the others'.
inline constexpr std::array<engine::Vec3, 10> kSlots{{
    {-10.4f, 2.4f, 0}, {-10.4f, -3.8f, 0},                                    // 0, 1: the fields
    {-3.2f, 2.6f, 0},  {3.2f, 2.6f, 0},    {-3.2f, -3.6f, 0}, {3.2f, -3.6f, 0},  // 2-5: the barracks
    {10.2f, 2.6f, 0},  {10.2f, -3.6f, 0},                                     // 6, 7: granary, lumber mill
    {18.4f, 2.6f, 0},  {18.4f, -3.6f, 0},                                     // 8, 9: free
}};
inline constexpr std::size_t kWheatFieldSlot = 0;
inline constexpr std::size_t kWoodFieldSlot = 1;
// The fields by the names the player knows them by (their labels, the report, the notices).
inline constexpr std::string_view kWheatFieldName = "Wheat field";
inline constexpr std::string_view kWoodFieldName = "Wood field";
inline constexpr std::size_t kWheatBuildingSlot = 6;
inline constexpr std::size_t kWoodBuildingSlot = 7;

// Every slot taken: the fields' and the other buildings' (a new one adds its slot here), and the
// barracks' from their looks.
inline constexpr std::size_t kOtherSlotsInUse[] = {kWheatFieldSlot, kWoodFieldSlot, kWheatBuildingSlot,
                                                   kWoodBuildingSlot};
inline constexpr auto kSlotsInUse = [] {
    constexpr std::size_t others = std::size(kOtherSlotsInUse);
    std::array<std::size_t, others + kBarracks.size()> in_use{};
    for (std::size_t i = 0; i < others; ++i) in_use[i] = kOtherSlotsInUse[i];
    for (std::size_t i = 0; i < kBarracks.size(); ++i) in_use[others + i] = kBarracks[i].slot;
    return in_use;
}();

constexpr bool slot_in_use(std::size_t slot) {
    for (std::size_t s : kSlotsInUse) {
        if (s == slot) return true;
    }
    return false;
}

constexpr bool slots_apart() {
    for (std::size_t i = 0; i < kSlotsInUse.size(); ++i) {
        if (kSlotsInUse[i] >= kSlots.size()) return false;
        for (std::size_t j = i + 1; j < kSlotsInUse.size(); ++j) {
            if (kSlotsInUse[i] == kSlotsInUse[j]) return false;
        }
    }
    return true;
}
static_assert(slots_apart(), "each building and field in a slot of its own");
static_assert(kSlots.size() >= kSlotsInUse.size() + 2, "room in the meadow for two more buildings");

// The meadow: the slots' two rows, and their columns with room for the trees around them. A slot
// added past the last column widens it, and the view's limits with it.
inline constexpr float kMeadowAroundSlots = 6.1f;
constexpr float slots_x(bool last) {
    float x = kSlots[0].x;
    for (const engine::Vec3& s : kSlots) x = last ? (s.x > x ? s.x : x) : (s.x < x ? s.x : x);
    return x;
}
inline constexpr engine::Vec2 kMeadowMin{slots_x(false) - kMeadowAroundSlots, -8.5f};
inline constexpr engine::Vec2 kMeadowMax{slots_x(true) + kMeadowAroundSlots, 7.5f};
// What the empire view may show: the meadow and 0.8 more on every side.
inline constexpr float kViewMargin = 0.8f;
inline constexpr engine::Vec2 kEmpireViewMin{kMeadowMin.x - kViewMargin, kMeadowMin.y - kViewMargin};
inline constexpr engine::Vec2 kEmpireViewMax{kMeadowMax.x + kViewMargin, kMeadowMax.y + kViewMargin};
// Zoom limits (world units of the screen's height): at the widest the meadow's width and its
// margins fill the 16:9 screen's width (its height fits between the bars, which take a fifth of
// the height); at 10 a barracks (3.4 high) fills a third of the screen.
inline constexpr float kEmpireWidestView = (kEmpireViewMax.x - kEmpireViewMin.x) * 9.0f / 16.0f;
inline constexpr float kEmpireClosestView = 10.0f;
// What a game starts showing across at least: every slot in use and the buildings on them.
inline constexpr float kEmpireHomeWidth = 28.0f;
static_assert((kEmpireViewMax.y - kEmpireViewMin.y) <= kEmpireWidestView * 0.79f,
              "at the widest zoom the meadow's height fits between the bars");

// --- The wheat and wood buildings' milestone trackers, named as the barracks' are (part of
// their saved keys).
inline constexpr std::string_view kWoodUpgradeTracker = "WoodUpgradeTracker";
inline constexpr std::string_view kWheatUpgradeTracker = "WheatUpgradeTracker";
// Every third completed upgrade of a building grants its rewards.
inline constexpr std::int32_t kUpgradesPerReward = 3;

// --- The harvest countdowns' fresh-countdown length (StartNewCountdown, which nothing in the
// scene calls): their regrow times, so that a call would behave like a harvest.
inline constexpr std::int32_t kWheatCountdownDuration = 15;
inline constexpr std::int32_t kWoodCountdownDuration = 20;
// The training countdowns' fresh-countdown length: the proposed order of 5 troops.
inline constexpr std::int32_t kProposedOrder = 5;

inline constexpr std::int32_t kTargetFrameRate = 55;
inline constexpr float kNormalFollowFactor = 55;

// --- The map: where the eleven rivals' castles stand, in the rivals' list order.
inline constexpr std::array<engine::Vec3, 11> kRivalPositions{{
    {-11.5f, 4.4f, 0},
    {-4.6f, 4.9f, 0},
    {3.0f, 4.7f, 0},
    {10.4f, 4.2f, 0},
    {-13.0f, -0.3f, 0},
    {-6.8f, 0.4f, 0},
    {7.0f, 0.3f, 0},
    {13.0f, -0.6f, 0},
    {-9.2f, -4.3f, 0},
    {-1.6f, -4.6f, 0},
    {6.2f, -4.3f, 0},
}};
inline constexpr engine::Vec3 kHomeOnMap{0.2f, 0.0f, 0};

// --- The fourteen items: what the player sees of item N (slot N - 1 of the inventory). The saved
// data knows only the number; the names and colours are the scene's.
inline constexpr std::size_t kInventorySlots = 14;
inline constexpr std::array<std::string_view, kInventorySlots> kItemNames{
    "Rice Sack",   "Iron Ore",    "Bamboo Bow", "Katana",     "Tea Set",   "War Drum",  "Silk Banner",
    "Samurai Armour", "Timber Crate", "Golden Sheaf", "Dragon Scroll", "Jade Seal", "War Horse", "Lucky Charm"};
static_assert(kItemNames.size() == kInventorySlots);
// What the inventory says of each item when it is tapped, in the same order.
inline constexpr std::array<std::string_view, kInventorySlots> kItemDescriptions{
    "Rice enough to feed a village through the winter.",
    "Ore from the mountain mines, waiting for a smith.",
    "A light bow that archers trust in the rain.",
    "A blade folded a thousand times.",
    "Fine porcelain for receiving honoured guests.",
    "Its beat carries orders across the battlefield.",
    "Your colours, woven in silk, for all to see.",
    "Lacquered plates laced with silk cords.",
    "Seasoned timber from the mill's best logs.",
    "The finest sheaf of the harvest, kept in the granary.",
    "An old scroll of strategy, said to be a dragon's.",
    "A seal of green jade that marks your decrees.",
    "A tall horse bred for the charge.",
    "A small charm said to bring good fortune."};
static_assert(kItemDescriptions.size() == kInventorySlots);
// By item type (Type1..Type4: items 1, 5, 9, 13 are Type1 and so on).
inline constexpr std::array<engine::Color, 4> kItemTypeColors{{
    {0.36f, 0.62f, 0.30f, 1},
    {0.28f, 0.50f, 0.80f, 1},
    {0.60f, 0.38f, 0.74f, 1},
    {0.90f, 0.52f, 0.20f, 1},
}};

// The leaderboard: the player's own row, in a warm gold that stands out from the others.
inline constexpr std::string_view kPlayerRowColor = "#FFD98A";
inline constexpr std::string_view kRank1Picture = "rank1";
inline constexpr std::string_view kRank2Picture = "rank2";
inline constexpr std::string_view kRank3Picture = "rank3";

}  // namespace scenes::data
