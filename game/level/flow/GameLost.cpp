/*
 * Runs the popup between a lost level and the next try, turning taps on the boosters into flags in
 * GameSetting. The five boosters share one path: Slots() pairs each with pointers to its flags,
 * count and view, and picking, claiming and ticking all write through them. Awake binds the
 * children once, OnEnable resets and redraws at each showing, and a routine then checks unlimited
 * boosters once a second. Replay and BackMap are the ways out: the first starts the level again,
 * the second clears the picks first.
 */
#include "level/flow/GameLost.h"

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "core/util/TimeUtils.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "data/tracking/ByteBrewTracking.h"
#include "level/flow/LevelEndTracking.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/flow/BoostGameplay.h"
#include "level/flow/LossPopups.h"
#include "level/flow/StopSoundClock.h"
#include "level/flow/UIGameplayManager.h"
#include "level/play/GameManage.h"
#include "level/play/LevelEntry.h"
#include "data/store/BoosterRecommend.h"
#include "map/ButtonMap.h"
#include "map/ManageLevel.h"

REGISTER_COMPONENT(GameLost);

// One pre-level booster of the popup: its flags, counts, view and rules.
struct GameLost::Slot {
    // SlotOf finds the entry by this number, and TickUnlimited tests it for the steps that only
    // boosters 1 and 11 need.
    int id;
    BOOST_TYPE kind;
    // Points at a static flag of GameSetting, so a pick outlives the popup's showing until
    // something clears it.
    bool* selected;
    // Points at the popup's own count, which a pick lowers by one and a second tap raises again.
    int* shown;
    // True once the look without unlimited use has been drawn, so that later ticks leave the
    // booster alone.
    bool* stop;
    // True once the unlimited animation has been started, so that it isn't restarted every second.
    bool* played;
    ModelBooster* model;
    engine::Handle<engine::Button>* button;
    int unlockLevel;
    const char* tutorial;
    // Boosters 1, 3 and 6 are ready once their tutorial is done; 11 and 26 by the level reached.
    bool readyByTutorial;
    const char* icon;
    // Getter for the stored end of unlimited use, kept as text and parsed in UnlimitedLeft; empty
    // means none.
    std::string (DataCurrency::*infEnd)();
};

namespace {

constexpr double HeartSeconds = 1800;
// The order 1, 6, 3, 11, 26 must match Slots() and the two lists in Awake. showRecommendBubble
// also indexes this array with the slot number it gets from BoosterRecommend, so a reordering here
// would move the bubble to another booster.
constexpr const char* BoostPaths[] = {"Panel/Boosters/Boost1", "Panel/Boosters/Boost6", "Panel/Boosters/Boost3",
                                      "Panel/Boosters/Boost11", "Panel/Boosters/Boost26"};

void Sound(void (AudioManage::*play)()) {
    if (AudioManage* audio = AudioManage::instance.get()) (audio->*play)();
}

DataCurrency* Currency() {
    DataManager* data = DataManager::GetInstance();
    return data ? &data->m_DataCurrency() : nullptr;
}

// Without a data manager the stage counts as 0, which gives an empty stage bar and the first stage
// in the label.
int StoredStage() {
    DataManager* data = DataManager::GetInstance();
    return data ? data->GetLevelStage(GameSetting::IDWorldMap, GameSetting::Num_Levels) : 0;
}

// Decides whether a tap may pick the booster. This is a different test from ShownUnlocked, which
// only decides how the booster is drawn, so a change to one rule doesn't carry over to the other.
bool Ready(const GameLost::Slot& slot) {
    return slot.readyByTutorial ? GameSetting::HasTutorial(slot.tutorial) : GameData::CheckUnlockLevel(slot.unlockLevel);
}

// Either condition is enough: a booster whose tutorial is done is drawn open even on a level below
// its unlock level.
bool ShownUnlocked(const GameLost::Slot& slot) {
    return GameSetting::Num_Levels >= slot.unlockLevel || GameSetting::HasTutorial(slot.tutorial);
}

// Seconds of unlimited use left; -1 when none or the stored end is unreadable.
int UnlimitedLeft(const GameLost::Slot& slot) {
    // An end already past gives zero or a negative number, and the cast drops fractions, so 0.9 s
    // left becomes 0. The caller therefore tests for less than 1 and not for -1 alone.
    DataCurrency* currency = Currency();
    const std::string end = currency ? (currency->*slot.infEnd)() : std::string();
    engine::DateTime endTime;
    if (end.empty() || !GameSetting::TryParseExactFormat(end, endTime)) return -1;
    return static_cast<int>((endTime - TimeUtils::GetStableServerTime()).TotalSeconds());
}

void PlayLooped(const GameLost::Slot& slot, const char* animation) {
    engine::SkeletonGraphic* anim = slot.model->animBoost.get();
    if (anim && anim->isInitialized()) anim->animationState().SetAnimation(0, animation, true);
}

void SetIcon(const GameLost::Slot& slot) {
    if (slot.model->imgIcon) slot.model->imgIcon->SetSprite(slot.icon);
}

engine::Vec3 PositionOf(const engine::Handle<engine::Button>& button) {
    return button ? button->transform()->position() : engine::Vec3{0, 0, 0};
}

}  // namespace

