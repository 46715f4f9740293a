#pragma once
// The level map of the world scene: its level buttons in level order, the scroll of the map to a
// level, the buttons' states when the map opens, the input overlay during effects, and the
// automatic choice and opening of the level the player should play next.
#include <any>
#include <string>
#include <vector>

#include "core/events/EventPayloads.h"
#include "core/events/EventName.h"
#include "core/events/SceneSingleton.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class GameObject;
class ScrollRect;
}  // namespace engine

class DragSelectLevel;

class ManageLevel : public SceneSingleton<ManageLevel> {
public:
    static ManageLevel* Instance() { return Current(); }

    std::vector<engine::Handle<DragSelectLevel>> Drag_Level;
    engine::Handle<engine::ScrollRect> grid;
    engine::Handle<engine::GameObject> imgOvelay;
    int idLevel = 1;
    int levelUnlock = 1;
    bool is_scrolling_map = false;

    // Automatic opening of the next level.
    bool isAutoShowLevel = true;
    static inline bool isBreakLevelDifferentGroup = false;
    static inline bool isAutoFullStar = false;
    // "OnHide" once the group-unlock popup was closed by its close button; empty otherwise.
    static inline std::string UserinteractPopupUnlockgroup;
    // How the player left the last level popup ("BackMap", "BackWorldMap"), oldest step first; analytics
    // read it and the map empties it once it has shown what follows.
    static inline std::vector<std::string> UserinteractWinlose;
    // The steps that chose the level the map is to open by itself.
    static inline std::vector<std::string> UserinteractSelectLevel;
    // The map reopens the level start screen after a popup that interrupted it.
    static inline bool continueReplay = false;
    // The return trail as last read, joined.
    std::string strUserInteracWinLose;
    // Records how a level popup was left, unless an earlier step of this return is kept already.
    static void RecordReturn(const std::string& step) {
        if (UserinteractWinlose.empty()) UserinteractWinlose.push_back(step);
    }

    // The button of `level`, or null when the map has none.
    DragSelectLevel* Button(int level) const;

    void ScrollMap(int index, float seconds);
    engine::Routine Scroll(int index, float seconds);
    void Scrollmap1(int index);
    void OnScrollToTarget();
    void ReUpdateUI();
    void SetActiveOverlay(bool on);
    void ReShowLevel(int level);
    void ResetKey() {}
    // Every button's look and tap gate again.
    void RefreshButtons();

    void CheckToShowAuto();
    void CheckSomeStepOrAutoSelectLevel();
    // The same choice made on a player's tap (a lesson pointing at the level): its start screen opens
    // even with the lesson's own screen still over the map.
    void SelectLevelForPlayer();
    void CaculatorAndAutoShow();
    void AutoShowLevelKey();
    void AutoSelectRes();
    // Scrolls to the level and taps its button, once the map driver is up. A choice the map made on
    // its own (`byItself`) gives way to a screen the player opened in the frames before the tap.
    engine::Routine OpenLevelScreen(int level, bool byItself = false);
    // The level the choice opened last, 0 before any.
    int lastAutoLevel() const { return lastAutoLevel_; }

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnScrollEvent(const MapScrollRequest& request);
    void OnInitGift();
    void SetButtonStates();
    engine::Routine GiftUnlockCheck();
    engine::Routine ShowTutorialReplay(int level);
    engine::Routine RefreshNextFrame();
    // Scroll position that centres button `index` vertically in the map view, 0 to 1.
    float TargetOf(int index) const;
    void Open(int level);
    std::string overlayPath_;
    int lastAutoLevel_ = 0;
    bool playerChose_ = false;
    // The scroll in progress: a new scroll, or a jump, replaces it instead of being undone by it.
    engine::RoutineHandle scrolling_{};
};
