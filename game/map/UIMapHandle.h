#pragma once
// The driver of every world map scene: wires the map's button events to their popups, keeps the
// map's timers and counters, and runs the start-up chain that lets queued popups and effects end
// before it opens at most one popup of its own choosing.
#include <any>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/events/EventPayloads.h"
#include "core/events/EventName.h"
#include "core/events/SceneSingleton.h"
#include "core/events/SharedEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"
#include "engine/platform/DateTime.h"
#include "core/tutorial/TypeMoreTutorial.h"

class ControllGiftUnlockMap;
class LevelEffect;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class PopupBase;

class UIMapHandle : public SceneSingleton<UIMapHandle> {
public:
    // The driver of the loaded map scene; null outside a map scene.
    static UIMapHandle* Instance() { return Current(); }
    // The next map's driver takes over only once this one's scene has ended.
    static constexpr bool KeepFirst = true;

    // One wait of the start-up chain: what it waits for and how long at most, in real seconds.
    struct ChainStep {
        const char* name;
        float timeout;
    };
    // Popups are closed by the player, so their waits are long; flags of effects and server
    // requests clear by themselves, so a short wait means something never answered.
    static constexpr float PopupStepTimeout = 120.f;
    static constexpr float FlagStepTimeout = 8.f;

    // ---- scene values ----
    engine::Handle<engine::Transform> canvas;
    engine::Handle<engine::GameObject> CameraSceneMap;
    engine::Handle<engine::GameObject> ObjectTut;
    engine::Handle<engine::GameObject> blockDeco;
    std::string objButtonLevel = "Map/LevelEffect";  // template of the level-number effect
    int map_id = 1;
    std::vector<engine::Handle<engine::GameObject>> list_res;
    std::vector<engine::Handle<PopupBase>> LstpopupInited;

    // ---- state ----
    bool is_check_show_something = false;
    bool is_creating_ui_boxReward = false;
    bool is_delay_effect_unlock = false;
    bool isNewResUnlockGift = false, isNormalUnlockGift = false;
    // The gift box of the current gate, the one a won key flies into; null when the gate has none.
    engine::Handle<ControllGiftUnlockMap> currentGiftBox;
    bool isThreadNewResGift = false, isThreadNormalGift = false;
    bool is_showing_tutorial = false;
    bool isShowAchie = false;
    bool isStoptus = false;
    bool effectUnlock = false;
    bool refestLstPopup = true, reload = false;
    engine::DateTime oldDate, newDate;
    int hour = 0, minute = 0, second = 0;
    engine::TimeSpan _timespan;
    int coutNumberLoadAds = 0;
    engine::DateTime timeCoun;
    engine::TimeSpan timeSpanDaily;
    int _numMail = 0;
    int featureData = 0, greatDealData = 0;  // ids of the chosen rows; 0 for none
    static inline bool InitPopupAchie = false;
    static inline bool ShowAdsCross = false;

    // ---- start-up (map scene driver) ----
    void SetData();
    engine::Routine CheckShowSomething();
    void RefreshShowPopup();
    void ReLoadCanvas();
    void ResumeTutorialDecorate();
    engine::Routine IESetVariableEffectKeyCard();
    void HasAnotherDeviceLogined(const std::any& notification);
    // Local calendar date changed since the last call that answered true.
    static bool IsNewDay();
    // Runs of the start-up chain that reached their end since the scene started.
    int chainRunsDone() const { return chainRunsDone_; }

    // ---- automatic popups ----
    void InitAutoShowPopup();
    bool SetTimeWelcomeback();
    bool CheckInitIAP();
    bool CheckInitEvent();
    bool CheckInitEventRacing();
    bool CheckInitPiggy();
    static int CheckTimeLogin();
    engine::Routine CreateBoxWCB(std::vector<std::pair<REWARD_TYPE, int>> Rewards);
    engine::Routine waitShowLevelScene();
    // What the last InitAutoShowPopup decided, for the map's own checks: the popup it opened, or
    // "LevelScreen" for the automatic level screen, or "" for nothing.
    const std::string& lastAutoPopup() const { return lastAutoPopup_; }

    // ---- feature tutorials and unlock effects ----
    bool CheckShowTut();
    // With `overMap` the lesson points at the map and waits until no popup covers it.
    engine::Routine ShowTut(TypeMoreTutorial type, bool overMap = false);
    void EffectNewLanding(int idLevel, int CountLevelOpen);
    engine::Routine DelayEffectUnlock(int idLevel, int CountLevelOpen);
    engine::Routine DelayAnimEffect(int idLevel, int CountLevelOpen);
    void ShowNewResUnlockGift(int res_id);

    // ---- daily resets ----
    void CheckTimeDailyTask();
    void ResetDataDaily();
    void CheckRandomDaily();
    void OnCheckTimePlay();

