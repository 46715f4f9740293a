/*
 * Fills the race popup once in Awake with the mission, the lit stage and the player's avatar, then
 * leaves a once-a-second routine to keep the time text current. Rank and the start flag are read
 * from DataManager's racing data; the popup writes back the flag alone, clearing it when the time
 * runs out. Both buttons end in PopupBase::Hide: the close button plays its sound first, while the
 * start button hides the popup, starts the race and then hands over to UIController.
 */
#include "events/PopupEventRacingInfo.h"

#include <string>

#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "data/stores/DataEventRacing.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/EventRacingControl.h"
#include "map/ButtonMap.h"

REGISTER_COMPONENT(PopupEventRacingInfo);

// Ids 3 to 6 have no still picture, so ids from 7 up are shifted down by 4 to carry on the
// numbering: 7 gives avatardefaul3 and 10 gives avatardefaul6. Anything at or below 1 falls back
// to the first picture.
std::string PopupEventRacingInfo::AvatarSprite(int id) {
    if (id <= 1) return "UI2020/AvatarMember/avatardefaul1";
    if (id == 2) return "UI2020/AvatarMember/avatardefaul2";
    if (id >= 7) return "UI2020/AvatarMember/avatardefaul" + std::to_string(id - 4);
    return {};
}

// Switches one view off as it switches the other on, so a still and an animated avatar do not
// overlap. Id 3 returns before either is touched, leaving both as they were. An id below 1 calls
// SendNewProfile and still goes on to draw the first picture.
void PopupEventRacingInfo::LoadLocalAvatar(int id, engine::SkeletonGraphic* anim, engine::Image* image) {
    if (id < 1) GameSetting::SendNewProfile();
    if (id == 3) return;
    if (id >= 4 && id <= 6) {
        if (image) image->gameObject()->SetActive(false);
        if (!anim) return;
        anim->gameObject()->SetActive(true);
        anim->Initialize(true);
        // Track names count from 1, so id 4 plays avt1 and id 6 plays avt3, looping.
        anim->animationState().SetAnimation(0, "avt" + std::to_string(id - 3), true);
        return;
    }
    if (anim) anim->gameObject()->SetActive(false);
    if (!image) return;
    image->gameObject()->SetActive(true);
    image->SetSprite(AvatarSprite(id));
}

