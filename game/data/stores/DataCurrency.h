#pragma once
// Everything the player owns that is not tied to one world or restaurant: gems, the heart capacity
// and heart timers, the thirteen booster counts and the end times of unlimited boosters, cards and
// stars, avatar-reward flags and the player-segment values. Always the store "cr".
#include <any>
#include <map>
#include <string>
#include <string_view>

#include "core/events/SharedEnums.h"
#include "data/store/DataManagerBase.h"
#include "data/stores/CurrencyKey.h"

class DataCurrency : public DataManagerBase {
public:
    using AnalyticDatas = std::map<std::string, std::any>;
    using Key = DataKey::CurrencyKey;

    std::string StorageKeyPrefix() const override { return "cr"; }

    // Gems and boosters never go below 0: a negative value is stored as 0.
    int Gems() { return GetInt(Key::PlayerGem); }
    void SetGems(int value) { SetInt(Key::PlayerGem, Clamped(value)); }
    int PlayerMaxHeart() { return GetInt(Key::PlayerMaxHeart, 5); }
    void SetPlayerMaxHeart(int value) { SetInt(Key::PlayerMaxHeart, value); }

    int Boost1() { return GetBoost(BOOST_TYPE::BOOST1); }
    void SetBoost1(int value) { SetBoost(BOOST_TYPE::BOOST1, value); }
    int Boost2() { return GetBoost(BOOST_TYPE::BOOST2); }
    void SetBoost2(int value) { SetBoost(BOOST_TYPE::BOOST2, value); }
    int Boost3() { return GetBoost(BOOST_TYPE::BOOST3); }
    void SetBoost3(int value) { SetBoost(BOOST_TYPE::BOOST3, value); }
    int Boost4() { return GetBoost(BOOST_TYPE::BOOST4); }
    void SetBoost4(int value) { SetBoost(BOOST_TYPE::BOOST4, value); }
    int Boost5() { return GetBoost(BOOST_TYPE::BOOST5); }
    void SetBoost5(int value) { SetBoost(BOOST_TYPE::BOOST5, value); }
    int Boost6() { return GetBoost(BOOST_TYPE::BOOST6); }
    void SetBoost6(int value) { SetBoost(BOOST_TYPE::BOOST6, value); }
    int Boost7() { return GetBoost(BOOST_TYPE::BOOST7); }
    void SetBoost7(int value) { SetBoost(BOOST_TYPE::BOOST7, value); }
    int Boost8() { return GetBoost(BOOST_TYPE::BOOST8); }
    void SetBoost8(int value) { SetBoost(BOOST_TYPE::BOOST8, value); }
    int Boost9() { return GetBoost(BOOST_TYPE::BOOST9); }
    void SetBoost9(int value) { SetBoost(BOOST_TYPE::BOOST9, value); }
    int Boost10() { return GetBoost(BOOST_TYPE::BOOST10); }
    void SetBoost10(int value) { SetBoost(BOOST_TYPE::BOOST10, value); }
    int Boost11() { return GetBoost(BOOST_TYPE::BOOST11); }
    void SetBoost11(int value) { SetBoost(BOOST_TYPE::BOOST11, value); }
    int Boost12() { return GetBoost(BOOST_TYPE::BOOST12); }
    void SetBoost12(int value) { SetBoost(BOOST_TYPE::BOOST12, value); }
    int Boost26() { return GetBoost(BOOST_TYPE::BOOST26); }
    void SetBoost26(int value) { SetBoost(BOOST_TYPE::BOOST26, value); }
    // The count of one booster (its default stored on first read); 0 and no write outside 0..12.
    int GetBoost(BOOST_TYPE type);
    void SetBoost(BOOST_TYPE type, int value);

