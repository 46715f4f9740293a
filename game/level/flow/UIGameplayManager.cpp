/*
 * Runs the frame around a level: it places the kitchen, times the play, opens the popups and leads
 * back to the map. Popups are mostly built on first use and re-activated later, through ShowKept
 * or LossPopups, and several openers record a name and raise a counter. A lost level may get a
 * booster offer over the failure popup, chosen from the cause of the loss. On the way out
 * CheckShowWelcomePack may open a pack; otherwise CheckBackMap may load an advertisement before
 * Loading changes the scene.
 */
#include "level/flow/UIGameplayManager.h"

#include <nlohmann/json.hpp>

#include "core/util/Required.h"
#include "online/SceneLoading.h"
#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "data/tracking/ByteBrewTracking.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/scene/Prefabs.h"
#include "effects/UIWarningHandle.h"
#include "level/flow/GameLost.h"
#include "level/flow/GameWin.h"
#include "level/flow/PopupPause.h"
#include "level/flow/LossPopups.h"
#include "level/flow/UIChanceHandle.h"
#include "level/flow/UIDynamicOfferBoostHandle.h"
#include "level/flow/UISurvivalEffect.h"
#include "data/ads/MaxController.h"
#include "shop/RewardIAP2020.h"
#include "level/play/CustomerObject.h"

REGISTER_COMPONENT(UIGameplayManager);

bool UIGameplayManager::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"placeKitchen"}, error) &&
           engine::ReadProp(props, "placeKitchen", placeKitchen, error);
}

void UIGameplayManager::Awake() {
    if (gameObject()->HasList("lstCustomer"))
        for (const auto& go : gameObject()->List("lstCustomer"))
            if (go) lstCustomer.emplace_back(go->GetComponent<CustomerObject>());
    engine::Transform* p = transform()->Find("Parent");
    // Falling back to the own transform keeps parent usable for PlaceKitchen; OnEnable recognises
    // this case and then leaves the scale alone.
    parent = engine::Handle<engine::Transform>(p ? p : transform());
    if (engine::Transform* tut = transform()->Find("ObjectTut"); tut && !ObjectTut)
        ObjectTut = engine::Handle<engine::GameObject>(tut->gameObject());
}

void UIGameplayManager::OnEnable() {
    SceneSingleton::OnEnable();
    GameWin::ForgetRecordedWin();
    _scaleRes = ScaleOfRestaurant(GameSetting::IDRestaurant, GameSetting::isSceneIPAD);
    engine::Log::Info("Id" + std::to_string(GameSetting::IDRestaurant));
    // The kept handle stops a second kitchen when this object is enabled again. After a failed
    // placement it is still empty, so the next enabling tries once more.
    if (placeKitchen && !kitchen) PlaceKitchen();
    // A tablet's wider screen shows the kitchen smaller.
    if (parent && parent.get() != transform()) parent->SetLocalScale({_scaleRes, _scaleRes, _scaleRes});
}

// On a tablet restaurant 4 gets 0.75 and restaurant 6 gets 0.8; without one the scale is 1 for
// both.
float UIGameplayManager::ScaleOfRestaurant(int restaurant, bool tablet) {
    if (!tablet) return 1.f;
    return restaurant >= 3 && restaurant <= 5 ? 0.75f : 0.8f;
}

void UIGameplayManager::Update() {
    // Unscaled time keeps the clock independent of a slowed or stopped time scale.
    if (playClockRunning_) playSeconds_ += engine::Time::unscaledDeltaTime;
}

void UIGameplayManager::PlaceKitchen() {
    // Every restaurant's kitchen template sits under the same name; later restaurants will take
    // theirs from their content bundle once bundles can be opened in a level.
    std::string path = "Prefab/Restaurant/Restaurant" + std::to_string(GameSetting::IDRestaurant);
    // Restaurants 5 and later bring their kitchen in their downloaded bundle.
    if (GameSetting::IDRestaurant >= 5) {
        // The bundle has to be loaded before its objects are looked up. For restaurant 5 the key
        // is Restaurant5, and its entry replaces the path; without an entry the default path is
        // still tried.
        GameSettingBundles::CheckLoadBundleRes(GameSetting::IDRestaurant);
        const std::string name = "Restaurant" + std::to_string(GameSetting::IDRestaurant);
        if (GameSetting::listObjRes)
            if (auto it = GameSetting::listObjRes->find(name); it != GameSetting::listObjRes->end()) path = it->second;
    }
    engine::GameObject* placed = engine::Prefabs::Instantiate(path, parent.get());
    if (!placed) {
        engine::Log::Error("UIGameplayManager: no kitchen template '" + path + "' for restaurant " +
                           std::to_string(GameSetting::IDRestaurant));
        return;
    }
    placed->SetActive(true);
    kitchen = engine::Handle<engine::GameObject>(placed);
}

