/*
 * Compares the slider with the barracks' order every frame and moves it only when they differ.
 */
#include "scenes/order_slider.h"

#include "game/troops/barracks_managers.h"

namespace scenes {

void OrderSliderFollowsOrder::on_frame() {
    if (manager == nullptr || slider == nullptr) return;
    if (slider->value() != manager->Training) slider->set_value_without_notify(manager->Training);
}

}  // namespace scenes
