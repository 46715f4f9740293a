/*
 * Runs the popup that shows how many keys the player holds against the number the next gate needs,
 * and leads to a level where a key can be found. Enabling it fills in the count and plays the
 * opening animation, unless an achievement notice holds the screen. Events can bring it back or
 * close it, and its find button jumps the map to the level before hiding the popup.
 */
#include "map/FindKey.h"

#include <string>

#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/util/Required.h"
#include "data/store/DataManager.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "map/MapHooks.h"
#include "map/MapLevelJump.h"
#include "map/NewLandmark.h"

REGISTER_COMPONENT(FindKey);

namespace {

int KeysHeld() {
    DataManager* data = DataManager::GetInstance();
    return data ? data->GetWorldMapKeys(GameSetting::IDWorldMap) : 0;
}

}  // namespace

void FindKey::Awake() {
    imgBlack = engine::Handle<engine::GameObject>(RequireChild("ImgBlack"));
    main = engine::Handle<engine::GameObject>(RequireChild("Main"));
    txtKey = engine::Handle<engine::Text>(Require<engine::Text>("Main/TxtKey"));
    btnFindKey = engine::Handle<engine::GameObject>(RequireChild("Main/BtnFindKey"));
    btnClose = engine::Handle<engine::GameObject>(RequireChild("Main/BtnClose"));
    // An achievement notice takes the screen from this popup.
    EventDispatcher::Instance().AddListener<EventName::ShowAchievementNotice>(EVENT_HANDLER(OnHide));
}

void FindKey::OnEnable() {
    GameSetting::CheckScene(main.get(), imgBlack.get());
    // An achievement notice already on screen keeps it; the notice knows this popup gave way.
    if (Required<MapFeatureHooks>::Get().AchievementNoticeShowing()) {
        Required<MapFeatureHooks>::Get().AchievementNoticeGaveWay(2);
        Hide();
        return;
    }
    // Stays registered while the popup is hidden, since ReShow is what activates it again;
    // OnDestroy removes it.
    EventDispatcher::Instance().AddListener<EventName::ShowFindKey>(EVENT_HANDLER(ReShow));
    TakeInstance();  // not while an achievement notice keeps the screen
    _indexLevelKey = GameSetting::GetKeyUnlock();
    // The gate needs one key fewer than its level: 14 keys at gate 21 read "14/20".
    if (txtKey) txtKey->SetText(std::to_string(KeysHeld()) + "/" + std::to_string(_indexLevelKey - 1));
    if (imgBlack) GameSetting::setAlphaBlack(imgBlack.get(), 0.f);
    if (main) AnimShowPopup(main.get());
}

void FindKey::Start() {
    // The lines below use the button handles untested, so a failed binding must stop here.
    if (bindingFailed()) return;
    engine::Handle<FindKey> self(this);
    btnFindKey->GetComponent<engine::Button>()->onClick.AddListener([self] {
        if (self) self->ClickFindKey();
    });
    btnClose->GetComponent<engine::Button>()->onClick.AddListener([self] {
        if (self) self->OnHide();
    });
}

void FindKey::OnDisable() {
    SceneSingleton::OnDisable();
    // Releases the lock that DragSelectLevel reads as tapLock, however the popup was disabled.
    GameSetting::isTapUnlock = false;
}

void FindKey::OnDestroy() {
    SceneSingleton::OnDestroy();
    EventDispatcher::Instance().RemoveListener<EventName::ShowFindKey>(EVENT_HANDLER(ReShow));
    EventDispatcher::Instance().RemoveListener<EventName::ShowAchievementNotice>(EVENT_HANDLER(OnHide));
}

void FindKey::ReShow() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void FindKey::OnHide() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    Hide();
}

// Returns false and leaves the popup open when there is no level to go to.
bool FindKey::ClickFindKey() {
    // Standing at the gate with every key of its ten levels taken, there is nowhere to send the player.
    const int level = NewLandmark::FindKeyLevel();
    if (level <= 0) return false;
    MapLevelJump::GoToLevel(level);
    MapLevelJump::ScrollTo(level, 0.5f);
    Hide();
    return true;
}
