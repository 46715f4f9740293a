/*
 * Plays a feature tutorial as a scripted sequence: FeatureScript supplies each step's behaviour,
 * while the row at the same index of the "MoreTutorialGP" table supplies its bubble and pointer
 * scale. InitStep checks that the kind may start and launches RunStep, a routine that waits, then
 * hands the step to Show to set up the overlay. A tap comes back through Tap, which records keys,
 * runs the action and starts RunStep for the next step. Update watches meanwhile for foreign
 * popups, steps that end by themselves and missing targets. Finish records the done keys and calls
 * End, which releases the overlay; End alone records nothing.
 */
#include "tutorial/MoreTutorialBase.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingTutorial.h"
#include "data/database/ConnectDB.h"
#include "data/store/GameData.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "engine/core/JsonParse.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonNumbers.h"
#include "engine/l10n/Localization.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "core/ui/UIController.h"
#include "map/MiniTopbar.h"
#include "tutorial/BaseTutorial.h"
#include "tutorial/TutorialManage.h"

namespace {

// A number that does not fit the field (1e300 in an int) reads as the fallback.
template <class T> T Read(const nlohmann::json& row, const char* key, T fallback) {
    auto it = row.find(key);
    if (it == row.end()) return fallback;
    T out = fallback;
    // The target type is chosen at compile time. A string field holding a number or null gives the
    // fallback, because get would throw on the wrong type.
    if constexpr (std::is_same_v<T, std::string>) return it->is_string() ? it->get<std::string>() : fallback;
    else if constexpr (std::is_same_v<T, int>) return engine::ReadNumberAsInt(*it, out) ? out : fallback;
    else if constexpr (std::is_same_v<T, float>) return engine::ReadNumberAsFloat(*it, out) ? out : fallback;
    else return engine::ReadNumberAsDouble(*it, out) ? out : fallback;
}

bool Recorded(const std::string& key) { return GameSettingTutorial::HasTutorial(key); }

}  // namespace

// Tolerates bad data piece by piece: an entry that is not an object is dropped, a missing field
// takes its default, and an entry without a step array is kept with no steps.
MoreTutorial MoreTutorial::Parse(std::string_view text) {
    MoreTutorial table;
    const nlohmann::json doc = engine::ParseJson(text);
    if (!doc.is_array()) {
        engine::Log::Error("MoreTutorialGP: the table is not a JSON array; feature tutorials show no bubbles");
        return table;
    }
    for (const nlohmann::json& entry : doc) {
        if (!entry.is_object()) continue;
        ::MyArray item;
        item.Type = Read<std::string>(entry, "Type", "");
        if (auto steps = entry.find("StepTutorial"); steps != entry.end() && steps->is_array())
            for (const nlohmann::json& row : *steps) {
                if (!row.is_object()) {
                    // A malformed row still takes up its place with default values. Rows are
                    // matched to script steps by index, so dropping row 1 would give step 1 the
                    // bubble of step 2.
                    item.StepTutorial.emplace_back();
                    continue;
                }
                ::StepTutorial s;
                s.ShowConverstion = Read<int>(row, "ShowConverstion", 0);
                s.converPosx = Read<double>(row, "converPosx", 0);
                s.converPosy = Read<float>(row, "converPosy", 0);
                s.Text = Read<std::string>(row, "Text", "");
                s.dir = Read<float>(row, "dir", 1);
                s.ScaleTarget1x = Read<double>(row, "ScaleTarget1x", 1);
                s.ScaleTarget1y = Read<double>(row, "ScaleTarget1y", 1);
                item.StepTutorial.push_back(std::move(s));
            }
        table.MyArray.push_back(std::move(item));
    }
    return table;
}

// Only reads state, so it can be asked before a component exists. A kind without steps never
// starts, one recorded done key is enough to refuse, and an unlockLevel of 0 means no level is
// required.
bool MoreTutorialBase::CanStart(TypeMoreTutorial kind) {
    if (kind == TypeMoreTutorial::NONE) return false;
    const FeatureScript script = Script(kind);
    if (script.steps.empty()) return false;
    for (const std::string& key : script.doneKeys)
        if (Recorded(key)) return false;
    if (script.unlockLevel > 0 && GameData::OnGetLevel(GameSetting::IDWorldMap) < script.unlockLevel) return false;
    // One tutorial at a time: a second would fight the first over the overlay.
    if (TutorialManage* overlay = TutorialManage::Instance(); overlay && overlay->isTutorial) return false;
    for (BaseTutorial* level : engine::FindObjectsOfType<BaseTutorial>())
        if (level->running()) return false;
    // The component being started is in this search too, but does not block itself because
    // InitStep sets running_ only after this check.
    for (MoreTutorialBase* feature : engine::FindObjectsOfType<MoreTutorialBase>())
        if (feature->running()) return false;
    return true;
}

