#include "boot/bot/AutoPlayerMap.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "core/util/Required.h"
#include "map/BootScreens.h"
#include "map/DownloadBundleRestaurant.h"
#include "core/constants/GameConstan.h"
#include "data/database/MapData.h"
#include "core/state/GameSetting.h"
#include "features/SpinWheel.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "effects/BoxReward2020.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerEvents.h"
#include "engine/core/Transform.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/loop/Time.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "events/BoxRewardSSP.h"
#include "events/EventRacingControl.h"
#include "events/MiniGameAutoPlay.h"
#include "events/PopupEventRacingInfo.h"
#include "events/RewardPopupSSP.h"
#include "events/SeasonPassControl.h"
#include "events/SeasonPassItem.h"
#include "features/DailyBonusController.h"
#include "features/DailyTaskController.h"
#include "features/PopupHeart.h"
#include "level/kitchen/AutoPlayer.h"
#include "boot/bot/AutoPlayerDecorate.h"
#include "tutorial/AutoPlayerTutorial.h"
#include "map/ButtonMap.h"
#include "tutorial/TargetTutorial.h"
#include "tutorial/TutorialManage.h"
#include "map/MiniTopbar.h"
#include "map/ControllGiftUnlockMap.h"
#include "map/DragSelectLevel.h"
#include "map/LevelRestaurant.h"
#include "map/LevelScreen.h"
#include "map/ManageLevel.h"
#include "map/NewRestaurant.h"
#include "map/ObjectMap.h"
#include "shop/IAPManagerStarterPack.h"
#include "shop/NoAdsController.h"
#include "shop/RewardIAP2020.h"
#include "shop/FeaturePackController.h"
#include "shop/HelperPack.h"
#include "shop/IAPGreatDeal.h"
#include "shop/ShopAI.h"
#include "shop/ShopController.h"
#include "map/ResMapBuilding.h"
#include "map/UnlockNewWorld.h"
#include "map/UIMapHandle.h"
#include "core/ui/popupError.h"
#include "shop/AdsCrossControl.h"
#include "shop/FirstPurchaseController.h"
#include "shop/PopupWatchAds.h"
#include "shop/PopupWatchVideo.h"
#include "social/PopupUnlockSocial.h"
#include "upgrades/UpgradeController.h"
#include "social/mail/MailManage.h"

namespace {
constexpr const char* PlayButton = "Canvas/BtnPlay";

bool InLevel() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene && scene->buildIndex() == GameConstan::id_MainScene;
}

// The mini-game's lesson on the map leads into its first level.
bool InMiniGame() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene && scene->name() == "SceneMiniGame";
}

// A player plays the level the lesson opened, takes its reward (or leaves it) and is back on the map.
bool LeaveMiniGame(engine::HeadlessDriver& driver) {
    const MiniGameAutoPlay::Outcome out = MiniGameAutoPlay::PlayToTheMap(driver, 120);
    if (!out.backOnMap) std::fprintf(stderr, "grillmoor: the bot did not get back to the map from the mini-game\n");
    return out.backOnMap;
}

bool TapIfShown(engine::HeadlessDriver& driver, engine::GameObject* root, const char* path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t && t->gameObject()->activeInHierarchy() && driver.Tap(t->gameObject());
}

// A player taps what they see: a control that another one covers (the map's drifting video balloon
// over a level button) takes no tap through it.
bool Covered(engine::GameObject* target) {
    engine::Vec2 at;
    engine::EventSystem* events = engine::EventSystem::current();
    if (!target || !events || !engine::HeadlessDriver::ScreenPointOf(target, at)) return false;
    engine::GameObject* hit = events->Raycast(at);
    for (engine::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) {
        if (t == target->transform()) return false;
        if (t->gameObject()->GetComponent<engine::Button>()) return true;
    }
    return false;
}

// Answers what stands between a won level and the map (a rating prompt, an offer) with its
// "no thanks" or close button.
bool TapAPopupAway(engine::HeadlessDriver& driver) {
    for (engine::Button* button : engine::FindObjectsOfType<engine::Button>()) {
        engine::GameObject* go = button->gameObject();
        const std::string& name = go->name();
        if ((name == "BtnNoThanks" || name == "BtnClose") && go->activeInHierarchy() && button->interactable)
            return driver.Tap(go);
    }
    return false;
}

