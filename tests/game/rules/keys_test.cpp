/*
 * Pins the exact text of the keys under which the game saves its values, odd spellings included. A
 * changed key compiles without complaint, but values saved under the old text would no longer be
 * found. The later tests check that the grouped rows hold the right keys in the right fields, and
 * that no two countdowns use the same one.
 */
#include "game/rules/keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace {

namespace keys = game::keys;

// The spellings an editor would "correct"; old saves only load if they stay as they are.
TEST(SavedKeys, OddSpellingsAreKept) {
    // "Weat" and "Havested" are part of the saved data; tidying the spelling would make an
    // existing harvest flag read as absent.
    EXPECT_EQ(keys::kWeatReady, "weatHaventHavested");
    EXPECT_EQ(keys::kWoodReady, "woodHaventHavested");
    EXPECT_EQ(keys::kTotalWeat, "TotalWeat");
    EXPECT_EQ(keys::kLevelWeat, "Weat_building");
    EXPECT_EQ(keys::kLevelWood, "wood_building");
    EXPECT_EQ(keys::kUpgradeFlagTenkaido, "upgradeTENKAIDObuilding");
    EXPECT_EQ(keys::kUpgradeFlagShirotso, "upgradeShirotsobuilding");
    EXPECT_EQ(keys::kUpgradeFlagWood, "upgradeWoodbuilding");
    EXPECT_EQ(keys::kTrainingFlagTenkaido, "Traing_Tenkaido_troops");
    EXPECT_EQ(keys::kTrainingFlagAzurong, "Traing_Azurong_troops");
    EXPECT_EQ(keys::kTrainingMisakiNow, "TrainingMisakiNow");
    EXPECT_EQ(keys::kTimeWeat, "Timeweat");
    EXPECT_EQ(keys::kTimeWood, "Timewood");
    EXPECT_EQ(keys::kTimeSave, "TimeSave");
    EXPECT_EQ(keys::kTime, "Time");
    // The prefixes are completed by an object's name, so the closing underscore or digit is part
    // of what tells the buildings apart.
    EXPECT_EQ(keys::kUpgradeCountPrefixTenkaido, "Building_UpgradeCount_");
    EXPECT_EQ(keys::kUpgradeCountPrefixShirotso, "Building_UpgradeCount_2");
    EXPECT_EQ(keys::kUpgradeCountPrefixWood, "Building_UpgradeCount_5");
    EXPECT_EQ(keys::kUpgradeCountPrefixWeat, "Building_UpgradeCount_6");
    EXPECT_EQ(keys::kTroopsTrainedPrefixAzurong, "TotalTroopsTrainedAzurong");
    EXPECT_EQ(keys::kCamPosZ, "CamPosZ");
}

TEST(SavedKeys, FamilyRowsPairTheRightKeys) {
    // The fields of a row are all of the same text type, so two keys swapped within a row would
    // still compile; reading them by field name catches that.
    EXPECT_EQ(keys::kWeatHarvestKeys.end_time, "CountdownEndTimeWeat");
    EXPECT_EQ(keys::kWeatHarvestKeys.last_save, "LastSystemTimeWeat");
    EXPECT_EQ(keys::kWeatHarvestKeys.flag, "weatHaventHavested");
    EXPECT_EQ(keys::kTenkaidoUpgradeKeys.flag, "upgradeTENKAIDObuilding");
    EXPECT_EQ(keys::kWoodUpgradeKeys.end_time, "CountdownEndTimeWoodBuilding");
    EXPECT_EQ(keys::kMisakiTrainingKeys.last_save, "LastSystemTimeMisakiTroops");
    EXPECT_EQ(keys::kAzurongTrainingKeys.flag, "Traing_Azurong_troops");
    EXPECT_EQ(keys::kShirotsoTroopKeys.total, "Shirotso_troops");
    EXPECT_EQ(keys::kShirotsoTroopKeys.order, "TrainingShirotsoNow");
    // The same text as kTrainingFlagTenkaido: this row and the Tenkaido training use one flag.
    EXPECT_EQ(keys::kEnergyRecoveryTimeKeys.flag, "Traing_Tenkaido_troops");
    EXPECT_EQ(keys::kUpgradeTenkaidoBuildingTimeKeys.save_time, "TimeTenkaidoBuilding");
}

TEST(SavedKeys, CountdownsNeverShareAKey) {
    // Two countdowns on one key would overwrite each other's end times.
    const keys::CountdownKeys rows[] = {
        keys::kWeatHarvestKeys,     keys::kWoodHarvestKeys,      keys::kTenkaidoUpgradeKeys,
        keys::kShirotsoUpgradeKeys, keys::kMisakiUpgradeKeys,    keys::kAzurongUpgradeKeys,
        keys::kWeatUpgradeKeys,     keys::kWoodUpgradeKeys,      keys::kTenkaidoTrainingKeys,
        keys::kShirotsoTrainingKeys, keys::kMisakiTrainingKeys,  keys::kAzurongTrainingKeys,
    };
    // One set for all three kinds of key, so an end time that equals another row's flag is caught
    // too. The twelve rows must give 36 different texts.
    std::set<std::string_view> seen;
    for (const auto& row : rows) {
        // insert reports false in second when the text is already there, and the message then
        // names the repeated key.
        EXPECT_TRUE(seen.insert(row.end_time).second) << row.end_time;
        EXPECT_TRUE(seen.insert(row.last_save).second) << row.last_save;
        EXPECT_TRUE(seen.insert(row.flag).second) << row.flag;
    }
}

}  // namespace
