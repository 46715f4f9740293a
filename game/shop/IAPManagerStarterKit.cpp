/*
 * Shows two starter kits and sells each at a sale or a regular price, with a stored countdown per
 * kit deciding which form is up. Opening the popup loads the kit rows and runs the price refresh;
 * after that the per-frame countdown switches each price block between the two forms and records
 * the current one in its bound field. A click on the buy button reads that field, so the product
 * ordered matches the form on screen. The store's confirmation lands in the static grant, which
 * works with or without an open popup. The contents panels are filled separately, from the same
 * kit rows in GameSetting.
 */
#include "shop/IAPManagerStarterKit.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/constants/GameConstan.h"
#include "core/constants/GameConstanIAP.h"
#include "core/events/EventDispatcher.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDBShop.h"
#include "data/store/DataUtils.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "map/MiniTopbar.h"
#include "map/UIMapHandle.h"
#include "shop/IAPControler.h"
#include "data/iap/OfferPacks.h"
#include "shop/RewardIAP2020.h"

REGISTER_COMPONENT(StaterKitItem);
REGISTER_COMPONENT(IAPStarterKitPopup);

namespace {

// Icon slots and the booster each stands for.
constexpr int SlotBoost[] = {1, 0, 3, 26, 5, 6, 7, 8, 9, 10, 11};

// A child missing from the prefab gives an empty handle instead of an error, so users of these
// handles test them before use.
template <class T> engine::Handle<T> Optional(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root->Find(path);
    return engine::Handle<T>(t ? t->gameObject()->GetComponent<T>() : nullptr);
}

engine::Handle<engine::GameObject> OptionalObject(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root->Find(path);
    return engine::Handle<engine::GameObject>(t ? t->gameObject() : nullptr);
}

// The stored value under this key is the end of the sale window, not its start or its length, so
// changed window hours only affect the next window.
std::string CountdownKey(int k) { return k == 1 ? "CountDownSPKit11" : "CountDownSPKit21"; }
std::string TakenKey(int k) { return "BuyStarterKitPack" + std::to_string(k); }
int Hours(int k) { return k == 1 ? GameSetting::P1_TimeSale : GameSetting::P2_TimeSale; }
int Offer(int k) { return k == 1 ? GameSetting::P1_SaleOffer : GameSetting::P2_SaleOffer; }

// Runs during static initialization, before any popup exists. It registers four grants, one per
// kit and price form, and each closure holds its own copies of k and sale.
const bool registered = [] {
    for (int k = 1; k <= 2; ++k)
        for (bool sale : {true, false})
            OfferPacks::Register(IAPStarterKitPopup::ProductKey(k, sale), [k, sale] { return IAPStarterKitPopup::GrantKit(k, sale); });
    // The popup is looked up when the prices arrive, not when this is registered, so with none
    // open the callback does nothing.
    OfferPacks::OnPricesLoaded([] {
        if (IAPStarterKitPopup* popup = IAPStarterKitPopup::Instance()) popup->RefreshPrice();
    });
    return true;
}();

}  // namespace

// ---- a kit's contents ----

bool StaterKitItem::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"pack"}, error)) return false;
    int pack = static_cast<int>(_packStaterKit);
    if (!engine::ReadProp(props, "pack", pack, error)) return false;
    // The range is checked before the cast, so _packStaterKit only ever takes one of the three
    // enum values from here; a 3 is refused with "pack 3 is outside 0 to 2".
    if (pack < 0 || pack > 2) {
        error = "pack " + std::to_string(pack) + " is outside 0 to 2";
        return false;
    }
    _packStaterKit = static_cast<PackStaterKit>(pack);
    return true;
}

void StaterKitItem::Awake() {
    engine::Transform* root = transform();
    txtName = Optional<engine::Text>(root, "TxtName");
    ObjCoin = OptionalObject(root, "Coin");
    txtCoin = Optional<engine::Text>(root, "Coin/Txt");
    ObjGem = OptionalObject(root, "Gem");
    txtGem = Optional<engine::Text>(root, "Gem/Txt");
    // Both vectors grow once per slot even when the child is missing, which keeps index slot - 1
    // valid in each. The limit of 11 must match the length of SlotBoost, since OnEnable indexes
    // that table by the size of ObjBoost.
    for (int slot = 1; slot <= 11; ++slot) {
        ObjBoost.push_back(OptionalObject(root, "Boosts/Boost" + std::to_string(slot)));
        lstTxtBoost.push_back(Optional<engine::Text>(root, "Boosts/Boost" + std::to_string(slot) + "/Txt"));
    }
}

