/*
 * Connects labels and callers to the engine's localisation. BindLabel attaches a Localize
 * component that carries the term and its parameters, whereas GetTextI18n returns a finished
 * string that does not follow later language changes. Both are static and use no state of the
 * manager.
 */
#include "core/language/I18nManager.h"

#include "engine/core/Registry.h"
#include "engine/l10n/Localization.h"
#include "engine/l10n/Localize.h"
#include "engine/platform/Log.h"

REGISTER_COMPONENT(I18nManager);

namespace {

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    // An empty search text matches at every position, so the loop would not end.
    if (what.empty()) return;
    // Resumes after the inserted text, so a value containing its own placeholder is not replaced
    // again.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

void I18nManager::SetLabelTerm(engine::Text* label, const std::string& newTerm, const I18nParams& paramValues, bool) {
    BindLabel(label, newTerm, paramValues);
}

void I18nManager::BindLabel(engine::Text* label, const std::string& newTerm, const I18nParams& paramValues) {
    if (!label) return;
    engine::Localize* binding = label->GetComponent<engine::Localize>();
    if (newTerm.empty() || !engine::Localization::HasTerm(newTerm)) {
        if (!newTerm.empty()) engine::Log::Error("Term not Existed : " + newTerm);
        // An existing binding is removed before the raw term is written; an empty term takes this
        // path too and blanks the label.
        if (binding) engine::DestroyImmediate(binding);
        label->SetText(newTerm);
        return;
    }
    if (!binding) binding = label->gameObject()->AddComponent<engine::Localize>();
    binding->SetTerm(newTerm);
    if (paramValues.empty()) return;
    // Works on a full list because SetParameters receives the whole set: a matching name gets the
    // new value, an unmatched one is appended, and the rest keep theirs.
    std::vector<engine::TermArg> parameters = binding->parameters();
    for (const auto& [key, value] : paramValues) {
        const std::string name = ParamName(key);
        bool found = false;
        for (engine::TermArg& arg : parameters)
            if (arg.name == name) {
                arg.value = value;
                found = true;
            }
        if (!found) parameters.emplace_back(name, value);
    }
    binding->SetParameters(std::move(parameters));
}

std::string I18nManager::GetCurrentLanguage() const { return engine::Localization::CurrentLanguage(); }

void I18nManager::ChangeLanguage(const std::string& NewLanguage) { engine::Localization::SetCurrentLanguage(NewLanguage); }

std::string I18nManager::GetTextI18n(const std::string& term, const I18nParams& paramValues) {
    std::string text = engine::Localization::GetTranslation(term);
    if (text.empty()) return text;
    // Key NAME fills each "{[NAME]}". Parameters are applied in turn, so a value holding a later
    // key's placeholder gets filled as well.
    for (const auto& [key, value] : paramValues) ReplaceAll(text, "{[" + key + "]}", value);
    return text;
}

bool I18nManager::CheckTermExist(const std::string& term) const { return engine::Localization::HasTerm(term); }
