#include "engine/platform/Log.h"

#include <mutex>
#include <set>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    bool capturing = false;
    bool muted = false;
    std::vector<LogLine> lines;
    std::set<std::string, std::less<>> onceKeys;
    std::shared_ptr<spdlog::logger> logger;

    LogState() {
        logger = spdlog::stderr_color_mt("grillmoor");
        logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        logger->set_level(spdlog::level::info);
    }
};

LogState& State() {
    static LogState state;
    return state;
}

void Write(LogLevel level, std::string_view text) {
    auto& s = State();
    bool toConsole = true;
    {
        std::lock_guard lock(s.mutex);
        if (s.capturing) {
            s.lines.push_back({level, std::string(text)});
            toConsole = !s.muted;
        }
    }
    if (!toConsole) return;
    switch (level) {
        case LogLevel::Info: s.logger->info("{}", text); break;
        case LogLevel::Warning: s.logger->warn("{}", text); break;
        case LogLevel::Error: s.logger->error("{}", text); break;
    }
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::WarningOnce(std::string_view key, std::string_view text) {
    auto& s = State();
    {
        std::lock_guard lock(s.mutex);
        if (!s.onceKeys.emplace(key).second) return;
    }
    Warning(text);
}

void Log::StartCapture(bool muteConsole) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.capturing = true;
    s.muted = muteConsole;
    s.lines.clear();
}

void Log::StopCapture() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.capturing = false;
    s.muted = false;
}

std::vector<LogLine> Log::Captured() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.lines;
}

bool Log::CapturedContains(std::string_view fragment, LogLevel level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    for (const auto& line : s.lines)
        if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::ClearCaptured() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.lines.clear();
}

}  // namespace engine