    int TotalCard() { return GetInt(Key::TotalCard, 6); }
    void SetTotalCard(int value) { SetInt(Key::TotalCard, value); }
    int TotalStars() { return GetInt(Key::TotalStars); }
    void SetTotalStars(int value) { SetInt(Key::TotalStars, value); }
    int TotalLevelMiniGamePullPin() { return GetInt(Key::TotalLevelMiniGamePullPin, 1); }
    void SetTotalLevelMiniGamePullPin(int value) { SetInt(Key::TotalLevelMiniGamePullPin, value); }
    int CountPurchase() { return GetInt(Key::CountPurchase); }
    void SetCountPurchase(int value) { SetInt(Key::CountPurchase, value); }
    int indexName() { return GetInt(Key::indexName, 0); }
    void SetindexName(int value) { SetInt(Key::indexName, value); }
    // Both keyed by CurrencyKey::change_key as it stands at the call.
    int ExChanged() { return GetInt(std::string(Key::ExChanged) + Key::change_key); }
    void SetExChanged(int value) { SetInt(std::string(Key::ExChanged) + Key::change_key, value); }
    int ExChangeAds() { return GetInt(std::string(Key::ExChangeAds) + Key::change_key); }
    void SetExChangeAds(int value) { SetInt(std::string(Key::ExChangeAds) + Key::change_key, value); }

    float TotalPurchases() { return GetFloat(Key::TotalPurchase); }
    void SetTotalPurchases(float value) { SetFloat(Key::TotalPurchase, value); }

    // Time texts "yyyy/MM/dd HH:mm:ss".
    std::string TimeHeart() { return GetString(Key::TimeHeart, ""); }
    void SetTimeHeart(std::string_view value) { SetString(Key::TimeHeart, value); }
    std::string TimeHeartInfinity() { return GetString(Key::TimeHeartInfinity, ""); }
    void SetTimeHeartInfinity(std::string_view value) { SetString(Key::TimeHeartInfinity, value); }
    std::string Boost1_Inf() { return GetString(Key::Boost1_Inf, ""); }
    void SetBoost1_Inf(std::string_view value) { SetString(Key::Boost1_Inf, value); }
    std::string Boost3_Inf() { return GetString(Key::Boost3_Inf, ""); }
    void SetBoost3_Inf(std::string_view value) { SetString(Key::Boost3_Inf, value); }
    std::string Boost6_Inf() { return GetString(Key::Boost6_Inf, ""); }
    void SetBoost6_Inf(std::string_view value) { SetString(Key::Boost6_Inf, value); }
    std::string Boost11_Inf() { return GetString(Key::Boost11_Inf, ""); }
    void SetBoost11_Inf(std::string_view value) { SetString(Key::Boost11_Inf, value); }
    std::string Boost26_Inf() { return GetString(Key::Boost26_Inf, ""); }
    void SetBoost26_Inf(std::string_view value) { SetString(Key::Boost26_Inf, value); }

    // Avatar-reward flags: "owned" once unlocked.
    std::string FrameAvarDefaul() { return GetString(Key::FrameDefaul); }
    void SetFrameAvarDefaul(std::string_view value) { SetString(Key::FrameDefaul, value); }
    std::string Frame_pawlet() { return GetString(Key::Frame_pawlet); }
    void SetFrame_pawlet(std::string_view value) { SetString(Key::Frame_pawlet, value); }
    std::string Avartar_pawlet_1() { return GetString(Key::Avatar_pawlet_1); }
    void SetAvartar_pawlet_1(std::string_view value) { SetString(Key::Avatar_pawlet_1, value); }
    std::string Avartar_pawlet_2() { return GetString(Key::Avatar_pawlet_2); }
    void SetAvartar_pawlet_2(std::string_view value) { SetString(Key::Avatar_pawlet_2, value); }
    std::string Avartar_pawlet_3() { return GetString(Key::Avatar_pawlet_3); }
    void SetAvartar_pawlet_3(std::string_view value) { SetString(Key::Avatar_pawlet_3, value); }
    std::string Emoji_pawlet_1() { return GetString(Key::Emoji_pawlet_1); }
    void SetEmoji_pawlet_1(std::string_view value) { SetString(Key::Emoji_pawlet_1, value); }
    std::string Emoji_pawlet_2() { return GetString(Key::Emoji_pawlet_2); }
    void SetEmoji_pawlet_2(std::string_view value) { SetString(Key::Emoji_pawlet_2, value); }
    std::string Emoji_pawlet_3() { return GetString(Key::Emoji_pawlet_3); }
    void SetEmoji_pawlet_3(std::string_view value) { SetString(Key::Emoji_pawlet_3, value); }

