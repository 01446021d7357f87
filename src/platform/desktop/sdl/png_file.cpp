/*
 * Turns a 32-bit SDL surface into a PNG file and makes the off-screen surfaces that frames are
 * drawn on. The pixels are first repacked into a plain byte array in the order red, green, blue
 * and, when kept, alpha; stb_image_write then encodes that array. Where zlib is built in, it takes
 * over stb's compression step: the macro naming the replacement has to be defined before the stb
 * header, whose implementation is compiled here.
 */
#include "platform/desktop/sdl/png_file.h"

#include <vector>

#if defined(EMPIRE_HAS_ZLIB)
#include <zlib.h>

#include <cstdlib>

namespace {
// zlib's fastest level: a frame of flat colours shrinks nearly as well, several times sooner
// than stb's own compressor.
unsigned char* zlib_compress(unsigned char* data, int len, int* out_len, int /*quality*/) {
    uLongf size = compressBound(static_cast<uLong>(len));
    // stb releases the returned buffer with plain free, so it has to come from malloc.
    auto* out = static_cast<unsigned char*>(std::malloc(size));
    if (out == nullptr) return nullptr;
    // size goes in as the buffer's capacity and comes back as the number of bytes written.
    if (compress2(out, &size, data, static_cast<uLong>(len), Z_BEST_SPEED) != Z_OK) {
        std::free(out);
        return nullptr;
    }
    *out_len = static_cast<int>(size);
    return out;
}
}  // namespace
#define STBIW_ZLIB_COMPRESS zlib_compress
#endif

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO_FOPEN_WINDOWS
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace platform {

SurfacePtr make_frame_surface(int w, int h) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
}


bool write_png(SDL_Surface* surface, const std::string& path, std::string* error, bool keep_alpha) {
    const bool argb = surface != nullptr && surface->format->format == SDL_PIXELFORMAT_ARGB8888;
    if (surface == nullptr || (!argb && surface->format->format != SDL_PIXELFORMAT_RGBA32)) {
        if (error != nullptr) *error = "internal: the frame is not a 32-bit surface";
        return false;
    }
    const int w = surface->w, h = surface->h;
    const int comp = keep_alpha ? 4 : 3;
    // Rows are packed at w * comp bytes, the stride given to stb below; the surface's own pitch
    // may be larger.
    std::vector<unsigned char> rgb(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * comp);
    SDL_LockSurface(surface);
    for (int y = 0; y < h; ++y) {
        const auto* row = static_cast<const unsigned char*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch;
        unsigned char* out = rgb.data() + static_cast<std::size_t>(y) * w * comp;
        for (int x = 0; x < w; ++x) {
            if (argb) {
                // Bytes of a native-endian 0xAARRGGBB word.
                Uint32 v;
                SDL_memcpy(&v, row + x * 4, 4);
                // 0xFF102030 becomes 10 20 30 FF; with three components the loop stops before the
                // alpha.
                const unsigned char px[4] = {static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 8),
                                             static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 24)};
                for (int k = 0; k < comp; ++k) out[x * comp + k] = px[k];
            } else {
                // RGBA32 names a byte order, the same on any machine, so its bytes are copied as
                // they lie.
                for (int k = 0; k < comp; ++k) out[x * comp + k] = row[x * 4 + k];
            }
        }
    }
    SDL_UnlockSurface(surface);
    // One filter for every row (rows of flat colour suit "sub"), rather than trying all five.
    stbi_write_force_png_filter = 1;
    if (stbi_write_png(path.c_str(), w, h, comp, rgb.data(), w * comp) == 0) {
        if (error != nullptr) *error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace platform
