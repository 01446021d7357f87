/*
 * Keeps one JSON text of the items in step with a list of the offsets where the records begin.
 * make builds both from nothing and has to run first, since set returns at once until made_ is
 * true. set then splices in a single record and shifts the later offsets by the change in length.
 */
#include "game/inventory/inventory_text.h"

namespace game {

void InventoryText::make(const ItemMap& items) {
    text_ = kHead;
    starts_.clear();
    starts_.reserve(items.size());
    for (const auto& [id, item] : items) {
        if (!starts_.empty()) text_ += ',';
        starts_.push_back(text_.size());
        text_ += item_record_text(item);
    }
    text_ += kTail;
    made_ = true;
}

void InventoryText::set(std::size_t place, const GameItem& item) {
    if (!made_ || place > starts_.size()) return;
    const std::string record = item_record_text(item);
    if (place == starts_.size()) {
        const std::size_t at = text_.size() - kTail.size();
        const std::string joined = starts_.empty() ? record : "," + record;
        text_.insert(at, joined);
        // Taking the record's length back from the end steps over the comma when one was put in,
        // so the offset names the record itself.
        starts_.push_back(at + joined.size() - record.size());
        return;
    }
    // A record ends at the comma before the next one, or at the tail.
    const std::size_t begin = starts_[place];
    const std::size_t end = place + 1 < starts_.size() ? starts_[place + 1] - 1 : text_.size() - kTail.size();
    text_.replace(begin, end - begin, record);
    // Signed, because a shorter record moves the rest back: 40 characters replaced by 38 give -2.
    const std::ptrdiff_t moved = static_cast<std::ptrdiff_t>(record.size()) - static_cast<std::ptrdiff_t>(end - begin);
    if (moved == 0) return;
    for (std::size_t i = place + 1; i < starts_.size(); ++i) {
        starts_[i] = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(starts_[i]) + moved);
    }
}

}  // namespace game
