#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/clock.h"
#include "engine/component.h"
#include "game/common/report_once.h"
#include "game/rules/keys.h"

namespace engine {
class AudioSource;
class GameObject;
class Label;
class PanelGroup;
}  // namespace engine

// The older family of timers, kept for saves and scenes that use them; the game scene runs the
// persistent countdowns instead. A remaining time in seconds, lowered every frame, stored with the
// Unix second of storing at every pause, focus gain and quit, and shortened by the time that
// passed when the game comes back. They share their flags with the persistent countdowns of the
// same activities, so a scene carries one family or the other, never both: with both, one order
// would be finished twice.
//
// The mechanism is ElapsedTimer; HarvestElapsedTimer and OrderElapsedTimer are its two kinds; the
// four members are final classes that hand their row to their kind and add their own steps.
namespace game {

// "{0:00}:{1:00}": whole minutes (not wrapped) and seconds, each a floor; signs follow the value.
std::string elapsed_minutes_text(float seconds);
// "{0:00}:{1:00}:{2:00}": hours modulo 24, minutes modulo 60 and seconds, each a floor.
std::string elapsed_hours_text(float seconds);

struct ElapsedTimerRow {
    std::string_view class_name;  // for log lines
    keys::ElapsedTimerKeys keys;
    std::int32_t focus_threshold;  // focus gains before away time is taken off
};

class ElapsedTimer : public engine::Component {
public:
    float timeValue = 300;
    std::int32_t focusCounter = 0;
    engine::Ticks lastMinimize = 0;  // local ticks of the last pause

    void on_create() override;
    void on_start() override;
    void on_frame() override;
    void on_pause(bool paused) override;
    void on_focus(bool focused) override;
    void on_quit() override;

    void GoToMinimize();
    void GoToMaximize();

protected:
    explicit ElapsedTimer(const ElapsedTimerRow& row) : row_(row) {}

    const ElapsedTimerRow& timer_row() const { return row_; }
    engine::PreferenceStore& store() const;
    void save_step();

    // --- what a member or kind decides
    virtual void register_instance() = 0;
    virtual void forget_instance() = 0;
    // The `instance` of the member's class, whose remaining time the save steps store.
    virtual const ElapsedTimer* registered() const = 0;
    virtual void load_flag(std::int32_t flag) = 0;
    virtual void load_remaining() {}
    virtual void show_restored_state() = 0;
    virtual bool running() const = 0;
    virtual void finish_steps() = 0;
    virtual void after_tick() {}
    virtual void draw_world_label() = 0;
    virtual bool saves_at_quit() const = 0;
    virtual void save_extra() {}

    ReportOnce missing_;

private:
    void restart_adjustment();

    ElapsedTimerRow row_;
    bool pausedSinceFocusGain_ = false;
};

// --- Harvest kind: a field's regrow -------------------------------------------------------------

struct HarvestTimerRow {
    ElapsedTimerRow timer;
    float after_finish;  // the next regrow's length
};

class HarvestElapsedTimer : public ElapsedTimer {
public:
    bool harvestWeat = false;  // runs while true; only the scene sets it
    std::int32_t weatHaventHavested = 0;
    engine::Label* HarvestTimer = nullptr;
    engine::GameObject* HarvestWeatCollider = nullptr;
    engine::GameObject* harvestTimerHolder = nullptr;

    void WeatHaventHarvestedVoid();

protected:
    explicit HarvestElapsedTimer(const HarvestTimerRow& row) : ElapsedTimer(row.timer), after_finish_(row.after_finish) {}

    void load_flag(std::int32_t flag) override { weatHaventHavested = flag; }
    void show_restored_state() override;
    bool running() const override { return harvestWeat; }
    void finish_steps() override;
    void draw_world_label() override;
    bool saves_at_quit() const override { return harvestWeat; }

private:
    void show_ready_field();

    float after_finish_;
};

// --- Order kind: a training order or an upgrade ------------------------------------------------

class OrderElapsedTimer : public ElapsedTimer {
public:
    std::int32_t trainingTenkaidoSave = 0;  // runs while 1
    engine::Label* Energytime = nullptr;
    engine::Label* TenkaidoTroopsTimer = nullptr;
    engine::PanelGroup* trainingTroopsHolder = nullptr;
    engine::GameObject* TenkaidoTimerHolder = nullptr;
    engine::GameObject* weat = nullptr;  // carries the wheat store (training) or the wood store (upgrade)

