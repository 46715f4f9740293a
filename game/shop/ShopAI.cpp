#include "shop/ShopAI.h"

#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "map/MiniTopbar.h"
#include "shop/ItemShopGem.h"
#include "shop/ShopController.h"

REGISTER_COMPONENT(ShopAI);

int ShopAI::PackFor(int gems) {
    const int packs[] = {GameSetting::GemsPack1Sales, GameSetting::GemsPack2Sales, GameSetting::GemsPack3Sales,
                         GameSetting::GemsPack4Sales, GameSetting::GemsPack5Sales, GameSetting::GemsPack6Sales,
                         GameSetting::GemsPack7Sales, GameSetting::GemsPack8Sales};
    for (int n = 1; n <= 8; ++n)
        if (packs[n - 1] >= gems) return n;
    return 8;
}

void ShopAI::Awake() {
    TakeInstance();
    tile1 = engine::Handle<ItemShopGem>(Require<ItemShopGem>("Main/Gem1"));
    tile2 = engine::Handle<ItemShopGem>(Require<ItemShopGem>("Main/Gem2"));
    btnMore = engine::Handle<engine::GameObject>(RequireChild("Main/BtnMore"));
    btnClose = engine::Handle<engine::GameObject>(RequireChild("Main/BtnClose"));
    auto* more = Require<engine::Button>("Main/BtnMore");
    auto* close = Require<engine::Button>("Main/BtnClose");
    if (bindingFailed()) return;
    engine::Handle<ShopAI> self(this);
    more->onClick.AddListener([self] {
        if (self) self->OnClickMore();
    });
    close->onClick.AddListener([self] {
        if (self) self->Close();
    });
}

void ShopAI::CheckShowPack(int gems) {
    gemsNeeded = gems;
    if (bindingFailed()) return;
    const int n = PackFor(gems);
    for (auto [tile, pack] : {std::pair{tile1.get(), n}, std::pair{tile2.get(), n < 8 ? n + 1 : 8}}) {
        tile->gameObject()->SetActive(false);
        tile->idPack = pack;
        tile->gameObject()->SetActive(true);
    }
    if (MiniTopbar* mini = MiniTopbar::Instance()) mini->onShow(true, true, false, false);
    else if (UIController* ui = UIController::Instance()) ui->InitMiniTopbar(true, true, false, false);
}

void ShopAI::OnClickMore() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    if (ShopController* shop = ShopController::Instance()) shop->OnClickBtnGem();
    else if (UIController* ui = UIController::Instance()) ui->InitPopupShop(GameSupport::TAB_IAP::GEM, false, true);
    Close();
}

void ShopAI::Close() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    if (MiniTopbar* mini = MiniTopbar::Instance(); mini && !ShopController::Instance()) mini->onHide(true);
    PopupBase::Hide();
}
