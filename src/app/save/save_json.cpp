/*
 * Turns a list of store entries into the JSON text of an export and back again without losing a
 * bit. Writing picks a form for each key and value that JSON can carry: base64 for bytes that are
 * not UTF-8, and a bit pattern beside the number for floats. Reading is strict: a guard watches
 * the parse itself, then the top-level members are checked, then the entries one by one. The first
 * problem throws SaveFileError, so a caller gets the complete list or nothing.
 */
#include "app/save/save_json.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "app/save/float_text.h"
#include "app/save/text_bytes.h"

namespace app {

namespace {

constexpr const char* kFormat = "empire-save";
constexpr int kVersion = 1;

using ordered = nlohmann::ordered_json;
using json = nlohmann::json;

// Writes exactly one of the two names, which is what read_bytes insists on. Raw bytes cannot go in
// as they are, because the JSON writer throws on a string that is not valid UTF-8.
void put_bytes(ordered& e, const char* plain, const char* encoded, const std::string& bytes) {
    if (valid_utf8(bytes)) {
        e[plain] = bytes;
    } else {
        e[encoded] = base64_encode(bytes);
    }
}

// JSON has no number for NaN or the infinities, so they go out as strings that read_float knows.
// "NaN" loses which NaN it was; the "bits" member written beside it keeps that.
ordered float_value(float f) {
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    // A float widened to a double is exact, and the JSON writer prints doubles so that they
    // read back unchanged: the float comes back bit for bit.
    return static_cast<double>(f);
}

[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw SaveFileError(where.empty() ? what : where + ": " + what);
}

std::string type_name(const json& v) { return v.type_name(); }

// The reference points into obj, so it is good only as long as the parsed document lives.
const json& member(const json& obj, const char* name, const std::string& where) {
    auto it = obj.find(name);
    if (it == obj.end()) fail(where, std::string("\"") + name + "\" is missing");
    return *it;
}

// Strict on purpose: a misspelt "bit" for "bits" stops the import instead of being dropped
// unnoticed.
void only_members(const json& obj, std::initializer_list<const char*> allowed, const std::string& where) {
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        bool known = false;
        for (const char* a : allowed) known = known || it.key() == a;
        if (!known) fail(where, "unknown member \"" + it.key() + "\"");
    }
}

std::string read_bytes(const json& obj, const char* plain, const char* encoded, const std::string& where) {
    const bool has_plain = obj.contains(plain);
    const bool has_encoded = obj.contains(encoded);
    // Equal flags mean both names are there or neither is, and both cases are refused: with two
    // there would be no telling which one counts.
    if (has_plain == has_encoded) {
        fail(where, std::string("needs exactly one of \"") + plain + "\" and \"" + encoded + "\"");
    }
    if (has_plain) {
        const json& v = obj.at(plain);
        if (!v.is_string()) fail(where, std::string("\"") + plain + "\" must be a string, not " + type_name(v));
        return v.get<std::string>();
    }
    const json& v = obj.at(encoded);
    if (!v.is_string()) fail(where, std::string("\"") + encoded + "\" must be a string, not " + type_name(v));
    std::optional<std::string> bytes = base64_decode(v.get<std::string>());
    if (!bytes) fail(where, std::string("\"") + encoded + "\" is not valid base64");
    return *bytes;
}

std::int32_t read_integer(const json& e, const std::string& where) {
    only_members(e, {"key", "key_base64", "kind", "value"}, where);
    // A number written as 3.0 is a floating-point value to the parser, so it is refused below even
    // though it is whole.
    const json& v = member(e, "value", where);
    if (v.is_number_integer()) {
        // Unsigned and signed JSON integers both land here; compare without overflow.
        if (v.is_number_unsigned()) {
            const auto u = v.get<std::uint64_t>();
            // The parser stores non-negative integers as unsigned: 2147483647 passes here and
            // 2147483648 falls through to the range error. Negative ones take the other branch,
            // down to -2147483648.
            if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
                return static_cast<std::int32_t>(u);
            }
        } else {
            const auto s = v.get<std::int64_t>();
            if (s >= std::numeric_limits<std::int32_t>::min() && s <= std::numeric_limits<std::int32_t>::max()) {
                return static_cast<std::int32_t>(s);
            }
        }
        fail(where, "the integer " + v.dump() + " is outside the 32-bit range");
    }
    fail(where, "an integer's \"value\" must be a whole JSON number, not " + v.dump());
}

