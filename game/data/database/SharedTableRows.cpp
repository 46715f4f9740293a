/*
 * Fills seven row types from JSON rows, one ReadRow overload for each type. The table readers in
 * RowReader.h default-construct a row, wrap the JSON object in a RowReader and call ReadRow, and
 * overload resolution on the row type picks the function here. Each Field call stands alone, so
 * the order of the calls does not matter and a missing member costs only its own field.
 */
#include "core/rows/AdsDecoMission.h"
#include "core/rows/GiftboxLandmarkData.h"
#include "core/rows/ItemAdsInter.h"
#include "core/rows/ItemExchanceCoinData.h"
#include "core/rows/ItemTypeUser.h"
#include "core/rows/TableItemRacing.h"
#include "core/rows/TableRewardRacing.h"
#include "data/database/RowReader.h"

// The string is the name in the data and the second argument is the C++ member, so a member can be
// renamed freely, while a changed string silently leaves the field at its default.
void ReadRow(RowReader& r, ItemAdsInter& row) {
    r.Field("ID", row.ID);
    r.Field("Type", row.Type);
    r.Field("LevelUnlock", row.LevelUnlock);
    r.Field("CountWin", row.CountWin);
    r.Field("CountLose", row.CountLose);
    r.Field("CountPause", row.CountPause);
    r.Field("NumAds", row.NumAds);
    r.Field("Delayshow", row.Delayshow);
    r.Field("DelayshowWinLose", row.DelayshowWinLose);
    r.Field("DelayshowPause", row.DelayshowPause);
}

void ReadRow(RowReader& r, ItemTypeUser& row) {
    r.Field("ID", row.ID);
    r.Field("Type", row.Type);
    r.Field("Keys", row.Keys);
    r.Field("Price", row.Price);
}

// The three Type/NumType pairs are flat members, not a list: a row that gives only the first pair
// keeps the defaults in the other two.
void ReadRow(RowReader& r, AdsDecoMission& row) {
    r.Field("ID", row.ID);
    r.Field("NumAds", row.NumAds);
    r.Field("Type1", row.Type1);
    r.Field("NumType1", row.NumType1);
    r.Field("Type2", row.Type2);
    r.Field("NumType2", row.NumType2);
    r.Field("Type3", row.Type3);
    r.Field("NumType3", row.NumType3);
    r.Field("TimeDelay", row.TimeDelay);
}

void ReadRow(RowReader& r, GiftboxLandmarkData& row) {
    r.Field("ID", row.ID);
    r.Field("Type", row.Type);
    r.Field("Quantity", row.Quantity);
}

// index and ID are separate numbers in the data; neither is derived from the other.
void ReadRow(RowReader& r, ItemExchanceCoinData& row) {
    r.Field("index", row.index);
    r.Field("ID", row.ID);
    r.Field("Ads", row.Ads);
    r.Field("MaxValue", row.MaxValue);
    r.Field("CoinPrice", row.CoinPrice);
}

void ReadRow(RowReader& r, TableItemRacing& row) {
    r.Field("Name", row.Name);
    r.Field("TimeChange", row.TimeChange);
    r.Field("TimeMin", row.TimeMin);
    r.Field("TimeMax", row.TimeMax);
}

void ReadRow(RowReader& r, TableRewardRacing& row) {
    r.Field("Rank", row.Rank);
    r.Field("WinLevel", row.WinLevel);
    r.Field("Coins", row.Coins);
    r.Field("Gems", row.Gems);
    r.Field("intHeart", row.intHeart);
    // Nothing here compares this member with LstQuantityReward, so a row may carry one without the
    // other.
    r.Field("LstIDBoost", row.LstIDBoost);
    r.Field("LstQuantityReward", row.LstQuantityReward);
}
