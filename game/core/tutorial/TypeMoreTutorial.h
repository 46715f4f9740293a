#pragma once
// The feature tutorials, by their fixed numbers; a kind's name is the "Type" of its entry in the
// "MoreTutorialGP" table and the name sent with its analytics.
#include "core/events/EnumText.h"

#define TypeMoreTutorial_LIST(X)                                                                              \
    X(NONE, 0) X(TutorialBurn, 1) X(TutorialTips, 2) X(TutorialMaxCombo, 3) X(TutorialCondition, 4)             \
    X(TutorialNeedMoreTime, 5) X(TutorialNeedMoreCus, 6) X(TutorialLevel2, 7) X(TutorialInfinityHeart, 8)       \
    X(TutorialShop, 9) X(TutorialUpgrade, 10) X(TutorialCupcake, 11) X(TutorialBoot3, 12)                       \
    X(TutorialBootPatience, 13) X(TutorialReplay, 14) X(TutorialBoot1, 15) X(TutorialFastCooking, 16)           \
    X(TutorialNSC, 17) X(TutorialSocial, 18) X(TutorialAskHeartSocial, 19) X(TutorialDecorate, 20)              \
    X(TutorialDailyTask, 21) X(TutorialNewCoin, 22) X(TutorialBoot11, 23) X(TutorialBoot4, 24)                  \
    X(TutorialDailyWeeklyGift, 25) X(TutorialLevel11, 26) X(TutorialSSP, 27) X(TutorialBoot26, 28)              \
    X(UnlockGift, 29) X(Upgrade2, 30) X(TutorialBurnLevel, 31) X(TutorialPopupAds, 32) X(TutorialSSPNoel, 33)   \
    X(TutorialMiniGame, 34) X(TutorialHardLevel, 35) X(UnlockNewResGift, 36)

enum class TypeMoreTutorial : int { TypeMoreTutorial_LIST(GRILLMOOR_ENUM_VALUE) };
GRILLMOOR_ENUM_TEXT_DECL(TypeMoreTutorial)
