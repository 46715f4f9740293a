/*
 * Runs the item panel of the upgrade screen: it shows an item's present and next values with the
 * price, or a locked notice, and carries out the purchase. The fill methods record what is on
 * offer in IDItem, indexUp and the two prices, and the buy button works from those fields. A
 * purchase checks the stored level and the balance, takes the payment, stores the new level,
 * refreshes the live values and then puts the panel away. When the balance falls short, the player
 * is led to the gem shop or the coin conversion; a rewarded advertisement is another way to coins.
 */
#include "upgrades/InfoUpgrade.h"

#include <algorithm>
#include <string>

#include "core/constants/GameConstan.h"
#include "core/constants/PlayerPrefKey.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/database/Common.h"
#include "data/database/ConnectDBAds.h"
#include "data/store/DataManager.h"
#include "data/tracking/ByteBrewTracking.h"
#include "effects/BoxReward2020.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/loop/Routine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/MiniTopbar.h"
#include "map/TopBarMap.h"
#include "data/ads/MaxController.h"
#include "upgrades/ConvertCoinToGem.h"
#include "upgrades/DataItemUpgrade.h"
#include "upgrades/ItemNameTerms.h"
#include "upgrades/UpgradeController.h"
#include "upgrades/UpgradeFlags.h"

REGISTER_COMPONENT(InfoUpgrade);

