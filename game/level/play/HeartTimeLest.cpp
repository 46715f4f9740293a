/*
 * Runs a waiting customer's patience: a countdown that drives a bar, the customer's mood and, on
 * likes levels, the heart. Update lowers timeTemp and calls Thresholds only when the fill has left
 * the band of the current mood; Thresholds then changes sprite, flags and animation or sends the
 * customer away. Served dishes and boosters work on the same timeTemp, so the next countdown frame
 * picks up what they changed. The mood is held both here and on the customer and is normally set
 * in both through SetMood. Handles guard the tweens and routines that may outlast the bar or the
 * customer.
 */
#include "level/play/HeartTimeLest.h"
#include "core/util/Required.h"
#include "core/tutorial/TutorialGate.h"

#include <algorithm>

#include "core/state/GameSetting.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/loop/Time.h"
#include "engine/ui/Image.h"
#include "level/play/CustomerObject.h"

REGISTER_COMPONENT(HeartTimeLest);

namespace {

// A missing image is ignored, so callers need no test of their own.
void Show(const engine::Handle<engine::Image>& image, bool on) {
    if (image) image->gameObject()->SetActive(on);
}

bool LikesLevel() { return GameSetting::Type_Level == 3; }

}  // namespace

void HeartTimeLest::Awake() {
    TimeBar = GetComponent<engine::Image>();
    // The failure is reported and the component lives on, which is why later uses of TimeBar test
    // it first.
    if (!TimeBar) ReportBindingFailure("Template '" + TemplateOrigin() + "': the patience bar needs an Image");
    imgLike = Require<engine::Image>("Like");
    creamImg = Require<engine::Image>("Cream");
    patinceImg = Require<engine::Image>("Patience");
    CoinEffect = RequireChild("CoinEffect");
    boderRedBubble = Require<engine::Image>("RedBorder");
    _CusScript = GetComponentInParent<CustomerObject>();
}

// Runs each time the bar becomes visible. Only a customer on the way to the bar gets full patience
// here; at other times the remaining time is kept, so folding the bubble away does not refill it.
void HeartTimeLest::OnEnable() {
    Show(boderRedBubble, false);
    blinking_ = false;
    MaxLike = 1;
    CustomerObject* cus = _CusScript.get();
    if (!cus) return;
    cus->DoneSever = false;
    if (cus->MoveTarget == Target::GOTOBAR) {
        cus->isSad = false;
        cus->isAngry = false;
        if (TimeBar) TimeBar->SetSprite(Green);
        times = timeWait;
        timeTemp = timeWait;
        if (TimeBar) TimeBar->SetFillAmount(1.f);
    }
    // isPlusHeart marks a heart already lost to a sad mood, so showing the bar again does not
    // bring it back.
    Show(imgLike, !cus->isPlusHeart && LikesLevel());
}

// Clearing blinking_ matters because a blink cut short by hiding would otherwise keep the next one
// from starting.
void HeartTimeLest::OnDisable() {
    if (_timeWait) StopRoutine(_timeWait);
    _timeWait = {};
    blinking_ = false;
}

// Map 1, levels up to 3, at tier 0: patience does not run down there.
bool HeartTimeLest::CheckLevelNoCD() {
    return GameSetting::IDWorldMap == 1 && GameSetting::Num_Levels <= 3 && GameSetting::Tier_Level == 0;
}

// The countdown rests during a tutorial step, a pause, a level without countdown and the cupcake
// animation, and ends once the customer is served.
void HeartTimeLest::Update() {
    if (Required<TutorialGate>::Get().StepShowing()) return;
    if (GameSetting::isOnPause || CheckLevelNoCD() || isCupcakeAnimationRunning) return;
    CustomerObject* cus = _CusScript.get();
    if (!cus || cus->DoneSever) return;
    timeTemp -= engine::Time::deltaTime;
    // A level whose wait time is missing would divide by zero; such a customer has no patience at all.
    _fillAmount = times > 0.f ? timeTemp / times : 0.f;
    SetFill(_fillAmount);
    // Most frames stay inside the band the mood already shows: no threshold to act on.
    const float f = _fillAmount;
    // With 20 seconds of patience, 10 or more is calm, 5 up to 10 is sad, and above 0 but below 5
    // is angry. At 0 no band matches, so Thresholds is called and can let the customer go.
    const bool settled = (f >= 0.5f && !isSad && !isAngry) || (f < 0.5f && f >= 0.25f && isSad) ||
                         (f < 0.25f && f > 0.f && isAngry);
    if (!settled) Thresholds();
}