bool MapIdle() {
    UIMapHandle* map = UIMapHandle::Instance();
    // Before its first frame the map has not begun its own start-up popups: a tap then would take
    // the visit from them.
    return map && map->hasStarted() && !map->is_check_show_something && !map->is_creating_ui_boxReward &&
           !map->is_delay_effect_unlock;
}

// The wheel's prize is claimed, a free spin taken and the wheel closed when nothing is left to spin for.
bool StepSpinWheel(engine::HeadlessDriver& driver) {
    SpinWheel* wheel = SpinWheel::Instance();
    if (!wheel || !wheel->gameObject()->activeInHierarchy()) return false;
    if (TapIfShown(driver, wheel->gameObject(), "PopupRewardIAP/BtnClam")) return true;
    if (wheel->Spin) return false;
    // One free spin per opening: a spin button that cannot be tapped, or a tap that starts nothing,
    // leaves the bot closing the wheel instead of waiting on it.
    static engine::Handle<SpinWheel> spun;
    if (wheel->FreeSpinOffered() && spun.get() != wheel && TapIfShown(driver, wheel->gameObject(), "Main/GroupButton/BtnSpin")) {
        spun = engine::Handle<SpinWheel>(wheel);
        return true;
    }
    return TapIfShown(driver, wheel->gameObject(), "Main/BtnClose");
}

// A player opens each daily screen from its map button once a visit of the map, when it has
// something for them: the wheel today's free spin or a prize left on it, the daily tasks the badge
// that says a task or a chest waits.
engine::Handle<ButtonMap> wheelVisited, tasksVisited;

bool OpenDailyScreen(engine::HeadlessDriver& driver) {
    ButtonMap* buttons = ButtonMap::Instance();
    UIMapHandle* map = UIMapHandle::Instance();
    // The map's own start-up popups come first, and a tap under the loading fade lands nowhere.
    if (!buttons || !map || map->chainRunsDone() == 0) return false;
    // Not over the level's start screen: a player who is about to play does not open it.
    if (LevelScreen::instance && LevelScreen::instance->gameObject()->activeInHierarchy()) return false;
    auto shown = [](const engine::Handle<engine::GameObject>& go) { return go && go->activeInHierarchy(); };
    if (wheelVisited.get() != buttons && shown(buttons->btnSpin) &&
        (!DataUtils::HasKey("FREE_SPIN_DAILY") || DataUtils::HasKey(SpinWheel::PendingKey))) {
        wheelVisited = engine::Handle<ButtonMap>(buttons);
        engine::Log::Info("AutoPlayerMap: the wheel has a spin for today; the bot opens it");
        return driver.Tap(buttons->btnSpin.get());
    }
    if (tasksVisited.get() != buttons && shown(buttons->btnDailyTask) && shown(buttons->objNoticeDailyTask)) {
        tasksVisited = engine::Handle<ButtonMap>(buttons);
        engine::Log::Info("AutoPlayerMap: the daily-task badge shows; the bot opens the daily tasks");
        return driver.Tap(buttons->btnDailyTask.get());
    }
    return false;
}

// A level on the map needs a heart or a running spell of unlimited hearts.
bool OutOfHearts() { return GameConstan::GetHeart() < 1 && !GameSetting::CheckImmortalHeart(); }


int WorldStars(int world) {
    DataManager* data = DataManager::GetInstance();
    if (!data) return 0;
    int stars = 0;
    for (int level = 1; level <= GameData::OnGetLevel(world); ++level) stars += data->GetLevelStage(world, level);
    return stars;
}

int WorldSize(int world) {
    if (world == 1) return 90;
    if (world == 2) return 130;
    return MapData::LevelsOfWorld(world);
}

bool WorldComplete(int world) {
    DataManager* data = DataManager::GetInstance();
    const int size = WorldSize(world);
    return data && size > 0 && data->GetWorldMapKeys(world) >= size;
}