// Builds the entries anew at each call. They are copies, but their pointers lead to this popup's
// fields and to the static flags, so a write through any copy reaches the real state, and no entry
// may outlive the popup.
std::array<GameLost::Slot, 5> GameLost::Slots() {
    using GS = GameSetting;
    return {{
        {1, BOOST_TYPE::BOOST1, &GS::isNofire, &curentBoost1, &stopB1, &playedAnimB1, &modelBooster1, &btnBoost1,
         GS::lvUnlockBoost_1, "TUTORIAL_BOOST_1", true, "Booster/boost_1", &DataCurrency::Boost1_Inf},
        {6, BOOST_TYPE::BOOST6, &GS::isUsingFaskcook, &currentBoost6, &stopB6, &playedAnimB6, &modelBooster6, &btnBoost6,
         GS::lvUnlockBoost_6, "TUTORIAL_BOOST_6", true, "Booster/boost_6", &DataCurrency::Boost6_Inf},
        {3, BOOST_TYPE::BOOST3, &GS::isDoubleCoin, &currentBoost3, &stopB3, &playedAnimB3, &modelBooster3, &btnBoost3,
         GS::lvUnlockBoost_3, "TUTORIAL_BOOST_3", true, "Booster/boost_3", &DataCurrency::Boost3_Inf},
        {11, BOOST_TYPE::BOOST11, &GS::useBoost11, &currentBoost11, &stopB11, &playedAnimB11, &modelBooster11,
         &btnBoost11, GS::lvUnlockBoost_11, "TUTORIAL_BOOST_11", false, "Booster/boost_11", &DataCurrency::Boost11_Inf},
        {26, BOOST_TYPE::BOOST26, &GS::useBoost26, &currentBoost26, &stopB26, &playedAnimB26, &modelBooster26,
         &btnBoost26, GS::lvUnlockBoost_26, "TUTORIAL_BOOST_26", false, "Booster/boost_26", &DataCurrency::Boost26_Inf},
    }};
}

// An id that isn't in the table falls back to booster 1, so callers must pass 1, 3, 6, 11 or 26.
GameLost::Slot GameLost::SlotOf(int boostId) {
    for (const Slot& slot : Slots())
        if (slot.id == boostId) return slot;
    return Slots()[0];
}

