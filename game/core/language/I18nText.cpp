/*
 * Gives a label its translated term. Configure reads the term and its parameters from JSON, Clone
 * carries them to a new instance, and Start passes them once to I18nManager with the Text found
 * through this component. Fields changed after Start are not passed on from here.
 */
#include "core/language/I18nText.h"

#include <nlohmann/json.hpp>

#include "core/language/I18nManager.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(I18nText);

I18nParams I18nText::ListToDict(const std::vector<KeyValueObj>& xi18n_params) {
    I18nParams params;
    // The pair's type is dropped. The pairs a=1, b=2, a=3 give a=3, b=2, because SetI18nParam
    // overwrites in place.
    for (const KeyValueObj& pair : xi18n_params) SetI18nParam(params, pair.key, pair.value);
    return params;
}

void I18nText::Start() {
    engine::Text* label = GetComponent<engine::Text>();
    if (!label) {
        engine::Log::Error("I18nText on '" + name() + "' has no Text to show term '" + key + "'");
        return;
    }
    I18nManager::BindLabel(label, key, ListToDict(i18n_params));
}

bool I18nText::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"key", "i18n_params"}, error)) return false;
    if (props.contains("key") && !engine::ReadString(props["key"], key)) {
        error = "key must be a text";
        return false;
    }
    if (props.contains("i18n_params")) {
        const engine::Json& list = props["i18n_params"];
        if (!list.is_array()) {
            error = "i18n_params must be a list of {key, value, type}";
            return false;
        }
        // A given list replaces the one held instead of adding to it; without the member the held
        // list stays.
        i18n_params.clear();
        for (const engine::Json& item : list) {
            KeyValueObj pair;
            // Only key is required: an absent value stays empty and an absent type stays 0. Each
            // contains test must come before its lookup, since a const JSON object must not be
            // indexed by a missing key.
            const bool ok = item.is_object() && item.contains("key") && engine::ReadString(item["key"], pair.key) &&
                            (!item.contains("value") || engine::ReadString(item["value"], pair.value)) &&
                            (!item.contains("type") || engine::ReadInt(item["type"], pair.type));
            if (!ok) {
                error = "i18n_params must be a list of {key, value, type}";
                return false;
            }
            i18n_params.push_back(pair);
        }
    }
    return true;
}

std::unique_ptr<engine::Component> I18nText::Clone() const {
    auto c = std::make_unique<I18nText>();
    CopyIdentityTo(*c);
    c->key = key;
    c->i18n_params = i18n_params;
    return c;
}
