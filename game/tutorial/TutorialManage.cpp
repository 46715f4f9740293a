/*
 * Runs the tutorial overlay. A step is built from chained Set calls; the pointer and bubble
 * setters place their piece, raise isTutorial and call Arrange, so the layout is recomputed
 * whichever comes last. Update watches the placed slots, hides the step's pieces when a target's
 * object vanishes and retries missing places on a timer. Taps on the block panel reach the step's
 * callback only after a short delay. OnClear empties the slots, mask, bubble and callback but
 * leaves the flags to its callers.
 */
#include "tutorial/TutorialManage.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <vector>

#include "core/state/GameSetting.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/kitchen/StorageBase.h"
#include "level/play/BarClick.h"
#include "level/play/GameManage.h"
#include "tutorial/ItemTutorialBase.h"
#include "tutorial/TargetTutorial.h"

REGISTER_COMPONENT(TutorialManage);

namespace {
// Listed in the order of the Slot enum, because Awake uses the same index for both: entry 3 is
// "Hand" and Slot::Hand is 3. Reordering one without the other would bind pointers to the wrong
// slots.
constexpr const char* SlotNames[] = {"Circle1", "Circle2", "Button", "Hand", "TimeWait", "Circle3"};
// A missing place is looked for again this often, so a popup that opens late still gets its pointer.
constexpr float RetrySeconds = 0.25f;
// Room left between the bubble and what it must not cover, in canvas units.
constexpr float BubbleMargin = 16.f;

// Tests the whole hierarchy, so an object under a closed popup counts as hidden even when its own
// active flag is still set.
bool Shown(const engine::GameObject* go) { return go && !go->IsDestroyed() && go->activeInHierarchy(); }

// Needs more than half a unit of shared width and height, so edges that merely touch do not count.
// Spans 0 to 10 and 9.6 to 20 share 0.4 and are apart; 0 to 10 and 9 to 20 share 1 and overlap if
// the other axis does too.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return std::min(a.xMax(), b.xMax()) - std::max(a.x, b.x) > 0.5f && std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y) > 0.5f;
}

// Allows half a unit of slack on each side: a right edge at 100.4 still fits a screen that ends at
// 100.
bool Inside(const engine::Rect& r, const engine::Rect& screen) {
    return r.x >= screen.x - 0.5f && r.xMax() <= screen.xMax() + 0.5f && r.y >= screen.y - 0.5f && r.yMax() <= screen.yMax() + 0.5f;
}

engine::Rect Moved(engine::Rect r, engine::Vec2 by) {
    r.x += by.x;
    r.y += by.y;
    return r;
}

// The screen rectangle of the user-interface object a placed pointer found; false for world objects.
bool TargetRect(const PositionTarget* slot, engine::Rect& out) {
    if (!slot || !slot->gameObject()->activeSelf() || !slot->found) return false;
    const engine::GameObject* go = slot->targetObject.get();
    if (!Shown(go) || !go->rectTransform()) return false;
    out = go->rectTransform()->WorldRect();
    // A rectangle without area gives the hand no edge to point at and the bubble nothing to avoid.
    return out.width > 0 && out.height > 0;
}

// What the bubble draws: its panel and the pictures on it (the character stands out above it).
bool BubbleBounds(const ConversationTutorial& bubble, engine::Rect& out) {
    if (!Shown(bubble.panel.get())) return false;
    bool any = false;
    for (engine::Image* image : bubble.panel->GetComponentsInChildren<engine::Image>()) {
        engine::RectTransform* rt = image->enabled() ? image->gameObject()->rectTransform() : nullptr;
        if (!rt) continue;
        const engine::Rect r = rt->WorldRect();
        // The first picture seeds the result; growing from an empty rectangle would wrongly pull
        // the bounds towards the origin.
        if (!any) out = r;
        else {
            // The new corner is worked out first because the size is measured from it: spans 0 to
            // 10 and 5 to 20 give x = 0 and width 20 - 0 = 20.
            const float x = std::min(out.x, r.x), y = std::min(out.y, r.y);
            out = {x, y, std::max(out.xMax(), r.xMax()) - x, std::max(out.yMax(), r.yMax()) - y};
        }
        any = true;
    }
    return any;
}

