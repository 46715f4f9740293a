#include "core/language/Autofont.h"

#include "data/store/DataUtils.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"

REGISTER_COMPONENT(Autofont);

void Autofont::SetFont(int idfont) {
    if (idfont < 0 || static_cast<size_t>(idfont) >= ltstFont.size()) {
        engine::Log::Warning("Autofont on '" + name() + "' has no font " + std::to_string(idfont));
        return;
    }
    for (const engine::Handle<engine::Text>& label : listText)
        if (label) label->font = ltstFont[static_cast<size_t>(idfont)];
}

void Autofont::SetFontALL() {
    engine::Log::Error("Update Font");
    const size_t index = DataUtils::GetString("SetCurrentLanguage") == "Tiếng Việt" ? 0 : 1;
    if (index >= ltstFont.size()) return;
    for (engine::Text* label : engine::FindObjectsOfType<engine::Text>()) label->font = ltstFont[index];
}
