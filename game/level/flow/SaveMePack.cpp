/*
 * Offers one of three pack sizes once the level skips are used up and grants it after the
 * purchase. PlaceIn picks the size from "CUR_SAVE_ME_PACK" and the count of showings, builds the
 * view and lets ChoosePackAndShow fill it. On confirmation a living view grants through RewardIAP
 * and removes itself; otherwise OfferPacks runs the handler registered here, which calls the same
 * two static claim methods. Buying moves the stored size up, and repeated showings without a
 * purchase move it down.
 */
#include "level/flow/SaveMePack.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/constants/GameConstan.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Prefabs.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "engine/services/PurchaseService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/flow/LevelFailed.h"
#include "data/iap/OfferPacks.h"

REGISTER_COMPONENT(SaveMePack);

namespace {

struct PackContent {
    int gems, coins;
    std::vector<std::pair<BOOST_TYPE, int>> boosters;
    // Display text for the sale label; no price is worked out from it.
    const char* sale;
};

// Pack ids start at 1 and the array at 0, hence the shift. Any other id gives null, which callers
// take as no pack: no buy listener, no purchase and no grant.
const PackContent* Content(int pack) {
    static const PackContent packs[] = {
        {50, 1000, {}, "25%"},
        {50, 1500, {{BOOST_TYPE::BOOST6, 1}, {BOOST_TYPE::BOOST1, 1}, {BOOST_TYPE::BOOST5, 1}}, "25%"},
        {100, 2000, {{BOOST_TYPE::BOOST6, 2}, {BOOST_TYPE::BOOST5, 2}, {BOOST_TYPE::BOOST26, 2}, {BOOST_TYPE::BOOST3, 2}}, "30%"},
    };
    return pack >= 1 && pack <= 3 ? &packs[pack - 1] : nullptr;
}

int SkipAmount() { return ConnectDB::tableGameConfig.SaveMePackRewardSkipAmount; }

// A pack whose purchase outlived its level (a restart) is granted all the same: the skips, gems,
// coins and boosters go to the player's stores.
const bool registered = [] {
    for (int pack = 1; pack <= 3; ++pack)
        OfferPacks::Register(SaveMePack::ProductId(pack), [pack] {
            // Both stores are checked before either half runs, so a refused grant has paid out
            // nothing rather than only the skips.
            if (!DataManager::GetDataModel() || !DataManager::GetInstance()) return false;
            SaveMePack::ClaimRewardMain(pack);
            SaveMePack::ClaimRewardBoost(pack);
            return true;
        });
    return true;
}();

}  // namespace

SaveMePack* SaveMePack::PlaceIn(UIGameplayManager&, engine::Transform* holder) {
    DataModel* model = DataManager::GetDataModel();
    if (!holder || !model) return nullptr;
    const int used = model->common.CountUseSkipLevelByIAP(), limit = model->common.CurrentMaxSkipLevelIAP();
    // With a limit of 3, two used skips still block the offer and three allow it. A limit of 0
    // means there are no purchased skips at all, so the pack is offered.
    if (used < limit && limit > 0) return nullptr;
    int pack = engine::Prefs::GetInt("CUR_SAVE_ME_PACK", 1);
    // Five showings without a purchase step the offer down a size, never below the smallest.
    if (show_pack_count >= 5) {
        // Starting over makes each further step down take another five showings. From pack 3, the
        // sixth showing offers pack 2 and ChoosePackAndShow brings the count to 1; pack 1 stays at
        // 1.
        show_pack_count = 0;
        pack = std::max(1, pack - 1);
        engine::Prefs::SetInt("CUR_SAVE_ME_PACK", pack);
    }
    engine::GameObject* go = engine::Prefabs::Instantiate("UI/Gameplay/SaveMePack", holder);
    SaveMePack* view = go ? go->GetComponent<SaveMePack>() : nullptr;
    if (!view) {
        engine::Log::Error("SaveMePack: template 'UI/Gameplay/SaveMePack' cannot be built; no pack offered");
        return nullptr;
    }
    view->ChoosePackAndShow(pack);
    return view;
}

void SaveMePack::WhenBoughtSaveMePack() {
    for (LevelFailed* failed : engine::FindObjectsOfType<LevelFailed>()) failed->CheckShowSkipLevel();
}

void SaveMePack::Awake() {
    btn_buy_iap = Require<engine::Button>("BtnBuy");
    txt_des = Require<engine::Text>("Description");
    txt_reward_skip_amount = Require<engine::Text>("SkipAmount");
    txt_sale_off = Require<engine::Text>("Sale");
}