namespace {

// These tables are indexed by kind - 1, where SetUIItem uses kind 1 for a coin value, 2 for a time
// and 3 for a quantity. The first slot of FullIcons is a placeholder, since SetFullRow handles
// kind 1 through ChangeUICoin.
constexpr const char* KindTerms[] = {"Up3", "Up10", "Up11"};
constexpr const char* KindIcons[] = {"Upgrade/Ui_upgrade_coin", "Upgrade/Ui_upgrade_icon_clock", "Upgrade/Ui_upgrade_quantity"};
constexpr const char* FullIcons[] = {"", "Upgrade/Ui_upgrade_icon_clockmax", "Upgrade/Ui_upgrade_quantitmax"};
constexpr const char* StarSprites[] = {"Upgrade/info_star1", "Upgrade/info_star2", "Upgrade/info_star3"};
// Entry 0 is the background of a locked item, entry 1 that of an available one.
constexpr const char* LockBackgrounds[] = {"Upgrade/info_lock_bg", "Upgrade/info_bg_item"};
// The free-advertisement table's row of the conversion's reward.
constexpr int ConvertAdsRow = 4;

// Only times carry a unit: kind 2 with 8 gives "8s", kind 3 with 8 gives "8".
std::string Value(int kind, int value) { return std::to_string(value) + (kind == 2 ? "s" : ""); }

void SetShown(const engine::Handle<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

// The entries only a purchase writes, under names of their own, beside those the food-price
// loader keeps under the values' names; saved progress of older builds reads them.
void SavePurchaseKeys(int idRes, int id) {
    if (idRes == 5 && id == 8) engine::Prefs::SetInt("Res5_MeatPrice", Common::Res5_DuckPrice);
    if (idRes == 5 && id == 10) engine::Prefs::SetInt("Res5_OtPrice", Common::Res5_BeanPrice);
    // Past this test id is 1 to 4, which keeps id - 1 inside both arrays below.
    if (idRes < 8 || id < 1 || id > 4) return;
    const float cook[] = {Common::Res_TimeCookPan1, Common::Res_TimeCookPan2, Common::Res_TimeCookPan3, Common::Res_TimeCookPan4};
    const float burn[] = {Common::Res_TimeBurntPan1, Common::Res_TimeBurntPan2, Common::Res_TimeBurntPan3, Common::Res_TimeBurntPan4};
    // The item number comes before the restaurant number: item 2 of restaurant 8 gives "28", and
    // so the key "Res_TimeCookPan28".
    const std::string suffix = std::to_string(id) + std::to_string(idRes);
    engine::Prefs::SetFloat("Res_TimeCookPan" + suffix, cook[id - 1]);
    // The doubled prefix is part of the stored name; changing it would cut the link with entries
    // already saved under it.
    engine::Prefs::SetFloat("Res_Res_TimeBurntPan" + suffix, burn[id - 1]);
}

}  // namespace

// Caps a level at 3, the last one that has a picture; lower values pass through unchanged.
int InfoUpgrade::IndexUpgrade(int index) { return std::min(index, 3); }

void InfoUpgrade::Awake() {
    // A second run would add the click listeners again, and one tap would then act twice.
    if (bound_) return;
    bound_ = true;
    imgBlack = Require<engine::Image>("ImgBlack");
    ImgItem1 = Require<engine::Image>("Main/ImgItem");
    imgStar = Require<engine::Image>("Main/ImgStar");
    bgLock = Require<engine::Image>("Main/BgItem");
    txtName = Require<engine::Text>("Main/TxtName");
    ContentKittchen = RequireChild("Main/HeaderKitchen");
    ContentFood = RequireChild("Main/HeaderFood");
    ObjUnlock = RequireChild("Main/Unlock");
    ObjLock = RequireChild("Main/Lock");
    txtLock = Require<engine::Text>("Main/Lock/TxtLock");
    ObjInfo1 = RequireChild("Main/Unlock/Info1");
    imgType1 = Require<engine::Image>("Main/Unlock/Info1/Icon");
    txtTitle1 = Require<engine::Text>("Main/Unlock/Info1/Title");
    txtCur1 = Require<engine::Text>("Main/Unlock/Info1/Cur");
    txtUp1 = Require<engine::Text>("Main/Unlock/Info1/Up");
    txtMax1 = Require<engine::Text>("Main/Unlock/Info1/Max");
    ObjOption2 = RequireChild("Main/Unlock/Info2");
    // Both names refer to the same object, so whichever SetShown call comes last decides whether
    // the second row is visible.
    ObjInfo2 = ObjOption2;
    imgType2 = Require<engine::Image>("Main/Unlock/Info2/Icon");
    txtTitle2 = Require<engine::Text>("Main/Unlock/Info2/Title");
    txtCur2 = Require<engine::Text>("Main/Unlock/Info2/Cur");
    txtUp2 = Require<engine::Text>("Main/Unlock/Info2/Up");
    txtMax2 = Require<engine::Text>("Main/Unlock/Info2/Max");
    txtBurn = Require<engine::Text>("Main/Unlock/TxtBurn");
    ObjCoins = RequireChild("Main/Unlock/BtnUpgrade/Coins");
    txtCoins = Require<engine::Text>("Main/Unlock/BtnUpgrade/Coins/Txt");
    imgCoinPrice = Require<engine::Image>("Main/Unlock/BtnUpgrade/Coins/Icon");
    objGems = RequireChild("Main/Unlock/BtnUpgrade/Gems");
    txtGem = Require<engine::Text>("Main/Unlock/BtnUpgrade/Gems/Txt");
    btnUpgradeObject = RequireChild("Main/Unlock/BtnUpgrade");
    objmax = RequireChild("Main/Unlock/Max");
    btnWatchAds = RequireChild("Main/Unlock/BtnWatchAds");
    auto* buy = Require<engine::Button>("Main/Unlock/BtnUpgrade");
    auto* close = Require<engine::Button>("Main/BtnClose");
    auto* ads = Require<engine::Button>("Main/Unlock/BtnWatchAds");
    // The lookups all run first; if one failed, no listener is attached, and the enable, disable
    // and fill methods stop on the same flag.
    if (bindingFailed()) return;
    // The listeners hold a handle and test it at click time, so they do not rely on the panel
    // still existing.
    engine::Handle<InfoUpgrade> self(this);
    buy->onClick.AddListener([self] {
        if (self) self->OnClickUpgradeButton();
    });
    close->onClick.AddListener([] {
        if (UpgradeController* screen = UpgradeController::Instance()) screen->OnClickCloseInfo();
    });
    ads->onClick.AddListener([self] {
        if (self) self->WatchAds();
    });
    I18nExtension::SetTextI18n(Require<engine::Text>("Main/HeaderKitchen/Txt"), "Upgrade/UpgradeKitchen");
    I18nExtension::SetTextI18n(Require<engine::Text>("Main/HeaderFood/Txt"), "Upgrade2");
}

// Hides both bodies and the name until a fill method shows what it needs. The panel therefore has
// to be enabled before it is filled; enabling it afterwards would hide the content again.
void InfoUpgrade::OnEnable() {
    SceneSingleton::OnEnable();
    if (bindingFailed()) return;
    if (engine::Transform* main = transform()->Find("Main")) GameSetting::CheckScene(main->gameObject(), imgBlack->gameObject());
    SetUIBlur(true);
    SetShown(ObjUnlock, false);
    SetShown(ObjLock, false);
    if (txtName) txtName->gameObject()->SetActive(false);
    SetHeaders();
}

// Undoes what a finished or one-row item changed, so the next opening starts with both rows
// visible and without the maximum texts, the full badge or the buy button.
void InfoUpgrade::OnDisable() {
    SceneSingleton::OnDisable();
    if (bindingFailed()) return;
    SetShown(ObjInfo1, true);
    SetShown(ObjInfo2, true);
    if (txtMax1) txtMax1->gameObject()->SetActive(false);
    if (txtMax2) txtMax2->gameObject()->SetActive(false);
    SetShown(objmax, false);
    SetShown(btnUpgradeObject, false);
    if (bgLock) bgLock->SetSprite(LockBackgrounds[1]);
    // A panel put away holds no item, so a stray buy finds nothing to pay for.
    IDItem = 0;
}

void InfoUpgrade::SetHeaders() {
    // Without an upgrade screen to ask, the kitchen header is the default.
    const bool kitchen = UpgradeController::Instance() ? UpgradeController::Instance()->isTabCook : true;
    SetShown(ContentKittchen, kitchen);
    SetShown(ContentFood, !kitchen);
}

void InfoUpgrade::SetUIBlur(bool open) {
    // An open panel dims what lies behind it with black at 160/255, about 63 percent opacity;
    // closed means fully transparent.
    if (imgBlack) imgBlack->SetColor(engine::Color{0.f, 0.f, 0.f, open ? 160.f / 255.f : 0.f});
}

void InfoUpgrade::SetItemName(int id) {
    if (!txtName) return;
    txtName->gameObject()->SetActive(true);
    const int idRes = GameSetting::IDRestaurant;
    const bool named = idRes >= 1 && idRes <= ItemNameRestaurants && id >= 1 && id <= ItemNameItems;
    // The range test has to come first, as it keeps the lookup inside the table: restaurant 2,
    // item 5 reads [1][4]. An empty slot in the table falls through to the general term below,
    // which shows the item's number.
    if (named && ItemNameTerms[idRes - 1][id - 1]) {
        I18nExtension::SetTextI18n(txtName.get(), ItemNameTerms[idRes - 1][id - 1]);
        return;
    }
    I18nExtension::SetTextI18n(txtName.get(), "Upgrade/Item", {{"ID", std::to_string(id)}});
}

void InfoUpgrade::SetPicture(int index, const std::string& name) {
    ShowPicture(GetSpriteItemUpgrade::GetSpriteItem(GameSetting::IDRestaurant, name, IndexUpgrade(index)), index);
}

void InfoUpgrade::ShowPicture(const std::string& sprite, int index) {
    const int P = IndexUpgrade(index);
    spriteItem1 = sprite;
    if (ImgItem1) {
        ImgItem1->SetSprite(spriteItem1);
        // The native size has to be set before the tests below, which read it: a picture of 140 by
        // 90 is made 150 by 150, while one of 120 by 100 keeps its size. The special case also
        // reads IDItem, so the fill methods set that before asking for the picture.
        ImgItem1->SetNativeSize();
        engine::RectTransform* rect = ImgItem1->gameObject()->rectTransform();
        if (rect && GameSetting::IDRestaurant == 6 && IDItem == 9) rect->SetSize({155.f, 145.f});
        else if (rect && (rect->size().x > 130 || rect->size().y > 110)) rect->SetSize({150.f, 150.f});
        ImgItem1->gameObject()->SetActive(true);
    }
    // Levels 0 and 1 both show the first star picture, and 3 or more the third, so the index stays
    // within 0 to 2.
    if (imgStar) imgStar->SetSprite(StarSprites[std::clamp(P, 1, 3) - 1]);
}

void InfoUpgrade::SetRow(int row, int kind, int cur, int up) {
    engine::Text* title = row == 1 ? txtTitle1.get() : txtTitle2.get();
    engine::Image* icon = row == 1 ? imgType1.get() : imgType2.get();
    // A kind outside 1 to 3 leaves the title and icon as they were; the two value texts are still
    // written.
    if (kind >= 1 && kind <= 3) {
        if (title) I18nExtension::SetTextI18n(title, KindTerms[kind - 1]);
        if (icon) icon->SetSprite(KindIcons[kind - 1]);
    }
    if (engine::Text* t = row == 1 ? txtCur1.get() : txtCur2.get()) t->SetText(Value(kind, cur));
    if (engine::Text* t = row == 1 ? txtUp1.get() : txtUp2.get()) t->SetText(Value(kind, up));
}

// Replaces the row's present and next values with one maximum text. The texts hidden here stay
// hidden until a fill method turns them back on.
void InfoUpgrade::SetFullRow(int row, int kind, int value) {
    engine::Text* max = row == 1 ? txtMax1.get() : txtMax2.get();
    if (max) {
        max->gameObject()->SetActive(true);
        max->SetText(Value(kind, value));
    }
    engine::Image* icon = row == 1 ? imgType1.get() : imgType2.get();
    if (!icon) return;
    if (kind == 1) GameSetting::ChangeUICoin(icon);
    else if (kind >= 2 && kind <= 3) icon->SetSprite(FullIcons[kind - 1]);
    for (engine::Text* t : {row == 1 ? txtCur1.get() : txtCur2.get(), row == 1 ? txtUp1.get() : txtUp2.get()})
        if (t) t->gameObject()->SetActive(false);
}

// The warning shows only for a positive burn time on an item that can still be upgraded; callers
// pass true to hide it whatever the time is.
void InfoUpgrade::ShowBurnTime(bool full) {
    if (!txtBurn) return;
    const bool shown = timeBurn > 0 && !full;
    txtBurn->gameObject()->SetActive(shown);
    if (shown) I18nExtension::SetTextI18n(txtBurn.get(), "Upgrade/BurnTime", {{"TIME", std::to_string(timeBurn)}});
}

// Each currency appears only when its price is at least 1, so a price of 500 coins and 0 gems
// shows the coins alone.
void InfoUpgrade::ShowPrice() {
    if (txtCoins) txtCoins->SetText(std::to_string(coinsPrice));
    SetShown(ObjCoins, coinsPrice >= 1);
    GameSetting::ChangeUICoin(imgCoinPrice.get());
    SetShown(objGems, gemsPrice >= 1);
    if (txtGem) txtGem->SetText(std::to_string(gemsPrice));
    SetShown(btnUpgradeObject, true);
    SetShown(objmax, false);
    SetShown(btnWatchAds, AdsOffered());
}

// The advertisement is offered only while the player has fewer coins than the price and the
// table's row still allows a view. The stored count is the number of views already rewarded: with
// a Quantity of 3, counts 0, 1 and 2 pass and 3 does not.
bool InfoUpgrade::AdsOffered() const {
    if (GameConstan::GetCoin(false, 0) >= coinsPrice || !ConnectDBAds::_tableFreeBoostAds) return false;
    auto it = ConnectDBAds::_tableFreeBoostAds->find(ConvertAdsRow);
    return it != ConnectDBAds::_tableFreeBoostAds->end() &&
           engine::Prefs::GetInt(std::string(PlayerPrefKey::CONVERT_ADS_QUANTITY), 0) < it->second.Quantity;
}

// Both headers go away along with the price, which is why each fill for an available item calls
// SetHeaders again before it gets here.
void InfoUpgrade::ShowUpgradeFull() {
    SetShown(btnUpgradeObject, false);
    SetShown(ContentKittchen, false);
    SetShown(ContentFood, false);
    SetShown(objmax, true);
    SetShown(btnWatchAds, false);
}

void InfoUpgrade::SetUIItem(int id, int index, int time1, int time2, int costCoin1, int costCoin2, int Slot1, int Slot2,
                            int PriceCoin, int PriceGem, const std::string& imageName) {
    if (bindingFailed()) return;
    // The arguments are kept so that ShowRewardAds can repeat this call with the same values once
    // the reward box has closed.
    _time1 = time1, _time2 = time2, _costCoin1 = costCoin1, _costCoin2 = costCoin2, _slot1 = Slot1, _slot2 = Slot2;
    _priceCoin = PriceCoin, _priceGem = PriceGem, _imageName = imageName;
    IDItem = id;
    indexUp = index;
    type1 = type2 = 0;
    timeBurn = 0;  // the cell hands over no burn time
    ShowBurnTime(true);
    coinsPrice = PriceCoin;
    gemsPrice = PriceGem;
    SetHeaders();
    SetShown(ObjUnlock, true);
    SetShown(ObjLock, false);
    if (bgLock) bgLock->SetSprite(LockBackgrounds[1]);
    SetPicture(index, imageName);
    SetShown(ObjInfo1, true);
    SetShown(ObjInfo2, true);
    for (engine::Text* t : {txtCur1.get(), txtUp1.get(), txtCur2.get(), txtUp2.get()})
        if (t) t->gameObject()->SetActive(true);
    for (engine::Text* t : {txtMax1.get(), txtMax2.get()})
        if (t) t->gameObject()->SetActive(false);
    // A pair counts only when both halves are nonzero. The time test comes after the coin test and
    // so wins if both pairs are present. Quantity takes the second row when the first is in use,
    // otherwise the first: times 8 and 6 with slots 2 and 3 give "8s" to "6s" above and 2 to 3
    // below, while slots alone fill row one.
    if (costCoin1 != 0 && costCoin2 != 0) {
        type1 = 1;
        Cur1 = costCoin1, Up1 = costCoin2;
    }
    if (time1 != 0 && time2 != 0) {
        type1 = 2;
        Cur1 = time1, Up1 = time2;
    }
    if (Slot1 != 0 && Slot2 != 0) {
        if (type1 != 0) {
            type2 = 3;
            Cur2 = Slot1, Up2 = Slot2;
        } else {
            type1 = 3;
            Cur1 = Slot1, Up1 = Slot2;
        }
    }
    SetRow(1, type1, Cur1, Up1);
    if (type2 == 3) SetRow(2, type2, Cur2, Up2);
    // This must follow the earlier SetShown on ObjInfo2, which turned the same object on.
    SetShown(ObjOption2, type2 == 3);
    SetItemName(id);
    // At level 3 there is nothing left to buy, so the next value stands as the maximum and the
    // return skips ShowPrice, which would bring the buy button back.
    if (index >= 3) {
        SetFullRow(1, type1, Up1);
        if (type2 == 3) SetFullRow(2, type2, Up2);
        ShowUpgradeFull();
        return;
    }
    ShowPrice();
}

// Does the same job as SetUIItem for a caller that has already chosen the kinds, titles and burn
// time. The second row depends on `_cur2` alone: zero hides it, whatever its kind says.
void InfoUpgrade::ShowUnlockItem(int index, int id, int _cur1, int _up1, int _cur2, int _up2, int _coins, int _gems,
                                 const std::string& _title1, const std::string& _title2, int _typeOp1, int _typeOp2,
                                 int _timeBurn, const std::string& itemName) {
    if (bindingFailed()) return;
    IDItem = id;
    indexUp = index;
    coinsPrice = _coins, gemsPrice = _gems;
    Cur1 = _cur1, Up1 = _up1, Cur2 = _cur2, Up2 = _up2;
    type1 = _typeOp1, type2 = _typeOp2;
    timeBurn = _timeBurn;
    title1 = _title1, title2 = _title2;
    SetHeaders();
    SetShown(ObjUnlock, true);
    SetShown(ObjLock, false);
    if (bgLock) bgLock->SetSprite(LockBackgrounds[1]);
    if (!itemName.empty()) SetPicture(index, itemName);
    SetShown(ObjInfo1, true);
    const bool second = _cur2 != 0;
    SetShown(ObjInfo2, second);
    SetShown(ObjOption2, second);
    for (engine::Text* t : {txtCur1.get(), txtUp1.get(), txtCur2.get(), txtUp2.get()})
        if (t) t->gameObject()->SetActive(true);
    for (engine::Text* t : {txtMax1.get(), txtMax2.get()})
        if (t) t->gameObject()->SetActive(false);
    SetRow(1, type1, Cur1, Up1);
    if (second) SetRow(2, type2, Cur2, Up2);
    // The card's titles stand over the ones the kinds would give.
    if (txtTitle1) txtTitle1->SetText(title1);
    if (txtTitle2 && second) txtTitle2->SetText(title2);
    SetItemName(id);
    // Passing the level test as `full` keeps the burn time off a finished item, even when the
    // caller gave one.
    ShowBurnTime(index >= 3);
    if (index >= 3) {
        SetFullRow(1, type1, Up1);
        if (second) SetFullRow(2, type2, Up2);
        ShowUpgradeFull();
        return;
    }
    ShowPrice();
}

// The name is looked up from the parameter, because IDItem is cleared here and no longer
// identifies the item.
void InfoUpgrade::ShowLockItem(int id, int levelUnlock) {
    if (bindingFailed()) return;
    IDItem = 0;  // a locked item cannot be bought
    timeBurn = 0;
    ShowBurnTime(true);
    SetShown(ObjUnlock, false);
    SetShown(ObjLock, true);
    if (bgLock) bgLock->SetSprite(LockBackgrounds[0]);
    SetItemName(id);
    if (txtLock) I18nExtension::SetTextI18n(txtLock.get(), "Upgrade/Up51", {{"LEVEL", std::to_string(levelUnlock)}});
}

void InfoUpgrade::OnClickUpgradeButton() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    if (IDItem == 0) return;
    // This is sent before any price or level check, so it counts clicks, not purchases. The level
    // reported is the one aimed for: an item stored at 1 is sent as 2.
    ByteBrewTracking::TrackClickUpgradeItem(
        {{"IDItem", std::to_string(IDItem)}, {"LevelUpgrade", std::to_string(DataItemUpgrade::Level(IDItem) + 1)}},
        "ClickUpgradeRes" + std::to_string(GameSetting::IDRestaurant));
    UpgradeCurrent(coinsPrice, gemsPrice);
}

