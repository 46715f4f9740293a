/*
 * Runs the pause popup from opening to whichever exit the player picks. The five booster slots are
 * rows of pointers, so one set of methods draws, times and toggles them while writing straight
 * into popup fields and GameSetting flags. OnEnable silences the level, draws the slots and starts
 * the timers; Update then follows each slot until it is settled. Taps only mark a choice, and
 * ContinusGame pays for the marks, starts the effects and resumes the level. Hiding the popup also
 * destroys it, so the code after HidePause in the exits uses only statics, locals and other
 * objects.
 */
#include "level/flow/PauseGameControll.h"

#include <nlohmann/json.hpp>

#include <any>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/ButtonHandlers.h"
#include "core/ui/UIController.h"
#include "core/util/TimeUtils.h"
#include "core/util/GameUtils.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "data/stores/DataCurrency.h"
#include "data/stores/DataSeasonPass.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Transform.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/flow/BoostGameplay.h"
#include "data/store/BoosterRecommend.h"
#include "level/flow/LossPopups.h"
#include "level/flow/TopBar.h"
#include "level/flow/UIBoostInfo.h"
#include "level/flow/UIGameplayManager.h"
#include "level/play/GameManage.h"
#include "level/play/LevelEntry.h"
#include "map/ManageLevel.h"
#include "map/UIMapHandle.h"

REGISTER_COMPONENT(PauseGameControll);

// One booster's row. The pointers reach the real flags and fields, so a write through a temporary
// Slot persists. levelFlag means the booster is on for this level, chosen means picked here but
// not yet paid, and settled means Update has nothing left to follow. infEnd yields the end time of
// unlimited use as text, empty when there is none.
struct PauseGameControll::Slot {
    int id;
    BOOST_TYPE kind;
    bool* levelFlag;
    bool* useMark;
    bool* chosen;
    int* quantity;
    bool* settled;
    bool* played;
    ModelBooster* model;
    engine::Handle<engine::Button>* button;
    int unlockLevel;
    const char* tutorial;
    const char* icon;
    const char* lockIcon;
    std::string (DataCurrency::*infEnd)();
};

namespace {

// The names are what a template's onClick entry may refer to, so renaming one here means changing
// the templates as well.
constexpr ButtonHandlerEntry<PauseGameControll> Handlers[] = {
    {"ContinusGame", &PauseGameControll::ContinusGame},
    {"ResetGame", &PauseGameControll::ResetGame},
    {"ClickBackMap", &PauseGameControll::ClickBackMap},
};

AudioManage* Audio() { return AudioManage::instance.get(); }

void PlayNormalClick() {
    if (AudioManage* audio = Audio()) audio->PlayButtonNormalClick();
}

DataCurrency* Currency() {
    DataManager* data = DataManager::GetInstance();
    return data ? &data->m_DataCurrency() : nullptr;
}

// Counts a booster at most once for as long as its mark stays set. The mark is set before the
// counter moves, so pausing and continuing again with the same booster adds nothing.
void CountOnce(bool& mark) {
    if (mark) return;
    mark = true;
    ++GameSetting::numUseBoost;
    GameSetting::CheckNumUseBoost();
}

// Days and hours for more than a day's worth, else hours, minutes and seconds.
std::string TimeLeftText(int seconds) {
    // The caller cuts fractions off, so 0.4 seconds left arrives as 0 and reads 00:00:00.
    return seconds < 1 ? "00:00:00" : GameUtils::TimeLeftText(seconds);
}

}  // namespace

