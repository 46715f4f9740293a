#pragma once
// Stand-in for the analytics service: each event (name and parameters) is appended as one JSON line
// to analytics.jsonl in the persistent-data folder, and the latest ones are kept in memory for tests.
// A file that would grow past its limit (1 MiB) becomes analytics.1.jsonl, replacing the one before,
// so the two together never hold more than twice the limit.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct AnalyticsEvent {
    std::string name;
    std::string params;  // a compact JSON object
};

struct Analytics {
    static void LogEvent(std::string_view name, const nlohmann::json& params);
    static void LogEvent(std::string_view name, const std::map<std::string, std::string>& params = {});
    // User properties are recorded as the event "user_property" with {"name": ..., "value": ...}.
    static void SetUserProperty(std::string_view name, std::string_view value);
    static std::string UserProperty(std::string_view name);

    static std::vector<AnalyticsEvent> Recent();  // oldest first
    static void SetRecentLimit(size_t count);     // 200 by default
    static void Clear();                          // memory only; the file is kept
    static std::string FilePath();                // persistentDataPath()/analytics.jsonl
    static std::string OlderFilePath();           // persistentDataPath()/analytics.1.jsonl
    static void SetFileLimit(size_t bytes);       // 1 MiB by default
};

}  // namespace engine
