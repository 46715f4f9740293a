#pragma once
// The file host's addresses: the version file, the database archive and the bundle archives, each a
// fixed path behind the host's base address. The host is the folder host/ beside the program unless
// the command line names another (file:// or http(s)://).
#include <string>

struct ListUrl {
    // The base address with no trailing "/"; set once at start, before anything asks for an address.
    static void SetHost(const std::string& baseAddress);
    static std::string Host();
    // Whether the host is a local folder or on this machine's loopback, which needs no internet.
    static bool IsLocalHost();

    // Copies the server set into the active set; the flag is accepted and has no effect.
    static void SetUrl(int flag);

    static std::string UrlVersionDB();
    static std::string fileUrlForDownload();

    static std::string UrlServer_Decorate2();
    static std::string UrlServer_Map2();
    static std::string UrlServer_Map3();
    static std::string UrlServer_Res(int restaurant);  // 5 to 11

    static inline std::string UrlBundleDecorate2, UrlBundleDecorate3, UrlBundleDecorate4, UrlBundleDecorate5;
    static inline std::string UrlBundleMap2, UrlBundleMap3;
    static inline std::string UrlBundleRes5, UrlBundleRes6, UrlBundleRes7, UrlBundleRes8, UrlBundleRes9,
        UrlBundleRes10, UrlBundleRes11;
};