// The hand's fingertip goes on the middle of the target's lower edge with the hand below it, or,
// with no room below, on the upper edge with the hand turned over above it: the label stays readable.
engine::Rect PointAtEdge(PositionTarget& hand, const engine::Rect& target, const engine::Rect& screen) {
    engine::Transform* focus = hand.GroupFocus.get();
    engine::RectTransform* picture = hand.panel ? hand.panel->rectTransform() : nullptr;
    // The empty rectangle tells Arrange, which tests the width, that no hand was drawn.
    if (!focus || !picture) return {};
    const float z = focus->position().z;
    // Undoes a flip left by an earlier call, so every placement starts with the upright hand.
    picture->SetLocalScale({1, 1, 1});
    picture->SetLocalPosition(hand.panelHome);
    focus->SetPosition({target.center().x, target.y, z});
    engine::Rect drawn = picture->WorldRect();
    // Part of the picture may reach above the fingertip. If the target's lower edge is at 100 and
    // the picture's top at 112, the focus drops by 12 to 88 and the top lands on 100.
    if (drawn.yMax() > target.y) {
        focus->SetPosition({target.center().x, target.y - (drawn.yMax() - target.y), z});
        drawn = picture->WorldRect();
    }
    // The upright hand is kept as long as its lower end stays on screen.
    if (drawn.y >= screen.y) return drawn;
    // Scale and home offset are mirrored together; flipping only the picture would move the
    // fingertip away from the focus point.
    picture->SetLocalScale({1, -1, 1});
    picture->SetLocalPosition({hand.panelHome.x, -hand.panelHome.y, hand.panelHome.z});
    focus->SetPosition({target.center().x, target.yMax(), z});
    drawn = picture->WorldRect();
    // The mirrored correction: with the target's top at 200 and the picture's lower end at 190,
    // the focus rises by 10 to 210.
    if (drawn.y < target.yMax()) {
        focus->SetPosition({target.center().x, target.yMax() + (target.yMax() - drawn.y), z});
        drawn = picture->WorldRect();
    }
    return drawn;
}

// Moves the bubble the least way that uncovers every kept rectangle and stays on screen.
void MoveAside(ConversationTutorial& bubble, const std::vector<engine::Rect>& keep, const engine::Rect& screen, float margin) {
    engine::Rect drawn{};
    if (!BubbleBounds(bubble, drawn)) return;
    auto clear = [&keep](const engine::Rect& r) {
        return std::none_of(keep.begin(), keep.end(), [&r](const engine::Rect& k) { return Overlap(r, k); });
    };
    // A bubble that covers nothing stays exactly where the step asked for it.
    if (clear(drawn)) return;
    std::vector<engine::Vec2> moves;
    // Each kept rectangle offers four moves: just above, below, right and left of it. For one
    // spanning y 100 to 150, a margin of 16 and a bubble from 120 to 180, up is 150 + 16 - 120 =
    // 46 and down is 100 - 16 - 180 = -96.
    for (const engine::Rect& k : keep) {
        moves.push_back({0, k.yMax() + margin - drawn.y});
        moves.push_back({0, k.y - margin - drawn.yMax()});
        moves.push_back({k.xMax() + margin - drawn.x, 0});
        moves.push_back({k.x - margin - drawn.xMax(), 0});
    }
    // Every move runs along one axis, so the sum of the absolute parts is its length. The stable
    // sort keeps the order of insertion on ties, which puts up before down for the same rectangle.
    std::stable_sort(moves.begin(), moves.end(), [](engine::Vec2 a, engine::Vec2 b) {
        return std::abs(a.x) + std::abs(a.y) < std::abs(b.x) + std::abs(b.y);
    });
    // A move that clears its own rectangle may still land on another or leave the screen, so each
    // is tested against all of them. If none passes, the bubble is not moved.
    for (const engine::Vec2 by : moves) {
        const engine::Rect there = Moved(drawn, by);
        if (!clear(there) || !Inside(there, screen)) continue;
        const engine::Vec3 at = bubble.transform()->position();
        // Shifts the transform by the difference, because the drawn bounds need not start at the
        // transform's own position.
        bubble.transform()->SetPosition({at.x + by.x, at.y + by.y, at.z});
        return;
    }
}
}  // namespace

