#pragma once
// Integer enumerations shared by several subsystems. Numbers are fixed (stored and sent to the
// server) and names are fixed (analytics fields, store keys, shop keys), so each list below is the
// single source of both the values and their texts.
#include <optional>
#include <string>
#include <string_view>

#include "core/events/EnumText.h"

#define REWARD_TYPE_LIST(X) \
    X(HeartIntiny, 0) \
    X(SupperCook, 1) \
    X(CookDouble, 2) \
    X(DoubleCoins, 3) \
    X(FastServe, 4) \
    X(Patiance, 5) \
    X(FastCooking, 6) \
    X(NMC, 7) \
    X(NMT, 8) \
    X(ndChance, 9) \
    X(Cupcake, 10) \
    X(EasyCombo, 11) \
    X(MusicPlayer, 12) \
    X(Heart, 13) \
    X(Coins, 14) \
    X(Gems, 15) \
    X(keys, 16) \
    X(Card, 17) \
    X(Medal, 18) \
    X(Frame_pawlet, 19) \
    X(Avar_pawlet_1, 20) \
    X(Avar_pawlet_2, 21) \
    X(Avar_pawlet_3, 22) \
    X(Emoji_pawlet_1, 23) \
    X(Emoji_pawlet_2, 24) \
    X(Emoji_pawlet_3, 25) \
    X(HelpingHand, 26) \
    X(NoAds, 27) \
    X(SupperCook_Inf, 28) \
    X(DoubleCoins_Inf, 29) \
    X(FastCooking_Inf, 30) \
    X(EasyCombo_Inf, 31) \
    X(HelpingHand_Inf, 32)

// What a reward grants; 1 to 12 and 26 are the boosters of that number.
enum class REWARD_TYPE : int { REWARD_TYPE_LIST(GRILLMOOR_ENUM_VALUE) };
GRILLMOOR_ENUM_TEXT_DECL(REWARD_TYPE)

#define BOOST_TYPE_LIST(X) \
    X(BOOST1, 0) \
    X(BOOST2, 1) \
    X(BOOST3, 2) \
    X(BOOST4, 3) \
    X(BOOST5, 4) \
    X(BOOST6, 5) \
    X(BOOST7, 6) \
    X(BOOST8, 7) \
    X(BOOST9, 8) \
    X(BOOST10, 9) \
    X(BOOST11, 10) \
    X(BOOST12, 11) \
    X(BOOST26, 12)

// The thirteen booster counters of the currency store: booster n is n - 1, booster 26 is 12.
enum class BOOST_TYPE : int { BOOST_TYPE_LIST(GRILLMOOR_ENUM_VALUE) };
GRILLMOOR_ENUM_TEXT_DECL(BOOST_TYPE)

#define TYPE_ECONOMY_LIST(X) \
    X(EARN, 0) \
    X(SPENT, 1) \
    X(BOUGHT, 2) \
    X(FORCESET, 3)

// The kind of a coin or gem change, reported to analytics by name.
enum class TYPE_ECONOMY : int { TYPE_ECONOMY_LIST(GRILLMOOR_ENUM_VALUE) };
GRILLMOOR_ENUM_TEXT_DECL(TYPE_ECONOMY)

#define CURRENCY_CHANGE_TYPE_LIST(X) \
    X(PURCHASE, 0) \
    X(EARNED, 1) \
    X(SPENT, 2) \
    X(EMAIL_GIFT, 3) \
    X(EMAIL_FORCESET, 4)

// The reason recorded with a change of a booster count, reported by name.
enum class CURRENCY_CHANGE_TYPE : int { CURRENCY_CHANGE_TYPE_LIST(GRILLMOOR_ENUM_VALUE) };
GRILLMOOR_ENUM_TEXT_DECL(CURRENCY_CHANGE_TYPE)

#define TYPE_POPUP_LIST(X) \
    X(CLICK_OPEN, 0) \
    X(AUTO_SHOW, 1)

// How a popup was opened, reported by name.
enum class TYPE_POPUP : int { TYPE_POPUP_LIST(GRILLMOOR_ENUM_VALUE) };
GRILLMOOR_ENUM_TEXT_DECL(TYPE_POPUP)

