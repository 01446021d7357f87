/*
 * Builds save files from lists of entries and checks them by opening the result with SqliteStore,
 * the way a game would. One test demands that keys, types and values survive exactly; the other
 * that build_save throws when its result does not match its input.
 */
#include "platform/desktop/save_builder.h"

#include <gtest/gtest.h>

#include <bit>
#include <filesystem>

#include "engine/log.h"
#include "platform/desktop/save_paths.h"
#include "platform/desktop/sqlite_store.h"
#include "platform/desktop/store_error.h"
#include "platform/desktop/temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::TempDir;

// The entries cover zero bytes and invalid UTF-8 in keys and text, an empty text, a NaN with
// payload bits, minus zero and the smallest int32. The s suffix keeps the bytes after an embedded
// zero.
TEST(BuildSave, EveryEntryComesBackInASaveTheGameOpensAsItIs) {
    // Not in key order, as a file written by hand may be.
    const std::vector<engine::StoreEntry> entries = {
        {"Username", "\xff Kaido\0"s},
        {"Empty", std::string()},
        {"TotalWeat", std::bit_cast<float>(0x7fc00abcu)},
        {"TotalWood", -0.0f},
        {"Bytes \x00\xfe"s, std::int32_t{-2147483647 - 1}},
        {"A", std::int32_t{1}},
    };
    TempDir home;
    const SavePaths paths(home.path());
    build_save(paths.save_file(), entries);

    engine::Log log;
    auto store = SqliteStore::open(home.path(), log);
    // The message is evaluated only on failure, so front() is never called on an empty log.
    EXPECT_TRUE(log.entries().empty()) << log.entries().front().text;
    ASSERT_EQ(store->entries().size(), entries.size());
    for (const engine::StoreEntry& e : entries) {
        const engine::StoredValue* back = store->find(e.key);
        ASSERT_NE(back, nullptr) << e.key;
        // The same variant alternative must come back; this also keeps the std::get<float> below
        // from throwing.
        ASSERT_EQ(back->index(), e.value.index()) << e.key;
        // Floats are compared by their bits, because a NaN never equals itself and -0.0 equals
        // 0.0.
        if (const auto* f = std::get_if<float>(&e.value)) {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(std::get<float>(*back)), std::bit_cast<std::uint32_t>(*f)) << e.key;
        } else {
            EXPECT_EQ(*back, e.value) << e.key;
        }
    }
}

TEST(BuildSave, AKeyGivenTwiceDoesNotReadBackAndIsRefused) {
    TempDir home;
    const fs::path file = SavePaths(home.path()).save_file();
    try {
        // The same value both times: every row that is there matches; one is missing.
        build_save(file, {{"B", std::int32_t{2}}, {"A", std::int32_t{1}}, {"B", std::int32_t{2}}});
        ADD_FAILURE() << "built a save that lost a key";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.reason(), StoreError::Reason::cannot_write);
        EXPECT_NE(std::string(e.what()).find("did not read back as written"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace platform
