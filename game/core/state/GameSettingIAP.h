#pragma once
// The store's price texts as the price labels read them: the currency symbol, the texts in the
// store's product order, and whether they have come.
#include <string>
#include <vector>

struct GameSettingIAP {
    static inline std::string IAP_Currency;
    static inline std::vector<std::string> localPriceArray;
    static inline bool isLoadIAPDone = false;
};
