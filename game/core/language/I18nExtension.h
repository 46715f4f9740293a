#pragma once
// The entry point through which features put translated text on their labels.
#include <string>

#include "core/language/KeyValueObj.h"
#include "engine/ui/Text.h"

struct I18nExtension {
    static void SetTextI18n(engine::Text* label, const std::string& key, const I18nParams& paramValues = {},
                            bool disableBestFit = false);
    // The term's text in the current language with its parameters filled; empty when the
    // language lacks it.
    static std::string GetTextI18n(const std::string& term, const I18nParams& paramValues = {});
};
