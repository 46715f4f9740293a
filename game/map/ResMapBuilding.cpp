/*
 * Runs one restaurant's spot on the world map, picked by its id. Awake binds the children, the
 * buttons and four events; OnEnable copies the restaurant's table row, and a frame later
 * CheckUnlockRes chooses between the building site, the upgrade entry and the download button. The
 * two unlock events lead through MakeGrandOpening to Reveal, which plays the opening. A download
 * starts from the button or an event, passes the guards in DownloadRes and is handed to
 * DownloadBundleRestaurant once that popup exists.
 */
#include "map/ResMapBuilding.h"

#include <utility>

#include "map/DownloadBundleRestaurant.h"
#include "core/util/ListUrl.h"
#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "data/database/ResMap.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "core/util/Required.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Prefabs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/Khaitruong.h"
#include "map/MapHooks.h"
#include "map/NewRestaurant.h"
#include "map/UIMapHandle.h"

// Scene data refers to this component as ResMap, while the C++ type ResMap used below is the
// restaurant table.
REGISTER_COMPONENT_AS(ResMapBuilding, "ResMap");

namespace {

void SetActive(const engine::Handle<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

bool ResMapBuilding::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"id"}, error)) return false;
    return engine::ReadProp(props, "id", id, error);
}

// If a required child is missing, neither buttons nor events are connected. The button callbacks
// read id, keyDown and the version at the time of the tap, so they see the values that OnEnable
// fills in later.
void ResMapBuilding::Awake() {
    auto child = [this](const char* path) { return engine::Handle<engine::GameObject>(RequireChild(path)); };
    iconRes = child("Picture");
    construction = child("Construction");
    btnProgress = child("Construction/Progress");
    objUpgrade = child("Upgrade");
    btnUpgrade = child("Upgrade/BtnUpgrade");
    btnDownload = child("BtnDownload");
    txtProgres = engine::Handle<engine::Text>(Require<engine::Text>("Construction/Progress/Label"));
    if (bindingFailed()) return;
    engine::Handle<ResMapBuilding> self(this);
    auto hook = [self](engine::GameObject* go, auto fn) {
        if (auto* button = go ? go->GetComponent<engine::Button>() : nullptr) button->onClick.AddListener([self, fn] { if (self) fn(*self); });
    };
    hook(btnUpgrade.get(), [](ResMapBuilding& b) { b.OnClickUpgradeResInMap(b.id); });
    hook(btnProgress.get(), [](ResMapBuilding& b) { b.OnClickUpgradeResInMap(b.id); });
    hook(btnDownload.get(), [](ResMapBuilding& b) { b.DownloadRes(b.keyDown, b.versionDownLoad()); });
    auto& bus = EventDispatcher::Instance();
    // Every spot hears these events for all restaurants, so the handlers compare the id first.
    // Each registration has its counterpart in OnDestroy; change both together.
    bus.AddListener<EventName::AnimRes>(EVENT_HANDLER_AS(OnAnimRes, "AnimNewRes"));
    bus.AddListener<EventName::AnimUnlockRes>(EVENT_HANDLER_AS(OnAnimUnlockRes, "AnimUnlockRes"));
    bus.AddListener<EventName::ActiveButtonDownLoad>(EVENT_HANDLER_AS(OnActiveButtonDownload, "ActiveButtonDownload"));
    bus.AddListener<EventName::DownloadRes>(EVENT_HANDLER_AS(OnDownloadRes, "DownloadRes"));
}

void ResMapBuilding::OnDestroy() {
    auto& bus = EventDispatcher::Instance();
    bus.RemoveListener<EventName::AnimRes>(EVENT_HANDLER_AS(OnAnimRes, "AnimNewRes"));
    bus.RemoveListener<EventName::AnimUnlockRes>(EVENT_HANDLER_AS(OnAnimUnlockRes, "AnimUnlockRes"));
    bus.RemoveListener<EventName::ActiveButtonDownLoad>(EVENT_HANDLER_AS(OnActiveButtonDownload, "ActiveButtonDownload"));
    bus.RemoveListener<EventName::DownloadRes>(EVENT_HANDLER_AS(OnDownloadRes, "DownloadRes"));
}

// The version to fetch, which DownloadRes compares with the one stored under keyDown.
std::string ResMapBuilding::versionDownLoad() const { return engine::Prefs::GetString("versionDownRes" + std::to_string(id), ""); }

