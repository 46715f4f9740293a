/*
 * Turns typed calls on the controller into lookups by name in PopupRegistry, so callers need
 * neither the popup's class nor its template. Each loader hands the name, this controller and its
 * own arguments straight to PopupRegistry::Open; it returns nothing and changes no member itself.
 * Most names are the method's own without the Init prefix, with exceptions among the later
 * loaders. The name and the argument types together are the contract with the code that registers
 * a popup, so a change to either has to be made on both sides.
 */
#include "core/ui/UIController.h"

#include <string>

#include "core/ui/PopupRegistry.h"

// Each loader opens the popup its subsystem registered under the loader's name.
void UIController::InitRewardIAP2020Popup() { PopupRegistry::Open("RewardIAP2020Popup", *this); }
// "ThankUpdateVersion" here and "ThankUpdate" further down are two separate names, so registering
// one does not serve the other loader.
void UIController::InitThankUpdateVersion() { PopupRegistry::Open("ThankUpdateVersion", *this); }
void UIController::InitUpdateAvailable() { PopupRegistry::Open("UpdateAvailable", *this); }
// Three similar names exist: "NoInternetMap", "PopupNoInternetEvents" and "UINoInternetEvent".
// Each has its own loader and needs its own registration.
void UIController::InitNoInternetMap() { PopupRegistry::Open("NoInternetMap", *this); }
void UIController::InitRewardAdsMap() { PopupRegistry::Open("RewardAdsMap", *this); }
void UIController::InitPopupTutPiggy() { PopupRegistry::Open("PopupTutPiggy", *this); }
void UIController::InitHelperPack() { PopupRegistry::Open("HelperPack", *this); }
void UIController::InitSetting() { PopupRegistry::Open("Setting", *this); }
void UIController::InitLanguage() { PopupRegistry::Open("Language", *this); }
void UIController::InitWatchVideo() { PopupRegistry::Open("WatchVideo", *this); }
void UIController::InitFoodFestNotice() { PopupRegistry::Open("FoodFestNotice", *this); }
void UIController::InitPopupHeart() { PopupRegistry::Open("PopupHeart", *this); }
void UIController::InitPopupDecoInfo() { PopupRegistry::Open("PopupDecoInfo", *this); }
void UIController::InitPopupTournament() { PopupRegistry::Open("PopupTournament", *this); }
// The spelling "LeaderBroad" is part of the registered name, here and in "PopupLeaderBroad";
// respelling it on one side only would break the match.
void UIController::InitPopupWaitUpDateLeaderBroad() { PopupRegistry::Open("PopupWaitUpDateLeaderBroad", *this); }
void UIController::InitPopupNoInternetEvents() { PopupRegistry::Open("PopupNoInternetEvents", *this); }
void UIController::InitPopupTutEvent() { PopupRegistry::Open("PopupTutEvent", *this); }
void UIController::InitPopupUIAchievements() { PopupRegistry::Open("PopupUIAchievements", *this); }
void UIController::InitPopupLimitedOffer() { PopupRegistry::Open("PopupLimitedOffer", *this); }
// "SuperWelcomePack", "WelcomeBack" and "WelcomePack" differ by a word or a letter but are
// distinct names, so check which one a caller means before changing it.
void UIController::InitSuperWelcomePack() { PopupRegistry::Open("SuperWelcomePack", *this); }
void UIController::InitWelcomeBack() { PopupRegistry::Open("WelcomeBack", *this); }
void UIController::InitPopupRewardFB() { PopupRegistry::Open("PopupRewardFB", *this); }
void UIController::InitPopupFullStar() { PopupRegistry::Open("PopupFullStar", *this); }
void UIController::InitPopupSpinWheel() { PopupRegistry::Open("PopupSpinWheel", *this); }
void UIController::InitPopupCustomerAds() { PopupRegistry::Open("PopupCustomerAds", *this); }
void UIController::InitPopupFindKey() { PopupRegistry::Open("PopupFindKey", *this); }
void UIController::InitPopupUnlockLevel() { PopupRegistry::Open("PopupUnlockLevel", *this); }
void UIController::InitPopupWorldMap() { PopupRegistry::Open("PopupWorldMap", *this); }
void UIController::InitPopupTutKey() { PopupRegistry::Open("PopupTutKey", *this); }
// The underscore belongs to the name: only Init is dropped from the method's name, and the rest is
// kept character for character.
void UIController::InitPopupStarter_Kits() { PopupRegistry::Open("PopupStarter_Kits", *this); }
void UIController::InitPopupUnlockNewWorld() { PopupRegistry::Open("PopupUnlockNewWorld", *this); }
void UIController::InitPopupUnlockTest() { PopupRegistry::Open("PopupUnlockTest", *this); }
void UIController::InitPopupTutCard() { PopupRegistry::Open("PopupTutCard", *this); }
void UIController::InitPopupFaceBook() { PopupRegistry::Open("PopupFaceBook", *this); }
void UIController::InitUIMailbox() { PopupRegistry::Open("UIMailbox", *this); }
void UIController::InitPopupUISocial() { PopupRegistry::Open("PopupUISocial", *this); }
void UIController::InitNotiAchievement() { PopupRegistry::Open("NotiAchievement", *this); }
void UIController::InitPopupMissionComplete() { PopupRegistry::Open("PopupMissionComplete", *this); }
void UIController::InitMoreTicket() { PopupRegistry::Open("MoreTicket", *this); }
void UIController::InitWelcomePack() { PopupRegistry::Open("WelcomePack", *this); }
void UIController::InitNewRestaurant() { PopupRegistry::Open("NewRestaurant", *this); }
void UIController::InitUIProfile() { PopupRegistry::Open("UIProfile", *this); }
void UIController::InitAdsNeedMore() { PopupRegistry::Open("AdsNeedMore", *this); }
void UIController::InitPopupTutBonusLevel() { PopupRegistry::Open("PopupTutBonusLevel", *this); }
void UIController::InitTutorialReplayPopup() { PopupRegistry::Open("TutorialReplayPopup", *this); }
// "BoxReward" is separate from "BoxRewardSSP" below; the ending is the only thing that tells the
// two popups apart.
void UIController::InitBoxReward() { PopupRegistry::Open("BoxReward", *this); }
void UIController::InitFoodTournamentReward() { PopupRegistry::Open("FoodTournamentReward", *this); }
void UIController::InitPopupNojob() { PopupRegistry::Open("PopupNojob", *this); }
void UIController::InitDailyTask() { PopupRegistry::Open("DailyTask", *this); }
void UIController::InitPopupHelp() { PopupRegistry::Open("PopupHelp", *this); }
void UIController::InitFreeCoins() { PopupRegistry::Open("FreeCoins", *this); }
void UIController::InitMissionNew() { PopupRegistry::Open("MissionNew", *this); }
void UIController::InitSelectOptionController() { PopupRegistry::Open("SelectOptionController", *this); }
void UIController::InitPopupError() { PopupRegistry::Open("PopupError", *this); }
void UIController::InitPopupUnlockSocial() { PopupRegistry::Open("PopupUnlockSocial", *this); }
void UIController::InitBackpack() { PopupRegistry::Open("Backpack", *this); }
void UIController::InitPiggyBank() { PopupRegistry::Open("PiggyBank", *this); }
void UIController::InitCongratDecorate() { PopupRegistry::Open("CongratDecorate", *this); }
void UIController::InitComingSoon() { PopupRegistry::Open("ComingSoon", *this); }
void UIController::InitMysteryGift() { PopupRegistry::Open("MysteryGift", *this); }
void UIController::InitRewardedInterstitialAds() { PopupRegistry::Open("RewardedInterstitialAds", *this); }
void UIController::InitRewardedInterError() { PopupRegistry::Open("RewardedInterError", *this); }
void UIController::InitFirstPurchaseEvent() { PopupRegistry::Open("FirstPurchaseEvent", *this); }
void UIController::InitUINoInternetEvent() { PopupRegistry::Open("UINoInternetEvent", *this); }
// "DownloadBundle" and "DownloadBundleRest" are opened by separate loaders, and neither passes an
// argument saying what to download, so the opened popup has to learn that elsewhere.
void UIController::InitDownloadBundle() { PopupRegistry::Open("DownloadBundle", *this); }
void UIController::InitExchangeCoinShop() { PopupRegistry::Open("ExchangeCoinShop", *this); }
void UIController::InitErrorChanceCoin() { PopupRegistry::Open("ErrorChanceCoin", *this); }
void UIController::InitChooseDecorate() { PopupRegistry::Open("ChooseDecorate", *this); }
void UIController::InitDownloadBundleRest() { PopupRegistry::Open("DownloadBundleRest", *this); }
void UIController::InitNoticeErrorChooseData() { PopupRegistry::Open("NoticeErrorChooseData", *this); }
void UIController::InitWhatNew() { PopupRegistry::Open("WhatNew", *this); }
void UIController::InitThankUpdate() { PopupRegistry::Open("ThankUpdate", *this); }
// Opens "PopupUpgrade", not the "Upgrade" entry that OnShowUpgrade opens, so the two methods are
// not interchangeable.
void UIController::InitPopupUpgrade() { PopupRegistry::Open("PopupUpgrade", *this); }
void UIController::InitNewLandMark() { PopupRegistry::Open("NewLandMark", *this); }
void UIController::InitRewardSSP() { PopupRegistry::Open("RewardSSP", *this); }
void UIController::InitBoxRewardSSP() { PopupRegistry::Open("BoxRewardSSP", *this); }
void UIController::InitDontGiveUp() { PopupRegistry::Open("DontGiveUp", *this); }
void UIController::InitDontGiveUpFF() { PopupRegistry::Open("DontGiveUpFF", *this); }
void UIController::InitChangeProfile() { PopupRegistry::Open("ChangeProfile", *this); }
// The prefix is in capitals in this method's name only; the registered name is still plain "Goal".
void UIController::INITGoal() { PopupRegistry::Open("Goal", *this); }
// This loader and the next two open whole popups from the registry. They do not use the
// controller's card paths, which serve the offer cards cloned by GetAttachOffer.
void UIController::InitFeaturePack() { PopupRegistry::Open("FeaturePack", *this); }
void UIController::InitGreatDeal() { PopupRegistry::Open("GreatDeal", *this); }
void UIController::InitNoAdsIAP() { PopupRegistry::Open("NoAdsIAP", *this); }
void UIController::InitAdsCross() { PopupRegistry::Open("AdsCross", *this); }
void UIController::InitUIGameWinMiniGamePullPin() { PopupRegistry::Open("UIGameWinMiniGamePullPin", *this); }
void UIController::InitUIGameMiniLose() { PopupRegistry::Open("UIGameMiniLose", *this); }
void UIController::InitUIGameplayMiniGamePullPin() { PopupRegistry::Open("UIGameplayMiniGamePullPin", *this); }
void UIController::InitUIRestartGameplayMiniGame() { PopupRegistry::Open("UIRestartGameplayMiniGame", *this); }
void UIController::InitUIInfoPullPin() { PopupRegistry::Open("UIInfoPullPin", *this); }
void UIController::InitUIInfoUnlockPullPin() { PopupRegistry::Open("UIInfoUnlockPullPin", *this); }
void UIController::InitTestCharacter() { PopupRegistry::Open("TestCharacter", *this); }
void UIController::InitTestUnlockMiniGame() { PopupRegistry::Open("TestUnlockMiniGame", *this); }
void UIController::InitPopupEventRacingInfo() { PopupRegistry::Open("PopupEventRacingInfo", *this); }