void UIGameplayManager::ShowLockClick(bool isActive) {
    lockClick_ = isActive;
    if (engine::Transform* blocker = transform()->Find("LockClick")) blocker->gameObject()->SetActive(isActive);
}

void UIGameplayManager::onShowNMC() {
    // Name and counter are set before the build, so they tell that a popup was asked for even if
    // none could be made.
    lastPopup_ = "NeedBuyCus";
    ++popupsShown_;
    if (engine::GameObject* popup = LossPopups::Kept(*this, "NeedBuyCus")) popup->SetActive(true);
}

void UIGameplayManager::onShowNMT() {
    lastPopup_ = "NeedBuyTime";
    ++popupsShown_;
    if (engine::GameObject* popup = LossPopups::Kept(*this, "NeedBuyTime")) popup->SetActive(true);
}

void UIGameplayManager::onShowChance(int type) {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PalySoundOpen2nd();
    lastPopup_ = "UIChance";
    ++popupsShown_;
    engine::GameObject* popup = LossPopups::Kept(*this, "UIChance");
    UIChanceHandle* chance = popup ? popup->GetComponent<UIChanceHandle>() : nullptr;
    if (!chance) return;
    // 0 keeps the content the popup had last.
    if (type != 0) chance->OnSetContent(type);
    // Activated last, since the popup's OnEnable pauses the game and paints title and icon from
    // the type set above.
    popup->SetActive(true);
}

void UIGameplayManager::onShowChanceT() {
    switch (Test) {
        case 1: onShowChance(5); break;
        case 2: onShowChance(4); break;
        case 3: onShowChance(6); break;
        default: break;
    }
}

void UIGameplayManager::OnInitNoInternet() {
    // A new notice each time; each closes itself.
    if (engine::GameObject* notice = PopupRegistry::Build("UINoInternetEvent", PopupRoot())) notice->SetActive(true);
}
void UIGameplayManager::onShowGamewin() {
    // A win screen that is already open is neither counted nor enabled a second time.
    if (_uiGamewin && _uiGamewin->activeSelf()) return;
    lastPopup_ = "GameWin";
    ++popupsShown_;
    ShowKept(_uiGamewin, "GameWin");
}

GameWin* UIGameplayManager::winScreen() const { return _uiGamewin ? _uiGamewin->GetComponent<GameWin>() : nullptr; }

void UIGameplayManager::onShowRate() {
    // Without its template the prompt cannot open; the way back to the map must not end here.
    if (!ShowKept(_uiRate, "Rate")) CheckBackMap();
}
// One loss can raise the counter twice, as a shown offer adds itself and leaves its own name in
// lastPopup_.
void UIGameplayManager::onShowLevelFail() {
    lastPopup_ = "LevelFailed";
    ++popupsShown_;
    if (engine::GameObject* popup = LossPopups::Kept(*this, "LevelFailed")) popup->SetActive(true);
    // The level-failed popup has cleared the flag as it opened; the offer goes over it.
    CheckCanInitDynamicOfferBoost();
}
void UIGameplayManager::onShowGamePause() {
    lastPopup_ = "GamePause";
    ++popupsShown_;
    ShowKept(uiGamePause, "GamePause");
}

void UIGameplayManager::onShowWarningPause() {
    engine::GameObject* shown = ShowKept(warningPause, "WarningPause");
    if (auto* warning = shown ? shown->GetComponent<PopupPause>() : nullptr) warning->ShowWarning();
}
// The booster offer calls this too, to have the replay popup in place before its booster flies
// there.
void UIGameplayManager::onShowGameLose() {
    lastPopup_ = "GameLose";
    ++popupsShown_;
    LossPopups::ShowGameLose();
}