// Hides every cell first and then shows the ones the kit fills, so a panel enabled again after its
// row changed keeps no cell from the earlier contents.
void StaterKitItem::OnEnable() {
    completeEnable = true;
    for (engine::GameObject* cell : {ObjCoin.get(), ObjGem.get()})
        if (cell) cell->SetActive(false);
    for (auto& icon : ObjBoost)
        if (icon) icon->SetActive(false);
    // PACK3 has no row to load: its panel stays with all cells hidden and its name text untouched.
    if (_packStaterKit == PackStaterKit::PACK3) return;
    const int k = _packStaterKit == PackStaterKit::PACK1 ? 1 : 2;
    // The row has to be loaded before the GameSetting fields below are read, as they carry the
    // kit's values.
    ConnectDBShop::LoadStaterKit(k);
    const int coins = k == 1 ? GameSetting::P1_Coin : GameSetting::P2_Coin;
    const int gems = k == 1 ? GameSetting::P1_Gem : GameSetting::P2_Gem;
    const std::vector<int>& boosts = k == 1 ? GameSetting::lstBoostStarterKit1 : GameSetting::lstBoostStarterKit2;
    const int count = k == 1 ? GameSetting::QuantityBoostKit1 : GameSetting::QuantityBoostKit2;
    if (engine::Text* name = txtName.get()) {
        const std::string term = k == 1 ? "Shop10" : "Shop11";
        const std::string translated = I18nExtension::GetTextI18n(term);
        // A translation that is empty or equal to its own term counts as missing, and the name
        // from the kit's row is used instead.
        name->SetText(translated.empty() || translated == term ? (k == 1 ? GameSetting::P1_Name : GameSetting::P2_Name)
                                                               : translated);
    }
    if (coins > 0 && ObjCoin) {
        ObjCoin->SetActive(true);
        if (txtCoin) txtCoin->SetText(std::to_string(coins));
    }
    if (gems > 0 && ObjGem) {
        ObjGem->SetActive(true);
        if (txtGem) txtGem->SetText(std::to_string(gems));
    }
    for (size_t slot = 0; slot < ObjBoost.size(); ++slot) {
        // An icon shows when its id is in the kit's list. With a list of {3, 26}, indexes 2 and 3
        // match, so Boost3 and Boost4 appear. Id 0 is excluded outright, which keeps Boost2 hidden
        // even if the list holds a 0. All boosters of a kit share one count.
        const int id = SlotBoost[slot];
        const bool listed = id != 0 && std::find(boosts.begin(), boosts.end(), id) != boosts.end();
        if (ObjBoost[slot]) ObjBoost[slot]->SetActive(listed);
        if (lstTxtBoost[slot]) lstTxtBoost[slot]->SetText("x" + std::to_string(count));
    }
}

// ---- the popup ----

IAPStarterKitPopup* IAPStarterKitPopup::Instance() { return Current(); }

// Any idPack other than 1 yields the second kit's product, so GrantKit, OnBuySale and OnBuy check
// the range before they use the key.
const std::string& IAPStarterKitPopup::ProductKey(int idPack, bool sale) {
    if (idPack == 1) return sale ? GameConstanIAP::IAP_StarterKit1_Sale : GameConstanIAP::IAP_StarterKit1;
    return sale ? GameConstanIAP::IAP_StarterKit2_Sale : GameConstanIAP::IAP_StarterKit2;
}

// The percentage is cut to a whole number first and only then raised to a multiple of 5. For 100
// against 67.5 the 32.5 becomes 32 and then 35, while 30.9 becomes 30 and stays there. A discount
// below one percent ends as 0. The first test also covers a regular price of zero, which would
// otherwise be the divisor.
int IAPStarterKitPopup::PercentSale(float regular, float sale) {
    if (!(sale < regular) || regular <= 0.f) return 0;
    int percent = static_cast<int>((regular - sale) / regular * 100.f);
    if (percent % 5 != 0) percent += 5 - percent % 5;
    return percent;
}