// Builds the rows afresh on each call, in the order 1, 6, 3, 11, 26. The slot paths in Awake, the
// taps in OnEnable, the indices in the OnclickBoost methods and the order in showRecommendBubble
// rely on this order, so change them together. The stop flags do not follow the booster numbers:
// booster 6 settles through stopB3 and booster 3 through stopB2.
std::array<PauseGameControll::Slot, 5> PauseGameControll::Slots() {
    using GS = GameSetting;
    return {{
        {1, BOOST_TYPE::BOOST1, &GS::isNofire, &GS::isUseBoost1, &usingBoost1, &quantityBoost1, &stopB1, &playedAnimB1,
         &modelBooster1, &btnBoost1, GS::lvUnlockBoost_1, "TUTORIAL_BOOST_1", "Booster/boost_1", "Booster/BoostLock_1",
         &DataCurrency::Boost1_Inf},
        {6, BOOST_TYPE::BOOST6, &GS::isUsingFaskcook, &GS::isUseBoost6, &usingBoost6, &quantityBoost6, &stopB3,
         &playedAnimB6, &modelBooster6, &btnBoost6, GS::lvUnlockBoost_6, "TUTORIAL_BOOST_6", "Booster/boost_6",
         "Booster/BoostLock_6", &DataCurrency::Boost6_Inf},
        {3, BOOST_TYPE::BOOST3, &GS::isDoubleCoin, &GS::isUseBoost3, &usingBoost3, &quantityBoost3, &stopB2,
         &playedAnimB3, &modelBooster3, &btnBoost3, GS::lvUnlockBoost_3, "TUTORIAL_BOOST_3", "Booster/boost_3",
         "Booster/BoostLock_3b", &DataCurrency::Boost3_Inf},
        {11, BOOST_TYPE::BOOST11, &GS::useBoost11, &GS::isUseBoost11, &usingBoost11, &quantityBoost11, &stopB4,
         &playedAnimB11, &modelBooster11, &btnBoost11, GS::lvUnlockBoost_11, nullptr, "Booster/boost_11",
         "Booster/BoostLock_11", &DataCurrency::Boost11_Inf},
        {26, BOOST_TYPE::BOOST26, &GS::useBoost26, &GS::isUseBoost26, &usingBoost26, &quantityBoost26, &stopB5,
         &playedAnimB26, &modelBooster26, &btnBoost26, GS::lvUnlockBoost_26, nullptr, "Booster/boost_26",
         "Booster/BoostLock_26", &DataCurrency::Boost26_Inf},
    }};
}

// Accepts only type, onClick and RecommentBubble. Any other key fails with an error text, so a
// misspelt property is reported instead of being ignored.
bool PauseGameControll::Configure(const engine::Json& props, std::string& error) {
    for (auto it = props.begin(); it != props.end(); ++it) {
        if (it.key() == "type") continue;
        if (it.key() == "onClick") {
            if (!ReadButtonHandlers(*it, "PauseGameControll", Handlers, buttonPaths_, error)) return false;
            continue;
        }
        if (it.key() == "RecommentBubble") {
            if (!engine::ReadString(*it, RecommentBubble)) {
                error = "PauseGameControll: RecommentBubble must be a template path";
                return false;
            }
            continue;
        }
        error = "PauseGameControll: unknown value '" + it.key() + "'";
        return false;
    }
    return true;
}

void PauseGameControll::Awake() {
    // The bindings are made once; a second Awake leaves them as they are.
    if (bound_) return;
    bound_ = true;
    imgBlack = Require<engine::Image>("ImgBlack");
    engine::GameObject* panel = RequireChild("BG");
    bg = engine::Handle<engine::GameObject>(panel);
    imgBG = Require<engine::Image>("BG");
    imgHeader = Require<engine::Image>("BG/Header");
    buttonSound = Require<engine::Button>("BG/BtnSound");
    buttonMusic = Require<engine::Button>("BG/BtnMusic");
    imgSound = Require<engine::Image>("BG/BtnSound/Icon");
    imgMusic = Require<engine::Image>("BG/BtnMusic/Icon");
    viewPortBoost = engine::Handle<engine::RectTransform>(Require<engine::RectTransform>("BG/Boosters"));
    const char* slotPaths[] = {"BG/Boosters/Content/Boost1", "BG/Boosters/Content/Boost6", "BG/Boosters/Content/Boost3",
                               "BG/Boosters/Content/Boost11", "BG/Boosters/Content/Boost26"};
    auto slots = Slots();
    for (size_t i = 0; i < slots.size(); ++i) {
        engine::GameObject* slot = RequireChild(slotPaths[i]);
        // A missing slot leaves its LstBoost entry and button handle empty, which is why later
        // code tests both before use.
        if (!slot) continue;
        LstBoost[i] = engine::Handle<engine::GameObject>(slot);
        *slots[i].button = engine::Handle<engine::Button>(Require<engine::Button>(slotPaths[i]));
        std::string missing;
        if (!slots[i].model->Bind(slot, missing))
            engine::Log::Error("PauseGameControll: booster slot part '" + missing + "' is missing");
    }
}