void GameLost::Awake() {
    btnPlay = Require<engine::Button>("Panel/BtnPlay");
    btnClose = Require<engine::Button>("Panel/BtnClose");
    btnUpgrade = Require<engine::Button>("Panel/BtnUpgrade");
    txtLevel = Require<engine::Text>("Panel/Level");
    txtGoal = Require<engine::Text>("Panel/Goal");
    ProcessRank = Require<engine::Image>("Panel/Rank/Fill");
    AnimMC = Require<engine::SkeletonGraphic>("Panel/Character");
    if (engine::GameObject* badge = RequireChild("Panel/BtnUpgrade/Noti"))
        icon_noti_upgrade = engine::Handle<engine::GameObject>(badge);
    if (engine::GameObject* extra = RequireChild("Panel/ExtraJob")) objExtraJob = engine::Handle<engine::GameObject>(extra);
    if (engine::GameObject* progress = RequireChild("Panel/Rank")) objProgress = engine::Handle<engine::GameObject>(progress);
    for (int i = 0; i < 3; ++i) {
        if (engine::GameObject* key = RequireChild("Panel/Markers/Key" + std::to_string(i + 1)))
            LstObjKey[i] = engine::Handle<engine::GameObject>(key);
        if (engine::GameObject* card = RequireChild("Panel/Markers/Card" + std::to_string(i + 1)))
            lstObjCard[i] = engine::Handle<engine::GameObject>(card);
    }
    // Both lists follow the order of BoostPaths, because the loop binds entry i of each to path i.
    ModelBooster* models[] = {&modelBooster1, &modelBooster6, &modelBooster3, &modelBooster11, &modelBooster26};
    engine::Handle<engine::Button>* buttons[] = {&btnBoost1, &btnBoost6, &btnBoost3, &btnBoost11, &btnBoost26};
    for (int i = 0; i < 5; ++i) {
        *buttons[i] = Require<engine::Button>(BoostPaths[i]);
        std::string missing;
        if (engine::GameObject* slot = RequireChild(BoostPaths[i]); slot && !models[i]->Bind(slot, missing))
            RequireChild(std::string("Panel/Boosters/") + missing);
    }
    // With a child missing no button gets a listener. OnEnable stops at the same test, which lets
    // the code after it use the required handles without checking each one.
    if (bindingFailed()) return;
    // The listeners hold a handle and not a bare pointer, so a tap that arrives after the popup is
    // gone finds it empty and does nothing.
    engine::Handle<GameLost> self(this);
    btnPlay->onClick.AddListener([self] { if (self) self->Replay(); });
    btnClose->onClick.AddListener([self] { if (self) self->BackMap(); });
    btnUpgrade->onClick.AddListener([self] { if (self) self->OnUpgrade(); });
    btnBoost1->onClick.AddListener([self] { if (self) self->UsingBosster1(); });
    btnBoost3->onClick.AddListener([self] { if (self) self->UsingBosster3(); });
    btnBoost6->onClick.AddListener([self] { if (self) self->UsingBosster6(); });
    btnBoost11->onClick.AddListener([self] { if (self) self->UsingBosster11(); });
    btnBoost26->onClick.AddListener([self] { if (self) self->UsingBosster26(); });
}

void GameLost::OnDestroy() {
    SceneSingleton::OnDestroy();
    // The flag is still false when OnEnable never got as far as adding the listeners, and then
    // there is nothing to remove.
    if (!listening_) return;
    EventDispatcher::Instance().RemoveListener<EventName::UpdateBoostGameLost>(EVENT_HANDLER(UpdateUIBoost));
    EventDispatcher::Instance().RemoveListener<EventName::TriggerUpgrade>(EVENT_HANDLER(SetTrigerUpgrade));
}

