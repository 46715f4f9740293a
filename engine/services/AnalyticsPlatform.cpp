/*
 * Runs dependency checks and configuration fetches on worker threads and serves the values they
 * bring. A fetch fills one map, ActivateAsync copies it into the active one, and GetValue looks
 * there before the defaults. One mutex guards the shared state, and callbacks run on the worker
 * with the mutex released, so they may call back in but must expect a thread other than the
 * caller's. An engine reset joins workers before it clears the state.
 */
#include "engine/services/AnalyticsPlatform.h"

#include <mutex>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/services/RemoteConfig.h"

namespace engine {
namespace {

// Grouped so that a reset restores all of them with one assignment.
struct Settings {
    DependencyStatus dependencies = DependencyStatus::Available;
    bool cannotStart = false;
    FetchStatus fetchStatus = FetchStatus::Success;
};

// Shared with the workers, so every member is behind the mutex.
struct State {
    std::mutex mutex;
    Settings settings;
    bool collection = false;
    FetchStatus lastFetch = FetchStatus::Other;
    // Fetched values stay invisible to GetValue until they are copied to active; defaults answer
    // for keys that active lacks.
    std::map<std::string, std::string, std::less<>> fetched, active, defaults;
    std::vector<std::thread> workers;
    int checks = 0, fetches = 0;
    // A worker still running at exit is waited for: it only ever takes a moment.
    ~State() {
        for (auto& worker : workers)
            if (worker.joinable()) worker.join();
    }
};

// Declared early because JoinWorkers needs S() and the reset listener inside S() needs
// JoinWorkers.
State& S();

// Takes the threads out under the lock but joins them without it: a fetch needs the mutex to
// finish, so joining while holding it would deadlock. Must not run on a worker, since a thread
// cannot join itself.
void JoinWorkers() {
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(S().mutex);
        workers.swap(S().workers);
    }
    for (auto& worker : workers)
        if (worker.joinable()) worker.join();
}

State& S() {
    static State state;
    static const bool hooked = [] {
        Engine::AddResetListener([] {
            // Comes before the lock, because JoinWorkers takes the same non-recursive mutex. It
            // also lets a running fetch store its result before the maps are cleared, not after.
            JoinWorkers();
            std::lock_guard lock(state.mutex);
            state.settings = Settings{};
            state.collection = false;
            state.lastFetch = FetchStatus::Other;
            state.fetched.clear();
            state.active.clear();
            state.defaults.clear();
            state.checks = state.fetches = 0;
        });
        return true;
    }();
    (void)hooked;
    return state;
}

// Must be called without the mutex held, as it locks it itself. A new worker that needs the mutex
// waits until its thread is in the list.
void StartWorker(std::function<void()> work) {
    std::lock_guard lock(S().mutex);
    S().workers.emplace_back(std::move(work));
}

// The values the service holds for the game: the members of remote_config.json, numbers and
// booleans as their JSON text.
std::map<std::string, std::string, std::less<>> ReadValues(const std::string& path) {
    std::map<std::string, std::string, std::less<>> values;
    const nlohmann::json parsed = RemoteConfig::ReadFile(path);
    for (const auto& [key, value] : parsed.items()) {
        if (value.is_null()) continue;
        // Strings are taken as they are, because dump() would put quotes around them.
        // {"a":"x","n":5,"f":true,"z":null} gives a = x, n = 5, f = true and no z.
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

}  // namespace

// Returns false when the check cannot start, and done is then never called, though the attempt is
// counted. The status is the one set at the time of the call, not when the worker runs.
bool AnalyticsPlatform::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    DependencyStatus status;
    {
        // The inner block frees the mutex before StartWorker, which locks it again.
        std::lock_guard lock(S().mutex);
        ++S().checks;
        if (S().settings.cannotStart) return false;
        status = S().settings.dependencies;
    }
    StartWorker([done = std::move(done), status] {
        if (done) done(status);
    });
    return true;
}

void AnalyticsPlatform::SetAnalyticsCollectionEnabled(bool enabled) {
    std::lock_guard lock(S().mutex);
    S().collection = enabled;
}

bool AnalyticsPlatform::analyticsCollectionEnabled() {
    std::lock_guard lock(S().mutex);
    return S().collection;
}

void AnalyticsPlatform::FetchAsync(std::function<void(FetchOutcome)> done) {
    FetchStatus status;
    {
        std::lock_guard lock(S().mutex);
        ++S().fetches;
        status = S().settings.fetchStatus;
    }
    const std::string path = Application::persistentDataPath() + "/remote_config.json";
    StartWorker([done = std::move(done), status, path] {
        // The file is read before the lock is taken, so slow reading does not hold up other calls.
        auto values = status == FetchStatus::Success ? ReadValues(path) : decltype(ReadValues(path)){};
        {
            std::lock_guard lock(S().mutex);
            S().lastFetch = status;
            // A failed fetch updates the status only; values from an earlier success stay.
            if (status == FetchStatus::Success) S().fetched = std::move(values);
        }
        // Called after the result is stored and the lock is gone, so done may activate and read
        // the new values. Any status but Success is reported as Faulted.
        if (done) done(status == FetchStatus::Success ? FetchOutcome::Completed : FetchOutcome::Faulted);
    });
}

FetchStatus AnalyticsPlatform::LastFetchStatus() {
    std::lock_guard lock(S().mutex);
    return S().lastFetch;
}

// Finishes before it returns, despite its name. The whole map is replaced, so a key absent from
// the latest fetch falls back to its default.
void AnalyticsPlatform::ActivateAsync() {
    std::lock_guard lock(S().mutex);
    S().active = S().fetched;
}

// With the default speed = 1 and an active speed = 2 the answer is 2; nullopt means neither map
// has the key.
std::optional<std::string> AnalyticsPlatform::GetValue(std::string_view key) {
    std::lock_guard lock(S().mutex);
    if (auto it = S().active.find(key); it != S().active.end()) return it->second;
    if (auto it = S().defaults.find(key); it != S().defaults.end()) return it->second;
    return std::nullopt;
}

// Merges: keys given here overwrite, and defaults set earlier under other keys remain.
void AnalyticsPlatform::SetDefaults(const std::map<std::string, std::string>& defaults) {
    std::lock_guard lock(S().mutex);
    for (const auto& [key, value] : defaults) S().defaults[key] = value;
}

void AnalyticsPlatform::SetDependencyStatus(DependencyStatus status) {
    std::lock_guard lock(S().mutex);
    S().settings.dependencies = status;
}

void AnalyticsPlatform::SetCheckCannotStart(bool cannotStart) {
    std::lock_guard lock(S().mutex);
    S().settings.cannotStart = cannotStart;
}

// Counts for fetches started afterwards; one already under way keeps the status it began with.
void AnalyticsPlatform::SetFetchStatus(FetchStatus status) {
    std::lock_guard lock(S().mutex);
    S().settings.fetchStatus = status;
}

void AnalyticsPlatform::WaitForWorkers() {
    // A worker may start another (the check starts the fetch), so join until none is left.
    for (;;) {
        {
            // The lock covers only the look at the list and is released before JoinWorkers takes
            // it.
            std::lock_guard lock(S().mutex);
            if (S().workers.empty()) return;
        }
        JoinWorkers();
    }
}

// Includes checks that were refused because they could not start.
int AnalyticsPlatform::dependencyChecks() {
    std::lock_guard lock(S().mutex);
    return S().checks;
}

int AnalyticsPlatform::fetches() {
    std::lock_guard lock(S().mutex);
    return S().fetches;
}

}  // namespace engine
