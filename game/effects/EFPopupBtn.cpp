/*
 * Plays the entrance of a popup and of the parts listed in its settings. Configure reads the lists
 * and their paths, Awake resolves the paths to handles, and OnEnable records rest positions and
 * leads to Eable, which scales the popup itself and starts one MoveBtn routine per active part. An
 * entry's moveType picks the steps, while TimeBack, Range and Rangesmall set their times and
 * distances. From Eable until OnDisable or OnDestroy the popup also listens for HideCombo, which
 * closes it through RunEffectClose. OnDisable puts the parts back at their recorded positions and
 * stops the routines.
 */
#include "effects/EFPopupBtn.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

REGISTER_COMPONENT(EFPopupBtn);

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Tweens;
using engine::Vec2;
using engine::Vec3;

// Both forms fill z with 0, for positions and scales alike.
Vec3 Planar(Vec2 v) { return {v.x, v.y, 0}; }
Vec3 Planar(float x, float y) { return {x, y, 0}; }

// The side a flying item comes from, scaled or not; every overshoot alternates around the rest point.
Vec2 ComingFrom(MoveType movetype) {
    // The result is a unit direction from the rest point. With Range 100 and a rest point of (0,
    // 50), MoveLeftToRight starts at (-100, 50) and MoveUpToDown at (0, 150); the default serves
    // the kinds that come from below.
    switch (movetype) {
        case MoveType::MoveLeftToRight:
        case MoveType::MoveLeftToRNoScale: return {-1, 0};
        case MoveType::MoveRightToLeft:
        case MoveType::MoveRightToLNoScale: return {1, 0};
        case MoveType::MoveUpToDown:
        case MoveType::MoveUptoDNocale: return {0, 1};
        default: return {0, -1};
    }
}

// activeSelf looks at the part's own switch and not at its parents, so a part under a hidden
// parent still counts as active.
bool Active(const Handle<GameObject>& ob) { return ob && ob->activeSelf(); }

// Position and scale steps of one part of an entrance, started together.
void Step(GameObject* ob, Vec3 pos, const Vec3* scale, float time) {
    // Both tweens last equally long, so the caller waits once for the two. A null scale leaves the
    // scale alone, as FlyWithoutScale needs.
    Tweens::LocalMove(ob->transform(), pos, time).SetTarget(ob);
    if (scale) Tweens::Scale(ob->transform(), *scale, time).SetTarget(ob);
}

bool ReadMoveType(const engine::Json& entry, MoveType& out, std::string& error) {
    int value = static_cast<int>(MoveType::None);
    if (!engine::ReadProp(entry, "MoveType", value, error)) return false;
    out = static_cast<MoveType>(value);  // kinds outside the table animate nothing, as the code says
    return true;
}

// Fills out and paths in step, so that entry i belongs to path i, which Bind relies on. A missing
// key is no error and leaves both lists as they were, while a present one replaces them, also with
// nothing if its list is empty. After a failure the entries read so far remain in both.
template <class Entry>
bool ReadEntries(const engine::Json& props, const char* key, const char* objectKey, std::vector<Entry>& out,
                 std::vector<std::string>& paths, bool hasMoveType, std::string& error) {
    if (!props.contains(key)) return true;
    const engine::Json& list = props[key];
    if (!list.is_array()) {
        error = std::string(key) + " must be a list of entries";
        return false;
    }
    out.clear();
    paths.clear();
    for (const engine::Json& item : list) {
        Entry entry;
        std::string path;
        if (!item.is_object() ||
            !engine::CheckKnownKeys(item, hasMoveType ? std::initializer_list<std::string_view>{"duration", "durationShowFull", objectKey, "MoveType"}
                                                      : std::initializer_list<std::string_view>{"duration", "durationShowFull", objectKey},
                                    error) ||
            !engine::ReadProp(item, "duration", entry.duration, error) ||
            !engine::ReadProp(item, "durationShowFull", entry.durationShowFull, error) ||
            !engine::ReadProp(item, objectKey, path, error)) {
            // An item that isn't an object fails before any reader could set an error, hence this
            // text of its own.
            if (error.empty()) error = std::string(key) + " entries must be objects";
            error = std::string(key) + ": " + error;
            return false;
        }
        // Compiled only for entry types that have a moveType; hasMoveType makes the matching
        // choice for the allowed keys.
        if constexpr (requires { entry.moveType; })
            if (!ReadMoveType(item, entry.moveType, error)) return false;
        if (path.empty()) {
            error = std::string(key) + " entries must name their object in " + objectKey;
            return false;
        }
        out.push_back(entry);
        paths.push_back(path);
    }
    return true;
}

