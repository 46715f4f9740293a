#pragma once
// What the live events pay: the tournament's rank bands, read from the server's texts, and the
// grant tables of the tournament and of the festival's chests. Each grant answers whether the kind
// is paid at all, so the box and the preview show only what was (or would be) given.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/events/SharedEnums.h"
#include "core/rows/EventRewardInfo.h"

struct ItemReward {
    int type = 0;
    int quantity = 0;
};

namespace EventRewards {

using Pairs = std::vector<std::pair<REWARD_TYPE, int>>;

// The band's text for a rank (1, 2, 3, 4-7, 8-20); null above 20 or below 1.
const std::string* BandText(const EventRewardInfo& info, int rank);
// A JSON array of {type, quantity}; a text that does not read gives nothing and one log line.
std::vector<ItemReward> ParseList(std::string_view text, std::string_view source);

// Whether the tournament pays this kind (hearts, boosters 1 and 3 to 11, coins, gems, cards).
bool TournamentPays(int type);
// Grants one tournament reward; false when the kind is not paid. `source` names the grant in the
// currency records.
bool GrantTournament(int type, int quantity, std::string_view source);
// The festival's chests also pay unlimited boosters (28 to 32).
bool FoodFestPays(int type);
bool GrantFoodFest(int type, int amount);

// Grants a list and answers what was granted, in order, for the reward box.
Pairs GrantTournamentList(const std::vector<ItemReward>& rewards, std::string_view source);

}  // namespace EventRewards
