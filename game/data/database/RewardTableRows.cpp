/*
 * Copies the fields of table rows into the structs of the reward and daily-feature tables, with
 * one ReadRow overload per struct. The type of each member picks the RowReader::Field overload,
 * and with it the kind of value the data must hold. A missing field is passed over silently and
 * one of the wrong type is logged; either way the member keeps its value. The quoted names are the
 * keys of the data, so their spelling must match it exactly, odd spellings included. Ranges and
 * relations between fields are not checked here.
 */
#include "data/database/RewardTableRows.h"

#include "data/database/RowReader.h"

void ReadRow(RowReader& r, ItemRewardBox& row) {
    r.Field("Level", row.Level);
    // Both lists stay unsplit text here. RowReader::ParseIntList can split such a text, but it
    // drops parts that are not integers, so entries matched by position may shift.
    r.Field("LstIDReward", row.LstIDReward);
    r.Field("LstReward", row.LstReward);
    r.Field("LevelUnlock", row.LevelUnlock);
    r.Field("GiftBoxx", row.GiftBoxx);
}

// ID and World are read independently; neither is filled in from the other.
void ReadRow(RowReader& r, TableCompleteWorld& row) {
    r.Field("ID", row.ID);
    r.Field("World", row.World);
    r.Field("Coin", row.Coin);
    r.Field("Gem", row.Gem);
    r.Field("Heart", row.Heart);
    r.Field("Boost1", row.Boost1);
    r.Field("Boost2", row.Boost2);
    r.Field("Boost3", row.Boost3);
    r.Field("X", row.X);
}

// Each amount stands alone, so a row may name just the rewards it grants and leave the others at
// 0.
void ReadRow(RowReader& r, TableRewardFullStarRes& row) {
    r.Field("ID", row.ID);
    r.Field("Heart_intiny", row.Heart_intiny);
    r.Field("SupperCook", row.SupperCook);
    r.Field("CookDouble", row.CookDouble);
    r.Field("DoubleCoin", row.DoubleCoin);
    r.Field("FastSever", row.FastSever);
    r.Field("Paitience", row.Paitience);
    r.Field("FastCooking", row.FastCooking);
    r.Field("NMC", row.NMC);
    r.Field("NMT", row.NMT);
    r.Field("SecondChance", row.SecondChance);
    r.Field("Cupcake", row.Cupcake);
    r.Field("EasyCombo", row.EasyCombo);
    r.Field("LiveMusic", row.LiveMusic);
    r.Field("HeartNomarl", row.HeartNomarl);
    r.Field("Coin", row.Coin);
    r.Field("Gem", row.Gem);
    r.Field("Key", row.Key);
    r.Field("Card", row.Card);
}

void ReadRow(RowReader& r, TableFBLogin& row) {
    r.Field("ID", row.ID);
    r.Field("RewardGem", row.RewardGem);
    r.Field("RewardHeart", row.RewardHeart);
}

void ReadRow(RowReader& r, TableCreateTeam& row) {
    r.Field("ID", row.ID);
    r.Field("GemCreate", row.GemCreate);
    r.Field("Member", row.Member);
}

void ReadRow(RowReader& r, TableThanksUpdate& row) {
    r.Field("ID", row.ID);
    r.Field("CoinReward", row.CoinReward);
    r.Field("GemReward", row.GemReward);
    r.Field("IH", row.IH);
    // Unlike the comma-separated texts of other tables, these two must be JSON arrays of integers.
    // Each is taken whole or not at all, so one bad entry in either can leave the two lists with
    // different lengths.
    r.Field("LstIDBoost", row.LstIDBoost);
    r.Field("LstQuantityReward", row.LstQuantityReward);
    r.Field("Text", row.Text);
}

void ReadRow(RowReader& r, TableVersion& row) {
    r.Field("ID", row.ID);
    r.Field("Version", row.Version);
    r.Field("Title", row.Title);
    r.Field("Content", row.Content);
    // ForceUpdate and State are texts: a bare true or 1 in the data is refused with a warning and
    // the member stays empty.
    r.Field("ForceUpdate", row.ForceUpdate);
    r.Field("State", row.State);
    r.Field("GemX", row.GemX);
}

void ReadRow(RowReader& r, TableDailyBonus& row) {
    r.Field("Day", row.Day);
    r.Field("Coins", row.Coins);
    r.Field("Gems", row.Gems);
    r.Field("intHeart", row.intHeart);
    r.Field("Boost", row.Boost);
    r.Field("numBoost", row.numBoost);
}

// TableDailyTask::ToTask later copies the numbers read here into a fresh task; Lable and Content
// stay with the row.
void ReadRow(RowReader& r, TableDailyTask& row) {
    r.Field("Lable", row.Lable);
    r.Field("Content", row.Content);
    r.Field("Goal", row.Goal);
    r.Field("RewardMedal", row.RewardMedal);
    r.Field("RewardType", row.RewardType);
    r.Field("RewardNum", row.RewardNum);
    r.Field("IdTask", row.IdTask);
}

