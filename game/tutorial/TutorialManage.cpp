#include "tutorial/TutorialManage.h"

#include <any>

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
constexpr const char* SlotNames[] = {"Circle1", "Circle2", "Button", "Hand", "TimeWait", "Circle3"};
// A missing place is looked for again this often, so a popup that opens late still gets its pointer.
constexpr float RetrySeconds = 0.25f;
}  // namespace

void TutorialManage::Awake() {
    engine::Transform* root = transform()->Find("Parent");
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
    for (size_t i = 0; i < positionTargets.size(); ++i)
        if (engine::Transform* s = base->Find(SlotNames[i]))
            positionTargets[i] = engine::Handle<PositionTarget>(s->gameObject()->GetComponent<PositionTarget>());
    if (engine::Transform* c = base->Find("Conversation"))
        conversationTutorial = engine::Handle<ConversationTutorial>(c->gameObject()->GetComponent<ConversationTutorial>());
    // The frame's own tint lets the button under it show through.
    if (PositionTarget* frame = SlotAt(ButtonFrame))
        if (engine::Transform* t = frame->transform()->Find("Focus/Image"))
            if (auto* image = t->gameObject()->GetComponent<engine::Image>()) frameAlpha_ = image->color.a;
    if (!panelBlock || !targetTutorial || !conversationTutorial)
        ReportBindingFailure("TutorialManage: the overlay lacks its block panel, mask or bubble");
}

void TutorialManage::Start() {
    if (!isTutorial) OnClear();
}

void TutorialManage::Update() {
    if (!StepTargetMissing()) return;
    retryIn_ -= engine::Time::deltaTime;
    if (retryIn_ > 0) return;
    retryIn_ = RetrySeconds;
    bool placedAny = false;
    for (const auto& slot : positionTargets)
        if (slot && slot->gameObject()->activeSelf() && !slot->found && slot->placed != PosTarget::NONE)
            placedAny = slot->SetPositionTarget(slot->placed) || placedAny;
    if (placedAny && targetTutorial && targetTutorial->shape != UIFocusTypeGM::none) targetTutorial->AddOneFocus(targetTutorial->shape);
}

TutorialManage& TutorialManage::SetBlockInput(bool isBlock, std::function<void()> fn) {
    if (panelBlock) panelBlock->SetActive(isBlock);
    last_tutorial_step_load_time = engine::Time::time;
    callback = std::move(fn);
    return *this;
}

bool TutorialManage::BlockShown() const { return panelBlock && panelBlock->activeInHierarchy(); }

bool TutorialManage::BlockAcceptsTap() const {
    return BlockShown() && callback && engine::Time::time - last_tutorial_step_load_time >= click_delay;
}

void TutorialManage::OnClick() {
    if (engine::Time::time - last_tutorial_step_load_time < click_delay || !callback) return;
    std::function<void()> run = callback;
    run();
}

PositionTarget* TutorialManage::SlotAt(int index) const {
    return index >= 0 && index < static_cast<int>(positionTargets.size()) ? positionTargets[static_cast<size_t>(index)].get() : nullptr;
}

void TutorialManage::Place(int index, engine::Vec3 scale, PosTarget target) {
    PositionTarget* slot = SlotAt(index);
    if (slot) {
        slot->gameObject()->SetActive(true);
        slot->OnTutorial(scale, std::any(target), nullptr);
    }
    isTutorial = true;
}

void TutorialManage::ClearSlot(int index, bool hide) {
    PositionTarget* slot = SlotAt(index);
    if (!slot) return;
    if (hide) slot->gameObject()->SetActive(false);
    slot->OnClear();
    slot->found = false;
    slot->placed = PosTarget::NONE;
}

