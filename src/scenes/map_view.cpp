/*
 * Builds the map's land, castles and name labels under one object that is hidden at the end, and
 * gives each piece a second position for an upright screen. build_map_view also records the
 * rivals' castles in p.rivals; wire_map_view goes through that array to add the attack component,
 * so it has to run second.
 */
#include <string>

#include "engine/world_objects.h"
#include "game/power/rivals.h"
#include "game/shell/views.h"
#include "scenes/game_parts.h"
#include "scenes/layout.h"
#include "scenes/scene_data.h"
#include "scenes/screen_forms.h"
#include "scenes/style.h"

// The map view: the eleven rivals' castles around the player's own, on an island. Shown only
// after the map button; its camera is "Main Camera Map".
namespace scenes {

namespace {

using engine::Shape;
using engine::Vec3;

TextStyle name_text() { return {style::kWorldNameFont, style::kWorldTextDark, engine::TextAlign::center, true}; }

}  // namespace

void build_map_view(GameParts& p) {
    engine::World& w = *p.world;
    p.map = &w.create("Map");
    engine::GameObject& m = *p.map;

    constexpr Vec3 kLandAt{0, -0.3f, 0};
    // The shore is 1.5 larger than the land each way and one layer below it, so a rim of 0.75
    // shows at each end of both axes.
    engine::Sprite& shore = world_sprite(w, &m, "Shore", kLandAt, data::kMapLand + engine::Vec2{1.5f, 1.5f},
                                         style::kLandEdge, Shape::ellipse, -11);
    engine::Sprite& land = world_sprite(w, &m, "Land", kLandAt, data::kMapLand, style::kLand, Shape::ellipse, -10);
    for (engine::Sprite* s : {&shore, &land}) {
        tall_position(s->game_object(), data::upright_on_map(kLandAt));
        // `wide` is a copy of the designed size. Working from it, and not from the current size,
        // keeps repeated turns from swapping an already swapped size.
        when_turned(m, [s, wide = s->size](bool tall) { s->size = tall ? engine::Vec2{wide.y, wide.x} : wide; });
    }

    engine::Sprite& home = world_sprite(w, &m, "Home", data::kHomeOnMap, {2.6f, 2.6f}, style::kHome, Shape::castle, 3);
    tall_position(home.game_object(), data::upright_on_map(data::kHomeOnMap));
    world_label(w, &home.game_object(), "Name", {0, -1.8f, 0}, "Your empire", name_text());

    engine::GameObject& rivals = world_point(w, &m, "Rivals", {0, 0, 0});
    // One index ties together a rival's name, its position and its slot in p.rivals, so the tables
    // must keep the same order. Object names count from 1: index 0 is "Rival1".
    for (std::size_t i = 0; i < game::kRivals.size(); ++i) {
        engine::Sprite& s = world_sprite(w, &rivals, "Rival" + std::to_string(i + 1), data::kRivalPositions[i],
                                         {2.2f, 2.2f}, style::kRival, Shape::castle, 3);
        s.game_object().add<engine::Collider>().layer = 3;
        tall_position(s.game_object(), data::upright_on_map(data::kRivalPositions[i]));
        world_label(w, &s.game_object(), "Name", {0, -1.6f, 0}, std::string(game::kRivals[i].name), name_text());
        p.rivals[i] = &s.game_object();
    }
    m.hide();
}

void wire_map_view(GameParts& p) {
    for (engine::GameObject* rival : p.rivals) {
        auto& attack = rival->add<game::AttackOpponents>();
        // The message and the sound are taken from `p` here, so both must be set before this runs.
        attack.errorMsg = p.error_message;
        attack.menuButton = p.sounds.error;
    }
}

}  // namespace scenes
