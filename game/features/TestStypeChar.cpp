/*
 * Runs a short picture survey: an intro page, then one page per character where the player taps
 * one of two drawings, and a gem reward after the last. idShow ties it together: it is both the
 * character on the page and the number of steps filled in the bar. A pick or a move changes idShow
 * at once; routines then play the slide and call ShowCharacter to redraw the page. The click flag
 * locks picks and moves from the tap until that redraw.
 */
#include "features/TestStypeChar.h"

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/store/DataUtils.h"
#include "data/tracking/ByteBrewTracking.h"
#include "effects/BoxReward2020.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(TestStypeChar);

namespace {
void Click() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
}
// The listener keeps a handle instead of a raw pointer and resolves it at each tap, so a tap that
// comes after the popup is gone does nothing.
template <class F>
void Bind(engine::Button* button, engine::Handle<TestStypeChar> self, F f) {
    if (!button) return;
    button->onClick.AddListener([self, f] {
        if (TestStypeChar* survey = self.get()) (survey->*f)();
    });
}
}  // namespace

void TestStypeChar::Awake() {
    Objsellect = engine::Handle<engine::GameObject>(RequireChild("Main/Intro"));
    ObjectPick = engine::Handle<engine::GameObject>(RequireChild("Main/Pick"));
    objBtnBackSelect = engine::Handle<engine::GameObject>(RequireChild("Main/Pick/BtnBack"));
    imgChar = Require<engine::Image>("Main/Pick/BtnPick");
    imgCharNew = Require<engine::Image>("Main/Pick/BtnPickNew");
    imgChar1 = Require<engine::Image>("Main/Pick/Next/Char");
    imgCharNew1 = Require<engine::Image>("Main/Pick/Next/CharNew");
    btnPick = Require<engine::Button>("Main/Pick/BtnPick");
    btnPickNew = Require<engine::Button>("Main/Pick/BtnPickNew");
    btnGo = Require<engine::Button>("Main/Pick/BtnGo");
    tickDone = engine::Handle<engine::GameObject>(RequireChild("Main/Pick/TickDone"));
    tickDoneNew = engine::Handle<engine::GameObject>(RequireChild("Main/Pick/TickDoneNew"));
    imgBar = Require<engine::Image>("Main/Pick/Bar/Fill");
    BubbleGift = engine::Handle<engine::GameObject>(RequireChild("Main/Pick/BtnGift/Bubble"));
    for (int i = 1; i <= 4; ++i) imgTick.emplace_back(Require<engine::Image>("Main/Pick/Bar/Tick" + std::to_string(i)));
    txtReward.emplace_back(Require<engine::Text>("Main/Intro/Reward"));
    txtReward.emplace_back(Require<engine::Text>("Main/Pick/BtnGift/Bubble/Reward"));
    auto* start = Require<engine::Button>("Main/Intro/BtnStart");
    auto* back = Require<engine::Button>("Main/Pick/BtnBack");
    auto* gift = Require<engine::Button>("Main/Pick/BtnGift");
    auto* close = Require<engine::Button>("Main/BtnClose");
    // The handlers use these handles mostly without testing them, so no listener is added when a
    // binding failed.
    if (bindingFailed()) return;
    // File names count from 1 and indexes from 0: idShow 0 shows char1, idShow 4 shows char5.
    for (int c = 1; c <= Characters; ++c) {
        artChar.push_back("TestChar/char" + std::to_string(c));
        artCharNew.push_back("TestChar/char" + std::to_string(c) + "_new");
    }
    engine::Handle<TestStypeChar> self(this);
    Bind(start, self, &TestStypeChar::OnClickLestGo);
    Bind(btnPick.get(), self, &TestStypeChar::OnClickImgChar);
    Bind(btnPickNew.get(), self, &TestStypeChar::OnClickImgCharNew);
    Bind(back, self, &TestStypeChar::OnClickBackPick);
    Bind(btnGo.get(), self, &TestStypeChar::OnClickGoPick);
    Bind(gift, self, &TestStypeChar::ShowRewardGift);
    Bind(close, self, &TestStypeChar::OnClickClose);
}

void TestStypeChar::OnEnable() {
    PopupBase::OnEnable();
    for (auto& label : txtReward)
        if (label) label->SetText(std::to_string(GameSetting::rewardGemTestChar));
}

