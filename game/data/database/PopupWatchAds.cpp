/*
 * Empties the stored state of the ad reward ladder and runs the popup's sideways reward list.
 * Awake collects the child objects and list items and connects the scroll button; ScrollMax and
 * GetPosItemAdsMax work on what it collected, so before it has run there is no item to find or
 * list to move.
 */
#include "data/database/PopupWatchAds.h"

#include "data/store/DataUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

REGISTER_COMPONENT(PopupWatchAds);

void PopupWatchAds::ResetData() {
    DataUtils::SetString("Data", "");
    DataUtils::SetString("DayLogin", "");
    DataUtils::SetString("TimeWatchAds", "");
    DataUtils::SetInt("CountWatchAdsReward", 0);
}

void PopupWatchAds::Awake() {
    objGem = engine::Handle<engine::GameObject>(RequireChild("Gem"));
    btnScroll = engine::Handle<engine::GameObject>(RequireChild("BtnScroll"));
    if (engine::GameObject* list = RequireChild("Rewards/Content")) content = engine::Handle<engine::RectTransform>(list->transform()->As<engine::RectTransform>());
    // The ladder takes the panel's middle, where a bare panel shows its message.
    if (engine::Transform* message = transform()->Find("Main/Message")) message->gameObject()->SetActive(false);
    // Emptied first, so running Awake again does not list the items twice.
    items.clear();
    if (gameObject()->HasList("items"))
        for (const auto& go : gameObject()->List("items")) items.emplace_back(go);
    // The listener captures a handle and tests it at the click, instead of relying on a raw `this`
    // that may be gone by then.
    if (auto* button = btnScroll ? btnScroll->GetComponent<engine::Button>() : nullptr)
        button->onClick.AddListener([self = engine::Handle<PopupWatchAds>(this)] {
            if (self) self->ScrollMax();
        });
}

engine::Transform* PopupWatchAds::GetPosItemAdsMax() const {
    // Walks from the back and skips empty handles, so the result is the last item that still
    // exists.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (*it) return (*it)->transform();
    return nullptr;
}

void PopupWatchAds::ScrollMax() {
    // Cast before subtracting, because an unsigned size would wrap with fewer than three items.
    // Eight items give 8 - 3 = 5 steps and an x of -1000; with three or fewer the list stays put,
    // yet the button is still hidden.
    const int steps = static_cast<int>(items.size()) - ItemsShown;
    if (content && steps > 0) content->anchoredPosition = {-ItemWidth * static_cast<float>(steps), content->anchoredPosition.y};
    if (btnScroll) btnScroll->SetActive(false);
}
