/*
 * Brings the game to a named screen and leaves it open, running the driver until the screen exists
 * and its animation has had time to play. Open sends a name to the level or the map branch, each
 * of which first checks that its scene is there. Some screens are reached by tapping the real
 * buttons, others by calling their controllers directly. Every failure goes through Refuse, which
 * logs the reason and gives false.
 */
#include "ui/qa/QaScreens.h"

#if GRILLMOOR_QA_TOOLS

#include "boot/LoadingOut.h"
#include "core/state/GameSetting.h"
#include "core/ui/PopupBase.h"
#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/platform/Log.h"
#include "features/DailyTaskController.h"
#include "features/SpinWheel.h"
#include "level/flow/LevelFailed.h"
#include "level/flow/PauseGameControll.h"
#include "level/flow/TopBar.h"
#include "level/play/GameManage.h"
#include "map/ButtonMap.h"
#include "map/TopBarMap.h"
#include "map/UIMapHandle.h"
#include "shop/ShopController.h"
#include "upgrades/DecorateController.h"
#include "upgrades/UpgradeController.h"

namespace {

// Returns false so that a refusal can be logged and returned in one statement.
bool Refuse(const std::string& why) {
    engine::Log::Warning("QaScreens: " + why);
    return false;
}

// A null root or a missing child counts as a failed tap, so callers need no checks of their own.
bool TapChild(engine::GameObject* root, const char* path, engine::HeadlessDriver& driver) {
    engine::Transform* button = root ? root->transform()->Find(path) : nullptr;
    return button && driver.Tap(button->gameObject());
}

bool OpenInLevel(const std::string& screen, engine::HeadlessDriver& driver) {
    GameManage* level = GameManage::Instance();
    // A GameManage alone is not enough; the level must also have started.
    if (!level || !GameSetting::isStartGame) return Refuse("no level is running to open \"" + screen + "\" over");
    if (screen == "pause") {
        // A level's lesson takes the first tap to close; a player taps pause again.
        bool opened = false;
        // Up to four taps, each followed by at most two seconds of waiting for the popup. The bar
        // is looked up again each time, as frames have run in between.
        for (int tap = 0; tap < 4 && !opened; ++tap) {
            TopBar* bar = TopBar::instance();
            if (!TapChild(bar ? bar->gameObject() : nullptr, "BtnPause", driver))
                return Refuse("the level's pause button could not be tapped");
            opened = driver.RunUntil([] { return PauseGameControll::Instance() != nullptr; }, 2);
        }
        // A lesson that waits for its own target (the first level's) keeps every other tap away:
        // the tester's picture opens the popup as the pause button would.
        if (!opened)
            if (TopBar* bar = TopBar::instance()) {
                bar->PauseGame();
                opened = driver.RunUntil([] { return PauseGameControll::Instance() != nullptr; }, 2);
            }
        if (!opened) return Refuse("the pause popup did not open");
    } else {
        // Any in-level name other than "pause" ends up here and loses the running level for real.
        level->InitGameLose(0);
        if (!driver.RunUntil([] { return !engine::FindObjectsOfType<LevelFailed>().empty(); }, 5))
            return Refuse("the level-failed screen did not open");
    }
    driver.RunFor(1.5);  // the popup's opening animation
    return true;
}

// Closes what opened by itself (offers, the room's missions) with its close button.
void CloseOpenPopups(engine::HeadlessDriver& driver) {
    // Closing one popup can bring up another, so the search is repeated after a second, five
    // rounds at most. It ends early when a round taps nothing; a popup with neither close button
    // stays open.
    for (int round = 0; round < 5; ++round) {
        bool closed = false;
        for (PopupBase* popup : engine::FindObjectsOfType<PopupBase>())
            if (popup->gameObject()->activeInHierarchy() &&
                (TapChild(popup->gameObject(), "BG/BtnClose", driver) || TapChild(popup->gameObject(), "Main/BtnClose", driver)))
                closed = true;
        if (!closed) return;
        driver.RunFor(1);
    }
}

// The popups that live in the decoration room, opened there as a player meets them.
bool InRoom(const std::string& screen) {
    return screen == "popup:MissionNew" || screen == "popup:SelectOptionController" || screen == "popup:CongratDecorate";
}

bool EnterRoom(engine::HeadlessDriver& driver);

bool OpenOnMap(const std::string& screen, engine::HeadlessDriver& driver) {
    if (!UIMapHandle::Instance()) return Refuse("no map is shown to open \"" + screen + "\" from");
    // Must come before the general popup case, whose prefix these names share; there they would be
    // opened over the map.
    if (InRoom(screen)) {
        if (!EnterRoom(driver)) return false;
        UIController* ui = UIController::Instance();
        // Dropping the six characters of "popup:" leaves the registry's name, "MissionNew" for
        // example.
        if (!ui || !PopupRegistry::OpenSample(screen.substr(6), *ui)) return Refuse("the popup \"" + screen.substr(6) + "\" did not open");
        driver.RunFor(1.5);
        return true;
    }
    if (screen.rfind("popup:", 0) == 0) {
        // A player opens nothing before the map's arrival has faded out: the scene switch it
        // announces closes what belongs to the scene left behind.
        driver.RunUntil(
            [] {
                // One active LoadingOut is enough to keep waiting. The wait's result is not used,
                // so after ten seconds the popup is tried anyway.
                for (LoadingOut* arrival : engine::FindObjectsOfType<LoadingOut>())
                    if (arrival->gameObject()->activeInHierarchy()) return false;
                return true;
            },
            10);
        UIController* ui = UIController::Instance();
        if (!ui || !PopupRegistry::OpenSample(screen.substr(6), *ui)) return Refuse("the popup \"" + screen.substr(6) + "\" did not open");
        driver.RunFor(1.5);
        return true;
    }
    if (screen == "upgrade" || screen == "tasks" || screen == "wheel") {
        UIController* ui = UIController::Instance();
        if (!ui) return Refuse("the map has no popup controller");
        // Each branch opens its screen and leaves a test for it here, so the wait and the refusal
        // below are written once. A plain function pointer is enough because the lambdas capture
        // nothing.
        bool (*opened)() = nullptr;
        if (screen == "upgrade") {
            ui->InitPopupUpgrade();
            opened = [] { return UpgradeController::Instance() != nullptr; };
        } else if (screen == "tasks") {
            ui->InitDailyTask();
            opened = [] { return DailyTaskController::intance() != nullptr; };
        } else {
            PopupRegistry::OpenSample("PopupSpinWheel", *ui);  // with its prizes, as the map's spin button opens it
            opened = [] { return SpinWheel::Instance() != nullptr; };
        }
        if (!driver.RunUntil(opened, 5)) return Refuse("the " + screen + " screen did not open");
        driver.RunFor(1.5);
        return true;
    }
    // The map's start-up offers stand over its buttons; a player closes them first.
    driver.RunUntil([] { return UIMapHandle::Instance() && UIMapHandle::Instance()->chainRunsDone() > 0; }, 10);
    CloseOpenPopups(driver);
    if (screen == "shop") {
        TopBarMap* bar = TopBarMap::Instance();
        if (!TapChild(bar ? bar->gameObject() : nullptr, "Gems/BtnAdd", driver)) return Refuse("the top bar's gem button could not be tapped");
        // The shop existing is not enough; its close button has to be shown before the screen
        // counts as open.
        if (!driver.RunUntil([] { return ShopController::Instance() && ShopController::Instance()->closeShown(); }, 10))
            return Refuse("the shop did not open");
        driver.RunFor(0.5);
        return true;
    }
    // Open lets only listed names through, so "decoration" is the one left.
    return EnterRoom(driver);
}

bool EnterRoom(engine::HeadlessDriver& driver) {
    // Repeats the wait and the closing because the room's own popups come here directly, without
    // passing those steps in OpenOnMap. If the start-up chain is not done in ten seconds, the
    // button is tried all the same.
    driver.RunUntil([] { return UIMapHandle::Instance() && UIMapHandle::Instance()->chainRunsDone() > 0; }, 10);
    CloseOpenPopups(driver);
    ButtonMap* buttons = ButtonMap::Instance();
    if (!TapChild(buttons ? buttons->gameObject() : nullptr, "LstBtnLeft/BtnResort", driver))
        return Refuse("the map's decoration button could not be tapped");
    // Thirty seconds, against five or ten for the map's other screens, since the room has loading
    // to do.
    if (!driver.RunUntil([] { return DecorateController::Instance() != nullptr; }, 30))
        return Refuse("the decoration room did not open (it opens from world 1's level 6 on)");
    driver.RunFor(3);  // the loading fade and the room's first looks
    // The second closing is for popups the room itself opens on entry, so it has to follow the
    // three seconds above. A popup asked for by name is opened only after this, or it would be
    // closed too.
    CloseOpenPopups(driver);
    return true;
}

}  // namespace

// The names listed here must match those OpenOnMap handles: its last line enters the decoration
// room for whatever it did not recognise, so a name added only here would open the wrong screen.
bool QaScreens::Open(const std::string& screen, engine::HeadlessDriver& driver) {
    if (InLevel(screen)) return OpenInLevel(screen, driver);
    if (screen == "upgrade" || screen == "decoration" || screen == "tasks" || screen == "wheel" || screen == "shop" ||
        screen.rfind("popup:", 0) == 0)
        return OpenOnMap(screen, driver);
    return Refuse("no screen \"" + screen + "\" to open");
}

#endif