// The world is won, its reward taken, and no world comes after it yet: the road ends here.
bool ContentOver() {
    DataManager* data = DataManager::GetInstance();
    const int world = GameSetting::IDWorldMap;
    return data && world >= 2 && WorldComplete(world) && data->GetDataWorld(world).RewardWorld() != 0 &&
           !MapData::map.count(world + 1);
}

// The tap at the button's centre reaches the button itself, not what lies over it.
bool Reaches(engine::GameObject* target) {
    engine::Vec2 at;
    engine::EventSystem* events = engine::EventSystem::current();
    if (!target || !events || !engine::HeadlessDriver::ScreenPointOf(target, at)) return false;
    engine::GameObject* hit = events->Raycast(at);
    for (engine::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        if (t == target->transform()) return true;
    return false;
}

// A popup the bot has no other answer for (an event's screen, a feature's notice, the coin
// exchange, the news of content to come) is closed as a player who only wants to play closes it:
// with the close, OK or "no thanks" button in view on top.
bool IsCloseButton(const std::string& name) {
    return name == "BtnClose" || name == "BtnNoThanks" || name == "BtnOk" || name == "BtnOK" || name == "btnClose";
}

bool CloseAnyPopup(engine::HeadlessDriver& driver) {
    for (PopupBase* popup : engine::FindObjectsOfType<PopupBase>()) {
        if (!popup->gameObject()->activeInHierarchy() || dynamic_cast<MiniTopbar*>(popup) || dynamic_cast<LevelScreen*>(popup))
            continue;
        for (engine::Button* button : popup->gameObject()->GetComponentsInChildren<engine::Button>()) {
            engine::GameObject* go = button->gameObject();
            if (!IsCloseButton(go->name()) || !go->activeInHierarchy() || !button->interactable || !Reaches(go)) continue;
            engine::Log::Info("AutoPlayerMap: the bot closes " + popup->gameObject()->name() + " with its " + go->name());
            return driver.Tap(go);
        }
    }
    return false;
}

bool AnyPopupShown() {
    for (PopupBase* popup : engine::FindObjectsOfType<PopupBase>())
        if (popup->gameObject()->activeInHierarchy() && !dynamic_cast<MiniTopbar*>(popup)) return true;
    return false;
}

// A player drags the map until the object stands in the middle of the screen.
void ScrollIntoView(ManageLevel& levels, engine::GameObject* object) {
    if (!levels.grid) return;
    const float middle = engine::RenderSystem::ScreenSize().y / 2;
    // The object rises on the screen as the map scrolls down: halve the range that holds the middle.
    float low = 0.f, high = 1.f;
    for (int i = 0; i < 16; ++i) {
        engine::Vec2 at;
        if (!engine::HeadlessDriver::ScreenPointOf(object, at) || std::abs(at.y - middle) < middle * 0.1f) return;
        const float position = levels.grid->verticalNormalizedPosition();
        (at.y > middle ? low : high) = position;
        levels.grid->StopMovement();
        levels.grid->SetVerticalNormalizedPosition((low + high) / 2);
    }
}

// A player scrolls to the top of the map, above the world's last level, where the button stands.
bool TapNextWorld(engine::HeadlessDriver& driver, ManageLevel& levels) {
    ObjectMap* objects = ObjectMap::Instance();
    engine::Button* button = objects ? objects->btnNextWorld.get() : nullptr;
    if (!button || !button->gameObject()->activeInHierarchy()) return false;
    if (levels.grid) {
        levels.grid->StopMovement();
        levels.grid->SetVerticalNormalizedPosition(1.f);
    }
    driver.Frame();
    return driver.Tap(button->gameObject());
}

// Plays the level that is loaded to its end, goes through its result screen and back to the map.
AutoPlayer::Result PlayToTheMap(engine::HeadlessDriver& driver, bool acceptRescue) {
    AutoPlayer bot(driver);
    bot.acceptRescue = acceptRescue;
    const double begin = engine::Time::timeAsDouble;
    while (!GameSetting::isStartGame && engine::Time::timeAsDouble - begin < 60) bot.Step();
    AutoPlayer::Result r = bot.Play(3600);
    if (r.win && !bot.FinishWin(60)) std::fprintf(stderr, "grillmoor: the win screen did not close by tapping\n");
    // Back on the map the level's record is complete.
    const double end = engine::Time::timeAsDouble;
    double lastTap = end;
    while ((InLevel() || !UIMapHandle::Instance()) && engine::Time::timeAsDouble - end < 120) {
        // Offers on the way back are closed as a player who wants to go on closes them.
        bool tapped = false;
        if (engine::Time::timeAsDouble - lastTap > 1.0 && (tapped = TapAPopupAway(driver))) lastTap = engine::Time::timeAsDouble;
        if (!tapped) driver.Frame();
    }
    return r;
}

}  // namespace

