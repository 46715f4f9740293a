/*
 * Runs a popup with two ways out: closing destroys it, while the play button opens the link in
 * ConnectDB::linkGameConfig, records the click in the cross-ads store and then destroys it. It
 * registers as the shared instance in OnEnable and gives that up only in OnDestroy, so a disabled
 * popup still counts as the current one.
 */
#include "shop/AdsCrossControl.h"

#include "core/constants/GameConstan.h"
#include "core/ui/AudioManage.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/Button.h"
#include "map/UIMapHandle.h"

REGISTER_COMPONENT(AdsCrossControl);

void AdsCrossControl::Awake() {
    btnClose = Require<engine::Button>("BG/BtnClose");
    btnPlayFree = Require<engine::Button>("BG/BtnPlayFree");
    if (bindingFailed()) return;
    engine::Handle<AdsCrossControl> self(this);
    btnClose->onClick.AddListener([self] {
        if (self) self->OnClose();
    });
    btnPlayFree->onClick.AddListener([self] {
        if (self) self->OnClickPlayFree();
    });
}

void AdsCrossControl::OnEnable() {
    TakeInstance();
}

void AdsCrossControl::OnDestroy() {
    GiveUpInstance();
}

void AdsCrossControl::OnClose() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    engine::Destroy(gameObject());
}

void AdsCrossControl::OnClickPlayFree() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    // This test comes before the popup is touched, so an offline player sees the notice, keeps the
    // popup and can tap again later.
    if (!GameConstan::HasInternet()) {
        if (UIMapHandle* map = UIMapHandle::Instance()) map->OnInitUINoInternet(false);
        return;
    }
    if (ConnectDB::linkGameConfig.empty()) {
        // Nothing to open: the popup goes, and may come back once the table names the page.
        engine::Log::Warning("AdsCross: the MoreGame table gives no \"LinkGame\"; nothing is opened");
        engine::Destroy(gameObject());
        return;
    }
    engine::UrlOpener::OpenURL(ConnectDB::linkGameConfig);
    // Reached only after a link was handed to the opener; the offline and empty-link exits above
    // leave the mark unwritten, so they do not count as a click.
    if (DataManager* data = DataManager::GetInstance()) data->m_DataAdsCross().SetInt("showPopupAfterClick", 1);
    engine::Destroy(gameObject());
}
