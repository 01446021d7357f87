// World labels stay readable and apart at every zoom the empire allows: their pills, sized as the
// drawing sizes them with DejaVu's own metrics, never run into each other. A new building or field
// in any free slot of the meadow keeps apart from the others too.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "drawing/renderer.h"
#include "engine/ui.h"
#include "game/rules/keys.h"
#include "platform/desktop/sdl/png_file.h"
#include "platform/desktop/sdl/sdl_painter.h"
#include "scenes/empire_parts.h"
#include "scenes/scene_data.h"
#include "scenes/scene_fixture.h"
#include "scenes/style.h"

namespace {

namespace data = scenes::data;
namespace style = scenes::style;

// Edges of one label's pill on the screen, with x0 below x1 and y0 below y1; the path names it in
// a failure.
struct Pill {
    std::string path;
    float x0, y0, x1, y1;
};

// One box wholly past the other on either axis is enough. Edges that just touch count as apart,
// because the comparisons are <=.
bool apart(const Pill& a, const Pill& b) { return a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0; }

// A timer pill shown as a running countdown shows it.
void show_timer(const scenes::WorldTimer& t) {
    // Inactive objects and empty texts are skipped when the pills are gathered, so a timer needs
    // both its holder shown and a text set to be measured.
    t.holder->show();
    t.text->set_text("00:00:50");
}

// Something new in a slot, built as the empire view builds its own.
using Newcomer = std::function<void(engine::World&, engine::GameObject& empire, std::size_t slot)>;

void a_barracks(engine::World& w, engine::GameObject& empire, std::size_t slot) {
    // A copy of a look from the table, so only the name and the slot differ from a real one.
    // expect_room() tells the new part from the old ones by the name "Newcomer".
    data::BarracksLook look = data::kBarracks[1];
    look.name = "Newcomer";
    look.slot = slot;
    const scenes::Barracks b = scenes::build_barracks(w, empire, look);
    show_timer(b.upgrade_timer);
    show_timer(b.training_timer);
}

void a_resource_building(engine::World& w, engine::GameObject& empire, std::size_t slot) {
    const scenes::ResourceBuilding r = scenes::build_resource_building(w, empire, "Newcomer", data::kSlots[slot],
                                                                       style::kWoodBuilding, "Lumber Mill");
    show_timer(r.upgrade_timer);
}

void a_field(engine::World& w, engine::GameObject& empire, std::size_t slot) {
    scenes::build_field(w, empire, "Newcomer", data::kSlots[slot], style::kWheat, "Wheat field");
}

// The world rects of the sprites shown at and under an object.
struct Box {
    std::string path;
    float x0, y0, x1, y1;
};
// Goes down the tree and stops at an inactive object, so nothing below a hidden part is counted.
// The position is the middle of the sprite: one of size 4x2 at (10, 5) gives 8 to 12 across and 4
// to 6 up.
void shown_sprites(const engine::GameObject& o, std::vector<Box>& out) {
    if (!o.active_in_hierarchy()) return;
    if (const auto* s = o.get<engine::Sprite>()) {
        const engine::Vec3 c = o.position();
        out.push_back({o.path(), c.x - s->size.x / 2, c.y - s->size.y / 2, c.x + s->size.x / 2, c.y + s->size.y / 2});
    }
    for (const engine::GameObject* child : o.children()) shown_sprites(*child, out);
}

// The newcomer stands clear of every building, field and tree: nothing of it covers them.
void expect_room(scenes_test::SceneWorld& t, std::size_t slot) {
    std::vector<Box> mine, others;
    for (const engine::GameObject* part : t.at("Empire").children()) {
        const std::string name = part->name();
        // The ground and the paths are left out, since a newcomer may lie over them.
        if (name == "Meadow" || name == "PathAcross" || name == "PathDown") continue;
        shown_sprites(*part, name == "Newcomer" ? mine : others);
    }
    // With no shown sprite of the newcomer the loops below would compare nothing and pass.
    ASSERT_FALSE(mine.empty());
    for (const Box& a : mine) {
        for (const Box& b : others) {
            EXPECT_TRUE(a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0)
                << a.path << " covers " << b.path << " (slot " << slot << ")";
        }
    }
}

// Opens a fresh world on each call, so no newcomer, timer or zoom carries over from another case.
// It starts the upgrades and orders by tapping through the menus, adds the newcomer if there is
// one, sets the zoom, and then compares the pills of the world labels pair by pair.
void expect_labels_apart(float zoom, const Newcomer& newcomer, std::size_t slot) {
    scenes_test::SceneWorld t;
    t.store.set_int(game::keys::kRemoveCreateUsername, 1);
    t.store.set_int(game::keys::kHasSeenMessage, 1);
    // Upgrades and orders running, so their timers show too.
    t.store.set_float(game::keys::kTotalWood, 1e6f);
    t.store.set_float(game::keys::kTotalWeat, 1e6f);
    t.open(scenes::kMainMenuScene);
    for (std::string b : {"Tenkaido", "Misaki"}) {
        t.tap("Empire/" + b);
        t.run_for(1.2, 0.05);
        t.tap("Empire/" + b + "/Buttons/UpgradeButton");
        t.tap("Canvas/" + b + "UpgradeMenu/UpgradeButton");
        t.tap("Canvas/" + b + "UpgradeMenu/CloseButton");
        t.tap("Empire/" + b);
        t.run_for(1.2, 0.05);
        t.tap("Empire/" + b + "/Buttons/TroopsButton");
        t.tap("Canvas/" + b + "TrainingMenu/TrainButton");
        t.tap("Canvas/" + b + "TrainingMenu/CloseButton");
    }
    // The granary and the lumber mill upgrading too: the free column stands beside them.
    for (std::string b : {"Wheat", "Wood"}) {
        t.tap("Empire/" + b + "Building");
        t.run_for(0.5, 0.05);
        t.tap("Canvas/" + b + "UpgradeMenu/UpgradeButton");
        t.tap("Canvas/" + b + "UpgradeMenu/CloseButton");
    }
    // Proves that the taps took effect; with the timers missing there would be fewer pills to
    // collide.
    EXPECT_TRUE(t.shown("Empire/WheatBuilding/UpgradeTimer"));
    EXPECT_TRUE(t.shown("Empire/WoodBuilding/UpgradeTimer"));
    // A Newcomer made from nullptr is an empty function and tests false, which is how the plain
    // zoom test asks for the empire as it is.
    if (newcomer) {
        newcomer(t.w(), t.at("Empire"), slot);
        expect_room(t, slot);
    }
    auto& cam = t.get<engine::Camera>("Main Camera");
    // zoom_by() gets a ratio, not a height: from a view height of 10 to a zoom of 20 it is given
    // 2. The frame run afterwards comes before any label is measured.
    t.get<engine::TouchCameraController>("Main Camera").zoom_by(zoom / cam.view_height);
    t.frames(1);

    // Nothing is drawn here; the painter only measures text. It is declared last so that it is
    // destroyed first, before the renderer and the surface it was given.
    platform::SurfacePtr surface = platform::make_frame_surface(1280, 720);
    platform::RendererPtr sdl{SDL_CreateSoftwareRenderer(surface.get())};
    platform::SdlPainter painter(sdl.get(), surface.get());
    ASSERT_TRUE(painter.text().fonts_ok());
    const float k = drawing::world_label_scale(cam, t.w().screen_size());
    std::vector<Pill> pills;
    for (engine::GameObject* o : t.w().objects()) {
        const auto* l = o->get<engine::Label>();
        // Screen labels of the menus are passed over: only labels placed in the world shrink and
        // grow with the zoom.
        if (l == nullptr || engine::on_screen(*o) || !o->active_in_hierarchy() || l->text().empty()) continue;
        if (o->path().rfind("Empire/", 0) != 0) continue;
        const float size = l->font_size * k;
        // The font is measured at a whole pixel size, while the padding below follows the
        // unrounded one. At size 20 the pad is 7 on the left and right and 2.1 above and below.
        const drawing::TextExtent e = painter.measure(l->text(), {static_cast<int>(std::lround(size)), l->bold});
        const engine::Vec2 c = t.screen_point(o->path());
        const float pad = size * 0.35f;
        pills.push_back({o->path(), c.x - e.w / 2.0f - pad, c.y - e.h / 2.0f - pad * 0.3f, c.x + e.w / 2.0f + pad,
                         c.y + e.h / 2.0f + pad * 0.3f});
    }
    // Guards against a pass by absence: with few labels found, hardly a pair would be compared.
    ASSERT_GT(pills.size(), 20u);
    for (std::size_t i = 0; i < pills.size(); ++i) {
        for (std::size_t j = i + 1; j < pills.size(); ++j) {
            EXPECT_TRUE(apart(pills[i], pills[j]))
                << pills[i].path << " and " << pills[j].path << " at zoom " << zoom << " (slot " << slot << ")";
        }
    }
}

// Both ends of the allowed range are included, with three steps between them.
const float kZooms[] = {data::kEmpireClosestView, 14.0f, 18.0f, 20.5f, data::kEmpireWidestView};

TEST(WorldLabels, NeverRunIntoEachOtherAtAnyZoom) {
    for (float zoom : kZooms) expect_labels_apart(zoom, nullptr, 0);
}

TEST(WorldLabels, ABuildingOrAFieldInAFreeSlotHasRoom) {
    const struct {
        const char* kind;
        Newcomer place;
    } kinds[] = {{"barracks", a_barracks}, {"resource building", a_resource_building}, {"field", a_field}};
    std::size_t free_slots = 0;
    for (std::size_t slot = 0; slot < data::kSlots.size(); ++slot) {
        if (data::slot_in_use(slot)) continue;
        ++free_slots;
        // Three kinds at five zooms make 15 fresh worlds for one free slot.
        for (const auto& kind : kinds) {
            SCOPED_TRACE(std::string(kind.kind) + " in slot " + std::to_string(slot));
            for (float zoom : kZooms) expect_labels_apart(zoom, kind.place, slot);
        }
    }
    // If the slots were all taken, the loop would skip each one and check nothing.
    EXPECT_GE(free_slots, 2u);
}

}  // namespace