// The four flags go on in the order coin, gem, boost, heart. All are bool, so a swapped pair still
// compiles and shows the wrong counters: (true, false, false, true) asks for coins and hearts.
void UIController::InitMiniTopbar(bool showCoin, bool showGem, bool showBoost, bool showHeart) {
    PopupRegistry::Open<bool, bool, bool, bool>("MiniTopbar", *this, showCoin, showGem, showBoost, showHeart);
}
// Takes the same flags in the same order as InitMiniTopbar but opens another entry, so a change to
// the flags of one does not reach the other.
void UIController::InitMiniTopbarMiniGame(bool showCoin, bool showGem, bool showBoost, bool showHeart) {
    PopupRegistry::Open<bool, bool, bool, bool>("MiniTopbarMiniGame", *this, showCoin, showGem, showBoost, showHeart);
}
void UIController::InitShopAI(int gems) { PopupRegistry::Open<int>("ShopAI", *this, gems); }
// Three ints in the order coin total, gem total, id; the compiler cannot catch a mix-up, so keep
// this order the same in the caller, here and in the registered opener.
void UIController::InitPopupConvertCoinToGem(int totalCoin, int totalGem, int id) {
    PopupRegistry::Open<int, int, int>("PopupConvertCoinToGem", *this, totalCoin, totalGem, id);
}
void UIController::InitPopupWarning(int idType, engine::GameObject* objPopup, const std::string& content,
                                    engine::Vec3 endPos, float timeHide) {
    // The types are spelled out instead of left to deduction, which fixes the signature the opener
    // has to match. The text is named as a reference to the caller's string, so an opener that
    // needs it after the call must keep a copy.
    PopupRegistry::Open<int, engine::GameObject*, const std::string&, engine::Vec3, float>(
        "PopupWarning", *this, idType, objPopup, content, endPos, timeHide);
}
// The tab travels as its enum type, not as an int, so the opener must be registered with TAB_IAP
// followed by two bools.
void UIController::InitPopupShop(GameSupport::TAB_IAP tabIAP, bool isUpgrade, bool offEF) {
    PopupRegistry::Open<GameSupport::TAB_IAP, bool, bool>("PopupShop", *this, tabIAP, isUpgrade, offEF);
}
void UIController::InitPopupInfoRes(int id) { PopupRegistry::Open<int>("PopupInfoRes", *this, id); }
// No condition is tested here; whether the bonus may be shown has to be settled by the caller or
// by the registered opener.
void UIController::InitDailyBonus() { PopupRegistry::Open("DailyBonus", *this); }
void UIController::InitPopupLeaderBroad() { PopupRegistry::Open("PopupLeaderBroad", *this); }
void UIController::InitFoodFest() { PopupRegistry::Open("FoodFest", *this); }
// The capital L in "PLayEventRacing" is part of the name and must be the same where the popup is
// registered.
void UIController::InitPLayEventRacing() { PopupRegistry::Open("PLayEventRacing", *this); }
// The position is passed on unchanged, with no conversion between coordinate spaces, so the caller
// must supply it in the space the opener expects.
void UIController::InitReviewReward(engine::Vec3 pos) { PopupRegistry::Open<engine::Vec3>("ReviewReward", *this, pos); }
void UIController::InitReviewRewardFoodFest(engine::Vec3 pos) {
    PopupRegistry::Open<engine::Vec3>("ReviewRewardFoodFest", *this, pos);
}
// Unlike the two review loaders above, this one adds a count after the position, so its opener
// needs the signature (Vec3, int).
void UIController::InitReviewRewardEvent(engine::Vec3 pos, int RewardCount) {
    PopupRegistry::Open<engine::Vec3, int>("ReviewRewardEvent", *this, pos, RewardCount);
}
void UIController::InitSSP() { PopupRegistry::Open("SSP", *this); }
// Goes through the registry like the others and does not touch _objLevelScreen here, so it does
// not depend on that handle being bound.
void UIController::InitLevelScreen(int levelExtra) { PopupRegistry::Open<int>("LevelScreen", *this, levelExtra); }
// Opens "Upgrade" without a number, while the numbered methods below share the single entry
// "UpgradeOf" and differ only in the int they pass.
void UIController::OnShowUpgrade() { PopupRegistry::Open("Upgrade", *this); }
// The number in the method's name is the argument: OnShowUpgradeRes1 passes 1 and
// OnShowUpgradeRes7 passes 7. Having no parameters, these methods can be bound where a callback
// takes none.
void UIController::OnShowUpgradeRes1() { PopupRegistry::Open<int>("UpgradeOf", *this, 1); }
void UIController::OnShowUpgradeRes2() { PopupRegistry::Open<int>("UpgradeOf", *this, 2); }
void UIController::OnShowUpgradeRes3() { PopupRegistry::Open<int>("UpgradeOf", *this, 3); }
void UIController::OnShowUpgradeRes4() { PopupRegistry::Open<int>("UpgradeOf", *this, 4); }
void UIController::OnShowUpgradeRes5() { PopupRegistry::Open<int>("UpgradeOf", *this, 5); }
void UIController::OnShowUpgradeRes6() { PopupRegistry::Open<int>("UpgradeOf", *this, 6); }
void UIController::OnShowUpgradeRes7() { PopupRegistry::Open<int>("UpgradeOf", *this, 7); }
void UIController::OnShowUpgradeRes8() { PopupRegistry::Open<int>("UpgradeOf", *this, 8); }
void UIController::OnShowUpgradeRes9() { PopupRegistry::Open<int>("UpgradeOf", *this, 9); }
void UIController::OnShowUpgradeRes10() { PopupRegistry::Open<int>("UpgradeOf", *this, 10); }
// The numbered methods end at 11. A further one needs its declaration in the class and a line here
// with the next number, while the name "UpgradeOf" stays the same.
void UIController::OnShowUpgradeRes11() { PopupRegistry::Open<int>("UpgradeOf", *this, 11); }