void ReadRow(RowReader& r, GiftBoxDaily& row) {
    r.Field("GifBox", row.GifBox);
    r.Field("Type1", row.Type1);
    r.Field("Num1", row.Num1);
    r.Field("TypeBoost1", row.TypeBoost1);
    r.Field("Numboost1", row.Numboost1);
    r.Field("TypeBoost2", row.TypeBoost2);
    r.Field("Numboost2", row.Numboost2);
}

void ReadRow(RowReader& r, DailyTaskRefresh& row) {
    r.Field("Typeprice", row.Typeprice);
    r.Field("Numprice", row.Numprice);
    r.Field("NumAds", row.NumAds);
    // Taken as the plain number in the data, with no unit applied or converted.
    r.Field("TimeResetAds", row.TimeResetAds);
}

void ReadRow(RowReader& r, TableAchievement& row) {
    r.Field("ID", row.ID);
    r.Field("Title", row.Title);
    r.Field("Content", row.Content);
    // The tiers are separate members, Level1 pairing with Reward1 and so on. Nothing here requires
    // the levels to rise.
    r.Field("Level1", row.Level1);
    r.Field("Level2", row.Level2);
    r.Field("Level3", row.Level3);
    r.Field("Level4", row.Level4);
    r.Field("Level5", row.Level5);
    r.Field("Reward1", row.Reward1);
    r.Field("Reward2", row.Reward2);
    r.Field("Reward3", row.Reward3);
    r.Field("Reward4", row.Reward4);
    r.Field("Reward5", row.Reward5);
    r.Field("NumAchivement", row.NumAchivement);
}

void ReadRow(RowReader& r, ItemSpinWheel& row) {
    r.Field("reward", row.reward);
    // A whole number only: 12.5 is refused and leaves 0. The percentages of the rows are not
    // summed or checked here.
    r.Field("percent", row.percent);
}

void ReadRow(RowReader& r, BoostSpinWheel& row) {
    r.Field("idBoost", row.idBoost);
    r.Field("reward", row.reward);
    r.Field("percent", row.percent);
}

void ReadRow(RowReader& r, TableWeeklyGift& row) {
    r.Field("ID", row.ID);
    // Reward and Quantity are texts in this table but integers in TableDailyGift. A bare 5 is
    // refused here, and a quoted "5" is refused there.
    r.Field("Reward", row.Reward);
    r.Field("Quantity", row.Quantity);
    r.Field("GemBuy", row.GemBuy);
    r.Field("Time", row.Time);
}

void ReadRow(RowReader& r, TableDailyGift& row) {
    r.Field("ID", row.ID);
    r.Field("Reward", row.Reward);
    r.Field("Quantity", row.Quantity);
    r.Field("GemBuy", row.GemBuy);
    r.Field("Time", row.Time);
}

void ReadRow(RowReader& r, TableVolumeMusic& row) {
    r.Field("ID", row.ID);
    // A float member takes whole and fractional numbers alike, 7 as well as 7.5. The 0 to 10 range
    // is not enforced at this point.
    r.Field("Volume", row.Volume);
    r.Field("Name", row.Name);
}

void ReadRow(RowReader& r, TableLanguage& row) {
    r.Field("ID", row.ID);
    // The switches are integers, so a JSON true is refused and leaves the language at 0.
    r.Field("English", row.English);
    r.Field("Vietnamese", row.Vietnamese);
    r.Field("French", row.French);
    r.Field("Japanese", row.Japanese);
    r.Field("German", row.German);
    r.Field("Spanish", row.Spanish);
    r.Field("Italian", row.Italian);
    r.Field("Korean", row.Korean);
    r.Field("Russian", row.Russian);
    r.Field("Thai", row.Thai);
    r.Field("Chinese", row.Chinese);
    r.Field("Indonesian", row.Indonesian);
}

void ReadRow(RowReader& r, MoreGame& row) {
    r.Field("Name", row.Name);
    // State is a text here, whereas TableTestButton reads a field of the same name as an integer.
    r.Field("State", row.State);
}

void ReadRow(RowReader& r, TableTestButton& row) {
    r.Field("DeviceID", row.DeviceID);
    r.Field("State", row.State);
    r.Field("LevelUnlock", row.LevelUnlock);
    r.Field("Name", row.Name);
    r.Field("MapID", row.MapID);
}

void ReadRow(RowReader& r, TableTestChar& row) {
    // Also an integer and not a boolean, so the data must hold a number.
    r.Field("ShowTestChar", row.ShowTestChar);
    r.Field("LevelShow", row.LevelShow);
    r.Field("CountWin", row.CountWin);
    r.Field("Gem", row.Gem);
    r.Field("Coin", row.Coin);
}