void PopupEventRacingInfo::Awake() {
    BG = engine::Handle<engine::GameObject>(RequireChild("BG"));
    btnClose = engine::Handle<engine::GameObject>(RequireChild("BG/BtnClose"));
    btnStart = engine::Handle<engine::GameObject>(RequireChild("BG/BtnStart"));
    txtBtnStart = engine::Handle<engine::Text>(Require<engine::Text>("BG/BtnStart/Text"));
    txtTimeStart = engine::Handle<engine::Text>(Require<engine::Text>("BG/BtnStart/TextStart"));
    txtMisson = engine::Handle<engine::Text>(Require<engine::Text>("BG/TxtMission"));
    txtTimeInfo = engine::Handle<engine::Text>(Require<engine::Text>("BG/TxtTime"));
    avatarUser = engine::Handle<engine::Image>(Require<engine::Image>("BG/Avatar"));
    mc = engine::Handle<engine::GameObject>(RequireChild("BG/MC"));
    auto* close = Require<engine::Button>("BG/BtnClose");
    auto* start = Require<engine::Button>("BG/BtnStart");
    // The handles above may be empty after a failed lookup, so neither the countdown nor the click
    // listeners are set up in that case.
    if (bindingFailed()) return;
    // The frame list is optional; without it imgIconFrame stays empty and the stage loop below
    // does nothing.
    if (gameObject()->HasList("imgIconFrame")) imgIconFrame = gameObject()->List("imgIconFrame");
    if (engine::Transform* anim = transform()->Find("BG/AnimAvatar"))
        animAvtar = engine::Handle<engine::SkeletonGraphic>(anim->gameObject()->GetComponent<engine::SkeletonGraphic>());
    if (GameSetting::isSceneIPAD) mc->SetActive(false);
    AnimShowPopup(BG.get());
    // A rank with no row in dicrewardRacing leaves the target at 0, and the mission text is then
    // built for 0.
    int target = 0;
    if (DataManager* data = DataManager::GetInstance()) {
        auto row = ConnectDB::dicrewardRacing.find(data->m_DataEventRacing().rank());
        if (row != ConnectDB::dicrewardRacing.end()) target = row->second.WinLevel;
    }
    txtMisson->SetText(EventRacingControl::MissionText(target));
    // The frames are the race's three stages; the player's stage is lit.
    if (DataManager* data = DataManager::GetInstance()) {
        const int rank = data->m_DataEventRacing().rank();
        // Frame index i stands for rank i + 1: at rank 2 the child of frame 1 is lit and those of
        // frames 0 and 2 go dark. A rank of 0 lights none.
        for (size_t i = 0; i < imgIconFrame.size(); ++i)
            if (imgIconFrame[i] && imgIconFrame[i]->transform()->childCount() > 0)
                imgIconFrame[i]->transform()->GetChild(0)->gameObject()->SetActive(static_cast<int>(i) + 1 == rank);
    }
    StartRoutine(Countdown());
    // Avatar 1 stays in use when the profiles are not loaded or hold no entry for this user.
    int avatar = 1;
    if (GameSetting::DicProfile)
        if (auto it = GameSetting::DicProfile->find(DataLoginUtils::SyncUserId()); it != GameSetting::DicProfile->end())
            avatar = it->second.avatar_id;
    LoadLocalAvatar(avatar, animAvtar.get(), avatarUser.get());
    txtTimeStart->gameObject()->SetActive(false);
    // The listeners capture a handle and test it, so a click that arrives after the popup is
    // destroyed does nothing.
    engine::Handle<PopupEventRacingInfo> self(this);
    close->onClick.AddListener([self] {
        if (self) self->Close();
    });
    start->onClick.AddListener([self] {
        if (self) self->OnClickBtnStart();
    });
}

// Each pass takes one of three paths. Time left is printed; no time left with the start flag at 1
// clears the flag and looks again a second later; no time left with any other flag value, or
// without a DataManager, hides the popup and ends the routine. Clearing the flag is what lets a
// second reading of zero close the popup.
engine::Routine PopupEventRacingInfo::Countdown() {
    while (true) {
        const int left = EventRacingControl::GetTimeCountDown();
        DataManager* data = DataManager::GetInstance();
        if (left > 0) {
            txtTimeInfo->SetText(ButtonMap::GetTimeStringUIMap(left));
        } else if (data && data->m_DataEventRacing().start() == 1) {
            // The race ran out; what is left is the time to the event's end.
            data->m_DataEventRacing().SetStart(0);
        } else {
            PopupBase::Hide();
            co_return;
        }
        co_await engine::Wait(1.f);
    }
}

void PopupEventRacingInfo::Close() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    PopupBase::Hide();
}

void PopupEventRacingInfo::OnClickBtnStart() {
    // The flag is raised on the first press and not lowered here, so a second press cannot start
    // another race.
    if (isRunning) return;
    if (!imgIconFrame.empty() && imgIconFrame.front())
        if (engine::Transform* glow = imgIconFrame.front()->transform()->GetChild(0)) glow->gameObject()->SetActive(true);
    txtBtnStart->gameObject()->SetActive(false);
    txtTimeStart->gameObject()->SetActive(true);
    isRunning = true;
    // From here on no member of the popup is used, so the two calls that follow do not depend on
    // what hiding does to it.
    PopupBase::Hide();
    EventRacingControl::StartRace();
    if (UIController* ui = UIController::Instance()) ui->InitPLayEventRacing();
}

void PopupEventRacingInfo::OnDestroy() {
    // Countdown writes to txtTimeInfo, so it is stopped before the popup is torn down.
    StopAllRoutines();
    for (const auto& button : {btnClose, btnStart})
        if (button)
            if (auto* b = button->GetComponent<engine::Button>()) b->onClick.RemoveAllListeners();
    PopupBase::OnDestroy();
}
