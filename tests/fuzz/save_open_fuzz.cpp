// Any bytes as a save file and its write-ahead log, opened as the game opens them: the store
// opens (recovering what it must) or refuses with a StoreError, never crashes; what it sets aside
// keeps the bytes it found; and what it opens takes a write that reads back after a reopen.
//
// The first byte picks the input's form: even, the rest is split into a save and a log at the
// point the next two bytes give; odd, the rest patches a real save and log (pairs of a 16-bit
// offset and a byte), so that the search starts from files SQLite accepts.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/log.h"
#include "platform/desktop/log_check.h"
#include "platform/desktop/sqlite_store.h"
#include "platform/desktop/store_error.h"

namespace fs = std::filesystem;

namespace {

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

const fs::path& scratch() {
    static const fs::path dir = [] {
        const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "empire-store-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) __builtin_trap();
        return fs::path(pattern);
    }();
    return dir;
}

void clear(const fs::path& dir) {
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    fs::create_directories(dir);
}

// A save of a few keys left with committed frames in its log, as a crash leaves it.
struct RealSave {
    std::string save, log;
};

const RealSave& real_save() {
    static const RealSave files = [] {
        const fs::path dir = scratch() / "seed";
        clear(dir);
        engine::Log log;
        auto store = platform::SqliteStore::open(dir, log);
        store->set_float("TotalWeat", 2400.0f);
        store->set_string("Username", "Kaido");
        store->save();
        for (int i = 0; i < 3; ++i) {
            store->set_int("frame" + std::to_string(i), i);
            store->end_frame();
        }
        store->abandon();
        RealSave r{read_file(dir / "save.db"), read_file(dir / "save.db-wal")};
        fs::remove_all(dir);
        return r;
    }();
    return files;
}

bool kept(const fs::path& dir, const std::string& prefix, const std::string& bytes) {
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(prefix, 0) == 0 && name.find("-", prefix.size()) == std::string::npos && read_file(e.path()) == bytes) {
            return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    std::string save, wal;
    const std::string rest(reinterpret_cast<const char*>(data) + 3, size - 3);
    if ((data[0] & 1) == 0) {
        const std::size_t split = (static_cast<std::size_t>(data[1]) << 8 | data[2]) % (rest.size() + 1);
        save = rest.substr(0, split);
        wal = rest.substr(split);
    } else {
        save = real_save().save;
        wal = real_save().log;
        for (std::size_t i = 0; i + 3 <= rest.size(); i += 3) {
            const std::size_t at = static_cast<std::uint8_t>(rest[i]) << 8 | static_cast<std::uint8_t>(rest[i + 1]);
            std::string& target = (data[1] & 1) != 0 && at < wal.size() ? wal : save;
            if (at < target.size()) target[at] = rest[i + 2];
        }
    }

    const fs::path dir = scratch() / "case";
    clear(dir);
    write_file(dir / "save.db", save);
    if (!wal.empty()) write_file(dir / "save.db-wal", wal);
    const platform::LogCheck log_check = platform::check_log(wal, 4096);

    engine::Log log;
    std::unique_ptr<platform::SqliteStore> store;
    try {
        store = platform::SqliteStore::open(dir, log);
    } catch (const platform::StoreError&) {
        return 0;
    }
    // Whatever was set aside holds exactly the bytes that were there.
    if (log_check.damaged && !wal.empty() && !kept(dir, "save.db-wal.damaged-", wal)) __builtin_trap();
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("save.db.damaged-", 0) == 0 && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos && read_file(e.path()) != save) {
            __builtin_trap();
        }
    }
    (void)store->entries();
    store->set_int("after", 7);
    store->save();
    if (store->pending() != 0) {
        std::fprintf(stderr, "a save that opened does not take a write: %s\n", store->last_error().c_str());
        __builtin_trap();
    }
    store.reset();
    try {
        if (platform::SqliteStore::open(dir, log)->get_int("after") != 7) __builtin_trap();
    } catch (const platform::StoreError&) {
        __builtin_trap();
    }
    return 0;
}
