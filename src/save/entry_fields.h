#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/preference_store.h"

namespace save {

// Where in the file a problem lies, put into words only when there is one: a save holds many
// entries, and each one's words would cost more than reading it.
class Where {
public:
    Where(const char* label) : label_(label) {}
    static Where entry(std::size_t index) {
        Where w("");
        w.entry_ = index;
        return w;
    }
    void set_key(const std::string& key) { key_ = &key; }
    std::string text() const;

private:
    const char* label_;
    std::size_t entry_ = 0;             // counted from 1; 0 outside the entries
    const std::string* key_ = nullptr;  // the entry's key, once read
};

// The first problem found: a reader stops at it and returns nothing.
class Problem {
public:
    explicit Problem(std::string* why) : why_(why) {}
    std::nullopt_t operator()(const Where& at, const std::string& what);

private:
    std::string* why_;
};

// The members of one entry as they are read, before anything is checked: the value of each
// member the format knows (a scalar, or an empty object or array, as nothing nests deeper) and
// the names of any others. Kept apart from a JSON object so that an entry costs no allocation
// beyond its strings.
class EntryFields {
public:
    enum Field { key, key_base64, kind, value, bits, base64, kCount };

    void clear() {
        present_ = 0;
        next_ = kCount;
        others_.clear();
    }
    // The next member's name; false when the entry has a member of that name already.
    bool add(std::string_view name);
    // The value of the member named last (dropped when the format does not know that name).
    void set(nlohmann::json v) {
        if (next_ != kCount) values_[next_] = std::move(v);
    }
    nlohmann::json* find(Field f) { return (present_ & (1u << f)) != 0 ? &values_[f] : nullptr; }
    // The member that comes first by name among those not `allowed`, if any.
    std::optional<std::string> first_other(std::initializer_list<Field> allowed) const;

private:
    std::array<nlohmann::json, kCount> values_;
    unsigned present_ = 0;
    Field next_ = kCount;
    std::set<std::string> others_;  // an entry has none; a set keeps a huge hostile one cheap
};

// The entry's key ("key", or its bytes in "key_base64").
std::optional<std::string> read_key(EntryFields& fields, const Where& where, Problem& fail);
// The entry's value, checked against its kind: every member known and allowed for it, an
// integer in range, a float's value and bits agreeing, base64 valid.
std::optional<engine::StoredValue> read_value(EntryFields& fields, const Where& where, Problem& fail);

}  // namespace save
