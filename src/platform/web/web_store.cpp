#include "platform/web/web_store.h"

#include "platform/web/save_blob.h"

namespace platform::web {

bool WebStore::load(std::string_view blob, std::string* why) {
    auto entries = decode_save(blob, why);
    if (!entries) return false;
    for (engine::StoreEntry& e : *entries) put(e.key, std::move(e.value));
    dirty_ = false;  // what was read is what the mirror holds
    return true;
}

void WebStore::put(std::string_view key, engine::StoredValue value) {
    dirty_ = true;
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

void WebStore::save() { write_mirror(); }

void WebStore::end_frame() {
    if (++frames_since_mirror_ >= kCommitFrames && dirty_) write_mirror();
}

void WebStore::write_mirror() {
    ++mirrors_;
    dirty_ = false;
    frames_since_mirror_ = 0;
    if (mirror_) mirror_(encode_save(memory_.entries()));
}

}  // namespace platform::web
