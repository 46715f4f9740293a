/*
 * Keeps the font of the parent's label in step with the language. OnEnable works out the language
 * and applies it, and the ChangeLanguage event applies it again while the component lives. Both go
 * through ApplyFont, which changes the parent object and not this one.
 */
#include "core/language/changeFont.h"

#include <nlohmann/json.hpp>

#include "core/events/EventDispatcher.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(changeFont);

// Subscribed until OnDestroy rather than until disabling, so the handler stays registered while
// the component is inactive.
void changeFont::Awake() { EventDispatcher::Instance().AddListener<EventName::ChangeLanguage>(EVENT_HANDLER(OnChangeLanguage)); }

void changeFont::OnDestroy() {
    // Must name the same event and handler as Awake, or the dispatcher would keep a handler of a
    // destroyed component.
    EventDispatcher::Instance().RemoveListener<EventName::ChangeLanguage>(EVENT_HANDLER(OnChangeLanguage));
}

void changeFont::OnEnable() {
    // Either source is enough: with no saved preference, a current language of English still picks
    // the English font.
    const bool english = engine::Prefs::GetString("SetCurrentLanguage", "") == "English" ||
                         engine::Localization::CurrentLanguage() == "English";
    ApplyFont(english);
}

void changeFont::OnChangeLanguage(bool english) {
    ApplyFont(english);
}

void changeFont::ApplyFont(bool english) {
    engine::Transform* parent = transform()->parent();
    engine::Text* label = parent ? parent->gameObject()->GetComponent<engine::Text>() : nullptr;
    if (!label) return;
    label->SetFont(font[english ? 0 : 1]);
    if (!isHeartTopbar) return;
    // English uses a fixed size of 17; other languages let the text fit its box, up to 32. Both
    // branches set the colour too, so switching back and forth leaves nothing of the other look.
    label->SetResizeTextForBestFit(!english);
    if (english) {
        label->SetFontSize(17);
        label->SetColor({1.f, 1.f, 1.f, 1.f});
    } else {
        label->SetResizeTextMaxSize(32);
        label->SetColor({131.f / 255.f, 53.f / 255.f, 46.f / 255.f, 1.f});
    }
    const engine::Vec3 at = parent->localPosition();
    // Keeps x, sets the height for the language and resets z to 0. The heights are absolute, so
    // repeated calls do not drift.
    parent->SetLocalPosition({at.x, english ? 5.7f : 2.7f, 0.f});
}

bool changeFont::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"font", "isHeartTopbar"}, error)) return false;
    if (props.contains("font")) {
        const engine::Json& fonts = props["font"];
        // The size is checked before the entries are read, so exactly two are needed. Entry 0 is
        // the English font, the index ApplyFont uses.
        if (!fonts.is_array() || fonts.size() != 2 || !engine::ReadString(fonts[0], font[0]) ||
            !engine::ReadString(fonts[1], font[1])) {
            error = "font must be [English font, other font]";
            return false;
        }
    }
    if (props.contains("isHeartTopbar") && !engine::ReadBool(props["isHeartTopbar"], isHeartTopbar)) {
        error = "isHeartTopbar must be true or false";
        return false;
    }
    return true;
}

std::unique_ptr<engine::Component> changeFont::Clone() const {
    auto c = std::make_unique<changeFont>();
    CopyIdentityTo(*c);
    c->font = font;
    c->isHeartTopbar = isHeartTopbar;
    return c;
}