Khaitruong* ResMapBuilding::grandOpening() const {
    return cloneKhaitruongRes ? cloneKhaitruongRes->GetComponent<Khaitruong>() : nullptr;
}

// Without a table row the copied fields keep their former values and no look is chosen.
void ResMapBuilding::OnEnable() {
    if (!GameSetting::HasTutorial("TUTORIAL_UPGRADE")) SetActive(objUpgrade, false);
    auto row = ResMap::dicRestaurant.find(id);
    if (row == ResMap::dicRestaurant.end()) return;
    keyDown = row->second.keyDown;
    urlDownload = row->second.UrlDownload;
    MaxLevelRes = row->second.maxLevelRes;
    lvScroll = row->second.LevelScroll;
    lvstart = row->second.LevelStart;
    if (row->second.Status != 0)
        if (auto* picture = iconRes ? iconRes->GetComponent<engine::Image>() : nullptr) picture->SetSprite("iconRes" + std::to_string(id));
    if (txtProgres) {
        DataManager* data = DataManager::GetInstance();
        // The gate needs one key for each level before the restaurant's first: with lvstart 21 and
        // 15 keys held, the label reads 15/20.
        const int keys = data ? data->GetWorldMapKeys(GameSetting::IDWorldMap) : 0;
        txtProgres->SetText(std::to_string(keys) + "/" + std::to_string(lvstart - 1));
    }
    StartRoutine(CheckNextFrame());
}

engine::Routine ResMapBuilding::CheckNextFrame() {
    co_await engine::NextFrame();
    CheckUnlockRes();
}

// Takes the ribbon already placed under this object, rather than creating one, and hides it until
// Reveal. Repeated calls do nothing once it is found; without such a child the handle stays empty
// and the openings stop early.
void ResMapBuilding::MakeGrandOpening() {
    if (cloneKhaitruongRes) return;
    engine::Transform* ribbon = transform()->Find("Khaitruong");
    if (!ribbon) return;
    cloneKhaitruongRes = engine::Handle<engine::GameObject>(ribbon->gameObject());
    ribbon->gameObject()->SetActive(false);
}

// A locked restaurant shows just the site and its progress badge. While a new-restaurant gift is
// pending the ribbon is not prepared here; the opening handlers do that later.
void ResMapBuilding::CheckUnlockRes() {
    if (!ResMap::dicRestaurant.contains(id)) return;
    if (!ResMap::IsUnlocked(id)) {
        SetActive(iconRes, false);
        SetActive(objUpgrade, false);
        SetActive(btnDownload, false);
        SetActive(construction, true);
        SetActive(btnProgress, true);
        UIMapHandle* map = UIMapHandle::Instance();
        if (!map || !map->isNewResUnlockGift) MakeGrandOpening();
        return;
    }
    SetActive(construction, false);
    if (iconRes) {
        iconRes->transform()->SetLocalScale({1, 1, 1});
        iconRes->SetActive(true);
    }
    // World 1 holds the upgrade entry back until the level value passes 4, so 4 hides it and 5
    // shows it. Other worlds show it at once.
    const bool upgrades = GameSetting::IDWorldMap != 1 || GameData::OnGetLevel(0) > 4;
    SetActive(objUpgrade, upgrades);
    SetActive(btnUpgrade, upgrades);
    SetActive(btnDownload, false);
    // From world 2 on, content may still have to be downloaded, and then the download button takes
    // the place of the upgrade entry.
    if (GameSetting::IDWorldMap >= 2 && !ResMap::IsContentPresent(id)) {
        SetActive(btnDownload, true);
        SetActive(objUpgrade, false);
    }
}

void ResMapBuilding::OnShowUpgradeRes() {
    Required<MapUpgradeHooks>::Get().SetUpgradeFromIconMap(true);
    if (UIController* ui = UIController::Instance()) ui->InitPopupUpgrade();
}

