#pragma once
// The great-deal offer row of the game database and the keys under which the great deal keeps its state.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class RowReader;

namespace GreatDeal {

struct GreatDealData {
    int ID = 0;
    std::string Lable;
    int Gem = 0;
    int IH = 0;
    int Coin = 0;
    std::optional<std::vector<int>> LstIDBoost;
    std::optional<std::vector<int>> LstQuantityReward;
    int LevelUnlock = 0;
    int LevelShow = 0;
    int TimeCountDown = 0;
    int Bonus = 0;

    // Every field but Gem, in field order.
    static GreatDealData FData(int id, std::string lable, int ih, int coin, std::vector<int> lstIDBoost,
                               std::vector<int> lstQuantityReward, int levelUnlock, int levelShow, int time, int extra) {
        GreatDealData row;
        row.ID = id;
        row.Lable = std::move(lable);
        row.IH = ih;
        row.Coin = coin;
        row.LstIDBoost = std::move(lstIDBoost);
        row.LstQuantityReward = std::move(lstQuantityReward);
        row.LevelUnlock = levelUnlock;
        row.LevelShow = levelShow;
        row.TimeCountDown = time;
        row.Bonus = extra;
        return row;
    }
};

struct GreatDealKey {
    // + deal id, in the great-deal store.
    static constexpr std::string_view GreatDealBuy = "GreatDealBuy";
    static constexpr std::string_view IDDeal = "IDDeal";
    static constexpr std::string_view COUNT_DOWN_TIME = "COUNT_DOWN_TIME_GREAT";
    static constexpr std::string_view GreatDealLose = "GreatDealLose";
    static constexpr std::string_view ResetDateGD = "ResetDateGD";
    // A plain preference: when the day's loss mark was last cleared.
    static constexpr std::string_view ResetToDayStr = "ResetToDayStr";
};

// Lists missing from the table stay absent.
void ReadRow(RowReader& r, GreatDealData& row);

}  // namespace GreatDeal