    // ---- video button and interstitials ----
    void CheckTimeWatchAds();
    engine::Routine CountDownTimeWatch();
    void ShowNumAds();
    void deactive_btn_video();
    engine::Routine acive_btn_video(float time);
    void OnShowAdsCountry();
    void OnCheckShowAds();
    void LoadAndShowAds();
    void OnShowAds();

    // ---- achievements ----
    void CheckDataAchie();
    void CheckShowAchievement();
    void CheckOpenAchiNotice();
    engine::Routine WaitCheckShowAchie();

    // ---- worlds ----
    // Remembers where the level grid stands in worlds 1 and 2, for the map's next opening.
    void SetPosMap();
    void LoadingMap(int IDMap);
    void OnShowUnlockWorld();
    void OnShowPreviousWorld();
    void ShowPopupWorldMap();
    void OnShowPopupWorldMap();
    void OnShowWorldMap();
    void OnShowBackMapMiniGmae();
    void LoadingResortMap(const std::optional<ResortRequest>& payload);
    void ReplaceCameraAndCanvas(const std::optional<ResortRequest>& request);
    void SetProcessRes(int worldMap);

    // ---- mail and server requests ----
    void CheckEmail();
    void GetListMail();
    void OnShowUIMailbox();
    void ShowNumMail(int num);
    void CheckEvent();

    // ---- popup openers and register ----
    void OnInitUINoInternet(bool isFPE);
    void ShowSpinWheel();
    void ShowBackpack();
    void ClickConnectFB();
    void ShowPopupFB();
    void ShowPopupFriends();
    void OnShowUISocial();
    void OnShowStarterKit();
    void OnShowShop(GameSupport::TAB_IAP tabIAP, bool isUpgrade, bool offEF);
    void OnShowFindKey();
    void OnShowUpgrade();
    void OnShowUpgradeRes(int idRestaurant);
    // The scene's own buttons; nothing in the game calls these.
    void OpenRewardFB();
    void OnShowHelperPack();
    // Nothing when the super welcome pack was bought.
    void OnShowSpecialOffer();
    void OnShowStarterPack();
    void onShowCustomerAds();
    void OnShowPopupUnlock();
    void ShowNoInterNetEvent();
    void ShowPopupDeletePrefs();
    void ShowPopupUnlock();
    void ReShowMission();
    // Reopens a level start screen: the last one shown, else the current world's highest level.
    void ReshowLevelSceen();
    void RefrestListPopupInited();

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Open when a live, active object of that popup's root name hangs under the popup canvas.
    static bool PopupOpen(std::string_view rootName);
    // A screen stands over the map (one the player opened: settings, shop, a feature); bars and
    // notices do not count. The map's automatic popups never open over one.
    static bool ScreenOpenOverMap();
    // A finger (or the mouse button) is down: a tap may be on its way to a map button.
    static bool PlayerTouching();

    // What the map opens by itself gives way to the player's hand. The clock these read is the
    // unscaled time, in seconds.
    static double HandClock();
    // The player pressed on the map itself (no screen over it) at or after `since`: what they
    // tapped opens, whatever the map had planned since then.
    static bool PlayerActedSince(double since);
    // No press is held, the pointer has been still and no screen over the map has closed for
    // SettleSeconds: the player is not on the way to a button.
    static bool HandSettled();
    static constexpr double SettleSeconds = 1.0;
    // The next map built is the player's own doing (a language change rebuilds the map under the
    // settings): it is no arrival, and its chain opens nothing by itself.
    static inline bool reopenedByPlayer = false;

    void Update() override;

private:
    double lastMapPress_ = -1e9, lastScreenClosed_ = -1e9, lastPointerMove_ = -1e9;
    bool screenWasOpen_ = false;
    engine::Vec2 lastPointer_{};
    // Waits until `done` holds or `step`'s time-out passes; a time-out is logged and the chain goes on.
    engine::Routine WaitStep(ChainStep step, std::function<bool()> done);
    void ConsiderAdsCross();
    void ConsiderThankUpdate();
    void AddListeners();
    void RemoveListeners();
    void GoToWorld(int world);
    bool RequestTutorial(TypeMoreTutorial type, int scrollLevel);
    // A level-number effect from the pool, shown; null when the template cannot make one.
    LevelEffect* TakeLevelEffect();
    // The effect over level button `index` (0-based), falling onto it.
    void ShowLevelEffect(int index);

    std::string canvasPath_ = "Canvas", cameraPath_ = "Main Camera", objectTutPath_, blockDecoPath_;
    std::vector<std::string> listResPaths_;
    bool listening_ = false;
    int chainRunsDone_ = 0;
    std::string lastAutoPopup_;
    engine::RoutineHandle countdown_;
    std::vector<engine::Handle<LevelEffect>> levelEffectPool_;
};
