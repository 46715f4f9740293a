// The map buttons' badges, the badge bounce and the offer icons' pulses.
#include <string>

#include "core/state/GameSetting.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Clock.h"
#include "map/ButtonMap.h"
#include "map/ButtonMapSupport.h"

using namespace buttonmap;

namespace {

// Steps of one chain, each starting when the one before ends.
engine::Sequence Chain(engine::Transform* t, std::initializer_list<std::pair<engine::Tween (*)(engine::Transform*, float, float), float>> steps,
                       float step) {
    // All steps share one duration, so five steps of 0.2 s make a chain of one second. The object
    // is set as the target, so the chain belongs to it like the badge tweens in AnimNotice.
    engine::Sequence chain = engine::Tweens::NewSequence();
    for (auto [make, to] : steps) chain.Append(make(t, to, step).SetEase(engine::Ease::Linear));
    chain.SetTarget(t->gameObject());
    return chain;
}

// These wrappers give both axes the same plain signature, so a step list can pair the axis with
// its target scale.
engine::Tween ScaleYTo(engine::Transform* t, float to, float d) { return engine::Tweens::ScaleY(t, to, d); }
engine::Tween ScaleXTo(engine::Transform* t, float to, float d) { return engine::Tweens::ScaleX(t, to, d); }

}  // namespace

void ButtonMap::SetNumAchievement(bool show) {
    Show(imgNoticeAchie, show);
    Show(imgNoticebtnMenu, show);
    if (!show) return;
    // Cancelling first keeps a single timer however often this is called with true; otherwise the
    // bounces would stack.
    CancelInvoke("AnimNotice");
    // The pull-pin badge rides on this timer too, though CheckShowNotice decides whether it is
    // visible. The vectors are rest positions that AnimNotice writes to the badges, so they must
    // agree with the layout.
    InvokeRepeating("AnimNotice", [this] {
        AnimNotice(imgNoticebtnMenu.get(), {30.f, 30.f, 0.f});
        AnimNotice(imgNoticeAchie.get(), {24.f, 24.f, 0.f});
        AnimNotice(noticePullPin.get(), {24.f, 24.f, 0.f});
    }, 1.f, 3.f);
}

// The badge lights for a task whose goal is reached but not yet marked done, or else for a
// milestone gift not yet claimed.
void ButtonMap::CheckShowNoticeDailyTask() {
    int done = 0;
    bool show = false;
    for (const auto& [slot, tasks] : ConnectDB::_tableDailyTask) {
        if (tasks.empty()) continue;
        // The stored number counts from 1, and a missing key is raised to 1. With five tasks, a
        // stored 3 reads index 2 and a stored 7 reads index 0.
        const int k = std::max(1, DataUtils::GetInt("SHOW_DAILY_TASK" + std::to_string(slot), 0));
        // A drawn task beyond the slot's list reads as the first: a shorter table must not read past its end.
        const auto& task = tasks[k <= static_cast<int>(tasks.size()) ? k - 1 : 0];
        const std::string id = std::to_string(task.IdTask);
        const bool marked = DataUtils::HasKey("DONE_DAILY_TASK" + id);
        if (!marked && DataUtils::GetInt("ScoreTask" + id, 0) >= task.Goal) {
            show = true;
            // Leaving early makes the count of done tasks incomplete, which is harmless because it
            // is read only when no task lit the badge.
            break;
        }
        if (marked) ++done;
    }
    if (!show) {
        // Each gift has its own claim key. With five tasks marked and only gift 0 claimed, the
        // second condition lights the badge; once gift 1 is claimed too, it waits for the eighth
        // task.
        show = (done >= 2 && !DataUtils::HasKey("CLAIM_GIFT_DAILYTASK0")) ||
               (done >= 4 && !DataUtils::HasKey("CLAIM_GIFT_DAILYTASK1")) ||
               (done == 8 && !DataUtils::HasKey("CLAIM_GIFT_DAILYTASK2"));
    }
    Show(objNoticeDailyTask, show);
    if (!show) return;
    CancelInvoke("AnimNoticeDailyTask");
    InvokeRepeating("AnimNoticeDailyTask", [this] { AnimNotice(objNoticeDailyTask.get(), {38.f, 38.f, 0.f}); }, 0.f, 3.f);
}

// The video spin comes back four hours after the last one: the whole span counts, days included.
void ButtonMap::SetActiveNoticeSpin() {
    // The stored time is compared with UTC, so whoever writes it must write UTC. A stamp that
    // can't be parsed leaves the badge hidden.
    engine::DateTime last;
    const bool show = GameSetting::TryParseExactFormat(DataUtils::GetString("TIME_SPIN_ADS_1", ""), last) &&
                      engine::Clock::UtcNow() - last >= engine::TimeSpan::FromHours(4);
    Show(obNoticeSpin, show);
}

void ButtonMap::SetActiveNotiAIHelp(bool isActive) { Show(imgNotiAihelp, isActive); }

void ButtonMap::CheckShowNotice() {
    DataManager* data = DataManager::GetInstance();
    // Without a data manager the total counts as 1, so only rows of level 1 can match.
    const int played = data ? data->m_DataCurrency().TotalLevelMiniGamePullPin() : 1;
    bool show = false;
    // A row must pass both tests: the player's level in its map reaches LevelUnlock, and its own
    // level equals the pull-pin total.
    for (const auto& row : ConnectDB::datasPullPin) {
        if (row.LevelUnlock <= GameData::OnGetLevel(row.MapUnlock) && row.Level == played) {
            show = true;
            break;
        }
    }
    Show(noticePullPin, show);
}

