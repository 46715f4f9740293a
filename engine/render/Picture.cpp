/*
 * Turns PNG and JPEG bytes into RGBA pictures in memory and writes such pictures out as PNG.
 * Decode reads the size from the header through PeekSize and holds it against the limits before
 * SDL2_image decodes anything; the rows then go through FromRgba, which checks the byte count and
 * hands out the id. Failures come back as null or false, and Decode and SavePng also say why in
 * `error`.
 */
#include "engine/render/Picture.h"

#include <atomic>
#include <climits>
#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/platform/Files.h"
#include "engine/platform/SystemLibraries.h"

namespace engine {
namespace {

// Counts from 1, so 0 stays the id of a Picture that did not come from FromRgba. The atomic
// counter keeps ids distinct when pictures are made on several threads.
uint64_t NextId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

// The caller checks that the bytes are there. The cast to unsigned char stops bytes above 0x7F
// from being sign-extended: 01 2C gives 1 * 256 + 44 = 300.
uint32_t BigEndian(std::string_view b, size_t at, size_t bytes) {
    uint32_t v = 0;
    for (size_t i = 0; i < bytes; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

bool PeekPng(std::string_view b, int& w, int& h) {
    static constexpr std::string_view Signature{"\x89PNG\r\n\x1a\n", 8};
    // The first chunk's length sits at 8, its name at 12, the width at 16 and the height at 20, so
    // 24 bytes are enough to read the size.
    if (b.size() < 24 || b.substr(0, 8) != Signature || b.substr(12, 4) != "IHDR") return false;
    const uint32_t width = BigEndian(b, 16, 4), height = BigEndian(b, 20, 4);
    if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff) return false;
    w = static_cast<int>(width);
    h = static_cast<int>(height);
    return true;
}

// Walks the markers up to the first frame header; the decoder takes its size from the same place.
bool PeekJpeg(std::string_view b, int& w, int& h) {
    if (b.size() < 4 || static_cast<unsigned char>(b[0]) != 0xFF || static_cast<unsigned char>(b[1]) != 0xD8) return false;
    size_t i = 2;
    while (i + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[i]) != 0xFF) return false;
        while (i < b.size() && static_cast<unsigned char>(b[i]) == 0xFF) ++i;
        if (i >= b.size()) return false;
        const unsigned marker = static_cast<unsigned char>(b[i++]);
        // These markers stand alone with no length after them, so there is no segment to skip.
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
        if (marker == 0xD9 || marker == 0xDA || i + 2 > b.size()) return false;  // no frame before the data
        const uint32_t length = BigEndian(b, i, 2);
        if (length < 2) return false;
        // 0xC4, 0xC8 and 0xCC lie in the range of the frame headers but are none, so they are
        // skipped like other segments.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // From the length field on, a frame header holds length (2 bytes), precision (1),
            // height (2) and width (2). 00 11 08 01 2C 01 90 reads as height 300 and width 400.
            if (length < 7 || i + 7 > b.size()) return false;
            h = static_cast<int>(BigEndian(b, i + 3, 2));
            w = static_cast<int>(BigEndian(b, i + 5, 2));
            return w > 0 && h > 0;
        }
        // The length counts its own two bytes, so this lands on the next marker; a length past the
        // end stops the loop and gives false.
        i += length;
    }
    return false;
}

}  // namespace

PicturePtr Pictures::FromRgba(int width, int height, std::vector<uint8_t> rgba) {
    // The cast keeps the product from being worked out in int. A 2x3 picture needs exactly 24
    // bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) return nullptr;
    auto p = std::make_shared<Picture>();
    p->width = width;
    p->height = height;
    p->rgba = std::move(rgba);
    p->id = NextId();
    return p;
}

bool Pictures::PeekSize(std::string_view bytes, int& width, int& height, std::string& format) {
    if (PeekPng(bytes, width, height)) {
        format = "PNG";
        return true;
    }
    if (PeekJpeg(bytes, width, height)) {
        format = "JPG";
        return true;
    }
    return false;
}

PicturePtr Pictures::Decode(std::string_view bytes, const PictureLimits& limits, std::string& error) {
    int w = 0, h = 0;
    std::string format;
    if (!PeekSize(bytes, w, h, format)) {
        error = "not a PNG or JPEG picture";
        return nullptr;
    }
    if (w > limits.maxWidth || h > limits.maxHeight) {
        error = "the picture is " + std::to_string(w) + "x" + std::to_string(h) + ", more than " +
                std::to_string(limits.maxWidth) + "x" + std::to_string(limits.maxHeight);
        return nullptr;
    }
    // SDL_RWFromConstMem takes the length as an int.
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        error = "the picture's file is too large";
        return nullptr;
    }
    if (!SystemLibraries::SdlImage().Available()) {
        error = SystemLibraries::SdlImage().failure();
        return nullptr;
    }
    // The stream reads straight from `bytes` without a copy, and the 1 passed to IMG_LoadTyped_RW
    // closes it whether or not decoding succeeds.
    SDL_RWops* src = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = src ? IMG_LoadTyped_RW(src, 1, format.c_str()) : nullptr;
    if (!decoded) {
        error = std::string("the picture does not decode: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) {
        error = std::string("the picture cannot be converted: ") + SDL_GetError();
        return nullptr;
    }
    PicturePtr picture;
    // The limits were checked against the header's size only, so the decoded surface has to match
    // it before its rows are copied.
    if (rgba->w == w && rgba->h == h) {
        std::vector<uint8_t> rows(static_cast<size_t>(w) * h * 4);
        // Rows are copied one by one because the surface's pitch may be larger than w * 4, while
        // Picture keeps its rows without gaps.
        for (int y = 0; y < h; ++y)
            std::memcpy(rows.data() + static_cast<size_t>(y) * w * 4, static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                        static_cast<size_t>(w) * 4);
        picture = FromRgba(w, h, std::move(rows));
    } else {
        error = "the picture decodes to another size than its header gives";
    }
    SDL_FreeSurface(rgba);
    return picture;
}

bool Pictures::SavePng(const Picture& picture, const std::string& path, std::string& error) {
    if (!SystemLibraries::SdlImage().Available()) {
        error = SystemLibraries::SdlImage().failure();
        return false;
    }
    // The surface borrows the picture's pixels, so the picture must outlive it. The const_cast
    // only satisfies SDL's signature; writing the PNG just reads them.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.rgba.data()), picture.width,
                                                        picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    const std::string partial = path + ".part";
    const bool written = IMG_SavePNG(s, partial.c_str()) == 0;
    if (!written) error = SDL_GetError();
    SDL_FreeSurface(s);
    if (written && Files::Rename(partial, path)) return true;
    if (written) error = "cannot move " + partial + " to " + path;
    // Reached after a failed write as well as a failed rename, so neither leaves the partial file
    // behind.
    Files::Remove(partial);
    return false;
}

}  // namespace engine
