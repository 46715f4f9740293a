/*
 * Sells gems together with one kind of booster and grants them through a purchase callback.
 * RefreshData fills the popup from the settings and the store and wires the buy button; buyIAPs
 * then gives OfferPacks a callback to GrantHelperPack. That method is static and also registered
 * at startup, so a grant needs no open popup. After a grant only BG is hidden, and the object
 * stays the current instance until it is closed or disabled, which lets GroupRewardIAP find it and
 * close it.
 */
#include "shop/HelperPack.h"

#include "core/constants/GameConstan.h"
#include "core/constants/GameConstanIAP.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/store/DataUtils.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/loop/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/achievementNotice.h"
#include "map/ManageLevel.h"
#include "map/MiniTopbar.h"
#include "map/UIMapHandle.h"
#include "shop/IAPControler.h"
#include "data/iap/OfferPacks.h"
#include "shop/RewardIAP2020.h"

REGISTER_COMPONENT(HelperPack);

namespace {

// The comma expression makes both registrations during static initialisation and yields true.
// Loaded prices refresh a pack only if one is current; a pack opened later refreshes itself in
// OnEnable.
const bool registered = (OfferPacks::Register(GameConstanIAP::IAP_HELPER_PACK, [] { HelperPack::GrantHelperPack(); return true; }),
                         OfferPacks::OnPricesLoaded([] {
                             if (HelperPack* pack = HelperPack::instance()) pack->RefreshData();
                         }),
                         true);

}  // namespace

HelperPack* HelperPack::instance() { return Current(); }

void HelperPack::GrantHelperPack() {
    IAPControler* shop = IAPControler::instance();
    GameConstan::AddGem("BUY_IAP_HELPER_PACK", TYPE_ECONOMY::BOUGHT, "Buy_IAP_HELPER_PACK", GameSetting::GemHelperPack, false);
    shop->LstItemReward.emplace_back(REWARD_TYPE::Gems, GameSetting::GemHelperPack);
    shop->SetBoostHelperPack();
    // Takes the whole reward list, so the gems and the booster step must come before it.
    shop->SetRewardView(shop->LstItemReward);
    IAPControler::SyncPriceIAP(GameConstanIAP::IAP_HELPER_PACK);
    if (HelperPack* pack = instance()) pack->BuyCompleteHelperPack();
    if (UIController* ui = UIController::Instance()) ui->InitRewardIAP2020Popup();
    OfferPacks::TrackBuy("HelperPack", "Buy_IAP_HelperPack");
}

bool HelperPack::Configure(const engine::Json& props, std::string& error) {
    // An unknown key fails the check first, and spBoost is then not read.
    return engine::CheckKnownKeys(props, {"spBoost"}, error) && engine::ReadProp(props, "spBoost", spBoost, error);
}

void HelperPack::Awake() {
    BG = engine::Handle<engine::GameObject>(RequireChild("BG"));
    imgBlack = engine::Handle<engine::GameObject>(RequireChild("ImgBlack"));
    imgBoost = engine::Handle<engine::Image>(Require<engine::Image>("BG/ImgBoost"));
    txtBoost = engine::Handle<engine::Text>(Require<engine::Text>("BG/TxtBoost"));
    txtGem = engine::Handle<engine::Text>(Require<engine::Text>("BG/Gem/TxtGem"));
    btnBuy = engine::Handle<engine::GameObject>(RequireChild("BG/BtnBuy"));
    txtPrice = engine::Handle<engine::Text>(Require<engine::Text>("BG/BtnBuy/TxtPrice"));
    btnClose = engine::Handle<engine::GameObject>(RequireChild("BG/BtnClose"));
    if (bindingFailed()) return;
    engine::Handle<HelperPack> self(this);
    btnClose->GetComponent<engine::Button>()->onClick.AddListener([self] {
        if (self) self->Close();
    });
}

