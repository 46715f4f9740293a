#pragma once
// The events' bonus level: a player who holds every star of worlds 1 and 2 replays a level of the
// current world at its hardest stage, one after another across the world's restaurants; anyone
// else is led to the next level on the map.
#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class EventLevelPlay : public SceneSingleton<EventLevelPlay, PopupBase> {
public:
    // The first popup made stays the instance.
    static constexpr bool KeepFirst = true;
    static constexpr bool KeepWhileDisabled = true;
    static EventLevelPlay* Instance() { return Current(); }

    NamePopups GetNamePopup() override { return NamePopups::EventLevelPlay; }

    // The bonus level stored for `world`, or (stored now) 31 in world 1 and 21 elsewhere.
    static int BonusLevel(int world);
    // The restaurant whose tables the bonus level `level` of `world` is read from.
    static int SelectRes(int world, int level);

    void Play();
    void PlayNotMax();
    void playgamelv();

    int indexLevelKey = 0;
    engine::Handle<engine::GameObject> imgBlack, main;
    engine::Handle<engine::Button> btnPlay, btnClose;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Close();
    void TapLevel(int level);
    engine::Routine FillScreen();
    bool listening_ = false;
};
