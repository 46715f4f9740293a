/*
 * Fills one list entry and opens its link on a tap. The listener from Awake reads linkApp at the
 * time of the tap, so calling ShowApp again changes what opens without binding again.
 */
#include "shop/AppItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/platform/Application.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(AppItem);

void AppItem::Awake() {
    // A second Awake would otherwise add a second listener, and one tap would open the link twice.
    if (bound_) return;
    bound_ = true;
    if (auto* button = GetComponent<engine::Button>()) {
        engine::Handle<AppItem> self(this);
        button->onClick.AddListener([self] {
            if (AppItem* item = self.get()) item->OpenApp();
        });
    }
}

void AppItem::ShowApp(int id, const std::string& name, const std::string& link) {
    ID = id;
    Name = name;
    linkApp = link;
    iconPath_ = engine::Application::persistentDataPath() + "/AvartaMoregame/" + std::to_string(id) + ".png";
    if (auto* label = GetComponentInChildren<engine::Text>(true)) label->SetText(name);
}

void AppItem::OpenApp() { engine::UrlOpener::OpenURL(linkApp); }
