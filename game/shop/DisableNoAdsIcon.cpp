/*
 * Listens for the DisableNoAdsIcon event while enabled and turns its own object off as soon as the
 * stored no-ads value is not empty.
 */
#include "shop/DisableNoAdsIcon.h"

#include "core/events/EventDispatcher.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

REGISTER_COMPONENT(DisableNoAdsIcon);

void DisableNoAdsIcon::OnEnable() {
    if (!listening_) EventDispatcher::Instance().AddListener<EventName::DisableNoAdsIcon>(EVENT_HANDLER(Check), 0);
    listening_ = true;
    Check();
}

void DisableNoAdsIcon::OnDisable() {
    if (listening_) EventDispatcher::Instance().RemoveListener<EventName::DisableNoAdsIcon>(EVENT_HANDLER(Check));
    listening_ = false;
}

void DisableNoAdsIcon::Check() {
    DataManager* data = DataManager::GetInstance();
    // Turning the object off also runs OnDisable, which drops the listener.
    if (data && !data->m_DataCurrency().NoAds().empty()) gameObject()->SetActive(false);
}
