// The decoration tutorial: the map's decoration button, then in the decoration area two bubbles,
// the mission list, the first mission's do-it, the first look of the built item and a second pick
// on it. Only the run resumed in the area listens for the player's picks in the option popup.
#include "tutorial/MoreTutorialDecorate.h"

#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingTutorial.h"
#include "core/ui/UIController.h"
#include "data/store/DataManager.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/core/Transform.h"
#include "map/ButtonMap.h"
#include "map/PichZoom.h"
#include "tutorial/TutorialManage.h"
#include "upgrades/DecorateController.h"
#include "upgrades/MissionController.h"
#include "upgrades/SelectOptionController.h"
#include "upgrades/itemDecorate.h"

namespace {

using Pointer = FeatureStep::Pointer;

constexpr const char* KeyMap = "TUTORIAL_DECORATE_MAP";
constexpr const char* KeyBuild = "TUTORIAL_DECORATE_BUILD";
constexpr const char* KeyDone = "TUTORIAL_DECORATE";

itemmission* FirstCard() {
    MissionController* missions = MissionController::Instance();
    if (!missions || missions->lstItemmissionClone.empty()) return nullptr;
    return missions->lstItemmissionClone.front().get();
}

// The first mission costs more cards than the player holds: its do-it would open the card offer
// instead of the option popup, and the lesson has nothing to show.
bool FirstMissionUnaffordable() {
    itemmission* card = FirstCard();
    DataManager* data = DataManager::GetInstance();
    return !card || !data || data->m_DataCurrency().TotalCard() < card->card;
}

// The last step's pointers go, the screen stays held until the next step shows.
void ClearOverlay(MoreTutorialBase&) {
    if (TutorialManage* overlay = TutorialManage::Instance()) {
        overlay->OnClear();
        overlay->SetBlockInput(true, nullptr);
    }
}

void Choose(MoreTutorialBase&) {
    if (SelectOptionController* picker = SelectOptionController::Instance()) picker->ChooseOption();
}

// A step that hands the option popup to the player: no block panel, and the run goes on when the
// popup reports a pick.
FeatureStep AwaitPick() {
    FeatureStep s;
    s.until = [] { return SelectOptionController::Instance() != nullptr; };
    s.waitAfter = 0.3f;
    s.doneWhen = [] { return false; };
    return s;
}

}  // namespace

