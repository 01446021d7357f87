#pragma once

#include <string>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/sequence.h"
#include "engine/world_objects.h"
#include "game/common/report_once.h"
#include "game/rules/barracks_table.h"

namespace game {

// On the empire camera: glides it to the viewpoint of a barracks (its marker plus `offset`). The
// glides are handed to the caller, which runs them under its own component, so a glide stops
// when the selected barracks is hidden.
class ClickedBuildingCameraFoucs final : public engine::Component {
public:
    // Each barracks' marker, by troop type.
    PerTroop<engine::GameObject*> focusTargets{};
    engine::GameObject*& emptyFocusTarget = focusTargets[troop_index(TroopType::Tenkaido)];
    engine::GameObject*& emptyFocusTargetShirotso = focusTargets[troop_index(TroopType::Shirotso)];
    engine::GameObject*& emptyFocusTargetMisaki = focusTargets[troop_index(TroopType::Misaki)];
    engine::GameObject*& emptyFocusTargetAzurong = focusTargets[troop_index(TroopType::Azurong)];
    engine::Vec3 offset{0, 2, -10};
    float transitionDuration = 1;

    // The glide to that barracks' marker.
    engine::Sequence SmoothFocusOn(TroopType type);
    engine::Sequence SmoothFocus() { return SmoothFocusOn(TroopType::Tenkaido); }
    engine::Sequence SmoothFocusShirotso() { return SmoothFocusOn(TroopType::Shirotso); }
    engine::Sequence SmoothFocusMisaki() { return SmoothFocusOn(TroopType::Misaki); }
    engine::Sequence SmoothFocusAzurong() { return SmoothFocusOn(TroopType::Azurong); }

private:
    engine::Sequence Glide(engine::GameObject* marker, std::string field);
};

// Glides `camera` in a straight line at constant speed from where it is to `target` (moved inside
// its controller's limits), over `duration` seconds; the first step runs when the sequence starts.
engine::Sequence glide_camera(engine::GameObject& camera, engine::Vec3 target, float duration);
engine::Sequence glide_line(engine::GameObject& camera, engine::Vec3 from, engine::Vec3 to, float duration);

// On the empire camera: glides it back to where the game starts it (the Empire button, pressed
// while the empire is shown).
class CameraHome final : public engine::Component {
public:
    engine::Vec3 home{0, 0, -10};
    float transitionDuration = 1;
    // The zoom a game starts at: this view height, or more where the screen is too narrow to
    // show `home_width` world units across.
    float home_view_height = 18;
    float home_width = 0;

    void GlideHome();
    // The view height of the start on a screen of this logical size.
    float start_view_height(engine::Vec2 screen) const;
};

// Puts the main camera back where it was at the last quit, zoom included; a first start gets
// the home zoom for the screen.
class CameraPostionSaver final : public engine::Component {
public:
    void on_start() override;
    void on_quit() override;
};

// While shown, keeps both camera controllers off, every frame. Whoever hides it switches them
// back on.
class InputBlocker final : public engine::Component {
public:
    engine::TouchCameraController* cameraController = nullptr;
    engine::TouchCameraController* cameraController2 = nullptr;

    void on_frame() override;

private:
    ReportOnce missing_;
};

}  // namespace game