void TutorialManage::Awake() {
    // Forces the next Update to look at the slots, which are only being bound now.
    idleSeen_ = false;
    engine::Transform* root = transform()->Find("Parent");
    // Without a "Parent" child, the overlay's own object serves as the root for the lookups below.
    parent = engine::Handle<engine::GameObject>(root ? root->gameObject() : gameObject());
    engine::Transform* base = parent->transform();
    if (engine::Transform* p = base->Find("PanelBlock")) {
        panelBlock = engine::Handle<engine::GameObject>(p->gameObject());
        if (auto* button = p->gameObject()->GetComponent<engine::Button>())
            button->onClick.AddListener([self = engine::Handle<TutorialManage>(this)] {
                if (self) self->OnClick();
            });
    }
    if (engine::Transform* m = base->Find("Mask")) targetTutorial = engine::Handle<TargetTutorial>(m->gameObject()->GetComponent<TargetTutorial>());
    // A missing child leaves its handle empty; the methods that use slots test for that.
    for (size_t i = 0; i < positionTargets.size(); ++i)
        if (engine::Transform* s = base->Find(SlotNames[i]))
            positionTargets[i] = engine::Handle<PositionTarget>(s->gameObject()->GetComponent<PositionTarget>());
    if (engine::Transform* c = base->Find("Conversation"))
        conversationTutorial = engine::Handle<ConversationTutorial>(c->gameObject()->GetComponent<ConversationTutorial>());
    // The frame's own tint lets the button under it show through.
    if (PositionTarget* frame = SlotAt(ButtonFrame))
        if (engine::Transform* t = frame->transform()->Find("Focus/Image"))
            if (auto* image = t->gameObject()->GetComponent<engine::Image>()) frameAlpha_ = image->color().a;
    // Only these three pieces are mandatory. An absent pointer slot is tolerated and not reported.
    if (!panelBlock || !targetTutorial || !conversationTutorial)
        ReportBindingFailure("TutorialManage: the overlay lacks its block panel, mask or bubble");
}

void TutorialManage::Start() {
    // A step may already have been set up between Awake and Start; clearing then would wipe it.
    if (!isTutorial) OnClear();
}

void TutorialManage::Update() {
    // Between steps every slot is cleared: neither pass below could find anything. Only a placement
    // engages a slot again, so idle slots need no second look until one happens.
    if (idleSeen_ && idleAt_ == PositionTarget::Placements()) return;
    bool engaged = false;
    for (const auto& slot : positionTargets)
        if (const PositionTarget* s = slot.get(); s && (s->found || s->placed != PosTarget::NONE)) engaged = true;
    idleSeen_ = !engaged;
    // Remembers the count that goes with this scan. If the slots were idle at 7, frames are
    // skipped while it stays 7, and the next placement makes the numbers differ and brings the
    // scan back.
    idleAt_ = PositionTarget::Placements();
    if (!engaged) return;
    // Comes before the missing check, so a target that has just vanished counts as missing in this
    // same frame.
    ForgetVanishedTargets();
    if (!StepTargetMissing()) return;
    // Counts down only while a place is missing; at 60 frames a second, 0.25 comes to about 15
    // frames between attempts.
    retryIn_ -= engine::Time::deltaTime;
    if (retryIn_ > 0) return;
    retryIn_ = RetrySeconds;
    // In the loop below, the placement call stands left of the || so that it runs for each missing
    // slot. With the operands swapped, the first success would short-circuit the rest.
    bool placedAny = false;
    for (const auto& slot : positionTargets)
        if (slot && slot->gameObject()->activeSelf() && !slot->found && slot->placed != PosTarget::NONE)
            placedAny = slot->SetPositionTarget(slot->placed) || placedAny;
    if (!placedAny) return;
    // The cover may have been hidden when the target vanished, and the place may have moved, so
    // the mask is shown and its focus added again.
    if (targetTutorial && targetTutorial->shape != UIFocusTypeGM::none) {
        if (targetTutorial->_coverImage) targetTutorial->_coverImage->gameObject()->SetActive(true);
        targetTutorial->AddOneFocus(targetTutorial->shape);
    }
    // Slots still missing keep their focus hidden until a later attempt finds them.
    for (const auto& slot : positionTargets)
        if (slot && slot->found && slot->GroupFocus) slot->GroupFocus->gameObject()->SetActive(true);
    if (conversationTutorial && conversationTutorial->gameObject()->activeSelf() && conversationTutorial->panel)
        conversationTutorial->panel->SetActive(true);
    Arrange();
}