// Runs at every showing, since the popup is only deactivated in between. The flags are cleared
// before ShowContent draws the boosters, and the ticker started in LoadBoost waits a frame, so its
// first pass finds the counts already filled in.
void GameLost::OnEnable() {
    SceneSingleton::OnEnable();
    if (bindingFailed()) return;
    LoadBoost();
    GameSetting::ScorePlus = 0;
    // The listeners stay on while the popup is hidden and go only in OnDestroy. Without this flag
    // every further showing would add them once more.
    if (!listening_) {
        listening_ = true;
        EventDispatcher::Instance().AddListener<EventName::UpdateBoostGameLost>(EVENT_HANDLER(UpdateUIBoost));
        EventDispatcher::Instance().AddListener<EventName::TriggerUpgrade>(EVENT_HANDLER(SetTrigerUpgrade));
    }
    // BackMap reads this flag before it shows an ad, so each showing starts with the ad allowed.
    GameSetting::isCanShowAdsInter = true;
    GameSetting::Num_LevelsTmp = GameSetting::Num_Levels;
    // These five flags are the ones the slots' selected pointers lead to, so each showing begins
    // with nothing picked.
    GameSetting::isNofire = GameSetting::isDoubleCoin = GameSetting::isUsingFaskcook = false;
    GameSetting::useBoost11 = GameSetting::useBoost26 = false;
    GameSetting::ResetAddScoreBoost();
    // The stored stage counts from 0 and the label from 1: level 12 with stored stage 1 reads
    // "12-2", while an extra level reads just "12".
    const std::string label = GameSetting::isPlayLevelExtra
                                  ? std::to_string(GameSetting::Num_Levels)
                                  : std::to_string(GameSetting::Num_Levels) + "-" + std::to_string(StoredStage() + 1);
    I18nExtension::SetTextI18n(txtLevel.get(), "Level1", {{"LEVEL", label}});
    I18nExtension::SetTextI18n(txtGoal.get(), GameSetting::GoalTerm(), {{"GOAL", std::to_string(GameSetting::GOAL)}});
    ShowMarkers();
    const int stage = StoredStage();
    ProcessRank->SetFillAmount(stage <= 0 ? 0.f : stage == 1 ? 0.5f : 1.f);
    StartRoutine(showRecommendBubble());
    ShowContent();
    AddIconBoost();
    // Both wobbles start 2 s after the showing and repeat every 4 s until OnDisable cancels them.
    // AddIconBoost has to run before, as it fills the list used here.
    InvokeRepeating("AnimiconBoost", [this] { BoosterIconWobble::AnimiconBoost(lstIconBoost); }, 2.f, 4.f);
    InvokeRepeating("AnimRecommend", [this] { AnimRecommend(); }, 2.f, 4.f);
    // An extra level has no stages to show progress through.
    objExtraJob->SetActive(GameSetting::isPlayLevelExtra);
    objProgress->SetActive(!GameSetting::isPlayLevelExtra);
    if (icon_noti_upgrade) {
        DataManager* data = DataManager::GetInstance();
        // The badge goes off only when there is a data manager and its check reports true.
        icon_noti_upgrade->SetActive(!data || !data->CheckUpGradeFullOfRes());
    }
    MyFirebaseTracking::TrackShowPopup("GameLose", STATE_POPUP::OPEN);
    LevelEndTracking::Track(2, GameSetting::Current_Coins);
    // The popup and level-end events above are sent at every showing, but the failed level is
    // reported and the upgrade button decided just once in the popup's life.
    if (!shownOnce_) {
        shownOnce_ = true;
        FirstShowing();
    }
}

void GameLost::AddIconBoost() {
    // Cleared first because the popup shows more than once and the icons would otherwise pile up
    // in the list.
    lstIconBoost.clear();
    for (const Slot& slot : Slots())
        if (slot.model->imgIcon) lstIconBoost.emplace_back(slot.model->imgIcon->gameObject());
}

void GameLost::OnDisable() {
    CancelInvoke();
    // Each showing places its own bubble.
    tweenRecomment.Kill();
    // The tween that wobbles the bubble is killed before its object goes. The handle is then
    // emptied so the next showing starts without one.
    if (cloneRecommend) engine::Destroy(cloneRecommend.get());
    cloneRecommend = {};
    SceneSingleton::OnDisable();
    MyFirebaseTracking::TrackShowPopup("GameLose", STATE_POPUP::CLOSE);
}

engine::Routine GameLost::showRecommendBubble() {
    co_await engine::EndOfFrame();
    // A negative index means that no booster on this popup is recommended, and the routine ends
    // without a bubble. Otherwise it is a position in BoostPaths and not a booster number: 2
    // stands for booster 3.
    const int index = BoosterRecommend::StartScreenSlot(BoosterRecommend::Recommended());
    if (index < 0) co_return;
    engine::Transform* slot = transform()->Find(BoostPaths[index]);
    if (engine::GameObject* bubble = BoosterRecommend::ShowBubble(RecommentBubble, slot ? slot->gameObject() : nullptr))
        cloneRecommend = engine::Handle<engine::GameObject>(bubble);
}

