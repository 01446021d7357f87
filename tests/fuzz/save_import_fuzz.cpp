// Any bytes as an imported save: refused with a message, or read into entries that write back
// and read again to the same values.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "save/save_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string why;
    const auto read = save::save_from_json(text, &why);
    if (!read) {
        // A refusal always says why.
        if (why.empty()) __builtin_trap();
        return 0;
    }
    const std::vector<engine::StoreEntry>& entries = *read;
    const auto back = save::save_from_json(save::save_to_json(entries), &why);
    if (!back) __builtin_trap();
    const std::vector<engine::StoreEntry>& again = *back;
    if (again.size() != entries.size()) __builtin_trap();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (again[i].key != entries[i].key || again[i].value.index() != entries[i].value.index()) __builtin_trap();
        if (const auto* f = std::get_if<float>(&entries[i].value)) {
            if (std::bit_cast<std::uint32_t>(*f) != std::bit_cast<std::uint32_t>(std::get<float>(again[i].value))) {
                __builtin_trap();
            }
        } else if (again[i].value != entries[i].value) {
            __builtin_trap();
        }
    }
    return 0;
}
