#include "game/shell/player_profile.h"

#include "engine/game_object.h"
#include "engine/saturate.h"
#include "engine/world.h"
#include "game/common/scene_refs.h"
#include "game/rules/keys.h"
#include "game/shell/name_characters.h"

namespace game {

namespace {

// The shown holder created first; objects() is in creation order.
const engine::GameObject* earliest_holder(const engine::World& world) {
    for (const engine::GameObject* o : world.objects()) {
        if (o->tag() == kPlayerManagerTag && o->active_in_hierarchy()) return o;
    }
    return nullptr;
}

}  // namespace

void PlayerManager::on_create() {
    // Entering the main menu again builds another holder; the first one stays. Only a later holder
    // goes: two built in the same load must not both go and lose the profile.
    if (world().count_with_tag(kPlayerManagerTag) >= 2 && earliest_holder(world()) != &game_object()) {
        world().destroy(game_object());
    }
    Userame = world().store().get_string(keys::kUsername, "");
    world().keep_across_loads(game_object());
}

void PlayerManager::GetUsername() {
    engine::GameObject* field_object = world().find(kUsernameInputFieldName);
    auto* field = field_object != nullptr ? field_object->get<engine::TextField>() : nullptr;
    if (field == nullptr) {
        world().log().error("PlayerManager on \"" + game_object().path() + "\": no shown \"" +
                            std::string(kUsernameInputFieldName) + "\" with a text field; the name is not stored");
        return;
    }
    Userame = field->text();
    // Stored exactly as typed; the store writes it out itself.
    world().store().set_string(keys::kUsername, Userame);
}

void PlayerManager::LoadGameScene() { world().load_scene(std::string(kGameSceneName)); }

void CreateUsernameManager::on_start() {
    RemoveCreateUsername = world().store().get_int(keys::kRemoveCreateUsername, 0);
    // Only exactly 1 skips the panel: a flag counted past 1 shows it again.
    if (RemoveCreateUsername != 1) return;
    if (require(*this, CreateUserHolder, "CreateUsernameManager", "CreateUserHolder")) CreateUserHolder->hide();
    world().load_scene(std::string(kGameSceneName));
}

void CreateUsernameManager::on_frame() {
    if (skipButton) return;
    auto* button = game_object().get<engine::Button>();
    if (!missing_.check(*this, button, "CreateUsernameManager", "its own button")) return;
    if (!missing_.check(*this, InputeField, "CreateUsernameManager", "InputeField")) return;
    auto* field = InputeField->get<engine::TextField>();
    if (!missing_.check(*this, field, "CreateUsernameManager", "InputeField's text field")) return;
    // A word the keyboard is still composing counts: it shows in the field, and leaving the field
    // (a press on this button) commits it.
    button->interactable = !field->text().empty() || !field->composition().empty();
}

void CreateUsernameManager::RemoveCreateUser() {
    // A flag read back from the store can be anything; never step past the largest value.
    RemoveCreateUsername = engine::saturating_add(RemoveCreateUsername, std::int32_t{1});
    world().store().set_int(keys::kRemoveCreateUsername, RemoveCreateUsername);
    world().load_scene(std::string(kGameSceneName));
}

void CreateUsernameManager::UpdateInputFieldText(const std::string& newText) {
    if (!require(*this, myInputField, "CreateUsernameManager", "myInputField")) return;
    myInputField->set_text(newText);
    myInputField->set_text(std::string(kDefaultUsername));
}

void Username::on_create() {
    UsernameString = world().store().get_string(keys::kUsername, "");
    // A name saved before control characters were refused still draws whole.
    if (require(*this, UsernameText, "Username", "UsernameText")) UsernameText->set_text(without_control_characters(UsernameString));
}

}  // namespace game