void GameLost::AnimRecommend() { BoosterRecommend::Wobble(cloneRecommend.get(), tweenRecomment); }

void GameLost::Hide() { gameObject()->SetActive(false); }

// Stock read into the shown counts, every selection cleared, and the unlimited countdowns started.
void GameLost::LoadBoost() {
    // These flags are separate from the ones the slots point to, which OnEnable clears itself. The
    // counts are read from the stock in ShowContent.
    GameSetting::isUseBoost1 = GameSetting::isUseBoost3 = GameSetting::isUseBoost6 = false;
    GameSetting::isUseBoost11 = GameSetting::isUseBoost26 = false;
    // With every stop flag false, the first tick draws each booster afresh, whichever state it is
    // in.
    stopB1 = stopB3 = stopB6 = stopB11 = stopB26 = false;
    playedAnimB1 = playedAnimB3 = playedAnimB6 = playedAnimB11 = playedAnimB26 = false;
    StartRoutine(TickBoosters());
}

engine::Routine GameLost::TickBoosters() {
    co_await engine::NextFrame();
    for (;;) {
        // Boosters 1, 3, 6, 11 and 26, in that order.
        auto slots = Slots();
        // Positions 1 and 2 change places here because Slots() holds booster 6 before booster 3.
        for (size_t index : {size_t{0}, size_t{2}, size_t{1}, size_t{3}, size_t{4}}) TickUnlimited(slots[index]);
        co_await engine::WaitRealtime(1.f);
    }
}

// Moves one booster between two states, unlimited and ordinary. The ordinary look is drawn once on
// entering it, while the unlimited branch runs at every tick to keep the countdown going.
void GameLost::TickUnlimited(Slot& slot) {
    const int left = UnlimitedLeft(slot);
    engine::Button* button = slot.button->get();
    if (left < 1) {
        // This early return protects the player's own picks: without it the lines below would
        // clear the selection again every second.
        if (*slot.stop) return;
        *slot.played = false;
        *slot.selected = false;
        // Booster 11 alone has its stored end wiped when the time is up; the others keep the old
        // text, which goes on reading as expired.
        if (slot.id == 11)
            if (DataCurrency* currency = Currency()) currency->SetBoost11_Inf("");
        if (button) button->interactable = true;
        if (slot.model->objTime) slot.model->objTime->SetActive(false);
        if (ShownUnlocked(slot)) {
            PlayLooped(slot, "idle");
            slot.model->ShowUnlockBoost(boosterSprite, *slot.shown);
            SetIcon(slot);
        } else {
            slot.model->ShowLockBoost(boosterSprite);
        }
        *slot.stop = true;
        return;
    }
    if (slot.model->Textinf) slot.model->Textinf->SetText(ButtonMap::GetTimeStringUIMap(left));
    *slot.selected = true;
    // Booster 1 has this second flag set as well while its unlimited time runs; the other four set
    // only their selected flag.
    if (slot.id == 1) GameSetting::isUseBoost1 = true;
    if (!*slot.played) {
        *slot.played = true;
        PlayLooped(slot, "animation");
    }
    // An unlimited booster counts as picked without lowering its shown count, so the button is
    // switched off to keep a tap from unpicking it and adding one.
    if (button) button->interactable = false;
    // Clearing the stop flag after this lets the ordinary branch run once when the time ends,
    // which unpicks the booster and turns its button on again.
    slot.model->ShowBoostInf(boosterSprite);
    *slot.stop = false;
}

