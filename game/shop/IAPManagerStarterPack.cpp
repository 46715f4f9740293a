#include "shop/IAPManagerStarterPack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "level/flow/UIGameplayManager.h"

REGISTER_COMPONENT(IAPManagerStarterPack);
REGISTER_COMPONENT(UISpecialOfferHandle);

void IAPManagerStarterPack::Start() {
    engine::Transform* close = transform()->Find("Main/BtnClose");
    auto* button = close ? close->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    // On the map the offer only closes; left open in a level, the level would never end.
    button->onClick.AddListener([] {
        if (UIGameplayManager* gameplay = UIGameplayManager::Instance()) gameplay->Loading();
    });
}
