/*
 * Fills a screen's currency and price labels from the shared state in GameSettingIAP. Configure
 * stores the label paths, Awake turns them into handles once, and every OnEnable writes the texts
 * again. Texts that change while the holder is shown therefore appear only when ShowPrices runs
 * again.
 */
#include "shop/IAPInfo.h"

#include <nlohmann/json.hpp>

#include "core/state/GameSettingIAP.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "shop/ShopViewLookup.h"

REGISTER_COMPONENT(IAPInfo);

namespace {

// A path without a label still takes up its slot, so entry i always belongs to path i. ShowPrices
// relies on that to pair labels with prices.
std::vector<engine::Handle<engine::Text>> Labels(engine::Transform* root, const std::vector<std::string>& paths) {
    std::vector<engine::Handle<engine::Text>> labels;
    for (const std::string& path : paths) labels.push_back(shopview::Optional<engine::Text>(root, path));
    return labels;
}

}  // namespace

bool IAPInfo::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"currencyTexts", "priceTexts"}, error) &&
           engine::ReadProp(props, "currencyTexts", currencyPaths_, error) &&
           engine::ReadProp(props, "priceTexts", pricePaths_, error);
}

void IAPInfo::Awake() {
    arrayCurrencyText = Labels(transform(), currencyPaths_);
    arrayPriceText = Labels(transform(), pricePaths_);
}

void IAPInfo::Start() {
    TakeInstance();
    engine::Input::multiTouchEnabled = false;
}

void IAPInfo::OnEnable() {
    TakeInstance();
    ShowPrices();
}

void IAPInfo::ShowPrices() {
    const std::string& symbol = GameSettingIAP::IAP_Currency;
    for (auto& label : arrayCurrencyText)
        if (label) label->SetText(symbol);
    // Dollar and euro prices are short enough for the label's own size; other currencies shrink to fit.
    const bool bestFit = symbol != "$" && symbol != "\xe2\x82\xac";
    const auto& texts = GameSettingIAP::localPriceArray;
    // With 5 labels and 3 loaded texts, labels 3 and 4 keep their template text but still get the
    // fitting mode.
    for (size_t i = 0; i < arrayPriceText.size(); ++i) {
        engine::Text* label = arrayPriceText[i].get();
        if (!label) continue;
        // Prices not loaded yet leave the label as the template has it.
        if (i < texts.size()) label->SetText(texts[i]);
        label->SetResizeTextForBestFit(bestFit);
    }
}
