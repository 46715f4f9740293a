/*
 * Runs one video button of the map, from binding its children to destroying itself once paid. A
 * tap stores the reward kind in GameSetting before asking for the video, then waits for
 * ClickAdsButton; that event makes the button unregister, dispatch InitButtonAds and go.
 */
#include "map/AdsButton.h"

#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(AdsButton);

void AdsButton::Awake() {
    imgReward = Require<engine::Image>("Icon");
    eventTrigger = engine::Handle<engine::Button>(gameObject()->GetComponent<engine::Button>());
    txtCoin = engine::Handle<engine::GameObject>(RequireChild("Coin"));
    txtGem = engine::Handle<engine::GameObject>(RequireChild("Gem"));
    if (bindingFailed() || !eventTrigger) return;
    // The listener holds a handle rather than a bare pointer, so a click that outlives the
    // component finds it empty.
    engine::Handle<AdsButton> self(this);
    eventTrigger->onClick.AddListener([self] {
        if (self) self->ClickBtnWatch();
    });
}

void AdsButton::OnEnable() {
    if (bindingFailed()) return;
    const bool gems = typeReward == 1;
    txtCoin->SetActive(!gems);
    txtGem->SetActive(gems);
    imgReward->SetSprite("ButtonMap/" + std::string(gems ? "ic-ads-gems" : "ic-ads-coin"));
}

void AdsButton::ClickBtnWatch() {
    GameSetting::typeRewardAds = typeReward;
    // Only the tapped balloon listens, so only it goes once its video has paid.
    if (!listening_) EventDispatcher::Instance().SetListening<EventName::ClickAdsButton>(true, EVENT_HANDLER(DetroyAdsButton));
    // Remembers the registration, so tapping again asks for the video without adding a second
    // handler.
    listening_ = true;
    EventDispatcher::Instance().Dispatch<EventName::ClickBtnVideo>();
}

void AdsButton::DetroyAdsButton(EventName) {
    EventDispatcher::Instance().SetListening<EventName::ClickAdsButton>(false, EVENT_HANDLER(DetroyAdsButton));
    EventDispatcher::Instance().Dispatch<EventName::InitButtonAds>();
    engine::Destroy(gameObject());
}

void AdsButton::OnDestroy() {
    EventDispatcher::Instance().SetListening<EventName::ClickAdsButton>(false, EVENT_HANDLER(DetroyAdsButton));
}
