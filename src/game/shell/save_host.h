#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace game {

// What the platform does for the settings panel with the save as a file. The front end registers
// one as the world's instance; without one (headless runs) the panel says the save cannot be
// moved from here.
class SaveHost {
public:
    virtual ~SaveHost() = default;
    // Writes (desktop) or downloads (page) the save as JSON; the answer tells the player where it
    // went, or why it could not.
    virtual std::string export_save() = 0;
    // The page opens its file picker (the file comes back later); the desktop takes a file dropped
    // on the window instead, and does nothing here.
    virtual void choose_import() {}
    // The desktop: the save files the panel offers to import (their names, newest first), found
    // when the player presses Import save; import_choice() imports the one at that place.
    virtual std::vector<std::string> import_choices() { return {}; }
    virtual void import_choice(std::size_t /*index*/) {}
    // How a save is imported here, for the panel to say.
    virtual std::string import_hint() const = 0;
    // The page: whether the browser keeps the save for good. Empty where there is nothing to say.
    virtual std::string storage_note() const { return {}; }
};

}  // namespace game
