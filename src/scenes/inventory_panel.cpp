/*
 * Builds the inventory screen's object tree and hands its parts to the components that drive it.
 * The first loop puts each slot's held card and count label into GameParts; the later loops read
 * them back, to attach the taps that fill the details card and to give InventoryUI its list. Both
 * inventory buttons are used here as well, so build_hud has to run earlier. Wide and narrow boxes
 * are set side by side on the same objects, so a change of size usually has to be made twice.
 */
#include <string>

#include "engine/accessible.h"
#include "engine/ui.h"
#include "game/inventory/game_item.h"
#include "game/inventory/inventory_ui.h"
#include "game/inventory/item_details.h"
#include "scenes/game_parts.h"
#include "scenes/layout.h"
#include "scenes/narrow_card.h"
#include "scenes/scene_data.h"
#include "scenes/screen_forms.h"
#include "scenes/screen_panel.h"
#include "scenes/style.h"

// The inventory: fourteen slots in two rows of seven (four rows of four on a narrow screen), slot
// k for item k + 1. An empty slot shows its frame; a held item shows its picture, name and count.
namespace scenes {

namespace {

// The Slots group's size spells out 7 columns and 2 rows by itself, so a change here has to be
// made there too.
constexpr int kColumns = 7;
constexpr int kNarrowColumns = 4;
constexpr int kNarrowRows = 4;
constexpr float kSlotWidth = 96;
constexpr float kSlotHeight = 150;
constexpr float kGap = 10;

// Slot k's place in a grid of that many columns.
Box slot_box(std::size_t k, int columns) {
    // Slots fill row by row from the top left, and rows go down as negative offsets. Slot 9 is
    // column 2, row 1 of the wide grid, at (212, -160), and column 1, row 2 of the narrow one, at
    // (106, -320).
    const int col = static_cast<int>(k) % columns;
    const int row = static_cast<int>(k) / columns;
    return pinned(0, 1, col * (kSlotWidth + kGap), -row * (kSlotHeight + kGap), kSlotWidth, kSlotHeight);
}

TextStyle text(float size, engine::Color color, bool bold = false) {
    return {size, color, engine::TextAlign::center, bold};
}

}  // namespace

void build_inventory_panel(GameParts& p) {
    engine::World& w = *p.world;
    const ScreenPanel s = screen_panel(p, "InventoryPanel", card(0, 10, 780, 540), "Inventory");
    p.inventory_panel = s.group;
    p.inventory_close = s.close;
    engine::GameObject& panel = p.inventory_panel->game_object();
    engine::Label& hint = ui_label(w, panel, "Hint", pinned(0.5f, 0, 0, 18, 700, 28),
                                   "Rewards for upgrades and trained troops land here.", text(style::kSmallFont, style::kTextMuted));

    // Seven slots and six gaps take 732 of the panel's 780 units; two rows and a gap take 310, so
    // the grid ends 394 below the panel's top.
    engine::GameObject& slots = ui_group(w, panel, "Slots", pinned(0.5f, 1, 0, -84, 7 * kSlotWidth + 6 * kGap,
                                                                    2 * kSlotHeight + kGap));
    slots.add<engine::ListOfItems>().name = "Inventory";
    for (std::size_t k = 0; k < data::kInventorySlots; ++k) {
        const int item = static_cast<int>(k) + 1;
        engine::Image& frame = ui_card(w, slots, "Slot" + std::to_string(item), slot_box(k, kColumns), style::kInset, 14);
        frame.raycast_target = false;
        engine::GameObject& slot = frame.game_object();
        narrow_box(slot, slot_box(k, kNarrowColumns));
        ui_label(w, slot, "Empty", centered(0, 0, kSlotWidth, 40), "?", text(34, style::kTextMuted, true));

        // Type numbers count from 1 like the items, so one is taken off to index the colours. A
        // type number of 0 would turn into a huge index in the cast.
        const engine::Color color = data::kItemTypeColors[static_cast<std::size_t>(game::item_type_number(item) - 1)];
        // As large as the slot and created after the "?" label, so it covers the label once it is
        // shown.
        engine::Image& card = ui_card(w, slot, "Item", centered(0, 0, kSlotWidth, kSlotHeight), style::kCard, 14);
        card.raycast_target = false;
        engine::GameObject& held = card.game_object();
        ui_card(w, held, "Picture", pinned(0.5f, 1, 0, -10, 56, 56), color, 28).raycast_target = false;
        ui_label(w, held, "Name", pinned(0.5f, 0, 0, 30, kSlotWidth - 6, 52), std::string(data::kItemNames[k]),
                 text(style::kSmallFont, style::kText, true));
        p.slot_quantities[k] = &ui_label(w, held, "Quantity", pinned(0.5f, 0, 0, 8, kSlotWidth - 6, 26), "x0",
                                         text(style::kSmallFont, style::kTextMuted, true));
        p.slot_items[k] = &held;
        held.add<engine::Button>();
        held.hide();
    }

    // What a tap on a held item tells, over the hint line.
    engine::Image& details_card = ui_card(w, panel, "Details", pinned(0.5f, 0, 0, 52, 740, 84), style::kInset, 14);
    // Lies 52 to 136 above the panel's bottom: the hint under it ends at 46 and the wide grid over
    // it stops at 146.
    details_card.raycast_target = false;
    engine::GameObject& details = details_card.game_object();
    auto& about = panel.add<game::ItemDetails>();
    about.details = &details;
    about.nameText = &ui_label(w, details, "Name", pinned(0, 1, 20, -8, 460, 32), "",
                               {style::kBodyFont, style::kText, engine::TextAlign::left, true});
    about.countText = &ui_label(w, details, "Count", pinned(1, 1, -20, -8, 220, 32), "",
                                {style::kBodyFont, style::kTextMuted, engine::TextAlign::right, true});
    about.descriptionText = &ui_label(w, details, "Description", pinned(0, 0, 20, 8, 700, 32), "",
                                      {style::kSmallFont, style::kText, engine::TextAlign::left});

    // On a narrow screen: the grid over the details, the description on two lines, the hint on
    // two under them.
    constexpr float w_in = kNarrowCardWidth - 24;
    // Four rows and three gaps make 630. The 4 by 4 grid has 16 places, so the last row holds two
    // of the fourteen slots.
    constexpr float grid_h = kNarrowRows * kSlotHeight + (kNarrowRows - 1) * kGap;
    constexpr float details_h = 110, hint_h = 50;
    // The height adds up from top to bottom: 84 + 630 + 16 + 110 + 6 + 50 + 8 = 904. The boxes
    // below use the same terms, so they have to change together.
    narrow_screen_panel(s, narrow_card(kNarrowCardWidth, 84 + grid_h + 16 + details_h + 6 + hint_h + 8));
    narrow_box(slots, pinned(0.5f, 1, 0, -84, kNarrowColumns * kSlotWidth + (kNarrowColumns - 1) * kGap, grid_h));
    narrow_box(hint.game_object(), pinned(0.5f, 0, 0, 8, w_in, hint_h));
    narrow_box(details, pinned(0.5f, 0, 0, 8 + hint_h + 6, w_in, details_h));
    narrow_box(about.nameText->game_object(), pinned(0, 1, 20, -8, 290, 32));
    narrow_box(about.countText->game_object(), pinned(1, 1, -20, -8, 150, 32));
    // At 60 high it still clears the name: in the 110-high card the name ends 40 below the top and
    // this starts at 42.
    narrow_box(about.descriptionText->game_object(), pinned(0, 0, 20, 8, w_in - 40, 60));
    about.names = data::kItemNames;
    about.descriptions = data::kItemDescriptions;
    for (std::size_t k = 0; k < data::kInventorySlots; ++k) {
        // The item number is captured by value, so each button keeps its own; the pointer needs
        // the ItemDetails component to stay where it is.
        p.slot_items[k]->get<engine::Button>()->add_on_click(
            [a = &about, n = static_cast<std::int32_t>(k) + 1] { a->Show(n); });
    }
    details.hide();
    // Each opening starts with no item chosen.
    for (engine::Button* b : {p.top_inventory_button->get<engine::Button>(), p.inventory_button}) {
        // Only the choice is cleared here; wire_hud adds the clicks that open the panel to the
        // same two buttons.
        b->add_on_click([a = &about] { a->Hide(); });
    }

    auto& screen = panel.add<game::InventoryUI>();
    for (std::size_t k = 0; k < data::kInventorySlots; ++k) {
        // The position in the list is the only link to the item, so entries go in slot order.
        screen.itemUIList.push_back({p.slot_items[k], p.slot_quantities[k]});
    }
}

}  // namespace scenes
