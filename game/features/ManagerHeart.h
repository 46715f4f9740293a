#pragma once
// The hearts' clock for the whole run: turns the time since the last refill into hearts (time away
// included), counts down to the next heart and through a spell of unlimited hearts, and keeps the
// labels and flags that the top bars show for hearts.
#include <any>
#include <string>

#include "core/events/EventName.h"
#include "core/events/SingletonPersistent.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"
#include "engine/platform/DateTime.h"

namespace engine {
class Text;
}

class ManagerHeart : public SingletonPersistent<ManagerHeart> {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Recomputes hearts, refill anchor, labels and countdowns from the stored anchor and the clock.
    void updateHeart();
    // Event handler: after hearts were added elsewhere, redraws the
    // count and, at the maximum, clears the anchor and reads "Full".
    void PlusHeart();
    // Shows a running spell of unlimited hearts and counts it down.
    void TimeHeartInfinity();
    // Moves the stored refill anchor and the unlimited spell's start by `by`: a run whose clock ran
    // ahead of the wall clock (a headless one) leaves them where the wall clock stands, so a later run
    // on the wall clock reads the time since then, not a clock set back.
    static void MoveStoredTimes(engine::TimeSpan by);

    // The anchor as parsed by the last recomputation; the earliest date counts as long ago.
    engine::DateTime _timeLog = engine::DateTime::MinValue;
    engine::DateTime dtHeart;
    engine::TimeSpan _timespan;
    int totalTime = 0;
    int _timeImmortalHeart = 0;
    int countTime = 0;
    int heartTem = 0;
    int countTimeHeart = 0;
    std::string strNumHeart;
    std::string strTimeHeart;
    bool isActiveinfinityHeart = false;
    bool isActivetxtHeart = true;
    bool isActiveBtnAddHeart = false;
    std::string minutes, seconds, minutesHeartInfinity, secondsHeartInfinity;

    // A label that mirrors strTimeHeart; may be absent.
    engine::Handle<engine::Text> txtTime;

    bool NextHeartCounting() const;
    bool SpellCounting() const;

private:
    engine::Routine CountTimeHeart();
    engine::Routine CountTimeHeartInfinity();
    void StopNextHeart();
    void StopSpell();
    void SetFull();
    void SetTimeLabel(const std::string& text);
    void RefreshTopBars();

    engine::RoutineHandle _countTimeHeart;
    engine::RoutineHandle _countTimeHeartInfinity;
};
