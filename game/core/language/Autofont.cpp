/*
 * Applies fonts from a configured list to labels. Configure stores label paths and font names, and
 * Awake turns the paths into handles, so Configure has to run first. SetFont then works on those
 * handles, while SetFontALL ignores them and searches the scene.
 */
#include "core/language/Autofont.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"

REGISTER_COMPONENT(Autofont);

void Autofont::SetFont(int idfont) {
    // The negative test comes first, since the cast would turn -1 into a huge index.
    if (idfont < 0 || static_cast<size_t>(idfont) >= ltstFont.size()) {
        engine::Log::Warning("Autofont on '" + name() + "' has no font " + std::to_string(idfont));
        return;
    }
    for (const engine::Handle<engine::Text>& label : listText)
        if (label) label->SetFont(ltstFont[static_cast<size_t>(idfont)]);
}

void Autofont::SetFontALL() {
    engine::Log::Info("Autofont: the fonts follow the chosen language");
    // The choice is stored under the localisation package's language name; the native name is
    // accepted too.
    const std::string language = engine::Prefs::GetString("SetCurrentLanguage", "");
    const size_t index = language == "Vietnamese" || language == "Tiếng Việt" ? 0 : 1;
    // With a single configured font, any language but Vietnamese, or none saved, leaves all labels
    // as they are.
    if (index >= ltstFont.size()) return;
    for (engine::Text* label : engine::FindObjectsOfType<engine::Text>()) label->SetFont(ltstFont[index]);
}

void Autofont::Awake() {
    for (const std::string& path : listTextPaths_)
        if (engine::Text* label = Require<engine::Text>(path)) listText.emplace_back(label);
    listTextPaths_.clear();
}

bool Autofont::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"listText", "ltstFont"}, error)) return false;
    const std::pair<const char*, std::vector<std::string>*> lists[] = {{"listText", &listTextPaths_}, {"ltstFont", &ltstFont}};
    for (auto [key, target] : lists) {
        // An absent key keeps the list it had; a present one replaces it.
        if (!props.contains(key)) continue;
        const engine::Json& list = props[key];
        target->clear();
        bool ok = list.is_array();
        // Stops at the first entry that is not a text. The target was already cleared by then, so
        // a failure leaves it partly filled.
        for (size_t i = 0; ok && i < list.size(); ++i) {
            std::string item;
            ok = engine::ReadString(list[i], item);
            target->push_back(item);
        }
        if (!ok) {
            error = std::string(key) + " must be a list of texts";
            return false;
        }
    }
    return true;
}
