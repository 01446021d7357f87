#include <filesystem>
#include <iostream>

#include "app/commands/commands.h"
#include "app/error_text.h"
#include "app/game_scenes.h"
#include "app/save/save_transfer.h"
#include "app/script/runner.h"
#include "app/session.h"
#include "app/temp_dir.h"
#include "app/tree_text.h"
#include "platform/desktop/save_lock.h"
#include "platform/desktop/save_paths.h"
#include "platform/desktop/store_error.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// Starting the game runs its start-up hooks, which write to the save (finished countdowns, a
// starter pack...). Looking at the tree must not play the player's game, so it starts on a
// copy. The lock keeps a running game from writing while the files are copied.
void copy_save(const fs::path& from_dir, const fs::path& to_dir) {
    const platform::SavePaths from(from_dir);
    const platform::SavePaths to(to_dir);
    platform::SaveLock lock = platform::SaveLock::acquire(from.lock_file(), from.save_file());
    // A save that is a link has its log beside the file it leads to.
    const fs::path save = platform::where_save_is(from.save_file());
    for (const auto& [src, dst] : {std::pair{save, to.save_file()}, {from.backup_file(), to.backup_file()}}) {
        for (const char* part : {"", "-wal"}) {
            fs::path s = src, d = dst;
            s += part;
            d += part;
            if (fs::exists(s)) fs::copy_file(s, d, fs::copy_options::overwrite_existing);
        }
    }
}

}  // namespace

int tree_command(const fs::path& data_dir) {
    try {
        const fs::path dir = platform::resolve_data_dir(data_dir);
        TempDir copy("empire-tree");
        if (save_exists(dir)) copy_save(dir, copy.path());
        SessionOptions options;
        options.data_dir = copy.path();
        options.register_scenes = register_game_scenes;
        // The system clock, as the game would see the save now.
        Session session(std::move(options));
        session.start();
        script::Runner(session, "tree", std::cout, std::cerr).apply_screen();
        session.settle(script::kDefaultFrameLength);
        std::cout << tree_text(session.world());
        session.kill();
        return kExitOk;
    } catch (const std::exception& e) {
        std::cerr << error_text(e.what());
        return kExitFailed;
    }
}

}  // namespace app
