#include "boot/UINoInternetHandle.h"

#include "boot/BootController.h"
#include "boot/DownloadBindings.h"
#include "boot/LoadingController.h"
#include "core/constants/GameConstan.h"
#include "core/ui/AudioManage.h"
#include "engine/core/Registry.h"

REGISTER_COMPONENT(UINoInternetHandle);

void UINoInternetHandle::Awake() {
    DownloadBindings views(this);
    engine::Handle<UINoInternetHandle> self(this);
    views.OnClick("Main/BtnOK", [self] { if (auto* p = self.get()) p->OnClickCloseButton(); });
}

void UINoInternetHandle::OnClickCloseButton() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    if (BootController::Instance()) {
        // In the start-up scene the panel stays until the connection is back.
        if (!GameConstan::HasInternet()) return;
    } else if (LoadingController* loading = LoadingController::Instance()) {
        loading->Reload();
    }
    Destroy(gameObject());
}

void UINoInternetHandle::Close() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    Destroy(gameObject());
}