// Credits the amounts, queues them for the reveal, marks the kit taken and then updates the views.
// It is static and takes both values as arguments because the popup that started the purchase may
// be closed by the time it runs.
bool IAPStarterKitPopup::GrantKit(int idPack, bool sale) {
    if (idPack != 1 && idPack != 2) return false;
    GameSetting::is_buy_current_iap = true;
    ConnectDBShop::LoadStaterKit(idPack);
    // This suffix goes into the economy and tracking names: kit 1 on sale gives "1_Sale", hence
    // "BUY_IAP_StarterKit1_Sale".
    const std::string n = std::to_string(idPack) + (sale ? "_Sale" : "");
    const int coins = idPack == 1 ? GameSetting::P1_Coin : GameSetting::P2_Coin;
    const int gems = idPack == 1 ? GameSetting::P1_Gem : GameSetting::P2_Gem;
    GameConstan::AddCoin("BUY_IAP_StarterKit" + n, TYPE_ECONOMY::BOUGHT, "Buy_IAP_StarterKit" + n, coins, false);
    GameConstan::AddGem("BUY_IAP_StarterKit" + n, TYPE_ECONOMY::BOUGHT, "Buy_IAP_StarterKit" + n, gems, false);
    IAPControler* shop = IAPControler::instance();
    shop->LstItemReward.emplace_back(REWARD_TYPE::Coins, coins);
    shop->LstItemReward.emplace_back(REWARD_TYPE::Gems, gems);
    shop->SetBoostStarterKit(idPack);
    // The mark is written before the popup is switched to the regular form. OnCountDownOfferPack
    // tests it every frame and would bring the sale back while time is left if it were absent.
    DataUtils::SetString(TakenKey(idPack), "OK");
    if (IAPStarterKitPopup* popup = Instance()) popup->onHideSalePack(idPack);
    // The collected list is handed over before the reveal popup is requested.
    shop->SetRewardView(shop->LstItemReward);
    if (UIController* ui = UIController::Instance()) ui->InitRewardIAP2020Popup();
    IAPControler::SyncPriceIAP(ProductKey(idPack, sale));
    OfferPacks::TrackBuy("StarterKit" + n, "Buy_StarterKit" + n);
    return true;
}

void IAPStarterKitPopup::Awake() {
    engine::Transform* root = transform();
    BG = OptionalObject(root, "BG");
    imgBlack = OptionalObject(root, "ImgBlack");
    btnClose = OptionalObject(root, "BG/BtnClose");
    // The listeners hold a handle rather than the raw pointer and test it on each click, so a
    // click after the popup is gone does nothing.
    engine::Handle<IAPStarterKitPopup> self(this);
    for (int k = 1; k <= 2; ++k) {
        PriceBlock& block = pack[k - 1];
        const std::string base = "BG/Kit" + std::to_string(k) + "/PriceHolder/Price";
        block.objPrice = OptionalObject(root, base);
        block.btnBuy = Optional<engine::Button>(root, base + "/BtnBuy");
        block.txtPrice = Optional<engine::Text>(root, base + "/BtnBuy/TxtPrice");
        block.objSale = OptionalObject(root, base + "/SaleGroup");
        block.txtPriceSale = Optional<engine::Text>(root, base + "/SaleGroup/TxtPriceSale");
        block.txtTimer = Optional<engine::Text>(root, base + "/SaleGroup/TxtTimer");
        block.sale = OptionalObject(root, base + "/Badge");
        block.txtSale = Optional<engine::Text>(root, base + "/Badge/TxtSale");
        if (engine::Button* buy = block.btnBuy.get())
            buy->onClick.AddListener([self, k] {
                if (!self) return;
                // The form is read at click time, so one listener serves both prices. A value of
                // 0, before the first countdown step, makes the click do nothing.
                const int bound = self->pack[k - 1].bound;
                if (bound == 1) self->OnBuySale(k);
                else if (bound == 2) self->OnBuy(k);
            });
    }
    if (auto* close = btnClose ? btnClose->GetComponent<engine::Button>() : nullptr)
        close->onClick.AddListener([self] {
            if (self) self->Close();
        });
}

