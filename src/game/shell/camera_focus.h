#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/sequence.h"
#include "engine/world_objects.h"
#include "game/common/report_once.h"
#include "game/troops/barracks_table.h"

namespace game {

// On the empire camera: glides it to the viewpoint of a barracks (its marker plus `offset`). The
// glides are handed to the caller, which runs them under its own component, so a glide stops
// when the selected barracks is hidden.
class ClickedBuildingCameraFoucs final : public engine::Component {
public:
    engine::GameObject* emptyFocusTarget = nullptr;
    engine::GameObject* emptyFocusTargetShirotso = nullptr;
    engine::GameObject* emptyFocusTargetMisaki = nullptr;
    engine::GameObject* emptyFocusTargetAzurong = nullptr;
    engine::Vec3 offset{0, 2, -10};
    float transitionDuration = 1;

    // The glide to that barracks' marker.
    engine::Sequence SmoothFocusOn(TroopType type);
    engine::Sequence SmoothFocus() { return SmoothFocusOn(TroopType::Tenkaido); }
    engine::Sequence SmoothFocusShirotso() { return SmoothFocusOn(TroopType::Shirotso); }
    engine::Sequence SmoothFocusMisaki() { return SmoothFocusOn(TroopType::Misaki); }
    engine::Sequence SmoothFocusAzurong() { return SmoothFocusOn(TroopType::Azurong); }

    // The marker field of each troop type.
    static constexpr PerTroopFields<ClickedBuildingCameraFoucs, engine::GameObject*> kMarkerFields{{
        {&ClickedBuildingCameraFoucs::emptyFocusTarget, "emptyFocusTarget"},
        {&ClickedBuildingCameraFoucs::emptyFocusTargetShirotso, "emptyFocusTargetShirotso"},
        {&ClickedBuildingCameraFoucs::emptyFocusTargetMisaki, "emptyFocusTargetMisaki"},
        {&ClickedBuildingCameraFoucs::emptyFocusTargetAzurong, "emptyFocusTargetAzurong"},
    }};
    engine::GameObject*& focus_marker(TroopType type) { return this->*kMarkerFields[troop_index(type)].member; }

private:
    engine::Sequence Glide(engine::GameObject* marker, std::string_view field);
};

// Puts the main camera back where it was at the last quit.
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
