#pragma once

#include <cstdint>
#include <string_view>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/sequence.h"
#include "engine/ui.h"

namespace game {

// The first-run message: shown with the camera locked until the player confirms it once.
class ImportantMsg final : public engine::Component {
public:
    engine::GameObject* messagePanel = nullptr;
    engine::GameObject* cameraObj = nullptr;
    engine::GameObject* inputeBlocker = nullptr;
    engine::Button* okButton = nullptr;
    static constexpr std::string_view HasSeenMessageKey = "HasSeenMessage";

    void on_start() override;
    void OnOkClicked();

private:
    void SetCameraControl(bool on);
};

// Keeps its button unclickable for the first two seconds it can be seen.
class ButtonTimer final : public engine::Component {
public:
    engine::Button* myButton = nullptr;

    void on_start() override;
    engine::Sequence EnableButtonAfterTime(double time);
};

// Lifts a UI box while its text field is selected, so the on-screen keyboard leaves it visible.
class MoveUIOnKeyboard final : public engine::Component {
public:
    engine::RectBox* uiBox = nullptr;
    engine::Vec2 moveOffset{0, 100};
    engine::Vec2 originalPosition{};

    void on_start() override;
    void on_select() override;
    void on_deselect() override;

private:
    bool remembered_ = false;
};

// Keeps a button unclickable until the list has been scrolled to (nearly) its bottom; then for good.
class ScrollToBottom final : public engine::Component {
public:
    engine::ScrollView* scrollRect = nullptr;
    engine::Button* targetButton = nullptr;
    // "Scroll the text to read it all": hidden once the end was seen, or at once when it all fits.
    engine::GameObject* hint = nullptr;

    void on_start() override;
    void on_frame() override;
};

class FPSLimit final : public engine::Component {
public:
    std::int32_t targetFrameRate = 55;

    void on_create() override;
};

}  // namespace game
