/*
 * Sends log lines to stderr through spdlog and can keep a copy of them in memory. Info, Warning
 * and Error all end in Write, which looks at one shared state under a mutex, stores the line if a
 * capture is running, and then prints it unless the capture is muted. The mutex is not recursive,
 * so nothing that holds it may log.
 */
#include "engine/platform/Log.h"

#include <memory>
#include <mutex>
#include <set>
#include <string>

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

    LogState() { logger = MakeLogger("game"); }

    // Kept out of spdlog's registry, so a new name never clashes with an old one.
    static std::shared_ptr<spdlog::logger> MakeLogger(std::string_view name) {
        auto made = std::make_shared<spdlog::logger>(std::string(name),
                                                     std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        made->set_level(spdlog::level::info);
        return made;
    }
};

LogState& State() {
    static LogState state;
    return state;
}

void Write(LogLevel level, std::string_view text) {
    auto& s = State();
    bool toConsole = true;
    std::shared_ptr<spdlog::logger> logger;
    {
        std::lock_guard lock(s.mutex);
        if (s.capturing) {
            s.lines.push_back({level, std::string(text)});
            toConsole = !s.muted;
        }
        // The shared_ptr is copied under the lock and used after it, so SetName can swap the
        // logger meanwhile without destroying the one in use, and console output does not hold up
        // other threads here.
        logger = s.logger;
    }
    if (!toConsole) return;
    switch (level) {
        // The text goes in as an argument, not as the format string, so braces in it print as they
        // are.
        case LogLevel::Info: logger->info("{}", text); break;
        case LogLevel::Warning: logger->warn("{}", text); break;
        case LogLevel::Error: logger->error("{}", text); break;
    }
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::SetName(std::string_view name) {
    auto logger = LogState::MakeLogger(name);
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.logger = std::move(logger);
}

void Log::WarningOnce(std::string_view key, std::string_view text) {
    auto& s = State();
    {
        // This block ends before Warning is called, because Write locks the same mutex. The key is
        // spent even when the line is muted.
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
    // A new capture starts empty; StopCapture leaves the lines in place so they can be read
    // afterwards.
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
