// The map driver's world switching, mail requests, popup openers and popup register.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/util/Required.h"
#include "map/BootScreens.h"
#include "online/SceneLoading.h"
#include "core/util/LoadAds.h"
#include "core/util/ListUrl.h"
#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/PopupBase.h"
#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "core/util/Required.h"
#include "data/database/ConnectDBRewards.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "data/tracking/ByteBrewTracking.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/ScrollRect.h"
#include "map/ButtonMap.h"
#include "map/ManageLevel.h"
#include "data/database/MapData.h"
#include "map/MapHooks.h"
#include "map/ObjectMap.h"
#include "map/UIMapHandle.h"
#include "map/UINaviagteButtonHandle.h"
#include "online/APIRequests.h"
#include "effects/TipText.h"
#include "online/APIResults.h"
#include "online/APIServerManager.h"

namespace {

void Click() {
    // The audio manager may not exist, so both click helpers test the pointer and stay silent
    // without it.
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
}
void NormalClick() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
}

// Can return null, so callers test the result before opening anything.
UIController* Ui() { return UIController::Instance(); }

// Status is text, and only the exact string "0" counts as success; an empty status is a failure.
bool Succeeded(const APIResultBase& result) { return result.status == "0"; }

}  // namespace

// ---- worlds ----

void UIMapHandle::SetPosMap() {
    // Saves the level list's scroll position for the world on screen. Only worlds 1 and 2 have a
    // slot, so for a higher world nothing is stored. It also leaves both slots alone when the
    // manager, its grid or the grid's content is absent.
    ManageLevel* levels = ManageLevel::Instance();
    engine::RectTransform* content = levels && levels->grid ? levels->grid->contentRect() : nullptr;
    if (!content) return;
    const engine::Vec3 at = content->localPosition();
    if (GameSetting::IDWorldMap == 1) GameSetting::PosGripSceneMap1 = {at.x, at.y};
    else if (GameSetting::IDWorldMap == 2) GameSetting::PosGripSceneMap2 = {at.x, at.y};
}

// Makes IDMap the current world: sets the shared world id and level cap, stores the choice, then
// refreshes the key state. World 1 also starts its own load through the UI controller; for other
// worlds this method only loads the bundle, and GoToWorld makes the controller call beforehand.
void UIMapHandle::LoadingMap(int IDMap) {
    GameSetting::IDWorldMap = IDMap;
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    // -1 stands for no active scene.
    const int activeIndex = active ? active->buildIndex() : -1;
    DataManager* data = DataManager::GetInstance();
    const auto common = [&] {
        DataUtils::SetInt("WorldMap", IDMap);
        ConnectDB::InitStar();
        // Writes the freshly counted keys into the world's record. OnShowPopupWorldMap later
        // compares that total with maxLevelWorld to decide whether the world is complete.
        if (data) data->GetDataWorld(IDMap).SetTotalKeys(data->GetWorldMapKeys(IDMap));
    };
    const auto closing = [] {
        // The old value is cleared before SetlevelKey runs, so a level number from the previous
        // world is not carried over.
        GameSetting::LevelFindKey = 0;
        GameSetting::SetlevelKey();
        if (UIController* ui = Ui()) ui->isLoadMapDone = false;
    };
    const std::string now = GameSetting::ConvertTimeToString(engine::Clock::UtcNow());
    if (IDMap == 1) {
        GameSetting::maxLevelWorld = 90;
        common();
        // With world 1's scene already active, the id, cap, stored choice and key total are
        // refreshed but no load is started.
        if (activeIndex == GameConstan::id_map1) return;
        closing();
        if (UIController* ui = Ui()) ui->LoadingMap(1);
        return;
    }
    // The first-visit time is written only while the field is empty, so later visits keep the
    // original. World 2 has its own field, and worlds from 3 up use FIRSTPLAYMAP. World 1 has
    // already returned by this point.
    if (data && IDMap == 2 && data->GetDataWorld(2).FIRSTPLAYMAP2().empty()) data->GetDataWorld(2).SetFIRSTPLAYMAP2(now);
    if (data && IDMap > 2 && data->GetDataWorld(IDMap).FIRSTPLAYMAP().empty()) data->GetDataWorld(IDMap).SetFIRSTPLAYMAP(now);
    if (IDMap == 2) {
        GameSetting::maxLevelWorld = 130;
    } else {
        // Worlds other than 1 and 2 take their cap from the map table, and a count of zero or less
        // becomes 120. A table value of 80 gives 80, while 0 gives 120.
        const int levels = MapData::LevelsOfWorld(IDMap);
        GameSetting::maxLevelWorld = levels > 0 ? levels : 120;
    }
    common();
    GameSetting::ClearCacheMap2();
    GameSetting::LoadBundleMap(IDMap);
    // Every world's map relies on LevelFindKey naming its own level that still lacks a key, so
    // the key is recomputed whichever scene is active.
    if (IDMap == 2 && activeIndex == GameConstan::id_map2) return;
    closing();
}

