/*
 * Fills a details panel for one item number and shows it, or hides it. The name and description
 * come from the component's own arrays, while the count is looked up in the registered Inventory
 * on each Show.
 */
#include "game/inventory/item_details.h"

#include <algorithm>
#include <string>

#include "engine/game_object.h"
#include "engine/ui.h"
#include "game/inventory/inventory.h"

namespace game {

void ItemDetails::Show(std::int32_t itemNumber) {
    // Keeps k inside both arrays: 1 to 14 pass, and for another number the panel stays as it was.
    if (itemNumber < 1 || itemNumber > static_cast<std::int32_t>(names.size())) return;
    const auto k = static_cast<std::size_t>(itemNumber - 1);
    // Stays 0 when no inventory is registered or it has no such item.
    std::int32_t held = 0;
    if (const Inventory* inventory = Inventory::Instance(world())) {
        const auto& items = inventory->GetInventory();
        if (auto it = items.find(item_id(itemNumber)); it != items.end()) held = it->second.quantity;
    }
    if (nameText != nullptr) nameText->set_text(std::string(names[k]));
    if (countText != nullptr) countText->set_text("Held: " + std::to_string(std::max(held, std::int32_t{0})));
    if (descriptionText != nullptr) descriptionText->set_text(std::string(descriptions[k]));
    if (details != nullptr) details->show();
}

void ItemDetails::Hide() {
    if (details != nullptr) details->hide();
}

}  // namespace game
