#pragma once
// The no-ads offer row of the game database and the preference keys in which such offers keep
// their state.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class RowReader;

namespace IAP {

struct IAPObject {
    int ID = 0;
    std::string Lable;
    // Absent when the table gives no list; the offer screens check before showing rewards.
    std::optional<std::vector<int>> LstIDBoost;
    std::optional<std::vector<int>> LstQuantityReward;
    int LevelUnlock = 0;
    int TimeCountDown = 0;
    int Bonus = 0;

    static IAPObject FData(int id, std::string lable, std::vector<int> lstIDBoost, std::vector<int> lstQuantityReward,
                           int levelUnlock, int time, int extra) {
        return IAPObject{id, std::move(lable), std::move(lstIDBoost), std::move(lstQuantityReward), levelUnlock, time,
                         extra};
    }
};

struct KeyIAP {
    // "Buy" + "_" + Lable = "Ok" marks an offer taken.
    static constexpr std::string_view BuyPack = "Buy";
    static constexpr std::string_view ID = "ID";
    // + Lable: the offer's end time, deleted when it is taken.
    static constexpr std::string_view COUNT_DOWN_TIME = "COUNT_DOWN_TIME";
};

// Lists missing from the table stay absent.
void ReadRow(RowReader& r, IAPObject& row);

}  // namespace IAP