void TestStypeChar::OnClickLestGo() {
    Click();
    Objsellect->SetActive(false);
    ObjectPick->SetActive(true);
    idShow = 0;
    UpdateProgress();
    ShowCharacter();
}

// Redraws the page from idShow and the stored answers, and releases the tap lock. After the fifth
// pick idShow is 5, one past the last index, and the early return keeps the art and answer arrays
// from being read out of range.
void TestStypeChar::ShowCharacter() {
    if (idShow > Characters - 1) return;
    click = false;
    const size_t c = static_cast<size_t>(idShow);
    imgChar->SetSprite(artChar[c]);
    imgCharNew->SetSprite(artCharNew[c]);
    tickDone->SetActive(false);
    tickDoneNew->SetActive(false);
    btnPick->gameObject()->SetActive(true);
    btnPickNew->gameObject()->SetActive(true);
    btnGo->gameObject()->SetActive(false);
    // A character answered before shows its tick, hides the button of the drawing already chosen
    // and offers the forward button. The other drawing stays tappable, so the answer can still be
    // changed.
    if (answers[c][0] == 1) {
        tickDone->SetActive(true);
        btnPick->gameObject()->SetActive(false);
        btnGo->gameObject()->SetActive(true);
    } else if (answers[c][1] == 1) {
        tickDoneNew->SetActive(true);
        btnPickNew->gameObject()->SetActive(false);
        btnGo->gameObject()->SetActive(true);
    }
    objBtnBackSelect->SetActive(idShow != 0);
}

void TestStypeChar::Pick(bool newArt) {
    if (click || idShow > Characters - 1) return;
    click = true;
    Click();
    // idShow moves on first, so the answer belongs to idShow - 1: taking the new drawing of the
    // third character moves idShow from 2 to 3 and writes {0, 1} into answers[2]. The whole pair
    // is replaced, so a changed answer never leaves both values at 1.
    idShow += 1;
    answers[static_cast<size_t>(idShow - 1)] = newArt ? std::array<int, 2>{0, 1} : std::array<int, 2>{1, 0};
    PopObject(newArt ? tickDoneNew.get() : tickDone.get());
    (newArt ? btnPickNew : btnPick)->gameObject()->SetActive(false);
    (newArt ? tickDone : tickDoneNew)->SetActive(false);
    (newArt ? btnPick : btnPickNew)->gameObject()->SetActive(true);
    StartRoutine(AfterPick());
    UpdateProgress();
    // Only the fifth pick brings idShow to 5. AfterPick then ends without ShowCharacter, so click
    // stays true and further picks and moves are ignored.
    if (idShow > Characters - 1) StartRoutine(Reward());
}

engine::Routine TestStypeChar::AfterPick() {
    co_await engine::Wait(0.5f);
    if (idShow > Characters - 1) co_return;
    // click is still true during both waits, which keeps idShow steady and the two indexes
    // neighbours.
    const size_t picked = static_cast<size_t>(idShow - 1), next = static_cast<size_t>(idShow);
    imgChar->SetSprite(artChar[picked]);
    imgCharNew->SetSprite(artCharNew[picked]);
    // The second pair of images carries the incoming character while the first still shows the one
    // being left.
    imgChar1->SetSprite(artChar[next]);
    imgCharNew1->SetSprite(artCharNew[next]);
    co_await engine::Wait(TransitionSeconds);
    ShowCharacter();
}

// Steps to a neighbouring character without touching the answers. The range check stops at index
// 4, so a move cannot reach 5, the value that starts the reward.
void TestStypeChar::Move(int step) {
    if (click) return;
    const int target = idShow + step;
    if (target < 0 || target > Characters - 1) return;
    click = true;
    Click();
    const size_t left = static_cast<size_t>(idShow);
    idShow = target;
    UpdateProgress();
    // Set for moves in both directions, so that MarkProgress does not pop a tick as if it had just
    // been earned; MarkProgress clears it again.
    back = true;
    imgChar->SetSprite(artChar[left]);
    imgCharNew->SetSprite(artCharNew[left]);
    imgChar1->SetSprite(artChar[static_cast<size_t>(idShow)]);
    imgCharNew1->SetSprite(artCharNew[static_cast<size_t>(idShow)]);
    StartRoutine(AfterMove());
}

