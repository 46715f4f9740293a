#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <map>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/render/ArtCatalog.h"

namespace engine {
namespace {

std::map<std::string, AudioClipPtr, std::less<>>& Cache() {
    static std::map<std::string, AudioClipPtr, std::less<>> cache;
    return cache;
}

float CatalogueLength(const std::string& path) {
    const ClipInfo* info = ArtCatalog::FindClip(path);
    return info ? info->length : 1.f;
}

// The data folder's audio/, then audio/ beside the program, where the build writes the
// synthesised placeholder sounds (the data folder may be the read-only source tree).
std::vector<std::string> SoundFolders() {
    std::vector<std::string> folders{Files::Join(Application::dataPath(), "audio")};
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) folders.push_back((exe.parent_path() / "audio").string());
    return folders;
}

AudioClipPtr Build(const std::string& path) {
    const std::vector<std::string> folders = SoundFolders();
    for (const std::string& folder : folders) {
        const std::string base = Files::Join(folder, path);
        for (const char* ext : {".wav", ".ogg", ".mp3"}) {
            const std::string file = base + ext;
            if (!Files::Exists(file)) continue;
            float length = Audio::Backend().ProbeLength(file);
            if (length < 0.f) length = CatalogueLength(path);
            return std::make_shared<AudioClip>(path, file, length);
        }
    }
    std::string where;
    for (const std::string& folder : folders) where += (where.empty() ? "" : " or ") + folder;
    Log::WarningOnce("audio:" + path, "Sound '" + path + "' has no file (.wav, .ogg or .mp3) under " + where +
                                          "; it plays silently");
    return std::make_shared<AudioClip>(path, "", CatalogueLength(path));
}

}  // namespace

AudioClipPtr AudioClip::Load(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    AudioClipPtr clip = Build(std::string(path));
    cache.emplace(std::string(path), clip);
    return clip;
}

void AudioClip::ClearCache() { Cache().clear(); }

AudioClipPtr AudioClip::Register(std::string_view path, const std::string& file) {
    const std::string key(path);
    float length = Audio::Backend().ProbeLength(file);
    if (length < 0.f) length = CatalogueLength(key);
    AudioClipPtr clip = std::make_shared<AudioClip>(key, file, length);
    Cache()[key] = clip;
    return clip;
}

void AudioClip::Unregister(std::string_view path) {
    if (auto it = Cache().find(path); it != Cache().end()) Cache().erase(it);
}

std::string AudioClip::name() const {
    auto slash = path_.find_last_of('/');
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

}  // namespace engine
