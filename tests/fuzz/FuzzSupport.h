#pragma once
// Shared set-up of the fuzz targets: a scratch data folder and assets folder made once per process,
// a fresh engine, and the log captured silently (cleared after each input so memory stays flat).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzzsupport {

// Made on first call; the same folders for the whole run.
const std::string& DataDir();
const std::string& AssetsDir();
// The shipped assets folder of the source tree.
std::string SourceAssets();

// Once per process: folders, silent log, clock, random seed, engine.
void InitOnce(bool sourceAssets);
// Writes `text` to AssetsDir()/relative, creating folders.
void WriteAsset(const std::string& relative, std::string_view text);
// After each input: drops captured lines and the engine's objects.
void EndInput();

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

}  // namespace fuzzsupport
