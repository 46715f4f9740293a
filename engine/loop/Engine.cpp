#include "engine/loop/Engine.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/loop/Lifecycle.h"
#include "engine/loop/MainThread.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

struct System {
    int id;
    Phase phase;
    std::string origin;  // "system <name>", for the log of an exception
    std::function<void()> fn;
};

using SystemList = std::vector<std::shared_ptr<const System>>;
constexpr int PhaseCount = static_cast<int>(Phase::EndOfFrame) + 1;

// What a frame calls, phase after phase, side by side in one array: a pass reads a few lines
// rather than a list and a system object per call. Each entry is a copy of its system's function
// (systems keep their state outside the callable) and names it for the log of an exception.
struct PhaseTable {
    struct Entry {
        std::function<void()> fn;
        std::string_view origin;  // into the system, which `keep` holds
    };
    std::vector<Entry> entries;
    size_t begin[PhaseCount + 1] = {};  // a phase's entries are [begin[p], begin[p + 1])
    SystemList keep;
};

// What every frame reads sits in the first line; constant-initialised, so no guard is read.
struct alignas(64) EngineState {
    bool initialized = false;
    bool phasesStale = true;
    int passDepth = 0;
    double fixedAccumulator = 0;
    // Rebuilt only when the set changes. A system may add or remove systems while it runs: the
    // tables of a pass still running are kept in `retired` until the outermost pass ends.
    std::shared_ptr<const PhaseTable> table;
    std::vector<std::shared_ptr<const PhaseTable>> retired;
    SystemList systems;
    std::vector<std::function<void()>> resetListeners;
    int nextSystemId = 0;
};

constinit EngineState engineState;

inline EngineState& E() { return engineState; }

[[gnu::noinline]] void SortIntoPhases() {
    auto& e = E();
    auto table = std::make_shared<PhaseTable>();
    table->entries.reserve(e.systems.size());
    for (int p = 0; p < PhaseCount; ++p) {
        table->begin[p] = table->entries.size();
        for (auto& s : e.systems)
            if (static_cast<int>(s->phase) == p) table->entries.push_back({s->fn, s->origin});
    }
    table->begin[PhaseCount] = table->entries.size();
    table->keep = e.systems;
    if (e.passDepth > 0 && e.table) e.retired.push_back(std::move(e.table));
    e.table = std::move(table);
    e.phasesStale = false;
}

void RunSystems(Phase phase) {
    auto& e = E();
    if (e.phasesStale) SortIntoPhases();
    // Held by address, not by a copy of the shared pointer: no reference count to touch per phase.
    const PhaseTable& table = *e.table;
    const auto p = static_cast<size_t>(phase);
    ++e.passDepth;
    for (size_t i = table.begin[p]; i < table.begin[p + 1]; ++i) {
        const PhaseTable::Entry& entry = table.entries[i];
        Lifecycle::Guard(entry.origin, entry.fn);
    }
    if (--e.passDepth == 0 && !e.retired.empty()) e.retired.clear();
}

void RunFixedSteps() {
    auto& e = E();
    e.fixedAccumulator += Time::deltaTime;
    int steps = 0;
    const double step = std::max(1e-4f, Time::fixedDeltaTime);
    // Bounded so a long hitch cannot snowball.
    while (e.fixedAccumulator + 1e-9 >= step && steps < 8) {
        e.fixedAccumulator -= step;
        ++steps;
        Time::fixedTime += static_cast<float>(step);
        Lifecycle::RunFixedUpdate();
        RunSystems(Phase::Physics);
        Routines::RunPhase(WaitKind::FixedStep);
    }
    if (steps == 8) e.fixedAccumulator = 0;
}

void ForEachActiveBehaviour(const std::function<void(Behaviour*)>& fn) {
    std::vector<Handle<Behaviour>> all;
    for (GameObject* go : AllObjects(false))
        for (auto& c : go->components())
            if (auto* b = c->As<Behaviour>(); b && b->isActiveAndEnabled()) all.emplace_back(b);
    for (auto& h : all)
        if (Behaviour* b = h.get()) fn(b);
}

}  // namespace

void Engine::Init() {
    if (E().initialized) Shutdown();
    Time::Reset();
    Application::ClearQuitRequest();
    Application::SetQuitting(false);
    SceneManager::Reset();
    E().initialized = true;
    E().fixedAccumulator = 0;
}

void Engine::Shutdown() {
    for (auto& fn : E().resetListeners) Lifecycle::Guard("engine reset", fn);
    SceneManager::Reset();
    Routines::Clear();
    Lifecycle::Clear();
    MainThread::Clear();
    E().initialized = false;
}

bool Engine::IsInitialized() { return E().initialized; }

void Engine::Frame(double realDelta) {
    if (!E().initialized) Init();
    realDelta = std::max(0.0, realDelta);
    const double clamped = std::min<double>(realDelta, Time::maximumDeltaTime);
    const double scaled = clamped * std::max(0.f, Time::timeScale);
    ++Time::frameCount;
    Time::unscaledDeltaTime = static_cast<float>(realDelta);
    Time::deltaTime = static_cast<float>(scaled);
    Time::timeAsDouble += scaled;
    Time::unscaledTimeAsDouble += realDelta;
    Time::realtimeAsDouble += realDelta;
    Time::time = static_cast<float>(Time::timeAsDouble);
    Time::unscaledTime = static_cast<float>(Time::unscaledTimeAsDouble);
    Time::realtimeSinceStartup = static_cast<float>(Time::realtimeAsDouble);

    RunSystems(Phase::Input);
    MainThread::Drain();
    SceneManager::StepLoading();
    Lifecycle::RunStart();
    Lifecycle::RunUpdate();
    Routines::RunPhase(WaitKind::None);
    Lifecycle::RunLateUpdate();
    RunSystems(Phase::Tweens);
    RunSystems(Phase::Animation);
    RunFixedSteps();
    RunSystems(Phase::Render);
    Routines::RunPhase(WaitKind::EndOfFrame);
    RunSystems(Phase::EndOfFrame);
    Lifecycle::ProcessDestroyQueue();
    SceneManager::ProcessPendingLoad();
    Routines::Reap();
    Lifecycle::Compact();
}

int Engine::AddSystem(Phase phase, std::string name, std::function<void()> fn) {
    int id = ++E().nextSystemId;
    E().systems.push_back(std::make_shared<const System>(System{id, phase, "system " + name, std::move(fn)}));
    E().phasesStale = true;
    return id;
}

void Engine::RemoveSystem(int id) {
    if (std::erase_if(E().systems, [id](const auto& s) { return s->id == id; })) E().phasesStale = true;
}

void Engine::AddResetListener(std::function<void()> fn) { E().resetListeners.push_back(std::move(fn)); }

void Engine::SendApplicationPause(bool paused) {
    ForEachActiveBehaviour([paused](Behaviour* b) {
        Lifecycle::Call(b, "OnApplicationPause", [b, paused] { b->OnApplicationPause(paused); });
    });
}

void Engine::SendApplicationFocus(bool focused) {
    ForEachActiveBehaviour([focused](Behaviour* b) {
        Lifecycle::Call(b, "OnApplicationFocus", [b, focused] { b->OnApplicationFocus(focused); });
    });
}

void Engine::SendApplicationQuit() {
    Application::SetQuitting(true);
    ForEachActiveBehaviour([](Behaviour* b) { Lifecycle::Call(b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); }); });
}

}  // namespace engine
