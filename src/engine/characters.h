#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// Counting text as a player sees it, in characters rather than UTF-8 bytes: a character is a code
// point together with the marks that join it (combining accents, variation selectors, emoji skin
// tones, a zero-width joiner and what it joins, the second half of a flag). Bytes that are not
// UTF-8 count one each.
std::size_t character_count(std::string_view text);
// The bytes of the first `n` characters of `text` (all of it when it has no more).
std::size_t character_prefix(std::string_view text, std::size_t n);
// The byte where the last character of `text` begins (0 for an empty text).
std::size_t last_character_start(std::string_view text);

}  // namespace engine
