/*
 * Turns the JSON members of one save entry into its key and its typed value, refusing anything
 * ambiguous. EntryFields tracks which members are present, and read_key and read_value look them
 * up and check them. The kind decides which other members may appear, so a stray or misspelt one
 * is an error and not silently dropped. Each check reports through Problem, whose empty result is
 * passed up as the reader's own failure.
 */
#include "save/entry_fields.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "save/float_text.h"
#include "save/text_bytes.h"

namespace save {

namespace {

using json = nlohmann::json;

// Indexed by EntryFields::Field, and add turns an index back into a Field, so the order here must
// match the enum.
constexpr std::array<const char*, EntryFields::kCount> kNames = {"key", "key_base64", "kind", "value", "bits", "base64"};

std::string type_name(const json& v) { return v.type_name(); }

bool only(EntryFields& e, std::initializer_list<EntryFields::Field> allowed, const Where& where, Problem& fail) {
    if (const std::optional<std::string> other = e.first_other(allowed)) {
        fail(where, "unknown member \"" + *other + "\"");
        return false;
    }
    return true;
}

std::optional<std::string> read_bytes(EntryFields& e, EntryFields::Field plain, EntryFields::Field encoded,
                                      const Where& where, Problem& fail) {
    json* p = e.find(plain);
    json* b = e.find(encoded);
    const auto quoted = [](EntryFields::Field f) { return std::string("\"") + kNames[f] + "\""; };
    // True when both are present or both are missing; either way there is no single source for the
    // bytes.
    if ((p == nullptr) == (b == nullptr)) {
        return fail(where, "needs exactly one of " + quoted(plain) + " and " + quoted(encoded));
    }
    if (p != nullptr) {
        if (!p->is_string()) return fail(where, quoted(plain) + " must be a string, not " + type_name(*p));
        // Moves the string out of the JSON value, so a member can be read this way only once.
        return std::move(p->get_ref<std::string&>());
    }
    if (!b->is_string()) return fail(where, quoted(encoded) + " must be a string, not " + type_name(*b));
    std::optional<std::string> bytes = base64_decode(b->get_ref<const std::string&>());
    if (!bytes) return fail(where, quoted(encoded) + " is not valid base64");
    return bytes;
}

std::optional<std::int32_t> read_integer(EntryFields& e, const Where& where, Problem& fail) {
    using F = EntryFields;
    // Checked before the value, so an integer carrying \"bits\" is refused even when its number is
    // fine.
    if (!only(e, {F::key, F::key_base64, F::kind, F::value}, where, fail)) return std::nullopt;
    const json* v = e.find(F::value);
    if (v == nullptr) return fail(where, "\"value\" is missing");
    // The JSON type decides, not the amount: 5 passes, while 5.0 is a floating-point number and is
    // refused.
    if (!v->is_number_integer()) {
        return fail(where, "an integer's \"value\" must be a whole JSON number, not " + v->dump());
    }
    // Unsigned and signed JSON integers both land here; compare without overflow.
    if (v->is_number_unsigned()) {
        const auto u = v->get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            return static_cast<std::int32_t>(u);
        }
    } else {
        // Negative numbers take this path: -2147483648 fits, and -2147483649 falls through to the
        // range error below.
        const auto s = v->get<std::int64_t>();
        if (s >= std::numeric_limits<std::int32_t>::min() && s <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(s);
        }
    }
    return fail(where, "the integer " + v->dump() + " is outside the 32-bit range");
}

// Accepts the bit pattern, the readable value or both; when both are given they must describe the
// same float.
std::optional<float> read_float(EntryFields& e, const Where& where, Problem& fail) {
    using F = EntryFields;
    if (!only(e, {F::key, F::key_base64, F::kind, F::value, F::bits}, where, fail)) return std::nullopt;
    const json* b = e.find(F::bits);
    const json* v = e.find(F::value);
    if (b == nullptr && v == nullptr) return fail(where, "a float needs \"bits\" or \"value\"");

    std::optional<float> from_bits;
    if (b != nullptr) {
        // A member that is not a string gives no bits, and so ends in the same message as a
        // malformed one.
        std::optional<std::uint32_t> bits = b->is_string() ? parse_float_bits(b->get_ref<const std::string&>()) : std::nullopt;
        if (!bits) return fail(where, "\"bits\" must be \"0x\" and eight hex digits, not " + b->dump());
        from_bits = std::bit_cast<float>(*bits);
    }
    std::optional<float> from_value;
    if (v != nullptr) {
        if (v->is_number()) {
            const double d = v->get<double>();
            // Must come before the cast: 1e39 fits a double but no float, and converting it would
            // be undefined.
            if (!(std::abs(d) <= std::numeric_limits<float>::max())) {
                return fail(where, "the float " + v->dump() + " is outside the float range");
            }
            // Rounds to the nearest float, so 0.1 becomes the pattern 3dcccccd and agrees with
            // bits of 0x3dcccccd.
            from_value = static_cast<float>(d);
        } else if (v->is_string() && (*v == "NaN" || *v == "Infinity" || *v == "-Infinity")) {
            from_value = parse_float_text(v->get_ref<const std::string&>());
        } else {
            return fail(where,
                        "a float's \"value\" must be a number, \"NaN\", \"Infinity\" or \"-Infinity\", not " + v->dump());
        }
    }
    if (from_bits && from_value) {
        // The text \"NaN\" cannot say which NaN pattern is meant, so any two NaNs count as equal.
        // Other floats are compared by pattern, which tells zero from negative zero: a value of 0
        // beside bits 0x80000000 is refused.
        const bool both_nan = std::isnan(*from_bits) && std::isnan(*from_value);
        if (!both_nan && std::bit_cast<std::uint32_t>(*from_bits) != std::bit_cast<std::uint32_t>(*from_value)) {
            return fail(where, "\"value\" " + v->dump() + " and \"bits\" " + b->dump() + " are different floats");
        }
    }
    // The bits win when both are present, which keeps the exact pattern of a NaN.
    return from_bits ? from_bits : from_value;
}

}  // namespace

