#include "engine/services/RemoteConfig.h"

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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

State& S();

// The settings are flat key-value pairs; a value nested deeper than this is no setting, and its
// reading and writing would recurse once per level.
constexpr int MaxNesting = 64;

// The deepest nesting of objects and arrays in a JSON text, strings skipped.
int NestingDepth(const std::string& text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '{' || c == '[') deepest = std::max(deepest, ++depth);
        else if (c == '}' || c == ']') --depth;
    }
    return deepest;
}

void Deliver() {
    auto& pending = S().pending;
    if (pending.empty()) return;
    double now = Time::realtimeAsDouble;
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
        bool ok = !S().failing;
        S().values = nlohmann::json::object();
        if (ok) {
            std::string text;
            if (Files::ReadText(RemoteConfig::FilePath(), text)) {
                if (NestingDepth(text) > MaxNesting) {
                    Log::Error("Remote configuration " + RemoteConfig::FilePath() + " nests deeper than " +
                               std::to_string(MaxNesting) + " levels; using the defaults");
                    if (p.done) p.done(ok);
                    continue;
                }
                auto parsed = nlohmann::json::parse(text, nullptr, false);
                if (parsed.is_object()) S().values = std::move(parsed);
                else Log::Error("Remote configuration " + RemoteConfig::FilePath() + " is not a JSON object; using the defaults");
            }
        }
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
    if (S().silent) return;
    S().pending.push_back({ Time::realtimeAsDouble + S().answerDelay, std::move(done) });
}

std::string RemoteConfig::GetString(std::string_view key, std::string_view defaultValue) {
    auto it = S().values.find(key);
    if (it == S().values.end() || it->is_null()) return std::string(defaultValue);
    if (it->is_string()) return it->get<std::string>();
    return it->dump();
}

bool RemoteConfig::HasValue(std::string_view key) { return S().values.contains(key); }

std::string RemoteConfig::FilePath() { return Application::persistentDataPath() + "/remote_config.json"; }

void RemoteConfig::SetStartDelay(double realSeconds) { S().startDelay = realSeconds; }
void RemoteConfig::SetAnswerDelay(double realSeconds) { S().answerDelay = realSeconds; }
void RemoteConfig::SetFailing(bool failing) { S().failing = failing; }
void RemoteConfig::SetSilent(bool silent) { S().silent = silent; }
int RemoteConfig::fetches() { return S().fetches; }

}  // namespace engine
