#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace save {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool valid_utf8(std::string_view bytes);

// Arbitrary bytes in double quotes for a message: \" \\ \n \r \t, other control bytes and every
// byte that is not part of valid UTF-8 as \xNN. Shows exactly what is there, safely.
std::string quote_bytes(std::string_view bytes);

// Standard base64 with padding.
std::string base64_encode(std::string_view bytes);
// Strict: the standard alphabet, padding to a multiple of four, no spaces, and no stray bits in
// the last character, so that every text has exactly one spelling.
std::optional<std::string> base64_decode(std::string_view text);

}  // namespace save
