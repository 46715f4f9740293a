#pragma once
// The booster shop's coin and gem strip: it pops in with the booster tab and counts its figures to
// the new values after a booster is bought.
#include <string>

#include "core/events/SharedEnums.h"
#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class BoostShopController : public SceneSingleton<BoostShopController> {
public:
    static BoostShopController* Instance() { return Current(); }

    engine::Handle<engine::Image> imgBlack;
    engine::Handle<engine::Text> txtCoins, txtGems;

    void ShowShop(GameSupport::TAB_IAP tabIAP);
    void HideShop();
    void closeButton();
    // Counts each label that differs from the held amount to it, over 1 s with the effect.
    void UpdateCoinGemShop(bool playEffectCount);

    void Awake() override;
    void OnEnable() override;

private:
    void Open();
    engine::Vec3 home_{0, 0, 0};  // where the template puts the strip, below the tiles
};

// The booster button: the number of boosters the player holds.
class ButtonBoot : public SceneSingleton<ButtonBoot> {
public:
    static ButtonBoot* Instance() { return Current(); }

    engine::Handle<engine::GameObject> Boot;
    engine::Handle<engine::Image> ImgBoot;
    engine::Handle<engine::Text> txtBoot;

    void UpdateBoot(bool playEffect);
    void ShowButtonBoot(float y, float time);

    void Awake() override;
    void OnEnable() override;
};
