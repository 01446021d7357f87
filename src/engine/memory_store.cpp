/*
 * Keeps the values in a map sorted by key, so entries() comes out in order without a sort of its
 * own.
 */
#include "engine/memory_store.h"

namespace engine {

std::vector<StoreEntry> MemoryStore::entries() const {
    std::vector<StoreEntry> out;
    out.reserve(values_.size());
    for (const auto& [k, v] : values_) out.push_back({k, v});
    return out;
}

const StoredValue* MemoryStore::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void MemoryStore::put(std::string_view key, StoredValue value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        // Only a new key costs a string: the lookup above takes the view as it is, through the
        // map's std::less<>.
        values_.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

}  // namespace engine