void ButtonMap::AnimNotice(engine::GameObject* go, engine::Vec3 pos) {
    if (!go) return;
    engine::Transform* t = go->transform();
    // A killed tween leaves the badge in mid-movement, so position, scale and rotation are reset
    // before the new sequences start. Those three run side by side: scale and lift take 0.7 s, the
    // turn 0.2 s.
    engine::Tweens::Kill(go);
    t->SetLocalPosition(pos);
    t->SetLocalScale({1.f, 1.f, 1.f});
    t->SetLocalRotationZ(0.f);
    constexpr float step = 0.1f;
    engine::Sequence scale = engine::Tweens::NewSequence();
    const float ys[] = {1.1f, 0.9f, 1.05f, 0.95f, 1.02f, 0.99f};
    for (int i = 0; i < 6; ++i)
        scale.Append(engine::Tweens::ScaleY(t, ys[i], step).SetEase(i == 1 ? engine::DefaultEase : engine::Ease::Linear));
    scale.Append(engine::Tweens::Scale(t, engine::Vec3{1.f, 1.f, 1.f}, step));
    scale.SetTarget(go);
    engine::Sequence lift = engine::Tweens::NewSequence();
    // The offsets count from the rest height, not from the previous step: a rest height of 30 goes
    // to 42, 27, 39, 30, 35 and 31, then back to 30.
    for (float dy : {12.f, -3.f, 9.f, 0.f, 5.f, 1.f})
        lift.Append(engine::Tweens::LocalMoveY(t, pos.y + dy, step).SetEase(engine::Ease::Linear));
    lift.Append(engine::Tweens::LocalMove(t, pos, step));
    lift.SetTarget(go);
    engine::Sequence turn = engine::Tweens::NewSequence();
    turn.Append(engine::Tweens::LocalRotate(t, {0.f, 0.f, -3.08f}, step).SetEase(engine::Ease::Linear));
    turn.Append(engine::Tweens::LocalRotate(t, {0.f, 0.f, 0.f}, step));
    turn.SetTarget(go);
}

void ButtonMap::AnimStarterKit() {
    if (!imgIconStarterKit || !imgIconStarterKit->activeInHierarchy()) return;
    // The old chains must stop before the scale is reset, or they would go on writing to it.
    tweenerStarterKit1.Kill();
    tweenerStarterKit2.Kill();
    engine::Transform* t = imgIconStarterKit->transform();
    t->SetLocalScale({1.f, 1.f, 1.f});
    // X and Y run as two parallel chains with opposite swings: while the width shrinks to 0.85 the
    // height grows to 1.15. Both end at 1.
    tweenerStarterKit1 = Chain(t, {{ScaleXTo, 0.85f}, {ScaleXTo, 1.1f}, {ScaleXTo, 0.95f}, {ScaleXTo, 1.03f}, {ScaleXTo, 1.f}}, 0.2f);
    tweenerStarterKit2 = Chain(t, {{ScaleYTo, 1.15f}, {ScaleYTo, 0.9f}, {ScaleYTo, 1.05f}, {ScaleYTo, 0.97f}, {ScaleYTo, 1.f}}, 0.2f);
}

void ButtonMap::AnimBtnFPE() {
    if (!imgIconFPE || !imgIconFPE->activeInHierarchy()) return;
    tweenerFPE1.Kill();
    // The bonus swing starts together with the icon's pulse, and is skipped here when the icon is
    // hidden.
    AnimBonusFPE();
    engine::Transform* t = imgIconFPE->transform();
    t->SetLocalScale({1.f, 1.f, 1.f});
    tweenerFPE1 = Chain(t, {{ScaleXTo, 0.9f}, {ScaleXTo, 1.03f}, {ScaleXTo, 0.95f}, {ScaleXTo, 1.01f}, {ScaleXTo, 1.f}}, 0.2f);
    tweenerFPE2.Kill();
    tweenerFPE2 = Chain(t, {{ScaleYTo, 1.05f}, {ScaleYTo, 0.9f}, {ScaleYTo, 1.01f}, {ScaleYTo, 0.97f}, {ScaleYTo, 1.f}}, 0.2f);
}

void ButtonMap::AnimBonusFPE() {
    engine::Tween* steps[] = {&tweenerRotiFPE1, &tweenerRotiFPE2, &tweenerRotiFPE3, &tweenerRotiFPE4, &tweenerRotiFPE5};
    // Tweens still waiting out their delay have to go as well, or they would turn the badge in the
    // middle of the new swing.
    for (engine::Tween* step : steps) step->Kill();
    if (!imgBonusFPE) return;
    engine::Transform* t = imgBonusFPE->transform();
    const float angles[] = {-18.f, 17.f, -5.f, 7.f, 0.f};
    // Delays line the five turns up end to end: the fourth starts at 0.6 s and reaches 7 degrees
    // at 0.8 s, and the last returns to upright at 1 s.
    for (int i = 0; i < 5; ++i)
        *steps[i] = engine::Tweens::LocalRotate(t, {0.f, 0.f, angles[i]}, 0.2f).SetDelay(0.2f * static_cast<float>(i));
}
