/*
 * Pins the event names and their numbers to a table written out by hand. The first test converts
 * each row from name to number and back, the second compares the enumeration's own table with it
 * row by row, and the third tries near misses and numbers out of range. Adding, renaming or
 * renumbering an event means changing this table in the same step, and the rows must stay in
 * number order because the second test matches them by position.
 */
#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "core/events/EventName.h"

namespace {

// One expected row. The number is written out rather than taken from the enumerator, since a value
// read from the enumeration would always agree with itself.
struct NamedNumber {
    const char* name;
    int number;
};

// Templates and saved listener configurations name events by text; these must never drift.
constexpr NamedNumber kEvents[] = {
    {"NONE", 0}, {"MoreGemIAP", 1}, {"PassAchievement", 2}, {"ClickBtnMission", 3},
    {"ShowMission", 4}, {"ClickBuyHeart", 5}, {"HideCombo", 6}, {"SwitchScene", 7},
    {"ClaimMissionItem", 8}, {"ReOpenMissionPop", 9}, {"ShowRewardMSB", 10},
    {"HidePopbarCard", 11}, {"ShowTopbarCard", 12}, {"ShowLevelScreen", 13}, {"ShowFindKey", 14},
    {"ShowCustomerAds", 15}, {"ShowAchievementNotice", 16}, {"ShowHelpPerPack", 17},
    {"ShowUnlockLevel", 18}, {"ShowTuslevel7", 19}, {"ShowTusCupcakeMap", 20},
    {"ShowTusDecorate", 21}, {"ShowTusDailybonus", 22}, {"clickbtnMenu", 23}, {"ClickBtnMap", 24},
    {"ClickBtnMail", 25}, {"ClickBtnShop", 26}, {"ClickBtnSetting", 27}, {"ClickBtnSpin", 28},
    {"ClickBtnAchievement", 29}, {"ClickBtnBackpack", 30}, {"clickBtnSocial", 31},
    {"ClickClaimDailyBonus", 32}, {"ClickBtnCupcake", 33}, {"ClickBtnStarterKit", 34},
    {"ClickBtnLogin", 35}, {"ClickBtnShowProfiles", 36}, {"ClickBtnVideo", 37},
    {"ClickBtnResort", 38}, {"ChangeActiveBtnVideoDeActive", 39}, {"ChangeActiveBtnVideo", 40},
    {"ChangeTextTimeVideo", 41}, {"ChangeTextNumVideo", 42}, {"ChangeActiveobjectvideo", 43},
    {"ChangeTextNumMail", 44}, {"ChangeActiveObjectnumMail", 45},
    {"ChangeActiveImgNoticeLoggined", 46}, {"ClickBtnPiggyBank", 47}, {"ChangeProgressRes1", 48},
    {"ChangeProgressRes2", 49}, {"ChangeProgressRes3", 50}, {"ChangeProgressRes4", 51},
    {"ChangeProgressRes5", 52}, {"ChangeProgressRes6", 53}, {"ChangeProgressRes7", 54},
    {"ChangeProgressRes8", 55}, {"ChangeProgressRes9", 56}, {"clickBtnPreviousWorld", 57},
    {"clickBtnNextWorld", 58}, {"RunEffectGemPiggyBank", 59}, {"UpdateTextGembtnPiggy", 60},
    {"ClickBtnEvent", 61}, {"ShowRewardEventPopup", 62}, {"ShowReviewRewardEvent", 63},
    {"CloseEventLevelPlay", 64}, {"RunEffectCoinGemWin", 65}, {"AutoclaimRewardEventMiss", 66},
    {"WinLevel", 67}, {"ShowIntroEvent", 68}, {"ShowTutEvent1", 69}, {"ShowEventPage", 70},
    {"ShowEventLeaderB", 71}, {"InitCoinTips", 72}, {"ClickBtnGiftEventLD", 73},
    {"ShowNumLikeTopbar", 74}, {"SendCoinPriceFood", 75}, {"InitCoinPrice", 76},
    {"InitDishDW", 77}, {"RunAnimBtnGiftLeaderBEvent", 78}, {"PlusCusEvent", 79},
    {"ActionCompHideEventReward", 80}, {"ShowTutEvent2", 81}, {"ClickAdsButton", 82},
    {"ClickTutCupcakeStep1", 83}, {"CompCoinFoodGamePlay", 84}, {"ClickTutIFStep1", 85},
    {"FinishFlyHeart", 86}, {"EventSpineBoxReward", 87}, {"FlyLikeGameplay", 88},
    {"PlusHeart", 89}, {"InitFullStar", 90}, {"ChangeLanguage", 91}, {"UseBoost12Gamepause", 92},
    {"ChangeSizeMainCamera", 93}, {"ChangeActiveNoticeMenu", 94}, {"PlusCoin", 95},
    {"PlusGem", 96}, {"DestroyPopup", 97}, {"ClickItemLockRes", 98}, {"ShowNavi", 99},
    {"HideNavi", 100}, {"HideCurrentCameraCanvas", 101}, {"ActiveDecorate", 102},
    {"animShowbtncloseShop", 103}, {"ActiveWatchAdsTopbarmapCoin", 104}, {"ShowGameWin", 105},
    {"PlaySoundOpenFood", 106}, {"ClickbtnDoit", 107}, {"ChangeOptionItemDecorate", 108},
    {"ChooseOptionItemDecorate", 109}, {"BackMap", 110}, {"CompDownBundleDecorate", 111},
    {"ShowBupbleGemoption", 112}, {"EventTutDecorate", 113}, {"ChangeActiveNoticeSpin", 114},
    {"AnimCoinTopbar", 115}, {"AnimGemTopbar", 116}, {"ChangeActiveCoomingSoon", 117},
    {"InitButtonAds", 118}, {"ChangeActiveHandNewWorld", 119}, {"BuyExchanceShop", 120},
    {"UsingBoost11", 121}, {"BlockClickChooseDeco", 122}, {"UpdateQuatinyBoost", 123},
    {"UpdateBoostGameLost", 124}, {"TriggerUpgrade", 125}, {"ScaleIcontyleTopbar", 126},
    {"ScaleIconModeTopbar", 127}, {"ScaleIconConditionTopbar", 128}, {"NoticeFF", 129},
    {"LoadAdsDone", 130}, {"DestroyHand", 131}, {"ShowHand", 132}, {"ResetIsClick", 133},
    {"SetHandError", 134}, {"DestroyHandError", 135}, {"AutoServe", 136},
    {"AutoServeStorage", 137}, {"DisableNoAdsIcon", 138}, {"AnimRes", 139}, {"AnimLandMask", 140},
    {"DownloadRes", 141}, {"ActiveButtonDownLoad", 142}, {"ObjectUpgradeMap", 143},
    {"DisableButonDownload", 144}, {"UpgradeItem", 145}, {"UnlockGift", 146}, {"InitGift", 147},
    {"DestroyGift", 148}, {"ScrollMap", 149}, {"UpdateUI", 150}, {"ReloadGreatDeal", 151},
    {"ReloadFeaturePack", 152}, {"AnimUnlockRes", 153}, {"PurchaseAttachOffer", 154},
    {"ScoreEarned", 155}, {"ScoreChanged", 156},
};

TEST(EventNameVocabulary, EveryNameHasItsNumberBothWays) {
    // Catches an event that was added to the enumeration but not here, which the loop alone would
    // miss because it visits only the rows of this table.
    ASSERT_EQ(std::size(kEvents), static_cast<size_t>(EventNameCount));
    for (const NamedNumber& row : kEvents) {
        // Adds the event name to any failure in this pass, as the checks below would otherwise
        // show only numbers.
        SCOPED_TRACE(row.name);
        // Reset for each row, so a parse that reports success without writing a value leaves 0 and
        // fails on every row but the first.
        EventName parsed = EventName::NONE;
        ASSERT_TRUE(EnumParse(row.name, parsed));
        EXPECT_EQ(static_cast<int>(parsed), row.number);
        // The way back starts from the number in the table, not from parsed, so a mistake in one
        // direction can't hide a mistake in the other.
        EXPECT_EQ(EnumName(static_cast<EventName>(row.number)), row.name);
    }
    EXPECT_EQ(EnumNames(EventName{}).size(), std::size(kEvents));
}

// The enumeration's own table: numbers 0 to 156 in order, every name distinct and the one above.
TEST(EventNameVocabulary, RealTableRunsZeroTo156InOrderWithoutRepeats) {
    const auto table = EnumNames(EventName{});
    // Fatal on purpose: the loop uses the same index for both tables and would read past the end
    // of kEvents if the enumeration had more rows.
    ASSERT_EQ(table.size(), std::size(kEvents));
    // Holds views, not copies, of the names; table outlives the set's use in the loop.
    std::set<std::string_view> seen;
    for (size_t i = 0; i < table.size(); ++i) {
        // Position and number must agree, which rules out gaps and rows out of order: index 99 has
        // to be ShowNavi with number 99.
        EXPECT_EQ(table[i].value, static_cast<int>(i));
        EXPECT_EQ(table[i].name, kEvents[i].name) << i;
        // insert() returns false in second when the name is already there, so a repeat fails at
        // its second appearance.
        EXPECT_TRUE(seen.insert(table[i].name).second) << table[i].name;
    }
}

// Capitals in these names are irregular, so the exact spelling matters: "clickbtnMenu" starts with
// a small c, while "ClickBtnMap" starts with a capital.
TEST(EventNameVocabulary, LookupIsExactAndCaseSensitive) {
    EventName value = EventName::NONE;
    EXPECT_TRUE(EnumParse("clickbtnMenu", value));
    EXPECT_EQ(value, EventName::clickbtnMenu);
    EXPECT_EQ(static_cast<int>(value), 23);
    // Each of the four texts below misses a real name narrowly or is empty. The last has a
    // trailing space, which shows that input isn't trimmed.
    EXPECT_FALSE(EnumParse("ClickbtnMenu", value));
    EXPECT_FALSE(EnumParse("clickBtnMap", value));
    EXPECT_FALSE(EnumParse("", value));
    EXPECT_FALSE(EnumParse("ShowNavi ", value));
    EXPECT_EQ(value, EventName::clickbtnMenu);  // a failed lookup leaves the value alone
    // 157 is one past the last number, 156, and -1 is one before the first. Both give an empty
    // name instead of a neighbour's.
    EXPECT_EQ(EnumName(static_cast<EventName>(157)), "");
    EXPECT_EQ(EnumName(static_cast<EventName>(-1)), "");
}

}  // namespace