void MoreTutorialBase::InitStep(TypeMoreTutorial kind) {
    type = kind;
    TusName = std::string(EnumName(kind));
    if (!CanStart(kind)) {
        engine::Log::Info("MoreTutorialBase: " + TusName + " is done or waits for another tutorial; not started");
        // running_ is still false here, so OnDestroy will not call End and clear the overlay under
        // the tutorial that caused the refusal.
        engine::Destroy(this);
        return;
    }
    script_ = Script(kind);
    LoadTutorials(kind);
    TutorialManage* overlay = TutorialManage::Instance();
    if (overlay) {
        overlay->OnClear();
        overlay->SetBlockInput(script_.blocksInput, nullptr);
        if (kind == TypeMoreTutorial::TutorialBurn) overlay->TutorialBurn = true;
    }
    step = 0;
    running_ = true;
    // Popups already open at the start count as the lesson's own; otherwise WatchPopups would hide
    // the overlay because of the very screen the lesson begins on.
    ownPopups_.clear();
    for (engine::GameObject* popup : OpenPopups()) ownPopups_.emplace_back(popup);
    MyFirebaseTracking::TrackTutorial(step, TusName, 0);
    // A kind started past its opening skips it as a step does: the skip is tracked too.
    if (script_.firstStep > 0) {
        step = script_.firstStep;
        MyFirebaseTracking::TrackTutorial(step, TusName, 0);
    }
    StartRoutine(RunStep());
}

// Tutorial points into myDeserializedCla, so it is reset as soon as the table is replaced and must
// not be kept across another load. The first entry with the kind's name wins; when none matches,
// Tutorial stays null and CheckNullTut stops the run.
void MoreTutorialBase::LoadTutorials(TypeMoreTutorial kind) {
    myDeserializedCla = MoreTutorial::Parse(ConnectDB::LoadFileJson("MoreTutorialGP"));
    Tutorial = nullptr;
    const std::string_view name = EnumName(kind);
    for (size_t i = 0; i < myDeserializedCla.MyArray.size(); ++i)
        if (myDeserializedCla.MyArray[i].Type == name) {
            Tutorial = &myDeserializedCla.MyArray[i];
            idTut = static_cast<int>(i);
            return;
        }
}

// True means the current step has no table row, and the overlay has then been cleared as a side
// effect. With three rows, steps 0 to 2 pass and step 3 or -1 does not.
bool MoreTutorialBase::CheckNullTut() {
    if (Tutorial && step >= 0 && step < static_cast<int>(Tutorial->StepTutorial.size())) return false;
    if (TutorialManage* overlay = TutorialManage::Instance()) overlay->OnClear();
    return true;
}

// Copies the current row into the members that Show reads next: converPos, Text, dir and
// scaleCircel. Without a row they keep the previous step's values.
void MoreTutorialBase::LoadDataStep() {
    if (CheckNullTut()) return;
    const ::StepTutorial& row = Tutorial->StepTutorial[static_cast<size_t>(step)];
    showconversion = row.ShowConverstion;
    converPos = {static_cast<float>(row.converPosx), row.converPosy, 0};
    TutorialManage* overlay = TutorialManage::Instance();
    if (overlay) overlay->isTutorial = true;
    Text = engine::Localization::GetTranslation(row.Text);
    dir = row.dir;
    scaleCircel = {static_cast<float>(row.ScaleTarget1x), static_cast<float>(row.ScaleTarget1y), 0};
    // Only the value 1 shows the bubble from here; for other values Show can still force it
    // through the step's own settings.
    if (showconversion == 1 && overlay) overlay->SetConversation(converPos, Text, dir, 0, false, nullptr);
}

