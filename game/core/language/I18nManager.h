#pragma once
// The game's layer over the localisation package: binds a label to a term and its named parameters
// ("{[NAME]}" in a translation), and translates with parameters filled in.
#include <string>

#include "core/events/SingletonPersistent.h"
#include "core/language/KeyValueObj.h"
#include "engine/ui/Text.h"

class I18nManager : public SingletonPersistent<I18nManager> {
public:
    I18nManager() { receivesFrameCalls_ = false; }

    // An unknown term unbinds the label and shows the term itself (logged unless empty). A known
    // one keeps the label translated, also after language changes; parameters given are merged into
    // the label's earlier ones. disableBestFit is not read.
    void SetLabelTerm(engine::Text* label, const std::string& newTerm, const I18nParams& paramValues = {},
                      bool disableBestFit = false);
    // SetLabelTerm for callers that run before the manager exists (template labels, early popups).
    static void BindLabel(engine::Text* label, const std::string& newTerm, const I18nParams& paramValues = {});
    std::string GetCurrentLanguage() const;
    void ChangeLanguage(const std::string& NewLanguage);
    // An empty translation stays empty whatever the parameters.
    static std::string GetTextI18n(const std::string& term, const I18nParams& paramValues = {});
    bool CheckTermExist(const std::string& term) const;

    // "{[" + name + "]}": the parameter's name as the engine's translation sees it.
    static std::string ParamName(const std::string& key) { return "[" + key + "]"; }
};
