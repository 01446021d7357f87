/*
 * Looks up each object by its full path and puts a key on it, so it has to run after the views and
 * the bars are built.
 */
#include "scenes/key_shortcuts.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/game_object.h"
#include "engine/keys.h"
#include "engine/world.h"

namespace scenes {

void add_key_shortcuts(engine::World& w) {
    static constexpr std::array<std::pair<std::string_view, char>, 7> kKeys{{
        {"Empire/WheatField/Crop", 'h'},
        {"Empire/WoodField/Crop", 'h'},
        {"Canvas/BottomBar/EmpireButton", '1'},
        {"Canvas/BottomBar/MapButton", '2'},
        {"Canvas/BottomBar/LeaderboardButton", '3'},
        {"Canvas/BottomBar/InventoryButton", '4'},
        {"Canvas/BottomBar/ShopButton", '5'},
    }};
    for (const auto& [path, key] : kKeys) {
        // A path that finds nothing is skipped silently, so a renamed object simply loses its key.
        if (engine::GameObject* o = w.find_path(path)) o->add<engine::KeyShortcut>().key = key;
    }
}

}  // namespace scenes