// IDRestaurant is set even when no popup follows. Restaurant 1 skips the unlock and content tests.
// A locked one gets its info popup if its row has a nonzero Status, otherwise the coming-soon
// popup; an unlocked one without content only scrolls the map to its place.
void ResMapBuilding::OnClickUpgradeResInMap(int idRes) {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    GameSetting::IDRestaurant = idRes;
    UIController* ui = UIController::Instance();
    if (!ui) return;
    if (idRes == 1) {
        OnShowUpgradeRes();
        return;
    }
    if (!ResMap::IsUnlocked(idRes)) {
        auto row = ResMap::dicRestaurant.find(idRes);
        if (row != ResMap::dicRestaurant.end() && row->second.Status != 0) ui->InitPopupInfoRes(lvstart);
        else ui->InitComingSoon();
        return;
    }
    if (GameSetting::IDWorldMap >= 2 && !ResMap::IsContentPresent(idRes)) {
        EventDispatcher::Instance().Dispatch<EventName::ScrollMap>(MapScrollRequest{lvScroll, 0.5f});
        return;
    }
    OnShowUpgradeRes();
}

void ResMapBuilding::DownloadRes(const std::string& key, const std::string& versionBundle) {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    // Nothing is fetched when the stored version equals the wanted one. A key that was never
    // stored counts as not installed.
    if (!key.empty() && engine::Prefs::HasKey(key) && engine::Prefs::GetString(key) == versionBundle) return;
    UIController* ui = UIController::Instance();
    // A content host in a local folder needs no connection.
    if (!ListUrl::IsLocalHost() && !GameConstan::HasInternet()) {
        if (UIMapHandle* map = UIMapHandle::Instance()) map->OnInitUINoInternet(false);
        return;
    }
    // isClick covers the gap between the tap and the popup's appearance; after that the popup's
    // own instance blocks a second start.
    if (isClick || !ui || DownloadBundleRestaurant::Instance()) return;
    isClick = true;
    GameSetting::IDRestaurant = id;
    ui->InitDownloadBundleRest();
    StartRoutine(StartDownloadWhenShown());
    engine::Handle<ResMapBuilding> self(this);
    // This tween moves nothing and serves as a three-second timer. It frees the button even if the
    // popup never appears and the routine below keeps waiting.
    engine::Tweens::To([] { return 0.f; }, [](float) {}, 1.f, 3.f, gameObject()).SetUpdate(true).OnComplete([self] {
        if (self) self->isClick = false;
    });
}

// The wait guarantees the instance that is used directly afterwards.
engine::Routine ResMapBuilding::StartDownloadWhenShown() {
    co_await engine::WaitUntil([] { return DownloadBundleRestaurant::Instance() != nullptr; });
    // The table names the archive; the content host serves it at its restaurant address.
    DownloadBundleRestaurant::Instance()->StartDownloadRes(id, ListUrl::UrlServer_Res(id));
    co_await engine::WaitRealtime(1.f);
    isClick = false;
}

bool ResMapBuilding::IsMine(int idRes) const { return idRes == id; }

// Refuses the opening until lvstart - 1 keys are held. MakeGrandOpening has to run before
// grandOpening, which reads the handle it fills; a ribbon already marked as tapping is left alone,
// so the reveal is not started over it.
void ResMapBuilding::OnAnimRes(int payload) {
    if (!IsMine(payload)) return;
    DataManager* data = DataManager::GetInstance();
    if (!data || data->GetWorldMapKeys(GameSetting::IDWorldMap) < lvstart - 1) {
        engine::Log::Warning("ResMap: restaurant " + std::to_string(id) + " needs " + std::to_string(lvstart - 1) +
                             " keys; no grand opening");
        return;
    }
    // The tap on the gate opens the restaurant even while its gift had held the ribbon back.
    MakeGrandOpening();
    Khaitruong* ribbon = grandOpening();
    if (!ribbon || ribbon->tapping) return;
    ribbon->IDRes = id;
    Reveal();
}

// Makes no key check, unlike OnAnimRes. The routine waits one second, the same figure the scroll
// request carries, and looks at the ribbon only then, so it acts on its state after the wait.
void ResMapBuilding::OnAnimUnlockRes(int payload) {
    if (!IsMine(payload)) return;
    EventDispatcher::Instance().Dispatch<EventName::ScrollMap>(MapScrollRequest{lvstart + 1, 1.f});
    StartRoutine(NewButtonAfterScroll());
}

engine::Routine ResMapBuilding::NewButtonAfterScroll() {
    co_await engine::WaitRealtime(1.f);
    MakeGrandOpening();
    Khaitruong* ribbon = grandOpening();
    if (!ribbon || ribbon->tapping) co_return;
    ribbon->IDRes = id;
    Reveal();
}