namespace MoreTutorialDecorate {

FeatureScript Script() {
    FeatureScript script;
    // Either later key means the area has taken the tutorial over; the map leaves it alone.
    script.doneKeys = {KeyMap, KeyDone};
    script.unlockLevel = GameSetting::LEVEL_UNLOCK_DECORATE;

    FeatureStep button = FeatureStep::Highlight(Pointer::Circle, PosTarget::ButtonDecorate, UIFocusTypeGM::Circle, 0.f);
    button.keys = {KeyMap};
    button.action = [](MoreTutorialBase&) {
        if (ButtonMap* buttons = ButtonMap::Instance()) buttons->ClickBtnResort();
    };
    script.steps.push_back(std::move(button));

    FeatureStep welcome = FeatureStep::TapAnywhere(0.f);
    welcome.until = [] { return GameSetting::STATUSGAME == STATUSGAME::SceneDecorate; };
    script.steps.push_back(std::move(welcome));

    script.steps.push_back(FeatureStep::TapAnywhere(0.f));

    FeatureStep missions = FeatureStep::Highlight(Pointer::Circle, PosTarget::btnMissionDecorate, UIFocusTypeGM::Circle, 0.f);
    missions.action = [](MoreTutorialBase&) {
        if (ButtonMap* buttons = ButtonMap::Instance()) buttons->ClickbtnMission();
    };
    script.steps.push_back(std::move(missions));

    FeatureStep doit = FeatureStep::Highlight(Pointer::Button, PosTarget::btnDoItMission, UIFocusTypeGM::Button, 0.f);
    doit.until = [] { return MissionController::Instance() != nullptr; };
    doit.waitAfter = 0.3f;
    // Too few cards: the list stays with the player and the lesson comes back on a later visit.
    doit.skip = FirstMissionUnaffordable;
    doit.action = [](MoreTutorialBase&) {
        if (itemmission* card = FirstCard()) card->ClickDoit();
    };
    script.steps.push_back(std::move(doit));

    script.steps.push_back(AwaitPick());

    FeatureStep choose = FeatureStep::Highlight(Pointer::Circle, PosTarget::btnChoose, UIFocusTypeGM::Circle, 0.f);
    choose.before = ClearOverlay;
    choose.waitAfter = 0.3f;
    choose.keys = {KeyBuild, KeyDone};
    choose.action = Choose;
    script.steps.push_back(std::move(choose));

    script.steps.push_back(FeatureStep::TapAnywhere(0.3f));

    FeatureStep item = FeatureStep::Highlight(Pointer::Circle, PosTarget::FirstMission, UIFocusTypeGM::Circle, 0.3f);
    // The pick popup's report moves the run on, not the tap itself.
    item.action = [](MoreTutorialBase& tutorial) { tutorial.SellectItem(); };
    item.keep = [] { return true; };
    script.steps.push_back(std::move(item));

    FeatureStep again = AwaitPick();
    again.before = ClearOverlay;
    script.steps.push_back(std::move(again));

    FeatureStep last = FeatureStep::Highlight(Pointer::Circle, PosTarget::btnChoose, UIFocusTypeGM::Circle, 0.3f);
    last.action = Choose;
    // The choice is made while the lesson still runs, before it ends: the look it asks for is then
    // granted free, whatever gems the player holds.
    last.keep = [] { return false; };
    script.steps.push_back(std::move(last));
    return script;
}

bool ResumeDue() { return !GameSettingTutorial::HasTutorial(KeyDone) && !GameSettingTutorial::HasTutorial(KeyBuild); }

MoreTutorialBase* Resume(engine::GameObject* host) {
    if (!host) return nullptr;
    auto* tutorial = host->AddComponent<MoreTutorialBase>();
    tutorial->LoadTutorials(TypeMoreTutorial::TutorialDecorate);
    tutorial->step = 1;
    tutorial->continueTut();
    return tutorial;
}

}  // namespace MoreTutorialDecorate

void MoreTutorialBase::TutorialDecorate() { StartRoutine(RunStep()); }

void MoreTutorialBase::continueTut() {
    type = TypeMoreTutorial::TutorialDecorate;
    TusName = std::string(EnumName(type));
    script_ = MoreTutorialDecorate::Script();
    // Given up in the area, the lesson is over for good: the map's key alone would bring it back.
    script_.doneKeys = {KeyMap, KeyBuild, KeyDone};
    running_ = true;
    EventDispatcher::Instance().AddListener<EventName::EventTutDecorate>(EVENT_HANDLER(SellectOption));
    TutorialDecorate();
}

void MoreTutorialBase::SellectOption() {
    if (!running_ || type != TypeMoreTutorial::TutorialDecorate) return;
    showing_ = false;
    ++step;
    TutorialDecorate();
    MyFirebaseTracking::TrackTutorial(step, TusName, 0);
}

void MoreTutorialBase::SellectItem() {
    SelectOptionController::IDMission = 1;
    if (DecorateController* scene = DecorateController::Instance()) {
        scene->RemoveArrow();
        for (auto& handle : scene->lstClone) {
            itemDecorate* item = handle.get();
            if (!item || item->ID != 1) continue;
            item->Selecting = true;
            if (PichZoom* camera = PichZoom::instance())
                if (engine::RectTransform* rect = item->gameObject()->rectTransform())
                    camera->MoveCamera(rect->anchoredPosition().x, rect->anchoredPosition().y);
            break;
        }
    }
    if (UIController* ui = UIController::Instance()) ui->InitSelectOptionController();
    if (SelectOptionController* picker = SelectOptionController::Instance()) picker->LoadAtlast(1, SelectOptionController::IDMission);
    EventDispatcher::Instance().Dispatch<EventName::ClickbtnDoit>();
    TutorialManage* overlay = TutorialManage::Instance();
    if (overlay && overlay->isTutorial) EventDispatcher::Instance().Dispatch<EventName::EventTutDecorate>();
}
