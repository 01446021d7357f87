/*
 * Writes store entries as the save's JSON document and reads such a document back, all or nothing.
 * Reading checks the size first, then streams the text through GuardedReader, which builds the
 * head in a document and keeps the entries in a list of its own. The head's members are checked
 * after that, and the first problem with an entry is reported last. Writing for a file applies the
 * same size check to the finished text.
 */
#include "save/save_json.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "save/entry_fields.h"
#include "save/float_text.h"
#include "save/guarded_reader.h"
#include "save/text_bytes.h"

namespace save {

namespace {

constexpr const char* kFormat = "empire-save";
constexpr int kVersion = 1;

using ordered = nlohmann::ordered_json;
using json = nlohmann::json;

// The member's name tells the reader which form it holds. Bytes that are not UTF-8 must not reach
// dump() as a string, as it throws on them.
void put_bytes(ordered& e, const char* plain, const char* encoded, const std::string& bytes) {
    if (valid_utf8(bytes)) {
        e[plain] = bytes;
    } else {
        e[encoded] = base64_encode(bytes);
    }
}

ordered float_value(float f) {
    // JSON has no number for these, so they go out as strings; a NaN's payload survives only in
    // "bits".
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    // A float widened to a double is exact, and the JSON writer prints doubles so that they
    // read back unchanged: the float comes back bit for bit.
    return static_cast<double>(f);
}

const json* member(const json& obj, const char* name, const Where& where, Problem& fail) {
    auto it = obj.find(name);
    if (it == obj.end()) {
        fail(where, std::string("\"") + name + "\" is missing");
        return nullptr;
    }
    return &*it;
}

// The document keeps its members sorted, so of several unknown ones the first by name is reported,
// wherever it stands in the file.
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

}  // namespace

// Entries go out in the order given, with no sorting here; GuardedReader reads them back without
// an index of keys only when they are sorted.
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
            // Text is taken as the one kind left; std::get would throw for a further one.
            put_bytes(e, "value", "base64", std::get<std::string>(entry.value));
        }
        list.push_back(std::move(e));
    }
    doc["entries"] = std::move(list);
    // Texts that are valid UTF-8 go out as they are; the writer never meets anything else.
    return doc.dump(2) + "\n";
}

std::string size_problem(std::uint64_t bytes, std::uint64_t limit) {
    if (bytes <= limit) return {};
    // A limit of 67108864 reads "64 MiB", one of 1000 reads "1000 bytes".
    const std::string most = limit % (1u << 20) == 0 ? std::to_string(limit >> 20) + " MiB" : std::to_string(limit) + " bytes";
    return "it is " + std::to_string(bytes) + " bytes, more than the " + most + " a save file may be";
}

std::optional<std::string> save_file_json(const std::vector<engine::StoreEntry>& entries, std::string* why,
                                          std::uint64_t limit) {
    std::string text = save_to_json(entries);
    if (std::string problem = size_problem(text.size(), limit); !problem.empty()) {
        if (why != nullptr) *why = "the save cannot go to a file that an import takes back: as JSON " + problem;
        return std::nullopt;
    }
    return text;
}

std::optional<std::vector<engine::StoreEntry>> save_from_json(std::string_view text, std::string* why,
                                                              std::uint64_t limit) {
    Problem fail(why);
    if (std::string problem = size_problem(text.size(), limit); !problem.empty()) return fail("the file", problem);
    // The reader keeps a reference to doc, so doc must outlive it.
    json doc;
    GuardedReader reader(doc);
    if (!json::sax_parse(text.begin(), text.end(), &reader) || !reader.problem().empty()) {
        return fail("", reader.problem().empty() ? std::string("not valid JSON") : reader.problem());
    }
    // A lone number or an array is valid JSON and lands in doc too.
    if (!doc.is_object()) return fail("", "the file is not an Empire save: it is not a JSON object");
    if (!only_members(doc, {"format", "version", "entries"}, "the file", fail)) return std::nullopt;
    const json* format = member(doc, "format", "the file", fail);
    if (format == nullptr) return std::nullopt;
    if (*format != kFormat) return fail("", "the file is not an Empire save (\"format\" is " + format->dump() + ")");
    const json* version = member(doc, "version", "the file", fail);
    if (version == nullptr) return std::nullopt;
    // 1.0 compares equal to 1 but is a float to the JSON library, so the type is tested as well.
    if (!version->is_number_integer() || *version != kVersion) {
        return fail("", "the save format version " + version->dump() + " is not one this Empire reads (it reads 1)");
    }
    const json* list = member(doc, "entries", "the file", fail);
    if (list == nullptr) return std::nullopt;
    if (!list->is_array()) return fail("", "\"entries\" must be an array");
    // Left until the head has passed, so that a save of another version is refused for its version
    // and not for entries in a form unknown here.
    if (!reader.entry_problem().empty()) return fail("", reader.entry_problem());
    // entries() returns a reference, so without the move the whole list would be copied.
    return std::move(reader.entries());
}

}  // namespace save