bool AutoPlayerMap::TapPlay(engine::HeadlessDriver& driver) {
    engine::GameObject* button = engine::GameObject::Find(PlayButton);
    return button && button->activeInHierarchy() && driver.Tap(button);
}

bool AutoPlayerMap::EnterLevel(engine::HeadlessDriver& driver, double timeoutSeconds) {
    // The map's Play opens the level's start screen; the player takes its Play once it has popped in.
    // A tap while the map is still busy with its start-up is ignored, as on a level button.
    auto screenShown = [] { return LevelScreen::instance && LevelScreen::instance->gameObject()->activeInHierarchy(); };
    if (!driver.RunUntil([&] { return MapIdle() || screenShown(); }, timeoutSeconds)) return false;
    if (!screenShown() && !TapPlay(driver)) return false;
    if (!driver.RunUntil([&] { return InLevel() || screenShown(); }, timeoutSeconds)) return false;
    if (!InLevel()) {
        driver.RunFor(0.6);
        if (!screenShown() || !TapIfShown(driver, LevelScreen::instance->gameObject(), "Main/BtnPlay")) return false;
    }
    return driver.RunUntil(InLevel, timeoutSeconds);
}

bool AutoPlayerMap::Step(engine::HeadlessDriver& driver) {
    if (AutoPlayerTutorial::Showing()) return AutoPlayerTutorial::Step(driver);
    // The decoration tutorial leads into the decoration scene; the way on to a level is back to the map.
    if (GameSetting::STATUSGAME == STATUSGAME::SceneDecorate) return AutoPlayerDecorate::Step(driver);
    // Timed offers that open by themselves are closed: the bot buys nothing.
    for (WelcomePackPopup* offer : engine::FindObjectsOfType<WelcomePackPopup>())
        if (offer->gameObject()->activeInHierarchy() && TapIfShown(driver, offer->gameObject(), "Main/BtnClose")) return true;
    if (NoAdsController* noAds = NoAdsController::instance(); noAds && noAds->gameObject()->activeInHierarchy())
        return TapIfShown(driver, noAds->gameObject(), "BG/BtnClose");
    for (PopupBase* offer : std::initializer_list<PopupBase*>{FeaturePackController::instance(), IAPGreatDeal::instance(), HelperPack::instance()})
        if (offer && offer->gameObject()->activeInHierarchy() && TapIfShown(driver, offer->gameObject(), "BG/BtnClose")) return true;
    // The map's video offers and the first-purchase event are closed; a video's reward is taken.
    if (AdsCrossControl* cross = AdsCrossControl::instance(); cross && cross->gameObject()->activeInHierarchy())
        return TapIfShown(driver, cross->gameObject(), "BG/BtnClose");
    if (FirstPurchaseController* event = FirstPurchaseController::Instance.get(); event && event->gameObject()->activeInHierarchy())
        return TapIfShown(driver, event->gameObject(), "Main/BG/BtnClose");
    if (PopupWatchAds* ladder = PopupWatchAds::instance(); ladder && ladder->gameObject()->activeInHierarchy())
        return TapIfShown(driver, ladder->gameObject(), "BG/BtnClose");
    if (PopupWatchVideo* video = PopupWatchVideo::Instance(); video && video->gameObject()->activeInHierarchy())
        return TapIfShown(driver, video->gameObject(), "BG/BtnClaim");
    // A video the map offered cannot play offline; its no-internet notice closes on OK.
    if (engine::GameObject* notice = Required<BootScreens>::Get().NoInternetNoticeShown())
        return TapIfShown(driver, notice, "Main/BtnOK");
    // The error notice, the teams-locked notice and the mailbox the player closes again.
    for (PopupBase* popup : engine::FindObjectsOfType<PopupBase>())
        if (dynamic_cast<popupError*>(popup) || dynamic_cast<PopupUnlockSocial*>(popup) || dynamic_cast<MailManage*>(popup))
            if (popup->gameObject()->activeInHierarchy() && TapIfShown(driver, popup->gameObject(), "Main/BtnClose")) return true;
    // The reward box opens on a tap on the box, and its rewards fly off on tap-to-continue. It comes
    // first: it stands over the screen that opened it (a daily-task chest, day 7 of the daily bonus),
    // which does not close while the box is up.
    if (BoxReward2020* box = BoxReward2020::Instance(); box && box->gameObject()->activeInHierarchy()) {
        if (auto* open = box->btnBox ? box->btnBox->GetComponent<engine::Button>() : nullptr; open && open->interactable)
            return driver.Tap(box->btnBox.get());
        return !box->isFlying() && TapIfShown(driver, box->gameObject(), "BtnTaptocontinue");
    }
    // The day's login bonus is free: the player claims it and waits for it to close.
    if (DailyBonusController* bonus = DailyBonusController::Instance(); bonus && bonus->gameObject()->activeInHierarchy())
        return bonus->claimed() ? bonus->waitsForClose() && TapIfShown(driver, bonus->gameObject(), "Main/BtnClose")
                                : TapIfShown(driver, bonus->gameObject(), "Main/BtnClaim");
    // The daily tasks: a finished task is claimed, then a chest its claims open, then the screen closes.
    if (DailyTaskController* tasks = DailyTaskController::intance(); tasks && tasks->gameObject()->activeInHierarchy()) {
        if (tasks->is_collecting_reward) return false;
        for (auto& row : tasks->rows)
            if (row && row->gameObject()->activeInHierarchy() && row->scoreCurrent >= row->Goal && row->btnClaim &&
                row->btnClaim->gameObject()->activeInHierarchy())
                return driver.Tap(row->btnClaim->gameObject());
        const int claimed = DailyTaskController::CountClaimed();
        for (size_t i = 0; i < tasks->ButtonClaimGift.size(); ++i) {
            const int chest = static_cast<int>(i);
            const bool ready = chest == 2 ? claimed == DailyTaskController::Tasks : claimed >= DailyTaskController::ChestNeeds(chest);
            if (ready && !DailyTaskController::Claimed(chest) && tasks->ButtonClaimGift[i])
                return driver.Tap(tasks->ButtonClaimGift[i].get());
        }
        engine::Log::Info("AutoPlayerMap: nothing left to claim; the bot closes the daily tasks");
        return TapIfShown(driver, tasks->gameObject(), "Main/BtnClose");
    }
    // Hearts cost gems or a video; the bot closes the offer and waits for the refill.
    if (PopupHeart* hearts = PopupHeart::Instance(); hearts && hearts->gameObject()->activeInHierarchy())
        return TapIfShown(driver, hearts->gameObject(), "BG/BtnClose");
    // A pack's reward reveal goes on with its continue button; the shops are closed, as a player who
    // only wants to play closes them.
    if (RewardIAP2020* reveal = RewardIAP2020::Instance(); reveal && reveal->gameObject()->activeInHierarchy())
        return !reveal->isFlying() && TapIfShown(driver, reveal->gameObject(), "BtnTaptocontinue");
    if (ShopAI* offer = ShopAI::Instance(); offer && offer->gameObject()->activeInHierarchy())
        return TapIfShown(driver, offer->gameObject(), "Main/BtnClose");
    if (ShopController* shop = ShopController::Instance(); shop && shop->gameObject()->activeInHierarchy())
        return shop->closeShown() && TapIfShown(driver, shop->gameObject(), "BG/BtnClose");
    // A restaurant's reveal card waits for the tap that collects the gate's gifts; it can open over
    // the next level's start screen, whose Play button it covers.
    if (NewRestaurant* card = NewRestaurant::Instance(); card && card->gameObject()->activeInHierarchy())
        return TapIfShown(driver, card->gameObject(), "BtnTaptoContinue");
    // The wheel is a popup: the start screen the map opens on its own after its chain lies under it,
    // and a tap on Play would land on the wheel's backdrop.
    if (SpinWheel* wheel = SpinWheel::Instance(); wheel && wheel->gameObject()->activeInHierarchy()) return StepSpinWheel(driver);
    if (LevelScreen* screen = LevelScreen::instance.get(); screen && screen->gameObject()->activeInHierarchy()) {
        // A screen that opened over the start screen (the teams hub at their unlock) takes the tap
        // on Play: a player closes it first.
        engine::Transform* play = screen->transform()->Find("Main/BtnPlay");
        if (play && play->gameObject()->activeInHierarchy() && !Reaches(play->gameObject()) && CloseAnyPopup(driver)) return true;
        // A level whose restaurant is not on the machine yet: as a player, back to the map, where the
        // restaurant's building fetches it, and Play once it is there.
        if (!screen->onClickPlay && !LevelRestaurant::ContentReady(GameSetting::IDRestaurant))
            return TapIfShown(driver, screen->gameObject(), "Main/BtnClose");
        return !screen->onClickPlay && TapIfShown(driver, screen->gameObject(), "Main/BtnPlay");
    }
    // The season's box opens by itself and the season's reveal needs no tap to fill: both go on
    // with their continue button.
    if (BoxRewardSSP* box = BoxRewardSSP::InstanceSSP.get(); box && box->gameObject()->activeInHierarchy())
        return TapIfShown(driver, box->gameObject(), "BtnTaptocontinue");
    if (RewardPopupSSP* reveal = RewardPopupSSP::InstanceSSP.get(); reveal && reveal->gameObject()->activeInHierarchy())
        return TapIfShown(driver, reveal->gameObject(), "BtnTaptocontinue");
    // The delivery race is not the bot's to run: its screens are closed.
    if (EventRacingControl* race = EventRacingControl::Instance(); race && race->gameObject()->activeInHierarchy())
        return TapIfShown(driver, race->gameObject(), "Main/BtnClose");
    if (PopupEventRacingInfo* info = engine::FindObjectOfType<PopupEventRacingInfo>())
        return TapIfShown(driver, info->gameObject(), "BG/BtnClose");
    // The season screen: the bot takes what is free to claim in view and closes it.
    if (SeasonPassControl* season = SeasonPassControl::Instance.get(); season && season->gameObject()->activeInHierarchy()) {
        for (engine::GameObject* panel : {season->IAPSeasonPass.get(), season->HowDoesItWork.get(), season->TutSeasonpoint.get()})
            if (panel && panel->activeInHierarchy())
                return TapIfShown(driver, panel, "Main/BtnClose") || TapIfShown(driver, panel, "BtnTaptocontinue");
        for (const auto& row : season->lstClone)
            if (row && row->btnClaimFree && row->btnClaimFree->activeInHierarchy() && driver.Tap(row->btnClaimFree.get())) return true;
        return !season->PlayingPurchaseSSP && season->btbClose && driver.Tap(season->btbClose.get());
    }
    // The upgrade screen, once its lesson is over, is closed: the bot upgrades nothing.
    if (UpgradeController* upgrades = UpgradeController::Instance(); upgrades && upgrades->gameObject()->activeInHierarchy())
        return TapIfShown(driver, upgrades->gameObject(), "MainPopup/BtnClose");
    // The world-complete popup: its unlock button claims the world's reward and leads on.
    if (UnlockNewWorld* popup = UnlockNewWorld::Instance(); popup && popup->gameObject()->activeInHierarchy())
        return TapIfShown(driver, popup->gameObject(), "BG/ObjUnlock/BtnUnlock") ||
               TapIfShown(driver, popup->gameObject(), "BG/ObjFind/BtnFind");
    // While the next world's map is fetched or loaded, the taps wait for it.
    if (Required<BootScreens>::Get().LoadingScreenShown()) return false;
    // A restaurant's download waits for its archive; a failed one is tried again.
    if (DownloadBundleRestaurant* download = DownloadBundleRestaurant::Instance();
        download && download->gameObject()->activeInHierarchy())
        return download->isFailed() && TapIfShown(driver, download->gameObject(), "ConnectError/BtnReload");
    if (CloseAnyPopup(driver)) return true;
    if (!MapIdle()) return false;
    if (OpenDailyScreen(driver)) return true;
    ManageLevel* levels = ManageLevel::Instance();
    DataManager* data = DataManager::GetInstance();
    if (!levels || !data) return false;
    // An open restaurant whose content is not on the machine shows a download button on its
    // building; its levels start only once it is fetched.
    for (ResMapBuilding* building : engine::FindObjectsOfType<ResMapBuilding>())
        if (engine::Transform* button = building->transform()->Find("BtnDownload");
            button && button->gameObject()->activeInHierarchy()) {
            ScrollIntoView(*levels, button->gameObject());
            driver.Frame();
            return driver.Tap(button->gameObject());
        }
    const int world = GameSetting::IDWorldMap;
    // Every key of the world is won: the way on is the next-world button at the top of the map,
    // unless no world comes after it yet.
    if (WorldComplete(world)) return !ContentOver() && TapNextWorld(driver, *levels);
    const int gate = GameSetting::GetKeyUnlock();
    // A gift box the keys open comes first: it opens the levels behind its gate.
    if (data->GetWorldMapKeys(world) == gate - 1)
        if (DragSelectLevel* gateButton = levels->Button(gate))
            for (ControllGiftUnlockMap* box : gateButton->gameObject()->GetComponentsInChildren<ControllGiftUnlockMap>())
                if (box->gameObject()->activeInHierarchy() && box->LevelUnlockGift == gate) {
                    levels->Scrollmap1(gate - 1);
                    driver.Frame();
                    return driver.Tap(box->gameObject());
                }
    GameSetting::SetlevelKey();
    DragSelectLevel* button = levels->Button(std::max(1, GameSetting::LevelFindKey));
    if (!button || !button->gameObject()->activeInHierarchy()) return false;
    // A player scrolls the map to the level before tapping it; when the map's video balloon sits on
    // the level, the map's Play button opens the same level.
    levels->Scrollmap1(button->idLevel - 1);
    driver.Frame();
    if (Covered(button->gameObject())) {
        engine::Log::Info("AutoPlayerMap: level " + std::to_string(button->idLevel) + " is covered; the bot taps the map's Play");
        return TapPlay(driver);
    }
    return driver.Tap(button->gameObject());
}

