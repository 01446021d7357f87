#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/preference_store.h"
#include "save/entry_fields.h"

namespace save {

// Reads a save's JSON from nlohmann's reader events, refusing on the way what the format never
// contains before it takes memory: deep nesting and members given twice (which a JSON reader
// would otherwise settle silently by taking the last one). nlohmann's filtering reader is not
// used: after each object it searches the whole enclosing array, which grew with the square of
// the number of entries.
//
// The file's head (everything but the entries) becomes the document `doc`, where the root
// object's "entries" array stays empty: each entry is checked as it ends and kept as an entry, so
// that none becomes a JSON object of its own. The first problem with the reading (the JSON
// itself) stops it and stays in problem(). The first problem with an entry stays in
// entry_problem() while the rest is still read, as the JSON's own problems and the head's are
// told before it.
class GuardedReader final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit GuardedReader(nlohmann::json& doc) : root_(doc) {}

    bool null() override { return scalar(nullptr); }
    bool boolean(bool v) override { return scalar(v); }
    bool number_integer(number_integer_t v) override { return scalar(v); }
    bool number_unsigned(number_unsigned_t v) override { return scalar(v); }
    bool number_float(number_float_t v, const string_t&) override { return scalar(v); }
    bool string(string_t& v) override { return scalar(std::move(v)); }
    bool binary(binary_t& v) override { return scalar(nlohmann::json::binary(std::move(v))); }
    bool start_object(std::size_t) override { return open(nlohmann::json::object()); }
    bool key(string_t& k) override;
    bool end_object() override;
    bool start_array(std::size_t) override { return open(nlohmann::json::array()); }
    bool end_array() override {
        open_.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override;

    const std::string& problem() const { return problem_; }
    const std::string& entry_problem() const { return entry_problem_; }
    // The entries read, in the file's order: all of them when there is no problem.
    std::vector<engine::StoreEntry>& entries() { return entries_; }

private:
    // The root object, the entries array, an entry and its members: nothing sits deeper.
    static constexpr std::size_t kMaxDepth = 3;

    // What an open container is: part of the document, the entries array, one entry, or
    // something read only to be refused (an entry that is not an object, a member's empty array).
    enum class Role { head, entries, entry, skipped };
    struct Open {
        Role role;
        nlohmann::json* node;  // in the document, for the head
    };

    bool refuse(std::string what);
    bool depth_allowed();
    bool open(nlohmann::json container);
    nlohmann::json* place_in_head(nlohmann::json v);
    template <class V>
    bool scalar(V&& v);
    void not_an_entry(const nlohmann::json& v);
    void end_entry();
    bool new_key(const std::string& key);

    nlohmann::json& root_;
    std::vector<Open> open_;             // the containers open around the next item, outermost first
    nlohmann::json* member_ = nullptr;   // in the innermost open head object, the member named last
    bool entries_next_ = false;          // the member named last is the root's "entries"
    std::string problem_;

    EntryFields fields_;                 // the entry being read
    std::size_t entry_count_ = 0;        // entries begun so far, objects or not
    std::vector<engine::StoreEntry> entries_;
    std::string entry_problem_;
    bool keys_in_order_ = true;          // every key so far above the one before it
    std::unordered_set<std::string> keys_;  // every key so far, once they came out of order
};

template <class V>
bool GuardedReader::scalar(V&& v) {
    if (!depth_allowed()) return false;
    if (open_.empty()) {
        root_ = nlohmann::json(std::forward<V>(v));
        return true;
    }
    switch (open_.back().role) {
        case Role::head: place_in_head(nlohmann::json(std::forward<V>(v))); break;
        case Role::entries: not_an_entry(nlohmann::json(std::forward<V>(v))); break;
        case Role::entry: fields_.set(nlohmann::json(std::forward<V>(v))); break;
        case Role::skipped: break;
    }
    return true;
}

}  // namespace save
