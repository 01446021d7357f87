#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/memory_store.h"

namespace platform::web {

// The save in the page: the engine's in-memory store, mirrored at each flush to wherever
// `mirror` puts the encoded save (the page's localStorage), so that a reload keeps the game.
// Frames' writes are mirrored too, at most once per `kCommitFrames` frames, so that a tab the
// browser ends without a word loses a second of play at most.
class WebStore final : public engine::PreferenceStore {
public:
    using Mirror = std::function<void(const std::string& blob)>;
    explicit WebStore(Mirror mirror) : mirror_(std::move(mirror)) {}

    // Takes the entries of a mirrored save; false (and *why) when the blob is damaged, and then
    // nothing is taken.
    bool load(std::string_view blob, std::string* why);

    void save() override;
    void end_frame() override;
    std::vector<engine::StoreEntry> entries() const override { return memory_.entries(); }
    const engine::StoredValue* find(std::string_view key) const override { return memory_.find(key); }
    int mirror_count() const { return mirrors_; }
    static constexpr int kCommitFrames = 60;

protected:
    void put(std::string_view key, engine::StoredValue value) override;

private:
    engine::MemoryStore memory_;
    Mirror mirror_;
    void write_mirror();

    int mirrors_ = 0;
    bool dirty_ = false;
    int frames_since_mirror_ = 0;
};

}  // namespace platform::web
