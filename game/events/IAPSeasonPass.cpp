/*
 * Offers the season pass, sells it through the purchase service and shows the result. OnEnable
 * picks the product and its texts and starts the line-by-line entrance; ClickbtnBuy sends the
 * chosen product to the store and grants the pass when the purchase is delivered. The same grant
 * is also registered with OfferPacks for deliveries that don't come through this panel, which is
 * why GrantPass is static and works on the saved data alone. Tweens are tagged with the panel's
 * object, so OnDisable can end them together.
 */
#include "events/IAPSeasonPass.h"

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/util/OptionalChild.h"
#include "core/state/GameSettingIAP.h"
#include "core/ui/AudioManage.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/services/PurchaseService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/SeasonPassControl.h"
#include "events/SeasonPassItem.h"
#include "core/ui/UIController.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "map/MiniTopbar.h"
#include "map/UIMapHandle.h"
#include "shop/IAPControler.h"
#include "data/iap/OfferPacks.h"
#include "shop/RewardIAP2020.h"

REGISTER_COMPONENT(IAPSeasonPass);

namespace {

// A stored preference can replace a product id; the fallback serves while none is set. The
// registration below and OnEnable use the same pairs, so a product the panel sells is also one the
// registered seller recognises.
std::string ProductKey(const char* preference, const char* fallback) { return engine::Prefs::GetString(preference, fallback); }

// A pass whose purchase outlived the season screen (a restart) is granted all the same; the keys
// are read when the purchase is delivered, since the preferences may rename them.
const bool registered = OfferPacks::RegisterSeller([](const std::string& productId) -> OfferPacks::GrantFn {
    const bool pass = productId == ProductKey("IAP_SeasonPass_Sale2", "seasonpass02") ||
                      productId == ProductKey("IAP_SeasonPass_Sale1", "seasonpass01") ||
                      productId == ProductKey("IAP_SeasonPass_Sale", "seasonpassale") ||
                      productId == ProductKey("IAP_SeasonPass", "seasonpass");
    // An empty function means the product is not a season pass and this seller has no grant for
    // it.
    if (!pass) return {};
    return [productId] {
        // GrantPass does nothing without player data, so the missing data is reported as false
        // instead of a completed grant.
        if (!DataManager::GetDataModel()) return false;
        IAPSeasonPass::GrantPass();
        IAPControler::SyncPriceIAP(productId);
        return true;
    };
});

}  // namespace

void IAPSeasonPass::Awake() {
    btnClose = engine::Handle<engine::GameObject>(RequireChild("Main/BtnClose"));
    btnBuy = engine::Handle<engine::GameObject>(RequireChild("Main/BtnBuy"));
    txtPrice = engine::Handle<engine::Text>(Require<engine::Text>("Main/Price"));
    txtPriceSale = engine::Handle<engine::Text>(Require<engine::Text>("Main/BtnBuy/Text"));
    txtSale = engine::Handle<engine::Text>(Require<engine::Text>("Main/Sale"));
    txtGem = engine::Handle<engine::Text>(Require<engine::Text>("Main/Gem/Text"));
    txtCoin = engine::Handle<engine::Text>(Require<engine::Text>("Main/Coin/Text"));
    txtBoost = engine::Handle<engine::Text>(Require<engine::Text>("Main/Boost/Text"));
    // The parts above are required and used further on without null checks, so nothing more is
    // bound once one is missing. The parts below are optional and are tested wherever they are
    // used.
    if (bindingFailed()) return;
    const auto group = [](const engine::Handle<engine::GameObject>& line) {
        // A missing line, or one without a CanvasGroup, gives an empty handle, which the fades
        // skip.
        return engine::Handle<engine::CanvasGroup>(line ? line->GetComponent<engine::CanvasGroup>() : nullptr);
    };
    RWPet = OptionalChild(*this, "Main/Pet");
    RWGem = OptionalChild(*this, "Main/Gem");
    RWBox = OptionalChild(*this, "Main/Box");
    RWBoost = OptionalChild(*this, "Main/Boost");
    RWCoin = OptionalChild(*this, "Main/Coin");
    SpecialBonus = OptionalChild(*this, "Main/SpecialBonus");
    imgBlack = OptionalChild(*this, "Black");
    grPet = group(RWPet);
    grGem = group(RWGem);
    grBox = group(RWBox);
    grBoost = group(RWBoost);
    grCoin = group(RWCoin);
    grSpecialBonus = group(SpecialBonus);
    grbtnBuy = group(btnBuy);
    engine::Handle<IAPSeasonPass> self(this);
    if (auto* button = btnClose->GetComponent<engine::Button>()) button->onClick.AddListener([self] { if (self) self->Hide(); });
    if (auto* button = btnBuy->GetComponent<engine::Button>()) button->onClick.AddListener([self] { if (self) self->ClickbtnBuy(); });
}