// Enters a world from the map table. If its stored download version matches the expected one, the
// switch happens at once; otherwise the UI controller starts a load, or an offline notice appears.
// A world without a row is ignored silently, so callers check the table first when they need
// another outcome.
void UIMapHandle::GoToWorld(int world) {
    auto row = MapData::map.find(world);
    if (row == MapData::map.end()) return;
    UIController* ui = Ui();
    const std::string& key = row->second.keyDown;
    // For world 3 this compares the value stored under the row's key with the one under
    // versionDownMap3. The HasKey test matters because both reads default to an empty string, so
    // two absent values would otherwise compare equal and pass as current.
    const bool current = !key.empty() && DataUtils::HasKey(key) &&
                         DataUtils::GetString(key, "") == DataUtils::GetString("versionDownMap" + std::to_string(world), "");
    if (current) {
        if (ui) ui->LoadingMap(world);
        LoadingMap(world);
        return;
    }
    // A content host in a local folder needs no connection.
    if (ListUrl::IsLocalHost() || GameConstan::HasInternet()) {
        if (ui) {
            // On this path only the controller is told to load. LoadingMap is not called here, so
            // IDWorldMap still names the world being left.
            ui->isLoadMapDone = true;
            ui->LoadingMap(world);
        }
        return;
    }
    if (ui) ui->InitNoInternetMap();
    EventDispatcher::Instance().Dispatch<EventName::ChangeActiveHandNewWorld>();
}

void UIMapHandle::OnShowUnlockWorld() {
    Click();
    DataManager* data = DataManager::GetInstance();
    UIController* ui = Ui();
    if (!data || !ui) return;
    // A reward value of 0 stops the move to the next world and brings up the unlock popup instead.
    if (data->GetDataWorld(GameSetting::IDWorldMap).RewardWorld() == 0) {
        ui->InitPopupUnlockNewWorld();
        return;
    }
    const int next = GameSetting::IDWorldMap + 1;
    if (next == 2 || MapData::map.count(next)) {
        // World 2 can be entered without a table row. GoToWorld would return without doing
        // anything in that case, so LoadingMap is called directly.
        if (next == 2 && !MapData::map.count(2)) LoadingMap(2);
        else GoToWorld(next);
        return;
    }
    // No row exists for the next world, so the next-world click state is reset before the
    // coming-soon popup opens.
    if (ObjectMap* objects = ObjectMap::Instance()) objects->ResetClickNextWorld();
    ui->InitComingSoon();
}

void UIMapHandle::OnShowPreviousWorld() {
    Click();
    const int world = GameSetting::IDWorldMap;
    // World 1 is the lowest, so there is nothing to go back to.
    if (world <= 1) return;
    if (world == 2) {
        GameSetting::SeclectMap = true;
        LoadingMap(1);
        return;
    }
    // From world 3 up, the previous world needs a table row. Going from 4 to 3 passes through
    // GoToWorld and its version check, while going from 2 to 1 switches directly.
    if (MapData::map.count(world - 1)) {
        GoToWorld(world - 1);
        return;
    }
    if (UIController* ui = Ui()) ui->InitNoInternetMap();
    EventDispatcher::Instance().Dispatch<EventName::ChangeActiveHandNewWorld>();
}

void UIMapHandle::OnShowBackMapMiniGmae() {
    Click();
    const int world = GameSetting::IDWorldMap;
    // Reopens the current world. World 2 is tested before the table, so it skips the version check
    // even when it has a row; world 1 goes through GoToWorld if it has a row and is loaded
    // directly if not.
    if (world == 2) {
        GameSetting::SeclectMap = true;
        LoadingMap(2);
    } else if (MapData::map.count(world)) {
        GoToWorld(world);
    } else if (world == 1) {
        LoadingMap(1);
    } else {
        if (UIController* ui = Ui()) ui->InitNoInternetMap();
        EventDispatcher::Instance().Dispatch<EventName::ChangeActiveHandNewWorld>();
    }
}

void UIMapHandle::ShowPopupWorldMap() { OnShowPopupWorldMap(); }

