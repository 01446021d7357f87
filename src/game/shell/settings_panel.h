#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ui.h"

namespace game {

// The settings panel: sound on or off, motion full or calm, and the save exported to a file or imported from one
// through the platform's SaveHost. Its status line says what the last action did, or why not.
class SettingsPanel final : public engine::Component {
public:
    engine::Label* soundText = nullptr;
    engine::Label* motionText = nullptr;
    engine::Label* textSizeText = nullptr;
    engine::Label* importHint = nullptr;
    engine::Label* storageText = nullptr;
    engine::Label* statusText = nullptr;
    engine::Label* noticeText = nullptr;  // "Tell me when something finishes: off"
    engine::Button* fieldNoticeButton = nullptr;
    engine::Label* fieldNoticeText = nullptr;  // "Also when a field is ready: off"
    // The save files offered by the platform (the desktop's download folder), one button each,
    // hidden until Import save finds them.
    std::vector<engine::Button*> fileButtons;
    // Opens the panel as its gear does (set by the scene).
    std::function<void()> openPanel;

    ~SettingsPanel() override;
    static SettingsPanel* Instance(const engine::World& world);

    void on_create() override;

    // Fills the labels from the save and the platform; called as the panel opens.
    void Refresh();
    void ToggleSound();
    void ToggleMotion();
    void ToggleNotices();
    void ToggleFieldNotices();
    // 100%, 125%, 150%, then 100% again.
    void NextTextSize();
    void ExportSave();
    void ImportSave();
    // A file button pressed: the host imports the file at that place of its list.
    void ImportChoice(std::size_t index);
    void ShowStatus(const std::string& text);
    // What an import that came back from the platform did: the panel opens and says it.
    void Tell(const std::string& text);
};

}  // namespace game
