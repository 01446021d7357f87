#pragma once

#include <string>

#include "engine/component.h"

namespace engine {

// What a screen reader hears beyond the controls a tap reaches (the page mirrors the scene for
// one): marks on the objects, read by the front end that speaks them.

// A text the game shows for a moment (a floating gain, a toast, a popup, a report): said once as
// it shows, and again when it changes while shown, as `prefix` and its labels' texts ("Wheat" and
// "+400": "Wheat +400").
class Announced final : public Component {
public:
    std::string prefix;
    std::string told;  // what was last said of it; empty while it is not shown
};

// A text found where it is drawn, though it is no control (a counter: "WHEAT 2.40K").
class ShownText final : public Component {};

// A card that stands as a dialog without a panel group of its own (the name card, the rules).
class DialogCard final : public Component {};

// Its shown children are the items of a list (the leaderboard's rows, the inventory's slots).
class ListOfItems final : public Component {
public:
    std::string name;  // the list's own name, "Leaderboard"
};

}  // namespace engine
