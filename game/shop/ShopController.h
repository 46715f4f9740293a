#pragma once
// The shop popup; so far the tab it opens on and its gem tab button, whose effect the opener may stop.
#include "core/events/SharedEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class ShopController : public engine::Behaviour {
public:
    // Opens the shop on the bundles, gem or booster tab.
    void OnShowShop(GameSupport::TAB_IAP tabIAP);

    // The gem tab button (child "TabGem").
    engine::Handle<engine::GameObject> tabGem;
    GameSupport::TAB_IAP tab = GameSupport::TAB_IAP::BUNDLES;

    void Awake() override;
};