#define STATE_POPUP_LIST(X) \
    X(OPEN, 0) \
    X(CLOSE, 1)

// The popup moment reported, by name.
enum class STATE_POPUP : int { STATE_POPUP_LIST(GRILLMOOR_ENUM_VALUE) };
GRILLMOOR_ENUM_TEXT_DECL(STATE_POPUP)

#define STATUSGAME_LIST(X) \
    X(SceneDownload, 0) \
    X(SceneMap, 1) \
    X(SceneGamePlay, 2) \
    X(SceneDecorate, 3)

// The kind of scene running, reported by name.
enum class STATUSGAME : int { STATUSGAME_LIST(GRILLMOOR_ENUM_VALUE) };
GRILLMOOR_ENUM_TEXT_DECL(STATUSGAME)

#define LEVEL_TYPE_LIST(X) \
    X(NONE, 0) \
    X(COIN, 1) \
    X(LIKE, 2) \
    X(DISH, 3) \
    X(NO_BURN, 4) \
    X(NO_RECYLE, 5) \
    X(NO_CUSTOMER_LEAVE, 6) \
    X(COMBO, 7)

namespace GameSupport {
// A level's goal (1 to 3) or condition (4 to 6).
enum class LEVEL_TYPE : int { LEVEL_TYPE_LIST(GRILLMOOR_ENUM_VALUE) };
GRILLMOOR_ENUM_TEXT_DECL(LEVEL_TYPE)
}  // namespace GameSupport

#define TAB_IAP_LIST(X) \
    X(BUNDLES, 0) \
    X(GEM, 1) \
    X(BOOST, 2)

namespace GameSupport {
// The shop tab to open.
enum class TAB_IAP : int { TAB_IAP_LIST(GRILLMOOR_ENUM_VALUE) };
GRILLMOOR_ENUM_TEXT_DECL(TAB_IAP)
}  // namespace GameSupport

#define TipDirection_LIST(X) \
    X(Up, 0) \
    X(Down, 1) \
    X(Left, 2) \
    X(Right, 3)

// The side a tooltip points to.
enum class TipDirection : int { TipDirection_LIST(GRILLMOOR_ENUM_VALUE) };
GRILLMOOR_ENUM_TEXT_DECL(TipDirection)

#define TypeFileAsset_LIST(X) \
    X(None, 0) \
    X(ObjectTemplate, 1) \
    X(SkeletalAnimation, 2) \
    X(Sprite, 3) \
    X(Audio, 4) \
    X(SpriteAtlas, 5)

// The kind of asset taken from a downloaded content bundle.
enum class TypeFileAsset : int { TypeFileAsset_LIST(GRILLMOOR_ENUM_VALUE) };
GRILLMOOR_ENUM_TEXT_DECL(TypeFileAsset)

#define GiftMoveType_LIST(X) \
    X(Linear, 0) \
    X(Bezier, 1) \
    X(Multi_Bezier_Expand, 2) \
    X(Disappear, 3) \
    X(ZoomIn, 4) \
    X(FlyUp, 5) \
    X(Fade, 6) \
    X(Multi_Bezier_Appear, 7) \
    X(Multi_Bezier_Numerous, 8) \
    X(Multi_Bezier_Double, 9) \
    X(Bezier_Random, 11)

namespace Grillmoor::Base::Animation {
// The flight path of a flying reward icon; 10 is reserved.
enum class GiftMoveType : int { GiftMoveType_LIST(GRILLMOOR_ENUM_VALUE) };
GRILLMOOR_ENUM_TEXT_DECL(GiftMoveType)
}  // namespace Grillmoor::Base::Animation

