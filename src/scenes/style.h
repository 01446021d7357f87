#pragma once

#include "engine/math.h"

// The look of both scenes in one place: a warm palette on green ground, cream cards, and the
// sizes that keep the screen readable on a phone as on a desktop.
namespace scenes::style {

using engine::Color;

// --- world
inline constexpr Color kGround{0.47f, 0.70f, 0.36f, 1};
inline constexpr Color kGroundPatch{0.42f, 0.64f, 0.31f, 1};
inline constexpr Color kPath{0.86f, 0.76f, 0.55f, 1};
inline constexpr Color kSoil{0.55f, 0.38f, 0.22f, 1};
inline constexpr Color kWheat{0.95f, 0.78f, 0.25f, 1};
inline constexpr Color kWoodField{0.15f, 0.40f, 0.19f, 1};
inline constexpr Color kTree{0.12f, 0.33f, 0.15f, 1};
inline constexpr Color kTenkaido{0.80f, 0.24f, 0.20f, 1};
inline constexpr Color kShirotso{0.24f, 0.46f, 0.82f, 1};
inline constexpr Color kMisaki{0.60f, 0.36f, 0.76f, 1};
inline constexpr Color kAzurong{0.10f, 0.62f, 0.64f, 1};
inline constexpr Color kWheatBuilding{0.93f, 0.62f, 0.20f, 1};
inline constexpr Color kWoodBuilding{0.55f, 0.35f, 0.18f, 1};
inline constexpr Color kLevelBadge{0.20f, 0.13f, 0.08f, 0.9f};
inline constexpr Color kActionButton{1.0f, 0.96f, 0.86f, 1};
inline constexpr Color kWorldText{1.0f, 0.98f, 0.92f, 1};
inline constexpr Color kWorldTextDark{0.22f, 0.14f, 0.08f, 1};
inline constexpr Color kTimerBack{0.20f, 0.13f, 0.08f, 0.85f};

// --- map
inline constexpr Color kSea{0.30f, 0.55f, 0.72f, 1};
inline constexpr Color kLand{0.80f, 0.72f, 0.50f, 1};
inline constexpr Color kLandEdge{0.62f, 0.70f, 0.40f, 1};
inline constexpr Color kRival{0.45f, 0.40f, 0.38f, 1};
inline constexpr Color kHome{0.80f, 0.24f, 0.20f, 1};

// --- screen
inline constexpr Color kBar{0.25f, 0.16f, 0.10f, 0.94f};
// The top bar is opaque: the world never shows through it.
inline constexpr Color kTopBar{0.25f, 0.16f, 0.10f, 1};
inline constexpr Color kPill{0.38f, 0.26f, 0.16f, 1};
inline constexpr Color kCard{1.0f, 0.96f, 0.88f, 1};
inline constexpr Color kCardEdge{0.55f, 0.36f, 0.20f, 1};
inline constexpr Color kInset{0.95f, 0.88f, 0.75f, 1};
// A burnt orange: the cream captions on it read at 4.5:1 (every text colour here is checked
// against what it is drawn on by tests/scenes/contrast_test.cpp).
inline constexpr Color kPrimary{0.71f, 0.33f, 0.06f, 1};
inline constexpr Color kSecondary{0.82f, 0.72f, 0.56f, 1};
inline constexpr Color kBarButton{0.45f, 0.31f, 0.19f, 1};
inline constexpr Color kClose{0.80f, 0.30f, 0.25f, 1};
inline constexpr Color kBadge{0.88f, 0.18f, 0.18f, 1};
inline constexpr Color kText{0.22f, 0.14f, 0.08f, 1};
inline constexpr Color kTextMuted{0.45f, 0.35f, 0.25f, 1};
inline constexpr Color kTextLight{1.0f, 0.97f, 0.90f, 1};
inline constexpr Color kWheatIcon{0.97f, 0.80f, 0.25f, 1};
inline constexpr Color kWoodIcon{0.62f, 0.40f, 0.20f, 1};
inline constexpr Color kPowerIcon{0.86f, 0.28f, 0.22f, 1};
inline constexpr Color kDim{0.05f, 0.03f, 0.02f, 0.45f};
inline constexpr Color kOverlay{0.27f, 0.18f, 0.11f, 1};
inline constexpr Color kCover{0.12f, 0.08f, 0.05f, 0};  // at rest: see-through
inline constexpr Color kErrorMessage{0.80f, 0.22f, 0.18f, 0};  // at rest: see-through
inline constexpr Color kProgressFill{0.98f, 0.78f, 0.22f, 1};
inline constexpr Color kProgressBack{0, 0, 0, 0.35f};
// A price that cannot be paid, and the line that says what is missing.
inline constexpr Color kShort{0.80f, 0.16f, 0.12f, 1};
// The marker over a building that can be upgraded now.
inline constexpr Color kHint{0.22f, 0.62f, 0.24f, 1};
// What a level adds, beside the figure it adds to, on the figures' card.
inline constexpr Color kGain{0.13f, 0.42f, 0.14f, 1};
// The backing of a change that floats under its counter, over whatever the world shows there.
inline constexpr Color kDeltaBack{0.20f, 0.13f, 0.08f, 0.85f};
// The light around the selected barracks.
inline constexpr Color kRing{1.0f, 0.93f, 0.55f, 0.75f};
// The light over a building whose upgrade just ended; see-through at rest.
inline constexpr Color kBurst{1.0f, 0.88f, 0.40f, 0};
// The stone under a building of the top levels.
inline constexpr Color kPlinth{0.72f, 0.68f, 0.60f, 1};

// --- sizes (UI units)
inline constexpr float kTopBarHeight = 64;
inline constexpr float kBottomBarHeight = 84;
// The bars on a tall screen, or one too narrow for a single row (every narrow one): the top bar
// in two rows, the bottom bar's icons over their names.
inline constexpr float kTallTopBarHeight = 128;
inline constexpr float kTallBottomBarHeight = 100;
inline constexpr float kTitleFont = 30;
// On the smallest screen (a phone with its browser bar, 334 CSS px high) a card shrunk to fit
// draws a UI unit at about 0.59 CSS px: the smallest text, 19, is then 11 px, the body 14.
inline constexpr float kBodyFont = 24;
inline constexpr float kSmallFont = 19;
// The captions over the counters, in the bars (a UI unit there is at least 0.62 CSS px).
inline constexpr float kCaptionFont = 18;
inline constexpr float kCounterFont = 24;
inline constexpr float kButtonFont = 22;
// Small text on a narrow screen (a UI unit of 0.72 CSS px on a phone held upright), where it may
// wrap: two lines of it still read as body text, 14 px.
inline constexpr float kNarrowSmallFont = 20;

// World labels: font size in UI units at the starting zoom.
inline constexpr float kWorldNameFont = 20;
inline constexpr float kWorldTimerFont = 20;
inline constexpr float kWorldLevelFont = 20;
// The smallest font of a world label (a timer's caption, a hint, a barracks' buttons): the widest
// view keeps it readable.
inline constexpr float kWorldSmallestFont = 20;
static_assert(kWorldNameFont >= kWorldSmallestFont && kWorldTimerFont >= kWorldSmallestFont &&
              kWorldLevelFont >= kWorldSmallestFont);

}  // namespace scenes::style
