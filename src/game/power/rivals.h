#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

struct Rival {
    std::string_view name;
    std::int32_t score;
};

// The built-in rivals in their list order; the board sorts them. A player needs more than 38532
// to rank first.
inline constexpr std::array<Rival, 11> kRivals{{
    {"Oda Nobunaga", 38532},
    {"Akechi Mitsuhide", 660},
    {"Uesugi Kenshin", 7743},
    {"Imagawa Yoshimoto", 1200},
    {"Mori Motonari", 2358},
    {"Takeda Shingen", 18405},
    {"Chosokabe Motochika", 1860},
    {"Date Masamune", 14005},
    {"Tokugawa Ieyasu", 35705},
    {"Sanada Yukimura", 3700},
    {"Honda Tadakatsu", 940},
}};
static_assert(kRivals.size() == 11);

}  // namespace game
