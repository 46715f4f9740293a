/*
 * Asks the player to agree to an advertisement, then settles the choice in WatchAds or Hide. Awake
 * binds the panel and wires both buttons; either choice ends in PopupBase::Hide.
 */
#include "shop/RewardedInterstitialAds.h"

#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/store/DataManager.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "data/ads/MaxController.h"

REGISTER_COMPONENT(RewardedInterstitialAds);

void RewardedInterstitialAds::Awake() {
    imgBlack = engine::Handle<engine::GameObject>(RequireChild("ImgBlack"));
    engine::GameObject* panel = RequireChild("BG");
    auto* btnClose = Require<engine::Button>("BG/BtnClose");
    auto* btnWatch = Require<engine::Button>("BG/BtnWatch");
    if (bindingFailed()) return;
    GameSetting::CheckScene(panel, imgBlack.get());
    GameSetting::setAlphaBlack(imgBlack.get(), 0.f);
    AnimShowPopup(panel);
    engine::Handle<RewardedInterstitialAds> self(this);
    btnClose->onClick.AddListener([self] {
        if (self) self->Hide();
    });
    btnWatch->onClick.AddListener([self] {
        if (self) self->WatchAds();
    });
}

void RewardedInterstitialAds::WatchAds() {
    // A second click while the popup is closing must not request another advertisement.
    if (done_) return;
    done_ = true;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    DataManager* data = DataManager::GetInstance();
    // A player who bought the removal of advertisements is shown none.
    const bool noAds = data && !data->m_DataCurrency().NoAds().empty();
    MaxController* max = MaxController::Instance();
    // There are three outcomes: a ready advertisement is shown, one that is not ready opens the
    // error notice, and a player with the removal gets neither. Without a DataManager the removal
    // counts as not bought.
    if (!noAds && max->IsInterstitialReady()) {
        max->ShowInterstitial(Location);
    } else if (!noAds) {
        if (UIController* ui = UIController::Instance()) ui->InitRewardedInterError();
    }
    // The base Hide is called directly, since this class's own Hide would add the close sound to
    // the click already played.
    PopupBase::Hide();
}

void RewardedInterstitialAds::Hide() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    PopupBase::Hide();
}