// The entry types name their handle field differently, so the caller passes a pointer to that
// field. The loop ends with the shorter list, leaving entries without a path untouched.
template <class Entry, class Member>
void Bind(engine::Behaviour& self, std::vector<Entry>& entries, const std::vector<std::string>& paths, Member member) {
    for (size_t i = 0; i < entries.size() && i < paths.size(); ++i)
        entries[i].*member = Handle<GameObject>(self.RequireChild(paths[i]));
}

}  // namespace

bool EFPopupBtn::Configure(const engine::Json& props, std::string& error) {
    static const std::vector<std::string_view> known = {
        "Btn", "EventTriggers", "Page", "LightBtn", "TimeWaitBeforeShowBtn", "TimeBack", "Range", "Rangesmall",
        "scalePopup", "scaleSmall", "scaleSmall1", "scaleBig", "ScaleBig1", "scaleDefaul", "AcceptScalePopup",
        "ScaleWhenShowPopup", "RunLightBtn", "ScalePopupSlow", "ScalePopupGradenScape", "RangeRunLight",
        "timerunLight", "popuptaty", "HideCV"};
    // The chain stops at the first failure, so error describes that one, and settings read before
    // it keep their new values.
    return engine::CheckKnownKeys(props, known, error) &&
           ReadEntries(props, "Btn", "Btn", Btn, paths_.btn, true, error) &&
           ReadEntries(props, "EventTriggers", "BtnEvenTriger", EventTriggers, paths_.trigger, true, error) &&
           ReadEntries(props, "Page", "page", Page, paths_.page, true, error) &&
           ReadEntries(props, "LightBtn", "LightEfBtn", LightBtn, paths_.light, false, error) &&
           engine::ReadProp(props, "TimeWaitBeforeShowBtn", TimeWaitBeforeShowBtn, error) &&
           engine::ReadProp(props, "TimeBack", TimeBack, error) && engine::ReadProp(props, "Range", Range, error) &&
           engine::ReadProp(props, "Rangesmall", Rangesmall, error) &&
           engine::ReadProp(props, "scalePopup", scalePopup, error) &&
           engine::ReadProp(props, "scaleSmall", scaleSmall, error) &&
           engine::ReadProp(props, "scaleSmall1", scaleSmall1, error) &&
           engine::ReadProp(props, "scaleBig", scaleBig, error) && engine::ReadProp(props, "ScaleBig1", ScaleBig1, error) &&
           engine::ReadProp(props, "scaleDefaul", scaleDefaul, error) &&
           engine::ReadProp(props, "AcceptScalePopup", AcceptScalePopup, error) &&
           engine::ReadProp(props, "ScaleWhenShowPopup", ScaleWhenShowPopup, error) &&
           engine::ReadProp(props, "RunLightBtn", RunLightBtn, error) &&
           engine::ReadProp(props, "ScalePopupSlow", ScalePopupSlow, error) &&
           engine::ReadProp(props, "ScalePopupGradenScape", ScalePopupGradenScape, error) &&
           engine::ReadProp(props, "RangeRunLight", RangeRunLight, error) &&
           engine::ReadProp(props, "timerunLight", timerunLight, error) &&
           engine::ReadProp(props, "popuptaty", popuptaty, error) && engine::ReadProp(props, "HideCV", HideCV, error);
}

