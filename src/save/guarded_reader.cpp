#include "save/guarded_reader.h"

namespace save {

using json = nlohmann::json;

bool GuardedReader::refuse(std::string what) {
    if (problem_.empty()) problem_ = std::move(what);
    return false;
}

bool GuardedReader::depth_allowed() {
    return open_.size() <= kMaxDepth || refuse("the file is not an Empire save: it nests deeper than one");
}

bool GuardedReader::parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    // A syntax error, or a number beyond what a double holds (1e400); nlohmann's message says
    // where.
    return refuse(std::string("not valid JSON: ") + e.what());
}

bool GuardedReader::key(string_t& k) {
    if (!depth_allowed()) return false;
    const Open& top = open_.back();
    if (top.role == Role::entry) {
        if (!fields_.add(k)) return refuse("the member \"" + k + "\" is given twice in one object");
        return true;
    }
    // Only for the file's head is a member kept; its own map tells one given twice.
    if (top.role != Role::head) return true;
    auto [it, added] = top.node->get_ref<json::object_t&>().emplace(k, nullptr);
    if (!added) return refuse("the member \"" + k + "\" is given twice in one object");
    member_ = &it->second;
    entries_next_ = top.node == &root_ && k == "entries";
    return true;
}

bool GuardedReader::end_object() {
    const Role role = open_.back().role;
    open_.pop_back();
    if (role == Role::entry) end_entry();
    return true;
}

// Puts a value where the head expects the next one; returns where it went. A container stays
// where it is while it is open (nothing is added around it), so the pointer holds.
json* GuardedReader::place_in_head(json v) {
    json& parent = *open_.back().node;
    if (parent.is_array()) {
        parent.get_ref<json::array_t&>().emplace_back(std::move(v));
        return &parent.get_ref<json::array_t&>().back();
    }
    *member_ = std::move(v);
    return member_;
}

bool GuardedReader::open(json container) {
    if (!depth_allowed()) return false;
    if (open_.empty()) {
        root_ = std::move(container);
        open_.push_back({Role::head, &root_});
        return true;
    }
    switch (open_.back().role) {
        case Role::head: {
            const bool entries = entries_next_ && container.is_array();
            entries_next_ = false;
            open_.push_back({entries ? Role::entries : Role::head, place_in_head(std::move(container))});
            break;
        }
        case Role::entries:
            if (container.is_object()) {
                ++entry_count_;
                fields_.clear();
                open_.push_back({Role::entry, nullptr});
            } else {
                not_an_entry(container);
                open_.push_back({Role::skipped, nullptr});
            }
            break;
        case Role::entry:
            fields_.set(std::move(container));
            open_.push_back({Role::skipped, nullptr});
            break;
        case Role::skipped: open_.push_back({Role::skipped, nullptr}); break;
    }
    return true;
}

void GuardedReader::not_an_entry(const json& v) {
    ++entry_count_;
    if (entry_problem_.empty()) {
        Problem fail(&entry_problem_);
        fail(Where::entry(entry_count_), std::string("must be an object, not ") + v.type_name());
    }
}

void GuardedReader::end_entry() {
    // Past the first problem the entries are only read.
    if (!entry_problem_.empty()) return;
    Problem fail(&entry_problem_);
    Where where = Where::entry(entry_count_);
    std::optional<std::string> key = read_key(fields_, where, fail);
    if (!key) return;
    where.set_key(*key);
    if (!new_key(*key)) {
        fail(where, "the key is given twice");
        return;
    }
    std::optional<engine::StoredValue> value = read_value(fields_, where, fail);
    if (!value) return;
    entries_.push_back({std::move(*key), std::move(*value)});
}

// An exported save comes sorted by key, and there a key above the one before it is new. Only a
// file out of that order pays for an index of its keys.
bool GuardedReader::new_key(const std::string& key) {
    if (keys_in_order_) {
        if (entries_.empty() || entries_.back().key < key) return true;
        if (entries_.back().key == key) return false;
        keys_in_order_ = false;
        keys_.reserve(entries_.size() + 1);
        for (const engine::StoreEntry& e : entries_) keys_.insert(e.key);
    }
    return keys_.insert(key).second;
}

}  // namespace save