// Order matters here: the level's audio is stopped and the game paused before the slots are drawn,
// and the switches are read before ShowSwitches shows them.
void PauseGameControll::OnEnable() {
    SceneSingleton::OnEnable();
    if (bindingFailed()) return;
    MyFirebaseTracking::TrackShowPopup("GamePause", STATE_POPUP::OPEN);
    // Unsettles the slots so that Update checks each one's unlimited time at least once in this
    // opening.
    for (auto& slot : Slots()) *slot.settled = false;
    if (GameSetting::isSceneIPAD) {
        if (imgBlack) imgBlack->transform()->SetLocalScale({1.2f, 1.2f, 1.f});
        transform()->SetLocalScale({0.85f, 0.85f, 1.f});
    }
    GameSetting::StopAllAudio();
    if (AudioManage* audio = Audio()) {
        // StopSound comes before the click, otherwise it would cut off the popup's own opening
        // sound.
        audio->StopSound();
        audio->PlayButtonClick();
    }
    GameSetting::OnPauseGame();
    ShowPause();
    CheckShowBoost();
    // Waits for the end of the frame before placing the bubble. The handle is passed as a
    // parameter, not captured, because the coroutine keeps its parameters while the lambda object
    // is gone after this statement; it is tested again since the popup may have closed meanwhile.
    StartRoutine([](engine::Handle<PauseGameControll> self) -> engine::Routine {
        co_await engine::EndOfFrame();
        if (self) self->showRecommendBubble();
    }(engine::Handle<PauseGameControll>(this)));
    // The bubble and the icons share the same delay of 2 seconds and interval of 4, so they wobble
    // together.
    InvokeRepeating("AnimRecommend", [this] { AnimRecommend(); }, 2.f, 4.f);
    AddIconBoost();
    InvokeRepeating("AnimiconBoost", [this] { BoosterIconWobble::AnimiconBoost(lstIconBoost); }, 2.f, 4.f);
    isSound = AudioManage::ReadSwitch("SoundVol");
    isMusic = AudioManage::ReadSwitch("MusicVol");
    ShowSwitches();
    ++GameSetting::CountPause;
    const int segment = GameSetting::LoadTypeAds();
    // Advertisements depend on the number of pauses. With a row whose CountPause is 3, the first
    // two pauses only count, the third calls LoadAdsInter and sets the counter back to 0. A
    // segment above 7 or without a row never gets here, and its counter keeps growing.
    if (auto row = GameSetting::dicAds.find(segment);
        segment <= 7 && row != GameSetting::dicAds.end() && GameSetting::CountPause >= row->second.CountPause) {
        GameSetting::LoadAdsInter(3);
        GameSetting::CountPause = 0;
    }
    PlayOpening();
    // Listeners are added once, since adding them again would make one tap run its handler twice,
    // and a doubled toggle would cancel itself out.
    if (!buttonsBound_) {
        buttonsBound_ = true;
        engine::Handle<PauseGameControll> self(this);
        void (PauseGameControll::*taps[])() = {&PauseGameControll::OnclickBoost1, &PauseGameControll::OnclickBoost6,
                                              &PauseGameControll::OnclickBoost3, &PauseGameControll::OnclickBoost11,
                                              &PauseGameControll::OnclickBoost26};
        auto slots = Slots();
        for (size_t i = 0; i < slots.size(); ++i)
            if (engine::Button* button = slots[i].button->get()) {
                button->onClick.RemoveAllListeners();
                // The method pointer is captured by value because the taps array ends with
                // OnEnable, and the handle is resolved at the tap in case the popup is gone.
                button->onClick.AddListener([self, tap = taps[i]] {
                    if (PauseGameControll* p = self.get()) (p->*tap)();
                });
            }
        if (buttonMusic) buttonMusic->onClick.AddListener([self] {
            if (self) self->SettingMusic();
        });
        if (buttonSound) buttonSound->onClick.AddListener([self] {
            if (self) self->SettingSound();
        });
        BindButtonHandlers(this, Handlers, buttonPaths_);
    }
}

