#include "save/save_json.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>
#include <unordered_set>

#include "save/float_text.h"
#include "save/text_bytes.h"

namespace save {

namespace {

constexpr const char* kFormat = "empire-save";
constexpr int kVersion = 1;

using ordered = nlohmann::ordered_json;
using json = nlohmann::json;

void put_bytes(ordered& e, const char* plain, const char* encoded, const std::string& bytes) {
    if (valid_utf8(bytes)) {
        e[plain] = bytes;
    } else {
        e[encoded] = base64_encode(bytes);
    }
}

ordered float_value(float f) {
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    // A float widened to a double is exact, and the JSON writer prints doubles so that they
    // read back unchanged: the float comes back bit for bit.
    return static_cast<double>(f);
}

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
    std::string text() const {
        if (entry_ == 0) return label_;
        std::string out = "entry " + std::to_string(entry_);
        if (key_ != nullptr) out += " (key " + quote_bytes(*key_) + ")";
        return out;
    }

private:
    const char* label_;
    std::size_t entry_ = 0;             // counted from 1; 0 outside the entries
    const std::string* key_ = nullptr;  // the entry's key, once read
};

// The first problem found; every reader below stops at it and returns nothing.
class Problem {
public:
    explicit Problem(std::string* why) : why_(why) {}
    std::nullopt_t operator()(const Where& at, const std::string& what) {
        const std::string where = at.text();
        if (why_ != nullptr) *why_ = where.empty() ? what : where + ": " + what;
        return std::nullopt;
    }

private:
    std::string* why_;
};

std::string type_name(const json& v) { return v.type_name(); }

const json* member(const json& obj, const char* name, const Where& where, Problem& fail) {
    auto it = obj.find(name);
    if (it == obj.end()) {
        fail(where, std::string("\"") + name + "\" is missing");
        return nullptr;
    }
    return &*it;
}

bool only_members(const json& obj, std::initializer_list<const char*> allowed, const Where& where, Problem& fail) {
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        bool known = false;
        for (const char* a : allowed) known = known || it.key() == a;
        if (!known) {
            fail(where, "unknown member \"" + it.key() + "\"");
            return false;
        }
    }
    return true;
}

std::optional<std::string> read_bytes(const json& obj, const char* plain, const char* encoded, const Where& where,
                                      Problem& fail) {
    const auto p = obj.find(plain);
    const auto b = obj.find(encoded);
    if ((p == obj.end()) == (b == obj.end())) {
        return fail(where, std::string("needs exactly one of \"") + plain + "\" and \"" + encoded + "\"");
    }
    if (p != obj.end()) {
        if (!p->is_string()) return fail(where, std::string("\"") + plain + "\" must be a string, not " + type_name(*p));
        return p->get<std::string>();
    }
    if (!b->is_string()) return fail(where, std::string("\"") + encoded + "\" must be a string, not " + type_name(*b));
    std::optional<std::string> bytes = base64_decode(b->get_ref<const std::string&>());
    if (!bytes) return fail(where, std::string("\"") + encoded + "\" is not valid base64");
    return bytes;
}

std::optional<std::int32_t> read_integer(const json& e, const Where& where, Problem& fail) {
    if (!only_members(e, {"key", "key_base64", "kind", "value"}, where, fail)) return std::nullopt;
    const json* v = member(e, "value", where, fail);
    if (v == nullptr) return std::nullopt;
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
        const auto s = v->get<std::int64_t>();
        if (s >= std::numeric_limits<std::int32_t>::min() && s <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(s);
        }
    }
    return fail(where, "the integer " + v->dump() + " is outside the 32-bit range");
}

