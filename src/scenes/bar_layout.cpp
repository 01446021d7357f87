#include <array>

#include "engine/ui.h"
#include "engine/world.h"
#include "engine/world_objects.h"
#include "scenes/game_parts.h"
#include "scenes/layout.h"
#include "scenes/screen_reflow.h"
#include "scenes/style.h"

// The bars for the screen's shape: the full top bar on a wide screen, a narrower one (smaller
// pills, the inventory button as its icon) on a narrower landscape, and on a tall or narrow screen
// the top bar in two rows (name and buttons, then the counters); the bottom bar's five buttons
// across, each its icon over its name where they are narrow. The camera's limits learn how much of the screen the bars cover.
namespace scenes {

namespace {

// Wide enough for the top bar as first drawn: name, three counters, the gear and the inventory
// button, and the mute switch's corner.
constexpr float kFullTopBarWidth = 1130;
// Narrower than this, the counters go to a second row, as on a tall screen.
constexpr float kOneRowTopBarWidth = 900;
// Slots of the bottom bar narrower than this show each button's icon over its name.
constexpr float kSideBySideSlot = 160;

struct Bars {
    engine::GameObject* top;
    engine::GameObject* bottom;
    engine::GameObject* name;
    std::array<engine::GameObject*, 3> counters;
    engine::GameObject* inventory;
    engine::GameObject* settings;
    std::array<engine::GameObject*, 5> buttons;
    engine::TouchCameraController* camera;
};

void child_box(engine::GameObject& o, const char* child, const Box& box) {
    if (engine::GameObject* c = o.child(child)) set_box(*c, box);
}

void lay_out_counter(engine::GameObject& c, const Box& box) {
    set_box(c, box);
    const float text_w = box.size.x - 60;
    child_box(c, "Caption", pinned(0, 1, 52, -3, text_w, 20));
    child_box(c, "Value", pinned(0, 0, 52, 3, text_w, 28));
}

void lay_out_bar_button(engine::GameObject& b, const Box& box, bool tall) {
    set_box(b, box);
    auto* text = b.child("Text")->get<engine::Label>();
    if (tall) {
        // The icon over the name, the name as wide as the button.
        child_box(b, "Icon", pinned(0.5f, 1, 0, -8, 32, 32));
        child_box(b, "Text", pinned(0.5f, 0, 0, 8, box.size.x - 2, 30));
        text->font_size = style::kSmallFont;
        text->bold = false;
    } else {
        child_box(b, "Icon", pinned(0, 0.5f, 8, 0, 32, 32));
        child_box(b, "Text", centered(19, 0, box.size.x - 42, box.size.y));
        text->font_size = 19;
        text->bold = true;
    }
    child_box(b, "Active", pinned(0.5f, 0, 0, 3, box.size.x - 50, 6));
}

void lay_out(const Bars& b, engine::Vec2 screen) {
    // "tall": the top bar in two rows; "stacked": the bottom bar's icons over their names.
    const bool tall = screen.x < screen.y || screen.x < kOneRowTopBarWidth;
    const bool full = !tall && screen.x >= kFullTopBarWidth;
    const float slot = screen.x / static_cast<float>(b.buttons.size());
    const bool stacked = tall || slot < kSideBySideSlot;
    const float top_h = tall ? style::kTallTopBarHeight : style::kTopBarHeight;
    const float bottom_h = stacked ? style::kTallBottomBarHeight : style::kBottomBarHeight;
    set_box(*b.top, across(1, top_h));
    set_box(*b.bottom, across(0, bottom_h));

    // The row of the name and the buttons: the whole bar, or its upper half on a tall screen.
    const float row_y = tall ? top_h / 4 : 0;
    const float name_w = full ? 250 : (tall ? std::min(250.0f, screen.x - 250) : 190);
    set_box(*b.name, pinned(0, 0.5f, 10, row_y, name_w, 52));
    child_box(*b.name, "Text", pinned(0, 0.5f, 54, 0, name_w - 60, 40));

    engine::GameObject* inv_text = b.inventory->child("Text");
    if (full) {
        set_box(*b.inventory, pinned(1, 0.5f, -80, 0, 176, 50));
        inv_text->show();
        child_box(*b.inventory, "Icon", pinned(0, 0.5f, 12, 0, 32, 32));
        set_box(*b.settings, pinned(1, 0.5f, -268, 0, 50, 50));
    } else {
        // Its icon alone: the bottom bar has the named one.
        set_box(*b.inventory, pinned(1, 0.5f, -80, row_y, 64, 50));
        inv_text->hide();
        child_box(*b.inventory, "Icon", centered(0, 0, 32, 32));
        set_box(*b.settings, pinned(1, 0.5f, -160, row_y, 50, 50));
    }

    for (std::size_t i = 0; i < b.counters.size(); ++i) {
        if (tall) {
            const float w = std::min(172.0f, screen.x / 3 - 12);
            lay_out_counter(*b.counters[i], {{(static_cast<float>(i) + 0.5f) / 3, 0.25f}, {0.5f, 0.5f}, {0, 0}, {w, 52}});
        } else if (full) {
            lay_out_counter(*b.counters[i], pinned(0, 0.5f, 270 + 182 * static_cast<float>(i), 0, 172, 52));
        } else {
            lay_out_counter(*b.counters[i], pinned(0, 0.5f, 208 + 158 * static_cast<float>(i), 0, 150, 52));
        }
    }

    // The five buttons share the bar's width.
    const float w = std::min(180.0f, slot - (stacked ? 4 : 12));
    const float h = stacked ? 84 : 60;
    for (std::size_t i = 0; i < b.buttons.size(); ++i) {
        const Box box{{(static_cast<float>(i) + 0.5f) / static_cast<float>(b.buttons.size()), 0.5f}, {0.5f, 0.5f}, {0, 0},
                      {w, h}};
        lay_out_bar_button(*b.buttons[i], box, stacked);
    }

    if (b.camera != nullptr && screen.y > 0) {
        b.camera->covered_top = top_h / screen.y;
        b.camera->covered_bottom = bottom_h / screen.y;
    }
}

}  // namespace

void wire_bar_layout(GameParts& p) {
    const Bars bars{p.top_bar,
                    p.bottom_bar,
                    p.player_name,
                    {p.wheat_counter, p.wood_counter, p.power_counter},
                    p.top_inventory_button,
                    &p.settings_button->game_object(),
                    {&p.empire_button->game_object(), &p.map_button->game_object(), &p.leaderboard_button->game_object(),
                     &p.inventory_button->game_object(), &p.shop_button->game_object()},
                    p.empire_controller};
    auto& reflow = reflow_of(*p.canvas);
    reflow.steps.push_back([bars](engine::Vec2 screen) { lay_out(bars, screen); });
}

}  // namespace scenes
