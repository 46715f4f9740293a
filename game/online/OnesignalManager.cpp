/*
 * Starts the push service once and saves the device's subscription id and token when the service
 * reports a change. Start initialises the service and then installs the handlers, of which only
 * the subscription one does anything. OnDestroy takes the handlers off again, and the static tag
 * methods pass straight through to the service.
 */
#include "online/OnesignalManager.h"

#include "core/state/GameSetting.h"
#include "data/store/GameData.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "engine/services/PushNotifications.h"
#include "engine/services/RemoteConfig.h"

REGISTER_COMPONENT(OnesignalManager);

void OnesignalManager::Start() {
    if (doInit) return;
    doInit = true;
    engine::PushNotifications::Initialize(engine::RemoteConfig::GetString(AppIdSetting));
    engine::PushHandlers handlers;
    handlers.onClicked = [] {};
    handlers.onForegroundWillDisplay = [] {};
    handlers.onPermissionChanged = [](bool) {};
    handlers.onSubscriptionChanged = [](const engine::PushSubscription&, const engine::PushSubscription& current) {
        OnSubscriptionChanged(current);
    };
    engine::PushNotifications::SetHandlers(std::move(handlers));
    engine::PushNotifications::SetRequiresPrivacyConsent(false);
    engine::PushNotifications::SetLogLevel(engine::PushLogLevel::Info, engine::PushLogLevel::Fatal);
}

void OnesignalManager::OnDestroy() {
    // Only the current instance that ran Start clears the handlers; a duplicate being destroyed
    // would otherwise silence the one still in use.
    if (Instance() == this && doInit) engine::PushNotifications::ClearHandlers();
    SingletonPersistent::OnDestroy();
}

void OnesignalManager::SendTag(const std::string& tag, const std::string& tagValue) {
    engine::PushNotifications::AddTag(tag, tagValue);
}

void OnesignalManager::CheckUserIAP() {
    // The comparison is strict: level 24 sends no tag, level 25 does.
    if (GameData::OnGetLevel(0) > 24) SendTag("User_IAP", "UserIAP");
}

void OnesignalManager::OnSubscriptionChanged(const engine::PushSubscription& current) {
    engine::Log::Info("Push subscription changed");
    // Id and token are saved independently, and an empty one is skipped so that it does not
    // overwrite the value saved earlier.
    if (!current.id.empty()) GameSetting::SaveOneSignalUserID(current.id);
    if (!current.token.empty()) GameSetting::SaveOneSignalUserToken(current.token);
}
