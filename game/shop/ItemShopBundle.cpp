/*
 * Fills a shop tile for one of six packs from the GameSetting figures and keeps its price current
 * while the tile is shown. Configure checks the pack number, Awake looks up the parts of the tile,
 * and OnEnable writes name, ribbons, contents and price. The parts are optional, so the setters
 * test a handle before using it and a layout may leave parts out. When the store prices are not in
 * yet, the price setter starts a routine that calls it again once they are.
 */
#include "shop/ItemShopBundle.h"

#include <nlohmann/json.hpp>

#include "core/events/EventDispatcher.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingIAP.h"
#include "data/database/ConnectDB.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/IAPControler.h"
#include "shop/IAPItem.h"
#include "shop/ItemShopGem.h"
#include "shop/ShopViewLookup.h"
#include "online/EventManager.h"

REGISTER_COMPONENT(ItemShopBundle);

using shopview::Optional;
using shopview::OptionalObject;

namespace {

// Highest reward id with an icon slot. Ids run from 1 to 32 and are stored at id - 1, so a larger
// id needs this raised along with a matching child in the layout.
constexpr int LastBoostId = 32;

// Leftover seconds follow the minutes without a unit: 90 gives "1m30" and 120 gives "2m".
std::string TimedBoost(int seconds) {
    std::string text = std::to_string(seconds / 60) + "m";
    if (seconds % 60 >= 1) text += std::to_string(seconds % 60);
    return text;
}

struct BundleContent {
    int coins = 0, gems = 0, hearts = 0;
    std::vector<int> ids, quantities;
};

// Built anew on each call, so a redraw picks up the current GameSetting values. A number outside 1
// to 6 gives zeros and empty lists, which the setters show as hidden coins, gems, hearts and
// boosters.
BundleContent Content(int n) {
    switch (n) {
        case 1: return {GameSetting::CoinsCombo1Sales, GameSetting::GemsCombo1Sales, GameSetting::infinityHeartComboPack1, GameSetting::lstBoostCombo1, GameSetting::QuatityBoostCombo1};
        case 2: return {GameSetting::CoinsCombo2Sales, GameSetting::GemsCombo2Sales, GameSetting::infinityHeartComboPack2, GameSetting::lstBoostCombo2, GameSetting::QuatityBoostCombo2};
        case 3: return {GameSetting::CoinsCombo3Sales, GameSetting::GemsCombo3Sales, GameSetting::infinityHeartComboPack3, GameSetting::lstBoostCombo3, GameSetting::QuatityBoostCombo3};
        case 4: return {GameSetting::CoinsCombo4Sales, GameSetting::GemsCombo4Sales, GameSetting::infinityHeartComboPack4, GameSetting::lstBoostCombo4, GameSetting::QuatityBoostCombo4};
        case 5: return {GameSetting::CoinsCombo5Sales, GameSetting::GemsCombo5Sales, GameSetting::infinityHeartComboPack5, GameSetting::lstBoostCombo5, GameSetting::QuatityBoostCombo5};
        case 6: return {GameSetting::CoinsCombo6Sales, GameSetting::GemsCombo6Sales, GameSetting::infinityHeartComboPack6, GameSetting::lstBoostCombo6, GameSetting::QuatityBoostCombo6};
        default: return {};
    }
}

}  // namespace

bool ItemShopBundle::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"idPack", "is_attach", "txtTitle"}, error) ||
        !engine::ReadProp(props, "idPack", idPack, error) || !engine::ReadProp(props, "is_attach", is_attach, error) ||
        !engine::ReadProp(props, "txtTitle", txtTitlePath_, error))
        return false;
    // The name tables and Content cover exactly these six packs, so another number is refused here
    // with a message.
    if (idPack < 1 || idPack > 6) {
        error = "bundle idPack " + std::to_string(idPack) + " is outside 1 to 6";
        return false;
    }
    return true;
}

void ItemShopBundle::Awake() {
    engine::Transform* root = transform();
    // A title handle that is already set wins over the configured path. With a path the text is
    // required, unlike the optional parts below.
    if (!txtTitle && !txtTitlePath_.empty()) txtTitle = engine::Handle<engine::Text>(Require<engine::Text>(txtTitlePath_));
    txtPackName = Optional<engine::Text>(root, "TxtPackName");
    txtCoin = Optional<engine::Text>(root, "Coin/TxtCoin");
    txtGem = Optional<engine::Text>(root, "Gem/TxtGem");
    txtLabel = Optional<engine::Text>(root, "Label1/TxtLabel");
    txtInfinityHeart = Optional<engine::Text>(root, "Label2/TxtInfinityHeart");
    txtPrice = Optional<engine::Text>(root, "BtnBuy/TxtPrice");
    objCoin = OptionalObject(root, "Coin");
    objGem = OptionalObject(root, "Gem");
    objLabel1 = OptionalObject(root, "Label1");
    objLabel2 = OptionalObject(root, "Label2");
    objBoost.assign(LastBoostId, {});
    txtBoost.assign(LastBoostId, {});
    // Reward 1 sits in slot 0 and is looked up as "Boosts/Boost1"; a missing child leaves its slot
    // empty, and SetData then skips it.
    for (int id = 1; id <= LastBoostId; ++id) {
        objBoost[id - 1] = OptionalObject(root, "Boosts/Boost" + std::to_string(id));
        txtBoost[id - 1] = Optional<engine::Text>(root, "Boosts/Boost" + std::to_string(id) + "/Txt");
    }
    engine::Transform* buy = root->Find("BtnBuy");
    iapItem = engine::Handle<IAPItem>(buy ? buy->gameObject()->GetComponent<IAPItem>() : nullptr);
    // The attached card announces its purchase as an event, so the popup around it can react
    // without the tile knowing that popup.
    if (is_attach && iapItem)
        iapItem->actionBuyIAP = [] { EventDispatcher::Instance().Dispatch<EventName::PurchaseAttachOffer>(); };
}

