#pragma once
// The kinds of pack a pack item on a shop tile sells.
enum class IAPType : int {
    IAP_GEMPACK1 = 0,
    IAP_GEMPACK2 = 1,
    IAP_GEMPACK3 = 2,
    IAP_GEMPACK4 = 3,
    IAP_GEMPACK5 = 4,
    IAP_GEMPACK6 = 5,
    IAP_STARTERPARK = 6,
    IAP_COMBO1 = 7,
    IAP_STARTERPARK_SALESOFF = 8,
    IAP_COMBO2 = 9,
    IAP_COMBO3 = 10,
    IAP_COMBO4 = 11,
    IAP_BundlePack1 = 12,
    IAP_BundlePack2 = 13,
    IAP_BundlePack3 = 14,
    IAP_BundlePack4 = 15,
    IAP_BundlePack5 = 16,
    IAP_BundlePack6 = 17,
    IAP_BundlePack1_Sale = 18,
    IAP_Limited_Sale = 19,
    IAP_COMBO5 = 20,
    IAP_COMBO6 = 21,
    IAP_GEMPACK7 = 22,
    IAP_GEMPACK8 = 23,
    NONE = -1,
};

// Gem pack 1 to 8, or 0 for another kind.
int GemPackNumber(IAPType kind);
// Bundle 1 to 6, or 0 for another kind.
int ComboNumber(IAPType kind);
IAPType GemPackKind(int pack);
IAPType ComboKind(int pack);
