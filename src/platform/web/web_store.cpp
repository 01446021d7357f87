#include "platform/web/web_store.h"

#include <algorithm>

#include "platform/web/save_blob.h"

namespace platform::web {

namespace {

void put_length(std::string& out, std::size_t n) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((n >> (8 * i)) & 0xff);
}

}  // namespace

bool WebStore::load(std::string_view blob, std::string* why) {
    auto entries = decode_save(blob, why);
    if (!entries) return false;
    for (engine::StoreEntry& e : *entries) put(e.key, std::move(e.value));
    dirty_.clear();  // what was read is what the page holds
    return true;
}

void WebStore::rewrite_all() {
    for (const engine::StoreEntry& e : memory_.entries()) dirty_.insert(e.key);
    replace_next_ = true;
}

void WebStore::replace(std::vector<engine::StoreEntry> entries) {
    memory_ = engine::MemoryStore();
    for (engine::StoreEntry& e : entries) put(e.key, std::move(e.value));
    rewrite_all();
}

void WebStore::put(std::string_view key, engine::StoredValue value) {
    if (auto it = dirty_.find(key); it == dirty_.end()) dirty_.emplace(key);
    std::visit(
        [&](auto&& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::int32_t>) {
                memory_.set_int(key, v);
            } else if constexpr (std::is_same_v<T, float>) {
                memory_.set_float(key, v);
            } else {
                memory_.set_string(key, v);
            }
        },
        value);
}

void WebStore::end_frame() {
    if (dirty_.empty() && !replace_next_ && !durable_next_) return;
    if (failing_ && --retry_in_ > 0) return;
    send(durable_next_);
}

void WebStore::save() {
    // Always a transaction, even with nothing pending: its strict durability is what makes the
    // earlier, relaxed ones durable too.
    send(true);
}

void WebStore::send(bool durable) {
    InFlight w{next_id_++, {}, replace_next_, durable};
    std::string batch;
    for (const std::string& key : dirty_) {
        const engine::StoredValue* v = memory_.find(key);
        if (v == nullptr) continue;
        const std::string record = encode_entry({key, *v});
        put_length(batch, key.size());
        batch += key;
        put_length(batch, record.size());
        batch += record;
        w.keys.push_back(key);
    }
    dirty_.clear();
    replace_next_ = false;
    durable_next_ = false;
    retry_in_ = kRetryFrames;
    if (durable) last_flush_ = w.id;
    const std::uint32_t id = w.id;
    const bool replace = w.replace;
    in_flight_.push_back(std::move(w));
    if (page_.write) page_.write(id, batch, replace, durable);
}

void WebStore::written(std::uint32_t id, bool ok) {
    auto it = std::find_if(in_flight_.begin(), in_flight_.end(), [id](const InFlight& w) { return w.id == id; });
    if (it == in_flight_.end()) return;
    InFlight w = std::move(*it);
    in_flight_.erase(it);
    if (ok) {
        if (failing_) {
            failing_ = false;
            told_ = false;
            if (page_.notice) page_.notice("");
        }
        return;
    }
    // Kept for the next try, with the current values of the keys.
    for (std::string& k : w.keys) dirty_.insert(std::move(k));
    replace_next_ = replace_next_ || w.replace;
    durable_next_ = durable_next_ || w.durable;
    failing_ = true;
    retry_in_ = kRetryFrames;
    if (!told_) {
        told_ = true;
        if (page_.notice) page_.notice(kCannotSave);
    }
}

void WebStore::backup(const std::string& name) {
    if (page_.backup) page_.backup(name, encode_save(memory_.entries()));
}

}  // namespace platform::web