void UIGameplayManager::onShowWarningLose() {
    engine::GameObject* shown = ShowKept(warningLost, "WarningReply");
    if (auto* warning = shown ? shown->GetComponent<PopupPause>() : nullptr) warning->ShowWarning();
}

namespace {

// A pre-level booster can be offered once unlocked while the player holds none of it.
bool CanOffer(int boostId) {
    int unlock = 0;
    BOOST_TYPE kind = BOOST_TYPE::BOOST1;
    switch (boostId) {
        case 1: unlock = GameSetting::lvUnlockBoost_1; kind = BOOST_TYPE::BOOST1; break;
        case 3: unlock = GameSetting::lvUnlockBoost_3; kind = BOOST_TYPE::BOOST3; break;
        case 6: unlock = GameSetting::lvUnlockBoost_6; kind = BOOST_TYPE::BOOST6; break;
        case 26: unlock = GameSetting::lvUnlockBoost_26; kind = BOOST_TYPE::BOOST26; break;
        default: return false;
    }
    // Reaching the unlock level counts as unlocked, and so does the booster's tutorial mark on a
    // lower level.
    const bool unlocked = GameSetting::Num_Levels >= unlock ||
                          GameSetting::HasTutorial("TUTORIAL_BOOST_" + std::to_string(boostId));
    DataManager* data = DataManager::GetInstance();
    return unlocked && data && data->m_DataCurrency().GetBoost(kind) < 1;
}

// The booster the cause of the loss calls for; 0 for none.
int BoosterForLoss() {
    // Booster 6 is preferred; 26 comes in when 6 is locked or still in stock.
    const auto fastOrHand = [] { return CanOffer(6) ? 6 : CanOffer(26) ? 26 : 0; };
    const auto only = [](int id) { return CanOffer(id) ? id : 0; };
    // The first matching cause decides, with broken conditions ahead of missed goals. If food was
    // thrown away under condition 1 and booster 1 is in stock, the result is 0 even when coins are
    // short as well.
    if (GameSetting::Condition_Level == 1 && GameSetting::isItemRecebin) return only(1);
    if (GameSetting::Condition_Level == 2 && GameSetting::isItemFire) return only(1);
    if (GameSetting::Condition_Level == 3 && GameSetting::isHungry) return fastOrHand();
    // The goal must be missed outright: with a goal of 500, 499 coins can lead to booster 3 and
    // 500 cannot.
    if (GameSetting::Type_Level == 1 && GameSetting::Current_Coins < GameSetting::GOAL) return only(3);
    if (GameSetting::Type_Level == 2 && GameSetting::Current_Dishes < GameSetting::GOAL) return fastOrHand();
    if (GameSetting::Type_Level == 3 && GameSetting::Current_Likes < GameSetting::GOAL) return fastOrHand();
    return 0;
}

}  // namespace

void UIGameplayManager::CheckCanInitDynamicOfferBoost() {
    // A player with 20 gems can still get an offer, one with 21 cannot.
    if (!GameConstan::HasInternet() || GameConstan::GetGem() > 20) return;
    // A ready advertisement is required for the pack form too, since the form is settled later in
    // CheckPackToShow.
    if (!MaxController::Instance()->IsRewardedAdReady()) return;
    // A loss that calls for no booster ends here and is not counted by CountLoseLevel, which runs
    // inside ShowDynamicOffer.
    if (const int boostId = BoosterForLoss()) ShowDynamicOffer(boostId);
}

void UIGameplayManager::ShowDynamicOffer(int boostId) {
    UIDynamicOfferBoostHandle::CountLoseLevel();
    if (!UIDynamicOfferBoostHandle::CheckPackToShow()) return;
    is_show_dynamic_offer = true;
    if (!_uiLoseOffer) {
        _uiLoseOffer = engine::Handle<engine::GameObject>(LossPopups::Kept(*this, "UIDynamicOfferBoost"));
        if (!_uiLoseOffer) return;
        // Hidden until it is filled: the popup picks its ad or pack side when it is enabled, and
        // its buttons need the callbacks that the Init call stores.
        _uiLoseOffer->SetActive(false);
    }
    auto* offer = _uiLoseOffer->GetComponent<UIDynamicOfferBoostHandle>();
    if (!offer) return;
    if (UIDynamicOfferBoostHandle::is_show_pack_ads) offer->InitADS(boostId);
    else if (UIDynamicOfferBoostHandle::is_show_pack_iap) offer->InitIAP(boostId);
    // Above the level-failed popup it comes after.
    _uiLoseOffer->transform()->SetAsLastSibling();
    _uiLoseOffer->SetActive(true);
    lastPopup_ = "UIDynamicOfferBoost";
    ++popupsShown_;
}

