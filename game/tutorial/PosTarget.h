/*
 * One macro list pairs the place names with their numbers, and the place enum is produced by
 * expanding it, so names and numbers are maintained in a single spot. The text support declared
 * after the enum belongs to that same type. The mask shapes are a separate, hand-written enum that
 * TargetTutorial switches on to pick its holes.
 */
#pragma once
// The named places a tutorial pointer can be put on, and the shapes of the tutorial mask. The
// tables give both as numbers; a place's name is read as a storage, seat or station kind by text.
#include "core/events/EnumText.h"

// Values are explicit because tables refer to places by number: changing one redirects existing
// rows, and renaming an entry changes the text its kind is read from. The numbers run from 0 to
// 138 without a gap, so a new place can take 139. Numbered names are not always neighbours:
// MACHINE1 is 126 but MACHINE2 is 133, so don't reach one by adding to another. Every line but the
// last must end in its backslash, and a line comment inside would swallow the entries after it.
#define PosTarget_LIST(X)                                                                                        \
    X(NONE, 0) X(STORAGE1, 1) X(STORAGE2, 2) X(STORAGE3, 3) X(STORAGE4, 4) X(STORAGE5, 5) X(STORAGE6, 6)          \
    X(BAR1, 7) X(BAR2, 8) X(BAR3, 9) X(BAR4, 10) X(PAN1, 11) X(PAN2, 12) X(PAN3, 13) X(PAN4, 14) X(PAN5, 15)      \
    X(PAN6, 16) X(POINT1, 17) X(POINT2, 18) X(POINT3, 19) X(POINT4, 20) X(POINT5, 21) X(POINT6, 22)               \
    X(POINT7, 23) X(POINT8, 24) X(POINT9, 25) X(POINT10, 26) X(POINT11, 27) X(POINT12, 28) X(POINT13, 29)         \
    X(POINT14, 30) X(POINT15, 31) X(POINT16, 32) X(POINT17, 33) X(POINT18, 34) X(POINT19, 35) X(POINT20, 36)      \
    X(RECYCLE, 37) X(SNACK, 38) X(BANHKEM1, 39) X(SOUP, 40) X(TRAYSOUP, 41) X(COFFEE1, 42) X(COFFEE2, 43)         \
    X(COFFEE3, 44) X(CONCHAS, 45) X(MACHINECONCHAS, 46) X(SAUSAGE, 47) X(PAYMENT, 48) X(COCNUOC, 49)              \
    X(modeTopBar, 50) X(typeTopBar, 51) X(coditionTopbar, 52) X(ComboTopbar, 53) X(coinTips, 54)                 \
    X(timeWait, 55) X(cupCakeGamePlay, 56) X(comboMax, 57) X(ButtonNeedMore, 58) X(TxtCoinTopBar, 59)            \
    X(Level2, 60) X(Level4, 61) X(ButtonPlay, 62) X(TextHeart, 63) X(TextTimeHeart, 64) X(ButtonShop, 65)        \
    X(ButtonBoot, 66) X(ButtonBuyBoot, 67) X(ButtonTapGem, 68) X(ButtonUpgradeLS, 69) X(ItemUpgrade, 70)         \
    X(ClickUpgrade, 71) X(LevelCupcake, 72) X(LevelX2, 73) X(LevelPatience, 74) X(ButtonDecorate, 75)            \
    X(BoostX2, 76) X(cusPatience, 77) X(btnPatience, 78) X(LevelReplay, 79) X(LevelFastCooking, 80)              \
    X(LevelNofire, 81) X(BoostNofire, 82) X(BoostFastCooking, 83) X(LevelBootDouble, 84) X(BoostDouble, 85)      \
    X(ButtonNSC, 86) X(tabCarrot, 87) X(ButtonCloseUpgrade, 88) X(ButtonSocial, 89) X(BtnJoinTeam, 90)           \
    X(BtnRankSocial, 91) X(btnTopPlayers, 92) X(btnAskHeartSocial, 93) X(btnMissionDecorate, 94)                 \
    X(btnDoItMission, 95) X(btnChoose, 96) X(btnBackMapDecorate, 97) X(FirstMission, 98) X(GiftDaily1, 99)       \
    X(imgCoinTopbar, 100) X(btnExchangeCoin, 101) X(LevelBoost4, 102) X(LevelBoost11, 103)                       \
    X(LevelBoost12, 104) X(Boost11, 105) X(Boost12, 106) X(Boost4, 107) X(weeklyGift, 108) X(dailyGift, 109)     \
    X(btnDaily, 110) X(freeSSP, 111) X(lockSSP, 112) X(QuestionSSP, 113) X(PanRes1, 114) X(LevelBoost26, 115)    \
    X(Boost26, 116) X(combogameWin, 117) X(JuiceRes2, 118) X(timeWait3, 119) X(Level3, 120) X(InfoUpgrade, 121)  \
    X(ItemMachineJuice, 122) X(ItemDonut, 123) X(MAINFOOD1, 124) X(MAINFOOD2, 125) X(MACHINE1, 126)              \
    X(RewardAds, 127) X(DiamondAvailable, 128) X(LastGiftPopupAds, 129) X(timeWait2, 130) X(btnMiniGame, 131)    \
    X(btnPlayMiniGame, 132) X(MACHINE2, 133) X(MACHINE3, 134) X(MACHINE4, 135) X(PANCREAM, 136)                  \
    X(NewResGiftBox, 137) X(NewResGiftBox_Hand, 138)

// Scoped, so timeWait can be 55 here and 4 in UIFocusTypeGM without a clash. A cast from a table
// number isn't checked by the language: 139 would convert and match no enumerator.
enum class PosTarget : int { PosTarget_LIST(GRILLMOOR_ENUM_VALUE) };
GRILLMOOR_ENUM_TEXT_DECL(PosTarget)

enum class UIFocusTypeGM : int { none = 0, Circle = 1, TwoCircle = 2, Button = 3, timeWait = 4, Bubble = 5, ThreeCircle = 6 };
