/*
 * Runs a booster tile from its id: Configure checks the id, Awake derives the price, name and
 * picture from it, and OnEnable picks the locked or unlocked look. A purchase grants the booster,
 * plays the rising effect and refreshes the tile and the other places that show gems or booster
 * counts. The static functions read the booster table and work without a tile. Whether booster 10
 * is still free is kept as a tutorial flag, which both the drawing and the buying code test.
 */
#include "shop/ItemShopBoost.h"
#include "core/play/LevelGate.h"
#include "core/util/Required.h"

#include <nlohmann/json.hpp>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingTutorial.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "effects/UIWarningHandle.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Log.h"
#include "engine/scene/Prefabs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/BoostShopController.h"
#include "map/MiniTopbar.h"
#include "map/TopBarMap.h"

REGISTER_COMPONENT(ItemShopBoost);
REGISTER_COMPONENT(ItemEffectBuyBooster);

namespace {

constexpr const char* FreeBoostKey = "FREEBOOST_X2_COINS";
constexpr int FreeBoostId = 10;
constexpr int FreeBoostAmount = 3;
constexpr const char* EffectTemplate = "Prefabs/ShopBoostEffect";

// A new booster id has to be added here and to the rows in RowOf; an id missing here is refused by
// Configure and gets neutral values from the static getters.
bool KnownId(int id) { return (id >= 1 && id <= 12) || id == 26; }

// Ids 1 to 12 sit one lower in the enumeration, so id 10 becomes value 9; 26 breaks that pattern
// and is mapped by name.
BOOST_TYPE Kind(int id) { return id == 26 ? BOOST_TYPE::BOOST26 : static_cast<BOOST_TYPE>(id - 1); }

struct Row {
    int price, level, quantity, bonus;
};

Row RowOf(int id) {
    switch (id) {
// The macro pastes the id into four GameSetting names, so row 3 reads PriceBoost_3,
// lvUnlockBoost_3, QuantityBoost_3 and BonusX3Boost_3. All four must exist for each id listed.
#define GRILLMOOR_ROW(n) \
    case n: return {GameSetting::PriceBoost_##n, GameSetting::lvUnlockBoost_##n, GameSetting::QuantityBoost_##n, GameSetting::BonusX3Boost_##n};
        GRILLMOOR_ROW(1) GRILLMOOR_ROW(2) GRILLMOOR_ROW(3) GRILLMOOR_ROW(4) GRILLMOOR_ROW(5) GRILLMOOR_ROW(6)
        GRILLMOOR_ROW(7) GRILLMOOR_ROW(8) GRILLMOOR_ROW(9) GRILLMOOR_ROW(10) GRILLMOOR_ROW(11) GRILLMOOR_ROW(12)
        GRILLMOOR_ROW(26)
#undef GRILLMOOR_ROW
        default: return {0, 0, 1, 0};
    }
}

void Play(void (AudioManage::*sound)()) {
    if (AudioManage* audio = AudioManage::instance.get()) (audio->*sound)();
}

// The first six boosters have explanation terms of their own; from 7 on the term is built from the
// id, as in "BoostInfo_7".
std::string InfoTerm(int id) {
    static const char* const first[] = {"Shop6", "Shop7", "Shop8", "Tus26", "Tus27", "Tus28"};
    return id >= 1 && id <= 6 ? first[id - 1] : "BoostInfo_" + std::to_string(id);
}

}  // namespace

void ItemEffectBuyBooster::Awake() {
    imgIconboost = engine::Handle<engine::Image>(Require<engine::Image>("Icon"));
    txtQantity = engine::Handle<engine::Text>(Require<engine::Text>("TxtQuantity"));
}

int ItemShopBoost::UnitPrice(int id) { return KnownId(id) ? RowOf(id).price : 0; }
int ItemShopBoost::LevelUnlock(int id) { return KnownId(id) ? RowOf(id).level : 0; }
int ItemShopBoost::GetQuantityBoost(int id) { return KnownId(id) ? RowOf(id).quantity : 1; }
int ItemShopBoost::GetBonusX3Boost(int id) { return KnownId(id) ? RowOf(id).bonus : 0; }
// The bonus is taken off the whole pack, not off each unit: a unit price of 10, a quantity of 3
// and a bonus of 5 give 25. An unknown id comes to 0.
int ItemShopBoost::PriceOf(int id) { return UnitPrice(id) * GetQuantityBoost(id) - GetBonusX3Boost(id); }

// An empty key means the booster has no introduction to wait for, and IsUnlocked then treats it as
// open.
std::string ItemShopBoost::KeyTutorial(int id) {
    if (!KnownId(id) || (id >= 7 && id <= 9)) return {};
    return "TUTORIAL_BOOST_" + std::to_string(id);
}

bool ItemShopBoost::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"id"}, error) || !engine::ReadProp(props, "id", id, error)) return false;
    // An id outside the table would give a tile with a price of 0 and a booster kind that does not
    // match, so it is refused with a message.
    if (!KnownId(id)) {
        error = "booster id " + std::to_string(id) + " is none of 1 to 12 and 26";
        return false;
    }
    return true;
}