std::optional<float> read_float(const json& e, const Where& where, Problem& fail) {
    if (!only_members(e, {"key", "key_base64", "kind", "value", "bits"}, where, fail)) return std::nullopt;
    const auto b = e.find("bits");
    const auto v = e.find("value");
    if (b == e.end() && v == e.end()) return fail(where, "a float needs \"bits\" or \"value\"");

    std::optional<float> from_bits;
    if (b != e.end()) {
        std::optional<std::uint32_t> bits = b->is_string() ? parse_float_bits(b->get_ref<const std::string&>()) : std::nullopt;
        if (!bits) return fail(where, "\"bits\" must be \"0x\" and eight hex digits, not " + b->dump());
        from_bits = std::bit_cast<float>(*bits);
    }
    std::optional<float> from_value;
    if (v != e.end()) {
        if (v->is_number()) {
            const double d = v->get<double>();
            if (!(std::abs(d) <= std::numeric_limits<float>::max())) {
                return fail(where, "the float " + v->dump() + " is outside the float range");
            }
            from_value = static_cast<float>(d);
        } else if (v->is_string() && (*v == "NaN" || *v == "Infinity" || *v == "-Infinity")) {
            from_value = parse_float_text(v->get_ref<const std::string&>());
        } else {
            return fail(where,
                        "a float's \"value\" must be a number, \"NaN\", \"Infinity\" or \"-Infinity\", not " + v->dump());
        }
    }
    if (from_bits && from_value) {
        const bool both_nan = std::isnan(*from_bits) && std::isnan(*from_value);
        if (!both_nan && std::bit_cast<std::uint32_t>(*from_bits) != std::bit_cast<std::uint32_t>(*from_value)) {
            return fail(where, "\"value\" " + v->dump() + " and \"bits\" " + b->dump() + " are different floats");
        }
    }
    return from_bits ? from_bits : from_value;
}

// Builds the document from nlohmann's reader events, refusing on the way what the format never
// contains before it takes memory: deep nesting and members given twice (which a JSON reader
// would otherwise settle silently by taking the last one). nlohmann's filtering reader is not
// used: after each object it searches the whole enclosing array, which grew with the square of
// the number of entries. The first problem stops the reading and stays in `problem()`.
class GuardedReader final : public nlohmann::json_sax<json> {
public:
    explicit GuardedReader(json& doc) : root_(doc) {}

    bool null() override { return place(nullptr) != nullptr; }
    bool boolean(bool v) override { return place(v) != nullptr; }
    bool number_integer(number_integer_t v) override { return place(v) != nullptr; }
    bool number_unsigned(number_unsigned_t v) override { return place(v) != nullptr; }
    bool number_float(number_float_t v, const string_t&) override { return place(v) != nullptr; }
    bool string(string_t& v) override { return place(std::move(v)) != nullptr; }
    bool binary(binary_t& v) override { return place(json::binary(std::move(v))) != nullptr; }
    bool start_object(std::size_t) override { return open(json::object()); }
    bool key(string_t& k) override {
        if (!depth_allowed()) return false;
        // The object's own map tells a member given twice.
        auto [it, added] = open_.back()->get_ref<json::object_t&>().emplace(k, nullptr);
        if (!added) return refuse("the member \"" + k + "\" is given twice in one object");
        member_ = &it->second;
        return true;
    }
    bool end_object() override {
        open_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override { return open(json::array()); }
    bool end_array() override {
        open_.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        // A syntax error, or a number beyond what a double holds (1e400); nlohmann's message
        // says where.
        return refuse(std::string("not valid JSON: ") + e.what());
    }

    const std::string& problem() const { return problem_; }

private:
    // The root object, the entries array, an entry and its members: nothing sits deeper.
    static constexpr std::size_t kMaxDepth = 3;

    bool refuse(std::string what) {
        if (problem_.empty()) problem_ = std::move(what);
        return false;
    }
    bool depth_allowed() {
        return open_.size() <= kMaxDepth || refuse("the file is not an Empire save: it nests deeper than one");
    }
    bool open(json container) {
        json* at = place(std::move(container));
        if (at == nullptr) return false;
        open_.push_back(at);
        return true;
    }

    // Puts a value where the document expects the next one; returns where it went (nothing when
    // it sits too deep). A container stays where it is while it is open (nothing is added around
    // it), so the pointer holds.
    template <class V>
    json* place(V&& v) {
        if (!depth_allowed()) return nullptr;
        if (open_.empty()) {
            root_ = json(std::forward<V>(v));
            return &root_;
        }
        json& parent = *open_.back();
        if (parent.is_array()) {
            parent.get_ref<json::array_t&>().emplace_back(std::forward<V>(v));
            return &parent.get_ref<json::array_t&>().back();
        }
        *member_ = json(std::forward<V>(v));
        return member_;
    }

    json& root_;
    std::vector<json*> open_;   // the containers open around the next item, outermost first
    json* member_ = nullptr;    // in the innermost open object, the member whose key came last
    std::string problem_;
};

}  // namespace

