#include "shop/ShopController.h"

#include "core/language/I18nExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(ShopController);

void ShopController::Awake() {
    if (!tabGem) tabGem = engine::Handle<engine::GameObject>(RequireChild("TabGem"));
}

void ShopController::OnShowShop(GameSupport::TAB_IAP tabIAP) {
    tab = tabIAP;
    if (engine::Transform* label = transform()->Find("Main/Message"))
        if (auto* text = label->gameObject()->GetComponent<engine::Text>())
            I18nExtension::SetTextI18n(text, tabIAP == GameSupport::TAB_IAP::GEM     ? "Gems"
                                             : tabIAP == GameSupport::TAB_IAP::BOOST ? "Boosters"
                                                                                     : "Bundles");
}
