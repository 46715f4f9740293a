/*
 * Routes one reward to the call that pays it, testing the type by name or, for the two booster
 * groups, by its numeric id. Hearts, coins and gems are paid before the DataManager test, so a
 * missing manager does not stop them here; boosters and cards return false without it.
 */
#include "shop/AdsRewardGrant.h"

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "data/stores/DataCurrency.h"

bool AdsRewardGrant::Grant(REWARD_TYPE type, int quantity, std::string_view changeType, std::string_view detail) {
    DataManager* data = DataManager::Instance();
    const int id = static_cast<int>(type);
    if (type == REWARD_TYPE::HeartIntiny) {
        GameConstan::AddInfinityHeart(quantity);
        return true;
    }
    if (type == REWARD_TYPE::Heart) {
        GameConstan::AddHeart(quantity);
        return true;
    }
    if (type == REWARD_TYPE::Coins) {
        GameConstan::AddCoin(changeType, TYPE_ECONOMY::EARN, detail, quantity);
        return true;
    }
    if (type == REWARD_TYPE::Gems) {
        GameConstan::AddGem(changeType, TYPE_ECONOMY::EARN, detail, quantity);
        return true;
    }
    if (!data) return false;
    DataCurrency& currency = data->m_DataCurrency();
    if ((id >= 1 && id <= 12) || type == REWARD_TYPE::HelpingHand) {
        // Booster values lie one below the reward ids: id 1 becomes 0 and id 12 becomes 11.
        // HelpingHand does not follow this rule and is mapped by name.
        const BOOST_TYPE boost = type == REWARD_TYPE::HelpingHand ? BOOST_TYPE::BOOST26 : static_cast<BOOST_TYPE>(id - 1);
        currency.AddBooster(boost, quantity, "", "", nullptr, true, CURRENCY_CHANGE_TYPE::EARNED);
        return true;
    }
    if (type == REWARD_TYPE::Card) {
        currency.SetTotalCard(currency.TotalCard() + quantity);
        return true;
    }
    if (id >= 28 && id <= 32) {
        currency.AddBoostInfi(type, quantity);
        return true;
    }
    return false;
}
