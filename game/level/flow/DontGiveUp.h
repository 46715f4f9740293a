#pragma once
// The keep-playing reminder over a rescue popup whose close would lose something at stake (the
// level's season-pass points or an event score): keep playing returns to the rescue popup with all
// its choices, give up loses the level through that popup.
#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"

#include <functional>

namespace engine {
class Text;
}

class DontGiveUp : public SceneSingleton<DontGiveUp, PopupBase> {
public:
    // The points the level would give, shown in the reminder.
    static inline int ValueContent = 0;
    static DontGiveUp* Instance() { return Current(); }
    static constexpr bool KeepWhileDisabled = true;

    // What giving up does to the rescue popup beneath, set by its close routine.
    std::function<void()> giveUp;

    void KeepPlaying();
    void GiveUp();

    void Awake() override;
    void OnEnable() override;

private:
    engine::Handle<engine::Text> content_;
};