#define TypeMovePos_LIST(X) \
    X(PAN1, 0) \
    X(PAN2, 1) \
    X(PAN3, 2) \
    X(PAN4, 3) \
    X(PAN5, 4) \
    X(PAN6, 5) \
    X(POINT1, 6) \
    X(POINT2, 7) \
    X(POINT3, 8) \
    X(POINT4, 9) \
    X(POINT5, 10) \
    X(POINT6, 11) \
    X(POINT7, 12) \
    X(POINT8, 13) \
    X(POINT9, 14) \
    X(POINT10, 15) \
    X(POINT11, 16) \
    X(POINT12, 17) \
    X(POINT13, 18) \
    X(POINT14, 19) \
    X(POINT15, 20) \
    X(POINT16, 21) \
    X(POINT17, 22) \
    X(POINT18, 23) \
    X(POINT19, 24) \
    X(POINT20, 25) \
    X(MACHINE1, 26) \
    X(MACHINE2, 27) \
    X(MACHINE3, 28) \
    X(MAINFOOD1, 29) \
    X(MAINFOOD2, 30) \
    X(MAINFOOD3, 31) \
    X(TRAYFOOD, 32) \
    X(TRAYDRINK, 33) \
    X(MACHINEDRINK, 34) \
    X(PANCREAM, 35) \
    X(MACHINE4, 36)

// The kitchen position an item moves to; MACHINE4 came last, after PANCREAM.
enum class TypeMovePos : int { TypeMovePos_LIST(GRILLMOOR_ENUM_VALUE) };
GRILLMOOR_ENUM_TEXT_DECL(TypeMovePos)

#define TYPE_TEXT_LIST(X) \
    X(None, 0) \
    X(Header, 1) \
    X(Content, 2) \
    X(ButtonGreen, 3) \
    X(ButtonRed, 4) \
    X(ButtonYellow, 5) \
    X(ButtonGrey, 6) \
    X(ButtonBlue, 7) \
    X(AdsReward, 8) \
    X(TopbarMap, 9) \
    X(ContentNumber, 10) \
    X(titleAchie, 11) \
    X(AchieComplete, 12) \
    X(ContentAchie, 13) \
    X(HeaderWelcomePack, 14) \
    X(DailyTaskContent, 15) \
    X(MaxUpgrade, 16) \
    X(ButtonPink, 17) \
    X(Loading, 18) \
    X(LoadingDefaut, 19) \
    X(TextGreen, 20) \
    X(TextViolet, 21) \
    X(TextTrangVienTim, 22) \
    X(HeaderSpecial, 23) \
    X(HeaderMega, 24) \
    X(FPE, 25) \
    X(Profile, 26)

// The text style a label gets (font, colour, outline, shadow).
enum class TYPE_TEXT : int { TYPE_TEXT_LIST(GRILLMOOR_ENUM_VALUE) };
GRILLMOOR_ENUM_TEXT_DECL(TYPE_TEXT)

#define TYPE_OUTLINE_SHADOW_LIST(X) \
    X(None, 0) \
    X(Header, 1) \
    X(ButtonGreen, 2) \
    X(ButtonRed, 3) \
    X(ButtonYellow, 4) \
    X(ButtonGrey, 5) \
    X(ButtonBlue, 6) \
    X(AdsReward, 7) \
    X(titleAchie, 8) \
    X(AchieComplete, 9) \
    X(HeaderWelcomePack, 10) \
    X(DailyTaskContent, 11) \
    X(ButtonPink, 12) \
    X(Loading, 13) \
    X(LoadingDefaut, 14) \
    X(TextGreen, 15) \
    X(TextTrangVienTim, 16) \
    X(HeaderSpecial, 17) \
    X(HeaderMega, 18) \
    X(FPE, 19) \
    X(Leaderboard, 20) \
    X(ScoreLB, 21) \
    X(Profile, 22)

// The outline and shadow style of a text; numbered apart from TYPE_TEXT.
enum class TYPE_OUTLINE_SHADOW : int { TYPE_OUTLINE_SHADOW_LIST(GRILLMOOR_ENUM_VALUE) };
GRILLMOOR_ENUM_TEXT_DECL(TYPE_OUTLINE_SHADOW)

