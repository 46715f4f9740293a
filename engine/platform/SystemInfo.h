#pragma once
// What the game may ask about the machine: memory, a stable device id, names, language and screen.
// Every answer can be overridden for tests and from the command line.
#include <string>
#include <string_view>

namespace engine {

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

struct SystemInfo {
    static int systemMemorySize();  // MB
    // 32 lowercase hex digits, made once and kept in "device_id" in the persistent folder rather than
    // in Prefs, so that wiping the preferences keeps the same device.
    static std::string deviceUniqueIdentifier();
    static std::string deviceName();
    static std::string deviceModel();
    static std::string operatingSystem();
    // A language name ("English", "Japanese"...) from LANGUAGE, LC_ALL, LC_MESSAGES or LANG.
    static std::string systemLanguage();
    static std::string LanguageFromLocale(std::string_view locale);

    static int screenWidth();
    static int screenHeight();
    static int dpi();
    static ScreenRect safeArea();  // the whole screen unless set

    static void SetMemoryOverride(int megabytes);  // <= 0 clears
    static void SetDeviceIdOverride(const std::string& id);  // empty clears
    static void SetLanguageOverride(const std::string& language);  // a name, returned as given; empty clears
    static void SetScreen(int width, int height, int dpi);
    static void SetSafeArea(float x, float y, float width, float height);
    static void SetSafeArea(const ScreenRect& area);
    static void ResetOverrides();
};

}  // namespace engine
