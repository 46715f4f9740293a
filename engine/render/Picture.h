#pragma once
// A decoded picture held in memory, which an image or a sprite renderer shows in place of its
// placeholder box. Decoding and PNG writing open SDL2_image on first use, so a run that never
// shows a downloaded picture never loads it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // tightly packed rows, top row first
    uint64_t id = 0;            // never reused: a frame showing another picture is told apart by it
};
using PicturePtr = std::shared_ptr<const Picture>;

struct PictureLimits {
    int maxWidth = 2048;
    int maxHeight = 2048;
};

struct Pictures {
    // A picture from RGBA rows; null when the size and the bytes disagree.
    static PicturePtr FromRgba(int width, int height, std::vector<uint8_t> rgba);
    // Width and height from a PNG or JPEG header, without decoding; false for anything else.
    static bool PeekSize(std::string_view bytes, int& width, int& height, std::string& format);
    // Only PNG and JPEG within `limits` are decoded, so a picture's size is known before memory is
    // spent on it. Null with `error` set otherwise.
    static PicturePtr Decode(std::string_view bytes, const PictureLimits& limits, std::string& error);
    // Writes the picture as PNG through a temporary file, so a reader never sees half a file.
    static bool SavePng(const Picture& picture, const std::string& path, std::string& error);
};

}  // namespace engine