// Each run takes a new generation number. After its waits it compares that number with generation_
// and quits if a later run or End has moved it on, so a superseded routine cannot show an old
// step.
engine::Routine MoreTutorialBase::RunStep() {
    const int generation = ++generation_;
    // Both the script and the table must cover the step. If either runs short, the tutorial ends
    // without recording its done keys, and the component stays on its host, idle.
    if (step < 0 || step >= static_cast<int>(script_.steps.size()) || CheckNullTut()) {
        End();
        co_return;
    }
    // This reference is held across the waits below, so script_ must not be replaced while a
    // routine is suspended.
    const FeatureStep& s = script_.steps[static_cast<size_t>(step)];
    if (TutorialManage* overlay = TutorialManage::Instance()) overlay->SetBlockInput(script_.blocksInput, nullptr);
    co_await engine::NextFrame();
    if (s.wait > 0) co_await engine::Wait(s.wait);
    if (s.until) {
        float waited = 0;
        while (!s.until()) {
            if (waited >= TutorialManage::TargetTimeout) {
                engine::Log::Warning("MoreTutorialBase: " + TusName + " waited in vain for step " + std::to_string(step) +
                                     "; the tutorial is recorded done");
                Finish();
                co_return;
            }
            co_await engine::NextFrame();
            waited += engine::Time::deltaTime;
        }
    }
    if (!running_ || generation != generation_) co_return;
    if (s.before) s.before(*this);
    if (s.waitAfter > 0) co_await engine::Wait(s.waitAfter);
    // Checked again because the tutorial can end or move on during waitAfter, or through the
    // before function itself.
    if (!running_ || generation != generation_) co_return;
    // Passing over a step records none of its keys and runs none of its action. The next step gets
    // a fresh routine with its own waits, and this one ends.
    if (s.pass && s.pass()) {
        step += 1;
        MyFirebaseTracking::TrackTutorial(step, TusName, 0);
        StartRoutine(RunStep());
        co_return;
    }
    // Judged after before and both waits, so it sees the screen as the player would. Without
    // skipRecords the done keys stay unwritten and CanStart may allow the kind again later.
    if (s.skip && s.skip()) {
        engine::Log::Info("MoreTutorialBase: " + TusName + " ends before step " + std::to_string(step) +
                          (s.skipRecords ? "; its place has nothing to do, the tutorial is recorded done"
                                         : "; what it would teach is gone"));
        if (s.skipRecords) {
            Finish();
        } else {
            End();
            engine::Destroy(this);
        }
        co_return;
    }
    Show(s);
}

// Order matters: LoadDataStep fills the members from the row, then bubbleTerm replaces the text,
// then bubble rewrites the result. Input, pointers, hand and mask follow, and shown comes last
// because it adjusts pieces that must already be up.
void MoreTutorialBase::Show(const FeatureStep& s) {
    TutorialManage* overlay = TutorialManage::Instance();
    if (!overlay) return;
    missingFor_ = 0.f;
    stepUp_ = true;
    // What the tap that led here opens may still be on its way in.
    if (adoptFor_ > 0.f) adoptFor_ = std::max(adoptFor_, 1.f);
    LoadDataStep();
    if (!s.bubbleTerm.empty()) Text = engine::Localization::GetTranslation(s.bubbleTerm);
    if (s.bubble) Text = s.bubble(Text);
    if (s.showBubble || s.bubble || !s.bubbleTerm.empty()) overlay->SetConversation(converPos, Text, dir, 0, false, nullptr);
    const PosTarget target = s.where ? s.where() : s.target;
    const int at = step;
    // The callback holds a handle and the step number instead of a bare pointer. A tap arriving
    // after the component is gone does nothing, and one meant for an earlier step is turned away
    // by Tap.
    auto tap = [self = engine::Handle<MoreTutorialBase>(this), at] {
        if (self) self->Tap(at);
    };
    // Such a step returns before any pointer or mask is set, so its pointer, hand and shown
    // settings have no effect. showing_ makes Update poll doneWhen.
    if (s.doneWhen) {
        // The player acts on the screen itself; the bubble only explains.
        overlay->SetBlockInput(false, nullptr);
        overlay->isTutorial = true;
        showing_ = true;
        return;
    }
    std::function<void()> panel;
    if (s.tapAnywhere) panel = tap;
    else if (s.elsewhereEnds)
        panel = [self = engine::Handle<MoreTutorialBase>(this), at] {
            if (self) self->TapElsewhere(at);
        };
    overlay->SetBlockInput(true, panel);
    auto point = [&](FeatureStep::Pointer pointer, PosTarget place, float factor) {
        // The row's scale is multiplied by the step's factor: a row value of 1.5 with a factor of
        // 0.5 gives 0.75. Both pointers start from the same row scale.
        const engine::Vec3 scale{scaleCircel.x * factor, scaleCircel.y * factor, scaleCircel.z * factor};
        switch (pointer) {
            case FeatureStep::Pointer::Circle: overlay->SetCircle1(scale, place, nullptr); break;
            case FeatureStep::Pointer::Circle2: overlay->SetCircle2(scale, place, nullptr); break;
            case FeatureStep::Pointer::Button: overlay->SetButton(scale, place, nullptr); break;
            case FeatureStep::Pointer::TimeWait: overlay->SetTimeWait(scale, place, nullptr); break;
            case FeatureStep::Pointer::None: break;
        }
    };
    point(s.pointer, target, s.scale);
    point(s.pointer2, s.target2, s.scale2);
    if (s.hand) overlay->SetHand(s.handTarget != PosTarget::NONE ? s.handTarget : target, nullptr, type == TypeMoreTutorial::TutorialBurn ? 2 : 1);
    // With tapAnywhere the full-screen panel already carries the tap, so the target gets no
    // callback of its own.
    overlay->SetTarget(s.mask, s.tapAnywhere ? nullptr : std::function<void()>(tap));
    overlay->isTutorial = true;
    if (s.shown) s.shown(*this);
}

