#pragma once
// The screens around a pull-pin level: the win screen that pays the level and returns to the map,
// the loss screen (retry or leave), the in-game bar with its home button, the restart popup and the
// info popup that shows the next level's reward.
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine

// The title of the win and loss screens: a picture of `lstText` in the five languages that have
// one (English, Japanese, Korean, Thai, Chinese), the text in any other.
void LoadImgHeader(engine::Image* imgHeader, engine::Text* txtHeader, const std::vector<std::string>& lstText);

class UIGameWinPullPin : public SceneSingleton<UIGameWinPullPin, PopupBase> {
public:
    static constexpr bool KeepWhileDisabled = true;
    static constexpr bool KeepFirst = true;
    static inline const engine::Handle<UIGameWinPullPin>& Instance = current_;
    int AddCoin = 0, AddGem = 0;
    engine::Handle<engine::Button> btnClaim;
    engine::Handle<engine::Text> txtCoin, txtGem, txtHeader;
    engine::Handle<engine::GameObject> noReward;  // says why a replayed puzzle pays nothing
    engine::Handle<engine::Image> imgHeader, sprCoin, sprGem;
    engine::Handle<engine::GameObject> imgCoin, imggem;
    std::vector<std::string> lstText;
    std::vector<engine::Handle<engine::GameObject>> Groupobj, Items, GrEfReward;

    // Grants the level's reward (once, when the screen is made) and records the win.
    void LoadGameWin();
    void SetKeyWinMiniGame();
    void LoadImgHeader();
    void OnClaim();
    void ShowItem();
    void StepShowWin() { ShowItem(); }
    void PlayAnim() { ShowItem(); }
    void ShowNextStep();
    void OnClickBtnClose() {}

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine DelayAnim();
    engine::Routine ShowItemSteps();
    void ShowCoin();
    void ShowGem();
    void ShowReward(size_t k, engine::Text* amount, int value);
    engine::Routine IEDelayClaim();
    engine::Routine FlyCoinGem();
    engine::Routine WaitQuitGame();
    void Fly(REWARD_TYPE type, engine::Image* sprite, engine::GameObject* from);
    bool claimed_ = false;
};

class UIGameLosePullPin : public SceneSingleton<UIGameLosePullPin, PopupBase> {
public:
    static constexpr bool KeepWhileDisabled = true;
    static constexpr bool KeepFirst = true;
    static inline const engine::Handle<UIGameLosePullPin>& Instance = current_;
    engine::Handle<engine::Button> btnRetry, btnSkip;
    engine::Handle<engine::Image> imgHeader;
    engine::Handle<engine::Text> txtHeader;
    std::vector<std::string> lstText;

    void ClickRetry();
    void ClickSkip();
    void LoadImgHeader();

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

class UIPullPinGamePlay : public SceneSingleton<UIPullPinGamePlay> {
public:
    static constexpr bool KeepWhileDisabled = true;
    static constexpr bool KeepFirst = true;
    static inline const engine::Handle<UIPullPinGamePlay>& Instance = current_;
    engine::Handle<engine::Button> btnHome;

    // The home button: pauses the level and asks whether to leave or restart.
    void BtnRetry();

    void Awake() override;
    void OnDestroy() override;
};

class UIPullPinRestart : public SceneSingleton<UIPullPinRestart, PopupBase> {
public:
    static constexpr bool KeepWhileDisabled = true;
    static constexpr bool KeepFirst = true;
    static inline const engine::Handle<UIPullPinRestart>& Instance = current_;
    engine::Handle<engine::Button> btnCancel, btnRetry, btnClose;

    void OnClickBtnBack();
    void OnClickBtnRestart();
    void OnClickBtnClose();

    void Awake() override;
    void OnDestroy() override;
};

class UIInfoMinigame : public SceneSingleton<UIInfoMinigame, PopupBase> {
public:
    static constexpr bool KeepWhileDisabled = true;
    static constexpr bool KeepFirst = true;
    static inline const engine::Handle<UIInfoMinigame>& Instance = current_;
    engine::Handle<engine::Text> txtRewardCoins, txtRewardGems;
    engine::Handle<engine::Button> btnPlay, btnSkip, btnClose;
    engine::Handle<engine::SkeletonGraphic> _mc;
    engine::Handle<engine::GameObject> _bb;

    // The reward of the level handed over in GameSetting.
    void SetData();
    void ClickPlay();
    void ClickSkip();
    void OnClickBtnClose();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Character();
};
