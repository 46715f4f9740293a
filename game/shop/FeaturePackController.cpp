#include "shop/FeaturePackController.h"

#include "core/constants/FeatureKey.h"
#include "core/state/GameSetting.h"
#include "core/util/GameUtils.h"
#include "data/store/DataUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(FeaturePackController);

bool FeaturePackController::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"is_attach", "txtTime"}, error) &&
           engine::ReadProp(props, "is_attach", is_attach, error) && engine::ReadProp(props, "txtTime", txtTimePath_, error);
}

void FeaturePackController::Awake() {
    if (!txtTime && !txtTimePath_.empty()) txtTime = engine::Handle<engine::Text>(Require<engine::Text>(txtTimePath_));
}

void FeaturePackController::Update() {
    engine::Text* label = txtTime.get();
    if (!label) return;
    engine::DateTime end;
    const bool running = GameSetting::TryParseExactFormat(DataUtils::GetString(Feature::FeatureKey::COUNT_DOWN_TIME), end);
    label->SetText(running ? GameUtils::GetTimeStringByTimeSpan(end - engine::Clock::UtcNow()) : "");
}
