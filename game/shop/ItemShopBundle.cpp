#include "shop/ItemShopBundle.h"

#include "core/language/I18nExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(ItemShopBundle);

bool ItemShopBundle::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"idPack", "is_attach", "txtTitle"}, error) &&
           engine::ReadProp(props, "idPack", idPack, error) && engine::ReadProp(props, "is_attach", is_attach, error) &&
           engine::ReadProp(props, "txtTitle", txtTitlePath_, error);
}

void ItemShopBundle::Awake() {
    if (!txtTitle && !txtTitlePath_.empty()) txtTitle = engine::Handle<engine::Text>(Require<engine::Text>(txtTitlePath_));
}

void ItemShopBundle::OnEnable() {
    if (engine::Text* title = txtTitle.get())
        I18nExtension::SetTextI18n(title, "ComboPackNumber", {{"ID", std::to_string(idPack)}});
}