// Rebuilds the list from the slots that have an icon; a slot without one is left out, so an index
// here need not match the slot's index.
void PauseGameControll::AddIconBoost() {
    lstIconBoost.clear();
    for (const Slot& slot : Slots())
        if (slot.model->imgIcon) lstIconBoost.emplace_back(slot.model->imgIcon->gameObject());
}

// Stops routines, timers and the bubble's tween before destroying the object, so none of them runs
// on a closed popup. The bubble is destroyed separately, and the popup is not reused: the next
// pause needs a new one.
void PauseGameControll::OnDisable() {
    if (!bindingFailed()) MyFirebaseTracking::TrackShowPopup("GamePause", STATE_POPUP::CLOSE);
    StopAllRoutines();
    CancelInvoke();
    if (cloneRecommend) engine::Destroy(cloneRecommend.get());
    tweenrecommend.Kill();
    SceneSingleton::OnDisable();
    engine::Destroy(gameObject());
}

// Pops the panel in over 0.35 seconds: it starts at 0.85 of its size, overshoots to 1.01, dips to
// 0.995 and settles. The scale is read before it is changed, so the panel ends at the size its
// template gave it.
void PauseGameControll::PlayOpening() {
    if (!bg) return;
    engine::Transform* t = bg->transform();
    const engine::Vec3 scale = t->localScale();
    t->SetLocalScale(scale * 0.85f);
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(t, scale * 1.01f, 0.15f))
        .Append(engine::Tweens::Scale(t, scale * 0.995f, 0.1f))
        .Append(engine::Tweens::Scale(t, scale, 0.1f))
        .SetUpdate(true)
        .SetTarget(bg.get());
}

// Sets isInstant, without which Update and the continue, replay and map buttons do nothing.
void PauseGameControll::ShowPause() {
    TakeInstance();
    transform()->SetLocalPosition({0, 0, 0});
    isInstant = true;
}

// Deactivating leads to OnDisable, which destroys the popup, so this closes it for good.
void PauseGameControll::HidePause() { gameObject()->SetActive(false); }

// ---- slots ----

namespace {

// Boosters 11 and 26 have no tutorial key and depend on CheckUnlockLevel alone. The others open at
// their level or once their tutorial is recorded, so a player back on an early level keeps them.
bool Unlocked(const PauseGameControll::Slot& slot) {
    if (!slot.tutorial) return GameData::CheckUnlockLevel(slot.unlockLevel);
    return GameSetting::Num_Levels >= slot.unlockLevel || GameSetting::HasTutorial(slot.tutorial);
}

// Without currency data the stock counts as 0, which makes a tap lead to the offer instead of a
// choice.
int Stored(const PauseGameControll::Slot& slot) {
    DataCurrency* currency = Currency();
    return currency ? currency->GetBoost(slot.kind) : 0;
}

void SetIcon(const PauseGameControll::Slot& slot, bool lockIcon) {
    if (slot.model->imgIcon) slot.model->imgIcon->SetSprite(lockIcon ? slot.lockIcon : slot.icon);
}

// Does nothing until the skeleton is initialized, as there is no animation state to set before
// that.
void PlayLooped(const PauseGameControll::Slot& slot, const char* animation) {
    engine::SkeletonGraphic* anim = slot.model->animBoost.get();
    if (anim && anim->isInitialized()) anim->animationState().SetAnimation(0, animation, true);
}

}  // namespace

// Draws the first look of the slots during OnEnable, before Update has looked at unlimited times.
// A booster already on in this level takes precedence over the lock test.
void PauseGameControll::CheckShowBoost() {
    for (auto& slot : Slots()) {
        // The popup's counts are copies; the stock itself is only read here.
        *slot.quantity = Stored(slot);
        engine::Button* button = slot.button->get();
        if (*slot.levelFlag) {
            if (button) button->interactable = false;
            slot.model->ShowUseBoost(boosterSprite);
            SetIcon(slot, false);
        } else if (Unlocked(slot)) {
            slot.model->ShowUnlockBoost(boosterSprite, *slot.quantity);
            SetIcon(slot, false);
        } else {
            slot.model->ShowLockBoost(boosterSprite);
            SetIcon(slot, true);
        }
    }
}