void UIMapHandle::OnShowPopupWorldMap() {
    NormalClick();
    Click();
    DataManager* data = DataManager::GetInstance();
    UIController* ui = Ui();
    if (!data || !ui) return;
    DataWorldmap& world = data->GetDataWorld(GameSetting::IDWorldMap);
    // In world 1, with a cap of 90, the unlock popup replaces the world map once 90 keys are held
    // and the reward value is still 0. The test for a positive cap keeps an unset cap of 0 from
    // making 0 keys look complete.
    if (world.RewardWorld() == 0 && world.TotalKeys() >= GameSetting::maxLevelWorld && GameSetting::maxLevelWorld > 0) {
        ui->InitPopupUnlockNewWorld();
        return;
    }
    EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
    ui->InitPopupWorldMap();
}

void UIMapHandle::OnShowWorldMap() {
    NormalClick();
    Click();
    const int next = GameSetting::IDWorldMap + 1;
    if (DataUtils::HasKey("UnlockWorld" + std::to_string(next))) {
        // A world entered for the first time has level 0, so level 1 is opened before the map
        // loads. Existing progress is left alone.
        if (GameData::OnGetLevel(next) == 0) GameData::OnSetLevelUnlock(next, 1);
        LoadingMap(next);
        return;
    }
    OnShowPopupWorldMap();
}

void UIMapHandle::LoadingResortMap(const std::optional<ResortRequest>& payload) {
    // The gate reads world 1's level, whichever world is current.
    if (GameData::OnGetLevel(1) < GameSetting::LEVEL_UNLOCK_DECORATE) {
        if (UIController* ui = Ui()) ui->InitPopupDecoInfo();
        return;
    }
    ReplaceCameraAndCanvas(payload);
}

// Decoration set 1 lives in build index 3, set 2 in 5; the loading overlay reports a build that
// lacks the scene and stays on the map.
void UIMapHandle::ReplaceCameraAndCanvas(const std::optional<ResortRequest>& request) {
    if (!request || !request->load) return;
    if (Required<BootScreens>::Get().AppControllerUp()) GameSetting::IDMapBeforeSpinWhell = GameSetting::IDWorldMap;
    // A set other than 1 or 2 gives -1, and no scene is loaded.
    const int index = request->set == 1 ? 3 : request->set == 2 ? 5 : -1;
    if (index < 0) return;
    if (!Required<SceneLoading>::Get().LoadThroughOverlay(index)) engine::SceneManager::LoadScene(index);
}

void UIMapHandle::SetProcessRes(int worldMap) {
    DataManager* data = DataManager::GetInstance();
    if (!data || (worldMap != 1 && worldMap != 2)) return;
    const int keys = data->GetWorldMapKeys(worldMap);
    // Caps the progress text at its target. With 12 keys, a target of 10 gives "10/10" and a
    // target of 30 gives "12/30".
    const auto text = [keys](int needed) {
        return keys > needed ? std::to_string(needed) + "/" + std::to_string(needed)
                             : std::to_string(keys) + "/" + std::to_string(needed);
    };
    auto& bus = EventDispatcher::Instance();
    if (worldMap == 1) {
        bus.Dispatch<EventName::ChangeProgressRes1>(text(10));
        bus.Dispatch<EventName::ChangeProgressRes2>(text(10));
        bus.Dispatch<EventName::ChangeProgressRes3>(text(30));
        bus.Dispatch<EventName::ChangeProgressRes4>(text(60));
        return;
    }
    bus.Dispatch<EventName::ChangeProgressRes5>(std::string("0/0"));
    bus.Dispatch<EventName::ChangeProgressRes6>(text(30));
    bus.Dispatch<EventName::ChangeProgressRes7>(text(60));
    bus.Dispatch<EventName::ChangeProgressRes8>(text(90));
}

// ---- mail and server requests ----

void UIMapHandle::CheckEmail() {
    _numMail = 0;
    // The reply may arrive after this object has been destroyed, so the callback keeps a handle
    // and tests it instead of using a raw pointer.
    engine::Handle<UIMapHandle> self(this);
    APIServerManager::SendPostAPI(
        APIGetListEmail(),
        [self](const APIResultBase& reply) {
            UIMapHandle* map = self.get();
            const auto* mails = dynamic_cast<const APIGetListEmailResult*>(&reply);
            // A mailbox that is not a list leaves the one already shown.
            if (!map || !mails || !Succeeded(reply) || !mails->dataJArray) {
                engine::Log::Info("fail");
                return;
            }
            GameSetting::datas = mails->datas;
            // Mail is left out of the badge count only if it is both type 1 and sent by "Social";
            // it still stays in the shared list. Five mails with two of that kind show 3.
            map->_numMail = static_cast<int>(std::count_if(mails->datas.begin(), mails->datas.end(), [](const EmailData& m) {
                return !(m.email_type == 1 && m.sent_by == "Social");
            }));
            map->ShowNumMail(map->_numMail);
        },
        [](long, const std::string&) { engine::Log::Info("fail"); });
}