void GameLost::ShowContent() {
    // While the game is paused nothing here runs, so the audio, the counts and the character stay
    // as they were.
    if (GameSetting::isPauseGame) return;
    GameSetting::StopAllAudio();
    StopSoundClock::StopSound();
    // The shown count starts again from the full stock at each showing, which fits the selections
    // having just been cleared. Without currency data it is 0.
    for (Slot& slot : Slots()) {
        DataCurrency* currency = Currency();
        *slot.shown = currency ? currency->GetBoost(slot.kind) : 0;
        if (ShownUnlocked(slot)) {
            slot.model->ShowUnlockBoost(boosterSprite, *slot.shown);
            SetIcon(slot);
        } else {
            slot.model->ShowLockBoost(boosterSprite);
        }
    }
    if (UIGameplayManager::Instance()) StartRoutine(LossPopups::PlayLoseCharacter(AnimMC));
}

// A key or card marker stands on the stage that gives it while it is still to be won.
void GameLost::ShowMarkers() {
    const int level = GameSetting::Num_Levels, world = GameSetting::IDWorldMap;
    const int keyStage = ConnectDB::GetKeyLevel(level, world), cardStage = ConnectDB::GetCardLevel(level, world);
    const bool keyDone = GameSetting::CheckKeyDone(world, level), cardDone = GameSetting::CheckCardDone(world, level);
    for (int i = 0; i < 3; ++i) {
        // The stage from the tables counts from 1 and the array from 0: a key stage of 2 lights
        // the second marker alone, and a stage outside 1 to 3 lights none.
        if (LstObjKey[i]) LstObjKey[i]->SetActive(i + 1 == keyStage && !keyDone);
        if (lstObjCard[i]) lstObjCard[i]->SetActive(i + 1 == cardStage && !cardDone);
    }
}

// Without an upgrade to offer, the button disappears and Play gets a fixed new size. Nothing here
// restores the old size, which is enough because FirstShowing calls this once.
void GameLost::ShowUpgradeButton() {
    const bool show = LossPopups::OffersUpgrade();
    btnUpgrade->gameObject()->SetActive(show);
    if (!show)
        if (engine::RectTransform* rect = btnPlay->gameObject()->rectTransform()) rect->SetSize({271.f, 81.6f});
}

void GameLost::FirstShowing() {
    GameSetting::isShowChane = GameSetting::isUsedChanceBoost = false;
    ShowUpgradeButton();
    // The progress reported is measured in what the level asked for: likes for type 3, dishes for
    // type 2 and coins for any other type. With 7 dishes of 10 the event carries "7/10".
    int reached = GameSetting::Current_Coins;
    if (GameSetting::Type_Level == 3) reached = GameSetting::Current_Likes;
    else if (GameSetting::Type_Level == 2) reached = GameSetting::Current_Dishes;
    // A flag that is set is reported as "Fail" and a clear one as "Pass".
    const auto pass = [](bool failed) { return std::string(failed ? "Fail" : "Pass"); };
    GameManage* level = GameManage::Instance();
    ByteBrewTracking::TrackLevelFail(ByteBrewTracking::Params{
                         {"Goal", std::to_string(reached) + "/" + std::to_string(GameSetting::GOAL)},
                         {"NoFire", pass(GameSetting::isItemFire)},
                         {"NoTrash", pass(GameSetting::isItemRecebin)},
                         {"NoCusLeave", pass(GameSetting::isHungry)},
                         {"UsingNMC", std::to_string(level ? level->_countNeedMorCus : 0)},
                         {"UsingNMT", std::to_string(level ? level->_countNeedMoreTimes : 0)},
                         {"UsingUIChance", std::to_string(level ? level->_countBoostChance : 0)}});
}

void GameLost::UsingBosster1() { UsingBosster(SlotOf(1)); }
void GameLost::UsingBosster3() { UsingBosster(SlotOf(3)); }
void GameLost::UsingBosster6() { UsingBosster(SlotOf(6)); }
void GameLost::UsingBosster11() { UsingBosster(SlotOf(11)); }
void GameLost::UsingBosster26() { UsingBosster(SlotOf(26)); }

