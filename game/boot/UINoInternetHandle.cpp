/*
 * Looks up the panel's views and wires its OK button in Awake, then refreshes position, backdrop
 * and wording on each enable. An OK click retries through whichever controller is present, and the
 * panel then destroys itself. While GameSetting::IDWorldMap is 2, enabling hides three download
 * buttons on ObjectMap, and OnDestroy brings back those whose stored bundle version is absent or
 * differs from the expected one.
 */
#include "boot/UINoInternetHandle.h"

#include <string>
#include <utility>

#include "boot/BootController.h"
#include "core/util/DownloadBindings.h"
#include "boot/DownloadSceneDownload.h"
#include "boot/LoadingController.h"
#include "boot/ProcessLoading.h"
#include "boot/UINoInternetMap.h"
#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Prefs.h"
#include "map/ObjectMap.h"

REGISTER_COMPONENT(UINoInternetHandle);

namespace {

void PlayClose() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
}

// A missing ObjectMap, a short list or an empty entry is passed over, so callers can use the fixed
// indexes 0 to 2.
void ShowDownloadButton(size_t index, bool on) {
    ObjectMap* objects = ObjectMap::Instance();
    if (!objects || index >= objects->lstDownloadBtn.size()) return;
    if (engine::GameObject* button = objects->lstDownloadBtn[index].get()) button->SetActive(on);
}

}  // namespace

void UINoInternetHandle::Awake() {
    DownloadBindings views(this);
    imgBlack = views.Object("ImgBlack");
    btnOK = views.Object("Main/BtnOK");
    txtTitle = views.Get<engine::Text>("Main/TxtTitle");
    txtContent = views.Get<engine::Text>("Main/TxtContent");
    // The click holds a handle instead of a bare this, so a call after the panel is gone finds
    // null and does nothing.
    engine::Handle<UINoInternetHandle> self(this);
    views.OnClick("Main/BtnOK", [self] { if (auto* p = self.get()) p->OnClickCloseButton(); });
}

void UINoInternetHandle::OnEnable() {
    SceneSingleton::OnEnable();
    transform()->SetLocalPosition({0.f, 0.f, 0.f});
    if (engine::GameObject* black = imgBlack.get()) black->SetActive(true);
    UpdateUI();
    // The download buttons would offer a download that cannot start now.
    if (GameSetting::IDWorldMap == 2)
        for (size_t i = 0; i < 3; ++i) ShowDownloadButton(i, false);
}

void UINoInternetHandle::UpdateUI() {
    if (isFPE) UINoInternetMap::ApplyFPEWording(txtTitle.get(), txtContent.get());
}

void UINoInternetHandle::OnClickCloseButton() {
    PlayClose();
    if (BootController::Instance()) {
        // In the start-up scene the panel stays until the connection is back.
        if (!GameConstan::HasInternet()) return;
        if (DownloadSceneDownload* screen = DownloadSceneDownload::Instance()) screen->Reload();
    } else if (LoadingController* loading = LoadingController::Instance()) {
        loading->Reload();
    }
    Destroy(gameObject());
}

void UINoInternetHandle::Close() {
    PlayClose();
    Destroy(gameObject());
    if (ProcessLoading* loading = ProcessLoading::Instance()) loading->gameObject()->SetActive(false);
}

void UINoInternetHandle::OnDestroy() {
    if (GameSetting::IDWorldMap == 2) {
        // A row's position is also the index into lstDownloadBtn, so the rows must keep the
        // buttons' order.
        const std::pair<const char*, const std::string*> restaurants[] = {{"QD_BundleRes5_133", &GameSetting::versionBundleRes5},
                                                                          {"QD_BundleRes6_140N", &GameSetting::versionBundleRes6},
                                                                          {"QD_BundleRes7_142", &GameSetting::versionBundleRes7}};
        for (size_t i = 0; i < 3; ++i) {
            const auto [key, expected] = restaurants[i];
            // If the value under QD_BundleRes6_140N equals versionBundleRes6, i = 1 fails both
            // tests and button 1 stays hidden; a missing key or another version shows it.
            if (!engine::Prefs::HasKey(key) || engine::Prefs::GetString(key) != *expected) ShowDownloadButton(i, true);
        }
    }
    SceneSingleton::OnDestroy();
}