TutorialManage& TutorialManage::SetCircle1(engine::Vec3 scale, PosTarget target, std::function<void()>) {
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

TutorialManage& TutorialManage::SetButton(engine::Vec3 scale, PosTarget target, std::function<void()>) {
    // A frame scaled past 4 marks a whole area and is drawn invisible.
    if (PositionTarget* slot = SlotAt(ButtonFrame))
        if (engine::Transform* frame = slot->transform()->Find("Focus/Image"))
            if (auto* image = frame->gameObject()->GetComponent<engine::Image>())
                image->color = scale.x > 4 ? engine::Color(1, 1, 1, 0) : engine::Color(1, 1, 1, frameAlpha_);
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
    if (PositionTarget* slot = SlotAt(Hand); slot && slot->panel) slot->panel->SetActive(true);
    Place(Hand, {1, 1, 1}, target);
    return *this;
}

void TutorialManage::ClearCircle1() { ClearSlot(Circle1, true); }
void TutorialManage::ClearCircle2() { ClearSlot(Circle2, true); }
void TutorialManage::ClearButton() { ClearSlot(ButtonFrame, true); }
void TutorialManage::ClearTimeWait() { ClearSlot(TimeWaitFrame, true); }
void TutorialManage::ClearHand() { ClearSlot(Hand, false); }

TutorialManage& TutorialManage::SetConversation(engine::Vec3 position, const std::string& message, float dir, int data,
                                                bool show, std::function<void()> fn) {
    if (ConversationTutorial* bubble = conversationTutorial.get()) {
        bubble->gameObject()->SetActive(true);
        bubble->OnTutorial(position, std::any(data), std::move(fn));
        bubble->OnConversation(message, dir, show);
    }
    isTutorial = true;
    return *this;
}

void TutorialManage::ClearConverstaion() {
    if (conversationTutorial) conversationTutorial->OnClear();
}

TutorialManage& TutorialManage::SetTarget(UIFocusTypeGM shape, std::function<void()> fn) {
    if (targetTutorial) targetTutorial->OnTutorial({0, 0, 0}, std::any(shape), std::move(fn));
    return *this;
}

void TutorialManage::OnClear() {
    if (panelBlock) panelBlock->SetActive(false);
    callback = nullptr;
    for (int i = 0; i < static_cast<int>(positionTargets.size()); ++i) ClearSlot(i, i != Hand);
    if (PositionTarget* hand = SlotAt(Hand); hand && hand->panel) hand->panel->SetActive(false);
    handAnimation.clear();
    ClearConverstaion();
    if (targetTutorial) targetTutorial->OnClear();
}

bool TutorialManage::StepTargetMissing() const {
    for (const auto& slot : positionTargets)
        if (slot && slot->gameObject()->activeSelf() && slot->placed != PosTarget::NONE && !slot->found) return true;
    return false;
}

void TutorialManage::CreateCusTut(int posBar) {
    static constexpr int Outdoor[] = {118, 122, 126, 130};
    if (posBar < 0 || posBar > 3) return;
    GameManage* level = GameManage::Instance();
    if (!level) return;
    const bool outdoor = GameSetting::_modeMoveCus == ModeMove::MOVE_OUTDOOR;
    level->CreateCustomerTus2(outdoor ? Outdoor[posBar] : posBar, posBar);
    if (posBar < static_cast<int>(level->lstBar.size()) && level->lstBar[static_cast<size_t>(posBar)])
        level->lstBar[static_cast<size_t>(posBar)]->IsLock = true;
}

void TutorialManage::InitFoodStorage(int slot, int idFood) {
    GameManage* level = GameManage::Instance();
    if (!level || slot >= static_cast<int>(level->lstStorage.size())) return;
    if (StorageBase* storage = level->lstStorage[static_cast<size_t>(slot)].get()) {
        storage->isFull = true;
        storage->InitFoodStorage(idFood);
    }
}

void TutorialManage::InitFoodStorge1(int idFood1) { InitFoodStorage(0, idFood1); }
void TutorialManage::InitFoodStorge2(int idFood2) { InitFoodStorage(1, idFood2); }
