#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/component.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace game {

// What a tap on a held item in the inventory tells: its name, how many are held (from the
// inventory itself) and a line about it.
class ItemDetails final : public engine::Component {
public:
    engine::GameObject* details = nullptr;  // hidden until an item is tapped
    engine::Label* nameText = nullptr;
    engine::Label* countText = nullptr;
    engine::Label* descriptionText = nullptr;
    std::array<std::string_view, 14> names{};         // item N at N - 1
    std::array<std::string_view, 14> descriptions{};  // the same way

    void Show(std::int32_t itemNumber);
    void Hide();
};

}  // namespace game
