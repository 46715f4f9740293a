#pragma once
// The keys of the season-pass store, and the suffix of its per-tier and per-level keys.
#include <string>

namespace DataKey {

struct DataSeasonPassKey {
    static constexpr const char* SSP_POINT = "SSP_POINT";
    static constexpr const char* SSP_PURCHASE = "SSP_PURCHASE";
    static constexpr const char* SSP_CLAIM_BUY = "SSP_CLAIM_BUY";
    static constexpr const char* SSP_CLAIM_FREE = "SSP_CLAIM_FREE";
    static constexpr const char* SSP_FIRST_PLAY_LEVEL = "SSP_FIRST_PLAY_LEVEL";
    static constexpr const char* SSP_SECOND_PLAYER_LEVEL = "SSP_SECOND_PLAYER_LEVEL";
    static constexpr const char* SSP_WIN_FIRST = "SSP_WIN_FIRST";
    static constexpr const char* SSP_LOSE_FIRST = "SSP_LOSE_FIRST";
    static constexpr const char* SSP_WIN_SECOND = "SSP_WIN_SECOND";
    static constexpr const char* SSP_LOSE_SECOND = "SSP_LOSE_SECOND";
    static constexpr const char* SSP_TIME_START = "SSP_TIME_START";
    static constexpr const char* SSP_CLAIMED_OUTTIME = "SSP_CLAIMED_OUTTIME";

    // Set by the caller right before each suffixed access: "_" + tier id, or world + "_" + level
    // and stage ("1_120").
    static inline std::string change_key;
};

}  // namespace DataKey