// Out of line: most frames never come here, and the countdown stays short without it.
[[gnu::noinline]] void HeartTimeLest::Thresholds() {
    CustomerObject* cus = _CusScript.get();
    const float f = _fillAmount;
    // Time alone only lowers the fill, so this way back to calm is taken after patience was added.
    if (f >= 0.5f && (isSad || isAngry)) {
        MaxLike = 1;
        if (TimeBar) TimeBar->SetSprite(Green);
        SetMood(false, false);
        StartMood(1);
        return;
    }
    if (f < 0.5f && f >= 0.25f && !isSad) {
        if (TimeBar) TimeBar->SetColor(engine::Color::White());
        MaxLike = 0;
        Show(imgLike, false);
        if (TimeBar) TimeBar->SetSprite(Yellow);
        SetMood(true, false);
        StartMood(2);
        // Remembers the lost heart, so that OnEnable keeps it hidden and the boosters know to
        // restore it.
        if (cus) cus->isPlusHeart = true;
        return;
    }
    // Comes before the test for an empty bar. A fill that drops straight to 0 makes the customer
    // angry first, and the leaving follows on a later frame.
    if (f < 0.25f && !isAngry) {
        if (TimeBar) TimeBar->SetColor(engine::Color::White());
        MaxLike = 0;
        Show(imgLike, false);
        StartMood(3);
        if (TimeBar) TimeBar->SetSprite(Red);
        SetMood(false, true);
        // The red sprite has to be set by now, because BlinkBorder runs only while the bar shows
        // it.
        if (!blinking_) StartRoutine(BlinkBorder());
        return;
    }
    if (f <= 0.f) {
        if (!cus) return;
        if (!cus->isfollow) GameSetting::isHungry = true;
        // Levels that forbid customers leaving keep them seated; the level notices the flag.
        if (GameSetting::Condition_Level == 3) return;
        cus->ExitTimeLest(true);
        Required<TutorialGate>::Get().DropHint();
    }
}

// Keeps the flags of bar and customer equal. The band test in Update reads the bar's flags, while
// serving reads the customer's.
void HeartTimeLest::SetMood(bool sad, bool angry) {
    isSad = sad;
    isAngry = angry;
    if (CustomerObject* cus = _CusScript.get()) {
        cus->isSad = sad;
        cus->isAngry = angry;
    }
}

// A hidden bar (its bubble folded away) cannot run a routine; its mood shows once it is seen again.
void HeartTimeLest::StartMood(int id) {
    if (gameObject()->activeInHierarchy()) _timeWait = StartRoutine(CheckStateAnim(id));
}

// Limits the drawn value only. _fillAmount itself may fall below 0, which Thresholds and AddTimes
// treat as empty.
void HeartTimeLest::SetFill(float f) {
    if (TimeBar) TimeBar->SetFillAmount(std::clamp(f, 0.f, 1.f));
}

// Plays the animation for mood 1 (idle), 2 (sad) or 3 (angry). After added time it waits a second,
// otherwise one frame.
engine::Routine HeartTimeLest::CheckStateAnim(int id) {
    if (isAddTime)
        co_await engine::Wait(1.f);
    else
        co_await engine::NextFrame();
    if (CustomerObject* cus = _CusScript.get()) {
        if (id == 3) {
            cus->StopIdleCorotine();
            cus->AnimationPlay("angry", true, 1.f, false);
        } else if (id == 2) {
            cus->StopIdleCorotine();
            cus->AnimationPlay("sad", true, 1.f, false);
        } else if (id == 1) {
            cus->AnimationPlay("idle", true, 1.f, false);
        }
    }
    isAddTime = false;
}

// Resets the mood and the heart but not the remaining time, which is the task of ResetTime.
void HeartTimeLest::ResetData() {
    isCupcakeAnimationRunning = false;
    isSad = false;
    isAngry = false;
    isAddTime = false;
    isAddTimeBoost = false;
    _fillAmount = 1.f;
    if (CustomerObject* cus = _CusScript.get()) cus->isPlusHeart = false;
    ResetFullLike();
}

