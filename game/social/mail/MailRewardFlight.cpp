/*
 * Makes the view of a claimed reward, finds the point where its kind lands and plays out the
 * landing. A caller creates the view, asks for the end point, drops the flight when that point is
 * nowhere, and reports the arrival once the view gets there. No state is kept between calls, so
 * which top bar shows is read afresh each time.
 */
#include "social/mail/MailRewardFlight.h"

#include "core/events/EventDispatcher.h"
#include "core/ui/AudioManage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "features/DailyTaskController.h"
#include "map/MiniTopbar.h"
#include "map/TopBarMap.h"
#include "effects/ItemRewardIAP2020.h"

namespace MailRewardFlight {

namespace {

bool IsHeart(REWARD_TYPE type) {
    return type == REWARD_TYPE::HeartIntiny || type == REWARD_TYPE::Heart || type == REWARD_TYPE::NoAds;
}

// A missing or hidden icon gives the origin, which Nowhere reads as no landing place.
engine::Vec3 At(const engine::Handle<engine::GameObject>& icon) {
    return icon && icon->activeInHierarchy() ? icon->transform()->position() : engine::Vec3{};
}

}  // namespace

ItemRewardIAP2020* CreateOneItems(engine::GameObject* view, engine::Transform* parent, REWARD_TYPE type, int value) {
    if (!view || !parent) return nullptr;
    engine::GameObject* copy = engine::Instantiate(view, parent, false);
    ItemRewardIAP2020* item = copy ? copy->GetComponent<ItemRewardIAP2020>() : nullptr;
    if (!item) {
        // A copy without the reward component is destroyed, so no stray object stays under the
        // parent.
        if (copy) engine::Destroy(copy);
        return nullptr;
    }
    copy->SetActive(true);
    item->SetIcon(type, true);
    if (type == REWARD_TYPE::HeartIntiny && item->imgIcon) item->imgIcon->rectTransform()->SetSizeDelta({80, 80});
    item->SetValueReward(value);
    return item;
}

engine::Vec3 GetPosEnd(REWARD_TYPE type, engine::GameObject* otherTarget) {
    MiniTopbar* mini = MiniTopbar::Instance();
    TopBarMap* bar = TopBarMap::Instance();
    const bool miniShown = mini && mini->show;
    const bool barShown = bar && bar->Showing;
    if (IsHeart(type)) {
        // A mini bar that shows without its heart falls through to the map bar; coins and gems
        // below stay with the mini bar whenever it shows.
        if (miniShown && mini->showingHeart) return At(mini->imgHeart);
        return barShown ? At(bar->imgHeart) : engine::Vec3{};
    }
    if (type == REWARD_TYPE::Coins || type == REWARD_TYPE::Gems) {
        const bool coins = type == REWARD_TYPE::Coins;
        if (miniShown) return At(coins ? mini->imgCoin : mini->imgGem);
        return barShown ? At(coins ? bar->imgCoins : bar->imgGems) : engine::Vec3{};
    }
    if (type == REWARD_TYPE::Medal) {
        DailyTaskController* tasks = DailyTaskController::intance();
        return tasks ? At(tasks->Medal) : engine::Vec3{};
    }
    return otherTarget && otherTarget->activeInHierarchy() ? otherTarget->transform()->position() : engine::Vec3{};
}

bool Nowhere(const engine::Vec3& at) { return at.x * at.x + at.y * at.y + at.z * at.z < 1e-10f; }

void RefreshCounters() {
    if (MiniTopbar* mini = MiniTopbar::Instance()) mini->UpdateTopbar(true, true, true, true);
    if (TopBarMap* bar = TopBarMap::Instance()) bar->UpdateCoinsGemEffect();
}

void Arrived(REWARD_TYPE type) {
    if (AudioManage* audio = AudioManage::instance.get()) {
        if (type == REWARD_TYPE::Coins) audio->PlayRunCoin();
        else audio->PlayRunGem();
    }
    RefreshCounters();
    auto& bus = EventDispatcher::Instance();
    // NoAds lands on the heart icon too but sends no event; it gets the sound and the counters.
    if (type == REWARD_TYPE::Heart || type == REWARD_TYPE::HeartIntiny) bus.Dispatch<EventName::PlusHeart>();
    else if (type == REWARD_TYPE::Coins) bus.Dispatch<EventName::AnimCoinTopbar>();
    else if (type == REWARD_TYPE::Gems) bus.Dispatch<EventName::AnimGemTopbar>();
}

}  // namespace MailRewardFlight
