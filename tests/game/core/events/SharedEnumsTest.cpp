#include <gtest/gtest.h>

#include "core/events/SharedEnums.h"

namespace {

TEST(SharedEnums, RewardsConvertToTheirBooster) {
    for (int reward = 1; reward <= 12; ++reward) {
        auto boost = RewardToBoost(static_cast<REWARD_TYPE>(reward));
        ASSERT_TRUE(boost.has_value()) << reward;
        EXPECT_EQ(static_cast<int>(*boost), reward - 1);
    }
    EXPECT_EQ(RewardToBoost(REWARD_TYPE::HelpingHand), BOOST_TYPE::BOOST26);
    EXPECT_EQ(static_cast<int>(BOOST_TYPE::BOOST26), 12);
    for (REWARD_TYPE none : {REWARD_TYPE::HeartIntiny, REWARD_TYPE::Heart, REWARD_TYPE::Coins, REWARD_TYPE::Gems,
                             REWARD_TYPE::Card, REWARD_TYPE::NoAds, REWARD_TYPE::HelpingHand_Inf,
                             REWARD_TYPE::SupperCook_Inf})
        EXPECT_FALSE(RewardToBoost(none).has_value()) << EnumName(none);
}

TEST(SharedEnums, BoosterStoreNamesAreLowerCase) {
    EXPECT_EQ("boost_earn_" + BoostKeyName(BOOST_TYPE::BOOST7), "boost_earn_boost7");
    EXPECT_EQ(BoostKeyName(BOOST_TYPE::BOOST26), "boost26");
    EXPECT_EQ(BoostKeyName(BOOST_TYPE::BOOST1), "boost1");
}

// Texts that leave the program (analytics, shop keys), with their numbers.
struct TextCase {
    std::string_view text;
    int number;
    std::string_view actual;
};

TEST(SharedEnums, ReportedNamesAndNumbers) {
    const TextCase cases[] = {
        {"EARN", 0, EnumName(TYPE_ECONOMY::EARN)},
        {"BOUGHT", 2, EnumName(TYPE_ECONOMY::BOUGHT)},
        {"FORCESET", 3, EnumName(TYPE_ECONOMY::FORCESET)},
        {"EARNED", 1, EnumName(CURRENCY_CHANGE_TYPE::EARNED)},
        {"EMAIL_FORCESET", 4, EnumName(CURRENCY_CHANGE_TYPE::EMAIL_FORCESET)},
        {"AUTO_SHOW", 1, EnumName(TYPE_POPUP::AUTO_SHOW)},
        {"CLOSE", 1, EnumName(STATE_POPUP::CLOSE)},
        {"SceneGamePlay", 2, EnumName(STATUSGAME::SceneGamePlay)},
        {"SceneDecorate", 3, EnumName(STATUSGAME::SceneDecorate)},
        {"Coins", 14, EnumName(REWARD_TYPE::Coins)},
        {"keys", 16, EnumName(REWARD_TYPE::keys)},
        {"HelpingHand_Inf", 32, EnumName(REWARD_TYPE::HelpingHand_Inf)},
        {"NO_CUSTOMER_LEAVE", 6, EnumName(GameSupport::LEVEL_TYPE::NO_CUSTOMER_LEAVE)},
        {"BOOST", 2, EnumName(GameSupport::TAB_IAP::BOOST)},
        {"Bezier_Random", 11, EnumName(Grillmoor::Base::Animation::GiftMoveType::Bezier_Random)},
        {"MACHINE4", 36, EnumName(TypeMovePos::MACHINE4)},
        {"PANCREAM", 35, EnumName(TypeMovePos::PANCREAM)},
        {"POINT20", 25, EnumName(TypeMovePos::POINT20)},
        {"ButtonGreen", 3, EnumName(TYPE_TEXT::ButtonGreen)},
        {"ButtonGreen", 2, EnumName(TYPE_OUTLINE_SHADOW::ButtonGreen)},
        {"PopupError", 76, EnumName(NamePopups::PopupError)},
        {"LevelScreen", 65, EnumName(NamePopups::LevelScreen)},
        {"SpriteAtlas", 5, EnumName(TypeFileAsset::SpriteAtlas)},
        {"Right", 3, EnumName(TipDirection::Right)},
    };
    for (const TextCase& c : cases) EXPECT_EQ(c.actual, c.text) << c.number;
    EXPECT_EQ(static_cast<int>(TypeMovePos::MACHINE4), 36);
    EXPECT_EQ(static_cast<int>(NamePopups::LevelScreen), 65);
    EXPECT_EQ(static_cast<int>(TYPE_OUTLINE_SHADOW::Profile), 22);
    EXPECT_EQ(static_cast<int>(TYPE_TEXT::Profile), 26);
}

TEST(SharedEnums, ReservedNumbersHaveNoName) {
    EXPECT_EQ(EnumName(static_cast<Grillmoor::Base::Animation::GiftMoveType>(10)), "");
    EXPECT_EQ(EnumName(static_cast<NamePopups>(64)), "");
    EXPECT_EQ(EnumNames(NamePopups{}).size(), 102u);
    EXPECT_EQ(EnumNames(REWARD_TYPE{}).size(), 33u);
}

TEST(SharedEnums, NamesParseBack) {
    REWARD_TYPE reward{};
    ASSERT_TRUE(EnumParse("Avar_pawlet_2", reward));
    EXPECT_EQ(static_cast<int>(reward), 21);
    EXPECT_FALSE(EnumParse("coins", reward));
    STATUSGAME status{};
    ASSERT_TRUE(EnumParse("SceneMap", status));
    EXPECT_EQ(status, STATUSGAME::SceneMap);
}

}  // namespace
