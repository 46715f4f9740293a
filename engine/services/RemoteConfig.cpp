/*
 * Serves settings from a JSON object in memory, filled from a file only when a fetch is answered.
 * FetchAndActivate queues a callback with a due time; Deliver, registered for the engine's input
 * phase, takes the due ones, replaces the values and then calls back, so the callback already
 * reads the new settings. The service keeps one State that an engine reset clears; ReadFile does
 * not touch it, which lets other threads call it.
 */
#include "engine/services/RemoteConfig.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonParse.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

struct Pending {
    double due = 0;
    std::function<void(bool)> done;
};

struct State {
    bool started = false;
    double startedAt = 0;
    double startDelay = 0;
    double answerDelay = 0;
    bool failing = false;
    bool silent = false;
    int fetches = 0;
    nlohmann::json values = nlohmann::json::object();
    std::vector<Pending> pending;
};

// Declared ahead because Deliver uses the state while S registers Deliver.
State& S();

void Deliver() {
    auto& pending = S().pending;
    if (pending.empty()) return;
    double now = Time::realtimeAsDouble;
    // Due requests leave the queue before any callback runs, since a callback may call
    // FetchAndActivate and grow the very vector being walked.
    std::vector<Pending> due;
    for (size_t i = 0; i < pending.size();) {
        if (pending[i].due <= now) {
            due.push_back(std::move(pending[i]));
            pending.erase(pending.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    for (auto& p : due) {
        // The failing switch is read at delivery, not at the request. The old values go either
        // way, so a failed fetch leaves every key at its default rather than at its last value.
        bool ok = !S().failing;
        S().values = nlohmann::json::object();
        if (ok) S().values = RemoteConfig::ReadFile(RemoteConfig::FilePath());
        if (p.done) p.done(ok);
    }
}

State& S() {
    static State state;
    static const bool hooked = [] {
        Engine::AddResetListener([] { state = State{}; });
        Engine::AddSystem(Phase::Input, "remote-config", Deliver);
        return true;
    }();
    (void)hooked;
    return state;
}

}  // namespace

void RemoteConfig::Initialize() {
    if (S().started) return;
    S().started = true;
    S().startedAt = Time::realtimeAsDouble;
}

bool RemoteConfig::IsInitialized() {
    return S().started && Time::realtimeAsDouble - S().startedAt >= S().startDelay;
}

void RemoteConfig::FetchAndActivate(std::function<void(bool ok)> done) {
    ++S().fetches;
    // A silent service counts the request but drops its callback, so ending the silence later does
    // not answer it.
    if (S().silent) return;
    S().pending.push_back({ Time::realtimeAsDouble + S().answerDelay, std::move(done) });
}

std::string RemoteConfig::GetString(std::string_view key, std::string_view defaultValue) {
    auto it = S().values.find(key);
    // A null member reads as absent here, although HasValue answers true for it.
    if (it == S().values.end() || it->is_null()) return std::string(defaultValue);
    if (it->is_string()) return it->get<std::string>();
    return it->dump();
}

bool RemoteConfig::HasValue(std::string_view key) { return S().values.contains(key); }

nlohmann::json RemoteConfig::ReadFile(const std::string& path) {
    std::string text;
    if (!Files::ReadText(path, text)) return nlohmann::json::object();
    nlohmann::json parsed = ParseJson(text);
    if (parsed.is_object()) return parsed;
    // The remote configuration and the analytics platform both read the file at start-up.
    static std::mutex mutex;
    static std::string told;
    // Only the last complaint is remembered, by path, size and hash: the same bad text stays quiet
    // on a second read, an edited one is logged again.
    const std::string what = path + '\n' + std::to_string(text.size()) + '\n' + std::to_string(std::hash<std::string>{}(text));
    std::lock_guard lock(mutex);
    if (told != what) {
        told = what;
        Log::Error("Remote configuration " + path + " is not a JSON object of settings (or nests deeper than " +
                   std::to_string(JsonMaxDepth) + " levels); using the defaults");
    }
    return nlohmann::json::object();
}

std::string RemoteConfig::FilePath() { return Application::persistentDataPath() + "/remote_config.json"; }

void RemoteConfig::SetStartDelay(double realSeconds) { S().startDelay = realSeconds; }
void RemoteConfig::SetAnswerDelay(double realSeconds) { S().answerDelay = realSeconds; }
void RemoteConfig::SetFailing(bool failing) { S().failing = failing; }
void RemoteConfig::SetSilent(bool silent) { S().silent = silent; }
int RemoteConfig::fetches() { return S().fetches; }

}  // namespace engine
