/*
 * Runs the level map of one world: it gathers the level buttons, refreshes them and moves the
 * scroll view to the level that matters. Awake collects the buttons and registers for events;
 * OnEnable resets the play flags, marks the reached buttons at once and starts two routines that
 * act a frame later. Of these, GiftUnlockCheck sets flags in UIMapHandle, and ReUpdateUI reads
 * them to decide whether it may scroll. The animated scroll and the direct jump both stop the
 * routine in scrolling_ first, so they do not work against each other.
 */
#include "map/ManageLevel.h"

#include <algorithm>
#include <utility>

#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "effects/EffectController.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/ui/ScrollRect.h"
#include "map/DragSelectLevel.h"
#include "map/KeyEffect.h"
#include "map/LevelRestaurant.h"
#include "map/UIMapHandle.h"

REGISTER_COMPONENT(ManageLevel);

bool ManageLevel::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"overlay"}, error)) return false;
    return engine::ReadProp(props, "overlay", overlayPath_, error);
}

void ManageLevel::Awake() {
    // The order of the children is the order of the levels. Children without a DragSelectLevel are
    // passed over and leave no gap in the numbering.
    for (int i = 0; i < transform()->childCount(); ++i)
        if (auto* button = transform()->GetChild(i)->gameObject()->GetComponent<DragSelectLevel>())
            Drag_Level.emplace_back(button);
    // Levels count from 1 and the list from 0; Button and the scroll methods rely on this offset.
    for (size_t i = 0; i < Drag_Level.size(); ++i) Drag_Level[i]->idLevel = static_cast<int>(i) + 1;
    if (auto* scroll = gameObject()->GetComponentInParent<engine::ScrollRect>()) grid = engine::Handle<engine::ScrollRect>(scroll);
    if (!overlayPath_.empty())
        if (engine::GameObject* overlay = engine::GameObject::Find(overlayPath_)) imgOvelay = engine::Handle<engine::GameObject>(overlay);
    // Registered for the object's whole life, not per enabling, so the matching removal is in
    // OnDestroy.
    EventDispatcher::Instance().AddListener<EventName::ScrollMap>(EVENT_HANDLER(OnScrollEvent));
    EventDispatcher::Instance().AddListener<EventName::InitGift>(EVENT_HANDLER(OnInitGift));
    // A new world whose first restaurant is not open yet starts at its first level.
    const int world = GameSetting::IDWorldMap;
    // Done in Awake so that the level is stored before OnEnable reads it.
    if (world != 1)
        if (const int first = LevelRestaurant::FirstOfWorld(world); first > 0)
            if (DataManager* data = DataManager::GetInstance(); data && data->GetDataRes(first).UnlockRes().empty())
                GameData::OnSetLevelUnlock(world, 1);
}

void ManageLevel::OnEnable() {
    SceneSingleton::OnEnable();
    // At least 1, so a world with no level reached still points at its first button.
    idLevel = std::max(1, GameData::OnGetLevel(GameSetting::IDWorldMap));
    GameSetting::isOnPause = false;
    if (AudioManage* audio = AudioManage::instance.get()) {
        if (audio->Music) audio->Music->volume = GameSetting::VolumeMap;
        audio->PlayMusicMap();
    }
    GameSetting::isGamewin = GameSetting::isNeedTimer = GameSetting::isNeedCus = GameSetting::isGameLose = false;
    GameSetting::PlayAllAudio();
    levelUnlock = idLevel;
    GameSetting::SetlevelKey();
    // Started before RefreshNextFrame on purpose: both wait one frame, and ReUpdateUI needs the
    // gift flags this one sets.
    StartRoutine(GiftUnlockCheck());
    StartRoutine(RefreshNextFrame());
    SetButtonStates();
}

void ManageLevel::OnDisable() {
    SceneSingleton::OnDisable();
    StopAllRoutines();
}

void ManageLevel::OnDestroy() {
    SceneSingleton::OnDestroy();
    EventDispatcher::Instance().RemoveListener<EventName::ScrollMap>(EVENT_HANDLER(OnScrollEvent));
    EventDispatcher::Instance().RemoveListener<EventName::InitGift>(EVENT_HANDLER(OnInitGift));
}

// Takes a level number from 1 up and returns null outside the list, so callers may pass 0 or a
// level past the last button.
DragSelectLevel* ManageLevel::Button(int level) const {
    if (level < 1 || level > static_cast<int>(Drag_Level.size())) return nullptr;
    return Drag_Level[static_cast<size_t>(level - 1)].get();
}

