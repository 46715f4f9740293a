#pragma once
// The great-deal offer player store.
#include <string>
#include <string_view>

#include "core/constants/GreatDealKey.h"
#include "data/store/DataManagerBase.h"

class DataGreat : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "GreatDeal"; }

    // The current great-deal step; 1 before the first deal.
    int ID() { return GetInt(GreatDeal::GreatDealKey::IDDeal, 1); }
    void SetID(int value) { SetInt(GreatDeal::GreatDealKey::IDDeal, value); }
    // End of the current deal as a time text on the server clock; empty until it starts.
    std::string CountTime() { return GetString(GreatDeal::GreatDealKey::COUNT_DOWN_TIME, ""); }
    void SetCountTime(std::string_view value) { SetString(GreatDeal::GreatDealKey::COUNT_DOWN_TIME, value); }
    // Marks step `step` as taken ("Ok").
    void SetBuy(int step, std::string_view value) {
        SetString(std::string(GreatDeal::GreatDealKey::GreatDealBuy) + std::to_string(step), value);
    }
    std::string GetBuy(int step) { return GetString(std::string(GreatDeal::GreatDealKey::GreatDealBuy) + std::to_string(step), ""); }
    // When the last weekly reset ran, as a time text; empty before the first.
    std::string ResetDateGD() { return GetString(GreatDeal::GreatDealKey::ResetDateGD, ""); }
    void SetResetDateGD(std::string_view value) { SetString(GreatDeal::GreatDealKey::ResetDateGD, value); }
};
