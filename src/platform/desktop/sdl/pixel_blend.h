#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

// One colour laid over ARGB8888 pixels at alpha a: per channel (s*a + d*(255-a)) / 255, rounded,
// and opaque. s*a + d*(255-a) + 128 stays under 2^16, so the sums fit 16-bit lanes, four pixels at
// a time where SSE2 is there, and red and blue side by side in one word elsewhere; both give the
// per-channel result bit for bit.
class PixelBlend {
public:
    PixelBlend(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
        : k_(255u - a), r_(std::uint32_t{r} * a + 128u), g_(std::uint32_t{g} * a + 128u),
          b_(std::uint32_t{b} * a + 128u) {}

    std::uint32_t over(std::uint32_t d) const {
        std::uint32_t rb = (d & 0x00FF00FFu) * k_ + (r_ << 16 | b_);
        rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
        std::uint32_t g = ((d >> 8) & 0xFFu) * k_ + g_;
        g = (g + (g >> 8)) >> 8;
        return 0xFF000000u | rb | (g << 8);
    }

    void over(std::uint32_t* px, int n) const {
        int x = 0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i k = _mm_set1_epi16(static_cast<short>(k_));
        // Lanes in memory order, blue first; alpha's lane adds nothing and is made opaque below.
        const __m128i s = _mm_setr_epi16(static_cast<short>(b_), static_cast<short>(g_), static_cast<short>(r_), 0,
                                         static_cast<short>(b_), static_cast<short>(g_), static_cast<short>(r_), 0);
        const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        auto half = [&](__m128i d16) {
            __m128i v = _mm_add_epi16(_mm_mullo_epi16(d16, k), s);
            return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
        };
        for (; x + 4 <= n; x += 4) {
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(px + x));
            const __m128i out = _mm_packus_epi16(half(_mm_unpacklo_epi8(d, zero)), half(_mm_unpackhi_epi8(d, zero)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(px + x), _mm_or_si128(out, opaque));
        }
#endif
        for (; x < n; ++x) px[x] = over(px[x]);
    }

private:
    std::uint32_t k_, r_, g_, b_;
};

}  // namespace platform