void EFPopupBtn::Awake() {
    // GetPosDefaul reads the parts through these handles, and does so only once, so they must be
    // bound before OnEnable.
    Bind(*this, Btn, paths_.btn, &ButtonEF::Btn);
    Bind(*this, EventTriggers, paths_.trigger, &ButtonTrigerEF::BtnEvenTriger);
    Bind(*this, Page, paths_.page, &PageEF::page);
    Bind(*this, LightBtn, paths_.light, &Light::LightEfBtn);
}

void EFPopupBtn::OnEnable() {
    if (RunLightBtn) {
        // The resting x values have to be recorded before the first sweep moves the lights.
        GetPosDefaulLight();
        InvokeRepeating("LightbtnEF", [this] { LightbtnEF(); }, 0.f, 4.f);
    }
    // This has to come before Eable, which sets the parts moving.
    GetPosDefaul();
    const std::string& own = gameObject()->name();
    // Objects with these two names stay transparent until the end of the frame, and WaitDailyBonus
    // then starts the same entrance.
    if (own == "DailyBonus" || own == "Mask") {
        StartRoutine(WaitDailyBonus());
        return;
    }
    Eable(false);
}

engine::Routine EFPopupBtn::WaitDailyBonus() {
    if (auto* group = gameObject()->GetComponent<engine::CanvasGroup>()) group->SetAlpha(0);
    co_await engine::EndOfFrame();
    Eable(true);
}

