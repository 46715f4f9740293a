#include "map/UIRestaurantInfo.h"

#include <string>

#include "core/language/I18nExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(UIRestaurantInfo);

void UIRestaurantInfo::OnSetData(int id) {
    idRestaurant = id;
    if (engine::Transform* label = transform()->Find("Main/Message"))
        if (auto* text = label->gameObject()->GetComponent<engine::Text>())
            I18nExtension::SetTextI18n(text, "RestaurantNumber", {{"ID", std::to_string(id)}});
}
