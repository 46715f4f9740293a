#pragma once
// The keep-playing reminder over a rescue popup whose close would lose something at stake: the
// level's season-pass points and the tournament score the player holds. Keep playing returns to
// the rescue popup with all its choices, give up loses the level through that popup.
#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/platform/DateTime.h"

#include <functional>

namespace engine {
class Image;
class Text;
}

class DontGiveUp : public SceneSingleton<DontGiveUp, PopupBase> {
public:
    // The points the level would give, shown in the reminder; 0 again once it goes.
    static inline int ValueContent = 0;
    static DontGiveUp* Instance() { return Current(); }
    static constexpr bool KeepFirst = true;
    static constexpr bool KeepWhileDisabled = true;

    // What giving up does to the rescue popup beneath, set by its close routine.
    std::function<void()> giveUp;

    engine::Handle<engine::Image> imgTarget;
    engine::Handle<engine::Text> txtSore, txtScoreEvent;
    engine::Handle<engine::GameObject> objSSP, objEvent;
    engine::TimeSpan timeSpanEvent;

    NamePopups GetNamePopup() override { return NamePopups::DontGiveUp; }
    void KeepPlay();
    // The give-up tap.
    void Hide() override;
    void UpdateUI();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Handle<engine::Text> content_;
    bool closed_ = false;  // a second tap in the same frame answers nothing
};