bool AutoPlayerMap::ReachLevel(engine::HeadlessDriver& driver, double timeoutSeconds) {
    const double begin = engine::Time::timeAsDouble;
    double lastTap = -10;
    while (!InLevel()) {
        if (engine::Time::timeAsDouble - begin > timeoutSeconds) return false;
        if (InMiniGame()) {
            if (!LeaveMiniGame(driver)) return false;
            continue;
        }
        // No level opens without hearts; they come back with time, not with taps.
        if (MapIdle() && !LevelScreen::instance && OutOfHearts()) return false;
        // Past the last level there is no level to reach once the map is clear.
        if (ContentOver() && MapIdle() && UIMapHandle::Instance()->chainRunsDone() > 0 && !AnyPopupShown() &&
            !AutoPlayerTutorial::Showing())
            return false;
        // A tap gets time to open what it opens before the next one.
        if (engine::Time::timeAsDouble - lastTap > 1.0 && Step(driver)) lastTap = engine::Time::timeAsDouble;
        else driver.Frame();
    }
    return true;
}

bool AutoPlayerMap::OpenStartScreen(engine::HeadlessDriver& driver, double timeoutSeconds) {
    double begin = engine::Time::timeAsDouble;
    double lastTap = -10;
    while (!LevelScreen::instance) {
        if (engine::Time::timeAsDouble - begin > timeoutSeconds) return false;
        if (InLevel()) {
            // A new player is taken from the start-up straight into the first level; the map, and
            // the level it proposes next, come after it.
            if (!PlayToTheMap(driver, false).finished || InLevel()) return false;
            begin = engine::Time::timeAsDouble;
            continue;
        }
        if (InMiniGame()) {
            if (!LeaveMiniGame(driver)) return false;
            begin = engine::Time::timeAsDouble;
            continue;
        }
        if (MapIdle() && OutOfHearts()) return false;
        if (engine::Time::timeAsDouble - lastTap > 1.0 && Step(driver)) lastTap = engine::Time::timeAsDouble;
        else driver.Frame();
    }
    // The screen's pop-in and backdrop fade take half a second.
    driver.RunFor(0.6);
    return LevelScreen::instance.get() != nullptr;
}

