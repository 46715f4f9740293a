/*
 * Answers questions about the machine from one shared, mutex-guarded state, falling back to Linux
 * sources such as /proc/meminfo, uname and the locale variables. Memory, device id and language
 * look for an override first and ask the system only when none is set. Screen size, dpi and safe
 * area are not probed here: they hold defaults until a setter, called by the window code for
 * instance, stores new ones. The device id is the one answer that may write a file, and it is
 * cached after the first request.
 */
#include "engine/platform/SystemInfo.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <atomic>
#include <mutex>
#include <optional>
#include <random>

#include <sys/utsname.h>
#include <unistd.h>

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr int DefaultWidth = 1280;
constexpr int DefaultHeight = 720;
constexpr int DefaultDpi = 96;

struct InfoState {
    std::mutex mutex;
    int memoryOverride = 0;
    std::string deviceIdOverride;
    std::string languageOverride;
    // Written under the lock but read without it: the frame asks for the screen size every frame.
    std::atomic<int> width = DefaultWidth, height = DefaultHeight;
    int dpi = DefaultDpi;
    // Empty means the whole screen, worked out at each call so that it follows later size changes.
    std::optional<ScreenRect> safeArea;
    // The id is cached per folder, so pointing the game at another folder reads that folder's id.
    std::string cachedIdFolder;
    std::string cachedId;
};

InfoState& State() {
    static InfoState state;
    return state;
}

bool IsDeviceId(std::string_view text) {
    if (text.size() != 32) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string NewDeviceId() {
    // Not engine::Random: a seeded game must not hand every machine the same id.
    std::random_device device;
    static constexpr char hex[] = "0123456789abcdef";
    std::string id;
    while (id.size() < 32) {
        // Each 32-bit draw yields eight digits, lowest four bits first, so four draws fill the id;
        // 0x1A becomes a1000000.
        uint32_t bits = device();
        for (int i = 0; i < 8 && id.size() < 32; ++i, bits >>= 4) id += hex[bits & 0xF];
    }
    return id;
}

std::string Trimmed(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
    return text.substr(start);
}

// Reads the id kept in the folder, or makes one and stores it there. A failed write still returns
// the new id, which the caller's cache then keeps for later calls.
std::string LoadOrCreateDeviceId(const std::string& folder) {
    const std::string path = Files::Join(folder, "device_id");
    std::string stored;
    if (Files::ReadText(path, stored)) {
        // The file is written with a closing newline, which would make the length 33 and fail the
        // check.
        stored = Trimmed(std::move(stored));
        if (IsDeviceId(stored)) return stored;
        Log::Warning("SystemInfo: device id file " + path + " is empty or damaged; making a new id");
    }
    std::string id = NewDeviceId();
    if (!Files::WriteTextAtomic(path, id + "\n"))
        Log::Error("SystemInfo: cannot write the device id to " + path + "; it lasts this session only");
    return id;
}

}  // namespace

int SystemInfo::systemMemorySize() {
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        if (s.memoryOverride > 0) return s.memoryOverride;
    }
    std::ifstream meminfo("/proc/meminfo");
    std::string label;
    long long kilobytes = 0;
    std::string unit;
    // Each pass reads a label, a number and a unit; the loop ends at the first line that does not
    // fit this shape. MemTotal: 16384000 kB gives 16384000 / 1024 = 16000. If nothing matches or
    // the file cannot be opened, the answer is 0.
    while (meminfo >> label >> kilobytes >> unit)
        if (label == "MemTotal:") return static_cast<int>(kilobytes / 1024);
    return 0;
}

std::string SystemInfo::deviceUniqueIdentifier() {
    const std::string folder = Application::persistentDataPath();
    auto& s = State();
    // The lock stays held while the file is read or made, so two threads asking at once cannot
    // create two different ids.
    std::lock_guard lock(s.mutex);
    if (!s.deviceIdOverride.empty()) return s.deviceIdOverride;
    if (s.cachedId.empty() || s.cachedIdFolder != folder) {
        s.cachedId = LoadOrCreateDeviceId(folder);
        s.cachedIdFolder = folder;
    }
    return s.cachedId;
}

