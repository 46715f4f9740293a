/*
 * Pins the names and numbers of the shared enumerations, so that renaming or renumbering an
 * enumerator by accident fails a test. The expected values are written out by hand and compared
 * with what EnumName, EnumParse and a plain cast return. The two conversions built on these
 * enumerations, RewardToBoost and BoostKeyName, are checked in the same way.
 */
#include <gtest/gtest.h>

#include "core/events/SharedEnums.h"

namespace {

TEST(SharedEnums, RewardsConvertToTheirBooster) {
    // Rewards 1 to 12 sit one above their boosters, so reward 1 gives booster 0 and reward 12
    // gives booster 11.
    for (int reward = 1; reward <= 12; ++reward) {
        auto boost = RewardToBoost(static_cast<REWARD_TYPE>(reward));
        ASSERT_TRUE(boost.has_value()) << reward;
        EXPECT_EQ(static_cast<int>(*boost), reward - 1);
    }
    // Outside that run of twelve and so checked by itself. The digits in an enumerator's name are
    // not its value either: BOOST26 is number 12.
    EXPECT_EQ(RewardToBoost(REWARD_TYPE::HelpingHand), BOOST_TYPE::BOOST26);
    EXPECT_EQ(static_cast<int>(BOOST_TYPE::BOOST26), 12);
    // These rewards have no booster, and the empty optional says so. A caller has to test the
    // result before using it, since 0 is a real booster number.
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

// Texts and numbers that leave the program (analytics, shop keys), each read from the enumeration.
struct TextCase {
    // The first pair is what the test expects, the second what the enumeration gives.
    std::string_view text;
    int number;
    std::string_view actualText;
    int actualNumber;
};

// Takes any of the enumerations and turns the value into plain text and a plain number, so that
// unrelated types fit into one table.
template <class E>
TextCase Reported(std::string_view text, int number, E value) {
    return {text, number, EnumName(value), static_cast<int>(value)};
}

TEST(SharedEnums, ReportedNamesAndNumbers) {
    // The same name can carry different numbers in different enumerations: ButtonGreen is 3 in
    // TYPE_TEXT but 2 in TYPE_OUTLINE_SHADOW, and Profile is 26 and 22. A number therefore means
    // something only together with its type.
    const TextCase cases[] = {
        Reported("EARN", 0, TYPE_ECONOMY::EARN),
        Reported("BOUGHT", 2, TYPE_ECONOMY::BOUGHT),
        Reported("FORCESET", 3, TYPE_ECONOMY::FORCESET),
        Reported("EARNED", 1, CURRENCY_CHANGE_TYPE::EARNED),
        Reported("EMAIL_FORCESET", 4, CURRENCY_CHANGE_TYPE::EMAIL_FORCESET),
        Reported("AUTO_SHOW", 1, TYPE_POPUP::AUTO_SHOW),
        Reported("CLOSE", 1, STATE_POPUP::CLOSE),
        Reported("SceneGamePlay", 2, STATUSGAME::SceneGamePlay),
        Reported("SceneDecorate", 3, STATUSGAME::SceneDecorate),
        Reported("Coins", 14, REWARD_TYPE::Coins),
        Reported("keys", 16, REWARD_TYPE::keys),
        Reported("HelpingHand_Inf", 32, REWARD_TYPE::HelpingHand_Inf),
        Reported("NO_CUSTOMER_LEAVE", 6, GameSupport::LEVEL_TYPE::NO_CUSTOMER_LEAVE),
        Reported("BOOST", 2, GameSupport::TAB_IAP::BOOST),
        Reported("Bezier_Random", 11, Grillmoor::Base::Animation::GiftMoveType::Bezier_Random),
        Reported("MACHINE4", 36, TypeMovePos::MACHINE4),
        Reported("PANCREAM", 35, TypeMovePos::PANCREAM),
        Reported("POINT20", 25, TypeMovePos::POINT20),
        Reported("ButtonGreen", 3, TYPE_TEXT::ButtonGreen),
        Reported("ButtonGreen", 2, TYPE_OUTLINE_SHADOW::ButtonGreen),
        Reported("PopupError", 76, NamePopups::PopupError),
        Reported("LevelScreen", 65, NamePopups::LevelScreen),
        Reported("SpriteAtlas", 5, TypeFileAsset::SpriteAtlas),
        Reported("Right", 3, TipDirection::Right),
        Reported("Profile", 22, TYPE_OUTLINE_SHADOW::Profile),
        Reported("Profile", 26, TYPE_TEXT::Profile),
    };
    for (const TextCase& c : cases) {
        // Each check prints the expected other half on failure, which identifies the row.
        EXPECT_EQ(c.actualText, c.text) << c.number;
        EXPECT_EQ(c.actualNumber, c.number) << c.text;
    }
}

TEST(SharedEnums, ReservedNumbersHaveNoName) {
    EXPECT_EQ(EnumName(static_cast<Grillmoor::Base::Animation::GiftMoveType>(10)), "");
    // A gap inside the enumeration: 64 has no name although 65 is LevelScreen. Closing the gap
    // would shift the numbers after it.
    EXPECT_EQ(EnumName(static_cast<NamePopups>(64)), "");
    EXPECT_EQ(EnumNames(NamePopups{}).size(), 102u);
    EXPECT_EQ(EnumNames(REWARD_TYPE{}).size(), 33u);
}

TEST(SharedEnums, NamesParseBack) {
    REWARD_TYPE reward{};
    ASSERT_TRUE(EnumParse("Avar_pawlet_2", reward));
    EXPECT_EQ(static_cast<int>(reward), 21);
    // Parsing is case-sensitive: the enumerator is spelt Coins, so this text is refused through
    // the return value.
    EXPECT_FALSE(EnumParse("coins", reward));
    STATUSGAME status{};
    ASSERT_TRUE(EnumParse("SceneMap", status));
    EXPECT_EQ(status, STATUSGAME::SceneMap);
}

}  // namespace
