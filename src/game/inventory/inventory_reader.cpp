// InventoryData::from_json_text: the saved list read record by record without building a document
// of it (a save with 10,000 items is 730 KB of text, and the document took three quarters of the
// start-up): the form the game writes straight, any other text as the JSON library's parser walks
// it. The answers are those of reading the whole
// document first: the text must be JSON to the end before any other fault is told; a key given
// twice takes its last value; fields other than the four are passed over.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/inventory/game_item.h"

namespace game {

namespace {

using Json = nlohmann::json;

class InventoryReader {
public:
    // What the text turned out to hold, asked once the parser has read it to its end.
    std::optional<InventoryData> result(std::string& error) {
        if (!root_is_object_) {
            error = "the text is not a JSON object";
            return std::nullopt;
        }
        if (list_ != List::array) {
            error = "the object has no list \"items\"";
            return std::nullopt;
        }
        if (!list_error_.empty()) {
            error = list_error_;
            return std::nullopt;
        }
        return std::move(data_);
    }

    // The parser's calls (nlohmann::json_sax). Each returns true to read on.
    bool null() { return scalar(Kind::other); }
    bool boolean(bool) { return scalar(Kind::other); }
    bool number_integer(Json::number_integer_t v) {
        if (in_field()) fields_[field_].whole = v;
        return scalar(Kind::whole);
    }
    bool number_unsigned(Json::number_unsigned_t v) {
        if (in_field()) fields_[field_].whole_unsigned = v;
        return scalar(Kind::whole_unsigned);
    }
    bool number_float(Json::number_float_t, const Json::string_t&) { return scalar(Kind::other); }
    bool string(Json::string_t& v) {
        if (in_field()) fields_[field_].text.assign(v);
        return scalar(Kind::text);
    }
    bool binary(Json::binary_t&) { return scalar(Kind::other); }
    bool start_object(std::size_t) {
        opened(true);
        ++depth_;
        return true;
    }
    bool start_array(std::size_t) {
        opened(false);
        ++depth_;
        return true;
    }
    bool end_object() {
        --depth_;
        if (in_record_ && depth_ == 2) {
            in_record_ = false;
            record_ended();
        }
        return true;
    }
    bool end_array() {
        --depth_;
        if (in_list_ && depth_ == 1) in_list_ = false;
        return true;
    }
    bool key(Json::string_t& k) {
        if (depth_ == 1 && root_is_object_) {
            items_key_ = k == "items";
        } else if (depth_ == 3 && in_record_) {
            field_ = -1;
            for (int i = 0; i < kFields; ++i) {
                if (k == kFieldNames[i]) field_ = i;
            }
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    enum class Kind { missing, text, whole, whole_unsigned, other };
    enum class List { none, not_array, array };
    struct Field {
        Kind kind = Kind::missing;
        std::string text;
        std::int64_t whole = 0;
        std::uint64_t whole_unsigned = 0;
    };
    static constexpr int kFields = 4;
    static constexpr const char* kFieldNames[kFields] = {"itemID", "itemName", "itemType", "quantity"};

    // A value of the record's current field is being read (depth 3, inside a record).
    bool in_field() const { return in_record_ && depth_ == 3 && field_ >= 0; }

    // A value begins at the current depth: `kind` for a scalar; a container opens with kind other.
    void value(Kind kind, bool object) {
        if (depth_ == 0) {
            root_is_object_ = opening_ && object;
        } else if (depth_ == 1 && root_is_object_) {
            if (!items_key_) return;
            // A later "items" replaces an earlier one, as in the document.
            list_ = opening_ && !object ? List::array : List::not_array;
            data_.items.clear();
            list_error_.clear();
            in_list_ = list_ == List::array;
        } else if (depth_ == 2 && in_list_) {
            if (opening_ && object) {
                in_record_ = true;
                for (Field& f : fields_) f.kind = Kind::missing;
                field_ = -1;
            } else if (list_error_.empty()) {
                list_error_ = "a record is not a JSON object";
            }
        } else if (in_field()) {
            fields_[field_].kind = kind;
        }
    }
    bool scalar(Kind kind) {
        opening_ = false;
        value(kind, false);
        return true;
    }
    void opened(bool object) {
        opening_ = true;
        value(Kind::other, object);
        opening_ = false;
    }

    void record_ended() {
        if (!list_error_.empty()) return;
        for (int i = 0; i < 3; ++i) {
            if (fields_[i].kind != Kind::text) {
                list_error_ = std::string("a record has no text \"") + kFieldNames[i] + "\"";
                return;
            }
        }
        const Field& count = fields_[3];
        constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
        constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
        std::int32_t quantity = 0;
        if (count.kind == Kind::whole_unsigned) {
            if (count.whole_unsigned > static_cast<std::uint64_t>(kMax)) {
                list_error_ = "a record's \"quantity\" is out of range";
                return;
            }
            quantity = static_cast<std::int32_t>(count.whole_unsigned);
        } else if (count.kind == Kind::whole) {
            if (count.whole < kMin || count.whole > kMax) {
                list_error_ = "a record's \"quantity\" is out of range";
                return;
            }
            quantity = static_cast<std::int32_t>(count.whole);
        } else {
            list_error_ = "a record has no whole number \"quantity\"";
            return;
        }
        GameItem& item = data_.items.emplace_back();
        item.itemID = std::move(fields_[0].text);
        item.itemName = std::move(fields_[1].text);
        item.itemType = std::move(fields_[2].text);
        item.quantity = quantity;
    }

    int depth_ = 0;
    bool opening_ = false;
    bool root_is_object_ = false;
    bool items_key_ = false;  // the root's current key is "items"
    List list_ = List::none;
    bool in_list_ = false;    // inside the "items" array (depth 2)
    bool in_record_ = false;  // inside one of its records (depth 3)
    int field_ = -1;          // the record's current key among the four, or -1
    Field fields_[kFields];
    std::string list_error_;  // the first fault among the records
    InventoryData data_;
};

// Reads the plain text of the written form at `at`: a quote, bytes that need no escape, a quote.
bool plain_text(std::string_view text, std::size_t& at, std::string& out) {
    if (at >= text.size() || text[at] != '"') return false;
    const std::size_t begin = ++at;
    while (at < text.size()) {
        const auto b = static_cast<unsigned char>(text[at]);
        if (b == '"') {
            out.assign(text.substr(begin, at - begin));
            ++at;
            return true;
        }
        if (b < 0x20 || b >= 0x7f || b == '\\') return false;
        ++at;
    }
    return false;
}

bool literal(std::string_view text, std::size_t& at, std::string_view word) {
    if (text.substr(at, word.size()) != word) return false;
    at += word.size();
    return true;
}

// A whole number as JSON writes one (no leading zero) that fits the count.
bool plain_count(std::string_view text, std::size_t& at, std::int32_t& out) {
    const bool negative = at < text.size() && text[at] == '-';
    if (negative) ++at;
    const std::size_t begin = at;
    std::int64_t v = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - begin < 11) v = v * 10 + (text[at++] - '0');
    const std::size_t digits = at - begin;
    if (digits == 0 || digits > 10 || (digits > 1 && text[begin] == '0')) return false;
    if (negative) v = -v;
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) return false;
    out = static_cast<std::int32_t>(v);
    return true;
}

// The form to_json_text writes, read straight: nearly every save is in it, and reading it takes
// a fraction of the parser's time. Nullopt where the text departs from it in any byte (an escape,
// a space, another key, a number it does not write); the parser then reads it.
std::optional<InventoryData> read_written_form(std::string_view text) {
    std::size_t at = 0;
    if (!literal(text, at, "{\"items\":[")) return std::nullopt;
    InventoryData data;
    if (text.substr(at) == "]}") return data;
    // A record of the form is at least 60 bytes.
    data.items.reserve(text.size() / 60);
    while (true) {
        GameItem& item = data.items.emplace_back();
        if (!literal(text, at, "{\"itemID\":") || !plain_text(text, at, item.itemID) ||
            !literal(text, at, ",\"itemName\":") || !plain_text(text, at, item.itemName) ||
            !literal(text, at, ",\"itemType\":") || !plain_text(text, at, item.itemType) ||
            !literal(text, at, ",\"quantity\":") || !plain_count(text, at, item.quantity) || !literal(text, at, "}")) {
            return std::nullopt;
        }
        if (literal(text, at, ",")) continue;
        if (text.substr(at) == "]}") return data;
        return std::nullopt;
    }
}

}  // namespace

std::optional<InventoryData> InventoryData::from_json_text(std::string_view text, std::string& error) {
    if (auto data = read_written_form(text)) return data;
    InventoryReader reader;
    // The parser reports a fault to the reader instead of throwing: the game builds without
    // exceptions for the browser.
    if (!Json::sax_parse(text.begin(), text.end(), &reader)) {
        error = "the text is not valid JSON";
        return std::nullopt;
    }
    return reader.result(error);
}

}  // namespace game
