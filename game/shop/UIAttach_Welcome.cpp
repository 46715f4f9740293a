/*
 * Shows one welcome pack inside a host popup, sells it and counts down to its end. Configure
 * stores text paths, Awake resolves them and the optional parts, and each enable chooses between
 * two layouts. The chosen show method records the pack in boundPack_, which is what both buy
 * buttons sell. A purchase ends in the static GrantAttached, so granting needs no live panel.
 */
#include "shop/UIAttach_Welcome.h"
#include "core/play/LevelGate.h"
#include "core/util/Required.h"


#include "core/events/EventDispatcher.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "map/UIMapHandle.h"
#include "shop/IAPManagerStarterPack.h"
#include "data/iap/OfferPacks.h"
#include "shop/RewardIAP2020.h"
#include "shop/ShopViewLookup.h"

REGISTER_COMPONENT(UIAttach_Welcome);

using shopview::Optional;
using shopview::OptionalObject;

namespace {

constexpr int BoostItems = 12;

// A countdown that goes on below zero, every part negative then.
std::string SignedCountdown(engine::TimeSpan left) {
    // Integer division truncates toward zero, so the sign passes into each nonzero part: 3725
    // seconds read 01:02:05 and -3725 read -01:-02:-05. Hours are not wrapped at a day, so 75
    // hours read 75:00:00.
    const long long ticks = left.Ticks();
    const long long seconds = ticks / engine::TimeSpan::TicksPerSecond;
    const auto part = [](long long value) {
        char text[24];
        std::snprintf(text, sizeof text, "%s%02lld", value < 0 ? "-" : "", value < 0 ? -value : value);
        return std::string(text);
    };
    return part(seconds / 3600) + ":" + part(seconds / 60 % 60) + ":" + part(seconds % 60);
}

}  // namespace

std::string UIAttach_Welcome::PackName(int idPack) { return "WelcomePack" + std::to_string(idPack); }

std::string UIAttach_Welcome::HeartText(int minutes) { return OfferPacks::HeartText(minutes); }

void UIAttach_Welcome::GrantAttached(int idPack) {
    // The contents are granted before the event and the reveal, so listeners run after the grant.
    WelcomePackPopup::GrantContents(idPack);
    EventDispatcher::Instance().Dispatch<EventName::PurchaseAttachOffer>();
    if (Required<LevelGate>::Get().InLevel() || UIMapHandle::Instance()) {
        if (UIController* ui = UIController::Instance()) ui->InitRewardIAP2020Popup();
        // The entry is added only when the list holds exactly one, so it grows to two and a
        // further grant adds nothing. Pack 2 adds BuyIAPPack2.
        if (Required<LevelGate>::Get().InLevel() && RewardIAP2020::UserinteractBuyIAPGamePlay.size() == 1)
            RewardIAP2020::UserinteractBuyIAPGamePlay.push_back("BuyIAPPack" + std::to_string(idPack));
    }
    if (idPack == 1) OfferPacks::TrackBuy("WELCOMEPACK_Attach", "Buy_WELCOMEPACK_SALE");
    else if (idPack == 2) OfferPacks::TrackBuy("SUPER_WELCOMEPACK_Attach", "Buy_SUPER_WELCOMEPACK_SALE");
    else OfferPacks::TrackBuy("MEGA_PACK_Attach", "Buy_MEGA_PACK");
}

// An unknown key or a failed read rejects the configuration. The paths are only stored here,
// because Awake does the lookup.
bool UIAttach_Welcome::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"txtPackName", "txt_cd"}, error) &&
           engine::ReadProp(props, "txtPackName", txtPackNamePath_, error) &&
           engine::ReadProp(props, "txt_cd", txtCdPath_, error);
}

void UIAttach_Welcome::Awake() {
    // A handle that is already set is kept and an empty path is skipped. A path that was given
    // goes through Require, unlike the optional parts below.
    if (!txtPackName && !txtPackNamePath_.empty())
        txtPackName = engine::Handle<engine::Text>(Require<engine::Text>(txtPackNamePath_));
    if (!txt_cd && !txtCdPath_.empty()) txt_cd = engine::Handle<engine::Text>(Require<engine::Text>(txtCdPath_));
    engine::Transform* root = transform();
    main1 = OptionalObject(root, "Main1");
    txtCoin1 = Optional<engine::Text>(root, "Main1/Coin/Txt");
    txtGem1 = Optional<engine::Text>(root, "Main1/Gem/Txt");
    txtInfinityHeart1 = Optional<engine::Text>(root, "Main1/Heart/Txt");
    txtPrice1 = Optional<engine::Text>(root, "Main1/BtnBuy/TxtPrice");
    btnBuy1 = Optional<engine::Button>(root, "Main1/BtnBuy");
    main2 = OptionalObject(root, "Main2");
    txtCoin2 = Optional<engine::Text>(root, "Main2/Coin/Txt");
    txtGem2 = Optional<engine::Text>(root, "Main2/Gem/Txt");
    item_heart = OptionalObject(root, "Main2/Items/item_heart");
    txtInfinityHeart2 = Optional<engine::Text>(root, "Main2/Items/item_heart/Txt");
    txtPrice2 = Optional<engine::Text>(root, "Main2/BtnBuy/TxtPrice");
    btnBuy2 = Optional<engine::Button>(root, "Main2/BtnBuy");
    // Missing boosters are stored as null handles so that the index stays id - 1: Boost4 is at
    // index 3 even when Boost2 is absent.
    for (int id = 1; id <= BoostItems; ++id) objBoost.push_back(OptionalObject(root, "Main2/Items/Boost" + std::to_string(id)));
    engine::Handle<UIAttach_Welcome> self(this);
    for (engine::Button* button : {btnBuy1.get(), btnBuy2.get()})
        if (button)
            button->onClick.AddListener([self] {
                // The pack is read at the moment of the click, so the button sells what is shown
                // now; 0 means nothing is on offer.
                if (self && self->boundPack_) self->BuyIAPPack(self->boundPack_);
            });
}

