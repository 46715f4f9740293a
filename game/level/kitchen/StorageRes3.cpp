/*
 * Hands each dish to a ConfigFoodRes3 composer of its own type, kept apart from the base's
 * _configFood, and splits taps by the soup flag. An ordinary plate uses the base's tap with its
 * double-tap test, and a soup plate goes straight to the serving request.
 */
#include "level/kitchen/StorageRes3.h"

#include "effects/ItemClickEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "level/kitchen/ConfigFoodRes3.h"
#include "core/state/GameSetting.h"

REGISTER_COMPONENT(StorageRes3);

void StorageRes3::InitFoodStorage(int ID) {
    Bind();
    onClick = false;
    IDFood = ID;
    ConfigFoodRes3* composer = _foodConfig.get();
    if (composer) {
        // Each drawn id from 2 to 12 maps to ID - 1; id 10 differs only in that it also switches
        // the composer on.
        if (ID >= 2 && ID <= 9) composer->SetFood(ID - 1);
        else if (ID == 10) {
            composer->gameObject()->SetActive(true);
            composer->SetFood(9);
        } else if (ID == 11 || ID == 12) {
            composer->SetFood(ID - 1);
        }
        GameSetting::AnimFood(composer->gameObject(), 0.f);
    }
}

void StorageRes3::ServerDone() {
    StorageBase::ServerDone();
    if (_foodConfig) _foodConfig->ResetFood();
}

void StorageRes3::OnClickServeSoup() {
    Bind();
    if (_clickEffect) _clickEffect->OnClick();
    // CheckRemoveFood is left out, so onClick is never set and repeated taps only ask again to
    // serve.
    if (isFull) RequestServe();
}

void StorageRes3::OnClickServe() {
    if (soup_) OnClickServeSoup();
    else StorageBase::OnClickServe();
}

bool StorageRes3::ConfigureOwn(const engine::Json& props, std::string& error) {
    return engine::ReadProp(props, "_foodConfig", foodConfigPath_, error) &&
           engine::ReadProp(props, "soup", soup_, error);
}

void StorageRes3::BindOwn() {
    // Runs inside the base's Bind, so _foodConfig is ready for any method that calls Bind first.
    if (!foodConfigPath_.empty()) _foodConfig = Require<ConfigFoodRes3>(foodConfigPath_);
}
