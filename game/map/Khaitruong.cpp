/*
 * Plays out the tap that opens a restaurant: the first tap starts AnimHide, which brings up the
 * NewRestaurant card for IDRes and then lets BundleStep deal with the restaurant's downloadable
 * content. Music is paused in OnEnable and resumed in OnDisable. Once the card is up and the
 * unlock accepted, the object destroys itself at the end of the frame.
 */
#include "map/Khaitruong.h"

#include <utility>

#include "core/util/ListUrl.h"
#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "data/database/ResMap.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "engine/core/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Button.h"
#include "map/NewRestaurant.h"
#include "map/UIMapHandle.h"

REGISTER_COMPONENT(Khaitruong);

void Khaitruong::Awake() {
    if (auto* button = GetComponent<engine::Button>()) {
        engine::Handle<Khaitruong> self(this);
        button->onClick.AddListener([self] { if (self) self->ClickbtnKhaitruong(); });
    }
}

void Khaitruong::OnEnable() {
    if (AudioManage* audio = AudioManage::instance.get(); audio && audio->Music) audio->Music->Pause();
    tapping = true;
}

void Khaitruong::OnDisable() {
    if (AudioManage* audio = AudioManage::instance.get(); audio && audio->Music) audio->Music->UnPause();
}

void Khaitruong::OnDestroy() { tapping = false; }

void Khaitruong::Playeffect() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayFireSound();
}

void Khaitruong::ClickbtnKhaitruong() {
    if (click) return;
    // Set before the routine starts, so a second tap during its wait cannot run the unlock again.
    click = true;
    if (AudioManage* audio = AudioManage::instance.get()) {
        audio->PlayButtonClick();
        audio->PlayFireNew();
    }
    StartRoutine(AnimHide());
}

engine::Routine Khaitruong::AnimHide() {
    UIMapHandle* map = UIMapHandle::Instance();
    if (map && map->isThreadNewResGift) {
        // The gift box has shown this restaurant's card already.
        BundleStep();
        co_return;
    }
    co_await engine::Wait(CutSeconds / CutSpeed);
    auto row = ResMap::dicRestaurant.find(IDRes);
    if (row == ResMap::dicRestaurant.end()) co_return;
    OnInitNewRes(IDRes, row->second.LevelStart);
    BundleStep();
}

void Khaitruong::BundleStep() {
    // Below world 2 no download is announced. Online, DownloadRes goes out whether or not the
    // content is present; offline, the download button is asked for only when the content is
    // absent.
    if (GameSetting::IDWorldMap < 2) return;
    if (ListUrl::IsLocalHost() || GameConstan::HasInternet()) {
        EventDispatcher::Instance().Dispatch<EventName::DownloadRes>(IDRes);
        return;
    }
    if (!ResMap::IsContentPresent(IDRes))
        EventDispatcher::Instance().Dispatch<EventName::ActiveButtonDownLoad>(DownloadButtonState{IDRes, true});
}

void Khaitruong::OnInitNewRes(int idRes, int level) {
    UIController* ui = UIController::Instance();
    engine::GameObject* go = ui ? PopupRegistry::OpenTemplate("NewRestaurant", *ui) : nullptr;
    NewRestaurant* card = go ? go->GetComponent<NewRestaurant>() : nullptr;
    if (!card) return;
    // The card needs its ids before SetDataUnlockRes, and the reward is claimed only once that
    // call has agreed.
    card->SetIDResIdLevel(idRes, level);
    // A refused unlock has closed the card already.
    if (!card->SetDataUnlockRes()) return;
    card->UpdateUI();
    card->ClaimReward();
    StartRoutine(IEInitNewRes());
    NewRestaurant::UnlockLevelEffect();
}

engine::Routine Khaitruong::IEInitNewRes() {
    // The wait lets the rest of OnInitNewRes, and the BundleStep call that follows it in AnimHide,
    // run before the object goes.
    co_await engine::EndOfFrame();
    engine::Destroy(gameObject());
}
