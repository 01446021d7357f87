/*
 * Checks how the data folder is chosen from the environment values or an explicit request, and how
 * it is created on disk. The choice is tested on paths alone; only the last test touches the file
 * system, inside a temporary folder.
 */
#include "platform/desktop/save_paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/desktop/store_error.h"
#include "platform/desktop/temp_dir.h"

namespace platform {
namespace {

// A null xdg or home stands for an unset variable; an empty expected path means no folder could be
// derived.
struct DirCase {
    const char* xdg;
    const char* home;
    const char* expected;
};

constexpr DirCase kDirCases[] = {
    {"/data", "/home/kaido", "/data/empire"},
    {nullptr, "/home/kaido", "/home/kaido/.local/share/empire"},
    {"", "/home/kaido", "/home/kaido/.local/share/empire"},
    {"relative/data", "/home/kaido", "/home/kaido/.local/share/empire"},  // must be absolute
    {nullptr, nullptr, ""},
    {nullptr, "", ""},
};
static_assert(std::size(kDirCases) == 6);

TEST(SavePaths, DefaultDataDirFollowsXdgThenHome) {
    for (const DirCase& c : kDirCases) {
        // The message replaces null pointers with a word, since streaming a null C string is
        // undefined.
        EXPECT_EQ(default_data_dir(c.xdg, c.home), std::filesystem::path(c.expected))
            << (c.xdg ? c.xdg : "null") << " / " << (c.home ? c.home : "null");
    }
}

TEST(SavePaths, RequestedDirWins) {
    EXPECT_EQ(resolve_data_dir("/somewhere/else"), std::filesystem::path("/somewhere/else"));
}

TEST(SavePaths, CreatesMissingFoldersPrivate) {
    testing::TempDir root;
    const auto dir = root.path() / "share" / "empire";
    ensure_data_dir(dir);
    // The intermediate folder must be as private as the last one. The mask 0777 drops the file
    // type bits, leaving only permissions to compare with 0700.
    for (const auto& p : {root.path() / "share", dir}) {
        struct stat st {};
        ASSERT_EQ(stat(p.c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0700u) << p;
    }
    EXPECT_NO_THROW(ensure_data_dir(dir));  // already there
}

}  // namespace
}  // namespace platform
