/*
 * Shows the key gate and, on a click, moves it ten levels on with an animation. OnEnable reads the
 * gate and the keys; ClickUnlock asks MayAdvance, stores the new gate, unlocks the buttons and
 * starts EffectUnlock, which drops button pictures onto the map and ends in EndEffect. The popup
 * hides only then, since the routine runs on it. Static fields of ManageLevel carry the outcome to
 * the map: OnHide leaves a mark there, while an unlock clears such marks before the map chooses
 * what to open.
 */
#include "map/UnlockLevel.h"

#include <algorithm>
#include <string>

#include "core/events/EventDispatcher.h"
#include "data/database/MapData.h"
#include "data/database/ResMap.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/util/Required.h"
#include "data/store/DataManager.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Canvas.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "map/DragSelectLevel.h"
#include "map/Infokey.h"
#include "map/ManageLevel.h"
#include "map/MapHooks.h"
#include "map/ObjectMap.h"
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
    // The dim layer may be missing without failing the binding, so each later use tests it.
    if (engine::Transform* black = transform()->Find("ImgBlack")) imgBlack = engine::Handle<engine::GameObject>(black->gameObject());
    txtKey = engine::Handle<engine::Text>(Require<engine::Text>("BG/TxtKey"));
    auto* open = Require<engine::Button>("BG/BtnOpen");
    auto* close = Require<engine::Button>("BG/BtnClose");
    if (bindingFailed()) return;
    engine::Handle<UnlockLevel> self(this);
    open->onClick.AddListener([self] { if (self) self->ClickUnlock(); });
    close->onClick.AddListener([self] { if (self) self->OnHide(); });
}

bool UnlockLevel::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"objButtonLevel"}, error) && engine::ReadProp(props, "objButtonLevel", objButtonLevel, error);
}

void UnlockLevel::Start() {
    // DropInButton puts its copies under this transform and falls back to the popup's own when
    // there is no "Canvas".
    if (engine::GameObject* found = engine::GameObject::Find("Canvas")) canvas = engine::Handle<engine::Transform>(found->transform());
    ManageLevel::isBreakLevelDifferentGroup = false;
}

void UnlockLevel::OnEnable() {
    SceneSingleton::OnEnable();
    EventDispatcher::Instance().AddListener<EventName::ShowUnlockLevel>(EVENT_HANDLER(ReShow));
    // The achievement banner has the screen: the gate waits for another time.
    if (Required<MapFeatureHooks>::Get().AchievementNoticeShowing()) {
        OnHide();
        Required<MapFeatureHooks>::Get().AchievementNoticeGaveWay(5);
        return;
    }
    // The gate is named by the first level it blocks and needs one key less than that: gate 11
    // with 4 keys reads 4/10.
    _indexLevelKey = GameSetting::GetKeyUnlock();
    if (txtKey) txtKey->SetText(std::to_string(Keys()) + "/" + std::to_string(_indexLevelKey - 1));
    OnShow();
    if (imgBlack) GameSetting::setAlphaBlack(imgBlack.get(), 0.f);
}

void UnlockLevel::OnDisable() {
    SceneSingleton::OnDisable();
    // Clears the guard that ClickUnlock set, so the next showing takes a click again.
    clicked = false;
}

void UnlockLevel::OnDestroy() {
    SceneSingleton::OnDestroy();
    // Removed here rather than in OnDisable, so a hidden popup still hears the event and ReShow
    // can switch it on.
    EventDispatcher::Instance().RemoveListener<EventName::ShowUnlockLevel>(EVENT_HANDLER(ReShow));
}

void UnlockLevel::ReShow() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    OnShow();
}

void UnlockLevel::OnShow() {
    // The hand points at one gate only: level 11 in world 1.
    if (Hand) Hand->SetActive(GameSetting::IDWorldMap == 1 && _indexLevelKey == 11);
}