// Reads the wait time afresh, so both the full length and the remaining time follow the current
// level data.
void HeartTimeLest::ResetTime() {
    timeWait = GameData::OnGetTimeWait();
    times = timeWait;
    timeTemp = timeWait;
    SetFill(1.f);
}

// Does nothing outside likes levels, so MaxLike and the heart keep their state there.
void HeartTimeLest::ResetFullLike() {
    if (!LikesLevel()) return;
    MaxLike = 1;
    Show(imgLike, true);
}

// Adds patience up to the full time and adjusts the mood at once. With times 20, going from 8 to
// 11 seconds lifts the fill from 0.4 to 0.55 and calms a sad customer. The bar's length is redrawn
// by the next Update.
void HeartTimeLest::AddTimes(float time) {
    // An empty bar takes no more time, so a customer whose patience has run out is not won back.
    if (_fillAmount <= 0.f) return;
    isAddTime = true;
    timeTemp = std::min(timeTemp + time, times);
    _fillAmount = times > 0.f ? timeTemp / times : 0.f;
    const float f = _fillAmount;
    if (f >= 0.5f && (isSad || isAngry)) {
        ResetFullLike();
        if (TimeBar) {
            TimeBar->SetSprite(Green);
            TimeBar->SetColor(engine::Color::FromBytes(107, 234, 109));
        }
        SetMood(false, false);
        StartMood(1);
    } else if (f < 0.5f && f >= 0.25f && !isSad) {
        if (TimeBar) TimeBar->SetSprite(Yellow);
        SetMood(true, false);
        StartMood(2);
        // An angry customer lifted into the middle band is sad again, and the heart stays lost.
        if (CustomerObject* cus = _CusScript.get()) cus->isPlusHeart = true;
    } else if (f < 0.25f && !isAngry) {
        StartMood(3);
        if (TimeBar) TimeBar->SetSprite(Red);
        SetMood(false, true);
    }
}

void HeartTimeLest::AddTimesBoost(float time) {
    isAddTimeBoost = true;
    timeTemp = std::min(timeTemp + time, times);
    if (TimeBar) TimeBar->SetSprite(Green);
    _fillAmount = times > 0.f ? timeTemp / times : 0.f;
    SetFill(_fillAmount);
    // Only the customer calms down here; the bar's own flags make the next countdown frame play "idle".
    if (CustomerObject* cus = _CusScript.get()) {
        cus->isSad = false;
        cus->isAngry = false;
        // Gives a lost heart back, though it is shown on likes levels only.
        if (cus->isPlusHeart) {
            Show(imgLike, LikesLevel());
            cus->isPlusHeart = false;
        }
    }
    Invoke("StopBosst30s", [this] { StopBosst30s(); }, GameSetting::valueBoost_5);
}

void HeartTimeLest::AddTimesBoostPatience() { StartRoutine(PatienceRoutine()); }

void HeartTimeLest::AddTimesBoost10() { StartRoutine(CupcakeRoutine()); }

void HeartTimeLest::runPatienceAnimation() {
    RunIconAnimation(patinceImg.get(), 1.846154f, 1.5384616f, 1.3076924f, 1.1538461f);
}

void HeartTimeLest::runCupcakeAnimation() { RunIconAnimation(creamImg.get(), 2.4f, 2.f, 1.7f, 1.5f); }

void HeartTimeLest::RunIconAnimation(engine::Image* icon, float big, float bigY, float small, float smallY) {
    if (!icon) return;
    engine::Transform* t = icon->transform();
    icon->gameObject()->SetActive(true);
    // Places the icon at the height of the current fill: 0 gives -70, half gives 0 and full gives
    // 70, the point the move below ends at.
    t->SetLocalPosition({0, (_fillAmount - 0.5f) * 140.f, 0});
    auto pulse = engine::Tweens::NewSequence();
    pulse.Append(engine::Tweens::Scale(t, engine::Vec3{big, bigY, 0}, 0.1f));
    pulse.Append(engine::Tweens::Scale(t, engine::Vec3{small, smallY, 0}, 0.1f));
    pulse.Append(engine::Tweens::Scale(t, engine::Vec3{big, bigY, 0}, 0.1f));
    pulse.SetTarget(icon);
    engine::Handle<HeartTimeLest> self(this);
    engine::Handle<engine::Image> iconHandle(icon);
    // The delay of 0.4 seconds lets the pulse of three steps of 0.1 finish first. The callback
    // works through handles because icon or bar may be gone by then.
    engine::Tweens::LocalMoveY(t, 70.f, 0.4f).SetDelay(0.4f).SetTarget(icon).OnComplete([self, iconHandle] {
        if (iconHandle) iconHandle->gameObject()->SetActive(false);
        if (!self) return;
        if (CustomerObject* cus = self->_CusScript.get()) {
            cus->isSad = false;
            cus->isAngry = false;
        }
        if (LikesLevel())
            self->ResetFullLike();
        else
            Show(self->imgLike, false);
    });
}

