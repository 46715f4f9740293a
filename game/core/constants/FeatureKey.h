#pragma once
// The feature-pack offer row of the game database and the keys under which the feature packs keep
// their state.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class RowReader;

namespace Feature {

struct FeatureData {
    int ID = 0;
    std::string Lable;
    int Gem = 0;
    int IH = 0;
    int Coin = 0;
    std::optional<std::vector<int>> LstIDBoost;
    std::optional<std::vector<int>> LstQuantityReward;
    int LevelUnlock = 0;
    int TimeCountDown = 0;
    int Bonus = 0;

    static FeatureData FData(int id, std::string lable, int gem, int ih, int coin, std::vector<int> lstIDBoost,
                             std::vector<int> lstQuantityReward, int levelUnlock, int time, int extra) {
        return FeatureData{id, std::move(lable), gem, ih, coin, std::move(lstIDBoost), std::move(lstQuantityReward),
                           levelUnlock, time, extra};
    }
};

struct FeatureKey {
    // + pack id; "FeaturePackBuy3" ends the series.
    static constexpr std::string_view FeaturePackBuy = "FeaturePackBuy";
    static constexpr std::string_view IDPack = "IDPack";
    // The same text as the no-ads offer's end-time key.
    static constexpr std::string_view COUNT_DOWN_TIME = "COUNT_DOWN_TIME";
};

// Lists missing from the table stay absent.
void ReadRow(RowReader& r, FeatureData& row);

}  // namespace Feature