// Three things must hold: the world's first restaurant is unlocked, no locked restaurant starts at
// this gate, and the keys suffice. A world without a row in MapData skips the first test. Gate 31
// opens with 30 keys or more.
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
    // Set before any other work, so a second tap during the animation cannot move the gate another
    // ten levels.
    clicked = true;
    ManageLevel::UserinteractPopupUnlockgroup.clear();
    if (ManageLevel* levels = ManageLevel::Instance()) levels->isAutoShowLevel = true;
    ManageLevel::isBreakLevelDifferentGroup = true;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    // Shrinks the panel out of sight while the popup itself stays active for the routine.
    if (BG) BG->transform()->SetLocalScale({0, 0, 1});
    // The dim layer clears whether or not the gate moves.
    if (auto* dim = imgBlack ? imgBlack->GetComponent<engine::Image>() : nullptr)
        engine::Tweens::Fade(dim, 0.f, 0.5f).SetUpdate(true).SetTarget(imgBlack.get());
    if (!MayAdvance()) {
        engine::Log::Warning("UnlockLevel: gate " + std::to_string(_indexLevelKey) + " stays closed with " + std::to_string(Keys()) +
                             " keys");
        GameSetting::isTapUnlock = false;
        // The base Hide, not OnHide, so a refusal plays no closing sound and leaves no "OnHide"
        // mark.
        PopupBase::Hide();
        return false;
    }
    // From gate 11 the stored gate becomes 21 and Num_LevelsTmp becomes 10. The loop then runs
    // index 10 to 20, which means buttons 11 to 21, because the index counts from 0 and Button
    // from 1.
    GameSetting::SetKeyUnlock(_indexLevelKey + 10);
    const int gate = GameSetting::GetKeyUnlock();
    GameSetting::Num_LevelsTmp = gate - 11;
    if (ManageLevel* levels = ManageLevel::Instance())
        for (int index = gate - 11; index <= gate - 1; ++index)
            if (DragSelectLevel* button = levels->Button(index + 1)) button->UnlockLevel();
    // Started after the gate is stored, because EffectUnlock reads it again and must see the new
    // value.
    StartRoutine(EffectUnlock());
    return true;
}

engine::Routine UnlockLevel::EffectUnlock() {
    const int gate = GameSetting::GetKeyUnlock();
    if (Infokey* bubble = Infokey::Instance()) {
        bubble->OnUpdateKey(gate - 1, 0);
        bubble->MoveInfoKey(gate - 1);
    }
    // With the gate at 21 this covers index 11 to 20, buttons 12 to 21. One drops every 0.1
    // seconds, so the ten take about a second.
    for (int index = gate - 10; index <= gate - 1; ++index) {
        DropInButton(index);
        co_await engine::WaitRealtime(0.1f);
    }
    EndEffect();
}