std::string Where::text() const {
    // Entry number 0 stands for a place outside the numbered entries, described by the label
    // alone.
    if (entry_ == 0) return label_;
    std::string out = "entry " + std::to_string(entry_);
    if (key_ != nullptr) out += " (key " + quote_bytes(*key_) + ")";
    return out;
}

// Returns nullopt so that a reader of any optional type can report and leave in one return
// statement. The reason is dropped when the caller gave nowhere to put it.
std::nullopt_t Problem::operator()(const Where& at, const std::string& what) {
    const std::string where = at.text();
    if (why_ != nullptr) *why_ = where.empty() ? what : where + ": " + what;
    return std::nullopt;
}

// Returns false for a name already seen, known or not. Each known name has one bit in present_:
// \"kind\" is at index 2, so its bit is 4. next_ remembers which field the name stood for, with
// kCount for an unknown one.
bool EntryFields::add(std::string_view name) {
    for (int f = 0; f < kCount; ++f) {
        if (name != kNames[f]) continue;
        const unsigned bit = 1u << f;
        if ((present_ & bit) != 0) return false;
        present_ |= bit;
        next_ = static_cast<Field>(f);
        return true;
    }
    next_ = kCount;
    return others_.emplace(name).second;
}

std::optional<std::string> EntryFields::first_other(std::initializer_list<Field> allowed) const {
    std::optional<std::string> first;
    if (!others_.empty()) first = *others_.begin();
    for (int f = 0; f < kCount; ++f) {
        if ((present_ & (1u << f)) == 0) continue;
        bool ok = false;
        for (Field a : allowed) ok = ok || a == f;
        // A known name that this kind does not allow replaces the candidate if it sorts earlier:
        // with \"bits\" and an unknown \"zeta\" on an integer, \"bits\" is reported.
        if (!ok && (!first || kNames[f] < *first)) first = kNames[f];
    }
    return first;
}

std::optional<std::string> read_key(EntryFields& fields, const Where& where, Problem& fail) {
    return read_bytes(fields, EntryFields::key, EntryFields::key_base64, where, fail);
}

std::optional<engine::StoredValue> read_value(EntryFields& e, const Where& where, Problem& fail) {
    using F = EntryFields;
    const json* kind = e.find(F::kind);
    if (kind == nullptr) return fail(where, "\"kind\" is missing");
    // Comparing JSON with a string is false for other JSON types, so a kind of 3 passes all three
    // tests and ends as an unknown kind.
    if (*kind == "integer") {
        std::optional<std::int32_t> i = read_integer(e, where, fail);
        if (!i) return std::nullopt;
        return engine::StoredValue{*i};
    }
    if (*kind == "float") {
        std::optional<float> f = read_float(e, where, fail);
        if (!f) return std::nullopt;
        return engine::StoredValue{*f};
    }
    if (*kind == "text") {
        // Text may come plain or as base64; read_bytes then insists on exactly one of them, and an
        // empty string is a valid text.
        if (!only(e, {F::key, F::key_base64, F::kind, F::value, F::base64}, where, fail)) return std::nullopt;
        std::optional<std::string> t = read_bytes(e, F::value, F::base64, where, fail);
        if (!t) return std::nullopt;
        return engine::StoredValue{std::move(*t)};
    }
    return fail(where, "unknown kind " + kind->dump() + " (integer, float or text)");
}

}  // namespace save
