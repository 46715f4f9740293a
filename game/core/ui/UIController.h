#pragma once
// The user-interface controller of a scene: the one place from which any code opens the game's
// shared popups, the small top bar, the level start screen and the upgrade screen; it also records
// which kind of scene runs, picks the offer card some popups show beside their content, and runs
// the one-time repair of world 1's keys when it is created.
#include <string>

#include "core/events/SceneSingleton.h"
#include "core/events/SharedEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
class Text;
}  // namespace engine

class LevelScreen;
class LoadingController;

class UIController : public SceneSingleton<UIController> {
public:
    // The controller of the current scene while it is active; null between scenes.
    static UIController* Instance() { return Current(); }

    // Scene configuration (template values "parent", "statusGame", "levelScreen", "loadingMap" and
    // the five card template paths).
    engine::Handle<engine::Transform> _parent;
    STATUSGAME _statusGame = STATUSGAME::SceneDownload;
    engine::Handle<LevelScreen> _objLevelScreen;
    engine::Handle<LoadingController> _loadingMap;
    bool isLoadMapDone = false;
    // The offer cards' template paths, cloned by GetAttachOffer.
    std::string cardGreatDeal, cardFeaturePack, cardBundlePack, cardWelcomePack, cardNoAds;
    // The last offer-card choice: 0 none, 1 great deal, 2 feature pack, 3 bundle pack, 4 welcome pack, 5 no ads.
    int choose = 0;

    // The loaders open the popup their subsystem registered under the loader's name (PopupRegistry).
    // Standard loaders: clone the template under the popup canvas and activate it; every call opens
    // one more popup.
    void InitRewardIAP2020Popup();
    void InitThankUpdateVersion();
    void InitUpdateAvailable();
    void InitNoInternetMap();
    void InitRewardAdsMap();
    void InitPopupTutPiggy();
    void InitHelperPack();
    void InitSetting();
    void InitLanguage();
    void InitWatchVideo();
    void InitFoodFestNotice();
    void InitPopupHeart();
    void InitPopupDecoInfo();
    void InitPopupTournament();
    void InitPopupWaitUpDateLeaderBroad();
    void InitPopupNoInternetEvents();
    void InitPopupTutEvent();
    void InitPopupUIAchievements();
    void InitPopupLimitedOffer();
    void InitSuperWelcomePack();
    void InitWelcomeBack();
    void InitPopupRewardFB();
    void InitPopupFullStar();
    void InitPopupSpinWheel();
    void InitPopupCustomerAds();
    void InitPopupFindKey();
    void InitPopupUnlockLevel();
    void InitPopupWorldMap();
    void InitPopupTutKey();
    void InitPopupStarter_Kits();
    void InitPopupUnlockNewWorld();
    void InitPopupUnlockTest();
    void InitPopupTutCard();
    void InitPopupFaceBook();
    void InitUIMailbox();
    void InitPopupUISocial();
    void InitNotiAchievement();
    void InitPopupMissionComplete();
    void InitMoreTicket();
    void InitWelcomePack();
    void InitNewRestaurant();
    void InitUIProfile();
    void InitAdsNeedMore();
    void InitPopupTutBonusLevel();
    void InitTutorialReplayPopup();
    void InitBoxReward();
    void InitFoodTournamentReward();
    void InitPopupNojob();
    void InitDailyTask();
    void InitPopupHelp();
    void InitFreeCoins();
    void InitMissionNew();
    void InitSelectOptionController();
    void InitPopupError();
    void InitPopupUnlockSocial();
    void InitBackpack();
    void InitPiggyBank();
    void InitCongratDecorate();
    void InitComingSoon();
    void InitMysteryGift();
    void InitRewardedInterstitialAds();
    void InitRewardedInterError();
    void InitFirstPurchaseEvent();
    void InitUINoInternetEvent();
    void InitDownloadBundle();
    void InitExchangeCoinShop();
    void InitErrorChanceCoin();
    void InitChooseDecorate();
    void InitDownloadBundleRest();
    void InitNoticeErrorChooseData();
    void InitWhatNew();
    void InitThankUpdate();
    void InitPopupUpgrade();
    void InitNewLandMark();
    void InitRewardSSP();
    void InitBoxRewardSSP();
    void InitDontGiveUp();
    void InitDontGiveUpFF();
    void InitChangeProfile();
    void INITGoal();
    void InitFeaturePack();
    void InitGreatDeal();
    void InitNoAdsIAP();
    void InitAdsCross();
    void InitUIGameWinMiniGamePullPin();
    void InitUIGameMiniLose();
    void InitUIGameplayMiniGamePullPin();
    void InitUIRestartGameplayMiniGame();
    void InitUIInfoPullPin();
    void InitUIInfoUnlockPullPin();
    void InitTestCharacter();
    void InitTestUnlockMiniGame();
    void InitPopupEventRacingInfo();

