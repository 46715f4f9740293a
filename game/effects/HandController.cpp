/*
 * Decides when the hand panel is switched on: after a ShowHand event, or on enabling while the
 * daily bonus is open. Both ways lead to StartDelayedShow, whose routine waits and then sets the
 * panel from a global flag. A DestroyHand event or disabling hides the panel.
 */
#include "effects/HandController.h"
#include "core/util/Required.h"
#include "core/tutorial/TutorialGate.h"

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "core/util/Required.h"
#include "data/store/GameData.h"
#include "engine/core/JsonValues.h"
#include "effects/FeaturePopupState.h"
#include "engine/core/Registry.h"

REGISTER_COMPONENT(HandController);

bool HandController::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"panel"}, error) && engine::ReadProp(props, "panel", panelPath_, error);
}

void HandController::Awake() {
    if (!panelPath_.empty()) panel = engine::Handle<engine::GameObject>(RequireChild(panelPath_));
    // Listening lasts from Awake to OnDestroy, not from enable to disable, so events also arrive
    // while the object is inactive.
    EventDispatcher::Instance().AddListener<EventName::ShowHand>(EVENT_HANDLER(ShowHand));
    EventDispatcher::Instance().AddListener<EventName::DestroyHand>(EVENT_HANDLER(DisableHand));
}

void HandController::OnDestroy() {
    EventDispatcher::Instance().RemoveListener<EventName::ShowHand>(EVENT_HANDLER(ShowHand));
    EventDispatcher::Instance().RemoveListener<EventName::DestroyHand>(EVENT_HANDLER(DisableHand));
}

bool HandController::NewPlayer() { return GameData::OnGetLevel(1) <= LastLevelWithHand; }

bool HandController::TutorialRunning() {
    return Required<TutorialGate>::Get().StepShowing();
}

void HandController::Show(bool shown) {
    if (panel) panel->SetActive(shown);
}

void HandController::ShowHand(float delay) {
    // A request made during a tutorial is dropped, not queued. Only a request accepted before the
    // tutorial began waits for its end, in DelayShowTut.
    if (TutorialRunning()) {
        Show(false);
        return;
    }
    if (!NewPlayer()) {
        Show(false);
        return;
    }
    StartDelayedShow(delay);
}

void HandController::DisableHand() { Show(false); }

void HandController::OnEnable() {
    if (Required<FeaturePopupState>::Get().DailyBonusOpen() && NewPlayer()) StartDelayedShow(1.5f);
}

void HandController::OnDisable() { Show(false); }

void HandController::StartDelayedShow(float time) {
    // An event may find the object inactive; no wait is started then.
    if (!gameObject()->activeInHierarchy()) return;
    StartRoutine(DelayShowTut(time));
}

engine::Routine HandController::DelayShowTut(float time) {
    co_await engine::Wait(time);
    co_await engine::WaitUntil([] { return !TutorialRunning(); });
    // The flag is read after both waits, so a change made meanwhile counts, and false hides the
    // panel.
    Show(GameSetting::ShowHandButton);
}