// Either member is enough, so a file edited by hand may give just "value". When both are present
// they must name the same float, which catches an edit to one that forgot the other.
float read_float(const json& e, const std::string& where) {
    only_members(e, {"key", "key_base64", "kind", "value", "bits"}, where);
    const bool has_bits = e.contains("bits");
    const bool has_value = e.contains("value");
    if (!has_bits && !has_value) fail(where, "a float needs \"bits\" or \"value\"");

    std::optional<float> from_bits;
    if (has_bits) {
        const json& b = e.at("bits");
        std::optional<std::uint32_t> bits = b.is_string() ? parse_float_bits(b.get<std::string>()) : std::nullopt;
        if (!bits) fail(where, "\"bits\" must be \"0x\" and eight hex digits, not " + b.dump());
        from_bits = std::bit_cast<float>(*bits);
    }
    std::optional<float> from_value;
    if (has_value) {
        const json& v = e.at("value");
        if (v.is_number()) {
            const double d = v.get<double>();
            // Checked while still a double, since converting an out-of-range double to float is
            // undefined: 1e39 is refused here. The negated form would refuse a NaN too.
            if (!(std::abs(d) <= std::numeric_limits<float>::max())) {
                fail(where, "the float " + v.dump() + " is outside the float range");
            }
            // Rounds to the nearest float, so a short decimal is fine: 0.1 becomes the float with
            // bits 0x3dcccccd and agrees with that "bits" text.
            from_value = static_cast<float>(d);
        } else if (v.is_string() && (v == "NaN" || v == "Infinity" || v == "-Infinity")) {
            from_value = *parse_float_text(v.get<std::string>());
        } else {
            fail(where, "a float's \"value\" must be a number, \"NaN\", \"Infinity\" or \"-Infinity\", not " + v.dump());
        }
    }
    if (from_bits && from_value) {
        const bool both_nan = std::isnan(*from_bits) && std::isnan(*from_value);
        // Comparing bits rather than values keeps 0.0 and -0.0 apart. Two NaNs are let through
        // whatever their bits, because the text "NaN" cannot say which one is meant.
        if (!both_nan && std::bit_cast<std::uint32_t>(*from_bits) != std::bit_cast<std::uint32_t>(*from_value)) {
            fail(where, "\"value\" " + e.at("value").dump() + " and \"bits\" " + e.at("bits").dump() +
                            " are different floats");
        }
    }
    // The bits win, so a NaN comes back with its exact pattern. One of the two is set, as the
    // check at the top refused an entry with neither.
    return from_bits ? *from_bits : *from_value;
}

// Refuses what the format never contains before it takes memory: deep nesting and members
// given twice (which a JSON reader would otherwise settle silently by taking the last one).
class Guard {
public:
    bool operator()(int depth, json::parse_event_t event, json& parsed) {
        // The top object starts at depth 0, the "entries" array at 1, an entry at 2, and an
        // entry's members sit at 3. Anything inside one of those members would be at 4.
        if (depth > 3) throw SaveFileError("the file is not an Empire save: it nests deeper than one");
        switch (event) {
            case json::parse_event_t::object_start: keys_.emplace_back(); break;
            case json::parse_event_t::object_end:
                if (!keys_.empty()) keys_.pop_back();
                break;
            case json::parse_event_t::key:
                // Names are compared only within the innermost open object, so "key" may appear in
                // every entry but not twice in one.
                if (!keys_.empty() && !keys_.back().insert(parsed.get<std::string>()).second) {
                    throw SaveFileError("the member \"" + parsed.get<std::string>() + "\" is given twice in one object");
                }
                break;
            default: break;
        }
        // True tells the parser to keep the value; false would drop it from the document.
        return true;
    }

private:
    // One set of names for each object still open, the innermost last.
    std::vector<std::set<std::string>> keys_;
};

}  // namespace