void IAPStarterKitPopup::OnEnable() {
    TakeInstance();
    opened_ = true;
    GameSetting::is_buy_current_iap = false;
    if (UIMapHandle::Instance()) EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
    if (BG) BG->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    if (MiniTopbar* mini = MiniTopbar::Instance()) mini->onShow(false, true, true, false);
    else if (UIController* ui = UIController::Instance()) ui->InitMiniTopbar(false, true, true, false);
    // The kit rows hold the window hours the first refresh reads.
    ConnectDBShop::LoadStaterKit(1);
    ConnectDBShop::LoadStaterKit(2);
    // Comes after both rows are loaded, because a kit without a stored end gets one here from its
    // row's hours.
    RefreshPrice();
    GameSetting::setAlphaBlack(imgBlack.get(), 0.f);
    if (BG) AnimShowPopup(BG.get());
    MyFirebaseTracking::TrackShowPopup("StaterKit", STATE_POPUP::OPEN);
}

void IAPStarterKitPopup::OnDisable() {
    GiveUpInstance();
    // Clearing the form disarms both buy buttons until a refresh or countdown step picks a form
    // again.
    for (PriceBlock& block : pack) block.bound = 0;
    // The closing steps run only when an OnEnable came before, and once for each opening.
    if (!opened_) return;
    opened_ = false;
    if (UIController* ui = UIController::Instance()) ui->CheckWhenCloseIapUi();
    GameSetting::is_player_open_iap = false;
    MyFirebaseTracking::TrackShowPopup("StaterKit", STATE_POPUP::CLOSE);
}

// With prices loaded it restores or starts each window and fills the texts, leaving the form to
// the next countdown step. Without prices it puts up the regular form itself, since Update does
// nothing in that state.
void IAPStarterKitPopup::RefreshPrice() {
    if (OfferPacks::PricesLoaded()) {
        for (int k = 1; k <= 2; ++k) {
            engine::DateTime end;
            // A stored end that cannot be parsed is treated like a missing one: a new window
            // starts now and overwrites it.
            if (DataUtils::HasKey(CountdownKey(k)) && GameSetting::TryParseExactFormat(DataUtils::GetString(CountdownKey(k)), end)) {
                timeCount(k) = end;
            } else {
                timeCount(k) = engine::Clock::Now().AddHours(Hours(k));
                DataUtils::SetString(CountdownKey(k), GameSetting::ConvertTimeToString(timeCount(k)));
            }
            PriceBlock& block = pack[k - 1];
            // Despite the names, txtPrice on the buy button carries the sale price during a sale,
            // and txtPriceSale in the sale group carries the regular one.
            if (block.txtPrice) block.txtPrice->SetText(GameSetting::getIAPPriceText(ProductKey(k, true)));
            if (block.txtPriceSale) block.txtPriceSale->SetText(GameSetting::getIAPPriceText(ProductKey(k, false)));
            SetSaleCode(k);
        }
        return;
    }
    for (int k = 1; k <= 2; ++k) {
        PriceBlock& block = pack[k - 1];
        for (engine::GameObject* part : {block.sale.get(), block.objSale.get()})
            if (part) part->SetActive(false);
        OfferPacks::SetPrice(block.txtPrice.get(), ProductKey(k, false));
        if (block.txtPriceSale) block.txtPriceSale->SetText("");
        if (block.objPrice) block.objPrice->transform()->SetLocalPosition({0.f, 3.f, 0.f});
        block.bound = 2;
    }
}

void IAPStarterKitPopup::Update() {
    // Without prices the window ends may not have been set by RefreshPrice, and a countdown step
    // would replace the fallback form.
    if (!OfferPacks::PricesLoaded()) return;
    OnCountDownOfferPack(1);
    OnCountDownOfferPack(2);
}

