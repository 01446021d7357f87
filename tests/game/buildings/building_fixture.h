/*
 * Builds the objects around one upgradable building and wires them by hand, so that tests can
 * drive an upgrade from the button click to its reward without loading the game's scene. One
 * template serves the barracks, wheat and wood buildings, and compile-time flags choose the few
 * links that differ. A click starts the countdown, which holds links to the building, the price,
 * the stores and the reward tracker. Tests set prices and stored keys first, then call build(),
 * then run frames and read the results through the public pointers.
 */
#pragma once

#include <string>
#include <type_traits>

#include "../inventory/inventory_fixture.h"
#include "engine/ui.h"
#include "engine/world_objects.h"
#include "game/buildings/building_levels.h"
#include "game/buildings/upgrade_button.h"
#include "game/power/player_power.h"
#include "game/resources/cost_labels.h"
#include "game/resources/player_weat.h"
#include "game/rewards/milestone_trackers.h"
#include "game/buildings/upgrade_countdowns.h"
#include "support/test_world.h"

namespace testing_support {

// One upgradable building as the game scene wires it: its level component and upgrade menu,
// its upgrade countdown with overlay, timer holder and labels, its price holder and upgrade
// button, the wood and wheat stores, the power store, its milestone tracker and the inventory.
// build() again after reopen() is a restart.
template <class Level, class Countdown>
struct BuildingScene {
    // Tests for a base class, so that each barracks type deriving from it matches, while the wood
    // and wheat buildings are matched by exact type.
    static constexpr bool kBarracks = std::is_base_of_v<game::BarracksLevel, Level>;
    static constexpr bool kWood = std::is_same_v<Level, game::Upgrade_Wood_Building>;
    static constexpr bool kWeat = std::is_same_v<Level, game::Upgrade_Weat_Building>;

    TestWorld& t;
    // Copied into the price holder by build(), so a test that wants another price must set it
    // before that call.
    float firstWoodCosting = 30;  // the scene's price holder value at level 0
    // Read by build() for barracks only; the other buildings get no slider.
    float sceneSliderMax = 25;    // the scene's order limit at level 0

    // Initialised from t, so it must stay declared after it: members are constructed in
    // declaration order.
    InventoryScene inv{t};
    // These pointers are null until build() and are set afresh by each call, so a copy taken
    // before a rebuild still points at the earlier objects. The slider stays null for the wood and
    // wheat buildings.
    Level* level = nullptr;
    Countdown* countdown = nullptr;
    game::woodCost* price = nullptr;
    game::PlayerWood* wood = nullptr;
    game::PlayerWeat* wheat = nullptr;
    game::PlayerPower* power = nullptr;
    game::BuildingUpgradeTracker* tracker = nullptr;
    game::TenkaidoUpgradeButton* upgradeButton = nullptr;
    engine::Button* button = nullptr;
    engine::Slider* slider = nullptr;
    engine::PanelGroup* overlay = nullptr;
    engine::GameObject* timerHolder = nullptr;
    engine::GameObject* arrow = nullptr;
    engine::GameObject* costDisplay = nullptr;
    engine::GameObject* costIcon = nullptr;
    engine::GameObject* buttonObject = nullptr;
    engine::Label* screenTimer = nullptr;
    engine::Label* worldTimer = nullptr;
    engine::Label *next = nullptr, *next2 = nullptr, *current = nullptr, *capacity = nullptr, *previous = nullptr,
                  *bonus = nullptr, *title = nullptr, *overBuilding = nullptr;

    // Creates nothing in the world itself, which leaves room to prepare the store before build().
    explicit BuildingScene(TestWorld& world) : t(world) {}

    engine::Label* label(const std::string& name, engine::GameObject& parent, const std::string& text) {
        auto& l = t.w().create(name, &parent).template add<engine::Label>();
        l.set_text(text);
        return &l;
    }