// The price, name and picture are derived from id here and not again in this class, so id has to
// be set before the tile wakes.
void ItemShopBoost::Awake() {
    txtNameBoost = engine::Handle<engine::Text>(Require<engine::Text>("TxtName"));
    txtBuyQuantity = engine::Handle<engine::Text>(Require<engine::Text>("BgContainer/TxtBuyQuantity"));
    txtCurrentQuantity = engine::Handle<engine::Text>(Require<engine::Text>("TxtHave"));
    txtPrice = engine::Handle<engine::Text>(Require<engine::Text>("BtnBuy/GroupPrice/TxtPrice"));
    imgBoost = engine::Handle<engine::Image>(Require<engine::Image>("ImgBoost"));
    objLock = engine::Handle<engine::GameObject>(RequireChild("Lock"));
    objBgContainer = engine::Handle<engine::GameObject>(RequireChild("BgContainer"));
    objFree = engine::Handle<engine::GameObject>(RequireChild("BtnBuy/Free"));
    objGroupPrice = engine::Handle<engine::GameObject>(RequireChild("BtnBuy/GroupPrice"));
    btnBuy = engine::Handle<engine::GameObject>(RequireChild("BtnBuy"));
    btnInfo = engine::Handle<engine::GameObject>(RequireChild("BtnInfo"));
    auto* buy = Require<engine::Button>("BtnBuy");
    auto* info = Require<engine::Button>("BtnInfo");
    if (bindingFailed()) return;
    // Kept once so that the price shown, the balance check and the gems charged all use the same
    // number.
    priceBoost = PriceOf(id);
    const std::string name = "Boost_" + std::to_string(id);
    I18nExtension::SetTextI18n(txtNameBoost.get(), name);
    imgBoost->SetSprite("Booster/boost_" + std::to_string(id));
    // The click handlers hold a handle and test it, so a click that arrives after the tile is gone
    // does nothing.
    engine::Handle<ItemShopBoost> self(this);
    buy->onClick.AddListener([self] {
        if (self) self->OnclickBuyBoost();
    });
    info->onClick.AddListener([self] {
        if (self) self->OnclickBtnInfo();
    });
}

// Any one of three conditions is enough: no tutorial key, the introduction already seen, or the
// unlock level reached. Boosters 7, 8 and 9 have no key and are therefore open at every level.
bool ItemShopBoost::IsUnlocked() const {
    const std::string key = KeyTutorial(id);
    return key.empty() || GameSettingTutorial::HasTutorial(key) || GameData::CheckUnlockLevel(LevelUnlock(id));
}

