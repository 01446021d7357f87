#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "game/inventory/game_item.h"

namespace engine {
class GameObject;
class Label;
class World;
}  // namespace engine

namespace game {

// One slot of the inventory screen.
struct ItemUI {
    engine::GameObject* itemObject = nullptr;
    engine::Label* quantityText = nullptr;
};

// The inventory screen: slot k shows item k + 1 with its count while the player holds it.
class InventoryUI final : public engine::Component {
public:
    std::vector<ItemUI> itemUIList;

    ~InventoryUI() override;

    // The registered screen, or null.
    static InventoryUI* Instance(const engine::World& world);

    void on_create() override;
    // Redraws every slot from the registered inventory; keeps no state of its own.
    void UpdateInventoryDisplay();
};

// The most the badge counts; past it, it says "99+" (its count in the save goes on).
inline constexpr std::int32_t kBadgeMost = 99;
std::string badge_count_text(std::int32_t count);

// The new-item badge. Its count lives only in the save, so it survives restarts as it is.
class InventoryNotification final : public engine::Component {
public:
    static constexpr std::string_view NewItemKey = "NewItemCount";

    engine::GameObject* badgeObject = nullptr;
    engine::Label* badgeText = nullptr;

    void on_start() override;

    void ShowBadge(std::int32_t count);
    void HideBadge();
    // Called by every reward.
    void AddNewItemToInventory();
    // Called by the control that opens the inventory.
    void OpenInventory();
};

// A text row for one item: "Item4 (Type4)".
class InventoryItemUI final : public engine::Component {
public:
    engine::Label* itemText = nullptr;

    void Setup(const GameItem& item);
};

}  // namespace game
