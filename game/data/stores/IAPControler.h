#pragma once
// The purchase controller's spending-type rule: which spending type a player's total spending puts
// them in, when the shop variants are on.
class IAPControler {
public:
    // "Whale" above priceIAP3, "Dolphine" from priceIAP2, "Minnow" from priceIAP1; below that the
    // stored type stays. Only when the shop variants are on.
    static void CheckTypeUser(float price);
};