void UIAttach_Welcome::OnEnable() {
    CheckPackToShow();
    // Writes the countdown at once, so the panel does not appear with the old text.
    Update();
}

void UIAttach_Welcome::CheckPackToShow() {
    // Reset first, so that if no pack can be shown the buy buttons do nothing.
    boundPack_ = 0;
    if (id_pack == 1 && GameSetting::lstBoostStarterPack.empty()) {
        ShowPack1();
        return;
    }
    if (item_heart) item_heart->SetActive(false);
    ShowPack2Or3();
}

void UIAttach_Welcome::ShowPack1() {
    if (main1) main1->SetActive(true);
    if (main2) main2->SetActive(false);
    if (txtCoin1) txtCoin1->SetText(std::to_string(GameSetting::CoinsStarterPack));
    if (txtGem1) txtGem1->SetText(std::to_string(GameSetting::GemStarterPack));
    if (txtInfinityHeart1) txtInfinityHeart1->SetText(HeartText(GameSetting::infinityHeartWelcomePack));
    if (txtPackName) I18nExtension::SetTextI18n(txtPackName.get(), PackName(1));
    boundPack_ = 1;
    OfferPacks::SetPrice(txtPrice1.get(), WelcomePackPopup::SaleKey(1));
}

void UIAttach_Welcome::ShowPack2Or3() {
    if (main2) main2->SetActive(true);
    if (main1) main1->SetActive(false);
    for (auto& item : objBoost)
        if (item) item->SetActive(false);
    // Another id leaves the second layout visible with its boosters off and boundPack_ still 0.
    if (id_pack < 1 || id_pack > 3) return;
    const WelcomePackPopup::Values pack = WelcomePackPopup::PackValues(id_pack);
    if (txtPackName) I18nExtension::SetTextI18n(txtPackName.get(), PackName(id_pack));
    if (txtCoin2) txtCoin2->SetText(std::to_string(pack.coins));
    if (txtGem2) txtGem2->SetText(std::to_string(pack.gems));
    static const std::vector<int> none;
    // Pack 1 never dereferences the pack's list pointers. The empty list is static so that the
    // references stay valid.
    const std::vector<int>& ids = id_pack == 1 ? none : *pack.boosts;
    const std::vector<int>& counts = id_pack == 1 ? none : *pack.counts;
    for (size_t i = 0; i < ids.size(); ++i) {
        const int b = ids[i];
        const int c = i < counts.size() ? counts[i] : 0;
        // Id 15 is the heart entry: its count goes to HeartText as minutes and it uses no booster
        // slot.
        if (b == 15) {
            if (item_heart) item_heart->SetActive(true);
            if (txtInfinityHeart2) txtInfinityHeart2->SetText(HeartText(c));
            continue;
        }
        // Id 26 shares the slot of booster 4, index 3. An id outside the slots, or one whose part
        // is absent, is skipped.
        const int item = b == 26 ? 4 : b;
        if (item < 1 || item > static_cast<int>(objBoost.size()) || !objBoost[item - 1]) continue;
        objBoost[item - 1]->SetActive(true);
        if (auto* label = objBoost[item - 1]->GetComponentInChildren<engine::Text>(true)) label->SetText("x" + std::to_string(c));
    }
    boundPack_ = id_pack;
    OfferPacks::SetPrice(txtPrice2.get(), WelcomePackPopup::SaleKey(id_pack));
}

void UIAttach_Welcome::BuyIAPPack(int idPack) {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    if (RewardIAP2020::Instance()) return;
    // The callback copies the pack number, so a later change of the shown pack cannot alter what
    // is granted.
    OfferPacks::Buy(WelcomePackPopup::SaleKey(idPack), [idPack] { GrantAttached(idPack); return true; });
}

// The end is a local time, so it is measured against the local now; the panel does not stop there.
void UIAttach_Welcome::Update() {
    if (engine::Text* countdown = txt_cd.get()) countdown->SetText(SignedCountdown(time_end - engine::Clock::Now()));
}
