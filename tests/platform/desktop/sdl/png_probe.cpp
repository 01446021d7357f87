/*
 * Decodes a PNG with stb_image into packed RGB bytes and answers questions about its pixels; a
 * failed load gives a 0x0 Png, so check ok() before at(), which needs at least one pixel to clamp
 * to.
 */
#include "png_probe.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace platform_testing {

Png read_png(const std::string& path) {
    Png p;
    int comp = 0;
    unsigned char* data = stbi_load(path.c_str(), &p.w, &p.h, &comp, 3);
    if (data == nullptr) return Png{};
    p.rgb.assign(data, data + static_cast<std::size_t>(p.w) * p.h * 3);
    stbi_image_free(data);
    return p;
}

engine::Color Png::at(int x, int y) const {
    x = std::clamp(x, 0, w - 1);
    y = std::clamp(y, 0, h - 1);
    const unsigned char* px = rgb.data() + (static_cast<std::size_t>(y) * w + x) * 3;
    return {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, 1};
}

bool Png::one_colour() const {
    for (std::size_t i = 3; i < rgb.size(); i += 3) {
        if (rgb[i] != rgb[0] || rgb[i + 1] != rgb[1] || rgb[i + 2] != rgb[2]) return false;
    }
    return true;
}

int colour_distance(engine::Color a, engine::Color b) {
    // The largest channel difference counts, not the sum: black against (10, 60, 3) gives 60.
    // Rounding keeps float error out of whole byte steps.
    auto d = [](float x, float y) { return static_cast<int>(std::lround(std::abs(x - y) * 255)); };
    return std::max({d(a.r, b.r), d(a.g, b.g), d(a.b, b.b)});
}

}  // namespace platform_testing
