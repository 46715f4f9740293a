/*
 * Copies the ad tables of the database into static state that the rest of the game reads, partly
 * in GameSetting and partly in this class. Keyed tables become maps that replace the previous one
 * whole, while single-row tables are spread over separate settings. Most loaders run once in the
 * start-up batch, where the user types must come before the free boosters, whose table depends on
 * the player's ad segment. The ad reward depends on the number of ads watched, so its loader picks
 * a row from that count on each call.
 */
#include "data/database/ConnectDBAds.h"

#include <array>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingAds.h"
#include "data/database/ConnectDB.h"
#include "data/database/IAPStarterKit.h"
#include "data/database/RowReader.h"
#include "data/store/DataUtils.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"

namespace {

// The interstitial rows of one engine are not the next one's: it reads its own, or shows none.
const bool forgetOnReset = (engine::Engine::AddResetListener([] { GameSetting::dicAds.clear(); }), true);

}  // namespace

void ConnectDBAds::LoadTypeUser() {
    GameSetting::dicTypeUser = ReadKeyedRows<ItemTypeUser>(ConnectDB::LoadTable("TypeUser"), "TypeUser");
}

// Segments count from 1 and the array from 0, so segment 1 gives "AdsTypeF0" and segment 6 gives
// tables[5], "AdsTypeI3". Anything outside 1 to 11, such as 0 or 12, falls back to "AdsTypeF0".
std::string ConnectDBAds::FreeBoostAdsTableFor(int segment) {
    static const std::array<const char*, 11> tables{"AdsTypeF0", "AdsTypeF1",  "AdsTypeF2",  "AdsTypeF3",
                                                    "AdsTypeI1", "AdsTypeI3",  "AdsTypeI10", "AdsTypeI20",
                                                    "AdsTypeI50", "AdsTypeI100", "AdsTypeI200"};
    if (segment < 1 || segment > 11) return tables[0];
    return tables[static_cast<size_t>(segment - 1)];
}

void ConnectDBAds::LoadFreeBoostAdsData() {
    const std::string table = FreeBoostAdsTableFor(GameSettingAds::LoadTypeAds());
    _tableFreeBoostAds = ReadKeyedRows<TableFreeBoostAds>(ConnectDB::LoadTable(table), table);
}

void ConnectDBAds::LoadRewardAdsMap() {
    dicRewardAdsMap = ReadKeyedRows<ItemRewardAdsMap>(ConnectDB::LoadTable("RewardAdsMap"), "RewardAdsMap");
}

void ConnectDBAds::LoadAdsInter() {
    // The reset listener above empties this map, so after an engine reset it stays empty until
    // this loader runs again.
    GameSetting::dicAds = ReadKeyedRows<ItemAdsInter>(ConnectDB::LoadTable("RemoteAdsInter"), "RemoteAdsInter");
}

void ConnectDBAds::LoadRemoteAdsReward() {
    dicRemoteAdsReward =
        ReadKeyedRows<ItemRemoteAdsReward>(ConnectDB::LoadTable("RemoteAdsReward"), "RemoteAdsReward");
}

void ConnectDBAds::LoadMaxAds() {
    const TableAds row = ReadSingleRow<TableAds>(ConnectDB::LoadTable("Ads"), "Ads");
    GameSetting::MaxWatchAds = row.VideoAds;
    GameSetting::BtnAdsMap = row.BtnAdsmap;
    GameSetting::RewardAdsMapMin = row.Reward_BtnAdsmap_min;
    GameSetting::RewardAdsMapMax = row.Reward_BtnAdsmap_max;
}

void ConnectDBAds::LoadRateAds() {
    const TableRateAds row = ReadSingleRow<TableRateAds>(ConnectDB::LoadTable("RateAds"), "RateAds");
    GameSetting::Rate_Num = row.Rate_Num;
    GameSetting::Ads_Num = row.Ads_Num;
    GameSetting::State_AdsWin = row.Ads_Gamewin;
    GameSetting::Ads_On = row.Ads_On;
    GameSetting::SP_Num = row.SP_Num;
    GameSetting::SP_On = row.SP_On;
    TimeCallAds = row.TimeLoadAds;
}

void ConnectDBAds::LoadShowSPRest() {
    const std::map<int, TableSPRest> rows = ReadKeyedRows<TableSPRest>(ConnectDB::LoadTable("SPRest"), "SPRest");
    // Row ids 1 to 9 fill slots 0 to 8 of SP_Res. A missing row leaves its slot unchanged and the
    // loop goes on, so one gap does not affect the other restaurants.
    for (int id = 1; id <= 9; ++id) {
        auto it = rows.find(id);
        if (it == rows.end()) {
            engine::Log::Warning("SPRest has no row " + std::to_string(id) + ": that restaurant keeps its switch");
            continue;
        }
        SP_Res[static_cast<size_t>(id - 1)] = it->second.Status;
    }
}

void ConnectDBAds::LoadAdsDecoMission() {
    // A list that is already held is kept, so a repeated call does not read the table again.
    if (GameSetting::_AdsDecoMission) return;
    GameSetting::_AdsDecoMission = ReadRowList<AdsDecoMission>(ConnectDB::LoadTable("AdsDecoMission"), "AdsDecoMission");
}

void ConnectDBAds::LoadUnlockButton() {
    const UnlockButton row = ReadSingleRow<UnlockButton>(ConnectDB::LoadTable("UnlockButton"), "UnlockButton");
    OpenAdsBalloon = row.Open_Button_AdsBalloon;
    ConnectDBAds::Open_Button_AdsMap = row.Open_Button_AdsMap;
    IAPStarterKit::OpenStarterKit = row.StarterKit;
}

void ConnectDBAds::LoadRewardWatchAdsRate() {
    // The table is read once and kept, but an empty result is tried again at the next call.
    if (_tableRewardVideo.empty()) {
        _tableRewardVideo = ReadKeyedRows<TableRewardVideo>(ConnectDB::LoadTable("RewardWatchVideo"), "RewardWatchVideo");
    }
    const int views = GameSetting::WatchAds.get();
    // Rows are keyed by the view about to happen: after 2 watched ads, row 3 is used.
    auto it = _tableRewardVideo.find(views + 1);
    // Past the last step the one before the last is repeated.
    if (it == _tableRewardVideo.end()) it = _tableRewardVideo.find(static_cast<int>(_tableRewardVideo.size()) - 1);
    // Reached when the fallback finds nothing either, as with an empty table, where it looks for
    // key -1. Returning here keeps the iterator from being read at end().
    if (it == _tableRewardVideo.end()) {
        engine::Log::WarningOnce("RewardWatchVideo.Missing", "RewardWatchVideo has no row for view " + std::to_string(views + 1) +
                                 ": the map's ad reward keeps its values");
        return;
    }
    GameSetting::CoinADS = it->second.Coins;
    GameSetting::GemADS = it->second.Gems;
    GameSetting::PercentGemAds = it->second.percent1;
}

// Covers 27 keys, "WatchAdsGamewin1_1" to "WatchAdsGamewin3_9". The names must match the ones used
// when saving, or the old entries stay behind.
void ConnectDBAds::DeleteKeyWatchAdsGamewin() {
    for (int world = 1; world <= 3; ++world) {
        for (int index = 1; index <= 9; ++index) {
            const std::string key = "WatchAdsGamewin" + std::to_string(world) + "_" + std::to_string(index);
            if (DataUtils::HasKey(key)) DataUtils::DeleteKey(key);
        }
    }
}
