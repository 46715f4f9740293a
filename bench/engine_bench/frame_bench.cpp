// Frame-loop and template costs with a scene of the size a busy level reaches.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/platform/Application.h"
#include "engine/scene/Prefabs.h"

using namespace engine;

namespace {

// Times four pieces of engine work: a frame of a busy scene, component lookup, the world rect of a
// deeply nested UI node, and instantiating a template read from a JSON file. Each benchmark calls
// Init, prepares its scene or template outside the timed loop and ends with Shutdown, so the next
// one builds its own. Spinner supplies the per-frame load, and its type doubles as the component a
// lookup fails to find.
class Spinner : public Behaviour {
public:
    float angle = 0;
    void Update() override { angle += 1.f; }
    Routine Pulse() {
        // Never finishes by itself, but hands control back at each wait, so one routine costs a
        // wake-up every quarter second of game time.
        for (;;) co_await Wait(0.25f);
    }
};

// 1,000 behaviours, 500 routines waiting a quarter second and 200 repeating invokes. Goal: at least
// 50 times faster than a general-purpose engine's frame of the same scene (308 us measured side by
// side), so about 6 us.
void BM_FrameWithBusyScene(benchmark::State& state) {
    Engine::Init();
    HeadlessDriver driver;
    std::vector<Spinner*> spinners;
    for (int i = 0; i < 1000; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "S%d", i);
        spinners.push_back(GameObject::Create(name)->AddComponent<Spinner>());
    }
    // The load is spread out: spinners 0 to 499 carry a routine, 500 to 699 a repeating invoke,
    // and 700 to 999 only their Update.
    for (int i = 0; i < 500; ++i) spinners[i]->StartRoutine(spinners[i]->Pulse());
    int ticks = 0;
    for (int i = 0; i < 200; ++i) spinners[500 + i]->InvokeRepeating("Tick", [&ticks] { ++ticks; }, 0.1f, 0.1f);
    // One untimed frame first, so work done only on a scene's first frame stays out of the
    // measurement.
    driver.Frame();
    for (auto _ : state) driver.Frame();
    benchmark::DoNotOptimize(ticks);
    Engine::Shutdown();
}
BENCHMARK(BM_FrameWithBusyScene)->Unit(benchmark::kMicrosecond);

// Engine components a UI object typically carries, to look up past.
class PartA : public Behaviour {};
class PartB : public Behaviour {};
class PartC : public Behaviour {};
// Derives from PartC and is added after it, so the lookup meets a plain PartC first and must not
// accept it as a Wanted.
class Wanted : public PartC {};

void BM_GetComponentPastOthers(benchmark::State& state) {
    Engine::Init();
    GameObject* go = GameObject::Create("Busy");
    go->AddComponent<PartA>();
    go->AddComponent<PartB>();
    go->AddComponent<PartC>();
    go->AddComponent<Wanted>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(go->GetComponent<Wanted>());
        benchmark::DoNotOptimize(go->GetComponent<Spinner>());  // absent
    }
    Engine::Shutdown();
}
BENCHMARK(BM_GetComponentPastOthers);

// World rect of a label twelve levels down a UI tree; range(0) = 1 moves the root every time.
void BM_WorldRectDeepInTree(benchmark::State& state) {
    Engine::Init();
    GameObject* node = GameObject::Create("Root", nullptr, true);
    RectTransform* root = node->rectTransform();
    root->SetSizeDelta({1280, 720});
    for (int i = 0; i < 12; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "N%d", i);
        node = GameObject::Create(name, node->transform(), true);
        node->rectTransform()->SetAnchorMin({0, 0});
        node->rectTransform()->SetAnchorMax({1, 1});
        // With the anchors at the parent's opposite corners, the size is the parent's less 10 each
        // way: after twelve levels the leaf is 1160 by 600.
        node->rectTransform()->SetSizeDelta({-10, -10});
    }
    RectTransform* leaf = node->rectTransform();
    const bool moving = state.range(0) != 0;
    float x = 0;
    for (auto _ : state) {
        if (moving) root->SetAnchoredPositionX(x += 1);
        benchmark::DoNotOptimize(leaf->WorldRect());
    }
    Engine::Shutdown();
}
BENCHMARK(BM_WorldRectDeepInTree)->Arg(0)->Arg(1);

void BM_InstantiateTemplateOf200Objects(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "grillmoor-bench-assets";
    std::filesystem::create_directories(dir / "prefabs" / "Bench");
    nlohmann::json root = {{"name", "Grid"}, {"rect", {{"size", {1000, 1000}}}}, {"children", nlohmann::json::array()}};
    // The template holds 1 root, 20 rows and 20 x 9 = 180 cells, 201 objects in all.
    for (int row = 0; row < 20; ++row) {
        nlohmann::json r = {{"name", "Row" + std::to_string(row)}, {"rect", {{"anchor", "stretch-top"}}}, {"children", nlohmann::json::array()}};
        for (int col = 0; col < 9; ++col)
            r["children"].push_back({{"name", "Cell" + std::to_string(col)}, {"rect", {{"pos", {col * 100, 0}}, {"size", {90, 90}}}}});
        root["children"].push_back(r);
    }
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything reads it.
    std::ofstream(dir / "prefabs" / "Bench" / "Grid.json") << root.dump();
    Application::SetDataPath(dir.string());
    Engine::Init();
    HeadlessDriver driver;
    Prefabs::ClearCache();
    for (auto _ : state) {
        GameObject* go = Prefabs::Instantiate("Bench/Grid");
        benchmark::DoNotOptimize(go);
        // The copy is destroyed on each pass so that copies don't pile up, with the clock stopped
        // so that only instantiation counts.
        state.PauseTiming();
        DestroyImmediate(go);
        state.ResumeTiming();
    }
    Engine::Shutdown();
    // The data path outlives this function, so the scratch folder must not stay set for benchmarks
    // that run later.
    Application::SetDataPath("");
}
BENCHMARK(BM_InstantiateTemplateOf200Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