std::string AutoPlayerMap::NextHeartAt() {
    DataManager* data = DataManager::GetInstance();
    engine::DateTime anchor;
    if (!data || !GameSetting::TryParseExactFormat(data->m_DataCurrency().TimeHeart(), anchor)) return "?";
    engine::DateTime next = anchor.AddSeconds(GameConstan::timeCoutHeart);
    // The heart timer runs on the game's clock; the player reads the wall clock.
    if (onWallClock) next = next - (engine::Clock::UtcNow() - engine::Clock::SystemUtcNow());
    return GameSetting::ConvertTimeToString(next);
}

int AutoPlayerMap::Campaign(engine::HeadlessDriver& driver, int levels, bool acceptRescue) {
    int played = 0, wins = 0;
    bool complete = true;
    for (int i = 0; i < levels; ++i) {
        if (!ReachLevel(driver, 600)) {
            if (ContentOver()) {
                std::fprintf(stderr, "grillmoor: every level is played; world %d is the last one out\n", GameSetting::IDWorldMap);
                break;
            }
            if (MapIdle() && OutOfHearts()) {
                // Not a fault of the road: a later run, once hearts have come back, goes on from here.
                std::fprintf(stderr, "grillmoor: out of hearts after %d levels; the next heart comes at %s UTC\n", played,
                             AutoPlayerMap::NextHeartAt().c_str());
                break;
            }
            std::string open;
            for (PopupBase* popup : engine::FindObjectsOfType<PopupBase>())
                if (popup->gameObject()->activeInHierarchy()) open += " " + popup->gameObject()->name();
            if (AutoPlayerTutorial::Showing()) {
                open += " lesson";
                if (const TutorialManage* overlay = TutorialManage::Instance(); overlay && overlay->targetTutorial)
                    for (engine::GameObject* target : overlay->targetTutorial->TapTargets()) open += " (points at " + target->name() + ")";
            }
            std::fprintf(stderr, "grillmoor: the bot found no way from the map into a level (open:%s)\n",
                         open.empty() ? " nothing" : open.c_str());
            complete = false;
            break;
        }
        AutoPlayer::Result r = PlayToTheMap(driver, acceptRescue);
        AutoPlayer::ReadStores(r);
        std::printf("%s\n", AutoPlayer::ResultLine(r).c_str());
        ++played;
        if (r.win) ++wins;
        if (!r.finished) {
            complete = false;
            break;
        }
        // Still in the level: the next round would read this level's end again.
        if (InLevel() || !UIMapHandle::Instance()) {
            std::fprintf(stderr, "grillmoor: the bot did not get back to the map after level %d:%d\n", r.world, r.level);
            complete = false;
            break;
        }
    }
    const int world = GameSetting::IDWorldMap;
    DataManager* data = DataManager::GetInstance();
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    const std::string sceneName = scene ? scene->name() : "";
    std::printf("campaign levels=%d wins=%d stars=%d keys=%d coins=%d world=%d restaurant=%d scene=%s\n", played, wins,
                WorldStars(world), data ? data->GetWorldMapKeys(world) : 0, GameConstan::GetCoin(false, world), world,
                GameSetting::IDRestaurant, sceneName.rfind("SceneMap", 0) == 0 ? "Map" : sceneName.c_str());
    std::fflush(stdout);
    return complete ? 0 : 1;
}
