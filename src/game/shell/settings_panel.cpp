/*
 * Shows the player's settings and lets them be changed. A toggle writes its setting through that
 * setting's own helper and then calls Refresh, which reads all of them again, so the labels follow
 * what is stored. Export and import go to the SaveHost, looked up in the world at each call;
 * without one a fixed text is shown instead. A label or button left null skips only its own part.
 */
#include "game/shell/settings_panel.h"

#include "engine/game_object.h"
#include "engine/motion_setting.h"
#include "engine/sound_setting.h"
#include "engine/world.h"
#include "game/shell/finish_setting.h"
#include "game/shell/save_host.h"
#include "game/shell/text_size.h"

namespace game {

namespace {
constexpr const char* kNoHost = "The save cannot be moved from here.";
}

SettingsPanel::~SettingsPanel() {
    // The panel registers itself in on_create, so one that was never created has nothing to clear.
    if (created()) world().clear_instance<SettingsPanel>(this);
}

SettingsPanel* SettingsPanel::Instance(const engine::World& world) { return world.instance<SettingsPanel>(); }

void SettingsPanel::on_create() {
    world().set_instance<SettingsPanel>(this);
    Refresh();
}

void SettingsPanel::Refresh() {
    const SaveHost* host = world().instance<SaveHost>();
    // Puts away the files listed by an earlier ImportSave: any Refresh, a toggle's included,
    // closes that list and brings the hint back.
    for (engine::Button* b : fileButtons) {
        if (b != nullptr) b->game_object().hide();
    }
    if (soundText != nullptr) soundText->set_text(engine::is_muted(world().store()) ? "Sound: off" : "Sound: on");
    if (motionText != nullptr) {
        motionText->set_text(engine::motion_reduced(world()) ? "Reduce motion: on" : "Reduce motion: off");
    }
    if (noticeText != nullptr) {
        noticeText->set_text(tell_when_finished(world().store()) ? "Tell me when something finishes: on"
                                                                 : "Tell me when something finishes: off");
    }
    if (fieldNoticeText != nullptr) {
        // Shows the switch's own place; tell_when_field_ready would read off whenever the first
        // setting is off.
        fieldNoticeText->set_text(field_ready_switch(world().store()) ? "Also when a field is ready: on"
                                                                       : "Also when a field is ready: off");
    }
    // Locked while the first setting is off, as the switch has no effect then. ToggleNotices ends
    // in Refresh, so the lock follows at once.
    if (fieldNoticeButton != nullptr) fieldNoticeButton->interactable = tell_when_finished(world().store());
    if (textSizeText != nullptr) textSizeText->set_text(text_size_caption(world()));
    if (importHint != nullptr) {
        importHint->set_text(host != nullptr ? host->import_hint() : kNoHost);
        importHint->game_object().show();
    }
    if (storageText != nullptr) {
        const std::string note = host != nullptr ? host->storage_note() : std::string();
        storageText->set_text(note);
        if (note.empty()) {
            storageText->game_object().hide();
        } else {
            storageText->game_object().show();
        }
    }
}

void SettingsPanel::ToggleSound() {
    engine::toggle_muted(world().store());
    Refresh();
}

void SettingsPanel::ToggleMotion() {
    engine::toggle_reduced_motion(world());
    Refresh();
}

void SettingsPanel::ToggleNotices() {
    set_tell_when_finished(world().store(), !tell_when_finished(world().store()));
    Refresh();
}

void SettingsPanel::ToggleFieldNotices() {
    // Flips the switch itself, not the combined answer: that is false while the first setting is
    // off, so a flip would then write on every time.
    set_tell_when_field_ready(world().store(), !field_ready_switch(world().store()));
    Refresh();
}

void SettingsPanel::NextTextSize() {
    next_text_size(world());
    Refresh();
}

void SettingsPanel::ExportSave() {
    SaveHost* host = world().instance<SaveHost>();
    ShowStatus(host != nullptr ? host->export_save() : kNoHost);
}

void SettingsPanel::ImportSave() {
    SaveHost* host = world().instance<SaveHost>();
    if (host == nullptr) {
        ShowStatus(kNoHost);
        return;
    }
    const std::vector<std::string> files = host->import_choices();
    ShowStatus(files.empty() ? host->import_hint() : "Pick a save to import, or drop one on this window.");
    // The files take the hint's place; the status says what it said.
    if (importHint != nullptr && !files.empty()) importHint->game_object().hide();
    // Button i stands for files[i]. With five buttons and two files, buttons 0 and 1 get names and
    // show, and 2 to 4 are hidden; files beyond the last button are not offered.
    for (std::size_t i = 0; i < fileButtons.size(); ++i) {
        engine::Button* b = fileButtons[i];
        if (b == nullptr) continue;
        if (i >= files.size()) {
            b->game_object().hide();
            continue;
        }
        if (engine::GameObject* caption = b->game_object().child("Text")) {
            if (auto* l = caption->get<engine::Label>()) l->set_text(files[i]);
        }
        b->game_object().show();
    }
    host->choose_import();
}

void SettingsPanel::ImportChoice(std::size_t index) {
    // The list goes away before the host acts, whatever comes of the import; the hint returns with
    // the next Refresh.
    for (engine::Button* b : fileButtons) {
        if (b != nullptr) b->game_object().hide();
    }
    if (SaveHost* host = world().instance<SaveHost>()) host->import_choice(index);
}

void SettingsPanel::ShowStatus(const std::string& text) {
    if (statusText != nullptr) statusText->set_text(text);
}

void SettingsPanel::Tell(const std::string& text) {
    if (openPanel) openPanel();
    Refresh();
    // Set last, so the message stands whatever opening the panel did to the status line.
    ShowStatus(text);
}

}  // namespace game
