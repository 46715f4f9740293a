#pragma once
// Content bundles for tests: a tiny real sound, and bundle zips written where the game looks for them.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "support/ZipFixture.h"

namespace testsupport {

// A mono 8-bit WAV of `samples` at 8 kHz.
inline std::string TinyWav(unsigned samples) {
    auto u32 = [](unsigned v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](unsigned v) { return std::string{char(v), char(v >> 8)}; };
    return "RIFF" + u32(36 + samples) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(8000) + u32(8000) + u16(1) + u16(8) +
           "data" + u32(samples) + std::string(samples, char(128));
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A zip holding `manifest` as bundle.json and the given files.
inline std::string MakeBundle(const std::string& manifest, std::vector<ZipFile> files = {}) {
    files.push_back({"bundle.json", manifest});
    return MakeZip(files);
}

// The shipped source folder of bundle `name` packed and left where a download leaves it.
inline void PutDownloadedBundle(const std::string& name) {
    const std::filesystem::path source = std::filesystem::path(GRILLMOOR_SOURCE_ASSETS) / "bundles-src" / name;
    std::vector<ZipFile> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source)) {
        if (!entry.is_regular_file()) continue;
        std::string bytes;
        if (!engine::Files::ReadText(entry.path().string(), bytes)) continue;
        files.push_back({entry.path().lexically_relative(source).generic_string(), bytes});
    }
    WriteBytes(engine::Files::Join(engine::Application::persistentDataPath(), name), MakeZip(files));
}

}  // namespace testsupport