void UIMapHandle::GetListMail() {
    // Unlike CheckEmail, this empties the shared list before asking, so a failed request leaves it
    // empty.
    GameSetting::datas.clear();
    APIServerManager::SendPostAPI(
        APIGetListEmail(),
        [](const APIResultBase& reply) {
            const auto* mails = dynamic_cast<const APIGetListEmailResult*>(&reply);
            if (!mails || !Succeeded(reply) || !mails->dataJArray) {
                engine::Log::Info("fail");
                return;
            }
            if (LoadAds* loading = GameSetting::popupLoadAds.get()) engine::Destroy(loading->gameObject());
            // The list must be stored before RefreshMail is called, since the hook receives no
            // data as an argument.
            GameSetting::datas = mails->datas;
            Required<MapSocialHooks>::Get().RefreshMail();
        },
        [](long, const std::string&) { engine::Log::Info("fail"); });
}

void UIMapHandle::OnShowUIMailbox() {
    NormalClick();
    GetListMail();
    if (UIController* ui = Ui()) ui->InitUIMailbox();
}

void UIMapHandle::ShowNumMail(int num) {
    auto& bus = EventDispatcher::Instance();
    bus.Dispatch<EventName::ChangeActiveObjectnumMail>(num > 0);
    // At zero the counter is hidden, so its old text is left unchanged.
    if (num > 0) bus.Dispatch<EventName::ChangeTextNumMail>(std::to_string(num));
}

void UIMapHandle::CheckEvent() { Required<MapEventHooks>::Get().RequestFoodFest(); }

// ---- popup openers ----

// The map's own notice only closes on OK; the map-bundle panel would start a world switch.
void UIMapHandle::OnInitUINoInternet(bool isFPE) {
    UIController* ui = Ui();
    if (!ui) return;
    engine::GameObject* go = PopupRegistry::OpenTemplate("MapNoInternet", *ui);
    // If the panel could not be set up, the navigation hand stays as it was.
    if (!Required<BootScreens>::Get().SetUpNoInternetPanel(go, isFPE)) return;
    if (UINaviagteButtonHandle* navigation = UINaviagteButtonHandle::Instance()) navigation->DisableHand();
}

void UIMapHandle::ShowSpinWheel() {
    Click();
    if (UIController* ui = Ui()) ui->InitPopupSpinWheel();
}

void UIMapHandle::ShowBackpack() {
    Click();
    if (UIController* ui = Ui()) ui->InitBackpack();
    EventDispatcher::Instance().Dispatch<EventName::clickbtnMenu>();
}

void UIMapHandle::ClickConnectFB() {
    Click();
    // While the flag is set, further taps make only the click sound, which keeps a second popup
    // from opening.
    if (GameSetting::isClickShowPopupFB) return;
    GameSetting::isClickShowPopupFB = true;
    EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
    ShowPopupFB();
}

// The popup shows what the first link pays, read fresh from the game database.
void UIMapHandle::ShowPopupFB() {
    ConnectDBRewards::LoadRewardLoginFB();
    if (UIController* ui = Ui()) ui->InitPopupFaceBook();
}

void UIMapHandle::ShowPopupFriends() { NormalClick(); }

void UIMapHandle::OnShowUISocial() {
    NormalClick();
    Click();
    // Without a server account the panel has nothing to show.
    if (DataLoginUtils::SyncUserId() == 0) {
        ButtonMap* buttons = ButtonMap::Instance();
        // The error tip is placed at the social button, or at this object when the button is
        // absent.
        engine::GameObject* anchor = buttons && buttons->btnSocial ? buttons->btnSocial.get() : gameObject();
        TipText::CreateSocialError(anchor->transform()->position(), TipDirection::Up, "Social/UNEXPECTED_ERROR_MSG",
                                   nullptr, nullptr, "", -1, -1, -30, 40);
        return;
    }
    ConnectDBRewards::LoadDataCreateTeam();
    if (UIController* ui = Ui()) ui->InitPopupUISocial();
}

void UIMapHandle::OnShowStarterKit() {
    NormalClick();
    Click();
    if (UIController* ui = Ui()) ui->InitPopupStarter_Kits();
    ByteBrewTracking::TrackIAPPopupShow("StarterKit", "CLICK_OPEN", "Scene_Map");
}