void IAPSeasonPass::OnEnable() {
    if (bindingFailed()) return;
    const TableIAPRewardSSP& table = ConnectDB::tableRewardSSP;
    DataManager* data = DataManager::GetInstance();
    // Whether the player has ever paid decides between the two sale products when IAP_SSP is 1.
    const bool spent = data && data->m_DataCurrency().TotalPurchases() > 0.f;
    // In this mode the regular price is hidden and a paying player gets Sale2 with its own
    // product, others Sale1. In the other mode the regular product's price is displayed next to
    // the sale product, but the sale product is the one bought. keySeasonPass must be set on both
    // paths, since the price text and ClickbtnBuy depend on it.
    if (ConnectDB::tableGameConfig.IAP_SSP == 1) {
        txtPrice->gameObject()->SetActive(false);
        txtSale->SetText(std::to_string(spent ? table.Sale2 : table.Sale1) + "%");
        keySeasonPass = spent ? ProductKey("IAP_SeasonPass_Sale2", "seasonpass02") : ProductKey("IAP_SeasonPass_Sale1", "seasonpass01");
    } else {
        txtPrice->SetText(GameSetting::getIAPPriceText(ProductKey("IAP_SeasonPass", "seasonpass")));
        keySeasonPass = ProductKey("IAP_SeasonPass_Sale", "seasonpassale");
        txtSale->SetText(std::to_string(table.Sale1) + "%");
    }
    const std::string price = GameSetting::getIAPPriceText(keySeasonPass);
    // A price the store has not supplied comes back empty, and the button then reads as a plain
    // buy button.
    txtPriceSale->SetText(price.empty() ? engine::Localization::GetTranslation("Buy") : price);
    txtCoin->SetText("x" + std::to_string(table.Coin));
    txtGem->SetText("x" + std::to_string(table.Gem));
    txtBoost->SetText("x" + std::to_string(table.Boost));
    if (MiniTopbar* bar = MiniTopbar::Instance(); bar && bar->show) bar->onHide(true);
    if (imgBlack) GameSetting::setAlphaBlack(imgBlack.get(), 0.f);
    StartRoutine(ShowChain());
    // Placed after the texts above so that it overrides them: until the store's products are
    // loaded no price is shown at all.
    if (!GameSettingIAP::isLoadIAPDone) {
        txtPrice->gameObject()->SetActive(false);
        txtPriceSale->SetText(engine::Localization::GetTranslation("Buy"));
    }
    MyFirebaseTracking::TrackShowPopup("IAPSeasonPass", STATE_POPUP::OPEN);
}

std::vector<engine::Handle<engine::CanvasGroup>> IAPSeasonPass::Groups() const {
    return {grPet, grGem, grBox, grBoost, grCoin, grSpecialBonus, grbtnBuy};
}

// Fades the line in over 0.3 seconds while it grows to 1.08 in 0.25, holds for 0.2 and shrinks
// back in 0.1, about 0.55 seconds in all. ShowChain starts its steps 0.2 to 0.3 seconds apart, so
// neighbouring lines overlap.
void IAPSeasonPass::LineStep(const engine::Handle<engine::GameObject>& line, const engine::Handle<engine::CanvasGroup>& group) {
    if (group) engine::Tweens::Fade(group.get(), 1.f, 0.3f).SetTarget(gameObject());
    if (!line) return;
    engine::Transform* t = line->transform();
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(t, 1.08f, 0.25f))
        .AppendInterval(0.2f)
        .Append(engine::Tweens::Scale(t, 1.f, 0.1f).SetEase(engine::Ease::Linear))
        .SetTarget(gameObject());
}

// Every line is transparent until its turn: the figures first, then gems and box, boosters and
// coins, the special bonus, and last the buy button.
engine::Routine IAPSeasonPass::ShowChain() {
    for (const auto& group : Groups())
        if (group) group->SetAlpha(0.f);
    LineStep(RWPet, grPet);
    co_await engine::Wait(0.2f);
    LineStep(RWGem, grGem);
    LineStep(RWBox, grBox);
    co_await engine::Wait(0.2f);
    LineStep(RWBoost, grBoost);
    LineStep(RWCoin, grCoin);
    co_await engine::Wait(0.2f);
    // The special bonus just fades in, without the growing and shrinking of the other lines.
    if (grSpecialBonus) engine::Tweens::Fade(grSpecialBonus.get(), 1.f, 0.3f).SetTarget(gameObject());
    co_await engine::Wait(0.3f);
    LineStep(btnBuy, grbtnBuy);
}

