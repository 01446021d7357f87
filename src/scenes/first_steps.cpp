/*
 * Builds a pointer in the empire view, a line of text with an arrow, and gives its FirstSteps
 * component three steps in turn: harvest, upgrade, train. Each step carries a store key, a text
 * and two callbacks: one picks the object to point at, or null when there is none, and the other
 * tells whether the step is done. The callbacks run after the builder has returned, so they
 * capture object pointers and never the GameParts. Those pointers are copied here, so the fields,
 * buildings, menus and popups they name must already exist.
 */
#include <array>
#include <memory>
#include <vector>

#include "engine/ui.h"
#include "engine/world.h"
#include "engine/world_objects.h"
#include "game/buildings/building_levels.h"
#include "game/hints/first_steps.h"
#include "game/rules/barracks_table.h"
#include "game/rules/keys.h"
#include "scenes/game_parts.h"
#include "scenes/layout.h"
#include "scenes/popup_queue.h"
#include "scenes/style.h"

// The first session's pointer (game/hints/first_steps.h): what it points at for each step and
// when a step is done, read from the scene's own objects.
namespace scenes {

namespace {

// Null counts as not shown, so an optional object or the result of a child lookup can be passed
// directly. An object under a hidden parent does not count either, even if it is active itself.
bool shown(const engine::GameObject* o) { return o != nullptr && o->active_in_hierarchy(); }

// The building levels (the parts themselves are gone once the scene is built: only the objects
// and components they name stay).
std::vector<const game::BuildingLevel*> building_levels(const GameParts& p) {
    std::vector<const game::BuildingLevel*> levels;
    for (const Barracks& b : p.barracks) levels.push_back(b.upgrade_menu.panel->get<game::BuildingLevel>());
    levels.push_back(p.wheat_building.upgrade_menu.panel->get<game::BuildingLevel>());
    levels.push_back(p.wood_building.upgrade_menu.panel->get<game::BuildingLevel>());
    return levels;
}

}  // namespace

void build_first_steps(GameParts& p) {
    engine::World& w = *p.world;
    // A child of the empire, so the pointer disappears along with that view.
    engine::GameObject& pointer = world_point(w, p.empire, "FirstSteps", {0, 0, 0});
    // On a dark backing, so that it reads over a golden field as over the grass.
    world_sprite(w, &pointer, "Back", {0, 1.0f, 0}, {5.2f, 0.8f}, style::kTimerBack, engine::Shape::rounded, 8);
    engine::Label& line = world_label(w, &pointer, "Line", {0, 1.0f, 0}, "",
                                      {style::kWorldLevelFont, style::kWorldText, engine::TextAlign::center, true});
    engine::Sprite& arrow =
        world_sprite(w, &pointer, "Arrow", {0, 0, 0}, {1.1f, 1.1f}, style::kPrimary, engine::Shape::ellipse, 9);
    world_label(w, &arrow.game_object(), "Glyph", {0, 0.02f, 0}, "\u2193",
                {style::kWorldLevelFont, style::kTextLight, engine::TextAlign::center, true});

    auto& steps = p.systems->add<game::FirstSteps>();
    steps.pointer = &pointer;
    steps.line = &line;
    steps.arrow = &arrow;
    // Asks the store at each call rather than capturing the value, so the answer changes as soon
    // as the key is set.
    steps.newGame = [&w] { return w.store().get_int(game::keys::kHasSeenMessage) == 0; };
    steps.covered = [welcome = p.welcome_message, gift = p.welcome_gift, blocker = p.input_blocker,
                     message_blocker = p.message_blocker, empire = p.empire, systems = p.systems] {
        // Any popup on the screen too (the queue is made after this, so it is found when asked).
        const engine::GameObject* queue = systems->child("PopupQueue");
        // Until the queue exists both pointers stay null, and the popup test below simply adds
        // nothing.
        const PopupQueue* popups = queue != nullptr ? queue->get<PopupQueue>() : nullptr;
        // A hidden empire counts as covered too, for instance while the map is in front.
        return !shown(empire) || shown(welcome) || shown(gift) || shown(blocker) || shown(message_blocker) ||
               (popups != nullptr && popups->showing() != nullptr);
    };

    // A harvest: a field that was ready (its crop shown, its regrow timer not) regrows again.
    struct FieldParts {
        engine::GameObject* crop;
        engine::GameObject* timer;
    };
    // The index of a field here is also its index in ready_seen, so both must keep the same order
    // and size.
    const std::array<FieldParts, 2> fields = {FieldParts{p.wheat_field.crop, p.wheat_field.timer.holder},
                                              FieldParts{p.wood_field.crop, p.wood_field.timer.holder}};
    // Shared, so that copies of the callback work on the same flags. Both start false and are not
    // stored, so each run must see a ready field anew.
    auto ready_seen = std::make_shared<std::array<bool, 2>>();
    steps.steps.push_back({game::keys::kFirstHarvest, "Tap to harvest",
                           [fields]() -> engine::GameObject* {
                               for (const FieldParts& f : fields) {
                                   // When both fields are ready, wheat wins.
                                   if (shown(f.crop) && !shown(f.timer)) return f.crop;
                               }
                               return nullptr;
                           },
                           [fields, ready_seen] {
                               for (std::size_t i = 0; i < fields.size(); ++i) {
                                   const bool ready = shown(fields[i].crop) && !shown(fields[i].timer);
                                   // A timer alone is not enough, as the field may have been
                                   // regrowing since the start. Example: wheat ready at one call
                                   // sets its flag; its timer showing at a later call completes
                                   // the step. The flag stays set in between, so crop and timer
                                   // need not swap within one call.
                                   if ((*ready_seen)[i] && shown(fields[i].timer)) return true;
                                   (*ready_seen)[i] = (*ready_seen)[i] || ready;
                               }
                               return false;
                           },
                           {0, 0.6f, 0}});

    // An upgrade: the first building whose upgrade marker shows (idle, and the wood covers it).
    const std::vector<const game::BuildingLevel*> levels = building_levels(p);
    std::vector<engine::GameObject*> buildings;
    for (const Barracks& b : p.barracks) buildings.push_back(b.building);
    buildings.push_back(p.wheat_building.building);
    buildings.push_back(p.wood_building.building);
    std::vector<engine::GameObject*> upgrade_timers;
    for (const Barracks& b : p.barracks) upgrade_timers.push_back(b.upgrade_timer.holder);
    upgrade_timers.push_back(p.wheat_building.upgrade_timer.holder);
    upgrade_timers.push_back(p.wood_building.upgrade_timer.holder);
    steps.steps.push_back({game::keys::kFirstUpgrade, "Tap to upgrade",
                           [buildings]() -> engine::GameObject* {
                               for (engine::GameObject* b : buildings) {
                                   // The marker is looked up by name at each call, and a building
                                   // without one is passed over.
                                   if (shown(b->child("UpgradeHint"))) return b;
                               }
                               return nullptr;
                           },
                           [levels, upgrade_timers] {
                               // A running upgrade completes the step; it need not finish.
                               for (engine::GameObject* t : upgrade_timers) {
                                   if (shown(t)) return true;
                               }
                               for (const game::BuildingLevel* level : levels) {
                                   // Catches an upgrade that has already ended and left no timer.
                                   // The stored level is one below the level shown: 0 is shown as
                                   // level 1, and one finished upgrade makes it 1.
                                   if (level != nullptr && level->TenkaidoBuildingLevel > 0) return true;
                               }
                               return false;
                           }});

    // A training order: the first barracks, then its Troops button once its buttons show.
    engine::GameObject* first_building = p.barracks.front().building;
    engine::GameObject* first_buttons = p.barracks.front().buttons;
    engine::GameObject* first_troops = p.barracks.front().troops_action;
    std::vector<engine::GameObject*> training_timers;
    for (const Barracks& b : p.barracks) training_timers.push_back(b.training_timer.holder);
    steps.steps.push_back({game::keys::kFirstTraining, "Tap to train troops",
                           [first_building, first_buttons, first_troops]() -> engine::GameObject* {
                               // Re-evaluated at each call, so the pointer moves to the button
                               // when the building is selected and back when its buttons hide.
                               return shown(first_buttons) ? first_troops : first_building;
                           },
                           [training_timers, &w] {
                               // An order in any barracks counts, although the pointer leads only
                               // to the first.
                               for (engine::GameObject* t : training_timers) {
                                   if (shown(t)) return true;
                               }
                               for (game::TroopType type : game::kTroopTypes) {
                                   // With no order running, a stored troop total above zero of any
                                   // type also completes the step.
                                   if (w.store().get_float(game::barracks_row(type).troop_keys.total) > 0) return true;
                               }
                               return false;
                           }});
}

}  // namespace scenes
