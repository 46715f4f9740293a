#include "features/DailyTaskController.h"

#include <utility>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/ui/PopupBase.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "effects/BoxReward2020.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "map/UIMapHandle.h"

REGISTER_COMPONENT(DailyTaskController);

namespace {

void AddBoosters(std::vector<std::pair<REWARD_TYPE, int>>& shown, int booster, int count) {
    DataManager* data = DataManager::GetInstance();
    if (!data || booster < 1 || count <= 0) return;
    const int slot = booster == 26 ? 12 : booster - 1;
    if (slot > 12) return;
    data->m_DataCurrency().AddBooster(static_cast<BOOST_TYPE>(slot), count, "", "", nullptr, true, CURRENCY_CHANGE_TYPE::EARNED);
    // Reward kinds 1 to 11 and 26 are the boosters of the same number.
    if (booster <= 11 || booster == 26) shown.emplace_back(static_cast<REWARD_TYPE>(booster), count);
}

}  // namespace

void DailyTaskController::Awake() {
    ButtonClaimGift.clear();
    if (gameObject()->HasList("ButtonClaimGift"))
        for (const auto& go : gameObject()->List("ButtonClaimGift")) ButtonClaimGift.emplace_back(go);
    for (size_t i = 0; i < ButtonClaimGift.size(); ++i)
        if (auto* button = ButtonClaimGift[i] ? ButtonClaimGift[i]->GetComponent<engine::Button>() : nullptr)
            button->onClick.AddListener([self = engine::Handle<DailyTaskController>(this), i] {
                if (self) self->ClaimGift(static_cast<int>(i));
            });
}

void DailyTaskController::Start() {
    // The screen's close button is ours: a plain hide would leave the map without its navigation.
    engine::Transform* close = transform()->Find("Main/BtnClose");
    auto* button = close ? close->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self = engine::Handle<DailyTaskController>(this)] {
        if (self) self->ClosedPopup();
    });
}

void DailyTaskController::ClosedPopup() {
    if (BoxReward2020::Instance()) return;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    if (UIMapHandle* map = UIMapHandle::Instance()) map->CheckShowAchievement();
    EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
    if (auto* popup = gameObject()->GetComponent<PopupBase>()) popup->Hide();
    else engine::Destroy(gameObject());
}

bool DailyTaskController::Claimed(int index) { return DataUtils::GetString(ClaimKey(index), "") == "Ok"; }

void DailyTaskController::ClaimGift(int index) {
    if (BoxReward2020::Instance()) return;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    if (Claimed(index)) return;
    const auto rows = ConnectDB::_tableGiftDailyTask.find(index + 1);
    if (rows == ConnectDB::_tableGiftDailyTask.end() || rows->second.empty()) {
        engine::Log::Warning("DailyTaskController: the \"DailyTaskGif\" table has no chest " + std::to_string(index + 1) +
                             "; nothing claimed");
        return;
    }
    DataUtils::SetString(ClaimKey(index), "Ok");
    std::vector<std::pair<REWARD_TYPE, int>> shown;
    for (const GiftBoxDaily& gift : rows->second) {
        if (gift.Num1 > 0 && gift.Type1 == static_cast<int>(REWARD_TYPE::Coins)) {
            GameConstan::AddCoin("DailyTask", TYPE_ECONOMY::EARN, "Chest", gift.Num1);
            shown.emplace_back(REWARD_TYPE::Coins, gift.Num1);
        } else if (gift.Num1 > 0 && gift.Type1 == static_cast<int>(REWARD_TYPE::Gems)) {
            GameConstan::AddGem("DailyTask", TYPE_ECONOMY::EARN, "Chest", gift.Num1);
            shown.emplace_back(REWARD_TYPE::Gems, gift.Num1);
        }
        AddBoosters(shown, gift.TypeBoost1, gift.Numboost1);
        AddBoosters(shown, gift.TypeBoost2, gift.Numboost2);
    }
    if (UIController* ui = UIController::Instance()) ui->InitBoxReward();
    if (!BoxReward2020::AddItems(shown)) engine::Log::Warning("DailyTaskController: no reward box opened; the chest was given unseen");
}
