/*
 * Fills the advertising row structs from a table, one ReadRow overload per row type, so the type
 * of the row picks the list of columns. Each call pairs a column name with the member of the same
 * name, and the member's type decides whether a number or text is asked for. A new column needs
 * both a member in the header and a line here.
 */
#include "data/database/AdsTableRows.h"

#include "data/database/RowReader.h"

void ReadRow(RowReader& r, TableFreeBoostAds& row) {
    // The text in quotes is the name looked up in the table, so renaming a member does not require
    // changing it, while changing the text asks for a different column.
    r.Field("ID", row.ID);
    r.Field("Quantity", row.Quantity);
    r.Field("Time", row.Time);
    r.Field("Reward", row.Reward);
    r.Field("Res1", row.Res1);
    r.Field("Res2", row.Res2);
    r.Field("Res3", row.Res3);
    r.Field("Res4", row.Res4);
    r.Field("Res5", row.Res5);
    r.Field("Res6", row.Res6);
    r.Field("Res7", row.Res7);
    r.Field("Res8", row.Res8);
    r.Field("Res9", row.Res9);
    r.Field("Res10", row.Res10);
}

void ReadRow(RowReader& r, ItemRewardAdsMap& row) {
    r.Field("ID", row.ID);
    r.Field("Type", row.Type);
    r.Field("NumStep", row.NumStep);
    // Both lists are read as raw text; splitting them at the commas is left to whoever uses the
    // row.
    r.Field("LstIDReward", row.LstIDReward);
    r.Field("LstNumReward", row.LstNumReward);
    r.Field("TimeRest", row.TimeRest);
}

void ReadRow(RowReader& r, ItemRemoteAdsReward& row) {
    r.Field("ID", row.ID);
    r.Field("Type", row.Type);
    r.Field("MoreCoins", row.MoreCoins);
    r.Field("Heart", row.Heart);
    r.Field("PopupBoost", row.PopupBoost);
    r.Field("MoreGems", row.MoreGems);
    r.Field("X2Win", row.X2Win);
    r.Field("X2DailyBonus", row.X2DailyBonus);
    r.Field("X2Gem", row.X2Gem);
    // The spelling of this key, like that of "SpinWhell" below, is part of the lookup and has to
    // match the table.
    r.Field("ExchanceCoin", row.ExchanceCoin);
    r.Field("DailyTaskChange", row.DailyTaskChange);
    r.Field("SpinWhell", row.SpinWhell);
    r.Field("DecorateReward", row.DecorateReward);
    r.Field("ChangeDecor", row.ChangeDecor);
    r.Field("Card", row.Card);
    r.Field("NoadsInter", row.NoadsInter);
    r.Field("DailyWeekly", row.DailyWeekly);
    r.Field("X2SpeedUpgrade", row.X2SpeedUpgrade);
    r.Field("DelayShow", row.DelayShow);
}

void ReadRow(RowReader& r, TableAds& row) {
    r.Field("ID", row.ID);
    r.Field("VideoAds", row.VideoAds);
    r.Field("BtnAdsmap", row.BtnAdsmap);
    r.Field("Reward_BtnAdsmap_min", row.Reward_BtnAdsmap_min);
    r.Field("Reward_BtnAdsmap_max", row.Reward_BtnAdsmap_max);
}

void ReadRow(RowReader& r, TableRateAds& row) {
    r.Field("ID", row.ID);
    r.Field("Rate_Num", row.Rate_Num);
    r.Field("Ads_Num", row.Ads_Num);
    r.Field("Ads_Gamewin", row.Ads_Gamewin);
    r.Field("Ads_On", row.Ads_On);
    r.Field("SP_Num", row.SP_Num);
    r.Field("SP_On", row.SP_On);
    r.Field("StateRate", row.StateRate);
    r.Field("Ads_Gamepause", row.Ads_Gamepause);
    r.Field("AdsPause", row.AdsPause);
    // The one fractional column of this row; the others are whole numbers.
    r.Field("TimeLoadAds", row.TimeLoadAds);
}

void ReadRow(RowReader& r, TableSPRest& row) {
    r.Field("ID", row.ID);
    r.Field("Name", row.Name);
    r.Field("Status", row.Status);
}

void ReadRow(RowReader& r, TableRewardVideo& row) {
    r.Field("ID", row.ID);
    r.Field("Coins", row.Coins);
    r.Field("Gems", row.Gems);
    r.Field("percent1", row.percent1);
}

void ReadRow(RowReader& r, UnlockButton& row) {
    // This row has no ID column, unlike the other rows read here.
    r.Field("Open_Button_AdsMap", row.Open_Button_AdsMap);
    r.Field("Open_Button_AdsBalloon", row.Open_Button_AdsBalloon);
    r.Field("StarterKit", row.StarterKit);
}
