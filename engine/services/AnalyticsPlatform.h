#pragma once
// Stand-in for the analytics service that carries the remote configuration. Like the real service it
// reports the end of its dependency check and of each remote fetch on a worker thread of its own;
// events and user properties go to Analytics (analytics.jsonl). The fetched values come from
// remote_config.json in the persistent-data folder. Tests can make the check fail, the fetch fail or
// stay pending, and wait for the workers.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DependencyStatus { Available, UnavailableOther };
enum class FetchStatus { Success, Failure, Pending, Other };
enum class FetchOutcome { Completed, Faulted, Canceled };

struct AnalyticsPlatform {
    // Starts the dependency check; `done` runs later on a worker thread. False when the check
    // cannot be started at all (then `done` never runs).
    static bool CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool analyticsCollectionEnabled();

    // Fetches the remote values, never from a cache; `done` runs later on a worker thread.
    static void FetchAsync(std::function<void(FetchOutcome)> done);
    static FetchStatus LastFetchStatus();
    // Makes the last fetched values the ones that lookups answer.
    static void ActivateAsync();
    // The activated value, else the registered default, else nothing.
    static std::optional<std::string> GetValue(std::string_view key);
    static void SetDefaults(const std::map<std::string, std::string>& defaults);

    // ---- the service's behaviour, for tests; an engine reset restores all of it ----
    static void SetDependencyStatus(DependencyStatus status);  // Available by default
    static void SetCheckCannotStart(bool cannotStart);
    static void SetFetchStatus(FetchStatus status);            // Success by default
    // Blocks until every worker has reported.
    static void WaitForWorkers();
    static int dependencyChecks();
    static int fetches();
};

}  // namespace engine