void ItemShopBoost::OnEnable() {
    if (bindingFailed()) return;
    // The flag keeps the tile to a single subscription and lets OnDisable remove only one that was
    // made.
    if (!listening_) EventDispatcher::Instance().AddListener<EventName::UpdateQuatinyBoost>(EVENT_HANDLER(UpdateQuantityBoost));
    listening_ = true;
    completeEnable = true;
    if (IsUnlocked()) SetUiUnlock();
    else SetUiLock();
}

void ItemShopBoost::OnDisable() {
    if (listening_) EventDispatcher::Instance().RemoveListener<EventName::UpdateQuatinyBoost>(EVENT_HANDLER(UpdateQuantityBoost));
    listening_ = false;
    // Flights still in the air are cut short when the tile is disabled. Those that finished have
    // already destroyed themselves, which is why each handle is tested first.
    for (auto& flight : lstCloneEffectBoost)
        if (flight) engine::Destroy(flight.get());
    lstCloneEffectBoost.clear();
}

void ItemShopBoost::SetUiLock() {
    imgBoost->gameObject()->SetActive(false);
    objBgContainer->SetActive(false);
    btnBuy->SetActive(false);
    objLock->SetActive(true);
}

void ItemShopBoost::SetUiUnlock() {
    imgBoost->gameObject()->SetActive(true);
    objBgContainer->SetActive(true);
    btnBuy->SetActive(true);
    objLock->SetActive(false);
    txtBuyQuantity->SetText(std::to_string(GetQuantityBoost(id)));
    UpdateQuantityBoost();
    // The free offer lasts until the flag is set by the first purchase. While it lasts the price
    // group is hidden and its text is not written, so the tile must be redrawn afterwards.
    const bool free = id == FreeBoostId && !GameSettingTutorial::HasTutorial(FreeBoostKey);
    objGroupPrice->SetActive(!free);
    objFree->SetActive(free);
    if (!free) txtPrice->SetText(std::to_string(priceBoost));
}

void ItemShopBoost::UpdateQuantityBoost() {
    DataManager* data = DataManager::GetInstance();
    if (!data || !txtCurrentQuantity) return;
    const int owned = data->m_DataCurrency().GetBoost(Kind(id));
    // The translated term holds only the words, so the place for the number is appended; the
    // English fallback already includes it.
    std::string format = engine::Localization::HasTerm("YouhaveBoost")
                             ? engine::Localization::GetTranslation("YouhaveBoost") + " {0}"
                             : "You have {0}";
    // Counts below 1 are shown as "0", so a negative count never reaches the label.
    txtCurrentQuantity->SetText(engine::Localization::Format(format, {owned < 1 ? std::string("0") : std::to_string(owned)}));
}

void ItemShopBoost::OnclickBuyBoost() {
    Play(&AudioManage::PlayButtonNormalClick);
    DataManager* data = DataManager::GetInstance();
    if (!data) return;
    // Takes the gem balance as it stood before this purchase, so it has to come before MinusGems.
    GameSetting::Current_Gems_Temp = GameConstan::GetGem();
    DataCurrency& currency = data->m_DataCurrency();
    if (id == FreeBoostId && !GameSettingTutorial::HasTutorial(FreeBoostKey)) {
        // Setting the flag ends the offer, so the next press goes down the paid path.
        GameSettingTutorial::SetTutorial(FreeBoostKey, 1);
        currency.AddBooster(BOOST_TYPE::BOOST10, FreeBoostAmount, "", "", nullptr, true, CURRENCY_CHANGE_TYPE::EARNED);
        EffectBuyBoost();
        RefreshAfterBuy();
        // Swaps the free label for the price group and writes the price for the first time.
        SetUiUnlock();
        return;
    }
    const int gems = GameConstan::GetGem();
    // Nothing is charged or granted on this path. The shop is opened for the shortfall alone: a
    // price of 50 with 30 gems held asks for 20.
    if (gems < priceBoost) {
        if (UIController* ui = UIController::Instance()) ui->InitShopAI(priceBoost - gems);
        return;
    }
    // Reached only with enough gems. The charge uses the stored price and the grant uses the pack
    // quantity, since the price already covers the whole pack.
    GameConstan::MinusGems("BoostShop", "Buy_boost_" + std::string(DataCurrency::TrackingName(Kind(id))), priceBoost, false);
    currency.AddBooster(Kind(id), GetQuantityBoost(id), "", "", nullptr, true, CURRENCY_CHANGE_TYPE::EARNED);
    EffectBuyBoost();
    RefreshAfterBuy();
    if (GameSetting::Num_LevelsTmp == 0) GameSetting::SetLevelStartEndGroup(0);
    else engine::Log::Info("Booster bought in the level");
}

