/*
 * Turns the untyped find() of a concrete store into typed reads. Each getter asks typed() for a
 * pointer to the value and returns the caller's fallback when it gets null.
 */
#include "engine/preference_store.h"

#include "engine/log.h"

namespace engine {

ValueKind kind_of(const StoredValue& v) {
    // The cases follow the order of the alternatives in StoredValue; reordering the variant means
    // changing them too.
    switch (v.index()) {
        case 0: return ValueKind::integer;
        case 1: return ValueKind::floating;
        default: return ValueKind::text;
    }
}

const char* to_string(ValueKind k) {
    switch (k) {
        case ValueKind::integer: return "int";
        case ValueKind::floating: return "float";
        case ValueKind::text: return "string";
    }
    return "?";
}

// Null for a missing key, silently, and for a value of another kind, with a warning if a log is
// set. Nothing is converted: get_float() on a key holding the integer 3 gives the fallback, not
// 3.0.
template <class T>
const T* PreferenceStore::typed(std::string_view key) const {
    const StoredValue* v = find(key);
    if (v == nullptr) return nullptr;
    if (const T* t = std::get_if<T>(v)) return t;
    if (log_ != nullptr) {
        log_->warning("Preference \"" + std::string(key) + "\" holds a " + to_string(kind_of(*v)) +
                      " and was read as another kind; using the default");
    }
    return nullptr;
}

std::int32_t PreferenceStore::get_int(std::string_view key, std::int32_t fallback) const {
    const auto* v = typed<std::int32_t>(key);
    return v ? *v : fallback;
}

float PreferenceStore::get_float(std::string_view key, float fallback) const {
    const auto* v = typed<float>(key);
    return v ? *v : fallback;
}

std::string PreferenceStore::get_string(std::string_view key, std::string_view fallback) const {
    const auto* v = typed<std::string>(key);
    return v ? *v : std::string(fallback);
}

}  // namespace engine
