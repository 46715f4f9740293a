// Tween runner cost with the number of tweens a crowded screen can reach (target: under 0.5 ms).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Engine.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {

// 5,000 endless tweens: moves and scales on 2,000 transforms, fades of plain values, a few
// sequences; each BM iteration is one Tweens::Update.
void BM_Update5000Tweens(benchmark::State& state) {
    Engine::Init();
    std::vector<Transform*> transforms;
    for (int i = 0; i < 2000; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "T%d", i);
        transforms.push_back(GameObject::Create(name)->transform());
    }
    std::vector<float> values(1000, 0.f);
    int made = 0;
    for (int i = 0; i < 2000; ++i, ++made)
        Tweens::LocalMove(transforms[i], {float(i), 5, 0}, 1.f + i % 7 * 0.1f).SetLoops(-1, LoopType::Yoyo);
    for (int i = 0; i < 1500; ++i, ++made)
        Tweens::Scale(transforms[i], 1.5f, 0.7f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
    for (int i = 0; i < 1000; ++i, ++made)
        Tweens::To([&values, i] { return values[i]; }, [&values, i](float v) { values[i] = v; }, 1.f, 0.5f)
            .SetLoops(-1, LoopType::Restart);
    for (int i = 0; i < 500; ++i, ++made) {
        Sequence s = Tweens::NewSequence();
        s.Append(Tweens::LocalRotate(transforms[1500 + i], {0, 0, 90}, 0.5f))
            .AppendInterval(0.2f)
            .AppendCallback([] {})
            .SetLoops(-1);
    }
    const float dt = 1.f / 60.f;
    Tweens::Update(dt, dt);
    if (Tweens::ActiveCount() != made) state.SkipWithError("tweens died");
    for (auto _ : state) Tweens::Update(dt, dt);
    state.counters["tweens"] = Tweens::ActiveCount();
    Engine::Shutdown();
}
BENCHMARK(BM_Update5000Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace
