/*
 * Turns store entries into lines of text and back without changing a value. Keys and texts carry
 * their byte count in front, so they may hold spaces or newlines without confusing the parser. The
 * encoder and the Reader must change together, since decoding expects one exact separator at each
 * place and gives up the whole blob at the first mismatch. A single record goes through the same
 * parser with the header put in front.
 */
#include "platform/web/save_blob.h"

#include <bit>
#include <charconv>
#include <cstdint>

namespace platform::web {

namespace {

constexpr std::string_view kHeader = "empire-save 1\n";

void put_bytes(std::string& out, std::string_view bytes) {
    out += std::to_string(bytes.size());
    out += ' ';
    out += bytes;
}

// Reads the blob front to back; any surprise stops it.
struct Reader {
    std::string_view rest;
    bool ok = true;

    // Failure sticks: once ok is false, every later read fails too, so decode_save can run through
    // a whole entry and test ok once at its end.
    bool take(char c) {
        if (!ok || rest.empty() || rest.front() != c) return ok = false;
        rest.remove_prefix(1);
        return true;
    }
    template <class T>
    T number(int base = 10) {
        T v{};
        if (!ok) return v;
        // A number too large for T is reported as an error, not wrapped: 2147483648 read as an
        // int32 stops the parse.
        const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), v, base);
        if (ec != std::errc{} || end == rest.data()) {
            ok = false;
            return v;
        }
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
        return v;
    }
    std::string bytes() {
        const auto n = number<std::size_t>();
        // The count comes from the blob itself, so it is held against the bytes left before
        // anything is cut: a count of 9 with 5 left fails.
        if (!take(' ') || n > rest.size()) {
            ok = false;
            return {};
        }
        std::string s(rest.substr(0, n));
        rest.remove_prefix(n);
        return s;
    }
};

}  // namespace

std::string encode_entry(const engine::StoreEntry& e) {
    std::string out;
    if (const auto* i = std::get_if<std::int32_t>(&e.value)) {
        out += "i ";
        put_bytes(out, e.key);
        out += ' ' + std::to_string(*i);
    } else if (const auto* f = std::get_if<float>(&e.value)) {
        out += "f ";
        put_bytes(out, e.key);
        char hex[9];
        // Writes no leading zeros and no terminator, hence r.ptr as the end: 1.0f gives 3f800000,
        // 0.0f gives 0.
        const auto r = std::to_chars(hex, hex + 8, std::bit_cast<std::uint32_t>(*f), 16);
        out += ' ' + std::string(hex, r.ptr);
    } else {
        out += "t ";
        put_bytes(out, e.key);
        out += ' ';
        put_bytes(out, std::get<std::string>(e.value));
    }
    out += '\n';
    return out;
}

std::string save_header() { return std::string(kHeader); }

std::string encode_save(const std::vector<engine::StoreEntry>& entries) {
    std::string out(kHeader);
    for (const engine::StoreEntry& e : entries) out += encode_entry(e);
    return out;
}

std::optional<std::vector<engine::StoreEntry>> decode_save(std::string_view blob, std::string* why) {
    auto fail = [&](std::string text) -> std::optional<std::vector<engine::StoreEntry>> {
        if (why != nullptr) *why = std::move(text);
        return std::nullopt;
    };
    if (!blob.starts_with(kHeader)) return fail("it does not start as a saved game");
    Reader r{blob.substr(kHeader.size())};
    std::vector<engine::StoreEntry> out;
    while (!r.rest.empty()) {
        const char kind = r.rest.front();
        r.rest.remove_prefix(1);
        r.take(' ');
        engine::StoreEntry e;
        e.key = r.bytes();
        r.take(' ');
        if (kind == 'i') {
            e.value = r.number<std::int32_t>();
        } else if (kind == 'f') {
            const std::string_view before = r.rest;
            const auto bits = r.number<std::uint32_t>(16);
            // Leading zeros do not overflow, so 03f800000 would parse; counting the characters
            // used refuses the ninth digit.
            if (before.size() - r.rest.size() > 8) r.ok = false;
            e.value = std::bit_cast<float>(bits);
        } else if (kind == 't') {
            e.value = r.bytes();
        } else {
            r.ok = false;
        }
        r.take('\n');
        if (!r.ok) return fail("entry " + std::to_string(out.size() + 1) + " is damaged");
        out.push_back(std::move(e));
    }
    return out;
}

std::optional<engine::StoreEntry> decode_record(std::string_view key, std::string_view record) {
    auto entries = decode_save(std::string(kHeader) + std::string(record), nullptr);
    // An empty record decodes to no entries and two joined lines to two, so the size test refuses
    // both.
    if (!entries || entries->size() != 1 || entries->front().key != key) return std::nullopt;
    return std::move(entries->front());
}

}  // namespace platform::web
