#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <map>
#include <unordered_set>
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

// What the sound folders hold, listed at the first sound asked for: sounds are first asked for
// mid-level, and a missing one would otherwise cost six look-ups on disk there. Listed again after
// ClearCache (an engine reset) or when the data folder moves.
struct FolderIndex {
    bool listed = false;
    std::string dataPath;
    std::vector<std::string> folders;
    std::vector<std::unordered_set<std::string>> entries;  // relative to their folder, '/'-separated
};

FolderIndex& Index() {
    static FolderIndex index;
    return index;
}

const FolderIndex& Folders() {
    FolderIndex& index = Index();
    if (index.listed && index.dataPath == Application::dataPath()) return index;
    index = FolderIndex{true, Application::dataPath(), SoundFolders(), {}};
    for (const std::string& folder : index.folders) {
        auto& entries = index.entries.emplace_back();
        std::error_code ec;
        namespace fs = std::filesystem;
        for (fs::recursive_directory_iterator it(folder, fs::directory_options::follow_directory_symlink, ec), end;
             !ec && it != end; it.increment(ec)) {
            if (it.depth() >= 16) it.disable_recursion_pending();  // a symlink loop must not hang us
            if (it->exists(ec)) entries.insert(it->path().lexically_relative(folder).generic_string());
        }
    }
    return index;
}

// A path the listing can answer: relative, with no "." or ".." parts and no doubled slashes.
bool Plain(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view part(path.data() + start, slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = slash + 1;
    }
    return true;
}

AudioClipPtr Build(const std::string& path) {
    const FolderIndex& index = Folders();
    const std::vector<std::string>& folders = index.folders;
    const bool plain = Plain(path);
    std::string listed;
    for (size_t i = 0; i < folders.size(); ++i) {
        for (const char* ext : {".wav", ".ogg", ".mp3"}) {
            if (plain && !index.entries[i].contains(listed.assign(path).append(ext))) continue;
            const std::string file = Files::Join(folders[i], path) + ext;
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

void AudioClip::ClearCache() {
    Cache().clear();
    Index() = FolderIndex{};
}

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