// Moves the lesson on from step at. A second tap on the same step is ignored once step has
// changed, so one step cannot advance the run twice.
void MoreTutorialBase::Tap(int at) {
    if (!running_ || at != step || step >= static_cast<int>(script_.steps.size())) return;
    showing_ = false;
    stepUp_ = false;
    adoptFor_ = 2.f;
    // Taken as a copy, so the step's functions stay valid whatever the action does to script_.
    const FeatureStep s = script_.steps[static_cast<size_t>(step)];
    bool acted = false;
    if (s.keep) {
        if (s.action) s.action(*this);
        if (!running_) return;
        // While keep holds, nothing is cleared or recorded and step is left alone here. The
        // decoration tutorial relies on this: its action raises an event whose handler,
        // SellectOption, advances the run, and going on from here would advance it again.
        if (s.keep()) return;
        acted = true;
    }
    if (TutorialManage* overlay = TutorialManage::Instance()) overlay->OnClear();
    for (const std::string& key : s.keys) GameSettingTutorial::SetTutorial(key, 1);
    // pickNext has priority, then an explicit next, then the following step. From step 2, a next
    // of -1 leads to 3 and a next of 5 leads to 5.
    const int next = s.pickNext ? s.pickNext() : s.next >= 0 ? s.next : step + 1;
    if (next >= static_cast<int>(script_.steps.size())) {
        // On the last step the tutorial is recorded and the overlay released before the action
        // runs. An action that needs the lesson still running must set keep, which moves it ahead
        // of this.
        Finish();
        if (s.action && !acted) s.action(*this);
        return;
    }
    if (s.action && !acted) s.action(*this);
    // The action may have ended the tutorial; starting another step would bring the overlay back
    // after End released it.
    if (!running_) return;
    step = next;
    MyFirebaseTracking::TrackTutorial(step, TusName, 0);
    StartRoutine(RunStep());
}

// Ends the whole tutorial, not just the step: the step's keys and the script's done keys are
// recorded and later steps are not played.
void MoreTutorialBase::TapElsewhere(int at) {
    if (!running_ || at != step || step >= static_cast<int>(script_.steps.size())) return;
    showing_ = false;
    for (const std::string& key : script_.steps[static_cast<size_t>(step)].keys) GameSettingTutorial::SetTutorial(key, 1);
    Finish();
}

// Looks only at direct children of the popup parent that are active in the hierarchy; without a UI
// controller or parent the list is empty.
std::vector<engine::GameObject*> MoreTutorialBase::OpenPopups() {
    std::vector<engine::GameObject*> open;
    UIController* ui = UIController::Instance();
    engine::Transform* canvas = ui ? ui->PopupParent() : nullptr;
    if (!canvas) return open;
    for (int i = 0; i < canvas->childCount(); ++i) {
        engine::GameObject* child = canvas->GetChild(i)->gameObject();
        if (!child->activeInHierarchy() || child->GetComponent<MiniTopbar>()) continue;
        open.push_back(child);
    }
    return open;
}

void MoreTutorialBase::WatchPopups() {
    std::erase_if(ownPopups_, [](const engine::Handle<engine::GameObject>& popup) { return !popup; });
    // Between a tap and the next step the lesson itself is opening screens.
    const bool adopting = adoptFor_ > 0.f || (!stepUp_ && step > 0);
    // The window counts down only while a step is up. A tap sets 2 seconds; if the next step needs
    // 3 seconds to appear, the full 2 are still left when it does.
    if (adoptFor_ > 0.f && stepUp_) adoptFor_ -= engine::Time::unscaledDeltaTime;
    bool foreign = false;
    for (engine::GameObject* popup : OpenPopups()) {
        const bool own = std::any_of(ownPopups_.begin(), ownPopups_.end(), [&](const auto& h) { return h.get() == popup; });
        if (own) continue;
        if (adopting) ownPopups_.emplace_back(popup);
        else foreign = true;
    }
    SetHidden(foreign);
}

