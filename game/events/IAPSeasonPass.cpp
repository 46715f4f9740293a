#include "events/IAPSeasonPass.h"

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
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

REGISTER_COMPONENT(IAPSeasonPass);

namespace {

std::string ProductKey(const char* preference, const char* fallback) { return engine::Prefs::GetString(preference, fallback); }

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
    if (bindingFailed()) return;
    engine::Handle<IAPSeasonPass> self(this);
    if (auto* button = btnClose->GetComponent<engine::Button>()) button->onClick.AddListener([self] { if (self) self->Hide(); });
    if (auto* button = btnBuy->GetComponent<engine::Button>()) button->onClick.AddListener([self] { if (self) self->ClickbtnBuy(); });
}

void IAPSeasonPass::OnEnable() {
    if (bindingFailed()) return;
    const TableIAPRewardSSP& table = ConnectDB::tableRewardSSP;
    DataManager* data = DataManager::GetInstance();
    const bool spent = data && data->m_DataCurrency().TotalPurchases() > 0.f;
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
    txtPriceSale->SetText(price.empty() ? engine::Localization::GetTranslation("Buy") : price);
    txtCoin->SetText("x" + std::to_string(table.Coin));
    txtGem->SetText("x" + std::to_string(table.Gem));
    txtBoost->SetText("x" + std::to_string(table.Boost));
    MyFirebaseTracking::TrackShowPopup("IAPSeasonPass", STATE_POPUP::OPEN);
}

void IAPSeasonPass::Hide() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    gameObject()->SetActive(false);
    MyFirebaseTracking::TrackShowPopup("IAPSeasonPass", STATE_POPUP::CLOSE);
}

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
    if (SeasonPassItem::PassOwned() || engine::PurchaseService::Pending(keySeasonPass)) return;
    engine::Handle<IAPSeasonPass> self(this);
    // Nothing is granted or unlocked before the store confirms; a refusal leaves the offer open.
    engine::PurchaseService::Buy(keySeasonPass, [self] {
        GrantPass();
        SeasonPassItem::RewardList shown;
        if (GameSetting::GemsSeasonPass > 0) shown.emplace_back(REWARD_TYPE::Gems, GameSetting::GemsSeasonPass);
        SeasonPassItem::Reveal(shown);
        if (IAPSeasonPass* panel = self.get()) panel->Hide();
        if (SeasonPassControl* screen = SeasonPassControl::Instance) {
            screen->ActiveEfIconLevelAndBtnActive(false, false);
            screen->StartAnimPurchaseSSP();
        }
        return true;
    });
}
