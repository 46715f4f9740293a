#include "data/database/EventTableRows.h"

#include "data/database/RowReader.h"

void ReadRow(RowReader& r, SeasonPassItemData& row) {
    r.Field("ID", row.ID);
    r.Field("Point", row.Point);
    r.Field("TypeRewardBuy", row.TypeRewardBuy);
    r.Field("CountRewardBuy", row.CountRewardBuy);
    r.Field("TypeRewardFree", row.TypeRewardFree);
    r.Field("CountRewardFree", row.CountRewardFree);
    r.Field("TypeFameBuy", row.TypeFameBuy);
    r.Field("TypeFameFree", row.TypeFameFree);
    r.Field("TypeBundle", row.TypeBundle);
    r.Field("SpecialReward", row.SpecialReward);
}

void ReadRow(RowReader& r, LastGiftSSPData& row) {
    r.Field("ID", row.ID);
    r.Field("Point", row.Point);
    r.Field("TypeReward", row.TypeReward);
    r.Field("CountReward", row.CountReward);
    r.Field("TypeFame", row.TypeFame);
    r.Field("TypeBundle", row.TypeBundle);
    r.Field("levelx3Point", row.levelx3Point);
}

void ReadRow(RowReader& r, TableIAPRewardSSP& row) {
    r.Field("Gem", row.Gem);
    r.Field("Coin", row.Coin);
    r.Field("Boost", row.Boost);
    r.Field("Sale1", row.Sale1);
    r.Field("Sale2", row.Sale2);
}

void ReadRow(RowReader& r, RemoteSSP& row) {
    r.Field("ID", row.ID);
    r.Field("TimeOn", row.TimeOn);
    r.Field("TimeOff", row.TimeOff);
}

void ReadRow(RowReader& r, FoodFestData& row) {
    r.Field("Status", row.Status);
    r.Field("Point1", row.Point1);
    r.Field("Point2", row.Point2);
    r.Field("Point3", row.Point3);
    r.Field("TypeReward1", row.TypeReward1);
    r.Field("CountReward1", row.CountReward1);
    r.Field("TypeReward2", row.TypeReward2);
    r.Field("CountReward2", row.CountReward2);
    r.Field("TypeReward3", row.TypeReward3);
    r.Field("CountReward3", row.CountReward3);
}

void ReadRow(RowReader& r, TableRemoteMiniGame& row) {
    r.Field("levelShow", row.levelShow);
    r.Field("ShowBtnMap", row.ShowBtnMap);
}

void ReadRow(RowReader& r, TableinfoMiniGamePullPin& row) {
    r.Field("Level", row.Level);
    r.Field("ModePin", row.ModePin);
    r.Field("LevelMode", row.LevelMode);
    r.Field("Goal", row.Goal);
    r.Field("NumReal", row.NumReal);
    r.Field("NumFake", row.NumFake);
    r.Field("LevelUnlock", row.LevelUnlock);
    r.Field("MapUnlock", row.MapUnlock);
    r.Field("ListIDReward", row.ListIDReward);
    r.Field("NumReward", row.NumReward);
}

void ReadRow(RowReader& r, TableRemoteInfoRacing& row) {
    r.Field("TimeStarBot1", row.TimeStarBot1);
    r.Field("TimeStarBot2", row.TimeStarBot2);
    r.Field("TimeStarBot3", row.TimeStarBot3);
    r.Field("TimeStarBot4", row.TimeStarBot4);
}
