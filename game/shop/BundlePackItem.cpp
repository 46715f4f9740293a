/*
 * Fills a bundle's view in stages: Configure picks the pack, Awake collects the labels and icons,
 * and OnEnable hides icons and starts a routine that calls LoadData after a short delay. LoadData
 * has ConnectDBShop load the bundle, then copies the GameSetting bundle values into the view; for
 * packs other than PACK1 it changes nothing. Parts that a layout lacks are skipped through null
 * handles.
 */
#include "shop/BundlePackItem.h"

#include <algorithm>

#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "data/database/ConnectDBShop.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "shop/ShopViewLookup.h"

REGISTER_COMPONENT(BundlePackItem);

using shopview::Optional;
using shopview::OptionalObject;

namespace {

// The term's translation, or `fallback` when the language has none.
std::string TermOr(const std::string& term, const std::string& fallback) {
    // A lookup that returns the term itself counts as a miss too, so the player does not see a key
    // such as "IAP2" as text.
    const std::string translated = I18nExtension::GetTextI18n(term);
    return translated.empty() || translated == term ? fallback : translated;
}

}  // namespace

bool BundlePackItem::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"pack"}, error)) return false;
    int pack = static_cast<int>(_packBundle);
    if (!engine::ReadProp(props, "pack", pack, error)) return false;
    // The number is checked while still in a local, so a rejected value leaves _packBundle
    // unchanged and the cast below yields one of PACK1 to PACK6.
    if (pack < 0 || pack > 5) {
        error = "pack " + std::to_string(pack) + " is outside 0 to 5";
        return false;
    }
    _packBundle = static_cast<PackBundle>(pack);
    return true;
}

void BundlePackItem::Awake() {
    engine::Transform* root = transform();
    _bundlePack.txtName = Optional<engine::Text>(root, "TxtName");
    _bundlePack.txtGem = Optional<engine::Text>(root, "Gem/Txt");
    _bundlePack.txtExtra = Optional<engine::Text>(root, "TxtExtra");
    LstBoost = OptionalObject(root, "LstBoost");
    for (int id = 1; id <= 12; ++id) {
        const std::string path = "LstBoost/Boost" + std::to_string(id);
        // Icons are stored by id, so a missing one leaves an empty slot. Labels are appended only
        // when found, so their index says nothing about the booster; that works because they all
        // show the same quantity.
        _bundlePack.ObjBoost[id - 1] = OptionalObject(root, path);
        if (auto label = Optional<engine::Text>(root, path + "/Txt")) _bundlePack.lstTxtBoost.push_back(label);
    }
}

void BundlePackItem::OnEnable() {
    for (int id = 1; id <= 8; ++id)
        if (engine::GameObject* icon = _bundlePack.ObjBoost[id - 1].get()) icon->SetActive(false);
    StartRoutine(LoadLater());
    extra = TermOr("IAP8New", "Extra");
}

engine::Routine BundlePackItem::LoadLater() {
    co_await engine::WaitRealtime(LoadDelay);
    if (LstBoost)
        if (auto* grid = LstBoost->GetComponent<engine::GridLayoutGroup>()) grid->SetConstraintCount(4);
    LoadData();
}

void BundlePackItem::LoadData() {
    if (_packBundle != PackBundle::PACK1) return;
    ConnectDBShop::LoadBundle();
    if (_bundlePack.txtName) _bundlePack.txtName->SetText(TermOr("IAP2", GameSetting::Title1));
    if (_bundlePack.txtGem) _bundlePack.txtGem->SetText(std::to_string(GameSetting::B1_Gem));
    const std::vector<int>& ids = GameSetting::lstBoostBundle;
    // Each icon found is switched on or off, so none stays visible from an earlier opening: with
    // ids {2, 5} only Boost2 and Boost5 show.
    for (int id = 1; id <= 12; ++id)
        if (engine::GameObject* icon = _bundlePack.ObjBoost[id - 1].get())
            icon->SetActive(std::find(ids.begin(), ids.end(), id) != ids.end());
    for (auto& label : _bundlePack.lstTxtBoost)
        if (label) label->SetText("x" + std::to_string(GameSetting::QuatityBoostBundle));
}
