#pragma once
// One product's local price as the store reports it.
#include <string>

struct IAPData {
    std::string productId;
    // Kept as the store's decimal text ("22000", "0.99") so no cent is lost to binary rounding.
    std::string localizedPrice;
    std::string isoCurrencyCode;
    std::string price;

    // Labels are made by the purchase controller; this record formats nothing itself.
    std::string FormatLocalizePrice() const { return {}; }
};