void ItemShopBundle::OnEnable() {
    if (engine::Text* title = txtTitle.get())
        I18nExtension::SetTextI18n(title, "ComboPackNumber", {{"ID", std::to_string(idPack)}});
    // The buy button sells whatever kind is set here, so it must follow idPack, as the name,
    // contents and price do.
    if (iapItem) iapItem->iapType = ComboKind(idPack);
    TakeInstance();
    SetNamePack();
    SetLabelPack();
    SetData();
    SetPricePack();
    EventManager::onRefreshPriceIAPEvent.Add(this, &ItemShopBundle::RefreshPrice);
}

void ItemShopBundle::OnDisable() {
    // Pairs with the Add in OnEnable, so a hidden tile no longer gets price refreshes.
    EventManager::onRefreshPriceIAPEvent.Remove(this, &ItemShopBundle::RefreshPrice);
    GiveUpInstance();
}

void ItemShopBundle::RefreshPrice() { SetPricePack(); }

// Runs from OnEnable, from the refresh event and from WaitPrices. While prices are loading it
// shows the "Buy" term and returns; the routine calls it again once isLoadIAPDone is true, and
// that pass writes the real price.
void ItemShopBundle::SetPricePack() {
    if (!txtPrice) return;
    if (!GameSettingIAP::isLoadIAPDone) {
        I18nExtension::SetTextI18n(txtPrice.get(), "Buy");
        StartRoutine(WaitPrices());
        return;
    }
    txtPrice->SetText(GameSetting::getIAPPriceText(IAPControler::ProductKey(ComboKind(idPack))));
}

engine::Routine ItemShopBundle::WaitPrices() {
    co_await engine::WaitUntil([] { return GameSettingIAP::isLoadIAPDone; });
    SetPricePack();
}

void ItemShopBundle::SetNamePack() {
    if (!txtPackName || idPack < 1 || idPack > 6) return;
    // The two tables differ only for packs 4 and 5, whose terms are swapped: pack 4 reads IAP23
    // when IAP_New is 1 and IAP17 otherwise.
    static const char* const typed[] = {"IAP14", "IAP15", "IAP16", "IAP23", "IAP17", "IAP24"};
    static const char* const plain[] = {"IAP14", "IAP15", "IAP16", "IAP17", "IAP23", "IAP24"};
    I18nExtension::SetTextI18n(txtPackName.get(), (ConnectDB::tableGameConfig.IAP_New == 1 ? typed : plain)[idPack - 1]);
}

void ItemShopBundle::SetLabelPack() {
    // Both ribbons go off first, since the tile may be shown again for a pack that has none.
    if (objLabel1) objLabel1->SetActive(false);
    if (objLabel2) objLabel2->SetActive(false);
    // Packs 4 and 2 carry a fixed ribbon here, while the gem tile works out its own from prices.
    const char* ribbon = idPack == 4 ? "IAP10" : idPack == 2 ? "IAP21" : nullptr;
    if (ribbon && objLabel1) {
        objLabel1->SetActive(true);
        if (txtLabel) I18nExtension::SetTextI18n(txtLabel.get(), ribbon);
    }
    const int hearts = Content(idPack).hearts;
    // The badge drops leftover minutes past an hour: 90 minutes shows "1h" and 45 shows "45m".
    if (hearts >= 1 && objLabel2) {
        objLabel2->SetActive(true);
        if (txtInfinityHeart) txtInfinityHeart->SetText(HeartBadge(hearts));
    }
}

void ItemShopBundle::SetData() {
    const BundleContent pack = Content(idPack);
    if (txtCoin) txtCoin->SetText(std::to_string(pack.coins));
    if (txtGem) txtGem->SetText(std::to_string(pack.gems));
    if (objCoin) objCoin->SetActive(pack.coins != 0);
    if (objGem) objGem->SetActive(pack.gems != 0);
    // Icons from an earlier showing are cleared before this pack's are switched on.
    for (auto& icon : objBoost)
        if (icon) icon->SetActive(false);
    for (size_t i = 0; i < pack.ids.size(); ++i) {
        const int r = pack.ids[i];
        // Checked before indexing, as r - 1 would otherwise reach outside the icon lists. The
        // reward is left off the tile with a warning and the rest still show.
        if (r < 1 || r > LastBoostId) {
            engine::Log::Warning("ItemShopBundle: bundle " + std::to_string(idPack) + " names reward " +
                                 std::to_string(r) + ", which has no icon");
            continue;
        }
        // The two lists are matched by position; a reward past the end of the quantities counts as
        // 0.
        const int q = i < pack.quantities.size() ? pack.quantities[i] : 0;
        if (objBoost[r - 1]) objBoost[r - 1]->SetActive(true);
        // Ids 28 to 32 are boosters that last a time, with the quantity in seconds; lower ids are
        // counted. Id 28 with 90 reads "1m30", id 5 with 3 reads "x3".
        if (txtBoost[r - 1]) txtBoost[r - 1]->SetText(r > 27 ? TimedBoost(q) : "x" + std::to_string(q));
    }
}
