#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/memory_store.h"

namespace platform::web {

// The save in the page, kept by the page in IndexedDB (web/host/store.js): reads come from
// memory and every write is seen at once; the keys a frame changed go to the page at its end as
// one transaction holding only those keys; save() sends what is pending as a transaction of
// strict durability, and the flush counts as done only when the page says it completed.
//
// A write that fails (quota, storage gone) puts its keys back among the pending ones; they are
// sent again a second later, and the player is told once, on the page, that the game cannot save
// and how to keep a copy. Each key's record is its line of the blob form (save_blob.h), so the
// page's records in key order after the header are the whole save.
class WebStore final : public engine::PreferenceStore {
public:
    struct Page {
        // One transaction: `batch` holds, for each key, its length (u32, little end first), its
        // bytes, its record's length (u32) and the record. `replace`: the store is emptied first
        // in the same transaction. `durable`: strict durability. The page answers written(id, ok).
        std::function<void(std::uint32_t id, const std::string& batch, bool replace, bool durable)> write;
        // The whole save (the blob form) for the backup object store, under `name`.
        std::function<void(const std::string& name, const std::string& blob)> backup;
        // What the page shows the player about the save; "" takes it away.
        std::function<void(const std::string& text)> notice;
    };
    explicit WebStore(Page page) : page_(std::move(page)) {}

    // Takes the entries of the page's records; false (and *why) when they are damaged, and then
    // nothing is taken.
    bool load(std::string_view blob, std::string* why);
    // Every key goes with the next write, the page's store emptied first: after a restored backup,
    // a save carried over from the old localStorage mirror, records put aside.
    void rewrite_all();
    // The keys whose records the page put aside as damaged, taken from the backup copy (the blob
    // form) where it holds them; the keys it restored.
    std::vector<std::string> restore_from(std::string_view backup, const std::vector<std::string>& keys);

    // An import: these entries replace the save in one transaction of strict durability. Until the
    // page answers, reads stay the old save's and the store's own writes wait, so that nothing of
    // the game running meanwhile lands over the imported save, nor the imported save half over the
    // old one. Then import_state() is done (the imported entries are the store's) or failed
    // (nothing changed; the waiting writes go on).
    enum class Import { none, running, done, failed };
    void import_save(std::vector<engine::StoreEntry> entries);
    Import import_state() const { return import_; }
    // How much of the import the page has written, 0..1 (its commit is the rest).
    double import_progress() const { return import_progress_; }
    // The outcome was acted on: back to none.
    void import_seen() { import_ = Import::none; }

    void save() override;
    void end_frame() override;
    std::vector<engine::StoreEntry> entries() const override { return memory_.entries(); }
    const engine::StoredValue* find(std::string_view key) const override { return memory_.find(key); }

    // The page's answer for write `id`, and its word on how far it got (0..1).
    void written(std::uint32_t id, bool ok);
    void progress(std::uint32_t id, double fraction);
    // A copy of the whole save for the backup store: "save" at each pause and quit (the copy a
    // damaged store is restored from), another name for a save kept aside (before an import).
    void backup(const std::string& name = kBackupName);
    static constexpr const char* kBackupName = "save";
    // The id of the last durable write sent; 0 before any.
    std::uint32_t last_flush() const { return last_flush_; }
    std::size_t pending() const { return dirty_.size(); }
    bool failing() const { return failing_; }

    // Frames between two tries while writes fail.
    static constexpr int kRetryFrames = 60;
    static constexpr const char* kCannotSave =
        "Empire cannot save in this browser right now (its storage is full or switched off), so your "
        "latest progress is not kept yet. It keeps trying. To keep a copy, open Settings (the gear) and "
        "choose Export save.";

protected:
    void put(std::string_view key, engine::StoredValue value) override;

private:
    struct InFlight {
        std::uint32_t id;
        std::vector<std::string> keys;
        bool replace;
        bool durable;
    };
    void send(bool durable);
    // A write completed: a failing store is told it writes again.
    void ok_again();

    Page page_;
    engine::MemoryStore memory_;
    std::set<std::string, std::less<>> dirty_;
    std::deque<InFlight> in_flight_;
    std::uint32_t next_id_ = 1;
    std::uint32_t last_flush_ = 0;
    bool replace_next_ = false;
    bool durable_next_ = false;  // a flush that failed is owed
    bool failing_ = false;
    bool told_ = false;
    int retry_in_ = 0;
    Import import_ = Import::none;
    std::uint32_t import_id_ = 0;
    double import_progress_ = 0;
    engine::MemoryStore imported_;
};

}  // namespace platform::web