// A slot with unlimited time left stays unsettled, so its countdown is refreshed every frame; the
// others are settled on their first pass and cost nothing more.
void PauseGameControll::Update() {
    if (!isInstant) return;
    // Boosters 1, 3, 6, 11 and 26, in that order.
    auto slots = Slots();
    // The indices turn the table order 1, 6, 3, 11, 26 into the order named above: index 2 is
    // booster 3 and index 1 is booster 6.
    for (size_t index : {size_t{0}, size_t{2}, size_t{1}, size_t{3}, size_t{4}})
        if (!*slots[index].settled) LoadInfoBoostInfi(slots[index]);
}

// Decides between three cases: no end time settles the slot as an ordinary one, a future end time
// switches the booster on without touching the stock, and a past one falls back to the ordinary
// look.
void PauseGameControll::LoadInfoBoostInfi(Slot& slot) {
    DataCurrency* currency = Currency();
    const std::string end = currency ? (currency->*slot.infEnd)() : std::string();
    if (end.empty()) {
        SetActiveSlot(slot);
        return;
    }
    engine::DateTime endTime;
    // Text that cannot be parsed leaves the slot unsettled, so it is tried again on the next
    // frame.
    if (!GameSetting::TryParseExactFormat(end, endTime)) return;
    // Measured against server time, so changing the device clock does not by itself lengthen the
    // unlimited use.
    const double left = (endTime - TimeUtils::GetStableServerTime()).TotalSeconds();
    if (left > 0) {
        if (slot.model->Textinf) slot.model->Textinf->SetText(TimeLeftText(static_cast<int>(left)));
        *slot.levelFlag = true;
        // Sets the mark without raising numUseBoost, so CountOnce on continue does not count
        // booster 1 while it runs on unlimited time.
        if (slot.id == 1) GameSetting::isUseBoost1 = true;
        // This branch runs every frame, and setting the animation each time would restart it at
        // its first frame.
        if (!*slot.played) {
            *slot.played = true;
            PlayLooped(slot, "animation");
        }
        if (engine::Button* button = slot.button->get()) button->interactable = false;
        if (slot.model->objTime) slot.model->objTime->SetActive(true);
        if (slot.model->imgQuanity) slot.model->imgQuanity->gameObject()->SetActive(false);
        if (slot.model->imgLock) slot.model->imgLock->gameObject()->SetActive(false);
        return;
    }
    // Booster 11 is switched off when its time is over, even in the middle of a level, and its end
    // time is cleared so that the next check takes the empty branch.
    if (slot.id == 11) {
        GameSetting::useBoost11 = false;
        if (currency) currency->SetBoost11_Inf("");
    }
    SetActiveSlot(slot);
}

// Gives a slot without running time its final look and settles it, so Update stops visiting it. A
// locked slot keeps its button active because a tap on it shows the unlock hint.
void PauseGameControll::SetActiveSlot(Slot& slot) {
    if (slot.model->objTime) slot.model->objTime->SetActive(false);
    engine::Button* button = slot.button->get();
    if (*slot.levelFlag) {
        if (button) button->interactable = false;
        slot.model->ShowUseBoost(boosterSprite);
        SetIcon(slot, false);
        PlayLooped(slot, "animation");
    } else {
        if (button) button->interactable = true;
        if (Unlocked(slot)) {
            PlayLooped(slot, "idle");
            // A choice made in this popup keeps its chosen look.
            if (*slot.chosen) slot.model->ShowUseBoost(boosterSprite);
            else slot.model->ShowUnlockBoost(boosterSprite, Stored(slot));
            SetIcon(slot, false);
        } else {
            slot.model->ShowLockBoost(boosterSprite);
            SetIcon(slot, true);
        }
    }
    *slot.settled = true;
}

// Each tap takes its row by position in Slots(). The temporary array lives until the call returns,
// so passing a reference into it is valid.
void PauseGameControll::OnclickBoost1() { OnclickBoost(Slots()[0]); }
void PauseGameControll::OnclickBoost6() { OnclickBoost(Slots()[1]); }
void PauseGameControll::OnclickBoost3() { OnclickBoost(Slots()[2]); }
void PauseGameControll::OnclickBoost11() { OnclickBoost(Slots()[3]); }
void PauseGameControll::OnclickBoost26() { OnclickBoost(Slots()[4]); }

