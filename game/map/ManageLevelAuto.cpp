// The automatic choice of the level to play next, and its opening through the level's button.
#include <algorithm>

#include "core/state/GameSetting.h"
#include "core/util/Required.h"
#include "core/tutorial/TutorialGate.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "map/DragSelectLevel.h"
#include "map/LevelRestaurant.h"
#include "map/ManageLevel.h"
#include "map/ManageLevelExtras.h"
#include "map/UIMapHandle.h"

namespace {

struct Progress {
    int world = 1, reached = 1, gate = 3, keys = 0, worldSize = 90;
};

Progress Read() {
    Progress p;
    p.world = GameSetting::IDWorldMap;
    DataManager* data = DataManager::GetInstance();
    p.reached = std::max(1, GameData::OnGetLevel(p.world));
    p.gate = GameSetting::GetKeyUnlock();
    p.keys = data ? data->GetWorldMapKeys(p.world) : 0;
    p.worldSize = p.world == 2 ? 130 : p.world >= 3 && LevelRestaurant::MapEnd(p.world) > 0 ? LevelRestaurant::MapEnd(p.world) : 90;
    return p;
}

int Stage(int world, int level) {
    DataManager* data = DataManager::GetInstance();
    return data ? data->GetLevelStage(world, level) : 0;
}

// The gate before `gate`: the Level of the last gift-box row whose next gate it is.
int PreviousGate(int world, int gate) {
    int start = 0;
    if (auto rows = ConnectDB::dicRewardBox.find(world); rows != ConnectDB::dicRewardBox.end())
        for (const auto& row : rows->second)
            if (row.LevelUnlock == gate) start = row.Level;
    return start;
}

// Every level up to `last` has all three stars: the world offers extra levels only.
bool AllWonUpTo(int world, int last) {
    for (int level = 1; level <= last; ++level)
        if (Stage(world, level) < 3) return false;
    return true;
}

bool NextRestaurantStartsAt(int level) {
    for (const LevelRestaurant::Restaurant& r : LevelRestaurant::OfWorld(GameSetting::IDWorldMap))
        if (r.id == GameSetting::IDRestaurant + 1) return r.LevelStart == level;
    return false;
}

}  // namespace

void ManageLevel::CheckToShowAuto() {
    const Progress p = Read();
    if (p.gate != p.keys + 1 || NextRestaurantStartsAt(p.keys + 1)) CaculatorAndAutoShow();
}

void ManageLevel::CheckSomeStepOrAutoSelectLevel() { CaculatorAndAutoShow(); }

void ManageLevel::SelectLevelForPlayer() {
    playerChose_ = true;
    CaculatorAndAutoShow();
    playerChose_ = false;
}

void ManageLevel::CaculatorAndAutoShow() {
    if (!isAutoShowLevel) return;
    const Progress p = Read();
    if (isAutoFullStar) {
        isAutoFullStar = false;
        for (int level = (GameSetting::Num_LevelsTmp / 10) * 10 + 11; level <= p.worldSize; ++level)
            if (Stage(p.world, level) != 3) {
                Open(level);
                return;
            }
        return;
    }
    if (!UserinteractPopupUnlockgroup.empty()) {
        const bool closed = UserinteractPopupUnlockgroup == "OnHide";
        UserinteractPopupUnlockgroup.clear();
        if (closed) {
            isAutoShowLevel = false;
            return;
        }
    }
    AutoShowLevelKey();
}

// The first time a key is missing at a gate, the map points at the level that lacks it.
engine::Routine ManageLevel::ShowTutorialReplay(int level) {
    ScrollMap(level - 1, 0.5f);
    co_await engine::NextFrame();
    co_await engine::Wait(0.5f);
    co_await engine::WaitUntil([] { return !UIMapHandle::PopupOpen("LimitedOffer") && !UIMapHandle::PopupOpen("DailyBonus"); });
    UIMapHandle* map = UIMapHandle::Instance();
    // With another tutorial on screen the level opens as it would have without this one.
    if (!map || !map->ObjectTut || !Required<TutorialGate>::Get().CanStart(TypeMoreTutorial::TutorialReplay)) {
        Open(level);
        co_return;
    }
    Required<TutorialGate>::Get().Start(TypeMoreTutorial::TutorialReplay, map->ObjectTut.get());
}

void ManageLevel::AutoShowLevelKey() {
    if (engine::Scene* scene = engine::SceneManager::GetActiveScene(); scene && (scene->buildIndex() == 3 || scene->buildIndex() == 5))
        return;
    const Progress p = Read();
    if (p.keys < p.gate - 1) {
        if (p.reached != p.gate) {
            Open(p.reached);
            return;
        }
        const int start = std::max(1, PreviousGate(p.world, p.gate));
        const int end = p.gate == p.worldSize ? p.gate + 1 : p.gate;
        for (int level = start; level < end; ++level)
            if (!GameSetting::CheckKeyDone(p.world, level)) {
                if (!GameSetting::HasTutorial("TUTORIAL_COLLECT_KEY")) {
                    StartRoutine(ShowTutorialReplay(level));
                    return;
                }
                Open(level);
                return;
            }
        Open(p.reached);
        return;
    }
    if (p.keys >= p.worldSize) {
        for (const LevelRestaurant::Restaurant& r : LevelRestaurant::OfWorld(p.world)) {
            if (r.id != GameSetting::IDRestaurant) continue;
            for (int level = r.LevelStart; level < r.LevelStart + r.maxLevelRes; ++level)
                if (Stage(p.world, level) < 3) {
                    Open(level);
                    return;
                }
        }
        if (AllWonUpTo(p.world, p.worldSize))
            if (ManageLevelExtras* extras = ManageLevelExtras::Instance()) extras->ShowExtraLevelButtonPlay();
        return;
    }
    if (p.reached == p.gate && p.keys == p.gate - 1) Open(p.reached);
}

void ManageLevel::AutoSelectRes() { AutoShowLevelKey(); }

void ManageLevel::Open(int level) {
    lastAutoLevel_ = level;
    StartRoutine(OpenLevelScreen(level, !playerChose_));
}

engine::Routine ManageLevel::OpenLevelScreen(int level, bool byItself) {
    const double asked = UIMapHandle::HandClock();
    co_await engine::WaitUntil([] { return UIMapHandle::Instance() != nullptr; });
    co_await engine::EndOfFrame();
    if (GameSetting::isPlayLevelExtra) co_return;
    // Opened by itself, the screen waits for the player's hand to rest, and gives way to what they
    // tapped meanwhile: a screen that came up under a moving pointer would take the tap meant for a button.
    if (byItself) co_await engine::WaitUntil([] { return UIMapHandle::HandSettled(); });
    if (byItself && (UIMapHandle::ScreenOpenOverMap() || UIMapHandle::PlayerActedSince(asked))) {
        engine::Log::Info("Map: the player chose on the map, so level " + std::to_string(level) +
                          "'s start screen does not open by itself");
        co_return;
    }
    ScrollMap(level - 1, 0.5f);
    if (DragSelectLevel* button = Button(level)) {
        button->idLevel = level;
        button->ClickButton();
    }
}
