#pragma once
// Holds price labels of a screen: the currency labels show the local currency symbol, the price
// labels the local price texts in product order, refreshed each time the holder is shown.
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class IAPInfo : public SceneSingleton<IAPInfo> {
public:
    static constexpr bool KeepWhileDisabled = true;
    static inline const engine::Handle<IAPInfo>& intance = current_;

    // A label the template leaves out stays null and is skipped.
    std::vector<engine::Handle<engine::Text>> arrayCurrencyText, arrayPriceText;

    // "currencyTexts" and "priceTexts": paths of the labels below the holder.
    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;

    void ShowPrices();

private:
    std::vector<std::string> currencyPaths_, pricePaths_;
};