void HelperPack::OnEnable() {
    if (bindingFailed()) return;
    // The flag keeps repeated enables from adding the listener again. It is removed in OnDestroy
    // and not in OnDisable, because ReShow has to reach a pack that is switched off.
    if (!listening_) EventDispatcher::Instance().AddListener<EventName::ShowHelpPerPack>(EVENT_HANDLER(ReShow), 0);
    listening_ = true;
    // An achievement notice on screen keeps the pack back until it is shown again.
    if (achievementNotice::Showing) {
        gameObject()->SetActive(false);
        achievementNotice::count = 4;
    }
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayIapSound();
    TakeInstance();
    if (UIMapHandle::Instance()) EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
    BG->SetActive(true);
    // Reuses the small top bar if there is one; otherwise UIController creates it with the same
    // four flags.
    if (MiniTopbar* mini = MiniTopbar::Instance()) mini->onShow(false, true, true, false);
    else if (UIController* ui = UIController::Instance()) ui->InitMiniTopbar(false, true, true, false);
    RefreshData();
    GameSetting::setAlphaBlack(imgBlack.get(), 0.f);
    MyFirebaseTracking::TrackShowPopup("HelperPack", STATE_POPUP::OPEN);
}

void HelperPack::OnDisable() {
    GiveUpInstance();
}

void HelperPack::OnDestroy() {
    if (listening_) EventDispatcher::Instance().RemoveListener<EventName::ShowHelpPerPack>(EVENT_HANDLER(ReShow));
    listening_ = false;
}

void HelperPack::ReShow() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void HelperPack::RefreshData() {
    if (bindingFailed()) return;
    // A missing store entry gives 0. The value goes into a shared setting, which
    // GroupRewardIAP::ShowRewardHP reads to choose its booster cell.
    GameSetting::HP_TypeBoost = DataUtils::GetInt("Helper", 0);
    auto* buy = btnBuy->GetComponent<engine::Button>();
    // This method runs on each enable and again when prices load, so the old listener goes first;
    // otherwise one press would start several purchases.
    buy->onClick.RemoveAllListeners();
    engine::Handle<HelperPack> self(this);
    buy->onClick.AddListener([self] {
        if (self) self->buyIAPs();
    });
    txtGem->SetText(std::to_string(GameSetting::GemHelperPack));
    const std::vector<int>& quantities = GameSetting::QuatityBoostHelperPack;
    txtBoost->SetText("x" + std::to_string(quantities.empty() ? 0 : quantities.front()));
    const int type = GameSetting::HP_TypeBoost;
    // Types count from 1 and sprites from 0: type 3 takes spBoost[2]. A type outside 1 to 4, or
    // beyond the end of a shorter list, keeps the sprite already in place.
    if (type >= 1 && type <= 4 && static_cast<size_t>(type) <= spBoost.size()) imgBoost->SetSprite(spBoost[type - 1]);
    imgBoost->SetNativeSize();
    OfferPacks::SetPrice(txtPrice.get(), GameConstanIAP::IAP_HELPER_PACK);
}

void HelperPack::buyIAPs() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    // No new purchase starts while the reward popup is still open.
    if (RewardIAP2020::Instance()) return;
    OfferPacks::Buy(GameConstanIAP::IAP_HELPER_PACK, [] { GrantHelperPack(); return true; });
}

void HelperPack::BuyCompleteHelperPack() {
    if (UIMapHandle::Instance()) engine::Time::timeScale = 1.f;
    // Hides the content but keeps the object active and current, so a later Close still works on
    // it.
    BG->SetActive(false);
}

void HelperPack::Close() {
    if (MiniTopbar* mini = MiniTopbar::Instance()) mini->onHide(true);
    HideHelperPack();
}

void HelperPack::HideHelperPack() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    // Given up before the popup hides, so a lookup made during the hiding no longer finds this
    // pack.
    GiveUpInstance();
    // Read once, so the time scale and the level refresh follow the same answer even if hiding
    // changes the scene.
    const bool onMap = UIMapHandle::Instance() != nullptr;
    if (onMap) engine::Time::timeScale = 1.f;
    PopupBase::Hide();
    if (onMap)
        if (ManageLevel* levels = ManageLevel::Instance()) levels->ReUpdateUI();
}
