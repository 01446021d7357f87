/*
 * Keeps the text size as a percentage in the store and hands it to the engine as a factor.
 * Stepping, caption and scene start all read it through saved_text_size, which answers only listed
 * sizes.
 */
#include "game/shell/text_size.h"

#include <algorithm>
#include <iterator>

#include "engine/screen_shape.h"
#include "engine/world.h"
#include "game/rules/keys.h"

namespace game {

namespace {

// The cast comes before the division: 125 gives 1.25, where whole numbers would give 1.
void apply(engine::World& world, int percent) { engine::set_text_size(world, static_cast<float>(percent) / 100); }

}  // namespace

int saved_text_size(const engine::World& world) {
    const int saved = world.store().get_int(keys::kTextSize, 100);
    return std::find(std::begin(kTextSizes), std::end(kTextSizes), saved) != std::end(kTextSizes) ? saved : 100;
}

void next_text_size(engine::World& world) {
    // Never the end, since saved_text_size answers a listed value, so at + 1 is valid to form. A
    // stored 110 reads as 100 and steps to 125.
    const int* at = std::find(std::begin(kTextSizes), std::end(kTextSizes), saved_text_size(world));
    const int next = (at + 1 == std::end(kTextSizes)) ? kTextSizes[0] : *(at + 1);
    world.store().set_int(keys::kTextSize, next);
    apply(world, next);
}

std::string text_size_caption(const engine::World& world) {
    return "Text size: " + std::to_string(saved_text_size(world)) + "%";
}

void TextSizeSetting::on_create() { apply(world(), saved_text_size(world())); }

}  // namespace game
