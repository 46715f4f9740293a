/*
 * Names the feature tutorials, so that callers such as LoadTutorials can tell
 * MoreTutorialBase::InitStep which one to run.
 */
#pragma once
// The feature tutorials, by their fixed numbers.
enum class TypeMoreTutorial : int {
    // Each value is written out, so adding or moving an entry does not renumber the others.
    // Numbers 0 to 36 are all taken.
    NONE = 0, TutorialBurn = 1, TutorialTips = 2, TutorialMaxCombo = 3, TutorialCondition = 4,
    TutorialNeedMoreTime = 5, TutorialNeedMoreCus = 6, TutorialLevel2 = 7, TutorialInfinityHeart = 8,
    TutorialShop = 9, TutorialUpgrade = 10, TutorialCupcake = 11, TutorialBoot3 = 12, TutorialBootPatience = 13,
    TutorialReplay = 14, TutorialBoot1 = 15, TutorialFastCooking = 16, TutorialNSC = 17, TutorialSocial = 18,
    TutorialAskHeartSocial = 19, TutorialDecorate = 20, TutorialDailyTask = 21, TutorialNewCoin = 22,
    TutorialBoot11 = 23, TutorialBoot4 = 24, TutorialDailyWeeklyGift = 25, TutorialLevel11 = 26, TutorialSSP = 27,
    TutorialBoot26 = 28, UnlockGift = 29, Upgrade2 = 30, TutorialBurnLevel = 31, TutorialPopupAds = 32,
    TutorialSSPNoel = 33, TutorialMiniGame = 34, TutorialHardLevel = 35, UnlockNewResGift = 36,
};