void TutorialManage::ForgetVanishedTargets() {
    bool vanished = false;
    for (const auto& slot : positionTargets) {
        if (!slot || !slot->gameObject()->activeSelf() || !slot->found || !slot->onObject ||
            Shown(slot->targetObject.get()))
            continue;
        // Its screen closed under it: the pointer waits off screen for the place to come back.
        slot->found = false;
        // The placed value stays set: a slot that is placed but not found is what
        // StepTargetMissing reports and what Update tries again.
        slot->onObject = false;
        if (slot->GroupFocus) slot->GroupFocus->gameObject()->SetActive(false);
        vanished = true;
    }
    if (!vanished) return;
    // One vanished target is enough to hide the bubble and the mask, even if other slots still
    // have theirs.
    if (conversationTutorial && conversationTutorial->panel) conversationTutorial->panel->SetActive(false);
    if (targetTutorial && targetTutorial->_coverImage) targetTutorial->_coverImage->gameObject()->SetActive(false);
    // Gives the place a full interval before the first new attempt.
    retryIn_ = RetrySeconds;
}

void TutorialManage::Arrange() {
    engine::RectTransform* area = parent ? parent->rectTransform() : nullptr;
    if (!area) return;
    const engine::Rect screen = area->WorldRect();
    ConversationTutorial* bubble = conversationTutorial.get();
    const bool talking = bubble && bubble->gameObject()->activeInHierarchy();
    // Starts from the requested position each time; otherwise the shifts of repeated calls would
    // add up and the bubble would drift.
    if (talking) bubble->transform()->SetLocalPosition(bubble->requestedPosition);
    std::vector<engine::Rect> keep;
    engine::Rect r{};
    for (int index : {ButtonFrame, Circle1, TimeWaitFrame, Circle2, Circle3})
        if (TargetRect(SlotAt(index), r)) keep.push_back(r);
    PositionTarget* hand = SlotAt(Hand);
    if (hand && Shown(hand->panel.get()) && TargetRect(hand, r)) {
        // The bubble has to avoid both the hand's target and the hand itself, whose rectangle is
        // known only once it has been put on an edge.
        keep.push_back(r);
        const engine::Rect drawn = PointAtEdge(*hand, r, screen);
        if (drawn.width > 0) keep.push_back(drawn);
    }
    // The margin is in canvas units while the rectangles are in world units, so it is scaled: 16
    // at a scale of 0.5 becomes 8.
    if (talking && !keep.empty()) MoveAside(*bubble, keep, screen, BubbleMargin * std::abs(area->lossyScale().y));
}

TutorialManage& TutorialManage::SetBlockInput(bool isBlock, std::function<void()> fn) {
    if (panelBlock) panelBlock->SetActive(isBlock);
    // Restarts the tap delay, so a tap meant for the previous step cannot run this one's callback
    // within click_delay.
    last_tutorial_step_load_time = engine::Time::time;
    callback = std::move(fn);
    return *this;
}

bool TutorialManage::BlockShown() const { return panelBlock && panelBlock->activeInHierarchy(); }

// Mirrors the conditions in OnClick and adds that the panel is visible; change the two together.
bool TutorialManage::BlockAcceptsTap() const {
    return BlockShown() && callback && engine::Time::time - last_tutorial_step_load_time >= click_delay;
}

