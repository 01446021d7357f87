/*
 * Counts an activity's remaining seconds down and carries them across pauses and restarts. The
 * base class owns the start, frame, pause, focus and quit steps and calls hooks, through which the
 * harvest and order kinds decide what counts as running, what a finish changes and which labels
 * are drawn. An order runs while its saved flag is 1 and its finish clears it; a harvest finish
 * sets the flag to 1 instead, meaning a field is ready. The start must load the flag and the time
 * before it shows the restored state.
 */
#include "game/timers/elapsed/elapsed_timers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/format.h"
#include "engine/game_object.h"
#include "engine/saturate.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "engine/world_objects.h"
#include "game/buildings/building_levels.h"
#include "game/common/scene_refs.h"
#include "game/resources/cost_labels.h"
#include "game/resources/player_weat.h"
#include "game/saved/time_codec.h"
#include "game/troops/barracks_managers.h"

namespace game {

namespace {

constexpr float kSecondsPerTroop = 7;
constexpr float kWeatPerTroop = 30;
constexpr float kWoodPerCosting = 30;
constexpr float kFirstUpgradeSeconds = 10;

// A floor that saturates instead of overflowing: a stored remaining time can be anything.
long long floor_to_int(float v) {
    // The floor rounds toward minus infinity, so -0.5 becomes -1 where a plain cast would give 0.
    return engine::saturating_cast<std::int32_t>(std::floor(static_cast<double>(v)));
}

float to_float(double v) {
    // NaN leaves before the clamp, which needs ordered values. The clamp itself is needed because
    // converting a double outside float's range is undefined.
    if (std::isnan(v)) return static_cast<float>(v);
    const double limit = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(v, -limit, limit));
}

std::int64_t unix_seconds_now(const engine::Clock& clock) {
    return (clock.utc_now() - engine::kUnixEpochTicks) / engine::kTicksPerSecond;
}

}  // namespace

std::string elapsed_minutes_text(float seconds) {
    // 3725 seconds give 62 whole minutes and a rest of 5, so the text is "62:05".
    return engine::format_two_digits(floor_to_int(seconds / 60.0f)) + ":" +
           engine::format_two_digits(floor_to_int(std::fmod(seconds, 60.0f)));
}

std::string elapsed_hours_text(float seconds) {
    // Whole days vanish: 90061 seconds are 25 hours, 1 minute and 1 second, and show as
    // "01:01:01".
    return engine::format_two_digits(floor_to_int(seconds / 3600.0f) % 24) + ":" +
           engine::format_two_digits(floor_to_int(seconds / 60.0f) % 60) + ":" +
           engine::format_two_digits(floor_to_int(std::fmod(seconds, 60.0f)));
}

// --- ElapsedTimer ------------------------------------------------------------------------------

engine::PreferenceStore& ElapsedTimer::store() const { return world().store(); }

void ElapsedTimer::on_create() { register_instance(); }

void ElapsedTimer::on_start() {
    // The order matters: show_restored_state reads the flag, and restart_adjustment replaces what
    // load_remaining set whenever a stored time exists. Nothing finishes here: an order whose time
    // ran out while the game was closed shows its overlay first and ends in its first frame step.
    load_flag(store().get_int(row_.keys.flag, 0));
    load_remaining();
    world().settings().run_in_background = true;
    restart_adjustment();
    show_restored_state();
}

// The time that passed since the last save comes off the stored remaining time, running or not.
// No limit either way: a clock set back lengthens it.
void ElapsedTimer::restart_adjustment() {
    // With nothing stored yet, timeValue stays at its initial 300, or at the 0 that the upgrade
    // timer's load_remaining gives.
    if (!store().has_key(row_.keys.remaining)) return;
    const float stored = store().get_float(row_.keys.remaining, 0.0f);
    const std::string saved_at = store().get_string(row_.keys.save_time, "");
    const ParsedUnixSeconds parsed = parse_unix_seconds(saved_at);
    if (!parsed.ok()) {
        // Without the moment of saving nothing can be taken off; the timer goes on from where it was.
        world().log().error(std::string(row_.class_name) + ": the saved time \"" + std::string(row_.keys.save_time) +
                            "\" is not a whole number of seconds (\"" + saved_at +
                            "\"); the remaining time is kept as saved");
        timeValue = stored;
        return;
    }
    // With 120 stored at second 1000, a start at second 1050 leaves 70 and one at 1200 leaves -80,
    // which finishes a running timer at its first tick. Both operands become doubles before the
    // subtraction, so an extreme stored number cannot overflow an integer.
    const double elapsed = static_cast<double>(unix_seconds_now(world().clock())) - static_cast<double>(*parsed.value);
    timeValue = to_float(static_cast<double>(stored) - elapsed);
}

