#pragma once
// The side and bottom buttons of a world map: each tap sends its click event for the driver or the
// top bar, or opens its own popup; the buttons show by level and state, carry their badges and
// countdowns, and slide away while a popup covers the map.
#include <any>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/events/EventName.h"
#include "core/events/SceneSingleton.h"
#include "core/events/SharedEnums.h"
#include "core/constants/GreatDealKey.h"
#include "data/database/ConnectDBAds.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"
#include "engine/platform/DateTime.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class SkeletonGraphic;
class Text;
}  // namespace engine

class ButtonMap : public SceneSingleton<ButtonMap> {
public:
    // The buttons of the loaded map scene; null outside a map scene.
    static ButtonMap* Instance() { return Current(); }

    // ---- wiring, visibility and menu ----
    void SetActiveButtons(int evn = 0, const std::any& ob = {});
    void ClickBtnResort();
    void ShowChooseDecorate();
    void clickBtnSocial();
    void ClickbtnMission();
    void ClickExChange();
    void BackMap();
    void ClickBtnDailyTask();
    void ClickBtnFPE();
    void ChangeStateBtn();
    void AutoShowMission(float timeDelay);
    void hideLstBtnLeft();
    void showLstBtnLeft();
    void ClickButton();
    void ShowLstBtn();
    void HideLstBtn();
    void ReshowButton();
    void AutoHideLstBtn() { ShowLstBtn(); }
    void ChangeShowbtn(bool on);
    void FitBlurToGroup();
    void ShowNavi();
    void HideNavi();
    void ClickBtnLogin();
    void ClickBtnShowProfiles();
    void ClickBtnCupcake();
    void ClickClaimDaylyBonus();

    // ---- badges and attention animations ----
    // The achievements badge and the menu badge; shown, they bounce every 3 s.
    void SetNumAchievement(bool show);
    void CheckShowNoticeDailyTask();
    void SetActiveNoticeSpin();
    void SetActiveNotiAIHelp(bool isActive);
    // The pull-pin badge.
    void CheckShowNotice();
    void SetActiveBubleFree(bool) {}
    void AnimNotice(engine::GameObject* go, engine::Vec3 pos);
    void AnimStarterKit();
    void AnimBtnFPE();
    void AnimBonusFPE();

    // ---- countdown texts and timed feature buttons ----
    // The map's countdown text: "%hh:%mm:%ss" up to 89999 s, "%ddd %hhh" beyond, "" below 1 s.
    static std::string GetTimeStringUIMap(int seconds);
    // Fills a countdown format: %dd / %d days, %hh / %h hours, %mm / %m minutes, %ss / %s seconds,
    // %ms milliseconds; each unit holds only what the larger units named before it leave over.
    static std::string GetTimeStringUIMap(std::string format, int seconds);
    // Hours, minutes and seconds of a span, two digits each; a span below zero reads "00:00:00".
    static std::string ClockText(engine::TimeSpan left);
    // From a day on, the days begun and the days term ("2 days" for a day and a half); the clock text below.
    static std::string DaysOrClockText(engine::TimeSpan left);
    void SetActivebtnFoodFest();
    void CountTime();
    void OpenNoticFoodFest();
    void SetActivebtnSSP();
    // The season-pass button's animation from the season's downloaded content.
    void SkinSeasonPassButton();
    void CountTimeSSP();
    void checkRemoteSSP();
    void SetActivebtnRacing();
    void CountTimeRacing();
    void OnCLickEventRacing();
    void SetActiveBtnExchange();
    void CountTimeExChange();
    void OnClickPullPin();
    void CountTimeWeekly();
    void CountTimeDaily();
    void OnClickFoodFest();
    void clickbtnSSP();

    // ---- great deal ----
    void SetActiveBtnGreatDeal();
    void CountTimeGD();
    void OnClickGreatDeal();
    // The great-deal label for the time left: "1d : 01h" from a day on, "23:59:59" below.
    static std::string GreatDealTimeText(engine::TimeSpan left);

    // ---- tournament ----
    void SetActiveButtonEvent();
    void CountTimeEvent();
    void ClickButtonEvent();
    void PushScoreEvent();
    void LoadRankingEvent();
    // A push in flight for longer than this (real seconds) is taken as lost and may be sent again.
    static constexpr float PushTimeout = 30.f;

    // ---- video reward ----
    void ShowVideoAds();
    void CheckActiveAdsButton();
    void SetActiveButtonAds();
    bool CheckActiveBtnAds();
    engine::Routine DelayRewardAds();
    void ProcessRewardADSMap();
    engine::Routine CreateDataBoxReward(std::vector<std::pair<REWARD_TYPE, int>> Rewards);
    void CountTimeWatchADS();

    // ---- piggy bank ----
    void SetDataPiggyBank();
    void UpdateTextGemPiggy(int total);
    void ClickBtnPiggyBank();
    engine::Vec3 GetPiggyCollectGemPoint() const;
    engine::Routine UpdateTimePiggy(engine::DateTime dateTime);