// Toggles a choice without spending anything. With 3 in stock, the first tap marks the slot and
// lowers the copied count to 2, and the second unmarks it and restores 3.
void PauseGameControll::OnclickBoost(Slot& slot) {
    PlayNormalClick();
    if (*slot.levelFlag) return;  // already running in this level
    if (!Unlocked(slot)) {
        ShowInfoBoost(slot);
        return;
    }
    // Tested before the count: with 1 in stock a choice lowers the copy to 0, and the next tap
    // must undo the choice rather than open the offer.
    if (*slot.chosen) {
        *slot.chosen = false;
        ++*slot.quantity;
        slot.model->ShowUnlockBoost(boosterSprite, Stored(slot));
        return;
    }
    if (*slot.quantity < 1) {
        ShowUiBoost(slot.id);
        return;
    }
    *slot.chosen = true;
    --*slot.quantity;
    slot.model->ShowUseBoost(boosterSprite);
}

// Shows the unlock hint at the slot's background image, and only while the map or a level is there
// to carry it.
void PauseGameControll::ShowInfoBoost(Slot& slot) {
    PlayNormalClick();
    if (!UIMapHandle::Instance() && !UIGameplayManager::Instance()) return;
    UIController* ui = UIController::Instance();
    if (!ui || !slot.model->imgBG) return;
    ui->InitPopupWarning(1, slot.model->imgBG->gameObject(), BoostGameplay::UnlockHintText(slot.unlockLevel), {0, 75, 0},
                         1.f);
}

// Leaves the pause to open the booster's offer: the popup closes and the level is unpaused before
// the booster bar takes over. Choices marked in other slots are dropped unpaid, because only
// ContinusGame calls SetDataBoost.
void PauseGameControll::ShowUiBoost(int ID) {
    HidePause();
    GameSetting::isPauseGame = false;
    GameSetting::UnPauseGame();
    if (BoostGameplay* bar = BoostGameplay::Instance()) bar->InitPopupInfoBoost(ID);
    if (UIBoostInfo::userInteractBoostGamepause.size() == 1) UIBoostInfo::userInteractBoostGamepause.emplace_back("ShowUiBoost");
}

// ---- continue, replay, leave ----

void PauseGameControll::ContinusGame() {
    if (!isInstant) return;
    GameSetting::PlayAllAudio();
    PlayNormalClick();
    GameSetting::isPauseGame = false;
    GameSetting::UnPauseGame();
    // A level already lost when the player continues goes on to the fail popup.
    if (GameSetting::isGameLose)
        if (UIGameplayManager* ui = UIGameplayManager::Instance()) ui->onShowLevelFail();
    TopBar* bar = TopBar::instance();
    // Opening the popup stopped the sounds, so the clock of the last seconds has to be started
    // again.
    if (bar && bar->under5s)
        if (AudioManage* audio = Audio()) audio->PlayEffectClip("Sounds/snd_TimeClock");
    // SetDataBoost clears the marks, so they are copied first. Below, a copied mark together with
    // the level flag means chosen and on; a choice that could not be paid has the mark but not the
    // flag, and gets no effect.
    const bool chose1 = usingBoost1, chose3 = usingBoost3, chose11 = usingBoost11, chose26 = usingBoost26;
    SetDataBoost();
    GameManage* level = GameManage::Instance();
    if (chose1 && GameSetting::isNofire) {
        if (level) level->InitEffectBoost1();
        CountOnce(GameSetting::isUseBoost1);
    }
    // Booster 6 needs no start effect here, so its flag alone decides, and CountOnce keeps later
    // continues from counting it again.
    if (GameSetting::isUsingFaskcook) CountOnce(GameSetting::isUseBoost6);
    if (chose3 && GameSetting::isDoubleCoin) {
        if (level) level->InitEffectBoost3(0.5f);
        CountOnce(GameSetting::isUseBoost3);
        GameSetting::AddScoreDailyTask(3, 1);
    }
    // The use mark is part of the test so that the event goes out only when the booster is first
    // counted.
    if (chose11 && GameSetting::useBoost11 && !GameSetting::isUseBoost11) {
        CountOnce(GameSetting::isUseBoost11);
        // The top bar widens its combo window when it hears of the easy combo.
        if (bar) EventDispatcher::Instance().Dispatch<EventName::UsingBoost11>(true);
    }
    if (chose26 && GameSetting::useBoost26) {
        if (level) level->InitEffectBoost26(0.5f);
        CountOnce(GameSetting::isUseBoost26);
    }
    // Comes after the payment and effects so that the icons reflect the final flags.
    if (bar) bar->ShowBoostIcons();
    HidePause();
    if (UIBoostInfo::PauseTrail() == "PauseGame ") UIBoostInfo::userInteractBoostGamepause.clear();
}