// The order matters. Completing the tweens leaves the lines at their resting scale but fully
// visible, stopping the routines keeps a half-run ShowChain from revealing more, and only then are
// the lines made transparent for the next opening.
void IAPSeasonPass::OnDisable() {
    engine::Tweens::Complete(gameObject());
    StopAllRoutines();
    for (const auto& group : Groups())
        if (group) group->SetAlpha(0.f);
}

void IAPSeasonPass::Hide() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    gameObject()->SetActive(false);
    MyFirebaseTracking::TrackShowPopup("IAPSeasonPass", STATE_POPUP::CLOSE);
}

// Keeps the offer on screen until the reward popup exists, so there is no gap between the two.
// Hide is the last step because it deactivates the panel, and OnDisable then stops its routines.
engine::Routine IAPSeasonPass::SetDataRewardPopup() {
    co_await engine::WaitUntil([] { return RewardIAP2020::Instance() != nullptr; });
    Hide();
}

// Adds the configured gems, if there are any, marks the pass as bought and turns ads off. It has
// no check for an earlier grant, so each call adds the gems again.
void IAPSeasonPass::GrantPass() {
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    if (GameSetting::GemsSeasonPass > 0)
        GameConstan::AddGem("BUY_IAP_SeasonPassSale", TYPE_ECONOMY::BOUGHT, "IAP_SeasonPass", GameSetting::GemsSeasonPass);
    model->dataSeasonPass.SetSSP_PURCHASE("OK");
    model->currency.SetNoAds("ok");
}

void IAPSeasonPass::ClickbtnBuy() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    engine::Log::Info("Click Buy");
    // An owned pass or a purchase still under way for this product ends the click here, so
    // repeated taps don't start a second purchase.
    if (SeasonPassItem::PassOwned() || engine::PurchaseService::Pending(keySeasonPass)) return;
    engine::Handle<IAPSeasonPass> self(this);
    // Nothing is granted or unlocked before the store confirms; a refusal leaves the offer open.
    const std::string key = keySeasonPass;
    engine::PurchaseService::Buy(keySeasonPass, [self, key] {
        // The grant comes before anything visual. What follows is presentation and may find the
        // map, the season screen or this panel gone.
        GrantPass();
        IAPControler::SyncPriceIAP(key);
        // Away from the map there is no screen to update, and the pass has already been granted.
        if (!UIMapHandle::Instance()) return true;
        SeasonPassControl* screen = SeasonPassControl::Instance.get();
        if (screen) screen->ActiveEfIconLevelAndBtnActive(false, false);
        IAPSeasonPass* panel = self.get();
        if (GameSetting::GemsSeasonPass > 0) {
            // The pack reward reveal shows the gems; its closing over the season screen unlocks the premium track.
            IAPControler* shop = IAPControler::instance();
            // This entry is for display; the gems themselves were added by GrantPass.
            shop->LstItemReward.emplace_back(REWARD_TYPE::Gems, GameSetting::GemsSeasonPass);
            shop->SetRewardView(shop->LstItemReward);
            if (UIController* ui = UIController::Instance()) ui->InitRewardIAP2020Popup();
            // A panel that has already been closed needs no routine to hide it.
            if (panel && panel->gameObject()->activeInHierarchy()) panel->StartRoutine(panel->SetDataRewardPopup());
        } else {
            // Nothing to reveal: the premium track unlocks at once.
            if (panel) panel->Hide();
            if (screen) {
                screen->ActiveEfIconLevelAndBtnActive(true, false);
                screen->StartAnimPurchaseSSP();
            }
        }
        // OnEnable hid the top bar when the offer opened, so it is brought back here, or created
        // if none exists.
        if (MiniTopbar* bar = MiniTopbar::Instance()) {
            if (!bar->show) bar->onShow(true, true, false, true);
        } else if (UIController* ui = UIController::Instance()) {
            ui->InitMiniTopbar(true, true, false, true);
        }
        MyFirebaseTracking::TrackIAPClickBuySuccess("SeasonPack", TYPE_POPUP::CLICK_OPEN, "Buy_SeasonPack");
        return true;
    });
}