engine::Routine TestStypeChar::AfterMove() {
    co_await engine::Wait(TransitionSeconds);
    ShowCharacter();
}

// The bar fills by idShow over Characters: after two picks it runs to 2 / 5 = 0.4, and stepping
// back shrinks it.
void TestStypeChar::UpdateProgress() {
    engine::Tweens::FillAmount(imgBar.get(), static_cast<float>(idShow) / Characters, 0.5f).SetTarget(imgBar->gameObject());
    StartRoutine(MarkProgress());
}

engine::Routine TestStypeChar::MarkProgress() {
    co_await engine::Wait(0.5f);
    // idShow is read after the wait. At 3 the first three ticks are done and the fourth is plain;
    // all four are rewritten so that a step back also clears ticks.
    for (int i = 1; i <= 4; ++i) imgTick[static_cast<size_t>(i - 1)]->SetSprite(idShow >= i ? sprtickDone : sprtick);
    // Five characters share four ticks, so 0 and 5 have none to pop and would index outside
    // imgTick.
    if (!back && idShow >= 1 && idShow <= 4) PopObject(imgTick[static_cast<size_t>(idShow - 1)]->gameObject());
    back = false;
}

void TestStypeChar::PopObject(engine::GameObject* obj) {
    if (!obj) return;
    obj->SetActive(true);
    engine::Transform* t = obj->transform();
    // The resting scale has to be read before the tween starts, because the second half returns to
    // it. Width and height grow to 1.8 times and shrink back, 1.2 seconds in all.
    const engine::Vec3 size = t->localScale();
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.Append(engine::Tweens::Scale(t, {size.x * 1.8f, size.y * 1.8f, size.z}, 0.6f)).Append(engine::Tweens::Scale(t, size, 0.6f));
    seq.SetTarget(obj);
}

engine::Routine TestStypeChar::Reward() {
    // Sent ahead of the check for an earlier payment, so a repeated survey still reports its
    // answers.
    ByteBrewTracking::TrackTestCharacter(answers[0][0], answers[0][1], answers[1][0], answers[1][1], answers[2][0],
                                         answers[2][1], answers[3][0], answers[3][1], answers[4][0], answers[4][1]);
    co_await engine::Wait(0.5f);
    // The reward is paid once for good, whatever opens the survey again.
    if (DataUtils::HasKey("TestStypeChar")) co_return;
    // Stored before the gems are added, so a run cut off between the two steps cannot pay again.
    DataUtils::SetString("TestStypeChar", "Ok");
    if (GameSetting::rewardGemTestChar > 0)
        GameConstan::AddGem("RewardTestStypeChar", TYPE_ECONOMY::EARN, "RewardTestStypeChar", GameSetting::rewardGemTestChar, false);
    RewardsTest.emplace_back(REWARD_TYPE::Gems, GameSetting::rewardGemTestChar);
    if (UIController* ui = UIController::Instance()) ui->InitBoxReward();
    // The loop below uses Instance() without a test, so it must not run before the box exists. The
    // gems are credited by now and do not depend on this wait.
    co_await engine::WaitUntil([] { return BoxReward2020::Instance() != nullptr; });
    for (auto [type, value] : RewardsTest) BoxReward2020::Instance()->CreateOneItems(type, value, true);
    RewardsTest.clear();
    Hide();
}

void TestStypeChar::ShowRewardGift() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    if (!BubbleGift->activeSelf()) {
        BubbleGift->SetActive(true);
        // A tap that closes the bubble leaves its timer running. Opened at 0 s, closed at 1 s and
        // opened again at 1.5 s, the bubble would vanish at 2 s if the old timer were not stopped;
        // the new one ends at 3.5 s.
        if (bubbleRoutine_) StopRoutine(bubbleRoutine_);
        bubbleRoutine_ = StartRoutine(HideBubbleLater());
    } else {
        BubbleGift->SetActive(false);
    }
    show = BubbleGift->activeSelf();
}

engine::Routine TestStypeChar::HideBubbleLater() {
    co_await engine::Wait(2.f);
    BubbleGift->SetActive(false);
    show = false;
}

void TestStypeChar::OnClickClose() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    // Only the close button resets this count; the Hide at the end of Reward leaves it alone.
    GameSetting::countWinCharacter = 0;
    Hide();
}
