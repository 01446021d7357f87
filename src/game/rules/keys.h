#pragma once

#include <string_view>

// Every key of the saved game, spelled as the save has always spelled them. Old saves depend on
// the misspellings ("Traing_", "Havested", "Weat") and the odd capitals: never "fix" one.
namespace game::keys {

// --- Resources and power: PlayerWeat, PlayerWood, PlayerPower (floats) ---
inline constexpr std::string_view kTotalWeat = "TotalWeat";
inline constexpr std::string_view kTotalWood = "TotalWood";
inline constexpr std::string_view kTotalPower = "TotalPower";

// --- Harvest fields: addWeatCountdown, addWoodCountdown (and the older addWeat, addWood) ---
// Ready flags (integer): 1 = field ready, 0 = harvested and regrowing.
inline constexpr std::string_view kWeatReady = "weatHaventHavested";
inline constexpr std::string_view kWoodReady = "woodHaventHavested";
// Ticks texts.
inline constexpr std::string_view kCountdownEndTimeWeat = "CountdownEndTimeWeat";
inline constexpr std::string_view kLastSystemTimeWeat = "LastSystemTimeWeat";
inline constexpr std::string_view kCountdownEndTimeWood = "CountdownEndTimeWood";
inline constexpr std::string_view kLastSystemTimeWood = "LastSystemTimeWood";

// --- Building levels (integer L, 0..29): Upgrade_<Building>_Building ---
inline constexpr std::string_view kLevelTenkaido = "Tenkaido_building";
inline constexpr std::string_view kLevelShirotso = "Shirotso_building";
inline constexpr std::string_view kLevelMisaki = "Misaki_building";
inline constexpr std::string_view kLevelAzurong = "Azurong_building";
inline constexpr std::string_view kLevelWeat = "Weat_building";
inline constexpr std::string_view kLevelWood = "wood_building";

// --- Building upgrades in progress: upgrade<Building>BuildingCountdown ---
// In-progress flags (integer). Only the Tenkaido one is in capitals.
inline constexpr std::string_view kUpgradeFlagTenkaido = "upgradeTENKAIDObuilding";
inline constexpr std::string_view kUpgradeFlagShirotso = "upgradeShirotsobuilding";
inline constexpr std::string_view kUpgradeFlagMisaki = "upgradeMisakibuilding";
inline constexpr std::string_view kUpgradeFlagAzurong = "upgradeAzurongbuilding";
inline constexpr std::string_view kUpgradeFlagWeat = "upgradeWeatbuilding";
inline constexpr std::string_view kUpgradeFlagWood = "upgradeWoodbuilding";
// Ticks texts.
inline constexpr std::string_view kCountdownEndTimeTenkaidoBuilding = "CountdownEndTimeTenkaidoBuilding";
inline constexpr std::string_view kCountdownEndTimeShirotsoBuilding = "CountdownEndTimeShirotsoBuilding";
inline constexpr std::string_view kCountdownEndTimeMisakiBuilding = "CountdownEndTimeMisakiBuilding";
inline constexpr std::string_view kCountdownEndTimeAzurongBuilding = "CountdownEndTimeAzurongBuilding";
inline constexpr std::string_view kCountdownEndTimeWeatBuilding = "CountdownEndTimeWeatBuilding";
inline constexpr std::string_view kCountdownEndTimeWoodBuilding = "CountdownEndTimeWoodBuilding";
inline constexpr std::string_view kLastSystemTimeTenkaidoBuilding = "LastSystemTimeTenkaidoBuilding";
inline constexpr std::string_view kLastSystemTimeShirotsoBuilding = "LastSystemTimeShirotsoBuilding";
inline constexpr std::string_view kLastSystemTimeMisakiBuilding = "LastSystemTimeMisakiBuilding";
inline constexpr std::string_view kLastSystemTimeAzurongBuilding = "LastSystemTimeAzurongBuilding";
inline constexpr std::string_view kLastSystemTimeWeatBuilding = "LastSystemTimeWeatBuilding";
inline constexpr std::string_view kLastSystemTimeWoodBuilding = "LastSystemTimeWoodBuilding";

// --- Troops: <Type>_Manager (floats) and the training countdowns ---
inline constexpr std::string_view kTenkaidoTroops = "Tenkaido_troops";
inline constexpr std::string_view kShirotsoTroops = "Shirotso_troops";
inline constexpr std::string_view kMisakiTroops = "Misaki_troops";
inline constexpr std::string_view kAzurongTroops = "Azurong_troops";
// Size of the running order, 0 when idle.
inline constexpr std::string_view kTrainingTenkaidoNow = "TrainingTenkaidoNow";
inline constexpr std::string_view kTrainingShirotsoNow = "TrainingShirotsoNow";
inline constexpr std::string_view kTrainingMisakiNow = "TrainingMisakiNow";
inline constexpr std::string_view kTrainingAzurongNow = "TrainingAzurongNow";
// In-progress flags (integer), "Traing_" as saved.
inline constexpr std::string_view kTrainingFlagTenkaido = "Traing_Tenkaido_troops";
inline constexpr std::string_view kTrainingFlagShirotso = "Traing_Shirotso_troops";
inline constexpr std::string_view kTrainingFlagMisaki = "Traing_Misaki_troops";
inline constexpr std::string_view kTrainingFlagAzurong = "Traing_Azurong_troops";
// Ticks texts.
inline constexpr std::string_view kCountdownEndTimeTenkaidoTroops = "CountdownEndTimeTenkaidoTroops";
inline constexpr std::string_view kCountdownEndTimeShirotsoTroops = "CountdownEndTimeShirotsoTroops";
inline constexpr std::string_view kCountdownEndTimeMisakiTroops = "CountdownEndTimeMisakiTroops";
inline constexpr std::string_view kCountdownEndTimeAzurongTroops = "CountdownEndTimeAzurongTroops";
inline constexpr std::string_view kLastSystemTimeTenkaidoTroops = "LastSystemTimeTenkaidoTroops";
inline constexpr std::string_view kLastSystemTimeShirotsoTroops = "LastSystemTimeShirotsoTroops";
inline constexpr std::string_view kLastSystemTimeMisakiTroops = "LastSystemTimeMisakiTroops";
inline constexpr std::string_view kLastSystemTimeAzurongTroops = "LastSystemTimeAzurongTroops";

// --- Older elapsed-time timers: remaining seconds (float) and Unix-seconds text, in pairs ---
inline constexpr std::string_view kTimeSaveWeat = "TimeSaveWeat";
inline constexpr std::string_view kTimeWeat = "Timeweat";
inline constexpr std::string_view kTimeSaveWood = "TimeSaveWood";
inline constexpr std::string_view kTimeWood = "Timewood";
inline constexpr std::string_view kTimeSave = "TimeSave";  // energyrecoverytime
inline constexpr std::string_view kTime = "Time";
inline constexpr std::string_view kTimeSaveTenkaidoBuilding = "TimeSaveTenkaidoBuilding";
inline constexpr std::string_view kTimeTenkaidoBuilding = "TimeTenkaidoBuilding";

// --- Inventory and rewards: Inventory, InventoryNotification, the milestone trackers ---
inline constexpr std::string_view kInventoryData = "InventoryData";
inline constexpr std::string_view kStarterPackGiven = "StarterPackGiven";
inline constexpr std::string_view kNewItemCount = "NewItemCount";
// BuildingUpgradeTracker prefixes, followed by the tracker's object name. The first has no "1".
inline constexpr std::string_view kUpgradeCountPrefixTenkaido = "Building_UpgradeCount_";
inline constexpr std::string_view kUpgradeCountPrefixShirotso = "Building_UpgradeCount_2";
inline constexpr std::string_view kUpgradeCountPrefixMisaki = "Building_UpgradeCount_3";
inline constexpr std::string_view kUpgradeCountPrefixAzurong = "Building_UpgradeCount_4";
inline constexpr std::string_view kUpgradeCountPrefixWood = "Building_UpgradeCount_5";
inline constexpr std::string_view kUpgradeCountPrefixWeat = "Building_UpgradeCount_6";
// Troop training tracker prefixes, followed by the tracker's object name.
inline constexpr std::string_view kTroopsTrainedPrefixTenkaido = "TotalTroopsTrainedTenkaido";
inline constexpr std::string_view kTroopsTrainedPrefixShirotso = "TotalTroopsTrainedShirotso";
inline constexpr std::string_view kTroopsTrainedPrefixMisaki = "TotalTroopsTrainedMisaki";
inline constexpr std::string_view kTroopsTrainedPrefixAzurong = "TotalTroopsTrainedAzurong";

// --- Player profile and screen state: PlayerManager, CreateUsernameManager, ImportantMsg,
// CameraPostionSaver ---
inline constexpr std::string_view kUsername = "Username";
inline constexpr std::string_view kRemoveCreateUsername = "RemoveCreateUsername";
inline constexpr std::string_view kHasSeenMessage = "HasSeenMessage";
inline constexpr std::string_view kCamPosX = "CamPosX";
inline constexpr std::string_view kCamPosY = "CamPosY";
inline constexpr std::string_view kCamPosZ = "CamPosZ";
// Our own: the camera's zoom at the last quit (its view height in world units).
inline constexpr std::string_view kCamViewHeight = "CamViewHeight";
// Our own: 1 when the position above was saved on a screen held upright (the empire's upright
// arrangement); a position of the other arrangement is not restored. Absent: sideways.
inline constexpr std::string_view kCamUpright = "CamUpright";
// Our own: the player's text size in percent (100, 125, 150), TextSizeSetting.
inline constexpr std::string_view kTextSize = "TextSize";

// --- The desktop window, our own: its windowed size and position (integers, screen pixels) and
// whether it was fullscreen (1) at the last change. Absent: 1280x720, centred, windowed.
inline constexpr std::string_view kWindowX = "Window.X";
inline constexpr std::string_view kWindowY = "Window.Y";
inline constexpr std::string_view kWindowWidth = "Window.Width";
inline constexpr std::string_view kWindowHeight = "Window.Height";
inline constexpr std::string_view kWindowFullscreen = "Window.Fullscreen";
// --- Our own: the settings' "Tell me when something finishes" (integer 1 on, 0 off; absent:
// not chosen yet, which the page takes as a reason to ask once) ---
inline constexpr std::string_view kTellWhenFinished = "TellWhenFinished";
// --- Our own: the settings' "Also when a field is ready" (integer 1 on, 0 or absent off); told only
// while the one above is on ---
inline constexpr std::string_view kTellWhenFieldReady = "TellWhenFieldReady";

// --- Rows for the families ---

// A persistent countdown: its two ticks texts and its flag (ready flag for the harvest members,
// in-progress flag for the others).
struct CountdownKeys {
    std::string_view end_time;
    std::string_view last_save;
    std::string_view flag;
};

inline constexpr CountdownKeys kWeatHarvestKeys{kCountdownEndTimeWeat, kLastSystemTimeWeat, kWeatReady};
inline constexpr CountdownKeys kWoodHarvestKeys{kCountdownEndTimeWood, kLastSystemTimeWood, kWoodReady};

inline constexpr CountdownKeys kTenkaidoUpgradeKeys{
    kCountdownEndTimeTenkaidoBuilding, kLastSystemTimeTenkaidoBuilding, kUpgradeFlagTenkaido};
inline constexpr CountdownKeys kShirotsoUpgradeKeys{
    kCountdownEndTimeShirotsoBuilding, kLastSystemTimeShirotsoBuilding, kUpgradeFlagShirotso};
inline constexpr CountdownKeys kMisakiUpgradeKeys{
    kCountdownEndTimeMisakiBuilding, kLastSystemTimeMisakiBuilding, kUpgradeFlagMisaki};
inline constexpr CountdownKeys kAzurongUpgradeKeys{
    kCountdownEndTimeAzurongBuilding, kLastSystemTimeAzurongBuilding, kUpgradeFlagAzurong};
inline constexpr CountdownKeys kWeatUpgradeKeys{
    kCountdownEndTimeWeatBuilding, kLastSystemTimeWeatBuilding, kUpgradeFlagWeat};
inline constexpr CountdownKeys kWoodUpgradeKeys{
    kCountdownEndTimeWoodBuilding, kLastSystemTimeWoodBuilding, kUpgradeFlagWood};

inline constexpr CountdownKeys kTenkaidoTrainingKeys{
    kCountdownEndTimeTenkaidoTroops, kLastSystemTimeTenkaidoTroops, kTrainingFlagTenkaido};
inline constexpr CountdownKeys kShirotsoTrainingKeys{
    kCountdownEndTimeShirotsoTroops, kLastSystemTimeShirotsoTroops, kTrainingFlagShirotso};
inline constexpr CountdownKeys kMisakiTrainingKeys{
    kCountdownEndTimeMisakiTroops, kLastSystemTimeMisakiTroops, kTrainingFlagMisaki};
inline constexpr CountdownKeys kAzurongTrainingKeys{
    kCountdownEndTimeAzurongTroops, kLastSystemTimeAzurongTroops, kTrainingFlagAzurong};

// A barracks manager: its troop total and the size of its running order.
struct TroopKeys {
    std::string_view total;
    std::string_view order;
};

inline constexpr TroopKeys kTenkaidoTroopKeys{kTenkaidoTroops, kTrainingTenkaidoNow};
inline constexpr TroopKeys kShirotsoTroopKeys{kShirotsoTroops, kTrainingShirotsoNow};
inline constexpr TroopKeys kMisakiTroopKeys{kMisakiTroops, kTrainingMisakiNow};
inline constexpr TroopKeys kAzurongTroopKeys{kAzurongTroops, kTrainingAzurongNow};

// An older elapsed-time timer: remaining seconds (float), Unix-seconds text of that save, and the
// flag it shares with the newer countdown of the same activity.
struct ElapsedTimerKeys {
    std::string_view remaining;
    std::string_view save_time;
    std::string_view flag;
};

// --- Keys of our own (new names; the old keys above keep theirs) ---
// Whole seconds the game scene has run (integer), for the statistics and the import's question.
inline constexpr std::string_view kSecondsPlayed = "Stats.SecondsPlayed";
// The first session's pointer (integers, 0 while to do, 1 once done or skipped).
inline constexpr std::string_view kFirstHarvest = "FirstSteps.Harvest";
inline constexpr std::string_view kFirstUpgrade = "FirstSteps.Upgrade";
inline constexpr std::string_view kFirstTraining = "FirstSteps.Training";
// The statistics: when the empire was founded (text, ticks of a UTC time), what was harvested and
// spent (floats), the best rank (integer), and a sample an hour ("Stats.Sample.0" to
// "Stats.Sample.167", texts "<ticks> <power> <wheat> <wood>") in a ring whose next place is
// "Stats.SampleNext" (integer).
inline constexpr std::string_view kFounded = "Stats.Founded";
inline constexpr std::string_view kWheatHarvested = "Stats.WheatHarvested";
inline constexpr std::string_view kWoodHarvested = "Stats.WoodHarvested";
inline constexpr std::string_view kWheatSpent = "Stats.WheatSpent";
inline constexpr std::string_view kWoodSpent = "Stats.WoodSpent";
inline constexpr std::string_view kBestRank = "Stats.BestRank";
inline constexpr std::string_view kSampleNext = "Stats.SampleNext";
inline constexpr std::string_view kSamplePrefix = "Stats.Sample.";

inline constexpr ElapsedTimerKeys kAddWeatKeys{kTimeSaveWeat, kTimeWeat, kWeatReady};
inline constexpr ElapsedTimerKeys kAddWoodKeys{kTimeSaveWood, kTimeWood, kWoodReady};
inline constexpr ElapsedTimerKeys kEnergyRecoveryTimeKeys{kTimeSave, kTime, kTrainingFlagTenkaido};
inline constexpr ElapsedTimerKeys kUpgradeTenkaidoBuildingTimeKeys{
    kTimeSaveTenkaidoBuilding, kTimeTenkaidoBuilding, kUpgradeFlagTenkaido};

}  // namespace game::keys