void ManageLevel::RefreshButtons() {
    GameSetting::SetlevelKey();
    for (auto& button : Drag_Level)
        if (button) button->UpdateLevelStatus();
}

void ManageLevel::OnInitGift() { RefreshButtons(); }

void ManageLevel::SetButtonStates() {
    DataManager* data = DataManager::GetInstance();
    if (!data) return;
    const int world = GameSetting::IDWorldMap;
    const int reached = GameData::OnGetLevel(world);
    // Uses the stored level without the minimum of 1, so nothing is marked when it is 0. The loop
    // ends at the first missing button, as the stored level may exceed the buttons on the map.
    for (int i = 1; i <= reached; ++i) {
        DragSelectLevel* button = Button(i);
        if (!button) break;
        button->unlock = true;
        button->numberStar = data->GetLevelStage(world, i);
        if (button->numberStar == 3) button->SupperStarIdle();
    }
}

// The request's level goes on unchanged as a list index, so 0 means the button of level 1.
void ManageLevel::OnScrollEvent(const MapScrollRequest& request) {
    ScrollMap(request.level, request.duration);
}

// Gives the scroll position, 0 to 1, that centres the button, or -1 when something needed is
// missing. With content 5000 high, a view of 1000 and the button at y 3000, it is (3000 - 500) /
// 4000 = 0.625. A button at y 300 would give a negative value and is clamped to 0.
float ManageLevel::TargetOf(int index) const {
    engine::ScrollRect* scroll = grid.get();
    DragSelectLevel* button = index >= 0 && index < static_cast<int>(Drag_Level.size()) ? Drag_Level[static_cast<size_t>(index)].get() : nullptr;
    if (!scroll || !button) return -1;
    engine::RectTransform* content = scroll->contentRect();
    engine::RectTransform* view = scroll->transform()->AsRect();
    engine::RectTransform* rect = button->transform()->AsRect();
    if (!content || !view || !rect) return -1;
    const float travel = content->size().y - view->size().y;
    // Content that fits in the view cannot scroll; returning here also avoids a division by zero.
    if (travel <= 0) return 0;
    return std::clamp((rect->anchoredPosition().y - view->size().y / 2) / travel, 0.f, 1.f);
}

void ManageLevel::ScrollMap(int index, float seconds) {
    StopRoutine(scrolling_);
    scrolling_ = StartRoutine(Scroll(index, seconds));
}

engine::Routine ManageLevel::Scroll(int index, float seconds) {
    // The target is measured after this wait, so layout changes made earlier in the frame are
    // counted.
    co_await engine::EndOfFrame();
    is_scrolling_map = true;
    const int world = GameSetting::IDWorldMap;
    // These index ranges are left without a scroll and without a log line; any other index that
    // gives no target is logged below.
    const float target = (world == 1 && index > 89) || (world == 2 && index >= 130) ? -1 : TargetOf(index);
    if (target < 0 || !grid) {
        if (target < 0 && !(world == 1 && index > 89) && !(world == 2 && index >= 130))
            engine::Log::Info("ManageLevel: not found postion " + std::to_string(index));
        is_scrolling_map = false;
        co_return;
    }
    const float from = grid->verticalNormalizedPosition();
    for (float t = 0; t < seconds;) {
        co_await engine::NextFrame();
        t += engine::Time::deltaTime;
        // The scroll view may have been destroyed during the wait.
        if (!grid) break;
        // Stops the view's own inertia in each frame, which would otherwise pull against the
        // position set next.
        grid->StopMovement();
        grid->SetVerticalNormalizedPosition(from + (target - from) * std::min(1.f, seconds > 0 ? t / seconds : 1.f));
    }
    // With a duration of 0 the loop never runs, and this line alone makes the move.
    if (grid) grid->SetVerticalNormalizedPosition(target);
    is_scrolling_map = false;
}

// Jumps without animation. The target is checked first, so a bad index leaves a running scroll
// untouched.
void ManageLevel::Scrollmap1(int index) {
    const float target = TargetOf(index);
    if (target < 0 || !grid) {
        engine::Log::Info("ManageLevel: not found postion " + std::to_string(index));
        return;
    }
    StopRoutine(scrolling_);
    // The routine just stopped can no longer clear this flag itself.
    is_scrolling_map = false;
    grid->StopMovement();
    grid->SetVerticalNormalizedPosition(target);
}

