/*
 * Makes a tap on a language button switch the game's language. Awake ties the button to
 * ApplyLanguage, which sets and stores the language, announces it, has the open popup re-mark its
 * buttons and finally reopens the map. The stored name is offered to Localization by a hook
 * installed at static initialisation.
 */
#include "ui/language/SetLanguage.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "core/util/UiButtonSound.h"
#include "data/store/DataUtils.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Button.h"
#include "map/UIMapHandle.h"
#include "ui/language/SettingLanguage.h"

REGISTER_COMPONENT(SetLanguage);

namespace {
// A language picked in an earlier run is the one the next run starts in.
const bool storedLanguageHooked = [] {
    engine::Localization::SetStoredLanguageSource([] { return DataUtils::GetString("SetCurrentLanguage"); });
    return true;
}();
}  // namespace

void SetLanguage::Awake() {
    if (engine::Button* button = GetComponent<engine::Button>()) {
        // The listener holds a handle and not a bare this, so a tap after the component is gone
        // does nothing.
        engine::Handle<SetLanguage> self(this);
        button->onClick.AddListener([self] {
            if (SetLanguage* language = self.get()) language->ApplyLanguage(language->ID);
        });
    }
}

void SetLanguage::ApplyLanguage(int buttonId) {
    UiButtonSound::PlayButtonNormalClick();
    const std::vector<std::string> languages = engine::Localization::AvailableLanguages();
    // A name without an available language is neither set nor stored, so the next run can't start
    // in it.
    if (std::find(languages.begin(), languages.end(), _Language) != languages.end()) {
        engine::Localization::SetCurrentLanguage(_Language);  // bound labels re-translate at once
        DataUtils::SetString("SetCurrentLanguage", _Language);
        // Sent after the language is set, so listeners already read the new one; the payload only
        // says whether it is English.
        EventDispatcher::Instance().Dispatch<EventName::ChangeLanguage>(_Language == "English");
    }
    if (SettingLanguage* popup = SettingLanguage::Instance()) popup->ResetButton(buttonId);
    ReloadMap();
}

// The map is built in the language it opens with, so it is reopened. Before a world is chosen
// (the start-up screen) there is no map to reopen.
void SetLanguage::ReloadMap() {
    const int world = GameSetting::IDWorldMap;
    if (world <= 0) return;
    // Set before either load call, so the flag is already up when the map opens again.
    UIMapHandle::reopenedByPlayer = true;
    if (UIController* controller = UIController::Instance()) controller->LoadingMap(world);
    if (UIMapHandle* map = UIMapHandle::Instance()) map->LoadingMap(world);
}

// Absent keys keep their defaults, an empty name and index 0; an unknown key fails the whole
// configuration.
bool SetLanguage::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"_Language", "ID"}, error)) return false;
    if (props.contains("_Language") && !engine::ReadString(props["_Language"], _Language)) {
        error = "_Language must be a language name";
        return false;
    }
    if (props.contains("ID") && !engine::ReadInt(props["ID"], ID)) {
        error = "ID must be the button's index";
        return false;
    }
    return true;
}

// A new configurable field must be copied here too, or clones would carry its default.
std::unique_ptr<engine::Component> SetLanguage::Clone() const {
    auto c = std::make_unique<SetLanguage>();
    CopyIdentityTo(*c);
    c->_Language = _Language;
    c->ID = ID;
    return c;
}
