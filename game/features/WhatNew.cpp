/*
 * Shows the news of the running app version in a panel sized to its sentence, and gives unlimited
 * hearts when the button is tapped. Awake does the whole set-up: it binds, writes the texts, fits
 * the panel and sends one request for certain versions. The tap leads through ClickbtnYes to Hide,
 * which also starts the game.
 */
#include "features/WhatNew.h"

#include <algorithm>
#include <cmath>

#include "core/util/Required.h"
#include "online/StartupControl.h"
#include "core/constants/GameConstan.h"
#include "core/language/I18nExtension.h"
#include "core/ui/AudioManage.h"
#include "data/store/DataUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "online/APIRequests.h"
#include "online/APIServerManager.h"

REGISTER_COMPONENT(WhatNew);

namespace {
// The panel around the sentence, in canvas units: the title above it, the gift and the button
// below it.
constexpr float ContentTop = 150;     // from the panel's top edge to the sentence
constexpr float BelowContent = 310;   // from the sentence's foot to the panel's bottom edge
constexpr float LeastContent = 90;    // two lines at the largest size
constexpr float MostContent = 360;    // a 820-unit panel, clear of the top bar at 1080 units
constexpr float LineMargin = 8;
}  // namespace

void WhatNew::Awake() {
    txtHeader = Require<engine::Text>("BG/Title");
    txtContent = Require<engine::Text>("BG/Content");
    btnYes = Require<engine::Button>("BG/BtnYes");
    imgBlack = engine::Handle<engine::GameObject>(RequireChild("ImgBlack"));
    if (bindingFailed()) return;
    engine::Handle<WhatNew> self(this);
    btnYes->onClick.AddListener([self] {
        if (self) self->ClickbtnYes();
    });
    // UpdateUI builds the name of the text from keyversion, so this has to be set first.
    keyversion = engine::Application::version();
    UpdateUI();
    CallForceAvarID126();
}

void WhatNew::OnDestroy() {
    // The button is unset when binding failed, hence the test.
    if (btnYes) btnYes->onClick.RemoveAllListeners();
}

void WhatNew::UpdateUI() {
    I18nExtension::SetTextI18n(txtHeader.get(), "What new/Header");
    const std::string contentTerms = "What new/Content_";  // one term per version
    I18nExtension::SetTextI18n(txtContent.get(), contentTerms + keyversion);
    // The fit measures the sentence, so it must follow each change of the text.
    FitToContent();
}

void WhatNew::FitToContent() {
    engine::RectTransform* content = txtContent ? txtContent->rectTransform() : nullptr;
    engine::Transform* parent = content ? content->parent() : nullptr;
    engine::RectTransform* panel = parent ? parent->AsRect() : nullptr;
    if (!content || !panel) return;
    const float width = content->size().x;
    // The width stays fixed and only the height follows the wrapped text.
    const engine::TextLayout layout = engine::LayoutText(*txtContent, {0, 0, width, MostContent}, 1.f);
    // A text 120.3 units high becomes 121 + 8 = 129, and the panel 150 + 129 + 310 = 589. One 40
    // high is raised to 90, which gives the smallest panel, 550.
    const float height = std::clamp(std::ceil(layout.extent.y) + LineMargin, LeastContent, MostContent);
    content->SetSize({width, height});
    panel->SetSize({panel->size().x, ContentTop + height + BelowContent});
}

void WhatNew::CallForceAvarID126() {
    const std::string version = engine::Application::version();
    // An exact match on three versions; others send nothing. The reply is not handled, as no
    // callback is passed.
    if (version != "1.2.6" && version != "1.2.7" && version != "1.2.8") return;
    APIServerManager::SendPostAPI(APIForceAvarID(), nullptr);
}

void WhatNew::ClickbtnYes() {
    engine::Log::Info("Click btn yes");
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    // Further taps still make the sound but add no second round of hearts.
    if (isclick) return;
    isclick = true;
    GameConstan::AddInfinityHeart(HeartMinutes);
    // The same key and value that ThankUpdateVersion stores on its claim.
    DataUtils::SetString("ThanksVersion", engine::Application::version());
    Hide();
}

// The game start hangs on this override, so closing the popup in a way that bypasses Hide would
// not trigger it here.
void WhatNew::Hide() {
    Required<StartupControl>::Get().StartGame();
    PopupBase::Hide();
}