void TutorialManage::OnClick() {
    if (engine::Time::time - last_tutorial_step_load_time < click_delay || !callback) return;
    // Runs a copy because the callback may itself call SetBlockInput or OnClear, which would
    // replace the stored function while it is executing.
    std::function<void()> run = callback;
    run();
}

// Gives null both for an index out of range and for a slot that was never bound, so callers need a
// single test.
PositionTarget* TutorialManage::SlotAt(int index) const {
    return index >= 0 && index < static_cast<int>(positionTargets.size()) ? positionTargets[static_cast<size_t>(index)].get() : nullptr;
}

void TutorialManage::Place(int index, engine::Vec3 scale, PosTarget target) {
    PositionTarget* slot = SlotAt(index);
    if (slot) {
        // The slot has to be active before Arrange runs, since TargetRect passes over inactive
        // ones.
        slot->gameObject()->SetActive(true);
        slot->OnTutorial(scale, std::any(target), nullptr);
        if (slot->GroupFocus) slot->GroupFocus->gameObject()->SetActive(true);
    }
    // Raised even if the slot is absent or its place was not found; Update keeps looking for the
    // latter.
    isTutorial = true;
    Arrange();
}

void TutorialManage::ClearSlot(int index, bool hide) {
    PositionTarget* slot = SlotAt(index);
    if (!slot) return;
    if (hide) slot->gameObject()->SetActive(false);
    slot->OnClear();
    slot->found = false;
    // Back to NONE so that Update neither retries this slot nor counts it as engaged.
    slot->placed = PosTarget::NONE;
    slot->onObject = false;
    slot->targetObject = {};
}

TutorialManage& TutorialManage::SetCircle1(engine::Vec3 scale, PosTarget target, std::function<void()>) {
    // Drops the previous target and its found state before the new placement.
    ClearCircle1();
    Place(Circle1, scale, target);
    return *this;
}

TutorialManage& TutorialManage::SetCircle2(engine::Vec3 scale, PosTarget target, std::function<void()>) {
    Place(Circle2, scale, target);
    return *this;
}

TutorialManage& TutorialManage::SetCircle3(engine::Vec3 scale, PosTarget target, std::function<void()>) {
    Place(Circle3, scale, target);
    return *this;
}

// The visible tint comes from frameAlpha_, read in Awake, so a normal frame gets it back after an
// invisible one. A scale of exactly 4 is still drawn.
TutorialManage& TutorialManage::SetButton(engine::Vec3 scale, PosTarget target, std::function<void()>) {
    // A frame scaled past 4 marks a whole area and is drawn invisible.
    if (PositionTarget* slot = SlotAt(ButtonFrame))
        if (engine::Transform* frame = slot->transform()->Find("Focus/Image"))
            if (auto* image = frame->gameObject()->GetComponent<engine::Image>())
                image->SetColor(scale.x > 4 ? engine::Color(1, 1, 1, 0) : engine::Color(1, 1, 1, frameAlpha_));
    ClearButton();
    Place(ButtonFrame, scale, target);
    return *this;
}

TutorialManage& TutorialManage::SetTimeWait(engine::Vec3 scale, PosTarget target, std::function<void()>) {
    ClearTimeWait();
    Place(TimeWaitFrame, scale, target);
    return *this;
}

TutorialManage& TutorialManage::SetHand(PosTarget target, std::function<void()>, int i) {
    handAnimation = i == 2 ? "2click" : "Hand1";
    // Must precede Place: Arrange ignores a hand whose panel is hidden, and OnClear hides it.
    if (PositionTarget* slot = SlotAt(Hand); slot && slot->panel) slot->panel->SetActive(true);
    Place(Hand, {1, 1, 1}, target);
    return *this;
}