// Restaurants 1 to 8 each have a method of their own; any other number goes to the general one.
void InfoUpgrade::UpgradeCurrent(int coins, int gems) {
    switch (GameSetting::IDRestaurant) {
        case 1: UpgradeRes1(coins, gems); break;
        case 2: UpgradeRes2(coins, gems); break;
        case 3: UpgradeRes3(coins, gems); break;
        case 4: UpgradeRes4(coins, gems); break;
        case 5: UpgradeRes5(coins, gems); break;
        case 6: UpgradeRes6(coins, gems); break;
        case 7: UpgradeRes7(coins, gems); break;
        case 8: UpgradeRes8(coins, gems); break;
        default: UpgradeRes(coins, gems); break;
    }
}

// Both balances must cover their part, and a part priced at 0 is met by an empty balance.
bool InfoUpgrade::OnCheckUpgradePrice(int coin, int gem) const {
    return GameConstan::GetCoin(false, 0) >= coin && GameConstan::GetGem() >= gem;
}

// Purchase calls this after the price check failed, so a player with enough gems must be short of
// coins and is offered the conversion. Otherwise the shop opens for the missing gems: a price of
// 10 with 4 in hand asks for 6.
void InfoUpgrade::OnCheckConvertGem() {
    UIController* ui = UIController::Instance();
    const int gems = GameConstan::GetGem();
    if (gems < gemsPrice) {
        if (ui) ui->InitShopAI(gemsPrice - gems);
        return;
    }
    // A conversion popup that is already open is given the new prices instead of opening a second
    // one.
    if (ConvertCoinToGem* open = ConvertCoinToGem::Instance()) open->OnConvert(coinsPrice, gemsPrice, 1);
    else if (ui) ui->InitPopupConvertCoinToGem(coinsPrice, gemsPrice, 1);
}

