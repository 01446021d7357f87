#include "platform/desktop/locale_style.h"

#include <langinfo.h>
#include <locale.h>

#include <string>

namespace platform {
namespace {

// Labels are drawn as UTF-8. A separator from a locale with another codeset (fr_FR in
// ISO-8859-1 gives the single byte 0xA0) would show as garbage, so only valid UTF-8 is taken.
bool is_valid_utf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        if (lead < 0x80) {
            length = 1;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
        } else {
            return false;
        }
        if (i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

}  // namespace

engine::NumberStyle number_style_for_locale(std::string_view locale_name) {
    engine::NumberStyle style;
    const std::string name(locale_name);
    // A locale object of our own: the process-wide locale stays untouched.
    locale_t locale = newlocale(LC_NUMERIC_MASK, name.c_str(), static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) {
        return style;
    }
    const char* separator = nl_langinfo_l(THOUSEP, locale);
    if (separator != nullptr && *separator != '\0' && is_valid_utf8(separator)) {
        style.group_separator = separator;
    }
    freelocale(locale);
    return style;
}

engine::NumberStyle number_style_from_environment() {
    return number_style_for_locale("");
}

}  // namespace platform