// A copy of the button's picture falls from above onto level button `index`, squashes as it lands and
// hands over to the real button.
void UnlockLevel::DropInButton(int index) {
    ManageLevel* levels = ManageLevel::Instance();
    DragSelectLevel* button = levels ? levels->Button(index + 1) : nullptr;
    // EndEffect hides the popup 0.1 seconds after the last drop begins, while a fall takes 0.3.
    // Copies under the canvas are not children of the popup, so they can finish.
    engine::Transform* parent = canvas ? canvas.get() : transform();
    // Without a level button there is nothing to land on, so no copy is made and the index is
    // skipped.
    engine::GameObject* copy = button ? engine::Prefabs::Instantiate(objButtonLevel, parent) : nullptr;
    if (!copy) return;
    engine::Transform* t = copy->transform();
    if (engine::Transform* face = t->childCount() > 0 ? t->GetChild(0) : nullptr) {
        if (auto* picture = face->gameObject()->GetComponent<engine::Image>()) picture->SetSprite("ButtonLevel/Lock2");
        if (engine::Transform* label = face->childCount() > 0 ? face->GetChild(0) : nullptr)
            if (auto* text = label->gameObject()->GetComponent<engine::Text>()) text->SetText(std::to_string(index + 1));
    }
    // Child 0 holds the picture and the number. Children 1 and 2 are switched off, and the count
    // test allows for a prefab with fewer.
    for (int i = 1; i <= 2 && i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(false);
    auto* group = copy->GetComponent<engine::CanvasGroup>();
    if (!group) group = copy->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.f);
    // With the pivot at the bottom centre, the squash in y presses the copy down onto its base
    // instead of its middle.
    if (engine::RectTransform* rect = t->AsRect()) rect->SetPivot({0.5f, 0.f});
    t->SetPosition(button->transform()->position());
    // If the button's place is local y 200, the copy starts at 300 and falls 135 to 165, which is
    // 35 below that place.
    const engine::Vec3 raised = t->localPosition() + engine::Vec3{0, 100, 0};
    t->SetLocalPosition(raised);
    copy->SetActive(true);
    engine::Tweens::Fade(group, 1.f, 0.3f).SetEase(engine::Ease::Linear).SetUpdate(true).SetTarget(copy);
    // Handles rather than pointers, because the copy or the real button can be destroyed before
    // the callbacks run.
    const engine::Handle<engine::GameObject> dropped(copy);
    const engine::Handle<DragSelectLevel> target(button);
    // Taken once, so each stage is a share of the starting scale: from 1 the height goes to 0.9,
    // 1.05, 0.95 and 1.025 in half a second.
    const engine::Vec3 scale = t->localScale();
    engine::Tweens::LocalMoveY(t, raised.y - 135.f, 0.3f).SetUpdate(true).SetTarget(copy).OnComplete([dropped, target, scale] {
        if (!dropped) return;
        if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
        engine::Transform* landed = dropped->transform();
        engine::Sequence squash = engine::Tweens::NewSequence();
        squash.Append(engine::Tweens::ScaleY(landed, scale.y * 0.9f, 0.2f))
            .Append(engine::Tweens::ScaleY(landed, scale.y * 1.05f, 0.1f))
            .Append(engine::Tweens::ScaleY(landed, scale.y * 0.95f, 0.1f))
            .Append(engine::Tweens::ScaleY(landed, scale.y * 1.025f, 0.1f));
        squash.SetUpdate(true).SetTarget(dropped.get()).OnComplete([dropped, target] {
            // The real button is updated before the copy goes, and even when the copy is already
            // gone.
            if (target) target->UILevelWhenUnlockDone();
            if (dropped) engine::Destroy(dropped.get());
        });
    });
}

// The buttons are in place: the map takes over its own choice of what to open next.
void UnlockLevel::EndEffect() {
    if (ObjectMap* objects = ObjectMap::Instance()) objects->CheckShowObjectCloneTut();
    // The marks of earlier taps are emptied and continueReplay is set before CheckToShowAuto, so
    // that call runs on the fresh state.
    ManageLevel::UserinteractSelectLevel.clear();
    ManageLevel::UserinteractWinlose.clear();
    if (ManageLevel* levels = ManageLevel::Instance()) levels->strUserInteracWinLose.clear();
    ManageLevel::continueReplay = true;
    if (ManageLevel* levels = ManageLevel::Instance()) levels->CheckToShowAuto();
    // OnHide would be wrong here: ClickUnlock emptied the mark, so OnHide would write "OnHide" and
    // stop the map from opening a level by itself.
    PopupBase::Hide();
}

// The way out for the close button and for a showing that gives way to the achievement banner. A
// mark that is already set is kept.
void UnlockLevel::OnHide() {
    // A closed gate tells the map not to open a level screen by itself.
    if (ManageLevel::UserinteractPopupUnlockgroup.empty()) ManageLevel::UserinteractPopupUnlockgroup = "OnHide";
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    PopupBase::Hide();
}
