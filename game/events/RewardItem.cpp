/*
 * Turns one event reward row into a change of the player's balance. Reward tries hearts first,
 * then boosters, then a switch over coins, gems and cards, and its result says whether the kind is
 * one it handles.
 */
#include "events/RewardItem.h"

#include <string>

#include "core/constants/GameConstan.h"
#include "core/constants/RewardBounds.h"
#include "core/events/SharedEnums.h"
#include "data/store/DataManager.h"
#include "engine/platform/Log.h"

namespace {

DataCurrency* Currency() {
    DataModel* model = DataManager::GetDataModel();
    return model ? &model->currency : nullptr;
}

// Accepts 1, 2, 4 to 8 and 26; 3 lies inside the range but is not a booster here.
bool JoinBooster(int type) { return (type >= 1 && type <= 8 && type != 3) || type == 26; }

// Reward kind n is booster n (n - 1 in the counters); booster 26 is the last counter.
BOOST_TYPE BoosterOf(int type) { return type == 26 ? BOOST_TYPE::BOOST26 : static_cast<BOOST_TYPE>(type - 1); }

}  // namespace

// Grants by Type, so AddType must run first; until then Type holds its initial 0 whatever `type`
// says. For boosters and cards, true describes the kind: it is also returned when there is no data
// model to add to.
bool RewardItem::Reward() const {
    if (Type == static_cast<int>(REWARD_TYPE::HeartIntiny)) {
        // Integer division drops the remainder: 3600 grants 60 minutes, 90 grants 1 and anything
        // under 60 grants 0.
        GameConstan::AddInfinityHeart(quantity / 60);  // seconds given, whole minutes granted
        return true;
    }
    if (JoinBooster(Type)) {
        if (DataCurrency* currency = Currency())
            currency->AddBooster(BoosterOf(Type), quantity, "EventFoodTour", "Earned", nullptr, false, CURRENCY_CHANGE_TYPE::EARNED);
        return true;
    }
    switch (Type) {
        case static_cast<int>(REWARD_TYPE::Coins):
            GameConstan::AddCoin("REWARD_EVENT_FOOD_TOUR", TYPE_ECONOMY::EARN, "Reward_Event_Food_Tour", quantity);
            return true;
        case static_cast<int>(REWARD_TYPE::Gems):
            GameConstan::AddGem("EventTournament", TYPE_ECONOMY::EARN, "Reward_Event", quantity);
            return true;
        case static_cast<int>(REWARD_TYPE::Card):
            // SetTotalCard takes the whole total, not an increment, so the current count is read
            // and added first.
            if (DataCurrency* currency = Currency()) currency->SetTotalCard(RewardBounds::Add(currency->TotalCard(), quantity));
            return true;
        case static_cast<int>(REWARD_TYPE::keys):
            // Keys are not an event's to give; the row is logged and skipped.
            engine::Log::Warning("Event reward: " + std::to_string(quantity) + " keys skipped; keys are not an event reward");
            return false;
        default:
            return false;
    }
}
