/*
 * Shows one reward through a child ItemRewardIAP2020 and later sends its icon flying to the place
 * on screen where that kind is counted. SetUp stores the kind and quantity and draws at once; if
 * the child is not yet bound, Show returns quietly and Start draws again from the stored values.
 * Fly reads the stored kind, asks Target for a position and hands the movement to
 * EffectController.
 */
#include "shop/ItemFirstPurchase.h"

#include "effects/EffectController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/DailyTaskController.h"
#include "map/ButtonMap.h"
#include "map/MiniTopbar.h"
#include "map/TopBarMap.h"
#include "effects/ItemRewardIAP2020.h"

REGISTER_COMPONENT(ItemFirstPurchase);

namespace {
// A missing object yields the zero vector, so callers of Target always get a usable value but
// cannot tell it from a real position at the origin.
engine::Vec3 PositionOf(const engine::GameObject* object) { return object ? object->transform()->position() : engine::Vec3{}; }

}  // namespace

void ItemFirstPurchase::Awake() {
    if (!ItemReward) ItemReward = engine::Handle<ItemRewardIAP2020>(gameObject()->GetComponentInChildren<ItemRewardIAP2020>());
}

void ItemFirstPurchase::SetUp(REWARD_TYPE type, int quantity) {
    Type_Reward = type;
    Quantity = quantity;
    setUp_ = true;
    Show();
}

// A cell set up before it first woke (a copy made under a slot still being opened) is drawn once
// its reward's picture and label are bound.
void ItemFirstPurchase::Start() {
    if (setUp_) Show();
}

void ItemFirstPurchase::Show() {
    if (!ItemReward) ItemReward = engine::Handle<ItemRewardIAP2020>(gameObject()->GetComponentInChildren<ItemRewardIAP2020>(true));
    // The icon is bound in the child's own Awake, which may not have run yet; setUp_ makes Start
    // try again.
    if (!ItemReward || !ItemReward->imgIcon) return;
    const REWARD_TYPE type = Type_Reward;
    const int quantity = Quantity;
    // SetIcon goes first because it records the kind that SetValueReward uses to format the
    // amount.
    ItemReward->SetIcon(type, true);
    ItemReward->SetValueReward(quantity);
    // Unlimited hearts replace the usual icon with this cell's own sprite and hide the amount
    // label, so the quantity is not shown for them.
    if (type == REWARD_TYPE::HeartIntiny) {
        if (ItemReward->imgIcon) {
            ItemReward->imgIcon->SetSprite(sprImgHear1h);
            ItemReward->imgIcon->SetNativeSize();
        }
        if (ItemReward->txtValue) ItemReward->txtValue->gameObject()->SetActive(false);
    }
}

// Hearts, coins and gems prefer the mini bar, then the map bar, and give the zero vector when
// neither is showing. Medals go to the daily task medal.
engine::Vec3 ItemFirstPurchase::Target(REWARD_TYPE type) {
    switch (type) {
        case REWARD_TYPE::HeartIntiny:
        case REWARD_TYPE::Heart: {
            MiniTopbar* small = MiniTopbar::Instance();
            if (small && small->show && small->imgHeart) return PositionOf(small->imgHeart.get());
            TopBarMap* bar = TopBarMap::Instance();
            return bar && bar->Showing ? PositionOf(bar->imgHeart.get()) : engine::Vec3{};
        }
        case REWARD_TYPE::Coins: {
            MiniTopbar* small = MiniTopbar::Instance();
            if (small && small->show && small->imgCoin) return PositionOf(small->imgCoin.get());
            TopBarMap* bar = TopBarMap::Instance();
            return bar && bar->Showing ? PositionOf(bar->imgCoins.get()) : engine::Vec3{};
        }
        case REWARD_TYPE::Gems: {
            MiniTopbar* small = MiniTopbar::Instance();
            if (small && small->show && small->imgGem) return PositionOf(small->imgGem.get());
            TopBarMap* bar = TopBarMap::Instance();
            return bar && bar->Showing ? PositionOf(bar->imgGems.get()) : engine::Vec3{};
        }
        case REWARD_TYPE::Medal: {
            DailyTaskController* tasks = DailyTaskController::intance();
            return tasks && tasks->Medal ? PositionOf(tasks->Medal.get()) : engine::Vec3{};
        }
        default: {
            ButtonMap* buttons = ButtonMap::Instance();
            if (!buttons || !buttons->btnMenu) return {};
            const engine::Vec3 at = PositionOf(buttons->btnMenu.get());
            // Other kinds land beside the menu button, 4 units left and 1 down: a button at (10,
            // 3) gives (6, 2).
            return {at.x - 4.f, at.y - 1.f, at.z};
        }
    }
}

void ItemFirstPurchase::Fly(std::function<void()> arrived) {
    // Without a bound icon the whole cell flies instead.
    engine::GameObject* icon = ItemReward && ItemReward->imgIcon ? ItemReward->imgIcon->gameObject() : gameObject();
    EffectController* effects = EffectController::Instance();
    // The callback still runs when there is no effect controller, so whatever the caller does on
    // arrival is not lost.
    if (!effects) {
        if (arrived) arrived();
        return;
    }
    const engine::Vec3 from = icon->transform()->position();
    const engine::Vec3 to = Target(Type_Reward);
    // The callback is moved away here and must not be used after this call.
    effects->MoveFood(icon, from.x, from.y, to.x, to.y, radius, duration, std::move(arrived), false);
}