// The tests run from the item to its level to the price, and nothing is spent or stored until they
// have all passed.
void InfoUpgrade::Purchase(int coins, int gems) {
    if (IDItem == 0) return;
    const int id = IDItem;
    const int L = DataItemUpgrade::Level(id);
    // The level is the only guard that survives a second tap or a stale panel: a purchase is for
    // the level the panel shows, and never past the last.
    if (L >= 3 || L != indexUp) {
        engine::Log::Warning("InfoUpgrade: item " + std::to_string(id) + " of restaurant " +
                             std::to_string(GameSetting::IDRestaurant) + " is at level " + std::to_string(L) +
                             ", not the level " + std::to_string(indexUp) + " offered; nothing bought");
        return;
    }
    // AddCoinsGem passes the coin price on negated, so a negative price would pay the player.
    if (coins < 0 || gems < 0) return;
    if (!OnCheckUpgradePrice(coins, gems)) {
        OnCheckConvertGem();
        return;
    }
    const int next = DataItemUpgrade::NextLevel(id, L);
    // The order matters from here on. Payment and tracking still read IDItem, so OnUpdateProgress,
    // which clears it, comes after them; ApplyEffect works from the stored levels, so it has to
    // follow OnUpgradeSuccess.
    AddCoinsGem(coins, gems);
    OnUpgradeSuccess(id, next);
    ApplyEffect(id);
    indexUp = next;
    OnUpdateProgress(next);
    if (MiniTopbar* bar = MiniTopbar::Instance()) bar->UpdateTopbar(true, true, true, true);
}

