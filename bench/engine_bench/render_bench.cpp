// Layout and drawing of a crowded screen: 500 widgets (placeholder images and labels), through the
// software renderer offscreen and through the headless one.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/platform/SystemInfo.h"
#include "engine/platform/Window.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// A grid of 25 x 20 cells, alternating images and labels, a few of them filled or best-fit.
void BuildScreen() {
    GameObject* root = GameObject::Create("Canvas", nullptr, true);
    root->AddComponent<Canvas>();
    for (int i = 0; i < 500; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "W%d", i);
        GameObject* go = GameObject::Create(name, root->transform(), true);
        RectTransform* rt = go->rectTransform();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({72, 50});
        rt->SetAnchoredPosition({static_cast<float>(i % 25) * 76 + 10, static_cast<float>(i / 25) * 53 + 10});
        if (i % 2 == 0) {
            Image* img = go->AddComponent<Image>();
            img->SetSprite(std::string("Bench/sprite_") + std::to_string(i % 40));
            if (i % 10 == 0) {
                img->SetType(ImageType::Filled);
                img->SetFillMethod(FillMethod::Radial360);
                img->SetFillAmount(0.6f);
            }
        } else {
            Text* t = go->AddComponent<Text>();
            t->SetText(i % 6 == 1 ? "Coffee x" + std::to_string(i) : "<b>Lv " + std::to_string(i) + "</b> ready");
            t->SetFontSize(20);
            t->SetResizeTextForBestFit(i % 6 == 3);
        }
    }
}

void RunScreen(benchmark::State& state, bool software) {
    Engine::Init();
    SystemInfo::SetScreen(1280, 720, 96);
    if (software && !Window::PrepareOffscreen(1280, 720)) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    if (!software) RenderSystem::SetRenderer(std::make_unique<HeadlessRenderer>());
    BuildScreen();
    Renderer& r = RenderSystem::renderer();
    RenderSystem::DrawFrame(r);  // glyphs and layouts warm, as in play after the first frame
    for (auto _ : state) RenderSystem::DrawFrame(r);
    state.counters["shapes"] = RenderSystem::lastFrameStats().shapes;
    state.counters["textRuns"] = RenderSystem::lastFrameStats().textRuns;
    Engine::Shutdown();
    RenderSystem::SetRenderer(nullptr);
}

void BM_Draw500WidgetsSoftware(benchmark::State& state) { RunScreen(state, true); }
void BM_Draw500WidgetsHeadless(benchmark::State& state) { RunScreen(state, false); }

// Labels whose text changes every frame, so nothing is reused from the previous layout. With
// `distinct` each label gets its own text, so no label can take another's wrap either.
void BM_Relayout250Labels(benchmark::State& state) {
    const bool distinct = state.range(0) != 0;
    Engine::Init();
    SystemInfo::SetScreen(1280, 720, 96);
    RenderSystem::SetRenderer(std::make_unique<HeadlessRenderer>());
    BuildScreen();
    auto texts = FindObjectsOfType<Text>();
    int tick = 0;
    for (auto _ : state) {
        ++tick;
        int i = 0;
        for (Text* t : texts) t->SetText("Score " + std::to_string(tick) + (distinct ? "/" + std::to_string(i++) : ""));
        RenderSystem::DrawFrame(RenderSystem::renderer());
    }
    Engine::Shutdown();
    RenderSystem::SetRenderer(nullptr);
}

// The screen's width steps through `widths` values, one a frame: 64 as while a window's edge is
// dragged, 2 as a window flipping between two sizes, whose layouts a cache may simply keep.
void BM_ResizeRoot500Widgets(benchmark::State& state) {
    const int widths = static_cast<int>(state.range(0));
    Engine::Init();
    SystemInfo::SetScreen(1280, 720, 96);
    RenderSystem::SetRenderer(std::make_unique<HeadlessRenderer>());
    BuildScreen();
    RenderSystem::DrawFrame(RenderSystem::renderer());
    int tick = 0;
    for (auto _ : state) {
        SystemInfo::SetScreen(1280 + (++tick % widths), 720, 96);
        RenderSystem::DrawFrame(RenderSystem::renderer());
    }
    Engine::Shutdown();
    RenderSystem::SetRenderer(nullptr);
    SystemInfo::SetScreen(1280, 720, 96);
}

// A frame with nothing changed through a backend that compares frames: what an idle window costs.
void BM_UnchangedFrameWindowPath(benchmark::State& state) {
    Engine::Init();
    SystemInfo::SetScreen(1280, 720, 96);
    if (!Window::PrepareOffscreen(1280, 720)) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    BuildScreen();
    Renderer& r = RenderSystem::renderer();
    RenderSystem::DrawFrame(r);
    const long drawn = RenderSystem::changedFrames();
    for (auto _ : state) RenderSystem::DrawFrame(r);
    if (RenderSystem::changedFrames() != drawn) state.SkipWithError("an unchanged frame was drawn again");
    Engine::Shutdown();
    RenderSystem::SetRenderer(nullptr);
}

}  // namespace

BENCHMARK(BM_Draw500WidgetsSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Draw500WidgetsHeadless)->Unit(benchmark::kMillisecond);
// Goal for distinct:1: at most 149 us.
BENCHMARK(BM_Relayout250Labels)->ArgName("distinct")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
// Goal for widths:64 (the dragged edge): at most 132 us, and near widths:2.
BENCHMARK(BM_ResizeRoot500Widgets)->ArgName("widths")->Arg(64)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnchangedFrameWindowPath)->Unit(benchmark::kMicrosecond);
