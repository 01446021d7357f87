#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/math.h"
#include "engine/screen_shape.h"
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

// The empire held upright (on a screen taller than wide): the same slots in two columns, top to
// bottom the fields, the barracks' square, the granary and the lumber mill, and the free row.
inline constexpr std::array<engine::Vec3, 10> kTallSlots{{
    {-3.5f, 10.2f, 0}, {3.5f, 10.2f, 0},                                    // 0, 1: the fields
    {-3.2f, 3.6f, 0},  {3.2f, 3.6f, 0},   {-3.2f, -2.6f, 0}, {3.2f, -2.6f, 0},  // 2-5: the barracks
    {-3.5f, -9.0f, 0}, {3.5f, -9.0f, 0},                                    // 6, 7: granary, lumber mill
    {-3.5f, -15.4f, 0}, {3.5f, -15.4f, 0},                                  // 8, 9: free
}};
static_assert(kTallSlots.size() == kSlots.size(), "every slot has its place held upright too");

// One arrangement of the empire: where its slots stand, the meadow around them and what the view
// may show. The meadow holds the slots with room for the trees around them: a slot added past the
// last column (or row, held upright) widens it, and the view's limits with it.
struct Arrangement {
    const std::array<engine::Vec3, 10>* slots;
    engine::Vec2 meadow_min, meadow_max;
    float path_across_y;  // the path between the barracks' two rows
    engine::Vec2 view_min, view_max;
    // What a game starts showing: a view this high at least, and this wide at least: every slot
    // in use and the buildings on them.
    float home_view_height;
    float home_width;
    engine::Vec3 home;  // where the camera starts and glides home to
};

constexpr float slot_extent(const std::array<engine::Vec3, 10>& slots, bool y, bool last) {
    float v = y ? slots[0].y : slots[0].x;
    for (const engine::Vec3& s : slots) {
        const float c = y ? s.y : s.x;
        v = last ? (c > v ? c : v) : (c < v ? c : v);
    }
    return v;
}

// What the view may show: the meadow and 0.8 more on every side.
inline constexpr float kViewMargin = 0.8f;
// `around`: the meadow beside the outer slots' centres, below the lowest and above the highest.
constexpr Arrangement arrangement(const std::array<engine::Vec3, 10>& slots, engine::Vec3 around,
                                  float path_across_y, float home_view_height, float home_width, engine::Vec3 home) {
    const engine::Vec2 lo{slot_extent(slots, false, false) - around.x, slot_extent(slots, true, false) - around.y};
    const engine::Vec2 hi{slot_extent(slots, false, true) + around.x, slot_extent(slots, true, true) + around.z};
    return {&slots, lo, hi, path_across_y, {lo.x - kViewMargin, lo.y - kViewMargin},
            {hi.x + kViewMargin, hi.y + kViewMargin}, home_view_height, home_width, home};
}

// Sideways: the slots' two rows in columns with 6.1 beside them, 4.7 below and 4.9 above; it
// starts on the rows' middle between the bars (the bottom one is the higher).
inline constexpr Arrangement kWide = arrangement(kSlots, {6.1f, 4.7f, 4.9f}, -0.5f, 18.0f, 28.0f, {0, -0.3f, -10});
// Upright: two columns with 5.5 each side (the trees beside them), the rows with 4.9 above and
// below. It starts framed between the two-row top bar and the bottom bar, which take a fifth of
// an upright screen: the fields' names to the granary's (24.6 high) in four fifths of the view.
inline constexpr Arrangement kTall = arrangement(kTallSlots, {5.5f, 4.9f, 4.9f}, 0.5f, 24.6f / 0.8f, 14.4f,
                                                 {0, 1.2f, -10});

inline constexpr engine::Vec2 kMeadowMin = kWide.meadow_min;
inline constexpr engine::Vec2 kMeadowMax = kWide.meadow_max;
inline constexpr engine::Vec2 kEmpireViewMin = kWide.view_min;
inline constexpr engine::Vec2 kEmpireViewMax = kWide.view_max;
// Zoom limits (world units of the screen's height): at the widest the meadow's width and its
// margins fill the 16:9 screen's width (its height fits between the bars, which take a fifth of
// the height); at 10 a barracks (3.4 high) fills a third of the screen.
inline constexpr float kEmpireWidestView = (kEmpireViewMax.x - kEmpireViewMin.x) * 9.0f / 16.0f;
inline constexpr float kEmpireClosestView = 10.0f;
inline constexpr float kEmpireHomeWidth = kWide.home_width;
static_assert((kEmpireViewMax.y - kEmpireViewMin.y) <= kEmpireWidestView * 0.79f,
              "at the widest zoom the meadow's height fits between the bars");
// The closest view shows at least this much across: a selected barracks with its two buttons.
inline constexpr float kEmpireClosestWidth = 10.0f;
// The widest view keeps the smallest world label readable (world labels shrink with a wide view,
// and a phone's UI unit is smaller than a CSS pixel): a world unit takes at least this many UI
// units on a screen whose UI unit is `css_per_unit` CSS pixels.
constexpr float readable_world_unit(float css_per_unit) {
    return engine::kLabelsFullSizeAt * engine::kMinTextPx / (css_per_unit * style::kWorldSmallestFont);
}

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
// Held upright the map turns a quarter: what lay across the land lies along it.
constexpr engine::Vec3 upright_on_map(engine::Vec3 p) { return {-p.y, p.x, p.z}; }
// The land (its shore a little larger), how far the view's centre may go from the middle, and the
// view's heights: the start, the closest and the widest (sideways).
inline constexpr engine::Vec2 kMapLand{32, 15};
inline constexpr engine::Vec2 kMapReach{14, 8};
inline constexpr float kMapStartView = 18;
inline constexpr float kMapClosestView = 9;
inline constexpr float kMapWidestView = 26;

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
