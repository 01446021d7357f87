#pragma once

#include "engine/component.h"

namespace engine {

// The keys the game answers, the same from every front end and the scenario runner. A letter or
// digit of the game's own (a shortcut) comes as `character` with its ASCII code.
enum class Key {
    tab,
    enter,
    space,
    escape,
    up,
    down,
    left,
    right,
    page_up,
    page_down,
    zoom_in,
    zoom_out,
    backspace,
    character,
};

struct KeyPress {
    Key key = Key::tab;
    bool shift = false;
    char character = 0;  // lower case, for Key::character
};

// A key that presses this object as a tap would: a screen button is clicked, a world object gets
// its tap hooks. Several objects may share a key; each is pressed on its own, in tree order, when
// a tap could reach it.
class KeyShortcut final : public Component {
public:
    char key = 0;  // lower case letter or digit
};

}  // namespace engine
