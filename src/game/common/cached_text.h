#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>

namespace game {

// A label's text kept with the values it was made from, made again only when one of them changes.
// Several steps show a value on every frame that changes far less often; formatting it anew each
// time was most of an idle frame's cost.
template <class... Keys>
class CachedText {
public:
    // The text for these values: `make()` when they differ from the last call's, else the kept one.
    template <class Make>
    const std::string& get(const Keys&... keys, Make&& make) {
        if (!made_ || !same(std::forward_as_tuple(keys...), std::index_sequence_for<Keys...>{})) {
            text_ = make();
            keys_ = std::tuple<Keys...>(keys...);
            made_ = true;
        }
        return text_;
    }

private:
    // Floats by their bits: a NaN is kept like any value, and -0 is not taken for 0.
    template <class T>
    static bool equal(const T& a, const T& b) {
        if constexpr (std::is_same_v<T, float>) {
            return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
        } else if constexpr (std::is_same_v<T, double>) {
            return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
        } else {
            return a == b;
        }
    }
    template <class Tuple, std::size_t... I>
    bool same(const Tuple& now, std::index_sequence<I...>) const {
        return (equal(std::get<I>(keys_), std::get<I>(now)) && ...);
    }

    std::tuple<Keys...> keys_{};
    std::string text_;
    bool made_ = false;
};

}  // namespace game
