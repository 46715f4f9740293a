/*
 * Wires the notice's reload button while the notice is enabled and, on a tap with internet, asks
 * the UIController to load map 2 and hides the notice.
 */
#include "boot/NoticeErrorChooseData.h"

#include "core/constants/GameConstan.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"

REGISTER_COMPONENT(NoticeErrorChooseData);

void NoticeErrorChooseData::Awake() { btnReload = Require<engine::Button>("Main/BtnReload"); }

void NoticeErrorChooseData::OnEnable() {
    if (!btnReload) return;
    engine::Handle<NoticeErrorChooseData> self(this);
    // Clearing first keeps a repeated enable from stacking listeners, which would start the switch
    // more than once per tap.
    btnReload->onClick.RemoveAllListeners();
    btnReload->onClick.AddListener([self] { if (self) self->ClickbtnReload(); });
}

void NoticeErrorChooseData::OnDisable() {
    if (btnReload) btnReload->onClick.RemoveAllListeners();
}

void NoticeErrorChooseData::ClickbtnReload() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    if (!GameConstan::HasInternet()) return;
    // Without a UIController no switch starts, yet the notice is still hidden.
    if (UIController* ui = UIController::Instance()) {
        ui->isLoadMapDone = true;
        ui->LoadingMap(GameConstan::id_map2);
    }
    Hide();
}