void SaveMePack::OnDisable() {
    if (btn_buy_iap) btn_buy_iap->onClick.RemoveAllListeners();
    MyFirebaseTracking::TrackShowPopup("SaveMePack", STATE_POPUP::CLOSE);
}

void SaveMePack::ChoosePackAndShow(int chooseId) {
    if (bindingFailed()) return;
    I18nExtension::SetTextI18n(txt_des.get(), "IAP/SaveMePack_Des", {{"x", std::to_string(SkipAmount())}});
    txt_reward_skip_amount->SetText("x" + std::to_string(SkipAmount()));
    current_pack_id = chooseId;
    // The method can run again on the same view, and a leftover listener would start two purchases
    // with one tap.
    btn_buy_iap->onClick.RemoveAllListeners();
    for (int i = 1; i <= 3; ++i)
        if (engine::Transform* panel = transform()->Find("Pack" + std::to_string(i))) panel->gameObject()->SetActive(i == chooseId);
    // The listener is attached only for a known pack, so an id outside 1 to 3 leaves a button that
    // does nothing.
    if (const PackContent* content = Content(chooseId)) {
        engine::Handle<SaveMePack> self(this);
        btn_buy_iap->onClick.AddListener([self] { if (self) self->BuyPack(); });
        txt_sale_off->SetText(content->sale);
    }
    show_pack_count += 1;
    gameObject()->SetActive(true);
    MyFirebaseTracking::TrackShowPopup("SaveMePack", STATE_POPUP::OPEN);
}

void SaveMePack::BuyPack() {
    if (!Content(current_pack_id)) return;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    // Copied because the view may show another pack, or be gone, by the time the store answers.
    const int pack = current_pack_id;
    engine::Handle<SaveMePack> self(this);
    // The pack is granted on the store's confirmation only; a refusal leaves everything as it was.
    engine::PurchaseService::Buy(ProductId(pack), [self, pack] {
        if (SaveMePack* view = self.get()) {
            // RewardIAP grants whatever pack the view holds, so the one that was paid for is put
            // back first.
            view->current_pack_id = pack;
            view->RewardIAP();
            return true;
        }
        return OfferPacks::Grant(ProductId(pack));
    });
}

// The rewards must be stored before the level-failed popups are refreshed, since their check is
// meant to see the new skips. That refresh may already have destroyed this object, so it is held
// in a local and tested before being destroyed.
void SaveMePack::RewardIAP() {
    ClaimRewardMain(current_pack_id);
    ClaimRewardBoost(current_pack_id);
    MyFirebaseTracking::TrackIAPClickBuySuccess("SaveMePack", TYPE_POPUP::CLICK_OPEN, "Buy_IAP_SaveMePack");
    engine::GameObject* go = gameObject();
    WhenBoughtSaveMePack();
    if (!go->IsDestroyed()) engine::Destroy(go);
}

void SaveMePack::ClaimRewardMain(int pack) {
    DataModel* model = DataManager::GetDataModel();
    if (!model || !Content(pack)) return;
    // The limit is replaced, not added to, and the use count returns to 0, so exactly SkipAmount()
    // skips are available afterwards.
    model->common.SetCurrentMaxSkipLevelIAP(SkipAmount());
    model->common.SetCountUseSkipLevelByIAP(0);
    // The next offer is one size above the pack bought: 1 leads to 2 and 2 to 3. Pack 3 has
    // nothing above it and leaves the preference alone.
    if (pack == 1 || pack == 2) engine::Prefs::SetInt("CUR_SAVE_ME_PACK", pack + 1);
    show_pack_count = 0;
}

// Pack 2, for example, adds 50 gems, 1500 coins and one each of three boosters, with the gems and
// coins booked under "BUY_IAP_SAVEMEPACK_2". Pack 1 has an empty booster list, so the loop does
// nothing.
void SaveMePack::ClaimRewardBoost(int pack) {
    const PackContent* content = Content(pack);
    DataManager* data = DataManager::GetInstance();
    if (!content || !data) return;
    const std::string detail = "BUY_IAP_SAVEMEPACK_" + std::to_string(pack);
    GameConstan::AddGem("BUY_IAP_SAVEMEPACK", TYPE_ECONOMY::BOUGHT, detail, content->gems, true);
    GameConstan::AddCoin("BUY_IAP_SAVEMEPACK", TYPE_ECONOMY::BOUGHT, detail, content->coins, true);
    for (const auto& [booster, amount] : content->boosters)
        data->m_DataCurrency().AddBooster(booster, amount, "", "", nullptr, true, CURRENCY_CHANGE_TYPE::EARNED);
}