    virtual void startTraingOrder() = 0;

protected:
    using ElapsedTimer::ElapsedTimer;

    void load_flag(std::int32_t flag) override { trainingTenkaidoSave = flag; }
    void show_restored_state() override;
    bool running() const override { return trainingTenkaidoSave == 1; }
    void after_tick() override;
    void draw_world_label() override;
    bool saves_at_quit() const override { return true; }

    void mark_running();
    // Overlay transparent and letting touches through, flag 0 in memory and in the store.
    void mark_finished();
    void set_overlay(bool shown);
    void hide_timer_holder();
};

// --- Members -----------------------------------------------------------------------------------

inline constexpr HarvestTimerRow kAddWeatRow{{"addWeat", keys::kAddWeatKeys, 2}, 30};
inline constexpr HarvestTimerRow kAddWoodRow{{"addWood", keys::kAddWoodKeys, 1}, 50};
inline constexpr ElapsedTimerRow kEnergyRecoveryTimeRow{"energyrecoverytime", keys::kEnergyRecoveryTimeKeys, 1};
inline constexpr ElapsedTimerRow kUpgradeTenkaidoBuildingTimeRow{"upgradeTenkaidoBuildingTime",
                                                                 keys::kUpgradeTenkaidoBuildingTimeKeys, 1};

class addWeat final : public HarvestElapsedTimer {
public:
    addWeat() : HarvestElapsedTimer(kAddWeatRow) {}
    ~addWeat() override { forget_instance(); }
    static addWeat* instance(const engine::World& w);

protected:
    void register_instance() override;
    void forget_instance() override;
    const ElapsedTimer* registered() const override;
};

class addWood final : public HarvestElapsedTimer {
public:
    addWood() : HarvestElapsedTimer(kAddWoodRow) {}
    ~addWood() override { forget_instance(); }
    static addWood* instance(const engine::World& w);

protected:
    void register_instance() override;
    void forget_instance() override;
    const ElapsedTimer* registered() const override;
};

// A Tenkaido training order, 7 seconds and 30 wheat per troop.
class energyrecoverytime final : public OrderElapsedTimer {
public:
    engine::GameObject* TenkaidoManager = nullptr;  // the order's size and the finish calls
    engine::GameObject* tenkaidoManager = nullptr;  // the order's size for the price

    energyrecoverytime() : OrderElapsedTimer(kEnergyRecoveryTimeRow) {}
    ~energyrecoverytime() override { forget_instance(); }
    static energyrecoverytime* instance(const engine::World& w);

    void startTraingOrder() override;

protected:
    void register_instance() override;
    void forget_instance() override;
    const ElapsedTimer* registered() const override;
    void finish_steps() override;
    void save_extra() override;
};

// An upgrade of the Tenkaido barracks: 10 seconds from level 0. At higher levels it keeps the
// remaining time it has, 0 after an earlier upgrade, so such an upgrade completes at the next
// tick: this family never had durations for later levels.
class upgradeTenkaidoBuildingTime final : public OrderElapsedTimer {
public:
    engine::GameObject* TenkaidoUpgradeBuilding = nullptr;  // carries Upgrade_Tenkaido_Building
    engine::GameObject* woodCost = nullptr;                 // carries the barracks' woodCost
    engine::GameObject* PlayerPower = nullptr;              // the power store; this family adds no power
    engine::AudioSource* UpgradeSFX = nullptr;

    upgradeTenkaidoBuildingTime() : OrderElapsedTimer(kUpgradeTenkaidoBuildingTimeRow) {}
    ~upgradeTenkaidoBuildingTime() override { forget_instance(); }
    static upgradeTenkaidoBuildingTime* instance(const engine::World& w);

    void startTraingOrder() override;

protected:
    void register_instance() override;
    void forget_instance() override;
    const ElapsedTimer* registered() const override;
    void load_remaining() override;
    void finish_steps() override;
};

}  // namespace game