void InfoUpgrade::ApplyEffect(int id) {
    // The level code reads every live value through the same table at the stored levels, so the
    // purchase refreshes them all from there rather than from what the panel was handed.
    Common::LoadFoodPrice(GameSetting::IDRestaurant);
    // This copies the live values into the saved entries, so it must run after LoadFoodPrice has
    // refreshed them.
    SavePurchaseKeys(GameSetting::IDRestaurant, id);
    const UpgradeFlags::Entry entry = UpgradeFlags::Of(GameSetting::IDRestaurant, id);
    // An item may have no flag, which is a null pointer, and an achievement number of 0 means
    // there is no score to add.
    if (entry.flag) *entry.flag = true;
    if (entry.achievement != 0)
        if (DataManager* data = DataManager::GetInstance()) data->GetDataAchievement().AddScoreAchiment(entry.achievement, 1);
}

void InfoUpgrade::AddCoinsGem(int coins, int gems) {
    const std::string source = "Upgrade_Res" + std::to_string(GameSetting::IDRestaurant);
    const std::string detail = "Item_" + std::to_string(IDItem);
    GameSetting::AddScoreDailyTask(6, 1);
    // AddCoin takes a signed change, so spending 500 passes -500, while MinusGems takes the amount
    // as a positive number. Of the daily tasks, 6 goes up by one per purchase and 5 by the coins
    // spent.
    GameConstan::AddCoin(source, TYPE_ECONOMY::SPENT, detail, -coins);
    if (gems > 0) GameConstan::MinusGems(source, detail, gems);
    GameSetting::AddScoreDailyTask(5, coins);
    if (TopBarMap* bar = TopBarMap::Instance()) bar->UpdateCoinsGemEffect();
}