// The tap is answered in steps: a locked booster shows its unlock hint, an empty one opens the
// shop, and any other is toggled. With a stock of 1, the first tap picks it and shows 0, and the
// second unpicks it and shows 1 again.
void GameLost::UsingBosster(Slot slot) {
    if (is_block_click) return;
    Sound(&AudioManage::PlayButtonNormalClick);
    if (!Ready(slot)) {
        UIController* ui = UIController::Instance();
        if (ui && slot.model->imgBG)
            ui->InitPopupWarning(1, slot.model->imgBG->gameObject(), BoostGameplay::UnlockHintText(slot.unlockLevel),
                                 {0, 75, 0}, 1.f);
        return;
    }
    // The selected test lets a picked booster through although its count is down to 0; without it
    // the last one could never be unpicked. Only a count of exactly 0 leads to the shop, and a
    // negative one is ignored.
    if (*slot.shown < 1 && !*slot.selected) {
        if (*slot.shown != 0) return;
        if (UIController* ui = UIController::Instance()) ui->InitPopupShop(GameSupport::TAB_IAP::BOOST, false, false);
        return;
    }
    *slot.selected = !*slot.selected;
    if (*slot.selected) {
        *slot.shown -= 1;
        slot.model->ShowUseBoost(boosterSprite);
    } else {
        *slot.shown += 1;
        slot.model->ShowUnlockBoost(boosterSprite, *slot.shown);
    }
}

// Each of these positions falls back to the origin when its button is gone.
engine::Vec3 GameLost::GetBoostPosition_DoubleEarning() { return PositionOf(btnBoost3); }
engine::Vec3 GameLost::GetBoostPosition_FastCooking() { return PositionOf(btnBoost6); }
engine::Vec3 GameLost::GetBoostPosition_SuperCooker() { return PositionOf(btnBoost1); }
engine::Vec3 GameLost::GetBoostPosition_HelpingHand() { return PositionOf(btnBoost26); }

void GameLost::OfferClaimBoost_DoubleEarning(int addAmount) { OfferClaim(SlotOf(3), addAmount); }
void GameLost::OfferClaimBoost_FastCooking(int addAmount) { OfferClaim(SlotOf(6), addAmount); }
void GameLost::OfferClaimBoost_SuperCooker(int addAmount) { OfferClaim(SlotOf(1), addAmount); }
void GameLost::OfferClaimBoost_HelpingHand(int addAmount) { OfferClaim(SlotOf(26), addAmount); }

// Marks the booster as picked and puts the gift into the real stock. The shown count is left
// alone: for a booster not yet picked and an amount of 1, the one added and the one picked cancel
// out.
void GameLost::OfferClaim(Slot slot, int addAmount) {
    *slot.selected = true;
    if (DataCurrency* currency = Currency())
        currency->AddBooster(slot.kind, addAmount, "DynamicOffer", "Ads", nullptr, true, CURRENCY_CHANGE_TYPE::EARNED);
    slot.model->ShowUseBoost(boosterSprite);
    SetIcon(slot);
}

void GameLost::UpdateUIBoost() {
    for (const Slot& slot : Slots()) {
        // Boosters 1, 3 and 6 need their tutorial done, while 11 and 26 also pass on the level
        // reached. The rest are skipped because the call below would draw a locked booster as
        // open.
        const bool refresh = slot.readyByTutorial ? GameSetting::HasTutorial(slot.tutorial)
                                                  : GameSetting::HasTutorial(slot.tutorial) ||
                                                        GameData::CheckUnlockLevel(slot.unlockLevel);
        DataCurrency* currency = Currency();
        if (refresh && currency) slot.model->ShowUnlockBoost(boosterSprite, currency->GetBoost(slot.kind));
    }
}

void GameLost::SetTrigerUpgrade(bool enable) {
    setTriggerUpgrade(enable);
}

void GameLost::setTriggerUpgrade(bool enable) {
    if (btnUpgrade) btnUpgrade->interactable = enable;
}