// Both the free and the paid path end here. The bars and the booster strip may be absent and are
// skipped then, while the level gate is fetched as required and its booster counts are reset each
// time.
void ItemShopBoost::RefreshAfterBuy() {
    UpdateQuantityBoost();
    if (TopBarMap* bar = TopBarMap::Instance()) bar->UpdateCoinsGemEffect();
    if (MiniTopbar* mini = MiniTopbar::Instance()) mini->UpdateTopbar(true, true, true, true);
    Required<LevelGate>::Get().ResetBoosterCounts();
    if (BoostShopController* strip = BoostShopController::Instance()) strip->UpdateCoinGemShop(true);
}

void ItemShopBoost::EffectBuyBoost() {
    engine::GameObject* flight = engine::Prefabs::Instantiate(EffectTemplate, transform());
    auto* effect = flight ? flight->GetComponent<ItemEffectBuyBooster>() : nullptr;
    // A template without the expected component, icon or label is removed at once, so no
    // half-filled copy stays on the tile.
    if (!effect || !effect->imgIconboost || !effect->txtQantity) {
        if (flight) engine::Destroy(flight);
        return;
    }
    // The picture and quantity are copied from the tile itself, so the flight shows what the tile
    // shows.
    effect->imgIconboost->SetSprite(imgBoost->sprite());
    effect->txtQantity->SetText(txtBuyQuantity->text());
    engine::Vec3 at = imgBoost->transform()->position();
    at.x += 0.15f;
    flight->transform()->SetPosition(at);
    lstCloneEffectBoost.emplace_back(flight);
    engine::Transform* t = flight->transform();
    // The rise is measured from the current local height, so the flight must be placed first:
    // starting at 20, it ends at 120. The fade runs over the same half second.
    engine::Tweens::LocalMoveY(t, t->localPosition().y + 100.f, 0.5f).SetEase(engine::Ease::Linear).SetTarget(flight);
    if (auto* group = flight->GetComponent<engine::CanvasGroup>()) engine::Tweens::Fade(group, 0.f, 0.5f).SetTarget(flight);
    // The delay equals the tween time, so the copy goes when it has fully faded. Its handle stays
    // in the list until OnDisable clears it.
    engine::Destroy(flight, 0.5f);
}

void ItemShopBoost::OnclickBtnInfo() {
    // While a warning bubble is already up the press is ignored, without even a click sound.
    if (UIWarningHandle::Instance) return;
    Play(&AudioManage::PlayButtonNormalClick);
    std::string text;
    if (IsUnlocked()) {
        text = engine::Localization::GetTranslation(InfoTerm(id));
    } else {
        const int level = LevelUnlock(id);
        // Unlock levels are counted across two maps, split at 90. Level 35 reads "35-1" with the
        // Map5 name, and level 95 reads "5-1" with the Map6 name.
        const bool first = level < 90;
        text = engine::Localization::Translate(
            "New_Text_UnlockAt_Boost",
            {std::to_string(first ? level : level - 90) + "-1", engine::Localization::GetTranslation(first ? "Map5" : "Map6")});
    }
    if (UIController* ui = UIController::Instance()) ui->InitPopupWarning(1, gameObject(), text, {0, 160, 0}, 1.f);
}
