/*
 * Forwards both calls to static functions of I18nManager, so neither needs a manager instance; the
 * unnamed flag is ignored.
 */
#include "core/language/I18nExtension.h"

#include "core/language/I18nManager.h"

void I18nExtension::SetTextI18n(engine::Text* label, const std::string& key, const I18nParams& paramValues, bool) {
    I18nManager::BindLabel(label, key, paramValues);
}

std::string I18nExtension::GetTextI18n(const std::string& term, const I18nParams& paramValues) {
    return I18nManager::GetTextI18n(term, paramValues);
}