std::string save_to_json(const std::vector<engine::StoreEntry>& entries) {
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

std::optional<std::vector<engine::StoreEntry>> save_from_json(std::string_view text, std::string* why) {
    Problem fail(why);
    json doc;
    {
        GuardedReader reader(doc);
        if (!json::sax_parse(text.begin(), text.end(), &reader) || !reader.problem().empty()) {
            return fail("", reader.problem().empty() ? std::string("not valid JSON") : reader.problem());
        }
    }
    if (!doc.is_object()) return fail("", "the file is not an Empire save: it is not a JSON object");
    if (!only_members(doc, {"format", "version", "entries"}, "the file", fail)) return std::nullopt;
    const json* format = member(doc, "format", "the file", fail);
    if (format == nullptr) return std::nullopt;
    if (*format != kFormat) return fail("", "the file is not an Empire save (\"format\" is " + format->dump() + ")");
    const json* version = member(doc, "version", "the file", fail);
    if (version == nullptr) return std::nullopt;
    if (!version->is_number_integer() || *version != kVersion) {
        return fail("", "the save format version " + version->dump() + " is not one this Empire reads (it reads 1)");
    }
    const json* list = member(doc, "entries", "the file", fail);
    if (list == nullptr) return std::nullopt;
    if (!list->is_array()) return fail("", "\"entries\" must be an array");

    std::vector<engine::StoreEntry> out;
    out.reserve(list->size());
    std::unordered_set<std::string_view> seen;
    seen.reserve(list->size());
    std::size_t index = 0;
    for (const json& e : *list) {
        ++index;
        Where where = Where::entry(index);
        if (!e.is_object()) return fail(where, "must be an object, not " + type_name(e));
        std::optional<std::string> key = read_bytes(e, "key", "key_base64", where, fail);
        if (!key) return std::nullopt;
        where.set_key(*key);
        if (seen.contains(*key)) return fail(where, "the key is given twice");
        const json* kind = member(e, "kind", where, fail);
        if (kind == nullptr) return std::nullopt;
        engine::StoredValue value;
        if (*kind == "integer") {
            std::optional<std::int32_t> i = read_integer(e, where, fail);
            if (!i) return std::nullopt;
            value = *i;
        } else if (*kind == "float") {
            std::optional<float> f = read_float(e, where, fail);
            if (!f) return std::nullopt;
            value = *f;
        } else if (*kind == "text") {
            if (!only_members(e, {"key", "key_base64", "kind", "value", "base64"}, where, fail)) return std::nullopt;
            std::optional<std::string> t = read_bytes(e, "value", "base64", where, fail);
            if (!t) return std::nullopt;
            value = std::move(*t);
        } else {
            return fail(where, "unknown kind " + kind->dump() + " (integer, float or text)");
        }
        out.push_back({std::move(*key), std::move(value)});
        // Reserved above: the entries stay where they are, and so do their keys.
        seen.insert(out.back().key);
    }
    return out;
}

}  // namespace save
