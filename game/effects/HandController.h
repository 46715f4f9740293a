#pragma once
// The pointing hand a popup shows new players (below level 7 of the first world), after the delay
// its sender gives and never while a tutorial runs.
#include <any>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/events/EventDispatcher.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class HandController : public engine::Behaviour {
public:
    HandController() { receivesFrameCalls_ = false; }

    static constexpr int LastLevelWithHand = 6;

    engine::Handle<engine::GameObject> panel;

    void ShowHand(float delay);
    void DisableHand();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // "panel": the hand's object.
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    static bool NewPlayer();
    static bool TutorialRunning();
    void StartDelayedShow(float time);
    engine::Routine DelayShowTut(float time);
    void Show(bool shown);
    std::string panelPath_;
};