// Picks one of three results each frame: sale while an untaken kit has time left, a new window if
// the row asks for one, otherwise the regular form. A taken kit gets the regular form even with
// hours left.
void IAPStarterKitPopup::OnCountDownOfferPack(int k) {
    const engine::TimeSpan left = timeCount(k) - engine::Clock::Now();
    (k == 1 ? timeSpawn1 : timeSpawn2) = left;
    if (!DataUtils::HasKey(TakenKey(k))) {
        if (left.TotalSeconds() > 0) {
            OnShowSales(k);
            if (engine::Text* timer = pack[k - 1].txtTimer.get()) timer->SetText(OfferPacks::Countdown(left));
            return;
        }
        // A missing key reads as 0, so an offer value of 0 leaves the ended sale closed and a
        // value of 1 restarts it.
        if (Offer(k) != DataUtils::GetInt("ControllSaleof_Pack" + std::to_string(k), 0)) {
            OnShowSales(k);
            // The new window counts from now, not from the old end: a sale that ended on Monday
            // and is seen again on Wednesday gets its full hours from Wednesday. Storing the end
            // keeps it across sessions.
            timeCount(k) = engine::Clock::Now().AddHours(Hours(k));
            DataUtils::SetString(CountdownKey(k), GameSetting::ConvertTimeToString(timeCount(k)));
            return;
        }
    }
    onHideSalePack(k);
}

// Runs on every frame of a sale window, so whatever is added here must bear repeating.
void IAPStarterKitPopup::OnShowSales(int k) {
    PriceBlock& block = pack[k - 1];
    SetSaleCode(k);
    if (OfferPacks::PricesLoaded()) {
        if (block.txtPriceSale) block.txtPriceSale->SetText(GameSetting::getIAPPriceText(ProductKey(k, false)));
        if (block.txtPrice) block.txtPrice->SetText(GameSetting::getIAPPriceText(ProductKey(k, true)));
        // The price block sits at y 18 while the sale group is shown and at y 3 without it;
        // onHideSalePack and the fallback in RefreshPrice set the lower place.
        if (block.objPrice) block.objPrice->transform()->SetLocalPosition({0.f, 18.f, 0.f});
    }
    if (block.sale) block.sale->SetActive(true);
    if (block.objSale) block.objSale->SetActive(true);
    block.bound = 1;
}

// GrantKit also calls this, possibly before prices are loaded; the price text is then left as it
// is while the form still changes.
void IAPStarterKitPopup::onHideSalePack(int k) {
    PriceBlock& block = pack[k - 1];
    if (OfferPacks::PricesLoaded() && block.txtPrice) block.txtPrice->SetText(GameSetting::getIAPPriceText(ProductKey(k, false)));
    for (engine::GameObject* part : {block.sale.get(), block.objSale.get()})
        if (part) part->SetActive(false);
    if (block.objPrice) block.objPrice->transform()->SetLocalPosition({0.f, 3.f, 0.f});
    block.bound = 2;
}

void IAPStarterKitPopup::SetSaleCode(int k) {
    PriceBlock& block = pack[k - 1];
    const int percent = PercentSale(GameSetting::getIAPPriceInt(ProductKey(k, false)), GameSetting::getIAPPriceInt(ProductKey(k, true)));
    if (!block.txtSale) return;
    // A percentage of 0 hides the label instead of printing "- 0%"; 35 reads "- 35%".
    block.txtSale->gameObject()->SetActive(percent > 0);
    if (percent > 0) block.txtSale->SetText("- " + std::to_string(percent) + "%");
}

void IAPStarterKitPopup::OnBuySale(int idPack) {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    // While the reward reveal is up no second purchase is started, though the click sound still
    // plays.
    if (RewardIAP2020::Instance() || (idPack != 1 && idPack != 2)) return;
    // The callback captures only the kit number and calls a static method, so it does not depend
    // on this popup still existing.
    OfferPacks::Buy(ProductKey(idPack, true), [idPack] { return GrantKit(idPack, true); });
}

void IAPStarterKitPopup::OnBuy(int idPack) {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    if (RewardIAP2020::Instance() || (idPack != 1 && idPack != 2)) return;
    OfferPacks::Buy(ProductKey(idPack, false), [idPack] { return GrantKit(idPack, false); });
}

void IAPStarterKitPopup::Close() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    if (MiniTopbar* mini = MiniTopbar::Instance()) mini->onHide(true);
    EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
    // The achievement check runs only with a map present and not already showing one.
    if (UIMapHandle* map = UIMapHandle::Instance(); map && !map->isShowAchie) {
        map->CheckDataAchie();
        map->CheckShowAchievement();
    }
    Hide();
}
