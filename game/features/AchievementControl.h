#pragma once
// The achievements popup: every type's next tier in a recycling list, claimable types first and
// completed ones last; a claim flies its gems to the mini top bar.
#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class Button;
class GameObject;
class RecyclingList;
class ScrollRect;
}  // namespace engine

class AchievementControl : public SceneSingleton<AchievementControl, PopupBase> {
public:
    static AchievementControl* intance() { return Current(); }

    // Rows lie this far apart in the list; the row below a row is found by it.
    static constexpr float RowSpacing = 155.f;

    engine::Handle<engine::GameObject> imgBlack, Panel, Grid;
    engine::Handle<engine::ScrollRect> scrollView;
    engine::Handle<engine::Button> btnClose;
    bool closed = false;
    bool is_collecting_reward = false;
    int numAchieisActive = 0;

    NamePopups GetNamePopup() override { return NamePopups::UIAchievement; }
    void ClosedPopup();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

// The list's driver: starts the recycling list once the entries are built.
class ScrollAchi : public SceneSingleton<ScrollAchi> {
public:
    static ScrollAchi* intance() { return Current(); }
    int NumAchievement = 1;
    engine::Handle<engine::RecyclingList> list;
    engine::Handle<AchievementControl> popup;

    // Gives the list the entries' count again and rebuilds the shown rows.
    void Rebuild();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine StartList();
};
