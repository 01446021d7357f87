#include "game/shell/screen_utilities.h"

#include "engine/game_object.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "engine/world_objects.h"
#include "game/rules/keys.h"

// These utilities report nothing but the missing box of MoveUIOnKeyboard; a missing reference
// simply leaves its step undone.
namespace game {

static_assert(ImportantMsg::HasSeenMessageKey == keys::kHasSeenMessage);

void ImportantMsg::on_start() {
    if (world().store().get_int(HasSeenMessageKey, 0) != 0) {
        if (messagePanel != nullptr) messagePanel->hide();
        return;
    }
    if (messagePanel != nullptr) messagePanel->show();
    SetCameraControl(false);
    if (inputeBlocker != nullptr) inputeBlocker->show();
    if (okButton != nullptr) okButton->add_on_click([this] { OnOkClicked(); });
}

void ImportantMsg::OnOkClicked() {
    // Flushed at once: a game killed right after the click must not show the message again.
    world().store().set_int(HasSeenMessageKey, 1);
    world().store().save();
    SetCameraControl(true);
    if (messagePanel != nullptr) messagePanel->hide();
    if (inputeBlocker != nullptr) inputeBlocker->hide();
}

void ImportantMsg::SetCameraControl(bool on) {
    if (cameraObj == nullptr) return;
    if (auto* controller = cameraObj->get<engine::TouchCameraController>()) controller->set_enabled(on);
}

void ButtonTimer::on_start() {
    if (myButton == nullptr) return;
    myButton->interactable = false;
    start_sequence(EnableButtonAfterTime(2));
}

// Owned by this component: hidden within the wait, the button stays locked for good. The time
// counts from when the button can be seen: a popup waiting its turn faded out gets all of it.
engine::Sequence ButtonTimer::EnableButtonAfterTime(double time) {
    while (myButton != nullptr && engine::group_alpha(myButton->game_object()) <= 0) co_await engine::next_frame();
    co_await engine::wait_seconds(time);
    if (myButton != nullptr) myButton->interactable = true;
}

void MoveUIOnKeyboard::on_start() {
    if (uiBox == nullptr) {
        world().log().error("MoveUIOnKeyboard on \"" + game_object().path() + "\": the UI box is not assigned");
        return;
    }
    originalPosition = uiBox->anchored_position;
    remembered_ = true;
}

// Always from the remembered position, so selecting twice does not lift the box twice.
void MoveUIOnKeyboard::on_select() {
    if (uiBox != nullptr && remembered_) uiBox->anchored_position = originalPosition + moveOffset;
}

void MoveUIOnKeyboard::on_deselect() {
    if (uiBox != nullptr && remembered_) uiBox->anchored_position = originalPosition;
}

void ScrollToBottom::on_start() {
    if (targetButton != nullptr) targetButton->interactable = false;
}

void ScrollToBottom::on_frame() {
    if (scrollRect == nullptr || targetButton == nullptr) return;
    // A text that fits its box has no end to scroll to: it is all seen at once.
    const auto* box = scrollRect->game_object().get<engine::RectBox>();
    const bool fits = box != nullptr && scrollRect->content_height > 0 && scrollRect->content_height <= box->size.y;
    if (fits || scrollRect->vertical_position <= 0.1f) {
        targetButton->interactable = true;
        if (hint != nullptr) hint->hide();
    }
}

void FPSLimit::on_create() { world().settings().target_frame_rate = targetFrameRate; }

}  // namespace game