std::string SystemInfo::deviceName() {
    std::array<char, 256> name{};
    // The last byte is never offered to gethostname, so the name ends in a zero even if it was cut
    // short.
    if (::gethostname(name.data(), name.size() - 1) != 0 || name[0] == '\0') return "localhost";
    return name.data();
}

std::string SystemInfo::deviceModel() { return "PC"; }

std::string SystemInfo::operatingSystem() {
    utsname info{};
    if (::uname(&info) != 0) return "Linux";
    return std::string(info.sysname) + " " + info.release + " " + info.machine;
}

// Cuts the locale at its first separator and looks up the lowercased rest: pt_BR.UTF-8 becomes pt,
// then Portuguese. C, POSIX and codes outside the table read as English.
std::string SystemInfo::LanguageFromLocale(std::string_view locale) {
    std::string code;
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@' || c == ':') break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    struct Entry { std::string_view code, name; };
    static constexpr Entry names[] = {
        {"en", "English"},   {"ru", "Russian"},    {"de", "German"},     {"zh", "Chinese"},
        {"ja", "Japanese"},  {"ko", "Korean"},     {"es", "Spanish"},    {"fr", "French"},
        {"it", "Italian"},   {"vi", "Vietnamese"}, {"pt", "Portuguese"}, {"nl", "Dutch"},
        {"pl", "Polish"},    {"tr", "Turkish"},    {"th", "Thai"},       {"id", "Indonesian"},
        {"ar", "Arabic"},    {"uk", "Ukrainian"},  {"sv", "Swedish"},    {"cs", "Czech"},
    };
    for (const auto& entry : names)
        if (entry.code == code) return std::string(entry.name);
    return "English";
}

std::string SystemInfo::systemLanguage() {
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        if (!s.languageOverride.empty()) return s.languageOverride;
    }
    // The first variable that is set, not empty and not starting with a colon decides alone, even
    // if its code is unknown and so reads as English.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // LANGUAGE is a colon list; its first entry is the preferred one.
        if (value && *value && *value != ':') return LanguageFromLocale(value);
    }
    return "English";
}

int SystemInfo::screenWidth() { return State().width.load(std::memory_order_relaxed); }
int SystemInfo::screenHeight() { return State().height.load(std::memory_order_relaxed); }
int SystemInfo::dpi() { auto& s = State(); std::lock_guard lock(s.mutex); return s.dpi; }

ScreenRect SystemInfo::safeArea() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.safeArea) return *s.safeArea;
    return {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}

void SystemInfo::SetMemoryOverride(int megabytes) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.memoryOverride = megabytes > 0 ? megabytes : 0;
}

void SystemInfo::SetDeviceIdOverride(const std::string& id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.deviceIdOverride = id;
}

void SystemInfo::SetLanguageOverride(const std::string& language) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.languageOverride = language;
}

void SystemInfo::SetScreen(int width, int height, int dpi) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.width = width;
    s.height = height;
    s.dpi = dpi;
}

void SystemInfo::SetSafeArea(float x, float y, float width, float height) { SetSafeArea(ScreenRect{x, y, width, height}); }

void SystemInfo::SetSafeArea(const ScreenRect& area) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.safeArea = area;
}

// Also returns the screen to 1280 x 720 at 96 dpi, whatever a window had set, and forgets the
// cached id, so the next request reads the file again. The file itself stays.
void SystemInfo::ResetOverrides() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.memoryOverride = 0;
    s.deviceIdOverride.clear();
    s.languageOverride.clear();
    s.width = DefaultWidth;
    s.height = DefaultHeight;
    s.dpi = DefaultDpi;
    s.safeArea.reset();
    s.cachedId.clear();
    s.cachedIdFolder.clear();
}

}  // namespace engine