void InfoUpgrade::OnUpgradeSuccess(int id, int lev) {
    // The level is stored before the sound and the tracking, so the completion report describes a
    // level already handed to the store.
    DataItemUpgrade::OnUpgradeLevel(id, lev);
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonUpgrade();
    ByteBrewTracking::TrackUpgradeItemComplete({{"IDItem", std::to_string(IDItem)}, {"LevelUpgrade", std::to_string(lev)}},
                                               "UpgradeRes" + std::to_string(GameSetting::IDRestaurant));
}

void InfoUpgrade::OnUpdateProgress(int) {
    // The id is copied first because the screen still needs it to redraw the item's cell. Clearing
    // IDItem before the panel closes makes a further tap stop at the zero test.
    const int id = IDItem;
    IDItem = 0;
    if (UpgradeController* screen = UpgradeController::Instance()) {
        screen->UpdateItem(id);
        screen->ActiveInfo(false);
    } else {
        gameObject()->SetActive(false);
    }
}

void InfoUpgrade::WatchAds() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    if (!GameConstan::HasInternet()) {
        if (UIController* ui = UIController::Instance()) ui->InitNoInternetMap();
        return;
    }
    // The advertisement ends some time later, so the callback holds a handle and pays only if the
    // view was completed and the panel still exists.
    engine::Handle<InfoUpgrade> self(this);
    if (MaxController* ads = MaxController::Instance())
        ads->ShowRewardedVideo(
            [self](bool watched) {
                if (watched && self) self->RewardAds();
            },
            "Convert", "AdsConverUpgrade");
}