// Fills the drawn bar first, then raises timeTemp over the same duration, and at the end restores
// the heart and starts the full wait time anew.
engine::Routine HeartTimeLest::PatienceRoutine() {
    co_await engine::Wait(0.1f);
    runPatienceAnimation();
    co_await engine::Wait(0.3f);
    // Scales with how far times differs from timeWait; when they are equal it is 0.25 seconds. The
    // test avoids a division by zero.
    const float duration = timeWait > 0.f ? 0.25f * times / timeWait : 0.25f;
    if (!TimeBar) co_return;
    engine::Handle<HeartTimeLest> self(this);
    engine::Tweens::FillAmount(TimeBar.get(), 1.f, duration).SetTarget(TimeBar.get()).OnComplete([self, duration] {
        if (!self) return;
        self->isCupcakeAnimationRunning = false;
        HeartTimeLest* bar = self.get();
        engine::Tweens::To([bar] { return bar->timeTemp; }, [bar](float v) { bar->timeTemp = v; }, bar->times,
                           duration, bar)
            .SetUpdate(true)
            .OnComplete([self] {
                if (!self) return;
                if (CustomerObject* cus = self->_CusScript.get(); cus && cus->isPlusHeart) {
                    Show(self->imgLike, LikesLevel());
                    cus->isPlusHeart = false;
                }
                self->ResetTime();
            });
    });
}

// AddTimesBoost calms the customer and restores the heart, and ResetTime after it settles the
// final value at the full wait time.
engine::Routine HeartTimeLest::CupcakeRoutine() {
    co_await engine::Wait(0.1f);
    runCupcakeAnimation();
    co_await engine::Wait(0.3f);
    if (!TimeBar) co_return;
    engine::Handle<HeartTimeLest> self(this);
    engine::Tweens::FillAmount(TimeBar.get(), 1.f, 0.5f).SetTarget(TimeBar.get()).OnComplete([self] {
        if (!self) return;
        self->isCupcakeAnimationRunning = false;
        self->AddTimesBoost(100.f);
        self->ResetTime();
    });
}

// Runs patience down to a quarter within two seconds, for example to 5 of 20 seconds, and then
// makes the customer angry and sets isOrder.
void HeartTimeLest::SetTimeCupcake() {
    timeWait = GameData::OnGetTimeWait();
    times = timeWait;
    engine::Handle<HeartTimeLest> self(this);
    engine::Tweens::To([this] { return timeTemp; },
                       [this](float v) {
                           timeTemp = v;
                           _fillAmount = times > 0.f ? v / times : 0.f;
                           SetFill(_fillAmount);
                       },
                       0.25f * times, 2.f, this)
        .SetUpdate(true)
        .OnComplete([self] {
            if (!self) return;
            if (self->TimeBar) self->TimeBar->SetSprite(self->Red);
            if (CustomerObject* cus = self->_CusScript.get()) {
                cus->isOrder = true;
                CustomerObject::TouchSeats();
            }
            // At exactly a quarter the band would still be sad. The next countdown frame goes
            // below it and so agrees with the angry mood set here.
            self->SetMood(false, true);
            Show(self->imgLike, false);
            self->StartMood(3);
        });
}

// Blinks in a cycle of one second. The sprite is looked at once per cycle, so after the bar leaves
// red the blinking may go on for up to a second.
engine::Routine HeartTimeLest::BlinkBorder() {
    blinking_ = true;
    while (TimeBar && TimeBar->sprite() == Red) {
        Show(boderRedBubble, true);
        co_await engine::Wait(0.5f);
        Show(boderRedBubble, false);
        co_await engine::Wait(0.5f);
    }
    Show(boderRedBubble, false);
    blinking_ = false;
}
