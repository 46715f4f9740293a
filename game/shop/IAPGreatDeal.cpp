#include "shop/IAPGreatDeal.h"

#include "core/state/GameSetting.h"
#include "core/util/GameUtils.h"
#include "core/util/TimeUtils.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(IAPGreatDeal);

bool IAPGreatDeal::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"is_attach", "txtTime"}, error) &&
           engine::ReadProp(props, "is_attach", is_attach, error) && engine::ReadProp(props, "txtTime", txtTimePath_, error);
}

void IAPGreatDeal::Awake() {
    if (!txtTime && !txtTimePath_.empty()) txtTime = engine::Handle<engine::Text>(Require<engine::Text>(txtTimePath_));
}

void IAPGreatDeal::Update() {
    engine::Text* label = txtTime.get();
    DataManager* data = DataManager::GetInstance();
    if (!label || !data) return;
    engine::DateTime end;
    const bool running = GameSetting::TryParseExactFormat(data->m_DataGreatDeal().CountTime(), end);
    label->SetText(running ? GameUtils::GetTimeStringByTimeSpan(end - TimeUtils::GetStableServerTime()) : "");
}