void ElapsedTimer::save_step() {
    const ElapsedTimer* source = registered();
    // The registered instance supplies the time, so a second object of the same class would store
    // that one's value, not its own. This value and the save time below form a pair: the restart
    // takes the time since the second off the first, so changing one without the other shifts the
    // result.
    store().set_float(row_.keys.remaining, (source != nullptr ? source : this)->timeValue);
    save_extra();
    store().set_string(row_.keys.save_time, unix_seconds_text(world().clock().utc_now()));
}

void ElapsedTimer::on_frame() {
    if (running()) {
        // The finish comes in the first tick that starts at 0 or below.
        if (timeValue > 0) {
            // The result may drop below 0 and is not clamped: 0.01 left and a step of 0.02 give
            // -0.01, and the finish follows in the next tick.
            timeValue -= static_cast<float>(world().delta_time());
        } else {
            finish_steps();
        }
        // Called after a finish too, so the order kind's label shows the value that finish_steps
        // left.
        after_tick();
        // Its texts show whole seconds, cut down: the next one shows once the time passes below
        // this one's floor.
        if (timeValue > 0 && std::isfinite(timeValue)) {
            // At 12.4 seconds left the next change is due in 0.4. Infinity is kept out because
            // subtracting its floor from it gives NaN.
            world().change_due_in(static_cast<double>(timeValue) - std::floor(static_cast<double>(timeValue)));
        }
    }
    // Drawn while idle as well, unlike the label in after_tick.
    draw_world_label();
}

void ElapsedTimer::GoToMinimize() {
    // Local time is used here and in GoToMaximize, so the two readings compare; the stored save
    // time uses UTC instead. This moment and the flag below live in memory only.
    lastMinimize = world().clock().local_now();
    pausedSinceFocusGain_ = true;
    save_step();
}

// Away time is the time since the pause that this focus gain ends. A focus gain with no pause
// since the last one (the one at start-up, or focus lost and regained while the game ran on)
// was not away at all: measuring it from an old or absent pause would take off time that the
// timer already counted down, or 68 years.
void ElapsedTimer::GoToMaximize() {
    // The mark is read and cleared before the early return, so each pause is used up by the next
    // focus gain even when the threshold blocks the subtraction.
    const bool wasAway = pausedSinceFocusGain_;
    pausedSinceFocusGain_ = false;
    // on_focus has already counted this gain, so a threshold of 1 is met from the first gain on,
    // while addWeat's 2 lets its first gain pass without taking time off.
    if (focusCounter < row_.focus_threshold || !wasAway) return;
    const engine::Ticks awayTicks = world().clock().local_now() - lastMinimize;
    const std::int64_t away =
        std::clamp<std::int64_t>(awayTicks / engine::kTicksPerSecond, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max());
    // Being away for 90 seconds with 60 left gives -30, and a running timer then finishes at its
    // next tick. A local clock set back makes the away time negative and lengthens the timer.
    timeValue -= static_cast<float>(away);
    save_step();
}

void ElapsedTimer::on_pause(bool paused) {
    // The resume call does nothing: away time comes off at the focus gain, through on_focus.
    if (!paused) return;
    GoToMinimize();
    save_step();
}

void ElapsedTimer::on_focus(bool focused) {
    if (!focused) return;
    // The counter stops at its maximum because signed overflow is undefined. It must rise before
    // GoToMaximize, which compares it with the threshold.
    if (focusCounter < std::numeric_limits<std::int32_t>::max()) focusCounter += 1;
    GoToMaximize();
    save_step();
}

void ElapsedTimer::on_quit() {
    // A harvest timer saves here only while its regrow runs, so otherwise the values of its last
    // pause or focus gain remain; the order kind saves in either case.
    if (saves_at_quit()) save_step();
}

// --- Harvest kind ------------------------------------------------------------------------------

void HarvestElapsedTimer::WeatHaventHarvestedVoid() {
    // Clears the ready mark in memory and store, so the next start no longer shows the field as
    // ready. It does not start a regrow, which waits for harvestWeat.
    weatHaventHavested = 0;
    store().set_int(timer_row().keys.flag, 0);
}

