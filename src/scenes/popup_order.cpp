#include "engine/ui.h"
#include "scenes/game_parts.h"
#include "scenes/popup_queue.h"

// The order in which the popups take their turn (docs/scene.md, "One popup at a time").
namespace scenes {

void wire_popup_queue(GameParts& p) {
    // Made last, so that its step runs after every other one of the frame.
    engine::GameObject& o = p.world->create("PopupQueue", p.systems);
    auto& queue = o.add<PopupQueue>();
    auto group = [](engine::GameObject* popup) {
        auto* g = popup->get<engine::PanelGroup>();
        return g != nullptr ? g : &popup->add<engine::PanelGroup>();
    };
    auto add = [&queue, &group](engine::GameObject* popup) { queue.entries.push_back({popup, group(popup)}); };
    // The first-run message holds everything else while it shows.
    queue.entries.push_back({p.welcome_message, nullptr});
    add(p.welcome_gift);
    if (engine::GameObject* report = p.canvas->child("AwayReport")) add(report);
    for (Barracks& b : p.barracks) add(b.upgrade_popup);
    add(p.wheat_building.upgrade_popup);
    add(p.wood_building.upgrade_popup);
    for (Barracks& b : p.barracks) add(b.troop_popup);
    // Last, and it gives way to any other: it tells of one upgrade, and its seconds count only while
    // it is seen.
    queue.entries.push_back({p.toast, group(p.toast), true});
}

}  // namespace scenes
