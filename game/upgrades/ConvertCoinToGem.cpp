#include "upgrades/ConvertCoinToGem.h"

#include <string>

#include "core/language/I18nExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(ConvertCoinToGem);

void ConvertCoinToGem::OnConvert(int totalCoin, int totalGem, int id) {
    coins = totalCoin;
    gems = totalGem;
    idConvert = id;
    if (engine::Transform* label = transform()->Find("Main/Message"))
        if (auto* text = label->gameObject()->GetComponent<engine::Text>())
            I18nExtension::SetTextI18n(text, "CoinsForGems",
                                       {{"COINS", std::to_string(totalCoin)}, {"GEMS", std::to_string(totalGem)}});
}
