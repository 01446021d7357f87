#include "game/feedback/training_toast.h"

#include "engine/format.h"
#include "game/feedback/level_toast.h"
#include "game/troops/barracks_managers.h"

namespace game {

std::string TrainingToast::text(const std::string& name, float troops) {
    const std::string n = engine::format_grouped(troops, "");
    return name + " trained " + n + (n == "1" ? " troop" : " troops");
}

void TrainingToast::on_frame() {
    last_.resize(barracks.size());
    for (std::size_t i = 0; i < barracks.size(); ++i) {
        const Watched& b = barracks[i];
        if (b.manager == nullptr) continue;
        // Only a finished order raises a barracks' troops; the first frame sees what start-up brought.
        const float total = b.manager->Total_Tenkaido_troops;
        if (last_[i].has_value() && total > *last_[i] && toast != nullptr) toast->tell(text(b.name, total - *last_[i]));
        last_[i] = total;
    }
}

}  // namespace game
