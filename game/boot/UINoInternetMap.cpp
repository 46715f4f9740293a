/*
 * Shows a connection notice whose OK click goes through only once GameConstan::HasInternet reports
 * true. Awake binds the views, each enable recentres the panel and applies the wording, and a
 * click that passes the check hands over to the open popup or the map loader before the panel
 * destroys itself. The wording swap is static and takes plain labels, so UINoInternetHandle uses
 * it too.
 */
#include "boot/UINoInternetMap.h"

#include <utility>

#include "core/util/DownloadBindings.h"
#include "map/DownloadBundleMap.h"
#include "core/constants/GameConstan.h"
#include "core/language/I18nExtension.h"
#include "core/language/I18nText.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "engine/core/Registry.h"

REGISTER_COMPONENT(UINoInternetMap);

void UINoInternetMap::Awake() {
    DownloadBindings views(this);
    imgBlack = views.Object("ImgBlack");
    btnOK = views.Object("Main/BtnOK");
    txtTitle = views.Get<engine::Text>("Main/TxtTitle");
    txtContent = views.Get<engine::Text>("Main/TxtContent");
    engine::Handle<UINoInternetMap> self(this);
    views.OnClick("Main/BtnOK", [self] { if (auto* p = self.get()) p->OnClickCloseButton(); });
}

void UINoInternetMap::OnEnable() {
    SceneSingleton::OnEnable();
    if (engine::Transform* main = transform()->Find("Main")) GameSetting::CheckScene(main->gameObject(), imgBlack.get());
    transform()->SetLocalPosition({0.f, 0.f, 0.f});
    SetActive(imgBlack, true);
    UpdateUI();
}

// OnEnable already calls this, so code that sets isFPE later has to call it again. Clearing the
// flag does not bring the old wording back, as the labels' I18nText bindings are gone by then.
void UINoInternetMap::UpdateUI() {
    if (isFPE) ApplyFPEWording(txtTitle.get(), txtContent.get());
}

void UINoInternetMap::ApplyFPEWording(engine::Text* title, engine::Text* content) {
    static constexpr const char* fpeTerms[] = {"First Purchase Event/FPE_Nointernet_title",
                                               "First Purchase Event/FPE_Nointernet_Content"};
    const std::pair<engine::Text*, const char*> labels[] = {{title, fpeTerms[0]}, {content, fpeTerms[1]}};
    for (auto [label, term] : labels) {
        if (!label) continue;
        // The label's own binding would put the panel's wording back at the next language change.
        if (auto* binding = label->gameObject()->GetComponent<I18nText>()) engine::DestroyImmediate(binding);
        I18nExtension::SetTextI18n(label, term);
    }
}

void UINoInternetMap::OnClickCloseButton() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    if (!GameConstan::HasInternet()) return;
    // The popup wins when both exist; with neither, nothing is retried and the panel just closes.
    if (DownloadBundleMap* popup = DownloadBundleMap::Instance()) popup->Reload();
    else if (UIController* ui = UIController::Instance()) ui->LoadingMap(GameConstan::id_map2);
    Destroy(gameObject());
}
