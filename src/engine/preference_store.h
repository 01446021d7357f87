#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Log;

// One saved value: a 32-bit integer, a 32-bit float or a text (arbitrary bytes).
using StoredValue = std::variant<std::int32_t, float, std::string>;

enum class ValueKind { integer, floating, text };
ValueKind kind_of(const StoredValue& v);
const char* to_string(ValueKind k);

struct StoreEntry {
    std::string key;
    StoredValue value;
};

// The key-value store that holds the whole saved game.
// Reads are served from memory and every write is visible at once. Writes become durable in two
// steps: end_frame() commits what the frame wrote, save() makes everything written so far durable.
// A read with another kind than the key holds returns the default and logs a warning.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    std::int32_t get_int(std::string_view key, std::int32_t fallback = 0) const;
    float get_float(std::string_view key, float fallback = 0.0f) const;
    std::string get_string(std::string_view key, std::string_view fallback = {}) const;
    bool has_key(std::string_view key) const { return find(key) != nullptr; }

    void set_int(std::string_view key, std::int32_t v) { put(key, StoredValue{v}); }
    void set_float(std::string_view key, float v) { put(key, StoredValue{v}); }
    void set_string(std::string_view key, std::string_view v) { put(key, StoredValue{std::string(v)}); }

    // Flush: everything written so far is durable when this returns.
    virtual void save() = 0;
    // Commit the writes of the frame that just ended (cheap; not necessarily fsynced).
    virtual void end_frame() = 0;

    // Every entry, sorted by key. For tools (dump, export); the game never enumerates keys.
    virtual std::vector<StoreEntry> entries() const = 0;
    virtual const StoredValue* find(std::string_view key) const = 0;

    void set_log(Log* log) { log_ = log; }

protected:
    virtual void put(std::string_view key, StoredValue value) = 0;

private:
    template <class T>
    const T* typed(std::string_view key) const;
    Log* log_ = nullptr;
};

}  // namespace engine
