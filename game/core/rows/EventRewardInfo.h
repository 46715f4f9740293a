#pragma once
// The current tournament's rewards per rank band, each a JSON array text of {"type", "quantity"}.
#include <string>

struct EventRewardInfo {
    std::string rank1;
    std::string rank2;
    std::string rank3;
    std::string rank_to7;
    std::string rank_to20;
};
