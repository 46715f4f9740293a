/*
 * Builds download addresses by joining fixed paths to one base address held for the whole process.
 * The address functions read Host() afresh on each call, but SetUrl stores finished addresses in
 * static strings, so a later SetHost reaches those only when SetUrl runs again.
 */
#include "core/util/ListUrl.h"

#include <filesystem>

#include "engine/platform/Application.h"

namespace {

std::string& HostSetting() {
    static std::string host;
    return host;
}

std::string DefaultHost() {
    // The program's bundles/ and host/ sit side by side.
    std::filesystem::path beside = std::filesystem::path(engine::Application::streamingAssetsPath()).parent_path();
    return "file://" + (beside / "host").string();
}

std::string At(const char* path) { return ListUrl::Host() + path; }

}  // namespace

void ListUrl::SetHost(const std::string& baseAddress) {
    // Trailing slashes go because the paths bring their own leading one. An empty address, or one
    // of slashes only, ends up empty and so selects the default host.
    std::string host = baseAddress;
    while (!host.empty() && host.back() == '/') host.pop_back();
    HostSetting() = host;
}

std::string ListUrl::Host() { return HostSetting().empty() ? DefaultHost() : HostSetting(); }

bool ListUrl::IsLocalHost() {
    const std::string host = Host();
    if (host.rfind("file://", 0) == 0) return true;
    for (const char* loopback : { "http://127.0.0.1", "http://localhost", "http://[::1]", "https://127.0.0.1",
                                  "https://localhost", "https://[::1]" }) {
        const std::string prefix = loopback;
        // The prefix must be the whole host name: only the end of the text, a port or a path may
        // follow, so a longer name that merely begins with "localhost" does not count.
        if (host.rfind(prefix, 0) == 0 && (host.size() == prefix.size() || host[prefix.size()] == ':' ||
                                           host[prefix.size()] == '/'))
            return true;
    }
    return false;
}

std::string ListUrl::UrlVersionDB() { return At("/files/Grillmoor/Android/ver280/gmoor.json"); }
std::string ListUrl::fileUrlForDownload() { return At("/files/Grillmoor/Android/ver280/Database.zip"); }
std::string ListUrl::UrlServer_Decorate2() { return At("/files/Grillmoor/Android/Bundle/decorate2.zip"); }
std::string ListUrl::UrlServer_Map2() { return At("/files/Grillmoor/Android/Bundle/New2022/map2.zip"); }
std::string ListUrl::UrlServer_Map3() { return At("/files/Grillmoor/Android/Bundle/New2022/map3.zip"); }
std::string ListUrl::UrlServer_Res(int restaurant) {
    return Host() + "/files/Grillmoor/Android/Bundle/New2022/res" + std::to_string(restaurant) + ".zip";
}

void ListUrl::SetUrl(int flag) {
    (void)flag;
    UrlBundleDecorate2 = UrlServer_Decorate2();
    UrlBundleMap2 = UrlServer_Map2();
    UrlBundleMap3 = UrlServer_Map3();
    std::string* res[] = { &UrlBundleRes5, &UrlBundleRes6, &UrlBundleRes7, &UrlBundleRes8,
                           &UrlBundleRes9, &UrlBundleRes10, &UrlBundleRes11 };
    // The array order must follow the numbers: i = 0 fills UrlBundleRes5 and i = 6 fills
    // UrlBundleRes11.
    for (int i = 0; i < 7; ++i) *res[i] = UrlServer_Res(5 + i);
}