// Turns the marks into paid boosters, one unit each. With boosters 1 and 3 marked and only booster
// 1 in stock, booster 1 loses one and is switched on, while booster 3 is just unmarked.
void PauseGameControll::SetDataBoost() {
    DataCurrency* currency = Currency();
    for (auto& slot : Slots()) {
        // A booster whose level flag is already set is skipped, so one running on unlimited time
        // costs no stock.
        if (!*slot.chosen || *slot.levelFlag) continue;
        *slot.chosen = false;
        // Paid from the stock as it stands now: the copy shown may be stale, and a booster the
        // player no longer owns is not switched on.
        if (!currency || currency->GetBoost(slot.kind) < 1) continue;
        currency->AddBooster(slot.kind, -1, "", "", nullptr, true, CURRENCY_CHANGE_TYPE::SPENT);
        *slot.levelFlag = true;
    }
}

// Restarts the same world, level and tier. They are read into locals and the pause is lifted
// before the popup closes, and a refused start is only logged.
void PauseGameControll::ResetGame() {
    if (!isInstant) return;
    GameSetting::PlayAllAudio();
    PlayNormalClick();
    GameSetting::UnPauseGame();
    GameSetting::isPauseGame = false;
    const int world = GameSetting::IDWorldMap, level = GameSetting::Num_Levels;
    // The tier being played; a replay from here costs no heart.
    const int tier = GameSetting::Tier_Level + 1;
    HidePause();
    if (!LevelEntry::Start(world, level, tier))
        engine::Log::Error("PauseGameControll: level " + std::to_string(level) + " of world " + std::to_string(world) +
                           " cannot be replayed");
}

// Does not unpause: the level stays stopped while the quit warning is up, and that popup either
// returns here or calls BackWorldMap. Marked boosters are not paid.
void PauseGameControll::ClickBackMap() {
    if (!isInstant) return;
    if (AudioManage* audio = Audio()) audio->PlayButtonClick();
    HidePause();
    if (UIGameplayManager* ui = UIGameplayManager::Instance()) ui->onShowWarningPause();
    if (UIBoostInfo::PauseTrail() == "PauseGame ") UIBoostInfo::userInteractBoostGamepause.clear();
}

// Abandons the level: clears the booster flags, takes a heart and sets the player's current level
// before the map check. It is static because the quit warning calls it after this popup has
// closed.
void PauseGameControll::BackWorldMap() {
    ManageLevel::RecordReturn("BackWorldMap");
    GameSetting::UnPauseGame();
    GameSetting::isPauseGame = false;
    GameSetting::isNofire = GameSetting::isDoubleCoin = GameSetting::isUsingFaskcook = false;
    GameSetting::useBoost11 = GameSetting::useBoost26 = false;
    GameSetting::ResetAddScoreBoost();
    // Keeps the number of the level being left, because Num_Levels is overwritten below and
    // SetKeySeasonPass still needs the old one.
    GameSetting::Num_LevelsTmp = GameSetting::Num_Levels;
    DataManager* data = DataManager::GetInstance();
    LossPopups::StepBackFoodFest();
    // Unlimited hearts skip both the timer and the loss. Otherwise the heart timer starts now only
    // if none is running, so a second loss does not reset the wait already under way.
    if (!GameSetting::CheckImmortalHeart()) {
        if (DataCurrency* currency = Currency(); currency && currency->TimeHeart().empty())
            currency->SetTimeHeart(GameSetting::ConvertTimeToString(engine::Clock::UtcNow()));
        GameConstan::AddHeart(-1);
    }
    // A result of 0 means no progress in this world yet; the world is then marked unlocked and
    // level 1 becomes current.
    int current = GameData::OnGetLevel(0);
    if (current == 0) {
        if (data) data->GetDataWorld(GameSetting::IDWorldMap).SetUnlockState(1);
        current = 1;
    }
    GameSetting::Num_Levels = current;
    if (UIGameplayManager* ui = UIGameplayManager::Instance()) ui->CheckBackMap();
    SetKeySeasonPass();
}