    void build() {
        engine::World& w = t.w();
        // Written before this function creates any object, so that whatever reads the key at
        // creation finds it. A value already stored is kept, which matters when build() runs again
        // as a restart.
        if (!t.store.has_key("StarterPackGiven")) t.store.set_int("StarterPackGiven", 1);
        inv.build();
        wood = &w.create("PlayerWood").add<game::PlayerWood>();
        wheat = &w.create("PlayerWeat").add<game::PlayerWeat>();
        power = &w.create("PlayerPower").add<game::PlayerPower>();
        power->PowerText = label("PowerText", power->game_object(), "");
        wood->weatText = label("WoodText", wood->game_object(), "");
        wheat->weatText = label("WeatText", wheat->game_object(), "");
        tracker = &w.create("UpgradeTracker").add<game::BuildingUpgradeTracker>();
        // Copies the pointer as it is now, so inv.build() has to come first.
        tracker->rewardSystem = inv.rewards;
        tracker->countToReward = 1;
        tracker->tenkaidoReward = true;
        tracker->tenkaidoRMenu = &w.create("RewardPopup");
        tracker->tenkaidoRMenu->hide();

        // The upgrade menu, with the scene's level-1 texts.
        auto& menu = w.create("UpgradeMenu");
        next = label("NextLevel", menu, "2");
        next2 = label("NextLeve2", menu, "2");
        current = label("CurrentLevel2", menu, "1");
        // This text and the next are recognisable fillers: a test can tell a label that was
        // rewritten from one left alone.
        capacity = label("TrainingCapacity", menu, "scene capacity");
        previous = label("previousTrainingCapacity", menu, "scene previous");
        bonus = label("AttackBounc", menu, "0%");
        title = label("BuildingTitle", menu, "Barracks");
        arrow = &w.create("Arrow", &menu);
        costDisplay = &w.create("UpgradeCost", &menu);
        // The price sits on the cost display object itself. The button, the level and the
        // countdown are all handed that same object below, so they share one price.
        price = &costDisplay->add<game::woodCost>();
        price->woodCosting = firstWoodCosting;
        price->woodCostValue = label("Value", *costDisplay, "");
        costIcon = &w.create("CostIcon", &menu);
        buttonObject = &w.create("UpgradeButton", &menu);
        button = &buttonObject->add<engine::Button>();
        upgradeButton = &buttonObject->add<game::TenkaidoUpgradeButton>();
        upgradeButton->ToBeTraining = costDisplay;
        // Despite the field's name this is the wood store, as it is for the countdown's weat
        // further down: upgrades are linked to wood whichever building is built.
        upgradeButton->weatValue = &wood->game_object();

        auto& buildingObject = w.create("Building");
        // Level and countdown refer to each other's objects, so both are added before either is
        // wired. Creation hooks do not run inside add() here, which leaves time to fill the
        // fields; no frame may run until build() is done.
        level = &buildingObject.add<Level>();
        auto& timerObject = w.create("UpgradeTimer");
        countdown = &timerObject.add<Countdown>();

        level->NextLevel = next;
        level->NextLeve2 = next2;
        level->CurrentLevel2 = current;
        level->TrainingCapacity = capacity;
        level->previousTrainingCapacity = previous;
        level->AttackBounc = bonus;
        level->BuildingTitle = title;
        level->buildingLevel = label("LevelOverBuilding", buildingObject, "1");
        overBuilding = level->buildingLevel;
        level->TenkaidoUpgradeTimer = &timerObject;
        level->arrow = arrow;
        level->upgradeBuildingButton = buttonObject;
        level->upgradeWeatCost = costDisplay;
        // The branches not taken are never instantiated, so a level type needs only the fields
        // that its own branch names.
        if constexpr (kBarracks) {
            slider = &w.create("OrderSlider", &menu).add<engine::Slider>();
            slider->max_value = sceneSliderMax;
            level->TroopsTrainingCapacitySlider = slider;
        } else if constexpr (kWeat) {
            // The wheat building alone gets the wheat store here; its button and countdown still
            // hold the wood store.
            level->weat = &wheat->game_object();
        } else {
            level->weat = &wood->game_object();
            level->CostIcon = costIcon;
        }

        auto& overlayObject = w.create("UpgradeOverlay");
        overlay = &overlayObject.add<engine::PanelGroup>();
        // Starts closed, as no upgrade is running yet; the timer holder below is left shown.
        overlay->close();
        timerHolder = &w.create("TimerHolder");
        screenTimer = label("ScreenTimer", overlayObject, "");
        worldTimer = label("WorldTimer", *timerHolder, "");
        countdown->countdownTimer = screenTimer;
        countdown->TenkaidoTroopsTimer = worldTimer;
        countdown->trainingTroopsHolder = overlay;
        countdown->TenkaidoTimerHolder = timerHolder;
        countdown->TenkaidoUpgradeBuilding = &buildingObject;
        countdown->weat = &wood->game_object();
        countdown->woodCost = costDisplay;
        countdown->PlayerPower = &power->game_object();
        countdown->upgradeBuildingReward = &tracker->game_object();
        countdown->UpgradeSFX = &timerObject.add<engine::AudioSource>();
        // sounds() counts by this clip name, so the two must change together.
        countdown->UpgradeSFX->clip = "upgrade";
        // Captures the pointer's value, not the fixture, so this button keeps starting the
        // countdown it was built with even after a later build() has replaced the member.
        button->add_on_click([c = countdown] { c->startTraingOrder(); });
    }

    // Adds each comparison as 0 or 1: two "upgrade" sounds and one "click" in the world's media
    // list give 2. It counts the whole list, so compare with an earlier count to test a single
    // step.
    int sounds() const {
        int n = 0;
        for (const auto& m : t.w().media()) n += m.kind == engine::MediaEvent::Kind::sound && m.name == "upgrade";
        return n;
    }
};

using TenkaidoBuilding = BuildingScene<game::Upgrade_Tenkaido_Building, game::upgradeTenkaidoBuildingCountdown>;
using ShirotsoBuilding = BuildingScene<game::Upgrade_Shirotso_Building, game::upgradeShirotsoBuildingCountdown>;
using MisakiBuilding = BuildingScene<game::Upgrade_Misaki_Building, game::upgradeMisakiBuildingCountdown>;
using AzurongBuilding = BuildingScene<game::Upgrade_Azurong_Building, game::upgradeAzurongBuildingCountdown>;
using WeatBuilding = BuildingScene<game::Upgrade_Weat_Building, game::upgradeWeatBuildingCountdown>;
using WoodBuilding = BuildingScene<game::Upgrade_Wood_Building, game::upgradeWoodBuildingCountdown>;

}  // namespace testing_support
