/*
 * Fills a gem pack tile and works out from the store prices how much each pack saves and which is
 * the best value. The static helpers compare all eight packs, and SetLabelPack and SetData turn
 * their answers into the ribbon and the percentage. Until prices load, the helpers see a price of
 * 0 and report nothing, so the tile first appears without savings. SetPricePack redraws both parts
 * once the prices are in, whether it is called on showing, by the refresh event or by the waiting
 * routine.
 */
#include "shop/ItemShopGem.h"

#include "online/EventManager.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingIAP.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localize.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/IAPControler.h"
#include "shop/IAPItem.h"

REGISTER_COMPONENT(ItemShopGem);

namespace {

struct GemContent {
    int gems = 0, save = 0, hearts = 0;
};

// Numbers outside 1 to 8 give zeros, so PackGems reports 0 for them and the comparisons pass over
// such a pack.
GemContent Content(int n) {
    switch (n) {
        case 1: return {GameSetting::GemsPack1Sales, GameSetting::SavePack1, GameSetting::infinityHeartGemPack1};
        case 2: return {GameSetting::GemsPack2Sales, GameSetting::SavePack2, GameSetting::infinityHeartGemPack2};
        case 3: return {GameSetting::GemsPack3Sales, GameSetting::SavePack3, GameSetting::infinityHeartGemPack3};
        case 4: return {GameSetting::GemsPack4Sales, GameSetting::SavePack4, GameSetting::infinityHeartGemPack4};
        case 5: return {GameSetting::GemsPack5Sales, GameSetting::SavePack5, GameSetting::infinityHeartGemPack5};
        case 6: return {GameSetting::GemsPack6Sales, GameSetting::SavePack6, GameSetting::infinityHeartGemPack6};
        case 7: return {GameSetting::GemsPack7Sales, GameSetting::SavePack7, GameSetting::infinityHeartGemPack7};
        case 8: return {GameSetting::GemsPack8Sales, GameSetting::SavePack8, GameSetting::infinityHeartGemPack8};
        default: return {};
    }
}

}  // namespace

// 0 stands for an unknown price, both for a bad pack number and while prices are loading. Callers
// must test for it before dividing.
float ItemShopGem::PackPrice(int idPack) {
    if (idPack < 1 || idPack > 8 || !GameSettingIAP::isLoadIAPDone) return 0.f;
    return GameSetting::getIAPPriceInt(IAPControler::ProductKey(GemPackKind(idPack)));
}

int ItemShopGem::PackGems(int idPack) { return Content(idPack).gems; }

// Compares the price of one gem in both packs. With 1000 gems at 8 against 100 at 1, a gem costs
// 0.008 instead of 0.01, which saves 20 percent.
int ItemShopGem::SavePercent(float price, int gems, float basePrice, int baseGems) {
    if (price <= 0.f || gems <= 0 || basePrice <= 0.f || baseGems <= 0) return 0;
    const double perGem = static_cast<double>(price) / gems, basePerGem = static_cast<double>(basePrice) / baseGems;
    // Rounded down: a tile never promises more than it gives.
    const int saved = static_cast<int>(std::floor((1.0 - perGem / basePerGem) * 100.0 + 1e-9));
    // A pack dearer per gem than the base gives a negative share, shown as 0.
    return std::clamp(saved, 0, 99);
}

int ItemShopGem::BasePack() {
    int base = 0;
    for (int n = 1; n <= 8; ++n)
        if (PackPrice(n) > 0.f && PackGems(n) > 0 && (base == 0 || PackPrice(n) < PackPrice(base))) base = n;
    return base;
}

int ItemShopGem::BestValuePack() {
    int best = 0;
    for (int n = 1; n <= 8; ++n) {
        // Skipping unknown prices and empty packs here keeps the division below away from zero.
        if (PackPrice(n) <= 0.f || PackGems(n) <= 0) continue;
        // Compares gems per unit of price, and a tie keeps the lower number. The first usable pack
        // is taken without a comparison, because best is still 0 and has no price.
        if (best == 0 || static_cast<double>(PackGems(n)) / PackPrice(n) > static_cast<double>(PackGems(best)) / PackPrice(best)) best = n;
    }
    return best;
}

std::string HeartBadge(int minutes) {
    // Whole hours only, the rest is dropped: 60 and 119 both give "1h", 59 gives "59m".
    return minutes > 59 ? std::to_string(minutes / 60) + "h" : std::to_string(minutes) + "m";
}

bool ItemShopGem::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"idPack"}, error) || !engine::ReadProp(props, "idPack", idPack, error))
        return false;
    if (idPack < 1 || idPack > 8) {
        error = "gem idPack " + std::to_string(idPack) + " is outside 1 to 8";
        return false;
    }
    return true;
}

