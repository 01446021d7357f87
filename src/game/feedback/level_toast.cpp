#include "game/feedback/level_toast.h"

#include "engine/game_object.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "game/buildings/building_levels.h"

namespace game {

void LevelToast::tell(const std::string& text) {
    if (toastText != nullptr) toastText->set_text(text);
    if (toast != nullptr) toast->show();
    showing_ = true;
    seen_for_ = 0;
}

void LevelToast::on_frame() {
    const bool first = last_.empty();
    // Its seconds count while it can be seen (as it was drawn in the frame before): a toast that
    // waits its turn behind a popup, faded out by its panel group, still gets all of them.
    if (showing_ && toast != nullptr && toast->active_in_hierarchy() && engine::group_alpha(*toast) > 0) {
        seen_for_ += world().delta_time();
    }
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
    if (showing_ && seen_for_ + kTimeEpsilon >= seconds) {
        showing_ = false;
        if (toast != nullptr) toast->hide();
    }
}

}  // namespace game
