#pragma once
// The screens around a pull-pin level: the win screen that pays the level and returns to the map,
// the loss screen (retry or leave), the in-game bar with its home button and the restart popup.
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class UIGameWinPullPin : public PopupBase {
public:
    static inline engine::Handle<UIGameWinPullPin> Instance;
    int AddCoin = 0, AddGem = 0;
    engine::Handle<engine::Button> btnClaim;
    engine::Handle<engine::Text> txtCoin, txtGem;

    // Grants the level's reward (once, when the screen is made) and records the win.
    void LoadGameWin();
    void SetKeyWinMiniGame();
    void OnClaim();

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine IEDelayClaim();
    bool claimed_ = false;
};

class UIGameLosePullPin : public PopupBase {
public:
    static inline engine::Handle<UIGameLosePullPin> Instance;
    engine::Handle<engine::Button> btnRetry, btnSkip;

    void ClickRetry();
    void ClickSkip();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

class UIPullPinGamePlay : public engine::Behaviour {
public:
    static inline engine::Handle<UIPullPinGamePlay> Instance;
    engine::Handle<engine::Button> btnHome;

    // The home button: pauses the level and asks whether to leave or restart.
    void BtnRetry();

    void Awake() override;
    void OnDestroy() override;
};

class UIPullPinRestart : public PopupBase {
public:
    static inline engine::Handle<UIPullPinRestart> Instance;
    engine::Handle<engine::Button> btnCancel, btnRetry, btnClose;

    void OnClickBtnBack();
    void OnClickBtnRestart();
    void OnClickBtnClose();

    void Awake() override;
    void OnDestroy() override;
};
