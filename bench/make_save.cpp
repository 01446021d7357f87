// Writes a save to play on in a data folder, for the measurement scripts:
//   make_save DIR idle   a player some days in, both fields ready, nothing running
//   make_save DIR busy   the same with all six upgrades and all four training orders running,
//                        ending a day from now
//   make_save DIR regrow the idle player with both fields just harvested: they regrow for 15 s
//                        from the start
#include <cstdio>
#include <cstring>
#include <exception>

#include "engine/log.h"
#include "game_saves.h"
#include "platform/desktop/sqlite_store.h"
#include "platform/desktop/system_clock.h"

int main(int argc, char** argv) {
    const bool known = argc == 3 && (std::strcmp(argv[2], "idle") == 0 || std::strcmp(argv[2], "busy") == 0 ||
                                     std::strcmp(argv[2], "regrow") == 0);
    if (!known) {
        std::fprintf(stderr, "usage: make_save DIR idle|busy|regrow\n");
        return 2;
    }
    try {
        engine::Log log;
        auto store = platform::SqliteStore::open(argv[1], log);
        bench::mid_game(*store);
        if (std::strcmp(argv[2], "busy") == 0) bench::all_running(*store, platform::SystemClock().utc_now());
        if (std::strcmp(argv[2], "regrow") == 0) {
            store->set_int(game::keys::kWeatReady, 0);
            store->set_int(game::keys::kWoodReady, 0);
        }
        store->save();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_save: %s\n", e.what());
        return 1;
    }
    return 0;
}
