/*
 * Checks which thousands separator is chosen for a named locale or for the one in the environment.
 * A comma is the fallback both when the locale defines no separator and when it cannot be loaded.
 * Expectations that need a real locale first ask locale_installed, so they are skipped on machines
 * without it.
 */
#include "platform/desktop/locale_style.h"

#include <gtest/gtest.h>

#include <locale.h>

#include <cstdlib>

namespace {

// newlocale returns a null handle for a name it cannot load; a handle it does return is released
// before the answer is given.
bool locale_installed(const char* name) {
    locale_t locale = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) {
        return false;
    }
    freelocale(locale);
    return true;
}

TEST(LocaleStyle, CommaWhereTheLocaleHasNoSeparator) {
    // The C locale defines no thousands separator.
    EXPECT_EQ(platform::number_style_for_locale("C").group_separator, ",");
    EXPECT_EQ(platform::number_style_for_locale("POSIX").group_separator, ",");
}

TEST(LocaleStyle, CommaWhenTheLocaleCannotBeLoaded) {
    EXPECT_EQ(platform::number_style_for_locale("xx_NOWHERE.UTF-8").group_separator, ",");
}

// LC_ALL takes precedence over LC_NUMERIC and LANG, so the machine's own settings do not affect
// these checks.
TEST(LocaleStyle, EnvironmentIsRead) {
    // An unknown locale in the environment makes newlocale fail: the fallback applies.
    ::setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);
    EXPECT_EQ(platform::number_style_from_environment().group_separator, ",");
    ::setenv("LC_ALL", "C", 1);
    EXPECT_EQ(platform::number_style_from_environment().group_separator, ",");
    ::unsetenv("LC_ALL");
}

TEST(LocaleStyle, AFrenchLocaleGivesItsSpaceAsUtf8) {
    if (!locale_installed("fr_FR.UTF-8")) GTEST_SKIP() << "fr_FR.UTF-8 is not installed (scripts/bootstrap makes it)";
    // A narrow no-break space, U+202F.
    EXPECT_EQ(platform::number_style_for_locale("fr_FR.UTF-8").group_separator, "\xe2\x80\xaf");
}

TEST(LocaleStyle, SeparatorOfAnInstalledLocale) {
    // German is tried first because its dot cannot be confused with the comma fallback.
    if (locale_installed("de_DE.UTF-8")) {
        EXPECT_EQ(platform::number_style_for_locale("de_DE.UTF-8").group_separator, ".");
    } else if (locale_installed("en_US.UTF-8")) {
        EXPECT_EQ(platform::number_style_for_locale("en_US.UTF-8").group_separator, ",");
    } else {
        GTEST_SKIP() << "only the C locales are installed";
    }
}

}  // namespace
