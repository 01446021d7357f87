#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/log.h"
#include "platform/desktop/sqlite_store.h"
#include "platform/desktop/temp_dir.h"

namespace platform::testing {

// A save in a fresh folder of its own, opened as the game opens it, with the log it writes to.
class SaveDir : public ::testing::Test {
protected:
    std::filesystem::path save() const { return dir_.path() / "save.db"; }
    std::unique_ptr<SqliteStore> open() { return SqliteStore::open(dir_.path(), log_); }

    TempDir dir_;
    engine::Log log_;
};

}  // namespace platform::testing
