#pragma once

#include <map>

#include "engine/preference_store.h"

namespace engine {

// The store contract held in memory only: tests and throwaway runs.
// It counts flushes and commits so that tests can see when a component forced the store to disk.
class MemoryStore final : public PreferenceStore {
public:
    void save() override { ++saves_; }
    void end_frame() override {}
    std::vector<StoreEntry> entries() const override;
    const StoredValue* find(std::string_view key) const override;

    int save_count() const { return saves_; }

protected:
    void put(std::string_view key, StoredValue value) override;

private:
    std::map<std::string, StoredValue, std::less<>> values_;
    int saves_ = 0;
};

}  // namespace engine