void EFPopupBtn::Eable(bool autohide) {
    // autohide ends a hiding rather than starting one: it takes back the zero alpha set by
    // WaitDailyBonus.
    if (autohide)
        if (auto* group = gameObject()->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
    // The flag keeps a repeated call from adding the listener twice and tells StopListening
    // whether there is one to remove.
    if (!listening_) {
        EventDispatcher::Instance().AddListener<EventName::HideCombo>(EVENT_HANDLER(RunEffectClose));
        listening_ = true;
    }
    // A fresh opening uses the ordinary durations; ReCallShowPopup sets the flag to switch to
    // durationShowFull.
    ShowPageFull = false;
    engine::Transform* popup = transform();
    if (ScaleWhenShowPopup) {
        // The scale found here is the tween's goal, so it must be read before the popup is shrunk
        // to zero.
        const Vec3 taken = popup->localScale();
        popup->SetLocalScale(Vec3::Zero());
        Tweens::Scale(popup, taken, TimeBack / 4).SetUpdate(true).SetTarget(gameObject());
    }
    if (ScalePopupSlow) StartRoutine(ScalePopup());
    if (ScalePopupGradenScape) ScaleGradenScape();
    if (popuptaty) ScaleAndFadeTatTy();
    MoveBtnAndAddEvent();
}

void EFPopupBtn::MoveBtnAndAddEvent() {
    // Each part gets a routine of its own, so the entrances run side by side. Parts that are
    // switched off are left out.
    for (const ButtonEF& e : Btn)
        if (Active(e.Btn)) StartRoutine(MoveBtn(e.moveType, e.Btn, e.duration, e.durationShowFull));
    for (const ButtonTrigerEF& e : EventTriggers)
        if (Active(e.BtnEvenTriger)) StartRoutine(MoveBtn(e.moveType, e.BtnEvenTriger, e.duration, e.durationShowFull));
    for (const PageEF& e : Page)
        if (Active(e.page)) StartRoutine(MoveBtn(e.moveType, e.page, e.duration, e.durationShowFull));
}

// The arguments are taken by value because the routine goes on after its caller has returned. The
// part can be destroyed during a wait, so the handle is checked again before it is next used.
engine::Routine EFPopupBtn::MoveBtn(MoveType movetype, Handle<GameObject> ob, float duration, float durationShowFull) {
    if (!Active(ob)) co_return;
    const Vec3 p0 = ob->transform()->localPosition();
    // Read before the part is shrunk to zero below. Only PageScrollLeftR goes back to this scale;
    // the other kinds that set a final scale end on scaleDefaul.
    const Vec3 restScale = ob->name() == "PanelFB" ? Vec3::One() : ob->transform()->localScale();
    // Parts normally stay at scale zero until TimeWaitBeforeShowBtn has passed; with popuptaty
    // they keep their scale and start without that wait.
    if (!popuptaty) {
        ob->transform()->SetLocalScale(Vec3::Zero());
        co_await engine::Wait(TimeWaitBeforeShowBtn);
        if (!ob) co_return;
    }
    const float T = TimeBack;
    const float R = Range;
    const int kind = static_cast<int>(movetype);
    // The kinds are told apart by number here, 0 to 3 flying in with scaling and 7 to 10 without,
    // so reordering MoveType would send them down other branches.
    if (kind >= 0 && kind <= 3) {
        co_await FlyWithScale(movetype, ob);
        co_return;
    }
    if (kind >= 7 && kind <= 10) {
        co_await FlyWithoutScale(movetype, ob);
        co_return;
    }
    engine::Transform* t = ob->transform();
    // Capturing by reference works across the waits because t and ob live in this routine's own
    // frame and the lambda isn't handed out.
    auto scaleStep = [&](Vec2 to, float time, engine::Ease ease = engine::DefaultEase) {
        Tweens::Scale(t, Planar(to), time).SetEase(ease).SetTarget(ob.get());
    };
    switch (movetype) {
        case MoveType::None:
            t->SetLocalScale(Planar(scaleDefaul));
            break;
        case MoveType::Scale:
            // The four steps take T/4, T/4, T/2 and T/2, so a TimeBack of 0.4 gives 0.1 + 0.1 +
            // 0.2 + 0.2 = 0.6 seconds.
            scaleStep(scaleBig, T / 4);
            co_await engine::Wait(T / 4);
            if (!ob) co_return;
            scaleStep(scaleDefaul, T / 4);
            co_await engine::Wait(T / 4);
            if (!ob) co_return;
            scaleStep(ScaleBig1, T / 2);
            co_await engine::Wait(T / 2);
            if (!ob) co_return;
            scaleStep(scaleDefaul, T / 2);
            co_await engine::Wait(T / 2);
            break;
        case MoveType::Show:
        case MoveType::Rotion:
        case MoveType::FaceIn_Out: {
            // d is used twice, as the delay before the part appears and as the length of its fade.
            // Only Show switches to durationShowFull; the other two kinds keep duration.
            const float d = movetype == MoveType::Show && ShowPageFull ? durationShowFull : duration;
            co_await engine::Wait(d);
            if (!ob) co_return;
            // The fade isn't waited for, so the turning and scaling below run while the part is
            // still becoming visible.
            FadeIn(ob.get(), d);
            if (movetype == MoveType::Rotion) Rotion(ob.get(), T);
            if (movetype == MoveType::FaceIn_Out) {
                scaleStep(scaleBig, T / 4);
                co_await engine::Wait(T / 4);
                if (!ob) co_return;
                scaleStep(scaleDefaul, T / 4);
                co_await engine::Wait(T / 4);
                if (!ob) co_return;
            }
            scaleStep(ScaleBig1, T / 2);
            co_await engine::Wait(T / 2);
            if (!ob) co_return;
            scaleStep(scaleDefaul, T / 2);
            co_await engine::Wait(T / 2);
            break;
        }
        case MoveType::PageScrollLeftR:
        case MoveType::PageScrollRighttL:
        case MoveType::PageScrollUptD:
        case MoveType::PageScrollDowtU: {
            const bool horizontal = movetype == MoveType::PageScrollLeftR || movetype == MoveType::PageScrollRighttL;
            // The page starts five ranges away. With Range 100 and a rest point of (0, 0),
            // PageScrollLeftR starts at (-500, 0), PageScrollRighttL at (500, 0), PageScrollUptD
            // at (0, 500) and PageScrollDowtU at (0, -500).
            const float sign = movetype == MoveType::PageScrollLeftR || movetype == MoveType::PageScrollDowtU ? -1.f : 1.f;
            const Vec3 start = horizontal ? Planar(p0.x + sign * 5 * R, p0.y) : Planar(p0.x, p0.y + sign * 5 * R);
            Tweens::LocalMove(t, start, 0.001f).SetTarget(ob.get());
            co_await engine::Wait(0.001f);
            if (!ob) co_return;
            // The scale is given only after the jump to the start point, so a page still at scale
            // zero isn't seen jumping.
            t->SetLocalScale(movetype == MoveType::PageScrollLeftR ? restScale : Planar(scaleDefaul));
            co_await engine::Wait(duration);
            if (!ob) co_return;
            if (horizontal)
                Tweens::LocalMoveX(t, p0.x, T).SetTarget(ob.get());
            else
                Tweens::LocalMoveY(t, p0.y, T).SetTarget(ob.get());
            co_await engine::Wait(T);
            break;
        }
        case MoveType::ShowAndScale: {
            t->SetLocalScale(Planar(1, 1));
            co_await engine::Wait(duration);
            if (!ob) co_return;
            // A ScaleBig1 of 1.1 gives a peak of 1.12, and a scaleSmall of 0.9 a dip to 0.88. The
            // sequence lasts three quarters of TimeBack and isn't waited for, so the routine ends
            // while it plays.
            const Vec2 big{ScaleBig1.x + 0.02f, ScaleBig1.y + 0.02f};
            const Vec2 small{scaleSmall.x - 0.02f, scaleSmall.y - 0.02f};
            Tweens::NewSequence()
                .Append(Tweens::Scale(t, Planar(big), T / 4).SetEase(engine::Ease::Linear))
                .Append(Tweens::Scale(t, Planar(small), T / 4).SetEase(engine::Ease::Linear))
                .Append(Tweens::Scale(t, Planar(scaleDefaul), T / 4).SetEase(engine::Ease::Linear))
                .SetTarget(ob.get());
            break;
        }
        default:
            break;
    }
}

engine::Routine EFPopupBtn::FlyWithScale(MoveType movetype, Handle<GameObject> ob) {
    const Vec3 p0 = ob->transform()->localPosition();
    const float T = TimeBack, R = Range, r = Rangesmall;
    const Vec2 dir = ComingFrom(movetype);
    // k measures the distance from the rest point towards the side the part comes from; a negative
    // k lies beyond it.
    auto at = [&](float k) { return Planar(p0.x + dir.x * k, p0.y + dir.y * k); };
    ob->transform()->SetLocalPosition(at(R));
    co_await engine::Wait(T / 4);
    if (!ob) co_return;
    // Started and not awaited, so the popup's own pulse runs alongside the part's flight.
    StartRoutine(ScalePopupWhenRunbtnMove());
    const Vec3 one = Planar(1, 1), small = Planar(scaleSmall), def = Planar(scaleDefaul), small1 = Planar(scaleSmall1);
    // Coming from the left to x = 0 with Range 100 and Rangesmall 30, the part goes from -100 to
    // 30, -30, 20, -15 and 0. These steps take 2.25 times TimeBack together, so 0.9 seconds when
    // it is 0.4.
    const struct { float k, time; Vec3 scale; } steps[] = {
        {-r, T / 2, one}, {r, T / 4, small}, {-r / 1.5f, T / 3, def}, {r / 2, T / 2, small1}, {0, T / 1.5f, def}};
    for (const auto& s : steps) {
        Step(ob.get(), at(s.k), &s.scale, s.time);
        co_await engine::Wait(s.time);
        if (!ob) co_return;
    }
    Tweens::Scale(ob->transform(), def, T).SetTarget(ob.get());
    co_await engine::Wait(T);
}

engine::Routine EFPopupBtn::FlyWithoutScale(MoveType movetype, Handle<GameObject> ob) {
    const Vec3 p0 = ob->transform()->localPosition();
    const float T = TimeBack, R = Range, r = Rangesmall;
    const Vec2 dir = ComingFrom(movetype);
    auto at = [&](float k) { return Planar(p0.x + dir.x * k, p0.y + dir.y * k); };
    ob->transform()->SetLocalPosition(at(R));
    // MoveBtn usually leaves the part at scale zero, and no later step here touches the scale, so
    // it gets its final one now.
    ob->transform()->SetLocalScale(Planar(scaleDefaul));
    co_await engine::Wait(T / 4);
    if (!ob) co_return;
    StartRoutine(ScalePopupWhenBtnRunSlow());
    // There is no first swing past the rest point here: from the left with Range 100 and
    // Rangesmall 30, x runs through -100, -30, 20, -15 and 0. With the opening wait that takes
    // twice TimeBack.
    const struct { float k, time; } steps[] = {{r, T / 4}, {-r / 1.5f, T / 3}, {r / 2, T / 2}, {0, T / 1.5f}};
    for (const auto& s : steps) {
        Step(ob.get(), at(s.k), nullptr, s.time);
        co_await engine::Wait(s.time);
        if (!ob) co_return;
    }
}

engine::Routine EFPopupBtn::ScalePopup() {
    const Vec3 s = transform()->localScale();
    transform()->SetLocalScale(Vec3::Zero());
    Tweens::Scale(transform(), Planar(s.x, s.y), 0.75f * TimeBack).SetUpdate(true).SetTarget(gameObject());
    co_await engine::Wait(0.75f * TimeBack);
    // Releases ScalePopupWhenBtnRunSlow, which waits for this flag so that its scaling doesn't
    // overlap with this one.
    CompleteCorotine = true;
}

engine::Routine EFPopupBtn::ScalePopupWhenRunbtnMove() {
    if (!AcceptScalePopup) co_return;
    // Taken before the pulse to scalePopup, as the scale to return to.
    const Vec3 s = transform()->localScale();
    const float T = TimeBack;
    co_await engine::Wait(T / 4);
    Tweens::Scale(transform(), Planar(scalePopup), T / 4).SetTarget(gameObject());
    co_await engine::Wait(T / 4);
    Tweens::Scale(transform(), Planar(s.x, s.y), T / 4).SetTarget(gameObject());
    co_await engine::Wait(T / 4);
}

engine::Routine EFPopupBtn::ScalePopupWhenBtnRunSlow() {
    // This check has to precede the wait: ScalePopup, which sets CompleteCorotine, is started only
    // with ScalePopupSlow, so otherwise the wait would not end.
    if (!ScalePopupSlow) co_return;
    co_await engine::WaitUntil([this] { return CompleteCorotine; });
    const float T = TimeBack;
    co_await engine::Wait(T / 4);
    Tweens::Scale(transform(), Planar(scaleSmall1), T / 4).SetUpdate(true).SetTarget(gameObject());
    // The shrinking takes only T/4, so the popup rests at scaleSmall1 for another T/4 before it
    // grows.
    co_await engine::Wait(T / 2);
    Tweens::Scale(transform(), Planar(scaleDefaul), 1.3f * T).SetUpdate(true).SetTarget(gameObject());
    co_await engine::Wait(1.3f * T);
}

void EFPopupBtn::ScaleGradenScape() {
    engine::Transform* t = transform();
    const Vec3 s = t->localScale();
    t->SetLocalScale(Vec3::Zero());
    // The popup grows to its own scale, eases to scaleSmall and comes back, which takes exactly
    // one TimeBack in all.
    Tweens::NewSequence()
        .Append(Tweens::Scale(t, s, TimeBack / 4).SetEase(engine::Ease::Linear))
        .Append(Tweens::Scale(t, Planar(scaleSmall), TimeBack / 2).SetEase(engine::Ease::Linear))
        .Append(Tweens::Scale(t, s, TimeBack / 4).SetEase(engine::Ease::Linear))
        .SetTarget(gameObject());
}

void EFPopupBtn::ScaleAndFadeTatTy() {
    engine::Transform* t = transform();
    const Vec3 s = t->localScale();
    // A slight pulse from the current scale, without starting at zero. Its times are fixed at 0.35
    // seconds together and don't follow TimeBack.
    Tweens::NewSequence()
        .Append(Tweens::Scale(t, s * 1.01f, 0.15f).SetEase(engine::Ease::Linear))
        .Append(Tweens::Scale(t, s * 0.995f, 0.1f).SetEase(engine::Ease::Linear))
        .Append(Tweens::Scale(t, s, 0.1f).SetEase(engine::Ease::Linear))
        .SetTarget(gameObject());
}

void EFPopupBtn::FadeIn(GameObject* ob, float duration) {
    auto* group = ob->GetComponent<engine::CanvasGroup>();
    // A part without a CanvasGroup can't fade, so it shows at full strength as soon as it has a
    // scale.
    if (!group) return;
    group->SetAlpha(0);
    Tweens::Fade(group, 1.f, duration).SetTarget(ob);
}

void EFPopupBtn::FadeOut(GameObject* ob, float duration) {
    auto* group = ob->GetComponent<engine::CanvasGroup>();
    if (!group) return;
    group->SetAlpha(1);
    Tweens::Fade(group, 0.f, duration).SetTarget(ob);
}

void EFPopupBtn::Rotion(GameObject* ob, float duration) {
    const Vec3 angles = ob->transform()->localEulerAngles();
    // The part is turned half a circle away first, so the tween ends on the angles it was placed
    // with: from z = 30 it jumps to 210 and turns back to 30.
    ob->transform()->SetLocalEulerAngles({angles.x, angles.y, angles.z + 180.f});
    Tweens::LocalRotate(ob->transform(), angles, duration, engine::RotateMode::Fast).SetTarget(ob);
}

void EFPopupBtn::LightbtnEF() {
    // The repeat ends itself once the popup or one of its parents is hidden; OnEnable sets it up
    // again.
    if (!gameObject()->activeInHierarchy()) {
        CancelInvoke("LightbtnEF");
        return;
    }
    for (const Light& light : LightBtn)
        if (light.LightEfBtn && light.LightEfBtn->GetComponent<engine::Graphic>())
            StartRoutine(RunLightBtns(light.LightEfBtn, ShowPageFull ? light.durationShowFull : light.duration));
}

engine::Routine EFPopupBtn::RunLightBtns(Handle<GameObject> ob, float duration) {
    // The current position counts as the rest point, so a sweep has to begin with the light at
    // rest. After the delay it moves RangeRunLight along x and then jumps back here.
    const Vec3 p = ob->transform()->localPosition();
    if (auto* image = ob->GetComponent<engine::Graphic>()) {
        image->SetColorAlpha(0.3f);
    }
    co_await engine::Wait(duration);
    if (!ob) co_return;
    Handle<GameObject> light = ob;
    Tweens::LocalMoveX(ob->transform(), p.x + RangeRunLight, timerunLight)
        .SetUpdate(true)
        .SetTarget(ob.get())
        .OnComplete([light, p] {
            if (light) light->transform()->SetLocalPosition(p);
        });
}

void EFPopupBtn::GetPosDefaul() {
    // Recorded once in the component's life, so later openings can't mistake a part's place in
    // mid-flight for its rest point.
    if (restRecorded_) return;
    restRecorded_ = true;
    auto rest = [](const Handle<GameObject>& ob) {
        // A missing part still takes a slot, holding (0, 0), so the indexes keep matching the
        // entries in SetPosDefaul.
        return ob ? ob->transform()->localPosition().xy() : Vec2{};
    };
    for (const PageEF& e : Page) localPositionDefaul.push_back(rest(e.page));
    for (const ButtonTrigerEF& e : EventTriggers) localPosBtnTrigerDefaul.push_back(rest(e.BtnEvenTriger));
    for (const ButtonEF& e : Btn) localPosBtnDefaul.push_back(rest(e.Btn));
}

void EFPopupBtn::SetPosDefaul() {
    auto put = [](const Handle<GameObject>& ob, Vec2 at) {
        if (ob) ob->transform()->SetLocalPosition(Planar(at));
    };
    for (size_t i = 0; i < Page.size() && i < localPositionDefaul.size(); ++i) put(Page[i].page, localPositionDefaul[i]);
    for (size_t i = 0; i < EventTriggers.size() && i < localPosBtnTrigerDefaul.size(); ++i)
        put(EventTriggers[i].BtnEvenTriger, localPosBtnTrigerDefaul[i]);
    for (size_t i = 0; i < Btn.size() && i < localPosBtnDefaul.size(); ++i) put(Btn[i].Btn, localPosBtnDefaul[i]);
}

void EFPopupBtn::GetPosDefaulLight() {
    // A filled list is kept, so the values of the first opening with lights stay valid for later
    // ones.
    if (!PosLightDefaul.empty()) return;
    for (const Light& light : LightBtn)
        PosLightDefaul.push_back(light.LightEfBtn ? light.LightEfBtn->transform()->localPosition().x : 0.f);
}

void EFPopupBtn::SetPosDefaulLight() {
    for (size_t i = 0; i < LightBtn.size() && i < PosLightDefaul.size(); ++i)
        if (LightBtn[i].LightEfBtn) LightBtn[i].LightEfBtn->transform()->SetLocalPosition(Planar(PosLightDefaul[i], 0));
}

void EFPopupBtn::ReCallShowPopup() {
    // Set before the parts start, since MoveBtn reads it to pick the duration for Show.
    ShowPageFull = true;
    MoveBtnAndAddEvent();
    // The lights go back first because RunLightBtns takes the position it finds as the rest point.
    SetPosDefaulLight();
    for (const Light& light : LightBtn)
        if (light.LightEfBtn && light.LightEfBtn->GetComponent<engine::Graphic>())
            StartRoutine(RunLightBtns(light.LightEfBtn, light.durationShowFull));
}

void EFPopupBtn::RunEffectClose() {
    for (const PageEF& e : Page) StartRoutine(EffectClose(e.moveType, e.page, e.duration));
}

engine::Routine EFPopupBtn::EffectClose(MoveType moveType, Handle<GameObject> ob, float duration) {
    // Only an active page of kind FaceIn_Out can close the popup; for other pages the HideCombo
    // event has no effect.
    if (!Active(ob) || moveType != MoveType::FaceIn_Out) co_return;
    FadeOut(ob.get(), duration);
    co_await engine::Wait(duration);
    // This hides the whole popup, and OnDisable then stops the remaining routines. With two such
    // pages of 0.2 and 0.5 seconds, the popup is gone after 0.2.
    gameObject()->SetActive(false);
}

void EFPopupBtn::HidePopup() {
    engine::Transform* t = transform();
    // Read before the jump to 1.02, so the popup shrinks to half the scale it had: from 1 it jumps
    // to 1.02 and then goes to 0.5 in 0.15 seconds.
    const Vec3 s = t->localScale();
    t->SetLocalScale(Planar(1.02f, 1.02f));
    Tweens::Scale(t, s * 0.5f, 0.15f).SetEase(engine::Ease::Linear).SetTarget(gameObject());
    if (auto* group = gameObject()->GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(0.5f);
        Tweens::Fade(group, 0.f, 0.2f).SetEase(engine::Ease::Linear).SetTarget(gameObject());
    }
}

void EFPopupBtn::StopListening() {
    // Both OnDisable and OnDestroy come here, and the flag turns the second call into a no-op.
    if (!listening_) return;
    EventDispatcher::Instance().RemoveListener<EventName::HideCombo>(EVENT_HANDLER(RunEffectClose));
    listening_ = false;
}

void EFPopupBtn::OnDisable() {
    if (HideCV) HidePopup();
    SetPosDefaul();
    SetPosDefaulLight();
    StopListening();
    // Cleared so that the next opening waits for its own ScalePopup instead of passing on the old
    // result.
    CompleteCorotine = false;
    StopAllRoutines();
    CancelInvoke();
}

void EFPopupBtn::OnDestroy() {
    StopListening();
    StopAllRoutines();
    CancelInvoke();
}
