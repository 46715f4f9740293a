/*
 * Fixes the exact text under which each currency value is stored, so a changed literal makes reads
 * miss whatever was saved under the old one. The literals follow no single pattern and several
 * differ from their constant's name, so code should go through the constants. Most are complete
 * keys, while ExChanged and ExChangeAds are prefixes that DataCurrency joins with change_key at
 * each call.
 */
#pragma once
// The keys of the currency store, one constant per key, and the suffix of the coin-exchange keys.
#include <string>

namespace DataKey {

struct CurrencyKey {
    static constexpr const char* PlayerGem = "pg";
    static constexpr const char* PlayerMaxHeart = "PlayerMaxHeart";
    static constexpr const char* Boost1 = "boost1";
    static constexpr const char* Boost2 = "boost2";
    static constexpr const char* Boost3 = "boost3";
    static constexpr const char* Boost4 = "boost4";
    static constexpr const char* Boost5 = "boost5";
    static constexpr const char* Boost6 = "boost6";
    static constexpr const char* Boost7 = "boost7";
    static constexpr const char* Boost8 = "boost8";
    static constexpr const char* Boost9 = "boost9";
    static constexpr const char* Boost10 = "boost10";
    static constexpr const char* Boost11 = "boost11";
    static constexpr const char* Boost12 = "boost12";
    // Follows Boost12 directly: the number in a key name is not the booster's index, and this one
    // sits at index 12.
    static constexpr const char* Boost26 = "boost26";
    static constexpr const char* TotalCard = "total_card";
    static constexpr const char* TotalStars = "total_stars";
    static constexpr const char* TotalLevelMiniGamePullPin = "TotalLevelMiniGamePullPin";
    static constexpr const char* CountPurchase = "count_purchase";
    // The stored text differs from the constant, and DataCurrency keeps an int under it, not a
    // name.
    static constexpr const char* indexName = "nameBot";
    // A prefix: with change_key "a" the full key is "ExChanged__a", so each suffix has its own
    // value.
    static constexpr const char* ExChanged = "ExChanged__";
    static constexpr const char* ExChangeAds = "ExChangeAds_";
    static constexpr const char* TotalPurchase = "total_purchase";
    // The final 1 is part of the stored key, here and in the next constant.
    static constexpr const char* TimeHeart = "time_heart1";
    static constexpr const char* TimeHeartInfinity = "time_heart_infinity1";
    // Holds an end time as text, apart from the count kept under "boost1"; the two keys differ in
    // case as well as suffix.
    static constexpr const char* Boost1_Inf = "Boost1_Inf";
    static constexpr const char* Boost3_Inf = "Boost3_Inf";
    static constexpr const char* Boost6_Inf = "Boost6_Inf";
    static constexpr const char* Boost11_Inf = "Boost11_Inf";
    static constexpr const char* Boost26_Inf = "Boost26_Inf";
    // The spelling is part of the stored key, so correcting it would orphan the saved flag.
    static constexpr const char* FrameDefaul = "FrameDefaul";
    static constexpr const char* Frame_pawlet = "Frame_pawlet";
    static constexpr const char* Avatar_pawlet_1 = "Avatar_pawlet_1";
    static constexpr const char* Avatar_pawlet_2 = "Avatar_pawlet_2";
    static constexpr const char* Avatar_pawlet_3 = "Avatar_pawlet_3";
    static constexpr const char* Emoji_pawlet_1 = "Emoji_pawlet_1";
    static constexpr const char* Emoji_pawlet_2 = "Emoji_pawlet_2";
    static constexpr const char* Emoji_pawlet_3 = "Emoji_pawlet_3";
    static constexpr const char* TimeActiveGame = "TimeActiveGame1";
    static constexpr const char* TimeLoginGame = "TimeLogin_1";
    static constexpr const char* TypeUser = "TypeUser";
    static constexpr const char* TypeUserIAP = "TypeUserIAP";
    static constexpr const char* NoAds = "NoAds";
    static constexpr const char* FPE_CLAIM = "FPE_CLAIM";
    static constexpr const char* FPE_CONFIRM = "FPE_CONFIRM";
    static constexpr const char* FPE_CODE = "FPE_CODE";

    // Set by the caller right before it reads or writes ExChanged or ExChangeAds.
    static inline std::string change_key;
};

}  // namespace DataKey
