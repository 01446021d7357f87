/*
 * Keeps the save in memory and sends changes to the page as numbered writes whose answers come
 * back later through written. A key moves from the pending set into an in-flight record when sent,
 * and back again if that write fails. An import runs beside this with its own id and its own copy
 * of the entries, and holds back the ordinary writes until it is answered.
 */
#include "platform/web/web_store.h"

#include <algorithm>

#include "platform/web/save_blob.h"

namespace platform::web {

namespace {

// Lowest byte first: 300 becomes the bytes 2c 01 00 00.
void put_length(std::string& out, std::size_t n) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((n >> (8 * i)) & 0xff);
}

// One overload per stored kind, so that std::visit picks the setter from the type the value holds.
void set_in(engine::MemoryStore& m, std::string_view key, std::int32_t v) { m.set_int(key, v); }
void set_in(engine::MemoryStore& m, std::string_view key, float v) { m.set_float(key, v); }
void set_in(engine::MemoryStore& m, std::string_view key, const std::string& v) { m.set_string(key, v); }

}  // namespace

bool WebStore::load(std::string_view blob, std::string* why) {
    auto entries = decode_save(blob, why);
    if (!entries) return false;
    // Reached only once the whole blob has decoded, so a damaged one leaves the memory as it was.
    for (engine::StoreEntry& e : *entries) put(e.key, std::move(e.value));
    dirty_.clear();  // what was read is what the page holds
    return true;
}

void WebStore::rewrite_all() {
    // The page empties its store for this write, so a key left out here would be missing there
    // afterwards.
    for (const engine::StoreEntry& e : memory_.entries()) dirty_.insert(e.key);
    replace_next_ = true;
}

std::vector<std::string> WebStore::restore_from(std::string_view backup, const std::vector<std::string>& keys) {
    std::vector<std::string> restored;
    const auto entries = decode_save(backup, nullptr);
    if (!entries) return restored;
    const std::set<std::string, std::less<>> wanted(keys.begin(), keys.end());
    for (const engine::StoreEntry& e : *entries) {
        if (!wanted.contains(e.key)) continue;
        // Goes through put, which also marks the key pending, so the next write replaces the
        // damaged record on the page.
        put(e.key, e.value);
        restored.push_back(e.key);
    }
    return restored;
}

void WebStore::import_save(std::vector<engine::StoreEntry> entries) {
    // The new entries are gathered apart from memory_, so a failed import has nothing to undo.
    imported_ = engine::MemoryStore();
    std::string batch;
    for (engine::StoreEntry& e : entries) {
        const std::string record = encode_entry(e);
        put_length(batch, e.key.size());
        batch += e.key;
        put_length(batch, record.size());
        batch += record;
        std::visit([&](auto&& v) { set_in(imported_, e.key, v); }, e.value);
    }
    import_ = Import::running;
    import_progress_ = 0;
    import_id_ = next_id_++;
    last_flush_ = import_id_;
    if (page_.write) page_.write(import_id_, batch, true, true);
}

void WebStore::progress(std::uint32_t id, double fraction) {
    // Word about any other write, or one arriving after the import was answered, is ignored.
    if (id == import_id_ && import_ == Import::running) import_progress_ = std::clamp(fraction, 0.0, 1.0);
}

void WebStore::put(std::string_view key, engine::StoredValue value) {
    if (auto it = dirty_.find(key); it == dirty_.end()) dirty_.emplace(key);
    std::visit([&](auto&& v) { set_in(memory_, key, v); }, value);
}

void WebStore::end_frame() {
    if (import_ == Import::running) return;
    if (dirty_.empty() && !replace_next_ && !durable_next_) return;
    // After a failure retry_in_ is 60: the next 59 calls with something pending return here, and
    // the 60th sends.
    if (failing_ && --retry_in_ > 0) return;
    send(durable_next_);
}

void WebStore::save() {
    // Always a transaction, even with nothing pending: its strict durability is what makes the
    // earlier, relaxed ones durable too. While an import is written it is owed instead.
    if (import_ == Import::running) {
        // If the import fails, the next end_frame may send this flush; if it succeeds, the debt is
        // dropped, as the import was itself durable.
        durable_next_ = true;
        return;
    }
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
    // The pending state is cleared and the write recorded before the page is called, so an answer
    // given during that call finds its record and its returned keys are not wiped.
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
    if (id == import_id_ && import_ == Import::running) {
        import_ = ok ? Import::done : Import::failed;
        // The old save, the pending keys and the owed flags are untouched, so end_frame simply
        // takes up again.
        if (!ok) return;
        // What the page holds now: the imported save and nothing else. Writes sent before it ran
        // before it; a late failure of one must not send the old save's keys again.
        memory_ = std::move(imported_);
        imported_ = engine::MemoryStore();
        dirty_.clear();
        in_flight_.clear();
        replace_next_ = false;
        durable_next_ = false;
        ok_again();
        return;
    }
    auto it = std::find_if(in_flight_.begin(), in_flight_.end(), [id](const InFlight& w) { return w.id == id; });
    // Answers to writes sent before a completed import end here, because their records were
    // cleared.
    if (it == in_flight_.end()) return;
    InFlight w = std::move(*it);
    in_flight_.erase(it);
    if (ok) {
        ok_again();
        return;
    }
    // Kept for the next try, with the current values of the keys.
    for (std::string& k : w.keys) dirty_.insert(std::move(k));
    replace_next_ = replace_next_ || w.replace;
    durable_next_ = durable_next_ || w.durable;
    failing_ = true;
    retry_in_ = kRetryFrames;
    // One notice for a whole run of failures; ok_again resets this when a write succeeds.
    if (!told_) {
        told_ = true;
        if (page_.notice) page_.notice(kCannotSave);
    }
}

void WebStore::ok_again() {
    if (!failing_) return;
    failing_ = false;
    told_ = false;
    if (page_.notice) page_.notice("");
}

void WebStore::backup(const std::string& name) {
    // Copies what is in memory, including changes the page has not yet confirmed; during an import
    // that is still the old save.
    if (page_.backup) page_.backup(name, encode_save(memory_.entries()));
}

}  // namespace platform::web
