/*
 * Offers two gem packs sized to what the player is short of. Awake keeps the panel hidden until
 * the opener calls CheckShowPack, which picks the packs through PackFor, fills both tiles and
 * brings up the mini top bar. The player leaves through Close or through ClickMoreOffer, which
 * leads to the full shop; both end in Hide, whose timing depends on isDelayHide.
 */
#include "shop/ShopAI.h"
#include "core/play/LevelGate.h"
#include "core/util/Required.h"

#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDBShop.h"
#include "data/tracking/ByteBrewTracking.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "effects/EFPopupBtn.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "features/DailyTaskController.h"
#include "features/SpinWheel.h"
#include "map/MiniTopbar.h"
#include "map/UIMapHandle.h"
#include "shop/ItemShopGem.h"
#include "shop/ShopController.h"

REGISTER_COMPONENT(ShopAI);

namespace {

bool InScene(STATUSGAME scene) { return GameSetting::STATUSGAME == scene; }

}  // namespace

// Returns the first pack that covers the amount, which is the smallest one as long as the sizes
// rise with their numbers. If pack 2 falls short and pack 3 is enough, the result is 3. When none
// of the seven is enough it returns 8 without comparing any size.
int ShopAI::PackFor(int gems) {
    const int packs[] = {GameSetting::GemsPack1Sales, GameSetting::GemsPack2Sales, GameSetting::GemsPack3Sales,
                         GameSetting::GemsPack4Sales, GameSetting::GemsPack5Sales, GameSetting::GemsPack6Sales,
                         GameSetting::GemsPack7Sales};
    for (int n = 1; n <= 7; ++n)
        if (packs[n - 1] >= gems) return n;
    return 8;
}

void ShopAI::Awake() {
    TakeInstance();
    objBG = engine::Handle<engine::GameObject>(RequireChild("Main"));
    itemShopGem1 = engine::Handle<ItemShopGem>(Require<ItemShopGem>("Main/Gem1"));
    itemShopGem2 = engine::Handle<ItemShopGem>(Require<ItemShopGem>("Main/Gem2"));
    objMoreOffer = engine::Handle<engine::GameObject>(RequireChild("Main/BtnMore"));
    btnClose = engine::Handle<engine::GameObject>(RequireChild("Main/BtnClose"));
    auto* more = Require<engine::Button>("Main/BtnMore");
    auto* close = Require<engine::Button>("Main/BtnClose");
    if (bindingFailed()) return;
    objBG->SetActive(false);
    if (InScene(STATUSGAME::SceneDecorate)) EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
    engine::Handle<ShopAI> self(this);
    more->onClick.AddListener([self] {
        if (self) self->ClickMoreOffer();
    });
    close->onClick.AddListener([self] {
        if (self) self->Close();
    });
}

void ShopAI::OnEnable() {
    TakeInstance();
    if (bindingFailed()) return;
    // On the map the button is offered only when neither the shop nor the daily tasks are open; in
    // play and in decoration it is always hidden. Other scenes leave it unchanged.
    if (InScene(STATUSGAME::SceneMap))
        objMoreOffer->SetActive(!ShopController::Instance() && !DailyTaskController::intance());
    else if (InScene(STATUSGAME::SceneGamePlay) || InScene(STATUSGAME::SceneDecorate))
        objMoreOffer->SetActive(false);
    ConnectDBShop::LoadKeyIAP();
    ConnectDBShop::LoadDataShopTyPe();
    MyFirebaseTracking::TrackShowPopup("ShopAI", STATE_POPUP::OPEN);
}

void ShopAI::OnDisable() {
    MyFirebaseTracking::TrackShowPopup("ShopAI", STATE_POPUP::CLOSE);
    SceneSingleton::OnDisable();
}

void ShopAI::CheckShowPack(int gems) {
    ValueGemConvert = gems;
    if (bindingFailed()) return;
    const int n = PackFor(gems);
    // The second tile shows the next pack up: a result of 3 gives 3 and 4, while 8 has no
    // successor and fills both tiles. idPack changes while the tile is inactive, so its enabling
    // already sees the new number.
    for (auto [tile, pack] : {std::pair{itemShopGem1.get(), n}, std::pair{itemShopGem2.get(), n < 8 ? n + 1 : 8}}) {
        tile->gameObject()->SetActive(false);
        tile->idPack = pack;
        tile->gameObject()->SetActive(true);
    }
    objBG->SetActive(true);
    ShowMiniTopbar();
}

void ShopAI::ShowMiniTopbar() {
    const bool decorate = InScene(STATUSGAME::SceneDecorate);
    // As the second tile is one pack higher, this is already true when the first tile holds pack
    // 2, giving 2 and 3; only packs 1 and 2 together are not large.
    const bool large = itemShopGem1->idPack >= 3 || itemShopGem2->idPack >= 3;
    if (decorate) EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
    MiniTopbar* mini = MiniTopbar::Instance();
    UIController* ui = UIController::Instance();
    // Outside decoration an existing bar is reused. Otherwise large packs create one, unless the
    // shop is open over decoration; small packs create one only if none exists, or show the
    // existing bar again when its gem counter is hidden.
    if (mini && !decorate) {
        if (!mini->show) mini->onShow(false, true, false, false);
    } else if (large) {
        if ((!decorate || !ShopController::Instance()) && ui) ui->InitMiniTopbar(false, true, false, false);
    } else if (!mini) {
        if (ui) ui->InitMiniTopbar(false, true, false, false);
    } else if (mini->objGem && !mini->objGem->activeSelf()) {
        mini->onShow(true, true, false, false);
    }
}

void ShopAI::ClickMoreOffer() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    isShowMoreOffer = true;
    if (MiniTopbar* mini = MiniTopbar::Instance()) mini->onHide(true);
    // An open shop just switches to its gem tab and this popup closes at once. Otherwise
    // isDelayHide must be set before Hide is called, so that the popup waits for the shop.
    if (ShopController* shop = ShopController::Instance()) {
        if (shop->tabGem)
            if (auto* effect = shop->tabGem->GetComponent<EFPopupBtn>()) effect->SetEnabled(false);
        shop->OnClickBtnGem();
    } else {
        isDelayHide = true;
        if (UIMapHandle::Instance()) {
            if (UIController* ui = UIController::Instance()) ui->InitPopupShop(GameSupport::TAB_IAP::GEM, false, true);
            ByteBrewTracking::TrackIAPPopupShow("SHOP_GEM", "CLICK_OPEN", "Click_ShopMini");
        }
    }
    Hide();
}

void ShopAI::Close() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    MiniTopbar* mini = MiniTopbar::Instance();
    if (InScene(STATUSGAME::SceneDecorate) && mini && !SpinWheel::Instance() && !ShopController::Instance()) mini->onHide(true);
    if (InScene(STATUSGAME::SceneGamePlay) && Required<LevelGate>::Get().PauseWarningShown() && mini && mini->show) mini->onHide(true);
    Hide();
}

void ShopAI::Hide() {
    // Both paths set hiding_, so repeated clicks neither close twice nor start a second waiting
    // routine.
    if (hiding_) return;
    if (!isDelayHide) {
        hiding_ = true;
        PopupBase::Hide();
        return;
    }
    hiding_ = true;
    // Only the panel disappears here; the object stays active to keep the routine running until a
    // ShopController exists.
    objBG->SetActive(false);
    StartRoutine(HideWhenShopOpens());
}

engine::Routine ShopAI::HideWhenShopOpens() {
    co_await engine::WaitUntil([] { return ShopController::Instance() != nullptr; });
    PopupBase::Hide();
}