#define NamePopups_LIST(X) \
    X(Setting, 0) \
    X(Language, 1) \
    X(WatchVideo, 2) \
    X(Heart, 3) \
    X(OpenDecoInfo, 4) \
    X(MiniTopbar, 5) \
    X(Upgrade, 6) \
    X(NameUser, 7) \
    X(Fashion, 8) \
    X(UIWarningHandle, 9) \
    X(ConvertCoinToGem, 10) \
    X(UIAchievement, 11) \
    X(LimitedOffer, 12) \
    X(HelperPack, 13) \
    X(WelcomePack, 14) \
    X(SuperWelcomePack, 15) \
    X(GroupRewardIAP, 16) \
    X(UIGiftCodeHandle, 17) \
    X(RewardFB, 18) \
    X(loadingOut, 19) \
    X(DailyBonus_IAPShopSmall, 20) \
    X(SpinWheel, 21) \
    X(CustomerAds, 22) \
    X(FindKey, 23) \
    X(UnlockLevel, 24) \
    X(UICupcakePupup, 25) \
    X(WorldMap, 26) \
    X(Tutkey, 27) \
    X(IAPStarterKit, 28) \
    X(UnlockNewWorld, 29) \
    X(DeletePrefs, 30) \
    X(Tutcard, 31) \
    X(UIPopupLoginFB, 32) \
    X(MyFriends, 33) \
    X(UIMailbox, 34) \
    X(UISocial, 35) \
    X(UIProfile, 36) \
    X(AchievementNotice, 37) \
    X(ParentAchieItems, 38) \
    X(ShopController, 39) \
    X(ParentEffect, 40) \
    X(ProcessLoading, 41) \
    X(MissionComplete, 42) \
    X(MoreTicket, 43) \
    X(Mission, 44) \
    X(DecoPanel, 45) \
    X(PiggyBankManage, 46) \
    X(EventPage, 47) \
    X(EventLeaderboard, 48) \
    X(EventRewardPopup, 49) \
    X(EventReviewReward, 50) \
    X(EventLevelPlay, 51) \
    X(PopupTutPiggy, 52) \
    X(EventIntro, 53) \
    X(PopupIAPAds, 54) \
    X(ShopAI, 55) \
    X(EventTutContent, 56) \
    X(NewRestaurant, 57) \
    X(UINoInternetEvent, 58) \
    X(DailyBonus, 59) \
    X(PopupTutBonusLevel, 60) \
    X(TutorialReplayPopup, 61) \
    X(RewardIAP2020, 62) \
    X(BoxReward2020, 63) \
    X(LevelScreen, 65) \
    X(FullStar, 66) \
    X(Nojob, 67) \
    X(MegaPack, 68) \
    X(DailyTask, 69) \
    X(Help, 70) \
    X(LoadingBlack, 71) \
    X(FreeCoins, 72) \
    X(MissionNew, 73) \
    X(SelectOption, 74) \
    X(ReviewRewardMSB, 75) \
    X(PopupError, 76) \
    X(PopupUnlockSocial, 77) \
    X(Backpack, 78) \
    X(CongratDecorate, 79) \
    X(ComingSoon, 80) \
    X(MysteryGift, 81) \
    X(RewardedInterstitialAds, 82) \
    X(RewaredInterAdsError, 83) \
    X(FirstPurchaseController, 84) \
    X(DownLoadBundleMap, 85) \
    X(ExchanceCoinShop, 86) \
    X(ErrorChance, 87) \
    X(DownLoadBundleDecorate, 88) \
    X(ChooseDecorate, 89) \
    X(DownloadBundleRestaurant, 90) \
    X(NoticeErrorChooseData, 91) \
    X(WhatNew, 92) \
    X(WelcomeBack, 93) \
    X(SeasonPassControl, 94) \
    X(RewardPopupSSP, 95) \
    X(BoxRewardSSP, 96) \
    X(DontGiveUp, 97) \
    X(ChangeProfile, 98) \
    X(MerryChristMas, 99) \
    X(GreatDeal, 100) \
    X(UIRestartGameplay, 101) \
    X(UIGameWinMiniGamePullPin, 102)

// The identity of each popup; 64 is reserved.
enum class NamePopups : int { NamePopups_LIST(GRILLMOOR_ENUM_VALUE) };
GRILLMOOR_ENUM_TEXT_DECL(NamePopups)

// The booster a reward grants: REWARD_TYPE 1 to 12 give BOOST_TYPE 0 to 11, HelpingHand gives
// BOOST26; every other reward grants no booster.
std::optional<BOOST_TYPE> RewardToBoost(REWARD_TYPE reward);

// The lower-case booster name that forms store keys ("boost_earn_" + "boost7").
std::string BoostKeyName(BOOST_TYPE boost);