// WatchPopups calls this every frame, so an unchanged state returns early. Hiding goes through a
// CanvasGroup, which leaves the overlay's objects active and the step in place for when the popup
// closes.
void MoreTutorialBase::SetHidden(bool hidden) {
    if (hidden == hidden_) return;
    TutorialManage* overlay = TutorialManage::Instance();
    if (!overlay) {
        hidden_ = false;
        return;
    }
    hidden_ = hidden;
    engine::CanvasGroup* group = overlay->gameObject()->GetComponent<engine::CanvasGroup>();
    if (!group) group = overlay->gameObject()->AddComponent<engine::CanvasGroup>();
    // Hidden, it lets every tap through to the popup the player opened.
    group->SetAlpha(hidden ? 0.f : 1.f);
    group->blocksRaycasts = !hidden;
    group->interactable = !hidden;
}

void MoreTutorialBase::Update() {
    if (!running_) return;
    WatchPopups();
    if (showing_ && step < static_cast<int>(script_.steps.size())) {
        const FeatureStep& s = script_.steps[static_cast<size_t>(step)];
        if (s.doneWhen && s.doneWhen()) {
            showing_ = false;
            // A step that ends by itself goes through the same path as a tap, so its keys, action
            // and choice of next step are handled alike.
            Tap(step);
            return;
        }
    }
    TutorialManage* overlay = TutorialManage::Instance();
    if (!overlay || !overlay->StepTargetMissing()) {
        // The time must be unbroken: one frame with the target present starts the count again.
        missingFor_ = 0.f;
        return;
    }
    missingFor_ += engine::Time::deltaTime;
    if (missingFor_ < TutorialManage::TargetTimeout) return;
    engine::Log::Warning("MoreTutorialBase: step " + std::to_string(step) + " of " + TusName +
                         " points at a place that never showed; the tutorial is recorded done");
    Finish();
}

// The running_ check makes a repeated call harmless. The done keys are written before End so that
// onEnd already sees the tutorial as recorded.
void MoreTutorialBase::Finish() {
    if (!running_) return;
    for (const std::string& key : script_.doneKeys) GameSettingTutorial::SetTutorial(key, 1);
    End();
    if (!script_.keepsComponent) engine::Destroy(this);
}

// Raising generation_ stops a routine still waiting at its next check. The overlay is made visible
// again first, since its CanvasGroup outlives this tutorial and would otherwise leave the next one
// invisible.
void MoreTutorialBase::End() {
    running_ = false;
    ++generation_;
    SetHidden(false);
    if (script_.onEnd) script_.onEnd();
    if (TutorialManage* overlay = TutorialManage::Instance()) {
        overlay->OnClear();
        overlay->isTutorial = false;
        overlay->DontMoveCus = false;
        if (type == TypeMoreTutorial::TutorialBurn || type == TypeMoreTutorial::TutorialBurnLevel) overlay->TutorialBurn = false;
    }
}

void MoreTutorialBase::OnDestroy() {
    // Only a decoration run resumed through continueTut adds this listener, but each component
    // passes here, whatever its kind.
    EventDispatcher::Instance().RemoveListener<EventName::EventTutDecorate>(EVENT_HANDLER(SellectOption));
    // Left early (scene change, quit): nothing may stay frozen behind the tutorial's flags.
    if (running_) End();
}

// handTarget stays NONE, so the hand lands on the pointer's target, and next stays -1, so the tap
// leads to the following step.
FeatureStep FeatureStep::Highlight(Pointer pointer, PosTarget target, UIFocusTypeGM mask, float wait, float scale) {
    FeatureStep s;
    s.wait = wait;
    s.pointer = pointer;
    s.target = target;
    s.scale = scale;
    s.hand = true;
    s.mask = mask;
    return s;
}

// No pointer, hand or mask is set, so what the player sees is the bubble, and that appears only if
// the row or the step asks for it.
FeatureStep FeatureStep::TapAnywhere(float wait) {
    FeatureStep s;
    s.wait = wait;
    s.tapAnywhere = true;
    return s;
}
