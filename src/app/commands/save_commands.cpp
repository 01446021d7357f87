/*
 * Prints, exports or imports a save from the command line without starting a game session. Each
 * command does its work, from resolving the folder on, inside one wrapper that turns a thrown
 * exception into a message and the failure code. Results go to stdout and log entries to stderr,
 * so a dump can be piped as plain JSON.
 */
#include <iostream>
#include <memory>

#include "app/commands/commands.h"
#include "app/error_text.h"
#include "save/save_json.h"
#include "app/save/save_transfer.h"
#include "engine/log.h"
#include "platform/desktop/save_paths.h"
#include "platform/desktop/save_reader.h"
#include "platform/desktop/store_error.h"

namespace app {

namespace {

// Call it before the log is handed to a reader, so that what the reader reports is printed.
void print_log(engine::Log& log) {
    log.set_sink([](const engine::LogEntry& e) { std::cerr << '[' << engine::to_string(e.level) << "] " << e.text << '\n'; });
}

// Runs a command's body and passes its exit code through. After a std::exception, control falls
// out of the handler to the failure code at the end.
template <class F>
int guarded(F&& f) {
    try {
        return f();
    } catch (const std::exception& e) {
        std::cerr << error_text(e.what());
    }
    return kExitFailed;
}

}  // namespace

int dump_command(const std::filesystem::path& data_dir) {
    return guarded([&] {
        const std::filesystem::path dir = platform::resolve_data_dir(data_dir);
        engine::Log log;
        print_log(log);
        // Looking changes nothing: a missing or damaged save is an error, not repaired here.
        std::cout << save::save_to_json(platform::read_save(dir, log));
        return kExitOk;
    });
}

int export_command(const std::filesystem::path& file, const std::filesystem::path& data_dir) {
    return guarded([&] {
        const std::filesystem::path dir = platform::resolve_data_dir(data_dir);
        engine::Log log;
        print_log(log);
        const std::size_t n = export_save(dir, file, log);
        std::cout << "Exported " << n << " keys from " << dir.string() << " to " << file.string() << '\n';
        return kExitOk;
    });
}

int import_command(const std::filesystem::path& file, const std::filesystem::path& data_dir) {
    return guarded([&] {
        const std::filesystem::path dir = platform::resolve_data_dir(data_dir);
        const ImportResult r = import_save(dir, file);
        std::cout << "Imported " << r.keys << " keys from " << file.string() << " into "
                  << platform::SavePaths(dir).save_file().string() << '\n';
        // An empty path means that the import reports no earlier save kept.
        if (!r.previous.empty()) std::cout << "The previous save is kept as " << r.previous.string() << '\n';
        return kExitOk;
    });
}

}  // namespace app
