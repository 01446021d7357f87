#include <string>

#include "engine/world_objects.h"
#include "game/buildings/building_selection.h"
#include "game/buildings/barracks_classes.h"
#include "game/harvest/harvest_fields.h"
#include "game/shell/camera_focus.h"
#include "game/timers/harvest_countdowns.h"
#include "scenes/countdown_progress.h"
#include "scenes/empire_parts.h"
#include "scenes/game_parts.h"
#include "scenes/layout.h"
#include "scenes/scene_data.h"
#include "scenes/screen_forms.h"
#include "scenes/style.h"

// The empire view: the player's base. Each field and building stands in its slot of the meadow
// (scene_data.h): fields on the left, the four barracks in the middle, the wheat and wood
// buildings on the right, a free column after them; everything that can be tapped has a name.
namespace scenes {

namespace {

using engine::Shape;
using engine::Vec3;

TextStyle world_text(float size, engine::Color color, bool bold = false) {
    return {size, color, engine::TextAlign::center, bold};
}

// A timer pill over a building or a field: a caption, the remaining time and a bar under it.
WorldTimer timer_pill(engine::World& w, engine::GameObject& parent, std::string name, Vec3 at, std::string caption) {
    WorldTimer t;
    t.holder = &world_point(w, &parent, std::move(name), at);
    world_sprite(w, t.holder, "Back", {0, 0, 0}, {3.4f, 1.9f}, style::kTimerBack, Shape::rounded, 7);
    world_label(w, t.holder, "Caption", {0, 0.64f, 0}, std::move(caption),
                world_text(style::kWorldSmallestFont, style::kTextLight));
    t.text = &world_label(w, t.holder, "Text", {0, -0.12f, 0}, "00:00",
                          world_text(style::kWorldTimerFont, style::kTextLight, true));
    engine::GameObject& bar_obj = world_point(w, t.holder, "Bar", {0, -0.66f, 0});
    t.bar = &bar_obj.add<engine::ProgressBar>();
    t.bar->size = {2.8f, 0.22f};
    t.bar->fill = style::kProgressFill;
    t.bar->back = style::kProgressBack;
    return t;
}

// The level number over a building, in a round badge.
engine::Label& level_badge(engine::World& w, engine::GameObject& building, Vec3 at) {
    engine::Sprite& badge = world_sprite(w, &building, "Level", at, {1.1f, 1.1f}, style::kLevelBadge, Shape::ellipse, 5);
    return world_label(w, &badge.game_object(), "Text", {0, 0, 0}, "1",
                       world_text(style::kWorldLevelFont, style::kTextLight, true));
}

engine::GameObject& action_button(engine::World& w, engine::GameObject& holder, std::string name, Vec3 at,
                                  std::string caption) {
    engine::Sprite& s = world_sprite(w, &holder, std::move(name), at, {2.5f, 1.0f}, style::kActionButton,
                                     Shape::rounded, 6);
    s.game_object().add<engine::Collider>().layer = 6;
    world_label(w, &s.game_object(), "Text", {0, 0, 0}, std::move(caption),
                world_text(style::kWorldSmallestFont, style::kWorldTextDark, true));
    return s.game_object();
}

void build_trees(engine::World& w, engine::GameObject& empire) {
    // Sideways: between the columns and at the path's ends.
    static constexpr Vec3 kTrees[] = {
        {6.8f, 5.2f, 0},   {6.8f, -0.6f, 0},  {6.8f, -6.2f, 0},  {-6.9f, 5.4f, 0},  {-6.9f, -0.6f, 0},
        {-6.9f, -6.3f, 0}, {14.6f, 6.2f, 0},  {14.8f, -0.6f, 0}, {14.6f, -6.6f, 0}, {-14.8f, 6.2f, 0},
        {-14.8f, -0.6f, 0}, {-14.6f, -6.8f, 0}, {0, 6.2f, 0},    {0, -6.6f, 0},
        // The right edge's, wherever the meadow ends.
        {data::kMeadowMax.x - 1.7f, 6.2f, 0}, {data::kMeadowMax.x - 1.7f, -0.6f, 0},
        {data::kMeadowMax.x - 1.7f, -6.6f, 0},
    };
    // Upright: down both sides, at the path's ends and between the lowest rows.
    static constexpr float kSide = data::kTall.meadow_max.x - 1.1f;
    static constexpr Vec3 kTallTrees[] = {
        {-kSide, 12.6f, 0}, {-kSide, 6.9f, 0}, {-kSide, 0.5f, 0}, {-kSide, -5.8f, 0}, {-kSide, -12.2f, 0},
        {-kSide, -18.0f, 0}, {kSide, 12.6f, 0}, {kSide, 6.9f, 0}, {kSide, 0.5f, 0}, {kSide, -5.8f, 0},
        {kSide, -12.2f, 0}, {kSide, -18.0f, 0}, {0, data::kTall.meadow_max.y - 1.3f, 0},
        {0, data::kTall.meadow_min.y + 1.1f, 0}, {0, -12.9f, 0}, {-4.5f, -19.0f, 0}, {4.5f, -19.0f, 0},
    };
    static_assert(std::size(kTrees) == std::size(kTallTrees), "every tree has its place held upright too");
    engine::GameObject& trees = world_point(w, &empire, "Trees", {0, 0, 0});
    for (std::size_t i = 0; i < std::size(kTrees); ++i) {
        engine::Sprite& tree = world_sprite(w, &trees, "Tree" + std::to_string(i + 1), kTrees[i], {1.3f, 1.6f},
                                            style::kTree, Shape::tree, 0);
        tall_position(tree.game_object(), kTallTrees[i]);
    }
}

// The meadow and its paths, for the arrangement the screen takes.
void lay_meadow(engine::GameObject& e, bool tall) {
    const data::Arrangement& a = tall ? data::kTall : data::kWide;
    const engine::Vec2 size = a.meadow_max - a.meadow_min;
    const Vec3 middle{(a.meadow_min.x + a.meadow_max.x) / 2, (a.meadow_min.y + a.meadow_max.y) / 2, 0};
    engine::GameObject* meadow = e.child("Meadow");
    meadow->set_local_position(middle);
    meadow->get<engine::Sprite>()->size = size;
    engine::GameObject* across = e.child("PathAcross");
    across->set_local_position({middle.x, a.path_across_y, 0});
    across->get<engine::Sprite>()->size = {size.x - 3, 0.9f};
    engine::GameObject* down = e.child("PathDown");
    down->set_local_position({0, middle.y, 0});
    down->get<engine::Sprite>()->size = {0.9f, size.y - 3};
    engine::GameObject* ground = e.child("GroundCatcher");
    ground->set_local_position({middle.x, middle.y, 0});
    ground->get<engine::Collider>()->size = {size.x + 11, size.y + 14};
}

}  // namespace

Field build_field(engine::World& w, engine::GameObject& empire, std::string name, Vec3 at,
                  engine::Color crop_color, std::string title) {
    Field f;
    engine::GameObject& group = world_point(w, &empire, std::move(name), at);
    f.group = &group;
    world_sprite(w, &group, "Soil", {0, 0, 0}, {6.0f, 4.2f}, style::kSoil, Shape::field, 1);
    world_label(w, &group, "Name", {0, 2.55f, 0}, std::move(title), world_text(style::kWorldNameFont, style::kWorldTextDark, true));
    engine::Sprite& crop = world_sprite(w, &group, "Crop", {0, 0, 0}, {6.0f, 4.2f}, crop_color, Shape::field, 2);
    crop.game_object().add<engine::Collider>().layer = 2;
    // What a ready field says; it goes with the crop when the field is harvested.
    world_sprite(w, &crop.game_object(), "HintBack", {0, -1.55f, 0}, {4.2f, 0.8f}, style::kActionButton,
                 Shape::rounded, 6);
    world_label(w, &crop.game_object(), "Hint", {0, -1.55f, 0}, "Tap to harvest",
                world_text(style::kWorldSmallestFont, style::kWorldTextDark, true));
    // A regrowing field shows its bare soil and the timer; a new game starts regrowing.
    crop.game_object().hide();
    f.crop = &crop.game_object();
    f.timer = timer_pill(w, group, "Timer", {0, 0, 0}, "Regrowing");
    f.effect = &world_point(w, &group, "HarvestEffect", {0, 0, 0});
    return f;
}

Barracks build_barracks(engine::World& w, engine::GameObject& empire, const data::BarracksLook& look) {
    Barracks b;
    engine::Sprite& s = world_sprite(w, &empire, std::string(look.name), data::kSlots[look.slot], {3.6f, 3.4f},
                                     look.color, Shape::castle, 3);
    b.building = &s.game_object();
    b.building->add<engine::Collider>().layer = 3;
    world_label(w, b.building, "Name", {0, -2.25f, 0}, std::string(look.title),
                world_text(style::kWorldNameFont, style::kWorldTextDark, true));
    // Beside the upgrade timer's pill, never under it.
    b.level = &level_badge(w, *b.building, {-2.3f, 1.55f, 0});
    b.focus_marker = &world_point(w, b.building, "FocusMarker", {0, -2.0f, 0});
    b.upgrade_timer = timer_pill(w, *b.building, "UpgradeTimer", {0, 2.5f, 0}, "Upgrading");
    b.training_timer = timer_pill(w, *b.building, "TrainingTimer", {0, -0.8f, 0}, "Training");
    // The action buttons show on either side of the building while it is selected.
    b.buttons = &world_point(w, b.building, "Buttons", {0, 0, 0});
    b.upgrade_action = &action_button(w, *b.buttons, "UpgradeButton", {-2.75f, -0.2f, 0}, "Upgrade");
    b.troops_action = &action_button(w, *b.buttons, "TroopsButton", {2.75f, -0.2f, 0}, "Troops");
    b.buttons->hide();
    return b;
}

ResourceBuilding build_resource_building(engine::World& w, engine::GameObject& empire, std::string name, Vec3 at,
                                         engine::Color color, std::string title) {
    ResourceBuilding r;
    engine::Sprite& s = world_sprite(w, &empire, std::move(name), at, {3.4f, 3.0f}, color, Shape::house, 3);
    r.building = &s.game_object();
    r.building->add<engine::Collider>().layer = 3;
    world_label(w, r.building, "Name", {0, -2.05f, 0}, std::move(title),
                world_text(style::kWorldNameFont, style::kWorldTextDark, true));
    r.level = &level_badge(w, *r.building, {-2.3f, 1.35f, 0});
    r.upgrade_timer = timer_pill(w, *r.building, "UpgradeTimer", {0, 2.4f, 0}, "Upgrading");
    return r;
}

void build_empire_view(GameParts& p) {
    engine::World& w = *p.world;
    p.empire = &w.create("Empire");
    engine::GameObject& e = *p.empire;

    // Sized and placed for the screen's arrangement (lay_meadow), before the first frame.
    world_sprite(w, &e, "Meadow", {}, {1, 1}, style::kGroundPatch, Shape::rounded, -10);
    world_sprite(w, &e, "PathAcross", {}, {1, 1}, style::kPath, Shape::rounded, -9);
    world_sprite(w, &e, "PathDown", {}, {1, 1}, style::kPath, Shape::rounded, -9);
    build_trees(w, e);

    // The ground catcher covers the empty ground; it is shown while a barracks is selected.
    p.ground_catcher = &world_point(w, &e, "GroundCatcher", {});
    p.ground_catcher->add<engine::Collider>().layer = 0;
    p.ground_catcher->hide();
    lay_meadow(e, false);
    when_turned(e, [&e](bool tall) { lay_meadow(e, tall); });

    // Each in its slot of the meadow, in either arrangement.
    using data::kSlots;
    using data::kTallSlots;
    p.wheat_field = build_field(w, e, "WheatField", kSlots[data::kWheatFieldSlot], style::kWheat,
                                std::string(data::kWheatFieldName));
    tall_position(*p.wheat_field.group, kTallSlots[data::kWheatFieldSlot]);
    p.wood_field = build_field(w, e, "WoodField", kSlots[data::kWoodFieldSlot], style::kWoodField,
                               std::string(data::kWoodFieldName));
    tall_position(*p.wood_field.group, kTallSlots[data::kWoodFieldSlot]);
    for (std::size_t i = 0; i < kBarracksCount; ++i) {
        p.barracks[i] = build_barracks(w, e, data::kBarracks[i]);
        tall_position(*p.barracks[i].building, kTallSlots[data::kBarracks[i].slot]);
    }
    p.wheat_building = build_resource_building(w, e, "WheatBuilding", kSlots[data::kWheatBuildingSlot],
                                               style::kWheatBuilding, "Granary");
    tall_position(*p.wheat_building.building, kTallSlots[data::kWheatBuildingSlot]);
    p.wood_building = build_resource_building(w, e, "WoodBuilding", kSlots[data::kWoodBuildingSlot],
                                              style::kWoodBuilding, "Lumber Mill");
    tall_position(*p.wood_building.building, kTallSlots[data::kWoodBuildingSlot]);
}

namespace {

// The field's regrow countdown, beside the store it fills, so that it runs whichever view is shown.
template <class Countdown>
void wire_field_countdown(const Field& f, engine::GameObject& counter, std::int32_t fresh_length,
                          float regrow) {
    auto* cd = &counter.add<Countdown>();
    // Running from the start: a new game grows its first harvest at once, and a regrow cut short
    // by closing the game goes on after a restart (a ready field turns it off when it starts).
    cd->harvestWeat = true;
    cd->HarvestWeatCollider = f.crop;
    cd->harvestTimerHolder = f.timer.holder;
    cd->HarvestTimer = f.timer.text;
    cd->countdownDuration = fresh_length;
    auto& progress = counter.add<CountdownProgress>();
    progress.remaining = &cd->timeRemaining;
    progress.full = [regrow] { return regrow; };
    progress.bars = {f.timer.bar, nullptr};
}

void wire_collect(const Field& f, engine::GameObject& counter, engine::Color color) {
    auto& effect = f.effect->add<engine::CollectEffect>();
    effect.from = f.crop;
    effect.target = &counter;
    effect.color = color;
}

void wire_barracks_role(GameParts& p, game::TroopType type, engine::GameObject& object, int role) {
    game::BarracksBuilding& c = game::classes_of(type).building(object);
    const Barracks& b = barracks_of(p, type);
    c.Tenkaido_barracks_menu = b.training_menu.panel;
    c.inputBlocker = p.input_blocker;
    c.envieromentCollider = p.ground_catcher;
    c.Tenkaido_upgrade_menu = b.upgrade_menu.panel;
    c.menuButton = p.sounds.click;
    c.openingSFX = p.sounds.select;
    c.cameraControlling = p.empire_camera;
    c.BuildingButtonsHolder = b.buttons;
    c.BuildingClick = role == 0;
    c.Upgrade = role == 1;
    c.Troops = role == 2;
    // Selecting a barracks hides the other barracks' buttons: one selection at a time.
    std::size_t k = 0;
    for (game::TroopType other : game::kTroopTypes) {
        if (other != type) c.otherButtons[k++] = barracks_of(p, other).buttons;
    }
    c.cameraFoucs = p.empire_camera->get<game::ClickedBuildingCameraFoucs>();
}

void wire_barracks(GameParts& p, game::TroopType type) {
    const Barracks& b = barracks_of(p, type);
    wire_barracks_role(p, type, *b.building, 0);
    wire_barracks_role(p, type, *b.upgrade_action, 1);
    wire_barracks_role(p, type, *b.troops_action, 2);
}

// The wheat building's opener serves the wood building too; it opens that building's menu.
void wire_resource_opener(GameParts& p, ResourceBuilding& r) {
    auto& c = r.building->add<game::OpenWheatBuilding>();
    c.Wheat_upgrade_menu = r.upgrade_menu.panel;
    c.cameraControlling = p.empire_camera;
    c.inputBlocker = p.input_blocker;
    c.menuButton = p.sounds.click;
    for (game::TroopType type : game::kTroopTypes) c.barracksButtons[game::troop_index(type)] = barracks_of(p, type).buttons;
}

}  // namespace

void wire_empire_view(GameParts& p) {
    // Fields: the tap handler on the crop, the countdown and the store on the top bar's counter.
    auto& wheat = p.wheat_field.crop->add<game::HarvestWeat>();
    wheat.addWeatHavest = p.wheat_counter;
    wheat.harvestTimerHolder = p.wheat_field.timer.holder;
    wheat.wheatHarvestAnimation = p.wheat_field.effect;
    wheat.harvestWeat = p.sounds.harvest_wheat->get<engine::AudioSource>();
    auto& wood = p.wood_field.crop->add<game::HarvestWood>();
    wood.addWeatHavest = p.wood_counter;
    wood.harvestTimerHolder = p.wood_field.timer.holder;
    wood.woodHarvestAnimation = p.wood_field.effect;
    wood.harvestWeat = p.sounds.harvest_wood->get<engine::AudioSource>();
    wire_field_countdown<game::addWeatCountdown>(p.wheat_field, *p.wheat_counter, data::kWheatCountdownDuration,
                                                 game::kWeatHarvestRow.regrow_seconds);
    wire_field_countdown<game::addWoodCountdown>(p.wood_field, *p.wood_counter, data::kWoodCountdownDuration,
                                                 game::kWoodHarvestRow.regrow_seconds);
    wire_collect(p.wheat_field, *p.wheat_counter, style::kWheatIcon);
    wire_collect(p.wood_field, *p.wood_counter, style::kWoodIcon);

    for (game::TroopType type : game::kTroopTypes) wire_barracks(p, type);
    auto& ground = p.ground_catcher->add<game::EnviromentCollider>();
    for (game::TroopType type : game::kTroopTypes) ground.buildingButtons[game::troop_index(type)] = barracks_of(p, type).buttons;

    wire_resource_opener(p, p.wheat_building);
    wire_resource_opener(p, p.wood_building);
}

}  // namespace scenes