// Does nothing while a heart is left, or when the stored time is empty or unreadable.
void GameLost::CheckHeart() {
    if (GameConstan::GetHeart() > 0) return;
    DataCurrency* currency = Currency();
    if (!currency) return;
    engine::DateTime last;
    if (currency->TimeHeart().empty() || !GameSetting::TryParseExactFormat(currency->TimeHeart(), last)) return;
    if ((TimeUtils::GetStableServerTime() - last).TotalSeconds() < HeartSeconds) return;
    GameConstan::AddHeart(1);
    // The timer moves on by one interval and not to the present, so the time left over still
    // counts. If it stood at 10:00 and it is now 10:45, one heart is added and the timer becomes
    // 10:30, with 15 minutes already run towards the next.
    currency->SetTimeHeart(last.AddSeconds(HeartSeconds).ToString());
}

void GameLost::Replay() {
    if (is_block_click) return;
    // A heart that has come due is credited before the count is tested, so that it can be used for
    // this very try.
    CheckHeart();
    // Unlimited hearts let the player through with none left. Otherwise the warning opens and this
    // popup stays up with its picks untouched.
    if (GameConstan::GetHeart() < 1 && !GameSetting::CheckImmortalHeart()) {
        if (UIGameplayManager* ui = UIGameplayManager::Instance()) ui->onShowWarningLose();
        GameSetting::isShowChane = false;
        return;
    }
    GameSetting::ReplayGame = true;
    Sound(&AudioManage::PlayButtonNormalClick);
    GameSetting::UnPauseGame();
    GameSetting::isStartGame = false;
    GameSetting::ResetGP();
    engine::Prefs::DeleteKey("BurnCondition");
    Hide();
    // The counter rises only when it already stands at 1 or more, and goes back to 0 on reaching
    // 11: 1 becomes 2, 10 becomes 0, and 0 stays 0 here.
    if (GameSetting::showNoAds && GameSetting::NoAdsCount >= 1 && ++GameSetting::NoAdsCount >= 11)
        GameSetting::NoAdsCount = 0;
    if (GameManage* level = GameManage::Instance()) level->timeTenths = 0;
    LossPopups::StepBackFoodFest();
    GameSetting::isShowChane = false;
    // The level entry loads the tables and the scene again and starts the level when it arrives;
    // the boosters picked here are taken from the stock as it starts.
    const int tier = GameSetting::isPlayLevelExtra ? 4 : std::min(3, StoredStage() + 1);
    // The tier is the stored stage plus one, held to 3, so stage 0 gives 1 while stages 2 and 3
    // both give 3. An extra level uses 4.
    if (!LevelEntry::Start(GameSetting::IDWorldMap, GameSetting::Num_Levels, tier))
        engine::Log::Error("GameLost: the level cannot be loaded again");
}

void GameLost::BackMap() {
    if (is_block_click) return;
    ManageLevel::RecordReturn("BackMap");
    GameSetting::isShowChane = GameSetting::isUsedChanceBoost = false;
    Sound(&AudioManage::PlayButtonClose);
    GameSetting::Num_LevelsTmp = GameSetting::Num_Levels;
    GameSetting::ResetGP();
    // Nothing picked here is kept for the map.
    GameSetting::isNofire = GameSetting::isDoubleCoin = GameSetting::isUsingFaskcook = false;
    // Together with the line above this resets every flag a slot can select. The stock needs no
    // refund, since a pick only lowered the shown count.
    GameSetting::useBoost11 = GameSetting::useBoost26 = false;
    LossPopups::StepBackFoodFest();
    Hide();
    UIGameplayManager* ui = UIGameplayManager::Instance();
    if (ui) ui->CheckShowWelcomePack();
    // The ad comes last, after the popup is hidden, and needs both a connection and the flag that
    // OnEnable sets.
    if (GameConstan::HasInternet() && GameSetting::isCanShowAdsInter)
        GameSetting::showAdsGameWin("Gamelose", GameSetting::Num_Levels);
}

// Opens the upgrades without hiding this popup, so the picks made so far stay as they are.
void GameLost::OnUpgrade() {
    if (is_block_click) return;
    if (UIController* ui = UIController::Instance()) ui->OnShowUpgrade();
}