void InfoUpgrade::RewardAds() {
    const int n = engine::Prefs::GetInt(std::string(PlayerPrefKey::CONVERT_ADS_QUANTITY), 0);
    // Daily tasks 9 and 10 advance only when the advertisement was watched from the map scene.
    if (GameSetting::STATUSGAME == STATUSGAME::SceneMap) {
        GameSetting::AddScoreDailyTask(9, 1);
        GameSetting::AddScoreDailyTask(10, 1);
    }
    // Raises the count that AdsOffered compares with the row's Quantity, so each reward uses up
    // one view.
    engine::Prefs::SetInt(std::string(PlayerPrefKey::CONVERT_ADS_QUANTITY), n + 1);
    // The reward stays 0 when the table or its row is absent.
    int reward = 0;
    if (ConnectDBAds::_tableFreeBoostAds) {
        auto it = ConnectDBAds::_tableFreeBoostAds->find(ConvertAdsRow);
        if (it != ConnectDBAds::_tableFreeBoostAds->end()) reward = it->second.Reward;
    }
    GameConstan::AddCoin("Convert_Ads", TYPE_ECONOMY::EARN, "", reward);
    RewardsAds.emplace_back(REWARD_TYPE::Coins, reward);
    if (UIController* ui = UIController::Instance()) ui->InitBoxReward();
    StartRoutine(ShowRewardAds());
}

// Waits for the reward box to appear, hands it the collected rewards and empties the list so that
// they are not shown again next time. It then waits for the box to close.
engine::Routine InfoUpgrade::ShowRewardAds() {
    if (MiniTopbar* bar = MiniTopbar::Instance()) bar->onShow(true, true, false, false);
    co_await engine::WaitUntil([] { return BoxReward2020::Instance() != nullptr; });
    BoxReward2020::AddItems(RewardsAds);
    RewardsAds.clear();
    co_await engine::WaitUntil([] { return BoxReward2020::Instance() == nullptr; });
    // Filling the panel again runs ShowPrice for an unfinished item, so the advertisement button
    // is judged against the new coin balance and view count.
    SetUIItem(IDItem, indexUp, _time1, _time2, _costCoin1, _costCoin2, _slot1, _slot2, _priceCoin, _priceGem, _imageName);
}
