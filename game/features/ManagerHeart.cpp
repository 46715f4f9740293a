/*
 * Rebuilds the heart state from a stored UTC anchor, then ticks it forward about once a second.
 * updateHeart is the way in: it hands over to TimeHeartInfinity while unlimited hearts are on, and
 * otherwise credits the whole periods since the anchor and leaves the remainder to CountTimeHeart.
 * Both countdown routines write the same time label, and their handles tell whether one is
 * running, so a routine that ends by itself empties its handle first. Credited hearts move the
 * anchor on by whole periods, and reaching the maximum clears it through SetFull.
 */
#include "features/ManagerHeart.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "core/constants/GameConstan.h"
#include "core/constants/PlayerPrefKey.h"
#include "core/events/EventDispatcher.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "engine/core/Registry.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "engine/ui/Text.h"
#include "map/MiniTopbar.h"
#include "map/TopBarMap.h"

REGISTER_COMPONENT(ManagerHeart);

namespace {

constexpr int Period = GameConstan::timeCoutHeart;

// Points into the DataManager's own record, or is null while there is no manager. Callers fetch it
// anew and check it instead of keeping the pointer.
DataCurrency* Currency() {
    DataManager* data = DataManager::GetInstance();
    return data ? &data->m_DataCurrency() : nullptr;
}

// Pads but never cuts: 5 gives "05" and 125 gives "125", so a countdown of 100 minutes or more
// still shows all its minutes.
std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// Whole seconds, truncated toward zero and saturating at the int range.
int WholeSeconds(engine::TimeSpan span) {
    const double s = std::trunc(span.TotalSeconds());
    // Converting a double outside the int range is undefined in C++, so the bounds are tested
    // before the cast. An anchor at the earliest date does exceed the range.
    if (s >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (s <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(s);
}

}  // namespace

void ManagerHeart::Awake() {
    SingletonPersistent::Awake();
    if (Instance() != this) return;  // a second copy is on its way out
    EventDispatcher::Instance().AddListener<EventName::PlusHeart>(EVENT_HANDLER(PlusHeart));
}

void ManagerHeart::Start() {
    if (Instance() == this) updateHeart();
}

void ManagerHeart::OnDestroy() {
    EventDispatcher::Instance().RemoveListener<EventName::PlusHeart>(EVENT_HANDLER(PlusHeart));
    Behaviour::OnDestroy();
}

// Can be called at any time: everything is derived again from the stored count, the anchor and the
// clock. The steps build on each other: settle the anchor, credit whole periods, then count down
// what is left of the current one.
void ManagerHeart::updateHeart() {
    DataCurrency* currency = Currency();
    if (!currency) return;
    if (GameSetting::CheckImmortalHeart()) {
        TimeHeartInfinity();
        return;
    }
    isActiveinfinityHeart = false;
    isActivetxtHeart = true;
    const int hearts = GameConstan::GetHeart();
    strNumHeart = std::to_string(hearts);
    const int max = currency->PlayerMaxHeart();
    // At the maximum no refill is due, so both countdowns stop before SetFull writes the label; a
    // live one would overwrite "Full" on its next tick.
    if (hearts >= max) {
        StopSpell();
        StopNextHeart();
        SetFull();
        RefreshTopBars();
        return;
    }
    isActiveBtnAddHeart = true;
    const engine::DateTime now = engine::Clock::UtcNow();
    engine::DateTime anchor;
    if (currency->TimeHeart().empty()) anchor = now;
    else if (GameSetting::TryParseExactFormat(currency->TimeHeart(), anchor)) {
    } else anchor = _timeLog;  // an unreadable anchor keeps the last one (at first: long ago)
    // A clock set back before the anchor pays nothing for the jump; the refill counts from the new time.
    if (now < anchor) {
        anchor = now;
        currency->SetTimeHeart(GameSetting::ConvertTimeToString(now));
    }
    // Remembered as the fallback for a later call that finds the stored anchor unreadable.
    _timeLog = anchor;
    const engine::TimeSpan elapsed = now - anchor;
    totalTime = WholeSeconds(elapsed);
    const int missing = max - hearts;
    // Compares the span itself in double, since totalTime may have been capped at INT_MAX. Past
    // this test the elapsed time is worth fewer hearts than are missing, so the credit below
    // cannot reach the maximum.
    if (elapsed.TotalSeconds() >= static_cast<double>(missing) * Period) {
        // Away long enough: the hearts are full again.
        GameConstan::AddHeart(missing, true);
        StopNextHeart();
        SetFull();
        strNumHeart = std::to_string(GameConstan::GetHeart());
        RefreshTopBars();
        return;
    }
    if (totalTime >= Period) {
        // If Period were 1800 and 4000 seconds had passed, this would credit 2 hearts, move the
        // anchor on by 3600 seconds, leave totalTime at 400 and start the countdown from 1400.
        heartTem = totalTime / Period;
        GameConstan::AddHeart(heartTem, true);
        // The rest of the running period carries over, so time away loses nothing.
        currency->SetTimeHeart(GameSetting::ConvertTimeToString(anchor.AddSeconds(double(heartTem) * Period)));
        totalTime -= heartTem * Period;
        strNumHeart = std::to_string(GameConstan::GetHeart());
    }
    countTime = Period - totalTime;
    // Only one countdown may run, or hearts would be paid twice. A running one needs no restart:
    // it reads countTime on each pass and so picks up the value just set.
    if (!NextHeartCounting()) _countTimeHeart = StartRoutine(CountTimeHeart());
}

// Each time is moved on its own; one that does not parse stays as it was stored.
void ManagerHeart::MoveStoredTimes(engine::TimeSpan by) {
    DataCurrency* currency = Currency();
    if (!currency) return;
    engine::DateTime at;
    if (GameSetting::TryParseExactFormat(currency->TimeHeart(), at))
        currency->SetTimeHeart(GameSetting::ConvertTimeToString(at + by));
    if (GameSetting::TryParseExactFormat(currency->TimeHeartInfinity(), at))
        currency->SetTimeHeartInfinity(GameSetting::ConvertTimeToString(at + by));
}

// Each pass either takes a second off or pays a heart, then refreshes the bars and waits. The last
// second shows as 00:00 for one pass before the heart is paid on the next.
engine::Routine ManagerHeart::CountTimeHeart() {
    while (true) {
        if (countTime < 1) {
            GameConstan::AddHeart(1, true);
            strNumHeart = std::to_string(GameConstan::GetHeart());
            DataCurrency* currency = Currency();
            if (!currency || GameConstan::GetHeart() >= currency->PlayerMaxHeart()) {
                SetFull();
                RefreshTopBars();
                // The routine ends here by itself, so its handle is emptied to let a later
                // updateHeart start a new countdown.
                _countTimeHeart = {};
                co_return;
            }
            engine::DateTime anchor;
            // The anchor moves with the heart just paid. Left where it was, the next updateHeart
            // would credit the same period again. Adding Period instead of taking the current time
            // keeps the fraction already run.
            if (GameSetting::TryParseExactFormat(currency->TimeHeart(), anchor))
                currency->SetTimeHeart(GameSetting::ConvertTimeToString(anchor.AddSeconds(Period)));
            else
                currency->SetTimeHeart(GameSetting::ConvertTimeToString(engine::Clock::UtcNow()));
            // This pass already shows the first second of the new period as spent. With a Period
            // of 5 the label would run 4, 3, 2, 1, 0 before the next heart, which makes five
            // passes per heart.
            countTime = Period - 1;
            minutes = TwoDigits(countTime / 60);
            seconds = TwoDigits(countTime % 60);
            SetTimeLabel(minutes + ":" + seconds);
        } else {
            --countTime;
            minutes = TwoDigits(countTime / 60);
            seconds = TwoDigits(countTime % 60);
            SetTimeLabel(minutes + ":" + seconds);
        }
        RefreshTopBars();
        co_await engine::WaitRealtime(1.f);
    }
}

void ManagerHeart::TimeHeartInfinity() {
    DataCurrency* currency = Currency();
    if (!currency) return;
    _timeImmortalHeart = DataUtils::GetInt(GameSupport::PlayerPrefKey::TIME_INFINITY_HEART, 0);
    isActiveinfinityHeart = true;
    isActivetxtHeart = false;
    isActiveBtnAddHeart = false;
    engine::DateTime start;
    if (!GameSetting::TryParseExactFormat(currency->TimeHeartInfinity(), start)) return;
    dtHeart = start;
    _timespan = engine::Clock::UtcNow() - start;
    // The spell started in the past, so what remains is its length in minutes less the time since.
    // With 30 stored and 100 seconds gone, 1800 - 100 leaves 1700, and the first pass shows 28:19.
    // A spell already over gives a value below 1, which the routine ends on its first pass.
    if (_timespan.Ticks() > 0) {
        StopNextHeart();
        countTimeHeart = _timeImmortalHeart * 60 - WholeSeconds(_timespan);
        // Replaces a spell countdown from an earlier call, so that two of them never take seconds
        // off the same counter.
        StopSpell();
        _countTimeHeartInfinity = StartRoutine(CountTimeHeartInfinity());
        return;
    }
    // The start is not in the past, so the spell is dropped and the normal refill takes over.
    isActiveBtnAddHeart = true;
    currency->SetTimeHeartInfinity("");
    StopSpell();
    updateHeart();
}

engine::Routine ManagerHeart::CountTimeHeartInfinity() {
    while (true) {
        if (countTimeHeart < 1) {
            // Emptied before updateHeart runs, because that can reach StopSpell, which would
            // otherwise try to stop the very routine this code is running in.
            _countTimeHeartInfinity = {};
            if (DataCurrency* currency = Currency()) currency->SetTimeHeartInfinity("");
            DataUtils::DeleteKey(GameSupport::PlayerPrefKey::TIME_INFINITY_HEART);
            isActiveinfinityHeart = false;
            RefreshTopBars();
            // The anchor stayed while the spell ran, so this credits what regenerated meanwhile.
            updateHeart();
            co_return;
        }
        --countTimeHeart;
        minutesHeartInfinity = TwoDigits(countTimeHeart / 60);
        secondsHeartInfinity = TwoDigits(countTimeHeart % 60);
        SetTimeLabel(minutesHeartInfinity + ":" + secondsHeartInfinity);
        RefreshTopBars();
        co_await engine::WaitRealtime(1.f);
    }
}

// Below the maximum the anchor and the running countdown are left alone, so hearts gained
// elsewhere do not cost the progress toward the next one.
void ManagerHeart::PlusHeart() {
    strNumHeart = std::to_string(GameConstan::GetHeart());
    DataCurrency* currency = Currency();
    if (currency && GameConstan::GetHeart() >= currency->PlayerMaxHeart()) {
        StopNextHeart();
        SetFull();
    }
    if (MiniTopbar* mini = MiniTopbar::Instance()) {
        mini->SetInfoHeart();
        mini->RunAnimHeart();
    }
    if (TopBarMap* map = TopBarMap::Instance()) {
        map->UpdateHeart();
        map->RunAnimHeart();
    }
}

bool ManagerHeart::NextHeartCounting() const { return engine::Routines::IsRunning(_countTimeHeart); }

bool ManagerHeart::SpellCounting() const { return engine::Routines::IsRunning(_countTimeHeartInfinity); }

// The handle is emptied as well as stopped, so that NextHeartCounting no longer refers to the old
// routine.
void ManagerHeart::StopNextHeart() {
    if (_countTimeHeart) StopRoutine(_countTimeHeart);
    _countTimeHeart = {};
}

void ManagerHeart::StopSpell() {
    if (_countTimeHeartInfinity) StopRoutine(_countTimeHeartInfinity);
    _countTimeHeartInfinity = {};
}

void ManagerHeart::SetFull() {
    // An empty anchor means no refill is under way. The check spares a write when it is already
    // cleared.
    if (DataCurrency* currency = Currency(); currency && !currency->TimeHeart().empty()) currency->SetTimeHeart("");
    heartTem = 0;
    isActiveBtnAddHeart = false;
    SetTimeLabel(I18nExtension::GetTextI18n("Full"));
}

void ManagerHeart::SetTimeLabel(const std::string& text) {
    strTimeHeart = text;
    if (txtTime) txtTime->SetText(text);
}

void ManagerHeart::RefreshTopBars() {
    if (TopBarMap* map = TopBarMap::Instance()) map->UpdateHeart();
    if (MiniTopbar* mini = MiniTopbar::Instance()) mini->SetInfoHeart();
}