// Shows one of the two entries and hides the other, so they never appear together through this
// event.
void ResMapBuilding::OnActiveButtonDownload(const DownloadButtonState& state) {
    if (state.restaurant != id) return;
    SetActive(btnDownload, state.active);
    SetActive(objUpgrade, !state.active);
}

// Takes the same path as a tap on the button, guards included.
void ResMapBuilding::OnDownloadRes(int payload) {
    if (IsMine(payload)) DownloadRes(keyDown, versionDownLoad());
}

// The site shrinks away, the restaurant pops up through 115 %, 95 % and 105 %, and the ribbon is cut.
void ResMapBuilding::Reveal() {
    // All three objects must exist before anything plays. The raw pointers serve only to build the
    // steps now; the callbacks run later and therefore test the handles again. The site takes 1 s
    // to shrink and the picture 0.3 + 0.15 + 0.15 + 0.3 = 0.9 s to settle, 1.9 s in all.
    engine::Handle<ResMapBuilding> self(this);
    engine::GameObject* site = construction.get();
    engine::GameObject* picture = iconRes.get();
    engine::GameObject* ribbon = cloneKhaitruongRes.get();
    if (!site || !picture || !ribbon) return;
    if (auto* badge = btnProgress ? btnProgress->GetComponent<engine::CanvasGroup>() : nullptr) engine::Tweens::Fade(badge, 0.f, 0.3f);
    engine::Transform* p = picture->transform();
    engine::Sequence steps = engine::Tweens::NewSequence();
    steps.Append(engine::Tweens::Scale(site->transform(), 0.f, 1.f));
    // The swap happens once the site has shrunk to nothing. The picture is set to zero scale
    // before it is activated, so it grows from nothing instead of flashing at full size.
    steps.AppendCallback([self] {
        if (!self) return;
        if (AudioManage* audio = AudioManage::instance.get()) {
            audio->PlayFireSound();
            audio->PlayCalpCut();
        }
        if (self->cloneKhaitruongRes) self->cloneKhaitruongRes->SetActive(true);
        if (self->construction) self->construction->SetActive(false);
        if (self->iconRes) {
            self->iconRes->transform()->SetLocalScale({0, 0, 1});
            self->iconRes->SetActive(true);
        }
    });
    steps.Append(engine::Tweens::Scale(p, 1.15f, 0.3f));
    steps.AppendCallback([self] {
        if (Khaitruong* k = self ? self->grandOpening() : nullptr) k->Playeffect();
    });
    steps.Append(engine::Tweens::Scale(p, 0.95f, 0.15f));
    steps.Append(engine::Tweens::Scale(p, 1.05f, 0.15f));
    steps.Append(engine::Tweens::Scale(p, 1.f, 0.3f));
    // Triggers the ribbon's click handler from code, after the picture has reached its final
    // scale. The level effect follows only if the map has flagged a new-restaurant gift.
    steps.AppendCallback([self] {
        if (Khaitruong* k = self ? self->grandOpening() : nullptr) k->ClickbtnKhaitruong();
        UIMapHandle* map = UIMapHandle::Instance();
        if (map && map->isThreadNewResGift) NewRestaurant::UnlockLevelEffect();
    });
    steps.SetTarget(gameObject());
}

// Opens the gift card and claims its reward without a tap. If the UI, the template or its
// component is missing, onClaimGiftDone is dropped uncalled. Both exits clear isUnBoxGiftByNewKey.
void ResMapBuilding::OpenNewResGiftFromBox(int resId, int levelId, std::function<void()> onClaimGiftDone) {
    UIController* ui = UIController::Instance();
    engine::GameObject* go = ui ? PopupRegistry::OpenTemplate("NewRestaurant", *ui) : nullptr;
    NewRestaurant* card = go ? go->GetComponent<NewRestaurant>() : nullptr;
    if (!card) {
        GameSetting::isUnBoxGiftByNewKey = false;
        return;
    }
    // The callback and the ids are set before SetDataUnlockRes and ClaimReward run, so both find
    // them in place; the claim is made only if SetDataUnlockRes returns true.
    card->action_reward_done = std::move(onClaimGiftDone);
    card->SetIDResIdLevel(resId, levelId);
    if (card->SetDataUnlockRes()) {
        card->UpdateUI();
        card->ClaimReward();
    }
    GameSetting::isUnBoxGiftByNewKey = false;
}
