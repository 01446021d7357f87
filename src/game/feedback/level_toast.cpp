#include "game/feedback/level_toast.h"

#include "engine/game_object.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "game/buildings/building_levels.h"

namespace game {

void LevelToast::tell(const std::string& text) {
    if (toastText != nullptr) toastText->set_text(text);
    if (toast != nullptr) toast->show();
    hide_at_ = world().time() + seconds;
}

void LevelToast::on_frame() {
    const bool first = last_.empty();
    if (first) {
        last_.resize(buildings.size(), 0);
        if (toast != nullptr) toast->hide();
    }
    for (std::size_t i = 0; i < buildings.size(); ++i) {
        const Watched& b = buildings[i];
        if (b.level == nullptr) continue;
        const int level = b.level->TenkaidoBuildingLevel;
        if (!first && level > last_[i]) {
            // The level shown is one above the stored one.
            tell(b.name + " reached level " + std::to_string(level + 1));
            if (b.burst != nullptr) world().play_animation(*b.burst, "UpgradeBurst");
            if (b.badge != nullptr) world().play_animation(*b.badge, "LevelPulse");
        }
        last_[i] = level;
    }
    if (hide_at_ >= 0 && world().time() >= hide_at_) {
        hide_at_ = -1;
        if (toast != nullptr) toast->hide();
    }
}

}  // namespace game