void UIGameplayManager::CountTimePlayLevel() {
    playSeconds_ = 0.f;
    playClockRunning_ = true;
    GameWin::ForgetRecordedWin();
}

// Ends by asking for a pack or by going on to CheckBackMap. With the chain switched on and its
// level reached, the first visit in a restaurant other than 1 skips the _showSP count, while later
// visits need it to reach SP_Num. With SP_Num 3 and _showSP 2, a player whose first-visit key
// exists goes straight to CheckBackMap.
void UIGameplayManager::CheckShowWelcomePack() {
    const int restaurant = GameSetting::IDRestaurant;
    const std::string first = "FIRST_SHOW_WELCOME_PACK_" + std::to_string(restaurant);
    // The chain waits for its unlock level; a player below it meets no step and starts no count.
    if (GameSetting::SP_On != 1 || GameData::OnGetLevel(1) < GameSetting::LEVEL_UNLOCK_SP ||
        (GameSetting::_showSP < GameSetting::SP_Num && engine::Prefs::HasKey(first)) || restaurant == 1) {
        CheckBackMap();
        return;
    }
    if (!engine::Prefs::HasKey(first)) engine::Prefs::SetString(first, "Ok");
    UIController* controller = UIController::Instance();
    const std::string r = std::to_string(restaurant);
    // The reveal of a pack taken here sends the player on to the map by this trail.
    const auto startTrail = [] {
        if (RewardIAP2020::UserinteractBuyIAPGamePlay.empty())
            RewardIAP2020::UserinteractBuyIAPGamePlay.push_back("CheckShowWelcomePack");
    };
    // The packs are tried in a fixed order, starter, special, mega, and the first one neither
    // bought nor expired is opened. Without a controller the chain falls through to CheckBackMap.
    if (controller && !engine::Prefs::HasKey("BUY_STARTER_PACK_" + r) && !controller->CheckExpireWelcomePack(1)) {
        GameSetting::isCanShowAdsInter = false;
        startTrail();
        controller->InitWelcomePack();
    } else if (controller && !engine::Prefs::HasKey("BUY_SPECIAL_OFFER_" + r) && !controller->CheckExpireWelcomePack(2)) {
        GameSetting::isCanShowAdsInter = false;
        startTrail();
        controller->InitSuperWelcomePack();
        ByteBrewTracking::TrackIAPPopupShow("SuperWelcomePack", "Auto Show", "GamePlay");
    } else if (controller && !engine::Prefs::HasKey("BUY_MEGA_PACK_" + r) && !controller->CheckExpireWelcomePack(3)) {
        GameSetting::isCanShowAdsInter = false;
        startTrail();
        onShowMegaPack();
    } else {
        CheckBackMap();
    }
    // The count restarts after the chain even if no pack was left to show; the early return above
    // leaves it as it was.
    GameSetting::_showSP = 0;
}

void UIGameplayManager::onShowMegaPack() {
    if (UIController* controller = UIController::Instance()) PopupRegistry::Open("MegaPack", *controller);
}

void UIGameplayManager::CheckBackMap() {
    engine::Log::Info("UIGameplayManager: CheckBackMap from level " + std::to_string(GameSetting::Num_Levels));
    const int level = GameData::OnGetLevel(1);
    const int segment = GameSetting::LoadTypeAds();
    auto row = GameSetting::dicAds.find(segment);
    if (row != GameSetting::dicAds.end()) {
        const ItemAdsInter& rule = row->second;
        // The branches exclude each other, so one trip loads at most one advertisement. The stored
        // key makes this first branch a one-time event.
        if (level == rule.LevelUnlock && !engine::Prefs::HasKey("ShowAdsInterFisrtTime")) {
            GameSetting::LoadAdsInter(1);
            GameSetting::CountWin = 0;
            engine::Prefs::SetInt("ShowAdsInterFisrtTime", 1);
        } else if (segment <= 7 && GameSetting::CountWin >= rule.CountWin) {
            // Wins are tested before losses. With a rule of 3 wins and 3 losses both reached, the
            // win count goes to 0 now and the loss count waits for a later trip.
            GameSetting::LoadAdsInter(1);
            GameSetting::CountWin = 0;
        } else if (segment <= 7 && GameSetting::CountLose >= rule.CountLose) {
            GameSetting::LoadAdsInter(2);
            GameSetting::CountLose = 0;
        }
    }
    Loading();
}