std::string save_to_json(const std::vector<engine::StoreEntry>& entries) {
    // The ordered type keeps members as inserted, so the format and version stand at the head of
    // the file.
    ordered doc;
    doc["format"] = kFormat;
    doc["version"] = kVersion;
    ordered list = ordered::array();
    for (const engine::StoreEntry& entry : entries) {
        ordered e;
        put_bytes(e, "key", "key_base64", entry.key);
        if (const auto* i = std::get_if<std::int32_t>(&entry.value)) {
            e["kind"] = "integer";
            e["value"] = *i;
        } else if (const auto* f = std::get_if<float>(&entry.value)) {
            e["kind"] = "float";
            e["value"] = float_value(*f);
            // Written for every float, not just NaN, so that the reader can check the number
            // against it.
            e["bits"] = float_bits_text(*f);
        } else {
            e["kind"] = "text";
            put_bytes(e, "value", "base64", std::get<std::string>(entry.value));
        }
        list.push_back(std::move(e));
    }
    doc["entries"] = std::move(list);
    // Texts that are valid UTF-8 go out as they are; the writer never meets anything else.
    return doc.dump(2) + "\n";
}

std::vector<engine::StoreEntry> save_from_json(std::string_view text) {
    json doc;
    try {
        Guard guard;
        // Passed by reference so that the parser works on this guard and its stack, not a copy.
        // The guard's own SaveFileError is not a json::exception, so it passes the catch below
        // with its message intact.
        doc = json::parse(text.begin(), text.end(), std::ref(guard));
    } catch (const json::exception& e) {
        // A syntax error, or a number beyond what a double holds (1e400); nlohmann's message
        // says where.
        fail("", std::string("not valid JSON: ") + e.what());
    }
    if (!doc.is_object()) fail("", "the file is not an Empire save: it is not a JSON object");
    only_members(doc, {"format", "version", "entries"}, "the file");
    const json& format = member(doc, "format", "the file");
    if (format != kFormat) fail("", "the file is not an Empire save (\"format\" is " + format.dump() + ")");
    const json& version = member(doc, "version", "the file");
    // The type is tested as well because the library finds 1.0 equal to 1; only a whole-number 1
    // is accepted.
    if (!version.is_number_integer() || version != kVersion) {
        fail("", "the save format version " + version.dump() + " is not one this Empire reads (it reads 1)");
    }
    const json& list = member(doc, "entries", "the file");
    if (!list.is_array()) fail("", "\"entries\" must be an array");

    std::vector<engine::StoreEntry> out;
    out.reserve(list.size());
    std::set<std::string> seen;
    std::size_t index = 0;
    for (const json& e : list) {
        // Counted before use, so messages number the entries from 1.
        ++index;
        std::string where = "entry " + std::to_string(index);
        if (!e.is_object()) fail(where, "must be an object, not " + type_name(e));
        std::string key = read_bytes(e, "key", "key_base64", where);
        where += " (key " + quote_bytes(key) + ")";
        // Compares the decoded bytes, so "key": "a" and "key_base64": "YQ==" count as the same
        // key.
        if (!seen.insert(key).second) fail(where, "the key is given twice");
        const json& kind = member(e, "kind", where);
        // Each branch below also limits the members to those of its kind, so a text entry with
        // "bits" is refused.
        engine::StoredValue value;
        if (kind == "integer") {
            value = read_integer(e, where);
        } else if (kind == "float") {
            value = read_float(e, where);
        } else if (kind == "text") {
            only_members(e, {"key", "key_base64", "kind", "value", "base64"}, where);
            value = read_bytes(e, "value", "base64", where);
        } else {
            fail(where, "unknown kind " + kind.dump() + " (integer, float or text)");
        }
        out.push_back({std::move(key), std::move(value)});
    }
    // Entries keep the order of the file, and an empty array gives an empty list.
    return out;
}

}  // namespace app
