#pragma once
// The small components of the loading screens: a random tip, bouncing and pulsing dots and buttons, two
// fades, a "Loading" pulse with a sliding intro, a self-removing spinner and the food picture of
// the current restaurant. Each works alone on its own object.
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// Shows one of the thirty loading tips, drawn when the screen is enabled.
class ControlLoading : public SceneSingleton<ControlLoading> {
public:
    static constexpr int TipCount = 30;
    static ControlLoading* Instance() { return Current(); }
    static constexpr bool KeepWhileDisabled = true;  // the last one shown, until it goes
    engine::Handle<engine::Text> tip;
    int ran = 0;
    void ResetText();
    void Awake() override;
    void OnEnable() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    std::string tipPath_;
};

// Shows its object and fades its image out.
class FadeDown : public engine::Behaviour {
public:
    void OnEnable() override;
};

// Fades its image in from half.
class FadeImage : public engine::Behaviour {
public:
    engine::Handle<engine::Image> img;
    void Awake() override;
    void Start() override;
};

// A dot that bounces after a delay, then again after every pause, without end.
class PlayPoin : public engine::Behaviour {
public:
    float timeDelay = 0.f, timeDie = 0.f;
    engine::Tween tween;
    void Start() override;
    void OnDestroy() override { tween.Kill(); }
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    engine::Routine Bounce();
};

// Three dots that appear one after another, bounce, and go away together, every 1.2 s.
class PlayPoin2 : public engine::Behaviour {
public:
    static constexpr float CycleSeconds = 1.2f, StepSeconds = 0.3f;
    engine::Handle<engine::GameObject> poin1, poin2, poin3;
    engine::Tween tween1, tween2, tween3;
    void playPoin1();
    void playPoin2();
    void playPoin3();
    void DeActiveAll();
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    engine::Routine Cycle();
    std::string paths_[3];
};

// Pulses its object's scale on real time while enabled.
class ZoomBtn : public engine::Behaviour {
public:
    engine::Tween tween;
    void KillZoom() { tween.Kill(); }
    void playBtn();
    void OnEnable() override { playBtn(); }
    void OnDisable() override { KillZoom(); }
    void OnDestroy() override { KillZoom(); }
};

// A "Loading" label that pulses every 2 s, and a sliding intro of a disk and a row of items.
class LoadingAnimation : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> item;
    engine::Handle<engine::GameObject> disk;
    engine::Handle<engine::Text> sliderText;
    void Animation();
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    std::string diskPath_, textPath_;
};

// The waiting spinner of the social screens: it removes itself after a wait in real time.
class LoadSocial : public engine::Behaviour {
public:
    void SefDestroyLoad(float timewait);

private:
    engine::Routine DestroyAfter(float timewait);
};

// Shows one food of the current restaurant; in restaurant 2 a newly opened food once at the level
// that opens it, and among the others from then on.
class RandomFoodLoading : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> ListFoodRandom;
    std::vector<std::string> ListIconFood;  // sprite names, in the order of the foods
    engine::Handle<engine::Image> icon;
    int rand = 0;
    // The index to show for `restaurant` at world level `level`; writes the once-shown flags.
    static int ChooseIndex(int restaurant, int level, bool mapLoaded, int current);
    void Awake() override;
    void Start() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    std::string iconPath_;
};