void UIGameplayManager::Loading() {
    const int world = GameSetting::IDWorldMap;
    // The scene is looked up before the change, so a world without a map leaves the player in the
    // level instead of asking for an unknown scene.
    const bool found = world == 1   ? engine::SceneManager::FindScene(GameConstan::id_map1) != nullptr
                       : world == 2 ? engine::SceneManager::FindScene(GameConstan::id_map2) != nullptr
                                    : engine::SceneManager::FindScene("SceneMap" + std::to_string(world)) != nullptr;
    // Counts trips only from 1 upwards: 1 becomes 2, while 10 becomes 11 and wraps to 0, from
    // where this line no longer moves it. The count advances even if no map scene is found.
    if (GameSetting::showNoAds && GameSetting::NoAdsCount >= 1 && ++GameSetting::NoAdsCount >= 11)
        GameSetting::NoAdsCount = 0;
    if (!found) {
        engine::Log::Info("UIGameplayManager: world " + std::to_string(world) + " has no map scene; the level stays");
        return;
    }
    if (world == 1) Required<SceneLoading>::Get().ChangeScene(GameConstan::id_map1);
    else if (world == 2) Required<SceneLoading>::Get().ChangeScene(GameConstan::id_map2);
    else Required<SceneLoading>::Get().ChangeSceneByName("SceneMap" + std::to_string(world));
}

engine::Transform* UIGameplayManager::PopupRoot() {
    // The own child comes before a sibling of that name, and the manager itself is the last
    // resort, so callers get a usable parent in each case.
    engine::Transform* root = transform()->Find("Popups");
    if (!root && transform()->parent()) root = transform()->parent()->Find("Popups");
    return root ? root : transform();
}

// The field is taken by reference so that the built popup is stored for the next call. Null means
// the popup could not be built, which onShowRate uses to go on to the map.
engine::GameObject* UIGameplayManager::ShowKept(engine::Handle<engine::GameObject>& field, const std::string& name) {
    if (!field) {
        field = engine::Handle<engine::GameObject>(PopupRegistry::Build(name, PopupRoot()));
        if (!field) return nullptr;
    }
    field->SetActive(true);
    return field.get();
}


UISurvivalEffect* UIGameplayManager::SurvivalEffect() {
    if (survival_effect) return survival_effect.get();
    const std::string path = "UI/Gameplay/UISurvivalEffect";
    if (!engine::Prefabs::Exists(path)) {
        engine::Log::Error("UIGameplayManager: no effect template '" + path + "'");
        return nullptr;
    }
    engine::GameObject* effect = engine::Prefabs::Instantiate(path, PopupRoot());
    if (!effect) return nullptr;
    // Built awake so its views are bound, then hidden until it plays.
    effect->SetActive(false);
    survival_effect = engine::Handle<UISurvivalEffect>(effect->GetComponent<UISurvivalEffect>());
    return survival_effect.get();
}

void UIGameplayManager::initPopUpWarning(int idType, engine::GameObject* obj, const std::string& content, engine::Vec3 endPos) {
    // ObjectInit holds the last bubble; while it is set, further warnings are dropped.
    if (ObjectInit || !obj) return;
    UIController* ui = UIController::Instance();
    if (!ui) return;
    // The call's result is not used here, so the bubble is searched below the object afterwards.
    // If none is found, ObjectInit stays empty and the next call may open another.
    ui->InitPopupWarning(idType, obj, content, endPos, 1.f);
    // The bubble is placed under the object it tells about.
    if (auto* bubble = obj->GetComponentInChildren<UIWarningHandle>(true)) ObjectInit = engine::Handle<engine::GameObject>(bubble->gameObject());
}
