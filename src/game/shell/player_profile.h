#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/ui.h"
#include "game/common/report_once.h"

namespace game {

inline constexpr std::string_view kPlayerManagerTag = "PlayerManager";
inline constexpr std::string_view kGameSceneName = "Game";
inline constexpr std::string_view kDefaultUsername = "Unknown Kaido";
inline constexpr std::string_view kUsernameInputFieldName = "UsernameInputField";

// The profile holder: one object, tagged "PlayerManager", that carries the name from the main
// menu into the game scene and stays for the whole run.
class PlayerManager final : public engine::Component {
public:
    std::string Userame;

    void on_create() override;
    // Stores the text of the shown "UsernameInputField" as the player name.
    void GetUsername();
    // Opens the game scene without marking the name step done.
    void LoadGameScene();
};

// On each button of the name panel: the confirm button (skipButton false) is clickable only
// while the name field holds something; the skip button fills in the default name.
class CreateUsernameManager final : public engine::Component {
public:
    std::int32_t RemoveCreateUsername = 0;
    engine::GameObject* CreateUserHolder = nullptr;
    engine::GameObject* InputeField = nullptr;
    engine::TextField* myInputField = nullptr;
    bool skipButton = false;

    void on_start() override;
    void on_frame() override;
    void RemoveCreateUser();
    // Whatever was passed, the field ends up holding the default name.
    void UpdateInputFieldText(const std::string& newText);

private:
    ReportOnce missing_;
};

// The name label of the game scene, set once at creation.
class Username final : public engine::Component {
public:
    std::string UsernameString;
    engine::Label* UsernameText = nullptr;

    void on_create() override;
};

}  // namespace game