void ItemShopGem::Awake() {
    txtGem = engine::Handle<engine::Text>(Require<engine::Text>("TxtGem"));
    txtMore = engine::Handle<engine::Text>(Require<engine::Text>("TxtMore"));
    txtPrice = engine::Handle<engine::Text>(Require<engine::Text>("BtnBuy/TxtPrice"));
    txtLabel = engine::Handle<engine::Text>(Require<engine::Text>("Label1/TxtLabel"));
    txtInfinityHeart = engine::Handle<engine::Text>(Require<engine::Text>("Label2/TxtInfinityHeart"));
    objLabel1 = engine::Handle<engine::GameObject>(RequireChild("Label1"));
    objLabel2 = engine::Handle<engine::GameObject>(RequireChild("Label2"));
    imgPack = engine::Handle<engine::Image>(Require<engine::Image>("ImgPack"));
    iapItem = engine::Handle<IAPItem>(Require<IAPItem>("BtnBuy"));
}

void ItemShopGem::OnEnable() {
    // The setters below use the handles without testing most of them, so a tile with missing parts
    // stops here.
    if (bindingFailed()) return;
    // The small gem shop may have moved the tile to another pack.
    if (idPack < 1 || idPack > 8) idPack = 8;
    iapItem->iapType = GemPackKind(idPack);
    TakeInstance();
    // These two calls fill the tile even when prices are still loading, as SetPricePack then
    // returns before its own redraw.
    SetLabelPack();
    SetData();
    SetPricePack();
    EventManager::onRefreshPriceIAPEvent.Add(this, &ItemShopGem::RefreshPrice);
}

void ItemShopGem::OnDisable() {
    EventManager::onRefreshPriceIAPEvent.Remove(this, &ItemShopGem::RefreshPrice);
    GiveUpInstance();
}

void ItemShopGem::RefreshPrice() { SetPricePack(); }

void ItemShopGem::SetPricePack() {
    if (!txtPrice) return;
    // This branch must return before the redraw below; the routine comes back here once prices
    // have loaded.
    if (!GameSettingIAP::isLoadIAPDone) {
        I18nExtension::SetTextI18n(txtPrice.get(), "Buy");
        StartRoutine(WaitPrices());
        return;
    }
    txtPrice->SetText(GameSetting::getIAPPriceText(IAPControler::ProductKey(GemPackKind(idPack))));
    // The share saved and the best value are worked out from the prices shown, once they are in.
    SetLabelPack();
    SetData();
}

engine::Routine ItemShopGem::WaitPrices() {
    co_await engine::WaitUntil([] { return GameSettingIAP::isLoadIAPDone; });
    SetPricePack();
}

void ItemShopGem::SetLabelPack() {
    objLabel1->SetActive(false);
    objLabel2->SetActive(false);
    // BestValuePack gives 0 while no price is known, which matches no tile, so before loading only
    // pack 3 has a ribbon. If pack 3 turns out to be the best value, IAP10 replaces its IAP21.
    const bool best = BestValuePack() == idPack;
    const char* ribbon = best ? "IAP10" : idPack == 3 ? "IAP21" : nullptr;
    if (ribbon) {
        objLabel1->SetActive(true);
        I18nExtension::SetTextI18n(txtLabel.get(), ribbon);
    }
    const int hearts = Content(idPack).hearts;
    if (hearts >= 1) {
        objLabel2->SetActive(true);
        txtInfinityHeart->SetText(HeartBadge(hearts));
    }
}

void ItemShopGem::SetData() {
    const GemContent pack = Content(idPack);
    imgPack->SetSprite("IAPSprite/gem_pack" + std::to_string(idPack));
    txtGem->SetText(std::to_string(pack.gems));
    // What the pack saves against the gems a dollar of the cheapest pack, as the prices shown say.
    const int base = BasePack();
    // The base pack compared with itself gives 0, so the cheapest pack shows no saving.
    const int save = base == 0 ? 0 : SavePercent(PackPrice(idPack), pack.gems, PackPrice(base), PackGems(base));
    // The whole text is hidden for a zero saving, and shown again if a price refresh brings one.
    txtMore->gameObject()->SetActive(save > 0);
    if (save <= 0) return;
    // The term's {0} is positional; a named parameter would leave it unfilled.
    I18nExtension::SetTextI18n(txtMore.get(), "Save");
    if (auto* binding = txtMore ? txtMore->GetComponent<engine::Localize>() : nullptr)
        binding->SetParameters({engine::TermArg(std::to_string(save) + "%")});
}
