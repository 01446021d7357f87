// Any bytes as a scenario script: the parser reports errors, it never crashes or hangs.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/script/parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    app::script::ParseResult r = app::script::parse(text);
    // Every command it accepts came from a line of the input.
    for (const auto& c : r.script.commands) {
        if (c.line < 1) __builtin_trap();
    }
    return 0;
}
