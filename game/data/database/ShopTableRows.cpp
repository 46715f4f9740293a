/*
 * Turns the JSON rows of the shop, pack and piggy bank tables into their structs, one ReadRow
 * overload per row type. The readers in RowReader.h create a default row and call the overload
 * that fits it. Most members go straight through RowReader::Field, whose overload follows the C++
 * type of the member. The pack rows in the IAP, GreatDeal and Feature namespaces send their two
 * lists through OptionalList, which keeps a missing list apart from an empty one.
 */
#include "data/database/ShopTableRows.h"

#include "core/constants/FeatureKey.h"
#include "core/constants/GreatDealKey.h"
#include "core/constants/KeyIAP.h"
#include "data/database/RowReader.h"

void ReadRow(RowReader& r, TableBoostShop& row) {
    r.Field("ID", row.ID);
    r.Field("NameBoost", row.NameBoost);
    r.Field("PriceBoost", row.PriceBoost);
    r.Field("Infor", row.Infor);
    r.Field("LevelUnlock", row.LevelUnlock);
    r.Field("BonusX3", row.BonusX3);
    r.Field("Quantity", row.Quantity);
}

void ReadRow(RowReader& r, TableShop& row) {
    r.Field("ID", row.ID);
    r.Field("Name", row.Name);
    r.Field("Coins", row.Coins);
    r.Field("Coins2", row.Coins2);
    r.Field("Gems", row.Gems);
    r.Field("Gems2", row.Gems2);
    r.Field("Bonus", row.Bonus);
    r.Field("AllBoost", row.AllBoost);
    r.Field("IDBoost", row.IDBoost);
    r.Field("NumID_Reward", row.NumID_Reward);
    r.Field("IH", row.IH);
}

void ReadRow(RowReader& r, TableStarterKit& row) {
    r.Field("ID", row.ID);
    r.Field("Lable", row.Lable);
    r.Field("Gem", row.Gem);
    r.Field("Coin", row.Coin);
    r.Field("AllBoost", row.AllBoost);
    // The member is a std::string here, unlike the int list of TableShop, so the text overload of
    // Field runs and the list stays unsplit: "1,3,5" is stored as it is, and
    // RowReader::ParseIntList can turn it into {1, 3, 5}.
    r.Field("IDBoost", row.IDBoost);
    r.Field("Offer", row.Offer);
    r.Field("Times", row.Times);
}

void ReadRow(RowReader& r, TableBundle& row) {
    r.Field("ID", row.ID);
    r.Field("Lable", row.Lable);
    r.Field("Gem", row.Gem);
    r.Field("AllBoost", row.AllBoost);
    // Kept as unsplit text, as in TableStarterKit.
    r.Field("IDBoost", row.IDBoost);
    r.Field("Extra", row.Extra);
}

void ReadRow(RowReader& r, ItemTypeUserIAP& row) {
    r.Field("Name", row.Name);
    r.Field("ID", row.ID);
    r.Field("Buy", row.Buy);
}

void ReadRow(RowReader& r, AdsCountryItem& row) {
    r.Field("ID", row.ID);
    r.Field("CountryCode", row.CountryCode);
}

void ReadRow(RowReader& r, FirstPurchaseData& row) {
    r.Field("Type", row.Type);
    r.Field("Quantity", row.Quantity);
}

void ReadRow(RowReader& r, PiggyData& row) {
    r.Field("Lable", row.Lable);
    r.Field("Time", row.Time);
    r.Field("GemPiggyMin", row.GemPiggyMin);
    r.Field("GemPiggyMax", row.GemPiggyMax);
    r.Field("GemColPiggy1", row.GemColPiggy1);
    r.Field("GemColPiggy2", row.GemColPiggy2);
}

namespace {

// Field alone cannot tell a missing list from an empty one, so Has is asked first. With [3, 5]
// `out` holds {3, 5}, with [] it holds an empty list, and without the member it is left untouched.
void OptionalList(RowReader& r, std::string_view name, std::optional<std::vector<int>>& out) {
    if (!r.Has(name)) return;
    // Read into a fresh local, since Field needs a plain vector. A member of the wrong JSON type
    // leaves it empty, so `out` then holds an empty list, not nullopt.
    std::vector<int> list;
    r.Field(name, list);
    out = std::move(list);
}

}  // namespace

namespace IAP {
// ReadRowObject calls ReadRow unqualified, and argument-dependent lookup finds this overload
// through the namespace of the row type.
void ReadRow(RowReader& r, IAPObject& row) {
    r.Field("ID", row.ID);
    r.Field("Lable", row.Lable);
    OptionalList(r, "LstIDBoost", row.LstIDBoost);
    OptionalList(r, "LstQuantityReward", row.LstQuantityReward);
    r.Field("LevelUnlock", row.LevelUnlock);
    r.Field("TimeCountDown", row.TimeCountDown);
    r.Field("Bonus", row.Bonus);
}
}  // namespace IAP

namespace GreatDeal {
void ReadRow(RowReader& r, GreatDealData& row) {
    r.Field("ID", row.ID);
    r.Field("Lable", row.Lable);
    r.Field("Gem", row.Gem);
    r.Field("IH", row.IH);
    r.Field("Coin", row.Coin);
    OptionalList(r, "LstIDBoost", row.LstIDBoost);
    OptionalList(r, "LstQuantityReward", row.LstQuantityReward);
    r.Field("LevelUnlock", row.LevelUnlock);
    // Of the three pack rows only this one has a LevelShow beside its LevelUnlock.
    r.Field("LevelShow", row.LevelShow);
    r.Field("TimeCountDown", row.TimeCountDown);
    r.Field("Bonus", row.Bonus);
}
}  // namespace GreatDeal

namespace Feature {
void ReadRow(RowReader& r, FeatureData& row) {
    r.Field("ID", row.ID);
    r.Field("Lable", row.Lable);
    r.Field("Gem", row.Gem);
    r.Field("IH", row.IH);
    r.Field("Coin", row.Coin);
    OptionalList(r, "LstIDBoost", row.LstIDBoost);
    OptionalList(r, "LstQuantityReward", row.LstQuantityReward);
    r.Field("LevelUnlock", row.LevelUnlock);
    r.Field("TimeCountDown", row.TimeCountDown);
    r.Field("Bonus", row.Bonus);
}
}  // namespace Feature
