/*
 * Reads reward lists from server texts and pays them into the player's data. ParseList turns a
 * text into typed entries, the two Pays functions say which kinds count, and each public grant
 * checks the kind, then the amount against RewardBounds, before anything is added.
 * GrantTournamentList returns the entries that passed, so a caller can show just those.
 */
#include "events/EventRewards.h"

#include <nlohmann/json.hpp>

#include "core/constants/GameConstan.h"
#include "core/constants/RewardBounds.h"
#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "engine/core/JsonParse.h"
#include "engine/platform/Log.h"

namespace {

DataCurrency* Currency() {
    DataModel* model = DataManager::GetDataModel();
    return model ? &model->currency : nullptr;
}

// Kind 2 falls outside: 1 and 3 to 11 pass, and BoosterOf turns them into booster types 0 and 2 to
// 10.
bool PaidBooster(int type) { return type == 1 || (type >= 3 && type <= 11); }

// Reward kind n is booster n; booster n sits at BOOST_TYPE n - 1.
BOOST_TYPE BoosterOf(int type) { return static_cast<BOOST_TYPE>(type - 1); }

// The answer tells whether the kind is known here, not what the balance became. Gems are the one
// kind recorded under a source of their own.
bool GrantCommon(int type, int quantity, std::string_view source, std::string_view gemSource) {
    DataCurrency* currency = Currency();
    if (type == static_cast<int>(REWARD_TYPE::HeartIntiny)) {
        GameConstan::AddInfinityHeart(quantity);
    } else if (PaidBooster(type)) {
        if (currency) currency->AddBooster(BoosterOf(type), quantity, source, "Earned", nullptr, true);
    } else if (type == static_cast<int>(REWARD_TYPE::Coins)) {
        GameConstan::AddCoin(source, TYPE_ECONOMY::EARN, source, quantity);
    } else if (type == static_cast<int>(REWARD_TYPE::Gems)) {
        GameConstan::AddGem(gemSource, TYPE_ECONOMY::EARN, source, quantity);
    } else if (type == static_cast<int>(REWARD_TYPE::Card)) {
        if (currency) currency->SetTotalCard(RewardBounds::Add(currency->TotalCard(), quantity));
    } else {
        return false;
    }
    return true;
}

}  // namespace

namespace EventRewards {

// The pointer leads into `info` and is good only as long as that object lives. Rank 5 gives
// rank_to7, rank 21 gives null.
const std::string* BandText(const EventRewardInfo& info, int rank) {
    if (rank == 1) return &info.rank1;
    if (rank == 2) return &info.rank2;
    if (rank == 3) return &info.rank3;
    if (rank >= 4 && rank <= 7) return &info.rank_to7;
    if (rank >= 8 && rank <= 20) return &info.rank_to20;
    return nullptr;
}

std::vector<ItemReward> ParseList(std::string_view text, std::string_view source) {
    std::vector<ItemReward> out;
    if (text.empty()) return out;
    const nlohmann::json list = engine::ParseJson(text);
    bool readable = list.is_array();
    if (readable) {
        for (const auto& entry : list) {
            // One bad entry drops the whole list: a broken third entry also discards the first
            // two. The keys are tested before they are read, because reading an absent key from a
            // const JSON object is undefined.
            if (!entry.is_object() || !entry.contains("type") || !entry.contains("quantity") ||
                !entry["type"].is_number_integer() || !entry["quantity"].is_number_integer()) {
                readable = false;
                break;
            }
            out.push_back({entry["type"].get<int>(), entry["quantity"].get<int>()});
        }
    }
    if (!readable) {
        engine::Log::Warning(std::string(source) + ": the reward list '" + std::string(text.substr(0, 80)) +
                             "' does not read; no reward from it");
        out.clear();
    }
    return out;
}

namespace {

// What a prize of kind `type` gives, for its bound.
RewardBounds::Thing ThingOf(int type) {
    using RewardBounds::Thing;
    // Callers test the kind first, so the last line is reached only by the paid boosters 1 and 3
    // to 11.
    if (type == 0) return Thing::UnlimitedHeartMinutes;
    if (type == 14) return Thing::Coins;
    if (type == 15) return Thing::Gems;
    if (type == 17) return Thing::Cards;
    if (type >= 28) return Thing::TimedBoosterSeconds;
    return Thing::Boosters;
}

}  // namespace

bool TournamentPays(int type) {
    return type == 0 || PaidBooster(type) || type == 14 || type == 15 || type == 17;
}

bool GrantTournament(int type, int quantity, std::string_view source) {
    // The kind is tested before the amount, so ThingOf never sees an unpaid kind, and nothing has
    // been added when either test fails.
    if (!TournamentPays(type) || !RewardBounds::Accept(ThingOf(type), quantity, source)) return false;
    return GrantCommon(type, quantity, source, source);
}

bool FoodFestPays(int type) { return TournamentPays(type) || (type >= 28 && type <= 32); }

bool GrantFoodFest(int type, int amount) {
    if (!FoodFestPays(type) || !RewardBounds::Accept(ThingOf(type), amount, "Food festival")) return false;
    // Timed boosters are handled here, as GrantCommon has no branch for them.
    if (type >= 28) {
        if (DataCurrency* currency = Currency()) currency->AddBoostInfi(static_cast<REWARD_TYPE>(type), amount);
        return true;
    }
    return GrantCommon(type, amount, "REWARD_EVENT_FF", "FoodFest");
}

Pairs GrantTournamentList(const std::vector<ItemReward>& rewards, std::string_view source) {
    Pairs granted;
    for (const ItemReward& r : rewards)
        if (GrantTournament(r.type, r.quantity, source)) granted.emplace_back(static_cast<REWARD_TYPE>(r.type), r.quantity);
    return granted;
}

}  // namespace EventRewards