void TutorialManage::ClearCircle1() { ClearSlot(Circle1, true); }
void TutorialManage::ClearCircle2() { ClearSlot(Circle2, true); }
void TutorialManage::ClearButton() { ClearSlot(ButtonFrame, true); }
void TutorialManage::ClearTimeWait() { ClearSlot(TimeWaitFrame, true); }
// Empties the slot but leaves its object active; the hand's visibility is switched through its
// panel instead.
void TutorialManage::ClearHand() { ClearSlot(Hand, false); }

TutorialManage& TutorialManage::SetConversation(engine::Vec3 position, const std::string& message, float dir, int data,
                                                bool show, std::function<void()> fn) {
    if (ConversationTutorial* bubble = conversationTutorial.get()) {
        bubble->gameObject()->SetActive(true);
        bubble->OnTutorial(position, std::any(data), std::move(fn));
        bubble->OnConversation(message, dir, show);
    }
    isTutorial = true;
    // Comes after OnConversation, so the bubble is measured in the state the new message leaves it
    // in.
    Arrange();
    return *this;
}

void TutorialManage::ClearConverstaion() {
    if (conversationTutorial) conversationTutorial->OnClear();
}

// Unlike the pointer and bubble setters, this neither raises isTutorial nor rearranges the layout.
TutorialManage& TutorialManage::SetTarget(UIFocusTypeGM shape, std::function<void()> fn) {
    if (targetTutorial) targetTutorial->OnTutorial({0, 0, 0}, std::any(shape), std::move(fn));
    return *this;
}

// Can be called repeatedly. It does not change isTutorial, TutorialBurn or DontMoveCus, so a
// caller ending a step lowers those itself.
void TutorialManage::OnClear() {
    if (panelBlock) panelBlock->SetActive(false);
    callback = nullptr;
    // The hand's object is kept active, so its panel has to be switched off separately on the next
    // line.
    for (int i = 0; i < static_cast<int>(positionTargets.size()); ++i) ClearSlot(i, i != Hand);
    if (PositionTarget* hand = SlotAt(Hand); hand && hand->panel) hand->panel->SetActive(false);
    handAnimation.clear();
    ClearConverstaion();
    if (targetTutorial) targetTutorial->OnClear();
}

bool TutorialManage::StepTargetMissing() const {
    // Inactive slots are skipped, so a hidden pointer cannot keep the step waiting.
    for (const auto& slot : positionTargets)
        if (slot && slot->gameObject()->activeSelf() && slot->placed != PosTarget::NONE && !slot->found) return true;
    return false;
}

void TutorialManage::CreateCusTut(int posBar) {
    static constexpr int Outdoor[] = {118, 122, 126, 130};
    // Positions outside 0 to 3 are ignored, which also keeps the table lookup below in range.
    if (posBar < 0 || posBar > 3) return;
    GameManage* level = GameManage::Instance();
    if (!level) return;
    const bool outdoor = GameSetting::_modeMoveCus == ModeMove::MOVE_OUTDOOR;
    // Only the first argument depends on the mode: position 2 passes 126 outdoors and 2 otherwise,
    // with 2 as the second argument either way.
    level->CreateCustomerTus2(outdoor ? Outdoor[posBar] : posBar, posBar);
    // Locks the bar at the same position, provided the level has that many bars and the entry is
    // set.
    if (posBar < static_cast<int>(level->lstBar.size()) && level->lstBar[static_cast<size_t>(posBar)])
        level->lstBar[static_cast<size_t>(posBar)]->IsLock = true;
}

void TutorialManage::InitFoodStorage(int slot, int idFood) {
    GameManage* level = GameManage::Instance();
    // Does nothing without a level or when the level has fewer storages than the slot asks for.
    if (!level || slot >= static_cast<int>(level->lstStorage.size())) return;
    if (StorageBase* storage = level->lstStorage[static_cast<size_t>(slot)].get()) {
        storage->isFull = true;
        storage->InitFoodStorage(idFood);
    }
}

// The method names count from one and the storage list from zero, so this fills entry 0 and the
// next fills entry 1.
void TutorialManage::InitFoodStorge1(int idFood1) { InitFoodStorage(0, idFood1); }
void TutorialManage::InitFoodStorge2(int idFood2) { InitFoodStorage(1, idFood2); }