// Records leaving the level as a loss for the season pass. It reads Num_LevelsTmp, so BackWorldMap
// has to set that first.
void PauseGameControll::SetKeySeasonPass() {
    DataManager* data = DataManager::GetInstance();
    DataModel* model = DataManager::GetDataModel();
    if (!data || !model) return;
    const int world = GameSetting::IDWorldMap, level = GameSetting::Num_LevelsTmp;
    const std::string stage = GameSetting::isPlayLevelExtra ? "4" : std::to_string(data->GetLevelStage(world, level));
    // World 2, level 5, stage 1 gives 2_51, and an extra level gives 2_54. There is no separator
    // before the stage.
    DataKey::DataSeasonPassKey::change_key = std::to_string(world) + "_" + std::to_string(level) + stage;
    DataSeasonPass& pass = model->dataSeasonPass;
    auto ok = [](const std::string& text) { return text == "OK"; };
    // Only an attempt that was started and has neither a win nor a loss is marked, so an earlier
    // result is never overwritten. If both attempts qualify, the second one's text remains in
    // UserinteractWinlose.
    if (ok(pass.SSP_FIRST_PLAY_LEVEL()) && !ok(pass.SSP_WIN_FIRST()) && !ok(pass.SSP_LOSE_FIRST())) {
        pass.SetSSP_LOSE_FIRST("OK");
        GameManage::UserinteractWinlose = "ResultLoseFirst";
    }
    if (ok(pass.SSP_SECOND_PLAYER_LEVEL()) && !ok(pass.SSP_WIN_SECOND()) && !ok(pass.SSP_LOSE_SECOND())) {
        pass.SetSSP_LOSE_SECOND("OK");
        GameManage::UserinteractWinlose = "ResultLoseSecond";
    }
}

// ---- switches ----

void PauseGameControll::ShowSwitches() {
    // The icon and the button's own image change together; a missing part is skipped.
    if (imgSound) imgSound->SetSprite(isSound ? sprSoundOn : sprSoundOff);
    if (imgMusic) imgMusic->SetSprite(isMusic ? sprMusicOn : sprMusicOff);
    if (auto* image = buttonSound ? buttonSound->gameObject()->GetComponent<engine::Image>() : nullptr)
        image->SetSprite(isSound ? sprBtnOn : sprBtnOff);
    if (auto* image = buttonMusic ? buttonMusic->gameObject()->GetComponent<engine::Image>() : nullptr)
        image->SetSprite(isMusic ? sprBtnOn : sprBtnOff);
}

void PauseGameControll::SettingSound() {
    PlayNormalClick();
    isSound = !isSound;
    ShowSwitches();
    if (AudioManage* audio = Audio()) audio->SettingSound(isSound);
}

void PauseGameControll::SettingMusic() {
    PlayNormalClick();
    isMusic = !isMusic;
    ShowSwitches();
    if (AudioManage* audio = Audio()) audio->SettingMusic(isMusic);
    // The level keeps its music muted while paused; the switch takes effect on continue.
    GameSetting::StopAllAudio();
}

// ---- recommend bubble ----

void PauseGameControll::showRecommendBubble() {
    // The position of the id in this list picks the slot's parent in LstBoost. An id outside the
    // five shows no bubble and leaves cloneRecommend empty.
    const int id = BoosterRecommend::Recommended();
    const int order[] = {1, 6, 3, 11, 26};
    for (size_t i = 0; i < 5; ++i)
        if (order[i] == id && LstBoost[i])
            if (engine::GameObject* bubble = BoosterRecommend::ShowBubble(RecommentBubble, LstBoost[i].get()))
                cloneRecommend = engine::Handle<engine::GameObject>(bubble);
}

void PauseGameControll::AnimRecommend() { BoosterRecommend::Wobble(cloneRecommend.get(), tweenrecommend); }
