#pragma once
// Game-wide log on spdlog: information, warnings and errors, with a capture for tests.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

struct Log {
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);

    // The name the console log goes under; Application::SetProductName sets it.
    static void SetName(std::string_view name);

    // Logs `text` once per distinct `key` for the whole run (missing art, missing clips...).
    static void WarningOnce(std::string_view key, std::string_view text);

    // Capture keeps every line in memory until stopped; the console still gets them unless muted.
    static void StartCapture(bool muteConsole = false);
    static void StopCapture();
    static std::vector<LogLine> Captured();
    static bool CapturedContains(std::string_view fragment, LogLevel level);
    static void ClearCaptured();
};

}  // namespace engine
