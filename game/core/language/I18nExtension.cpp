#include "core/language/I18nExtension.h"

#include "core/language/I18nManager.h"
#include "engine/platform/Log.h"

void I18nExtension::SetTextI18n(engine::Text* label, const std::string& key, const I18nParams& paramValues, bool) {
    I18nManager* manager = I18nManager::Instance();
    if (!manager) {
        engine::Log::Error("I18nExtension.SetTextI18n before the I18nManager exists; term '" + key + "' not shown");
        return;
    }
    manager->SetLabelTerm(label, key, paramValues, false);
}

std::string I18nExtension::GetTextI18n(const std::string&, const I18nParams&) { return {}; }