    // ---- buttons ----
    engine::Handle<engine::GameObject> btnStarterKit, btnResort, btnDailyTask, btnFPE, btnExChange, btnPiggyBank;
    engine::Handle<engine::GameObject> btnMap, btnMail, btnShop, btnSetting, btnMenu;
    engine::Handle<engine::GameObject> btnSpin, btnAchievement, btnBackpack, btnSocial;
    engine::Handle<engine::GameObject> btnBackMap, btnMission;
    engine::Handle<engine::GameObject> btnSSP, btnFoodFest, btnWatchAds, btnPullPill, btnEventRacing, btnEvent;
    engine::Handle<engine::GameObject> btnNoel;
    engine::Handle<engine::GameObject> iconFoodFest, Group, groupMenu, viewPos, Blur;
    engine::Handle<engine::GameObject> GroupSTK, GroupFPE, GroupEX, GroupSSP;
    engine::Handle<engine::GameObject> objGreatDeal, objWatchAds, rangeEffectbtnShop;
    engine::Handle<engine::Text> textSpine;
    engine::Handle<engine::GameObject> lstbtnLeft, lstbtnRight;
    engine::Vec3 PostionLstBtnLeft{}, PostionLstBtnRight{};
    std::vector<engine::Handle<engine::GameObject>> groupbtnShowLeftToRight, GroupbtnShowRightToLeft,
        groupbtnShowDownToUp, groupbtnShowUpToDown;
    std::vector<engine::Vec2> posGroupbtnLeftToR, posGroupbtnRightToL, posGroupbtnDownTUp, posGroupbtnUptoD;

    // ---- badges ----
    engine::Handle<engine::GameObject> objectNummail, imgNoticebtnMenu, imgNoticeAchie, objNoticeDailyTask, obNoticeSpin,
        imgLoggined, imgNotiAihelp, noticePullPin, imgIconStarterKit, imgIconFPE, imgBonusFPE;
    engine::Handle<engine::Text> txtNumMail;
    engine::Tween tweenerStarterKit1, tweenerStarterKit2, tweenerFPE1, tweenerFPE2;
    engine::Tween tweenerRotiFPE1, tweenerRotiFPE2, tweenerRotiFPE3, tweenerRotiFPE4, tweenerRotiFPE5;

    // ---- timed buttons ----
    engine::Handle<engine::Text> txtTimeFoodfest, txtTimeSSP, txtTimeRacing, txtTimeExChange;
    engine::Handle<engine::GameObject> NoticeFF, imgIconNoticeSSP;
    engine::Handle<engine::SkeletonGraphic> animButtonSeasonpass;
    engine::TimeSpan timeSpan, timeSpanEX;

    // ---- great deal ----
    engine::Handle<engine::Text> txtSaleGreatDeal, txtTimeGreatDeal;
    engine::Handle<engine::GameObject> noticeGreartDeal;
    // The "GreatDeal" row of the current step; empty while there is none.
    std::optional<GreatDeal::GreatDealData> greatDealData;

    // ---- tournament ----
    engine::Handle<engine::Text> txtTimeEvent;
    engine::TimeSpan timeSpanEvent;
    std::string strHours, strMinutes, strSeconds;
    static inline bool pushing = false;
    // The tournament whose points the server refused in this run: they stay stored, unoffered.
    static inline int refusedEvent = 0;

    // ---- video reward ----
    engine::Handle<engine::GameObject> noticeWatchAds;
    engine::Handle<engine::Text> txtTimeWatchAds, txtGemAdsButton, txtRewardAds;
    std::vector<std::pair<REWARD_TYPE, int>> RewardsADS;
    bool isClickShowAds = false;
    // Set by the advertising table loader.
    static inline int& Open_Button_AdsMap = ConnectDBAds::Open_Button_AdsMap;

    // ---- piggy bank ----
    engine::Handle<engine::Text> txtTimePiggy, txtGemPiggy;

    // ---- state ----
    bool Showing = false;
    bool procesHiding = false, procesShowing = false;
    bool clickMenu = false;
    // The menu list was open when a menu entry hid it: it opens again when the map's buttons return.
    bool menuBackWithNavi_ = false;
    // A button tap is being handled; the top bar ignores its buy entries meanwhile.
    static inline bool isClick = false;
    bool isClickEx = false;
    bool isclickDecorate = false;
    bool isClickBackmap = false;
    std::pair<bool, int> LoadDecorate_id{false, 0};
    bool ShowLeaderBoard = false;
    bool decorationMode() const { return decorationMode_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BindObjects();
    void BindButtons();
    void Listen(bool on);
    void RecordGroupPositions();
    void SlideGroups(bool away);
    void StopMenuTween();
    void UpdateGemLabel();
    // The first play of the world shown, for the exchange; false when there is none or it is unreadable.
    bool ExchangeStart(engine::DateTime& start) const;

    bool listening_ = false;
    bool decorationMode_ = false;
    engine::RoutineHandle piggyRoutine_;
    engine::Tween menuTween_;
    std::vector<engine::Tween> slides_;
    static inline float pushStartedAt_ = 0.f;
};
