/*
 * Turns each event into one JSON line in a file and one entry in a bounded in-memory queue. Both
 * LogEvent overloads and SetUserProperty end in Record, which checks the text, trims the queue,
 * rotates the file and appends. An engine reset empties the queue and the user properties but
 * keeps both limits and the file.
 */
#include "engine/services/Analytics.h"

#include <deque>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

struct AnalyticsState {
    std::deque<AnalyticsEvent> recent;
    size_t limit = 200;
    size_t fileLimit = size_t{1} << 20;
    std::map<std::string, std::string, std::less<>> userProperties;
};

AnalyticsState& State() {
    static AnalyticsState state;
    // What one engine recorded is not the next one's to read.
    static const bool hooked = [] {
        Engine::AddResetListener([] {
            state.recent.clear();
            state.userProperties.clear();
        });
        return true;
    }();
    (void)hooked;
    return state;
}

void Record(std::string_view name, const nlohmann::json& params) {
    std::string paramsText, line;
    // dump() throws on text that is not valid UTF-8. Both texts are made before anything is
    // stored, so a bad event leaves no trace in the queue or the file.
    try {
        paramsText = params.dump();
        nlohmann::json entry = { { "time", Clock::UtcNow().ToIso8601() }, { "event", name }, { "params", params } };
        line = entry.dump();
    } catch (const nlohmann::json::exception&) {
        Log::Warning("Analytics: event '" + std::string(name) + "' has parameters that are not valid text; dropped");
        return;
    }
    AnalyticsState& s = State();
    s.recent.push_back({ std::string(name), paramsText });
    while (s.recent.size() > s.limit) s.recent.pop_front();
    const std::string path = Analytics::FilePath();
    std::error_code ec;
    // When there is no file yet this sets ec, which skips the rotation below.
    const auto size = std::filesystem::file_size(path, ec);
    // The 1 is the line break. With a limit of 100, a file of 80 bytes and a line of 20 give 101,
    // so the file is moved aside first. An empty file is not moved, so a line longer than the
    // limit is still written.
    if (!ec && size > 0 && size + line.size() + 1 > s.fileLimit) {
        std::filesystem::rename(path, Analytics::OlderFilePath(), ec);
        if (ec) Log::WarningOnce("analytics-rotate", "Analytics: " + path + " cannot be moved aside: " + ec.message());
    }
    // Append mode creates the file when it is absent, as it is after a rotation.
    std::ofstream out(path, std::ios::app);
    if (out) out << line << '\n';
    else Log::WarningOnce("analytics-file", "Analytics: " + Analytics::FilePath() + " cannot be written");
}

}  // namespace

std::string Analytics::FilePath() { return Application::persistentDataPath() + "/analytics.jsonl"; }

std::string Analytics::OlderFilePath() { return Application::persistentDataPath() + "/analytics.1.jsonl"; }

void Analytics::SetFileLimit(size_t bytes) { State().fileLimit = bytes; }

void Analytics::LogEvent(std::string_view name, const nlohmann::json& params) {
    // Anything but an object, such as an array or null, is replaced by an empty object, so
    // recorded parameters are always an object.
    Record(name, params.is_object() ? params : nlohmann::json::object());
}

void Analytics::LogEvent(std::string_view name, const std::map<std::string, std::string>& params) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : params) object[key] = value;
    Record(name, object);
}

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
    State().userProperties.insert_or_assign(std::string(name), std::string(value));
    Record("user_property", { { "name", name }, { "value", value } });
}

// An unset property and one set to an empty text give the same answer.
std::string Analytics::UserProperty(std::string_view name) {
    auto& props = State().userProperties;
    auto it = props.find(name);
    return it != props.end() ? it->second : std::string();
}

std::vector<AnalyticsEvent> Analytics::Recent() { return { State().recent.begin(), State().recent.end() }; }

// Takes effect at once by dropping the oldest events. With 0 nothing is kept in memory, but events
// still reach the file.
void Analytics::SetRecentLimit(size_t count) {
    AnalyticsState& s = State();
    s.limit = count;
    while (s.recent.size() > s.limit) s.recent.pop_front();
}

void Analytics::Clear() {
    State().recent.clear();
    State().userProperties.clear();
}

}  // namespace engine
