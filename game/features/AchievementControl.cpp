/*
 * Runs the achievements popup and feeds its recycling list. Opening the popup calls for the
 * achievement data, while the list's own routine waits until ConnectDB holds entries before it
 * sets a count. Each row the list asks for is then bound to its index and given the popup's
 * handle. Through that handle the rows share is_collecting_reward, which keeps the popup open
 * while a claim is under way.
 */
#include "features/AchievementControl.h"

#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "features/AchievementItem.h"
#include "map/MiniTopbar.h"
#include "map/UIMapHandle.h"

REGISTER_COMPONENT(AchievementControl);
REGISTER_COMPONENT(ScrollAchi);

void AchievementControl::Awake() {
    imgBlack = engine::Handle<engine::GameObject>(RequireChild("ImgBlack"));
    Panel = engine::Handle<engine::GameObject>(RequireChild("Panel"));
    scrollView = Require<engine::ScrollRect>("Panel/Scroll");
    Grid = engine::Handle<engine::GameObject>(RequireChild("Panel/Scroll/Viewport/Content"));
    btnClose = Require<engine::Button>("Panel/BtnClose");
    if (bindingFailed()) return;
    engine::Handle<AchievementControl> self(this);
    btnClose->onClick.AddListener([self] {
        if (self) self->ClosedPopup();
    });
}

void AchievementControl::OnEnable() {
    SceneSingleton::OnEnable();
    if (bindingFailed()) return;
    // Left set, this flag would make ClosedPopup and every row's claim return at once.
    is_collecting_reward = false;
    if (GameSetting::isSceneIPAD) Panel->transform()->SetLocalPosition({0, -420, 0});
    GameSetting::CheckScene(Panel.get(), imgBlack.get());
    if (UIController* ui = UIController::Instance()) ui->InitMiniTopbar(false, true, false, false);
    ConnectDB::OnSetdataAchie();
    AnimShowPopup(Panel.get());
    scrollView->SetVerticalNormalizedPosition(1.f);
    GameSetting::setAlphaBlack(imgBlack.get(), 0.f);
    MyFirebaseTracking::TrackShowPopup("UIAchievement", STATE_POPUP::OPEN);
}

void AchievementControl::OnDestroy() {
    MyFirebaseTracking::TrackShowPopup("UIAchievement", STATE_POPUP::CLOSE);
    SceneSingleton::OnDestroy();
}

void AchievementControl::ClosedPopup() {
    // A close during a claim is dropped, not queued, so the player has to tap again once
    // AfterFlight clears the flag. The closed test stops a second tap from dispatching ShowNavi
    // twice.
    if (is_collecting_reward || closed) return;
    closed = true;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    if (MiniTopbar* bar = MiniTopbar::Instance()) bar->onHide(true);
    if (UIMapHandle* map = UIMapHandle::Instance()) {
        if (!map->isShowAchie) {
            map->CheckDataAchie();
            map->CheckShowAchievement();
        }
    }
    EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
    Hide();
}

void ScrollAchi::Awake() {
    list = Require<engine::RecyclingList>(".");
    popup = engine::Handle<AchievementControl>(GetComponentInParent<AchievementControl>());
    if (bindingFailed()) return;
    engine::Handle<ScrollAchi> self(this);
    list->SetItemBuilder([self](int index, engine::GameObject* row) {
        ScrollAchi* scroll = self.get();
        // The index is checked against the entries present at the time of the call, not those
        // counted when the list was sized.
        if (!scroll || index < 0 || index >= static_cast<int>(ConnectDB::ListAchivementObj.size())) return;
        AchievementItem* item = row->GetComponent<AchievementItem>();
        if (!item) return;
        // Without the popup's handle a row could still claim, but it would neither hold the popup
        // open nor keep other rows from claiming meanwhile.
        item->achie_control = scroll->popup;
        item->InitData(index);
    });
}

void ScrollAchi::OnEnable() {
    SceneSingleton::OnEnable();
    if (!bindingFailed()) StartRoutine(StartList());
}

void ScrollAchi::OnDisable() {
    // The list stays empty while disabled; the next OnEnable starts StartList, which sets the real
    // count again.
    if (list) list->SetCount(0);
    SceneSingleton::OnDisable();
}

engine::Routine ScrollAchi::StartList() {
    co_await engine::WaitUntil([] { return !ConnectDB::ListAchivementObj.empty(); });
    Rebuild();
}

void ScrollAchi::Rebuild() {
    NumAchievement = static_cast<int>(ConnectDB::ListAchivementObj.size());
    list->SetCount(NumAchievement);
    // The count may be the same as before although the entries' order or contents changed, so
    // setting it is not enough.
    list->Refresh();
}