void UIMapHandle::OpenRewardFB() {
    if (UIController* ui = Ui()) ui->InitPopupRewardFB();
}

void UIMapHandle::OnShowHelperPack() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayIapSound();
    if (UIController* ui = Ui()) ui->InitHelperPack();
    ByteBrewTracking::TrackIAPPopupShow("HelperPack", "CLICK_OPEN", "Scene_Map");
}

void UIMapHandle::OnShowSpecialOffer() {
    // Only the presence of the key counts, whatever value it holds.
    if (engine::Prefs::HasKey("BUY_SPECIAL_OFFER")) return;
    if (UIController* ui = Ui()) ui->InitSuperWelcomePack();
    ByteBrewTracking::TrackIAPPopupShow("SuperWelcomePack", "Auto Show", "Scene_Map");
}

void UIMapHandle::OnShowStarterPack() {
    if (UIController* ui = Ui()) ui->InitWelcomePack();
}

void UIMapHandle::onShowCustomerAds() {
    if (UIController* ui = Ui()) ui->InitPopupCustomerAds();
}

void UIMapHandle::OnShowPopupUnlock() {
    if (UIController* ui = Ui()) ui->InitPopupUnlockLevel();
}

void UIMapHandle::ShowNoInterNetEvent() {
    if (UIController* ui = Ui()) ui->InitUINoInternetEvent();
}

void UIMapHandle::ShowPopupDeletePrefs() {
    Click();
    // Despite the method's name, nothing is deleted here; it opens the unlock test popup.
    // ShowPopupUnlock leads here too, whereas OnShowPopupUnlock opens the unlock level popup.
    if (UIController* ui = Ui()) ui->InitPopupUnlockTest();
}

void UIMapHandle::ShowPopupUnlock() { ShowPopupDeletePrefs(); }

void UIMapHandle::ReShowMission() {
    if (UIController* ui = Ui()) ui->InitMissionNew();
}

void UIMapHandle::ReshowLevelSceen() {
    ManageLevel* levels = ManageLevel::Instance();
    if (!levels) return;
    // Zero means no level was shown last, so the current world's unlocked level is used.
    levels->ReShowLevel(GameSetting::NumLastLevelShow != 0 ? GameSetting::NumLastLevelShow
                                                          : GameData::OnGetLevel(GameSetting::IDWorldMap));
}

void UIMapHandle::OnShowShop(GameSupport::TAB_IAP tabIAP, bool isUpgrade, bool offEF) {
    if (UIController* ui = Ui()) ui->InitPopupShop(tabIAP, isUpgrade, offEF);
}

void UIMapHandle::OnShowFindKey() {
    if (UIController* ui = Ui()) ui->InitPopupFindKey();
}

void UIMapHandle::OnShowUpgrade() {
    // Reopens the upgrade popup for the last chosen id. Ids outside 1 to 9 do nothing;
    // OnShowUpgradeRes itself has no such check.
    if (GameSetting::IDRestaurant >= 1 && GameSetting::IDRestaurant <= 9) OnShowUpgradeRes(GameSetting::IDRestaurant);
}

void UIMapHandle::OnShowUpgradeRes(int idRestaurant) {
    // InitPopupUpgrade takes no argument, so the id has to be in the shared setting before the
    // popup opens.
    GameSetting::IDRestaurant = idRestaurant;
    if (UIController* ui = Ui()) ui->InitPopupUpgrade();
}

// ---- popup register ----

void UIMapHandle::RefrestListPopupInited() {
    // The flag is false while the list is being rebuilt and true again once it is sorted and free
    // of dead entries.
    refestLstPopup = false;
    // A stable sort keeps popups of equal priority in their order, as adjacent exchanges would.
    std::stable_sort(LstpopupInited.begin(), LstpopupInited.end(),
                     [](const engine::Handle<PopupBase>& a, const engine::Handle<PopupBase>& b) {
                         // A destroyed popup counts as priority 0, which avoids dereferencing it
                         // and keeps the ordering consistent. Its position doesn't matter because
                         // the next step drops it. Priorities 5, dead, 2 sort to dead, 2, 5 and
                         // end as 2, 5, with the highest last.
                         const int pa = a ? a->GetPriority() : 0;
                         const int pb = b ? b->GetPriority() : 0;
                         return pa < pb;
                     });
    std::vector<engine::Handle<PopupBase>> alive;
    for (auto& popup : LstpopupInited)
        if (popup) alive.push_back(popup);
    LstpopupInited = std::move(alive);
    refestLstPopup = true;
}