void ManageLevel::OnScrollToTarget() {
    UIMapHandle* map = UIMapHandle::Instance();
    // GiftUnlockCheck has started a scroll to the new restaurant, and the jump below would cancel
    // it.
    if (map && map->isNewResUnlockGift) return;
    levelUnlock = std::max(1, GameData::OnGetLevel(GameSetting::IDWorldMap));
    const int tmp = GameSetting::Num_LevelsTmp;
    // A remembered level counts only when it lies at least two below the reached one. With 10
    // reached, 4 scrolls to level 4, while 9 or 0 scrolls to level 10.
    const int target = tmp != 0 && tmp < levelUnlock - 1 ? tmp : levelUnlock;
    Scrollmap1(target - 1);
}

void ManageLevel::ReUpdateUI() {
    RefreshButtons();
    // SeclectMap skips the scroll once and is then cleared. The scroll is also left out while
    // isThreadNormalGift is set, so that the move to the gift box can finish.
    if (GameSetting::SeclectMap) GameSetting::SeclectMap = false;
    else if (UIMapHandle* map = UIMapHandle::Instance(); !map || !map->isThreadNormalGift) OnScrollToTarget();
    // A prize of the level just won holds the map until it has flown.
    SetActiveOverlay(KeyEffect::ShowWaitingPrize(*this));
    // The gems the last win put into the piggy bank fly to its button; with no effect player
    // nothing may wait for them.
    if (EffectController* effects = EffectController::Instance(); GameSetting::CollectPiggy && !effects)
        GameSetting::CollectPiggy = false;
    else if (GameSetting::CollectPiggy && !effects->RunEffectPiggy)
        EventDispatcher::Instance().Dispatch<EventName::RunEffectGemPiggyBank>(GameSetting::Num_Levels);
}

void ManageLevel::SetActiveOverlay(bool on) {
    if (imgOvelay) imgOvelay->SetActive(on);
}

void ManageLevel::ReShowLevel(int level) {
    // The lambda captures nothing and takes its values as parameters, which are copied into the
    // coroutine. Captures would live in the temporary lambda, gone before the wait ends.
    StartRoutine([](ManageLevel* self, int n) -> engine::Routine {
        co_await engine::Wait(0.1f);
        co_await self->OpenLevelScreen(n);
    }(this, level));
}

engine::Routine ManageLevel::RefreshNextFrame() {
    co_await engine::NextFrame();
    ReUpdateUI();
}

engine::Routine ManageLevel::GiftUnlockCheck() {
    co_await engine::NextFrame();
    UIMapHandle* map = UIMapHandle::Instance();
    if (!map) co_return;
    // Cleared before the early exits below, so flags from an earlier visit do not last.
    map->isNewResUnlockGift = map->isNormalUnlockGift = false;
    DataManager* data = DataManager::GetInstance();
    if (!data) co_return;
    const int world = GameSetting::IDWorldMap;
    const int keys = data->GetWorldMapKeys(world);
    // A gift is due only when the gate is one above the key count: 6 keys open gate 7, 5 do not.
    const int gate = GameSetting::GetKeyUnlock();
    // The first gate of world 1 waits for the player's tap on its box.
    if ((keys == 2 && gate == 3) || gate != keys + 1 || LevelRestaurant::MapEnd(world) == 0) co_return;
    for (const LevelRestaurant::Restaurant& r : LevelRestaurant::OfWorld(world)) {
        // The gate is a restaurant's first level, so the scroll goes to that level's button, one
        // lower as an index.
        if (r.LevelStart == gate) {
            ScrollMap(r.LevelStart - 1, 1.f);
            map->isNewResUnlockGift = map->isThreadNewResGift = true;
            co_return;
        }
        // The gate is the restaurant's last level: one starting at 11 with 10 levels gives 21,
        // which matches gate 20. No gift is announced there.
        if (r.LevelStart + r.maxLevelRes == gate + 1) co_return;
    }
    // Reached when no restaurant begins or ends at the gate, which leaves the normal gift box.
    ScrollMap(gate, 1.f);
    map->isNormalUnlockGift = true;
    // The key just won flies into the box, which then opens by itself: the map's start-up chain
    // waits for that and lets the box take the key's tap meanwhile. Without a key on its way the
    // box waits for the player's tap instead.
    if (GameSetting::Num_Levels != 0 && GameSetting::isShowKey && GameSetting::isEffectKeyCard) map->isThreadNormalGift = true;
}