void HarvestElapsedTimer::show_ready_field() {
    const std::string_view n = timer_row().class_name;
    if (require(*this, HarvestWeatCollider, n, "HarvestWeatCollider")) HarvestWeatCollider->show();
    if (require(*this, harvestTimerHolder, n, "harvestTimerHolder")) harvestTimerHolder->hide();
}

void HarvestElapsedTimer::show_restored_state() {
    if (weatHaventHavested != 1) return;
    harvestWeat = false;
    show_ready_field();
}

void HarvestElapsedTimer::finish_steps() {
    // The next regrow's length is loaded now, 30 for addWeat and 50 for addWood, but it does not
    // count down in the frame step until harvestWeat is true again.
    timeValue = after_finish_;
    world().log().info("Time Finished");
    harvestWeat = false;
    show_ready_field();
    weatHaventHavested = 1;
    store().set_int(timer_row().keys.flag, 1);
}

void HarvestElapsedTimer::draw_world_label() {
    // This runs at every frame, so the check goes through missing_, which reports an absent label
    // once instead of each time.
    if (missing_.check(*this, HarvestTimer, timer_row().class_name, "HarvestTimer")) {
        HarvestTimer->set_text(elapsed_minutes_text(timeValue));
    }
}

// --- Order kind --------------------------------------------------------------------------------

void OrderElapsedTimer::set_overlay(bool shown) {
    if (!require(*this, trainingTroopsHolder, timer_row().class_name, "trainingTroopsHolder")) return;
    // The three values change together: with alpha alone at 0, an invisible panel would go on
    // catching touches.
    trainingTroopsHolder->alpha = shown ? 1.0f : 0.0f;
    trainingTroopsHolder->interactable = shown;
    trainingTroopsHolder->blocks_raycasts = shown;
}

void OrderElapsedTimer::hide_timer_holder() {
    if (require(*this, TenkaidoTimerHolder, timer_row().class_name, "TenkaidoTimerHolder")) TenkaidoTimerHolder->hide();
}

void OrderElapsedTimer::show_restored_state() {
    if (trainingTenkaidoSave == 1) {
        set_overlay(true);
    } else {
        hide_timer_holder();
    }
}

void OrderElapsedTimer::mark_running() {
    trainingTenkaidoSave = 1;
    store().set_int(timer_row().keys.flag, 1);
}

void OrderElapsedTimer::mark_finished() {
    set_overlay(false);
    trainingTenkaidoSave = 0;
    store().set_int(timer_row().keys.flag, 0);
}

void OrderElapsedTimer::after_tick() {
    if (missing_.check(*this, Energytime, timer_row().class_name, "Energytime")) {
        // The tick that passes 0 can leave a negative value for one frame; the clamp makes this
        // label read "00:00:00" then.
        Energytime->set_text(elapsed_hours_text(std::max(timeValue, 0.0f)));
    }
}

void OrderElapsedTimer::draw_world_label() {
    if (missing_.check(*this, TenkaidoTroopsTimer, timer_row().class_name, "TenkaidoTroopsTimer")) {
        TenkaidoTroopsTimer->set_text(elapsed_hours_text(timeValue));
    }
}

// --- Members -----------------------------------------------------------------------------------

addWeat* addWeat::instance(const engine::World& w) { return w.instance<addWeat>(); }
void addWeat::register_instance() { world().set_instance<addWeat>(this); }
// The destructor calls this, so the world does not keep pointing at a destroyed timer. The virtual
// call is sound there because the class is final.
void addWeat::forget_instance() { world().clear_instance<addWeat>(this); }
const ElapsedTimer* addWeat::registered() const { return instance(world()); }

addWood* addWood::instance(const engine::World& w) { return w.instance<addWood>(); }
void addWood::register_instance() { world().set_instance<addWood>(this); }
void addWood::forget_instance() { world().clear_instance<addWood>(this); }
const ElapsedTimer* addWood::registered() const { return instance(world()); }

energyrecoverytime* energyrecoverytime::instance(const engine::World& w) { return w.instance<energyrecoverytime>(); }
void energyrecoverytime::register_instance() { world().set_instance<energyrecoverytime>(this); }
void energyrecoverytime::forget_instance() { world().clear_instance<energyrecoverytime>(this); }
const ElapsedTimer* energyrecoverytime::registered() const { return instance(world()); }

