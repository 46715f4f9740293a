/*
 * Instantiates the text definitions of the shared enums from their value lists, each in its enum's
 * namespace, and converts rewards to boosters and boosters to key names.
 */
#include "core/events/SharedEnums.h"

#include <cctype>

GRILLMOOR_ENUM_TEXT_DEF(REWARD_TYPE, REWARD_TYPE_LIST)

GRILLMOOR_ENUM_TEXT_DEF(BOOST_TYPE, BOOST_TYPE_LIST)

GRILLMOOR_ENUM_TEXT_DEF(TYPE_ECONOMY, TYPE_ECONOMY_LIST)

GRILLMOOR_ENUM_TEXT_DEF(CURRENCY_CHANGE_TYPE, CURRENCY_CHANGE_TYPE_LIST)

GRILLMOOR_ENUM_TEXT_DEF(TYPE_POPUP, TYPE_POPUP_LIST)

GRILLMOOR_ENUM_TEXT_DEF(STATE_POPUP, STATE_POPUP_LIST)

GRILLMOOR_ENUM_TEXT_DEF(STATUSGAME, STATUSGAME_LIST)

namespace GameSupport {
GRILLMOOR_ENUM_TEXT_DEF(LEVEL_TYPE, LEVEL_TYPE_LIST)
}  // namespace GameSupport

namespace GameSupport {
GRILLMOOR_ENUM_TEXT_DEF(TAB_IAP, TAB_IAP_LIST)
}  // namespace GameSupport

GRILLMOOR_ENUM_TEXT_DEF(TipDirection, TipDirection_LIST)

GRILLMOOR_ENUM_TEXT_DEF(TypeFileAsset, TypeFileAsset_LIST)

namespace Grillmoor::Base::Animation {
GRILLMOOR_ENUM_TEXT_DEF(GiftMoveType, GiftMoveType_LIST)
}  // namespace Grillmoor::Base::Animation

GRILLMOOR_ENUM_TEXT_DEF(TypeMovePos, TypeMovePos_LIST)

GRILLMOOR_ENUM_TEXT_DEF(TYPE_TEXT, TYPE_TEXT_LIST)

GRILLMOOR_ENUM_TEXT_DEF(TYPE_OUTLINE_SHADOW, TYPE_OUTLINE_SHADOW_LIST)

GRILLMOOR_ENUM_TEXT_DEF(NamePopups, NamePopups_LIST)

std::optional<BOOST_TYPE> RewardToBoost(REWARD_TYPE reward) {
    const int value = static_cast<int>(reward);
    // The two numberings are offset by one: reward 7 gives 6, which is BOOST7. Zero is a heart
    // reward, so the range starts at 1.
    if (value >= 1 && value <= 12) return static_cast<BOOST_TYPE>(value - 1);
    // Subtracting one from 26 would give 25, which no BOOST_TYPE has, hence a case of its own.
    if (reward == REWARD_TYPE::HelpingHand) return BOOST_TYPE::BOOST26;
    return std::nullopt;
}

std::string BoostKeyName(BOOST_TYPE boost) {
    std::string text(EnumName(boost));
    // std::tolower is undefined for negative values other than EOF, so each char passes through
    // unsigned char first.
    for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}
