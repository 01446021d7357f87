#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// The building level tables. Stored level L runs 0..29 and is shown as L + 1; rows exist for
// L = 1..29 only (level 0 keeps what the scene set). Texts are shown exactly as written here.
namespace game::levels {

inline constexpr std::int32_t kFirstRowLevel = 1;
inline constexpr std::int32_t kTopLevel = 29;
inline constexpr std::size_t kRowCount = 29;      // L = 1..29
inline constexpr std::size_t kUpgradeCount = 28;  // the next upgrade from L = 1..28

// The top level: the menu's title (all six buildings, with its six leading spaces) and the
// current-level text.
inline constexpr std::string_view kTopTitle = "      Barracks Level 30";
inline constexpr std::string_view kTopCurrentLevel = "30 (MAX)";
inline constexpr std::string_view kTopBuildingLevel = "30";

// What one level shows, and its figure: the order limit of a barracks or the yield of one harvest.
struct LevelRow {
    std::string_view previousTrainingCapacity;
    std::string_view TrainingCapacity;
    std::string_view AttackBounc;
    std::int32_t figure;
};

// The upgrade that leaves a level: its duration and its price holder (the price is 30 × it).
struct NextUpgrade {
    std::int32_t seconds;
    float woodCosting;
};

// One building's table: rows[L - 1] for L = 1..29, upgrades[L - 1] for L = 1..28.
struct LevelTable {
    std::span<const LevelRow, kRowCount> rows;
    std::span<const NextUpgrade, kUpgradeCount> upgrades;
};

// The four barracks: capacity texts and the order limit (the slider's maximum).
inline constexpr auto kBarracksRows = std::to_array<LevelRow>({
    {"50 +", "20", "0%", 50},  // L = 1
    {"70 +", "30", "0.3%", 70},  // L = 2
    {"100 +", "50", "0.3%", 100},  // L = 3
    {"150 +", "50", "0.5%", 150},  // L = 4
    {"200 +", "50", "0.5%", 200},  // L = 5
    {"250 +", "50", "0.5%", 250},  // L = 6
    {"300 +", "50", "0.8%", 300},  // L = 7
    {"350 +", "50", "0.8%", 350},  // L = 8
    {"400 +", "50", "0.8%", 400},  // L = 9
    {"450 +", "50", "1%", 450},  // L = 10
    {"500 +", "50", "1%", 500},  // L = 11
    {"550 +", "50", "1%", 550},  // L = 12
    {"600 +", "100", "1.5%", 600},  // L = 13
    {"700 +", "100", "1.5%", 700},  // L = 14
    {"800 +", "100", "1.5%", 800},  // L = 15
    {"900 +", "100", "2%", 900},  // L = 16
    {"1000 +", "100", "2%", 1000},  // L = 17
    {"1100 +", "100", "2%", 1100},  // L = 18
    {"1200 +", "100", "2.5%", 1200},  // L = 19
    {"1300 +", "100", "2.5%", 1300},  // L = 20
    {"1400 +", "150", "2.5%", 1400},  // L = 21
    {"1550 +", "150", "2.5%", 1550},  // L = 22
    {"1700 +", "150", "3%", 1700},  // L = 23
    {"1850 +", "150", "3%", 1850},  // L = 24
    {"2000 +", "150", "3%", 2000},  // L = 25
    {"2150 +", "150", "3%", 2150},  // L = 26
    {"2300 +", "150", "3%", 2300},  // L = 27
    {"2450", "", "3%", 2450},  // L = 28
    {"2600", "", "3.5%", 2600},  // L = 29
});
static_assert(kBarracksRows.size() == kRowCount);

// Next upgrade of the Tenkaido and Azurong barracks.
inline constexpr auto kTenkaidoAzurongUpgrades = std::to_array<NextUpgrade>({
    {90, 90},  // L = 1
    {100, 170},  // L = 2
    {180, 290},  // L = 3
    {350, 500},  // L = 4
    {650, 800},  // L = 5
    {1000, 1100},  // L = 6
    {1500, 1400},  // L = 7
    {3000, 1600},  // L = 8
    {3500, 2000},  // L = 9
    {4000, 2300},  // L = 10
    {4400, 2500},  // L = 11
    {4800, 2600},  // L = 12
    {5500, 2900},  // L = 13
    {7200, 3100},  // L = 14
    {9200, 3300},  // L = 15
    {11000, 3400},  // L = 16
    {15000, 3800},  // L = 17
    {18000, 4300},  // L = 18
    {19000, 4800},  // L = 19
    {21000, 5300},  // L = 20
    {23000, 5600},  // L = 21
    {25000, 5800},  // L = 22
    {28000, 6200},  // L = 23
    {30000, 6600},  // L = 24
    {32000, 6800},  // L = 25
    {33000, 7000},  // L = 26
    {39000, 7600},  // L = 27
    {50000, 8200},  // L = 28
});
static_assert(kTenkaidoAzurongUpgrades.size() == kUpgradeCount);

// Next upgrade of the Misaki barracks.
inline constexpr auto kMisakiUpgrades = std::to_array<NextUpgrade>({
    {80, 80},  // L = 1
    {90, 160},  // L = 2
    {160, 260},  // L = 3
    {320, 450},  // L = 4
    {550, 700},  // L = 5
    {900, 1000},  // L = 6
    {1400, 1300},  // L = 7
    {2900, 1500},  // L = 8
    {3400, 1900},  // L = 9
    {3800, 2300},  // L = 10
    {4200, 2400},  // L = 11
    {4500, 2500},  // L = 12
    {5300, 2700},  // L = 13
    {7100, 3000},  // L = 14
    {9000, 3100},  // L = 15
    {10000, 3300},  // L = 16
    {13000, 3500},  // L = 17
    {16000, 4200},  // L = 18
    {18000, 4600},  // L = 19
    {20000, 5100},  // L = 20
    {21000, 5400},  // L = 21
    {23000, 5600},  // L = 22
    {26000, 6000},  // L = 23
    {29000, 6500},  // L = 24
    {31000, 6700},  // L = 25
    {32000, 6900},  // L = 26
    {38000, 7700},  // L = 27
    {45000, 8000},  // L = 28
});
static_assert(kMisakiUpgrades.size() == kUpgradeCount);

// Next upgrade of the Shirotso barracks.
inline constexpr auto kShirotsoUpgrades = std::to_array<NextUpgrade>({
    {90, 100},  // L = 1
    {100, 180},  // L = 2
    {180, 310},  // L = 3
    {350, 550},  // L = 4
    {650, 850},  // L = 5
    {1000, 1200},  // L = 6
    {1500, 1500},  // L = 7
    {3000, 1700},  // L = 8
    {3500, 2100},  // L = 9
    {4000, 2400},  // L = 10
    {4400, 2600},  // L = 11
    {4800, 2700},  // L = 12
    {5500, 3000},  // L = 13
    {7200, 3200},  // L = 14
    {9200, 3400},  // L = 15
    {11000, 3500},  // L = 16
    {15000, 3900},  // L = 17
    {18000, 4400},  // L = 18
    {19000, 4900},  // L = 19
    {21000, 5400},  // L = 20
    {23000, 5700},  // L = 21
    {25000, 5900},  // L = 22
    {28000, 6300},  // L = 23
    {30000, 6700},  // L = 24
    {32000, 6900},  // L = 25
    {33000, 7200},  // L = 26
    {39000, 7700},  // L = 27
    {50000, 8300},  // L = 28
});
static_assert(kShirotsoUpgrades.size() == kUpgradeCount);

// The wheat building: harvest texts and the yield of one harvest (weatPerAdding).
inline constexpr auto kWeatRows = std::to_array<LevelRow>({
    {"600 +", "200", "0%", 600},  // L = 1
    {"800 +", "200", "0.1%", 800},  // L = 2
    {"1K +", "200", "0.1%", 1000},  // L = 3
    {"1.2K +", "200", "0.2%", 1200},  // L = 4
    {"1.4K +", "200", "0.2%", 1400},  // L = 5
    {"1.6K +", "200", "0.2%", 1600},  // L = 6
    {"1.8K +", "200", "0.2%", 1800},  // L = 7
    {"2K +", "200", "0.3%", 2000},  // L = 8
    {"2.2K +", "200", "0.3%", 2200},  // L = 9
    {"2.4K +", "200", "0.3%", 2400},  // L = 10
    {"2.6K +", "200", "0.3%", 2600},  // L = 11
    {"2.8K +", "200", "0.4%", 2800},  // L = 12
    {"3K +", "200", "0.4%", 3000},  // L = 13
    {"3.2K +", "200", "0.4%", 3200},  // L = 14
    {"3.4K +", "200", "0.4%", 3400},  // L = 15
    {"3.6K +", "200", "0.4%", 3600},  // L = 16
    {"3.8K +", "200", "0.4%", 3800},  // L = 17
    {"4K +", "200", "0.5%", 4000},  // L = 18
    {"4.2K +", "200", "0.5%", 4200},  // L = 19
    {"4.4K +", "200", "0.5%", 4400},  // L = 20
    {"4.6K +", "200", "0.5%", 4600},  // L = 21
    {"4.8K +", "200", "0.6%", 4800},  // L = 22
    {"5K +", "200", "0.6%", 5000},  // L = 23
    {"5.2K +", "200", "0.6%", 5200},  // L = 24
    {"5.4K +", "200", "0.6%", 5400},  // L = 25
    {"5.6K +", "200", "0.6%", 5600},  // L = 26
    {"5.8K +", "200", "0.7%", 5800},  // L = 27
    {"6K", "200", "0.7%", 6000},  // L = 28
    {"7K", "", "0.8%", 7000},  // L = 29
});
static_assert(kWeatRows.size() == kRowCount);

// Next upgrade of the wheat building.
inline constexpr auto kWeatUpgrades = std::to_array<NextUpgrade>({
    {100, 90},  // L = 1
    {110, 140},  // L = 2
    {180, 280},  // L = 3
    {350, 500},  // L = 4
    {650, 800},  // L = 5
    {1000, 1100},  // L = 6
    {1700, 1200},  // L = 7
    {3100, 1600},  // L = 8
    {3600, 1800},  // L = 9
    {4200, 2100},  // L = 10
    {4400, 2300},  // L = 11
    {4900, 2400},  // L = 12
    {5800, 2600},  // L = 13
    {7400, 2800},  // L = 14
    {9400, 3000},  // L = 15
    {11000, 3200},  // L = 16
    {15000, 3600},  // L = 17
    {18000, 4100},  // L = 18
    {21000, 4600},  // L = 19
    {22000, 5100},  // L = 20
    {24000, 5400},  // L = 21
    {27000, 5600},  // L = 22
    {29000, 6000},  // L = 23
    {32000, 6400},  // L = 24
    {35000, 6600},  // L = 25
    {38000, 6800},  // L = 26
    {54000, 7400},  // L = 27
    {64000, 7800},  // L = 28
});
static_assert(kWeatUpgrades.size() == kUpgradeCount);

// The wood building: harvest texts and the yield of one harvest (WoodPerAdding). "4.2k +" at
// level 13 has always had its small k.
inline constexpr auto kWoodRows = std::to_array<LevelRow>({
    {"600 +", "300", "0%", 600},  // L = 1
    {"900 +", "300", "0.1%", 900},  // L = 2
    {"1.2K +", "300", "0.1%", 1200},  // L = 3
    {"1.5K +", "300", "0.2%", 1500},  // L = 4
    {"1.8K +", "300", "0.2%", 1800},  // L = 5
    {"2.1K +", "300", "0.3%", 2100},  // L = 6
    {"2.4K +", "300", "0.3%", 2400},  // L = 7
    {"2.7K +", "300", "0.5%", 2700},  // L = 8
    {"3K +", "300", "0.5%", 3000},  // L = 9
    {"3.3K +", "300", "0.8%", 3300},  // L = 10
    {"3.6K +", "300", "1%", 3600},  // L = 11
    {"3.9K +", "300", "1%", 3900},  // L = 12
    {"4.2k +", "300", "1.2%", 4200},  // L = 13
    {"4.5K +", "300", "1.2%", 4500},  // L = 14
    {"4.8K +", "300", "1.2%", 4800},  // L = 15
    {"5.1K +", "300", "1.5%", 5100},  // L = 16
    {"5.4K +", "300", "1.5%", 5400},  // L = 17
    {"5.7K +", "300", "1.5%", 5700},  // L = 18
    {"6K +", "300", "1.8%", 6000},  // L = 19
    {"6.3K +", "300", "1.8%", 6300},  // L = 20
    {"6.6K +", "300", "1.9%", 6600},  // L = 21
    {"6.9K +", "300", "1.9%", 6900},  // L = 22
    {"7.2K +", "300", "2%", 7200},  // L = 23
    {"7.5K +", "300", "2%", 7500},  // L = 24
    {"7.8K +", "300", "2%", 7800},  // L = 25
    {"8.1K +", "300", "2.1%", 8100},  // L = 26
    {"8.4K +", "300", "2.2%", 8400},  // L = 27
    {"8.7K", "", "2.3%", 8700},  // L = 28
    {"9K", "", "2.5%", 9000},  // L = 29
});
static_assert(kWoodRows.size() == kRowCount);

// Next upgrade of the wood building.
inline constexpr auto kWoodUpgrades = std::to_array<NextUpgrade>({
    {100, 90},  // L = 1
    {130, 150},  // L = 2
    {200, 300},  // L = 3
    {400, 550},  // L = 4
    {700, 850},  // L = 5
    {1100, 1200},  // L = 6
    {1800, 1300},  // L = 7
    {3200, 1500},  // L = 8
    {3700, 1900},  // L = 9
    {4300, 2200},  // L = 10
    {4500, 2400},  // L = 11
    {5000, 2500},  // L = 12
    {6000, 2700},  // L = 13
    {7500, 2900},  // L = 14
    {9500, 3100},  // L = 15
    {12000, 3300},  // L = 16
    {16000, 3700},  // L = 17
    {19000, 4200},  // L = 18
    {22000, 4700},  // L = 19
    {24000, 5200},  // L = 20
    {25000, 5500},  // L = 21
    {28000, 5700},  // L = 22
    {30000, 6100},  // L = 23
    {33000, 6500},  // L = 24
    {36000, 6700},  // L = 25
    {39000, 6900},  // L = 26
    {55000, 7500},  // L = 27
    {65000, 8000},  // L = 28
});
static_assert(kWoodUpgrades.size() == kUpgradeCount);

inline constexpr LevelTable kTenkaidoTable{kBarracksRows, kTenkaidoAzurongUpgrades};
inline constexpr LevelTable kShirotsoTable{kBarracksRows, kShirotsoUpgrades};
inline constexpr LevelTable kMisakiTable{kBarracksRows, kMisakiUpgrades};
inline constexpr LevelTable kAzurongTable{kBarracksRows, kTenkaidoAzurongUpgrades};
inline constexpr LevelTable kWeatTable{kWeatRows, kWeatUpgrades};
inline constexpr LevelTable kWoodTable{kWoodRows, kWoodUpgrades};

}  // namespace game::levels