void energyrecoverytime::save_extra() {
    // Part of every save_step, so the manager is asked to save its troops whenever the remaining
    // time is stored.
    if (auto* m = component_on<Tenkaido_Manager>(*this, TenkaidoManager, "energyrecoverytime", "TenkaidoManager")) {
        m->saveTrainingTroops();
    }
}

// A missing reference skips its step only: the order still ends, so it cannot finish again at
// every frame.
void energyrecoverytime::finish_steps() {
    // Drops any small negative rest, so the labels stand at zero once the order has ended.
    timeValue = 0;
    auto* manager = component_on<Tenkaido_Manager>(*this, TenkaidoManager, "energyrecoverytime", "TenkaidoManager");
    if (manager != nullptr) manager->TrainTenkaidoTroops();
    mark_finished();
    if (manager != nullptr) manager->updateTenkaidoTotalTroops();
    hide_timer_holder();
}

// Neither price nor a running order is checked: the scene's button decides when this is offered.
void energyrecoverytime::startTraingOrder() {
    mark_running();
    set_overlay(true);
    if (auto* m = component_on<Tenkaido_Manager>(*this, TenkaidoManager, "energyrecoverytime", "TenkaidoManager")) {
        // An order of 5 troops takes 35 seconds. Without the manager the previous timeValue stays,
        // and if that is 0 or less the order finishes at the next tick.
        timeValue = kSecondsPerTroop * m->Training;
    }
    auto* priced = component_on<Tenkaido_Manager>(*this, tenkaidoManager, "energyrecoverytime", "tenkaidoManager");
    auto* wheat = component_on<PlayerWeat>(*this, weat, "energyrecoverytime", "weat");
    if (priced != nullptr && wheat != nullptr) {
        // The same 5 troops cost 150 wheat. The total is not clamped, so it can go below 0.
        wheat->Totalweat -= kWeatPerTroop * priced->Training;
        wheat->saveTotalMoney();
    }
}

upgradeTenkaidoBuildingTime* upgradeTenkaidoBuildingTime::instance(const engine::World& w) {
    return w.instance<upgradeTenkaidoBuildingTime>();
}
void upgradeTenkaidoBuildingTime::register_instance() { world().set_instance<upgradeTenkaidoBuildingTime>(this); }
void upgradeTenkaidoBuildingTime::forget_instance() { world().clear_instance<upgradeTenkaidoBuildingTime>(this); }
const ElapsedTimer* upgradeTenkaidoBuildingTime::registered() const { return instance(world()); }

// The initial 300 never survives the start: the stored remaining time, or 0.
void upgradeTenkaidoBuildingTime::load_remaining() {
    timeValue = store().get_float(timer_row().keys.remaining, 0.0f);
}

void upgradeTenkaidoBuildingTime::finish_steps() {
    constexpr std::string_view n = "upgradeTenkaidoBuildingTime";
    timeValue = 0;
    if (auto* level = component_on<Upgrade_Tenkaido_Building>(*this, TenkaidoUpgradeBuilding, n,
                                                              "TenkaidoUpgradeBuilding")) {
        level->upgradeTenkaidoBuilding();
    }
    mark_finished();
    hide_timer_holder();
    if (require(*this, UpgradeSFX, n, "UpgradeSFX")) UpgradeSFX->play();
}

void upgradeTenkaidoBuildingTime::startTraingOrder() {
    constexpr std::string_view n = "upgradeTenkaidoBuildingTime";
    mark_running();
    if (require(*this, TenkaidoTimerHolder, n, "TenkaidoTimerHolder")) TenkaidoTimerHolder->show();
    set_overlay(true);
    // The type needs its namespace here because the member woodCost hides the class of the same
    // name.
    auto* price = component_on<game::woodCost>(*this, woodCost, n, "woodCost");
    auto* wood = component_on<PlayerWood>(*this, weat, n, "weat");
    if (price != nullptr && wood != nullptr) {
        // The cost is a multiple of 30: a woodCosting of 4 takes 120 wood.
        wood->Totalwood -= kWoodPerCosting * price->woodCosting;
        wood->saveTotalMoney();
    }
    auto* level = component_on<Upgrade_Tenkaido_Building>(*this, TenkaidoUpgradeBuilding, n, "TenkaidoUpgradeBuilding");
    if (level != nullptr && level->TenkaidoBuildingLevel == 0) timeValue = kFirstUpgradeSeconds;
}

}  // namespace game
