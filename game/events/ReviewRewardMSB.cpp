/*
 * Builds a short-lived row of reward icons by cloning a hidden template. OnEnable starts two
 * routines: one closes the bubble after LifeSeconds, the other after three frames if nothing has
 * been added. Clones ties the parts together: CreateOneItem appends to it, CloseIfEmpty tests it,
 * and ClearClone destroys its objects and empties it.
 */
#include "events/ReviewRewardMSB.h"

#include <algorithm>

#include "core/ui/AudioManage.h"
#include "core/util/DeviceTypeChecker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/loop/Routine.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/EventLeaderboard.h"

REGISTER_COMPONENT(ItemReviewMSB);
REGISTER_COMPONENT(ReviewRewardMSB);

namespace {

// Icons keep their own shape but never outgrow the bubble's cell.
void FitIcon(ItemReviewMSB& item) {
    constexpr float MaxSide = 80.f;
    engine::RectTransform* rect = item.Icon ? item.Icon->gameObject()->rectTransform() : nullptr;
    if (!rect) return;
    const engine::Vec2 size = rect->size();
    const float longest = std::max(size.x, size.y);
    // One factor for both sides keeps the proportions: 160 by 100 becomes 80 by 50, while 60 by 40
    // is left alone, not enlarged.
    if (longest > MaxSide) rect->SetSize({size.x * MaxSide / longest, size.y * MaxSide / longest});
}

}  // namespace

std::string ItemReviewMSB::ValueText(REWARD_TYPE type, int value) {
    const int kind = static_cast<int>(type);
    // This tests a range of enum values, so a kind placed between these two in REWARD_TYPE is also
    // written as a time.
    if (kind >= static_cast<int>(REWARD_TYPE::SupperCook_Inf) && kind <= static_cast<int>(REWARD_TYPE::HelpingHand_Inf)) {
        // Unlimited boosters come in seconds.
        std::string text = std::to_string(value / 60) + "m";
        // Leftover seconds follow the minutes without a unit or padding: 120 reads 2m, 90 reads
        // 1m30 and 125 reads 2m5.
        if (value % 60 >= 1) text += std::to_string(value % 60);
        return text;
    }
    if (type == REWARD_TYPE::Coins || type == REWARD_TYPE::Gems) return std::to_string(value);
    // The value is not divided here, unlike the boosters above: 30 reads 30m.
    if (type == REWARD_TYPE::HeartIntiny) return std::to_string(value) + "m";
    return "x" + std::to_string(value);
}

std::string ItemReviewMSB::SetValueReward(int value) {
    std::string text = ValueText(Type, value);
    if (txtNumber) txtNumber->SetText(text);
    return text;
}

void ReviewRewardMSB::Awake() {
    itemTemplate = engine::Handle<engine::GameObject>(RequireChild("Main/Item"));
    Parent = engine::Handle<engine::GameObject>(RequireChild("Main/Parent"));
    // The close button is optional: a plain Find does not fail the binding, and the timed close
    // works without it.
    if (engine::Transform* close = transform()->Find("Main/BtnClose")) btnClose = engine::Handle<engine::GameObject>(close->gameObject());
    if (bindingFailed()) return;
    itemTemplate->SetActive(false);
    if (auto* button = btnClose ? btnClose->GetComponent<engine::Button>() : nullptr) {
        engine::Handle<ReviewRewardMSB> self(this);
        button->onClick.AddListener([self] {
            if (self) self->Hide();
        });
    }
    if (!DeviceTypeChecker::GetDeviceType()) transform()->SetLocalScale({0.7f, 0.7f, 0.7f});
}

void ReviewRewardMSB::OnEnable() {
    SceneSingleton::OnEnable();
    StartRoutine(AutoClose());
    StartRoutine(CloseIfEmpty());
}

// Its opener fills it within a frame or two; a preview of nothing is not left standing.
engine::Routine ReviewRewardMSB::CloseIfEmpty() {
    for (int frame = 0; frame < 3; ++frame) co_await engine::NextFrame();
    // At least one item has arrived, so closing is left to AutoClose or the button.
    if (!Clones.empty()) co_return;
    engine::Log::Warning("ReviewRewardMSB: '" + gameObject()->name() + "' was given no reward to preview; it closes");
    PopupBase::Hide();
}

void ReviewRewardMSB::OnDestroy() {
    if (auto* button = btnClose ? btnClose->GetComponent<engine::Button>() : nullptr) button->onClick.RemoveAllListeners();
    SceneSingleton::OnDestroy();
}

// The clones go before the bubble hides, so showing it again does not bring back the previous
// rewards. It calls PopupBase::Hide directly, so a timed close makes no click sound, unlike Hide.
engine::Routine ReviewRewardMSB::AutoClose() {
    co_await engine::Wait(LifeSeconds);
    ClearClone();
    PopupBase::Hide();
}

void ReviewRewardMSB::Hide() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    ClearClone();
    PopupBase::Hide();
}

void ReviewRewardMSB::CreateOneItem(REWARD_TYPE type, int amount) {
    if (!itemTemplate || !Parent) return;
    engine::GameObject* copy = engine::Instantiate(itemTemplate.get(), Parent->transform());
    auto* item = copy ? copy->GetComponent<ItemReviewMSB>() : nullptr;
    if (!item) return;
    copy->SetActive(true);  // binds the icon and the amount
    item->Type = type;
    item->SetIcon(type, true);
    // The fit measures the icon's rect, so it has to follow SetIcon, which may change that size.
    FitIcon(*item);
    item->SetValueReward(amount);
    // NoAds is shown as a bare icon, since an amount says nothing about it.
    if (item->txtNumber) item->txtNumber->gameObject()->SetActive(type != REWARD_TYPE::NoAds);
    // While an EventLeaderboard is live the cells are drawn at three quarters of their size.
    if (EventLeaderboard::Instance()) copy->transform()->SetLocalScale({0.75f, 0.75f, 0.75f});
    Clones.emplace_back(item);
}

void ReviewRewardMSB::ClearClone() {
    for (auto& clone : Clones)
        if (clone) engine::Destroy(clone->gameObject());
    Clones.clear();
}
