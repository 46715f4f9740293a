#include "map/UnlockLevel.h"

#include <algorithm>
#include <string>

#include "core/events/EventDispatcher.h"
#include "core/rows/MapData.h"
#include "core/rows/ResMap.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "data/store/DataManager.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/achievementNotice.h"
#include "map/ManageLevel.h"
#include "map/UIMapHandle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(UnlockLevel);

namespace {

int Keys() {
    DataManager* data = DataManager::GetInstance();
    return data ? data->GetWorldMapKeys(GameSetting::IDWorldMap) : 0;
}

}  // namespace

void UnlockLevel::Awake() {
    BG = engine::Handle<engine::GameObject>(RequireChild("BG"));
    Hand = engine::Handle<engine::GameObject>(RequireChild("BG/Hand"));
    if (engine::Transform* black = transform()->Find("ImgBlack")) imgBlack = engine::Handle<engine::GameObject>(black->gameObject());
    txtKey = engine::Handle<engine::Text>(Require<engine::Text>("BG/TxtKey"));
    auto* open = Require<engine::Button>("BG/BtnOpen");
    auto* close = Require<engine::Button>("BG/BtnClose");
    if (bindingFailed()) return;
    engine::Handle<UnlockLevel> self(this);
    open->onClick.AddListener([self] { if (self) self->ClickUnlock(); });
    close->onClick.AddListener([self] { if (self) self->OnHide(); });
}

void UnlockLevel::Start() { ManageLevel::isBreakLevelDifferentGroup = false; }

void UnlockLevel::OnEnable() {
    SceneSingleton::OnEnable();
    EventDispatcher::Instance().AddListener<EventName::ShowUnlockLevel>(EVENT_HANDLER(ReShow));
    // The achievement banner has the screen: the gate waits for another time.
    if (achievementNotice::Showing) {
        OnHide();
        achievementNotice::count = 5;
        return;
    }
    _indexLevelKey = GameSetting::GetKeyUnlock();
    if (txtKey) txtKey->SetText(std::to_string(Keys()) + "/" + std::to_string(_indexLevelKey - 1));
    OnShow();
    if (imgBlack) GameSetting::setAlphaBlack(imgBlack.get(), 0.f);
}

void UnlockLevel::OnDisable() {
    SceneSingleton::OnDisable();
    clicked = false;
}

void UnlockLevel::OnDestroy() {
    SceneSingleton::OnDestroy();
    EventDispatcher::Instance().RemoveListener<EventName::ShowUnlockLevel>(EVENT_HANDLER(ReShow));
}

void UnlockLevel::ReShow() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    OnShow();
}

void UnlockLevel::OnShow() {
    if (Hand) Hand->SetActive(GameSetting::IDWorldMap == 1 && _indexLevelKey == 11);
}

bool UnlockLevel::MayAdvance() const {
    const int world = GameSetting::IDWorldMap;
    const int keys = Keys();
    auto row = MapData::map.find(world);
    if (row != MapData::map.end() && !ResMap::IsUnlocked(row->second.ResStart)) return false;
    // The gate in front of a restaurant's first level is the restaurant's reveal to open.
    if (MapData::RestaurantStartingAt(world, _indexLevelKey) != 0 && !ResMap::IsUnlocked(MapData::RestaurantStartingAt(world, _indexLevelKey)))
        return false;
    return keys >= _indexLevelKey - 1;
}

bool UnlockLevel::ClickUnlock() {
    if (clicked) return false;
    clicked = true;
    ManageLevel::UserinteractPopupUnlockgroup.clear();
    if (ManageLevel* levels = ManageLevel::Instance()) levels->isAutoShowLevel = true;
    ManageLevel::isBreakLevelDifferentGroup = true;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    if (BG) BG->transform()->SetLocalScale({0, 0, 1});
    // The dim layer clears whether or not the gate moves.
    if (auto* dim = imgBlack ? imgBlack->GetComponent<engine::Image>() : nullptr)
        engine::Tweens::Fade(dim, 0.f, 0.5f).SetUpdate(true).SetTarget(imgBlack.get());
    if (!MayAdvance()) {
        engine::Log::Warning("UnlockLevel: gate " + std::to_string(_indexLevelKey) + " stays closed with " + std::to_string(Keys()) +
                             " keys");
        GameSetting::isTapUnlock = false;
        PopupBase::Hide();
        return false;
    }
    GameSetting::SetKeyUnlock(_indexLevelKey + 10);
    GameSetting::Num_LevelsTmp = GameSetting::GetKeyUnlock() - 11;
    StartRoutine(EffectUnlock());
    return true;
}

engine::Routine UnlockLevel::EffectUnlock() {
    const int gate = GameSetting::GetKeyUnlock();
    if (UIMapHandle* map = UIMapHandle::Instance()) map->EffectNewLanding(gate, gate - _indexLevelKey);
    co_await engine::WaitRealtime(1.f);
    PopupBase::Hide();
}

void UnlockLevel::OnHide() {
    // A closed gate tells the map not to open a level screen by itself.
    if (ManageLevel::UserinteractPopupUnlockgroup.empty()) ManageLevel::UserinteractPopupUnlockgroup = "OnHide";
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    PopupBase::Hide();
}