    std::string TimeActiveGame() { return GetString(Key::TimeActiveGame, ""); }
    void SetTimeActiveGame(std::string_view value) { SetString(Key::TimeActiveGame, value); }
    std::string TimeLoginGame() { return GetString(Key::TimeLoginGame, ""); }
    void SetTimeLoginGame(std::string_view value) { SetString(Key::TimeLoginGame, value); }
    std::string TypeUser() { return GetString(Key::TypeUser, "KM"); }
    void SetTypeUser(std::string_view value) { SetString(Key::TypeUser, value); }
    // "Minnow", "Dolphine" or "Whale".
    std::string TypeUserIAP() { return GetString(Key::TypeUserIAP, "Minnow"); }
    void SetTypeUserIAP(std::string_view value) { SetString(Key::TypeUserIAP, value); }
    std::string NoAds() { return GetString(Key::NoAds, ""); }
    void SetNoAds(std::string_view value) { SetString(Key::NoAds, value); }
    std::string FPE_CLAIM() { return GetString(Key::FPE_CLAIM, ""); }
    void SetFPE_CLAIM(std::string_view value) { SetString(Key::FPE_CLAIM, value); }
    std::string FPE_CONFIRM() { return GetString(Key::FPE_CONFIRM, ""); }
    void SetFPE_CONFIRM(std::string_view value) { SetString(Key::FPE_CONFIRM, value); }
    std::string FPE_CODE() { return GetString(Key::FPE_CODE, ""); }
    void SetFPE_CODE(std::string_view value) { SetString(Key::FPE_CODE, value); }

    // Adds the gems and credits them to the earned-gems achievement and daily task.
    void AddGem(int gem, bool updateImmediately = false);
    void CostGem(int gem, const AnalyticDatas* analyticDatas = nullptr, bool updateImmediately = false);
    // Sets a booster count; with updateImmediately the currency listeners hear of it.
    void SetBooster(BOOST_TYPE type, int delta, const AnalyticDatas* analyticDatas = nullptr,
                    bool updateImmediately = false);
    // Adds to a booster count and reports the change. With a non-empty analyticDatas the change is
    // also reported as earned or spent, and an earned booster gets "total_earn" (its earlier count
    // of earnings) put into analyticDatas.
    void AddBooster(BOOST_TYPE type, int delta, std::string_view Definition, std::string_view typeTracking,
                    AnalyticDatas* analyticDatas = nullptr, bool updateImmediately = false,
                    CURRENCY_CHANGE_TYPE currencyChangeType = CURRENCY_CHANGE_TYPE::EARNED);
    // The thirteen booster counts added up.
    int TotalBoost();
    // Extends an unlimited booster (REWARD_TYPE 28 to 32) by `value` seconds; a lapsed one restarts
    // from now. Other types, and an end time that does not parse, change nothing.
    void AddBoostInfi(REWARD_TYPE type, int value, std::string_view Definition = {},
                      std::string_view typeTracking = {});

    // The booster's name in analytics; "SPUPER_COOK" outside 0..12.
    static std::string_view TrackingName(BOOST_TYPE type);
    // The end-time key of an unlimited booster; null for any other reward.
    static const char* InfiniteKey(REWARD_TYPE type);

    // A sum of amounts held in 0..INT_MAX, so amounts read from tables never overflow an int.
    static int Clamped(long long value);
};