    // Loaders with arguments or conditions.
    void InitMiniTopbar(bool showCoin, bool showGem, bool showBoost, bool showHeart);
    void InitMiniTopbarMiniGame(bool showCoin, bool showGem, bool showBoost, bool showHeart);
    void InitShopAI(int gems);
    void InitPopupConvertCoinToGem(int totalCoin, int totalGem, int id);
    void InitPopupWarning(int idType, engine::GameObject* objPopup, const std::string& content, engine::Vec3 endPos,
                          float timeHide);
    void InitPopupShop(GameSupport::TAB_IAP tabIAP, bool isUpgrade, bool offEF);
    void InitPopupInfoRes(int id);
    void InitDailyBonus();
    void InitPopupLeaderBroad();
    void InitFoodFest();
    void InitPLayEventRacing();
    void InitReviewReward(engine::Vec3 pos);
    void InitReviewRewardFoodFest(engine::Vec3 pos);
    void InitReviewRewardEvent(engine::Vec3 pos, int RewardCount);
    void InitSSP();
    void InitLevelScreen(int levelExtra);
    void LoadingMap(int idMap);
    void OnShowUpgrade();
    void OnShowUpgradeRes1();
    void OnShowUpgradeRes2();
    void OnShowUpgradeRes3();
    void OnShowUpgradeRes4();
    void OnShowUpgradeRes5();
    void OnShowUpgradeRes6();
    void OnShowUpgradeRes7();
    void OnShowUpgradeRes8();
    void OnShowUpgradeRes9();
    void OnShowUpgradeRes10();
    void OnShowUpgradeRes11();

    // The offer card beside a popup's content: picks the timed offer with the least time left
    // (starting its countdown when it has not started), clones its card under `holder` and returns it.
    engine::GameObject* GetAttachOffer(engine::Transform* holder);
    // True when welcome pack idPack (2 special offer, 1 starter pack, else mega pack) of the current
    // restaurant has a stored end that is not after the local now.
    bool CheckExpireWelcomePack(int idPack);
    // Opens the watch-a-video-for-gems popup unless today's count or the capping time forbids it.
    void CheckAndInit_IAPAds(bool useCappingTime);
    // After the player closed an offer he had opened himself without taking it.
    void CheckWhenCloseIapUi();

    // The standard loader: clones `path` under the popup canvas and activates it. Null when the
    // template is missing.
    engine::GameObject* InitStandard(const std::string& path);
    // The popup canvas, or the controller's own object before Awake has bound it.
    engine::Transform* PopupParent() const;
    // Binds the level start screen and the map loader from their scene paths; with `report` a
    // missing one is logged.
    void BindSceneObjects(bool report);

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Start() override;

private:
    // The one-time repair of world 1's keys ("CompensateKey_Level72").
    void CheckAndCompensateKey();
    void RepairKey();
    void HotKeys();

    std::string parentPath_, levelScreenPath_, loadingMapPath_;
};
