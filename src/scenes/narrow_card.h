#pragma once

#include "engine/game_object.h"
#include "scenes/layout.h"

// Builders for the cards' narrow forms (scenes/screen_forms.h), as a phone held upright shows them.
namespace scenes {

// As wide as a phone held upright leaves a card inside its margins: a narrow card this wide or
// narrower keeps its designed size, and so its text's.
inline constexpr float kNarrowCardWidth = 524;

// The pitch of the settings panel's file buttons in its narrow form: their hit areas, taller than
// they are on a phone, keep clear of each other.
inline constexpr float kNarrowFileRow = 64;

// A card of the narrow form: centred between a narrow screen's bars, and shrunk to keep clear of
// them on a screen too short for it (or too narrow, at a larger text size).
Box narrow_card(float w, float h);

// Gives a button made by ui_button a narrow box, and its caption one that fills it less a margin,
// as ui_button's does.
void narrow_button(engine::GameObject& button, const Box& narrow);

}  // namespace scenes
