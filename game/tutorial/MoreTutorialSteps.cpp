// What each feature tutorial points at, what its taps do for the player and which keys it records.
#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingTutorial.h"
#include "core/ui/AudioManage.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "effects/EffectController.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "events/MiniGameLevel.h"
#include "level/flow/NeedBuyCus.h"
#include "level/flow/NeedBuyTimes.h"
#include "level/flow/TopBar.h"
#include "level/flow/UIChanceHandle.h"
#include "level/flow/UIGameplayManager.h"
#include "level/kitchen/ClockBase.h"
#include "level/kitchen/ItemClickBase.h"
#include "level/kitchen/ManageSoundBase.h"
#include "level/kitchen/StorageBase.h"
#include "level/play/GameManage.h"
#include "data/database/ResMap.h"
#include "map/ButtonMap.h"
#include "map/ControllGiftUnlockMap.h"
#include "data/database/MapData.h"
#include "map/DragSelectLevel.h"
#include "map/LevelScreen.h"
#include "map/ManageLevel.h"
#include "map/ObjectMap.h"
#include "map/TopBarMap.h"
#include "map/UIMapHandle.h"
#include "tutorial/ItemTutorialBase.h"
#include "tutorial/MoreTutorialBase.h"
#include "tutorial/MoreTutorialDecorate.h"
#include "tutorial/MoreTutorialFeatures.h"
#include "tutorial/TutorialManage.h"
#include "upgrades/InfoUpgrade.h"
#include "upgrades/UpgradeController.h"

namespace {

using Pointer = FeatureStep::Pointer;
using Action = std::function<void(MoreTutorialBase&)>;

// Resolves the button through the live ManageLevel at each call. Off the map, or for a level with
// no button, nothing happens, so the scripts can call it without checking first.
void PressLevel(int level) {
    ManageLevel* levels = ManageLevel::Instance();
    if (DragSelectLevel* button = levels ? levels->Button(level) : nullptr) button->ClickButton();
}

// The start screen's instance may exist while it is hidden, so its object's activity is checked as
// well.
bool StartScreenShown() {
    LevelScreen* screen = LevelScreen::instance.get();
    return screen && screen->gameObject()->activeInHierarchy();
}

// Gives three of a tutorial's booster. Tutorial numbers start at 1 and BOOST_TYPE values at 0, so
// booster 6 becomes type 5 and booster 11 type 10; 26 falls outside that run and is mapped to 12
// by hand. Without a DataManager nothing is given.
void Grant(int booster) {
    DataManager* data = DataManager::GetInstance();
    if (!data) return;
    const auto type = static_cast<BOOST_TYPE>(booster == 26 ? 12 : booster - 1);
    data->m_DataCurrency().AddBooster(type, 3, "", "", nullptr, true, CURRENCY_CHANGE_TYPE::EARNED);
}

// A bubble the player reads and taps away anywhere.
FeatureStep Explainer(std::vector<std::string> keys, float wait = 0.15f) {
    FeatureStep s = FeatureStep::TapAnywhere(wait);
    s.keys = std::move(keys);
    return s;
}

// A spotlight on a place; a tap on it does `action`.
FeatureStep Spot(Pointer pointer, PosTarget target, UIFocusTypeGM mask, std::vector<std::string> keys, Action action,
                 float wait = 0.5f) {
    // The keys and the action travel with the step, so a caller passes an empty list or a null
    // action when the tap has nothing to carry or do. The defaults of Highlight stay in force for
    // every field not set here, and callers adjust them on the returned step.
    FeatureStep s = FeatureStep::Highlight(pointer, target, mask, wait);
    s.keys = std::move(keys);
    s.action = std::move(action);
    return s;
}

// Wraps a single step into a script. The done keys are given apart from the step's own keys, so a
// caller that wants both has to name the key twice.
FeatureScript One(FeatureStep step, std::vector<std::string> done, int unlock = 0) {
    FeatureScript script;
    script.steps.push_back(std::move(step));
    script.doneKeys = std::move(done);
    script.unlockLevel = unlock;
    return script;
}

// Declared ahead because Booster's first step calls it, while its body needs the marker helpers
// defined further down.
void ClickTutBOOSTStep1(int i);

// Claim on the map, then select on the level start screen.
FeatureScript Booster(int booster, PosTarget level, const char* key, PosTarget toggle, int unlock, void (LevelScreen::*select)()) {
    // Builds two steps. The first flies the booster's marker into the menu button and grants the
    // booster; the second opens the start screen of level `unlock` and switches the booster on
    // there through `select`. The same `unlock` is the script's level and the level pressed, so
    // the two cannot drift apart.
    FeatureScript script;
    script.doneKeys = {key};
    script.unlockLevel = unlock;
    script.steps.push_back(Spot(Pointer::TimeWait, level, UIFocusTypeGM::Bubble, {key}, [booster](MoreTutorialBase&) {
        // ClickTutBOOSTStep1 knows booster 1 by the number 0; the other boosters keep their own
        // number.
        ClickTutBOOSTStep1(booster == 1 ? 0 : booster);
        // The grant does not wait for the marker's flight, so a missing marker costs the player
        // nothing. Booster 26 gets its marker but no grant from this step.
        if (booster != 26) Grant(booster);
    }, 0.15f));
    // The start screen is looked up at the tap, not when the script is built, because it need not
    // exist yet at that time. `select` is a member pointer, so one script body serves every
    // booster's own toggle method.
    FeatureStep pick = Spot(Pointer::Circle, toggle, UIFocusTypeGM::Circle, {}, [select](MoreTutorialBase&) {
        if (LevelScreen* screen = LevelScreen::instance.get()) (screen->*select)();
    }, 0.6f);
    // The toggle sits on the start screen, so the level has to be pressed before the pointer looks
    // for it; waitAfter then leaves the screen time to appear.
    pick.before = [unlock](MoreTutorialBase&) { PressLevel(unlock); };
    pick.waitAfter = 0.6f;
    // PressLevel does nothing without a ManageLevel, and then there would be no toggle to point
    // at.
    pick.until = [] { return ManageLevel::Instance() != nullptr; };
    script.steps.push_back(std::move(pick));
    return script;
}

// Restaurant 1's upgrade board, opened from the level start screen's button.
void ClickSound(MoreTutorialBase&);

// The restaurant is set before the board is asked for, so anything that reads IDRestaurant while
// the board opens finds restaurant 1. The start screen is hidden last, once the board has been
// requested.
void OpenUpgradeBoard(MoreTutorialBase& tutorial) {
    ClickSound(tutorial);
    GameSetting::IDRestaurant = 1;
    if (UIMapHandle* map = UIMapHandle::Instance()) map->OnShowUpgradeRes(1);
    UpgradeController::InitFromIconMap = true;
    if (LevelScreen* screen = LevelScreen::instance.get()) screen->Hide();
}

// `index` is a place on the board counted from 0, not an item number; see JuiceCard and DonutCard.
void PressCard(int index) {
    if (UpgradeController* popup = UpgradeController::Instance()) popup->PressCardAt(index);
}

// Reads the board's own index at the moment of the tap, so the lesson's second round presses
// whatever card the board holds there by then, which may differ from the first.
void PressRecommendedCard(MoreTutorialBase&) {
    if (UpgradeController* popup = UpgradeController::Instance()) PressCard(popup->index);
}

// Goes through the panel's own upgrade button, so price and refusal are handled just as for a
// player's tap.
void BuyShownUpgrade(MoreTutorialBase&) {
    if (InfoUpgrade* info = InfoUpgrade::Instance()) info->OnClickUpgradeButton();
}

// The board lists item n at place n - 1: the juice machine (item 1) first, the donut (item 4) fourth.
constexpr int JuiceCard = 0;
// Item 4 sits at place 4 - 1 = 3. ItemLevel takes the item number instead, so the donut is 4 there
// and 3 here.
constexpr int DonutCard = 3;

// The level of an item of restaurant 1. Without a DataManager it answers 1, which is below the
// limit of 3 used by the lessons, so they teach the item instead of skipping it.
int ItemLevel(int item) {
    DataManager* data = DataManager::GetInstance();
    return data ? data->GetItemUpgradeData(1, item) : 1;
}

bool UpgradeInfoShown() {
    InfoUpgrade* info = InfoUpgrade::Instance();
    return info && info->gameObject()->activeInHierarchy();
}

// An existing popup is not enough: the first card must be there too, because the steps that wait
// for this point at cards or press them.
bool UpgradeBoardOpen() {
    UpgradeController* popup = UpgradeController::Instance();
    return popup && popup->CardAt(0) != nullptr;
}

// Restaurant 1's upgrade tutorials: the recommended item twice, or the juice machine and the donut.
// An unaffordable purchase is the info panel's to refuse; the lesson goes on regardless.
FeatureScript UpgradeLesson(bool first) {
    // Builds one of two lessons from shared pieces: the step that opens the board and the step
    // that explains the info panel. Both lessons depend on the order in which steps are pushed,
    // since firstStep and pickNext refer to them by index.
    FeatureScript script;
    // Read once, while the script is built; levels gained later do not change the chosen start.
    const int reached = GameData::OnGetLevel(1);
    FeatureStep open = Spot(Pointer::Button, PosTarget::ButtonUpgradeLS, UIFocusTypeGM::Button, {}, OpenUpgradeBoard);
    // A template for the panel's explanation. It is pushed by copy, not moved, so the second
    // lesson can use it twice.
    FeatureStep info = Explainer({}, 0.5f);
    info.pointer = Pointer::Button;
    info.target = PosTarget::InfoUpgrade;
    info.mask = UIFocusTypeGM::Button;
    if (first) {
        // Started by the board itself (no start screen, or another level), it begins at the board.
        const bool fromStartScreen = reached == 5 && LevelScreen::instance.get() != nullptr && StartScreenShown();
        script.doneKeys = {"TUTORIAL_UPGRADE"};
        // At level 5 with the start screen showing, this gives unlock level 5 and first step 0.
        // Opened from the board at level 9, say, it gives 0 and 1, so the opening step is passed
        // over. That step is still pushed, which keeps the later indexes the same in both cases.
        script.unlockLevel = fromStartScreen ? 5 : 0;
        script.firstStep = fromStartScreen ? 0 : 1;
        open.keys = {"TUTORIAL_BTN_UPGRADE"};
        script.steps.push_back(std::move(open));
        FeatureStep card = Spot(Pointer::TimeWait, PosTarget::ItemUpgrade, UIFocusTypeGM::Bubble, {}, PressRecommendedCard, 0.f);
        // The recommended card can be pressed only once the board has its cards, and the further
        // 1.5 seconds give the board time to settle before the pointer takes its place.
        card.until = UpgradeBoardOpen;
        card.waitAfter = 1.5f;
        script.steps.push_back(std::move(card));
        info.showBubble = true;
        script.steps.push_back(info);
        // The first purchase already carries the lesson's done key, so the second round and the
        // closing step are extra practice.
        script.steps.push_back(Spot(Pointer::Button, PosTarget::ClickUpgrade, UIFocusTypeGM::Button, {"TUTORIAL_UPGRADE"},
                                    BuyShownUpgrade, 0.f));
        // The second round presses the card again because each purchase goes through the info
        // panel that the card opens. It has no board condition of its own, as the board is already
        // open by now.
        script.steps.push_back(Spot(Pointer::TimeWait, PosTarget::ItemUpgrade, UIFocusTypeGM::Bubble, {}, PressRecommendedCard, 1.2f));
        script.steps.push_back(Spot(Pointer::Button, PosTarget::ClickUpgrade, UIFocusTypeGM::Button, {}, BuyShownUpgrade, 0.5f));
        FeatureStep close = Spot(Pointer::Circle, PosTarget::ButtonCloseUpgrade, UIFocusTypeGM::Circle, {}, [](MoreTutorialBase&) {
            if (UpgradeController* popup = UpgradeController::Instance()) popup->OnClickCloseButton();
        }, 1.75f);
        // A tap beside the close button leaves the board open to the player.
        close.elsewhereEnds = true;
        script.steps.push_back(std::move(close));
        return script;
    }
    // The second lesson has seven steps: 0 opens the board, 1 presses the juice card, 2 explains
    // its panel, 3 buys, 4 presses the donut card, 5 explains its panel, 6 buys. The jumps in
    // pickNext are these indexes, so adding or moving a step means changing them too.
    script.doneKeys = {"TUTORIAL_UPGRADE2"};
    script.unlockLevel = 8;
    // A fully upgraded juice machine has nothing to teach: on to the donut's information.
    open.pickNext = [] { return ItemLevel(1) >= 3 ? 5 : 1; };
    script.steps.push_back(std::move(open));
    FeatureStep juice = Spot(Pointer::TimeWait, PosTarget::ItemMachineJuice, UIFocusTypeGM::Bubble, {},
                             [](MoreTutorialBase&) { PressCard(JuiceCard); }, 0.f);
    // The board was asked for by the step before, so the juice card is waited for here.
    juice.until = UpgradeBoardOpen;
    juice.waitAfter = 0.5f;
    script.steps.push_back(std::move(juice));
    info.showBubble = true;
    script.steps.push_back(info);
    FeatureStep buyJuice = Spot(Pointer::Button, PosTarget::ClickUpgrade, UIFocusTypeGM::Button, {"TUTORIAL_UPGRADE2"},
                                BuyShownUpgrade, 0.f);
    // With the donut at level 3 the answer is 7, one past the last step, which leaves nothing more
    // to show; at level 2 it is 4, the donut's card.
    buyJuice.pickNext = [] { return ItemLevel(4) >= 3 ? 7 : 4; };  // nothing left to teach on the donut
    script.steps.push_back(std::move(buyJuice));
    script.steps.push_back(Spot(Pointer::TimeWait, PosTarget::ItemDonut, UIFocusTypeGM::Bubble, {},
                                [](MoreTutorialBase&) { PressCard(DonutCard); }, 1.2f));
    // Copied after showBubble was set, so the donut's panel gets its bubble as well.
    FeatureStep donutInfo = info;
    // Reached straight from the board's opening, no card was pressed: the donut's information opens
    // so that the step has a panel to point at.
    donutInfo.before = [](MoreTutorialBase&) {
        // On the usual path step 4 has already opened the panel, and the card is not pressed a
        // second time.
        if (!UpgradeInfoShown()) PressCard(DonutCard);
    };
    // The jump from step 0 lands here without passing the juice step's wait, so the board's cards
    // are waited for again.
    donutInfo.until = UpgradeBoardOpen;
    script.steps.push_back(std::move(donutInfo));
    // The done key is repeated here because the jump from step 0 to step 5 goes past the juice
    // purchase that also carries it.
    script.steps.push_back(Spot(Pointer::Button, PosTarget::ClickUpgrade, UIFocusTypeGM::Button, {"TUTORIAL_UPGRADE2"},
                                BuyShownUpgrade, 0.5f));
    return script;
}

// The box past the current gate opens; a restaurant of this world that starts at the next key and
// is released but not unlocked shows its gift in place of the box the key flew into.
void OpenNewResGift(MoreTutorialBase&) {
    // With a current gate of 20 keys, for example, the event names box 21.
    EventDispatcher::Instance().Dispatch<EventName::UnlockGift>(GameSetting::GetKeyUnlock() + 1);
    // The overlay is cleared before the map shows the gift, so the lesson's mask does not lie over
    // it.
    if (TutorialManage* overlay = TutorialManage::Instance()) overlay->OnClear();
    const int world = GameSetting::IDWorldMap;
    auto row = MapData::map.find(world);
    DataManager* data = DataManager::GetInstance();
    if (row == MapData::map.end() || !data) return;
    // Counted for this world alone and compared below with a restaurant's starting level: holding
    // 20 keys matches a LevelStart of 21.
    const int held = data->GetDataWorld(world).TotalKeys();
    // ResStart and ResEnd both belong to the world, so the range is inclusive. Restaurant 1 and
    // ids without a row in ResMap are passed over.
    for (int id = row->second.ResStart; id <= row->second.ResEnd; ++id) {
        auto res = ResMap::dicRestaurant.find(id);
        if (id == 1 || res == ResMap::dicRestaurant.end()) continue;
        // An empty UnlockRes means that the player has not unlocked the restaurant, and Status 1
        // that it is released. All three conditions must hold before its gift is shown.
        if (res->second.LevelStart != held + 1 || !data->GetDataRes(id).UnlockRes().empty() || res->second.Status != 1) continue;
        UIMapHandle* map = UIMapHandle::Instance();
        if (!map) return;
        map->ShowNewResUnlockGift(id);
        // The current box is read after the gift was requested, so it is the box as that call
        // leaves it. The new-restaurant flag is then put back to false.
        if (ControllGiftUnlockMap* box = map->currentGiftBox.get()) box->CheckAndHide();
        map->isNewResUnlockGift = false;
    }
}

// The first station whose clock has burnt; null when none has.
ItemClickBase* BurntStation() {
    // Stations are tried in list order, so with two burnt pans the lesson points at the earlier
    // one. The result can be null, and the burn script then stays without steps.
    GameManage* gm = GameManage::Instance();
    if (!gm) return nullptr;
    for (const auto& station : gm->LstItemClick) {
        if (!station) continue;
        // The station is bound before its clock is read, as LessonStation does too.
        station->Bind();
        if (station->_clock && station->_clock->Burn) return station.get();
    }
    return nullptr;
}

// The station's type and the tutorial place are matched by spelling: a TypePos named PAN1 gives
// PosTarget::PAN1. Renaming a member in one enum alone breaks the match. A null station gives
// NONE, which callers treat as no place to point at.
PosTarget StationTarget(const ItemClickBase* station) {
    PosTarget target = PosTarget::NONE;
    if (station) EnumParse(EnumName(station->TypePos), target);
    return target;
}

// The juice machine and the drink animations hold still while the player looks at the pan.
void FreezeDrinks() {
    // Needs a matching ReleaseDrinks. The burn scripts set that as their onEnd, so a lesson that
    // is left early does not leave the drinks standing still.
    if (ManageSoundJuice::Instance) ManageSoundJuice::ManageSound(false);
    if (GameManage* gm = GameManage::Instance()) gm->PauseAnimCupWater();
}

void ReleaseDrinks() {
    if (ManageSoundJuice::Instance) ManageSoundJuice::ManageSound(true);
    if (GameManage* gm = GameManage::Instance()) gm->UnPauseAnimCupWater();
}

// A station that has been destroyed or has lost its clock counts as no longer burnt, which lets
// the step go instead of pointing at nothing.
bool StillBurnt(const engine::Handle<ItemClickBase>& station) { return station && station->_clock && station->_clock->Burn; }

// Any rule other than 1 or 2 falls to the last key. ConditionText falls back the same way, so the
// recorded key and the bubble stay on the same rule.
std::string ConditionKey() {
    switch (GameSetting::Condition_Level) {
        case 1: return "tut_notrash";
        case 2: return "tut_noburn";
        default: return "tut_nocusleave";
    }
}

// The bubble of the level's rule, by the rule.
constexpr const char* ConditionTerms[] = {"Tus15", "Tus13", "Tus16"};

// Rule 2 gives index 1, \"Tus13\"; a value outside 1 to 3, such as 0, gives index 2, \"Tus16\".
// The range check also keeps the index inside the table.
const char* ConditionText() {
    const int condition = GameSetting::Condition_Level;
    return ConditionTerms[condition >= 1 && condition <= 3 ? condition - 1 : 2];
}


// The shared flight of a map marker into the map's menu button: the marker's own picture fades
// out, it flies above the overlay and is gone on arrival, when `action` runs. A missing marker
// or flight player still runs `action`, so what the tutorial promised is granted.
void Anim(engine::GameObject* marker, engine::GameObject* to, std::function<void()> action) {
    EffectController* effects = EffectController::Instance();
    if (!marker || !to || !effects) {
        if (action) action();
        return;
    }
    if (auto* image = marker->GetComponent<engine::Image>()) image->SetColor(engine::Color(1, 1, 1, 0));
    // Sorting is set on a canvas, so a marker without one is given its own before it can be lifted
    // above the map.
    auto* canvas = marker->GetComponent<engine::Canvas>();
    if (!canvas) canvas = marker->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName("Tutorial");
    // Both ends are read once at the start; a target that moves during the flight is not followed.
    const engine::Vec3 from = marker->transform()->position(), end = to->transform()->position();
    // The flight ends later, when the marker may already be gone with its screen. The handle lets
    // the callback find that out, where a raw pointer would dangle.
    engine::Handle<engine::GameObject> flown(marker);
    effects->MoveFood(marker, from.x, from.y, end.x, end.y, 0.f, 0.5f, [flown, action = std::move(action)] {
        if (AudioManage* audio = AudioManage::instance.get()) audio->PlayRunGem();
        if (flown) engine::Destroy(flown.get());
        // The action may be empty: most of the booster markers fly without one.
        if (action) action();
    }, false);
}

// Null when the map's buttons are not there; Anim then runs its action at once without a flight.
engine::GameObject* MenuButton() {
    ButtonMap* buttons = ButtonMap::Instance();
    return buttons ? buttons->btnMenu.get() : nullptr;
}

// Takes a member pointer so that one lookup serves every marker. A missing map, an empty handle
// and a destroyed marker all come back as null.
engine::GameObject* Marker(engine::Handle<engine::GameObject> ObjectMap::*field) {
    ObjectMap* map = ObjectMap::Instance();
    engine::GameObject* marker = map ? (map->*field).get() : nullptr;
    return marker && !marker->IsDestroyed() ? marker : nullptr;
}

// The flag is raised before the level check, which can then already see it. It stays raised even
// when there is no ManageLevel to ask.
void AutoSelectLevel() {
    GameSetting::isFirstTimeLoginGame = true;
    if (ManageLevel* levels = ManageLevel::Instance()) levels->CheckSomeStepOrAutoSelectLevel();
}

// The marker of a claim-then-select booster; only booster 6's arrival runs the level selection.
void ClickTutBOOSTStep1(int i) {
    // The number chooses the marker: 0 stands for booster 1, the rest are the boosters' own
    // numbers. An unknown number plays the sound and stops there.
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayClickGem();
    engine::Handle<engine::GameObject> ObjectMap::*field = nullptr;
    switch (i) {
        case 0: field = &ObjectMap::objNofire; break;
        case 3: field = &ObjectMap::objX2Coin; break;
        case 6: field = &ObjectMap::objFastCooking; break;
        case 11: field = &ObjectMap::objEasyCombo; break;
        case 26: field = &ObjectMap::objHelpingHand; break;
        default: return;
    }
    engine::GameObject* marker = Marker(field);
    // Nothing flies without a marker; the booster does not depend on it, as Booster's step grants
    // it separately.
    if (!marker) return;
    Anim(marker, MenuButton(), i == 6 ? std::function<void()>(AutoSelectLevel) : nullptr);
}

// The marker of a claim-only booster; the booster comes when it has arrived.
void ClaimBoot(int i) {
    // Only boosters 5 and 10 are claimed this way. Unlike in Booster, the grant is part of the
    // flight's action, and because Anim runs the action even without a marker, the player still
    // gets the booster.
    if (i != 5 && i != 10) return;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayClickGem();
    Anim(Marker(i == 10 ? &ObjectMap::objCupcake : &ObjectMap::objPatince), MenuButton(), [i] {
        Grant(i);
        // Booster 10 opens level 16 directly, while booster 5 leaves the choice to the map's own
        // level selection. Both come after the grant, so the booster is owned before a start
        // screen can open.
        if (i == 10) {
            PressLevel(16);
        } else {
            AutoSelectLevel();
        }
    });
}

void ClickTutIFStep1() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayClickGem();
    TopBarMap* top = TopBarMap::Instance();
    // The marker flies to the top bar's heart here, not to the menu button. With no top bar the
    // target is null and the hearts are added at once.
    Anim(Marker(&ObjectMap::objHeart), top ? top->imgHeart.get() : nullptr, [] {
        // The hearts are added before the event goes out, so its listeners find the new state.
        GameConstan::AddInfinityHeart(30);
        EventDispatcher::Instance().Dispatch<EventName::FinishFlyHeart>();
    });
}

// The goal sentence of the more-customers bubble: the goal put in the term's "{0}", or after it.
std::string GoalSentence() {
    // Types 1 to 3 each have a term; any other type returns an empty string before anything is
    // translated.
    const char* term = nullptr;
    switch (GameSetting::Type_Level) {
        case 1: term = "Levscreen5"; break;
        case 2: term = "Levscreen6"; break;
        case 3: term = "Levscreen3"; break;
        default: return {};
    }
    std::string text = engine::Localization::GetTranslation(term);
    const std::string goal = std::to_string(GameSetting::GOAL);
    // The 3 is the length of \"{0}\". With a goal of 12, \"Serve {0} guests\" becomes \"Serve 12
    // guests\", and a text without the mark, such as \"Guests\", becomes \"Guests 12\". Only the
    // first mark is replaced.
    if (const size_t at = text.find("{0}"); at != std::string::npos) return text.replace(at, 3, goal);
    return text + " " + goal;
}

// Step 1 of a rescue tutorial: the offer's own confirm button uses the owned booster. With none
// owned the button is not shown and the offer is left to the player.
FeatureStep UseOwnedRescue(PosTarget button, const char* key, Action use) {
    FeatureStep s = Spot(Pointer::Button, button, UIFocusTypeGM::Button, {key}, std::move(use), 0.6f);
    s.hand = false;
    // Asked when the step is reached, not when the script is built, because the offer that holds
    // the button may open only through the step before.
    s.skip = [button] { return PositionTarget::TargetObject(button) == nullptr; };
    s.skipRecords = true;
    return s;
}

// The second station of the level, whose pan the burn lesson burns.
ItemClickBase* LessonStation() {
    // The second station has index 1, so at least two entries are needed. The lookup is repeated
    // at each call and nothing is kept, so a station that disappears between steps gives null.
    GameManage* gm = GameManage::Instance();
    if (!gm || gm->LstItemClick.size() < 2 || !gm->LstItemClick[1]) return nullptr;
    gm->LstItemClick[1]->Bind();
    return gm->LstItemClick[1].get();
}

StorageBase* LessonStorage() {
    GameManage* gm = GameManage::Instance();
    return gm && !gm->lstStorage.empty() ? gm->lstStorage[0].get() : nullptr;
}

// The lesson's pan, half a second short of burning.
void StageBurn() {
    ItemClickBase* station = LessonStation();
    ClockBase* clock = station ? station->_clock.get() : nullptr;
    if (clock) {
        if (!clock->gameObject()->activeSelf()) clock->gameObject()->SetActive(true);
        // With a cooking time of 5 and a burning time of 8, the clock is set to 12.5 of 13. The
        // food is marked complete, so burning is all that remains.
        clock->time = clock->TimeCook + clock->TimeBurnt - 0.5f;
        clock->isComplete = true;
        clock->LoadBurnImage();
        // The image shows the burning part alone: for a burning time of 8 it is filled to 7.5 / 8,
        // about 0.94. The check on TimeBurnt also prevents a division by zero.
        if (clock->ImgClockFull && clock->TimeBurnt > 0.f) clock->ImgClockFull->SetFillAmount((clock->TimeBurnt - 0.5f) / clock->TimeBurnt);
    }
    if (TutorialManage* overlay = TutorialManage::Instance()) overlay->InitFoodStorge1(2);
}

bool LessonPanBurnt() {
    ItemClickBase* station = LessonStation();
    return station && station->_clock && station->_clock->Burn;
}


// The unused parameter gives it the shape of a step action, so it can be handed to a step as well
// as called directly.
void ClickSound(MoreTutorialBase&) {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
}

// Recorded as the step shows: the tutorial is not shown again even when it is left unfinished.
Action RecordNow(std::string key) {
    // The key is moved into the returned function, so it stays valid after the caller's string is
    // gone.
    return [key = std::move(key)](MoreTutorialBase&) { GameSettingTutorial::SetTutorial(key, 1); };
}

// The season pass's four steps: an opening bubble, the free row, the locked row, the question
// button. The second season's variant marks the rows with the second circle and no mask.
FeatureScript SeasonPass(bool firstSeason) {
    FeatureScript script;
    script.doneKeys = {"TUTORIAL_SSP"};
    script.steps.push_back(Explainer({}, 0.f));
    // The two row steps differ in nothing but their place, so they are built in a loop whose order
    // is the order in which the player sees them.
    for (PosTarget row : {PosTarget::freeSSP, PosTarget::lockSSP}) {
        FeatureStep s = Explainer({}, 0.f);
        s.pointer = firstSeason ? Pointer::Circle : Pointer::Circle2;
        s.target = row;
        s.mask = firstSeason ? UIFocusTypeGM::TwoCircle : UIFocusTypeGM::none;
        script.steps.push_back(std::move(s));
    }
    FeatureStep question = Spot(Pointer::Circle, PosTarget::QuestionSSP, UIFocusTypeGM::Circle, {}, nullptr, 0.f);
    // The key is recorded when the fourth step appears, so a player who leaves during the first
    // three has not had it recorded.
    question.before = RecordNow("TUTORIAL_SSP");
    script.steps.push_back(std::move(question));
    return script;
}

}  // namespace

// Builds a new script at each call from the state of the game at that moment: the burnt station,
// the level's rule and the reached level are read here. Whatever must be current later is put into
// the steps' functions instead, which look their objects up again when they run. A script without
// steps has nothing to show.
FeatureScript MoreTutorialBase::Script(TypeMoreTutorial kind) {
    using K = TypeMoreTutorial;
    switch (kind) {
        case K::TutorialBurn: {
            // A burn that no station shows, or a station the pointer cannot find, teaches nothing.
            FeatureScript script;
            // Set before the early return, so even a script without steps carries its key.
            script.doneKeys = {"Tutorial_burn"};
            ItemClickBase* pan = BurntStation();
            const PosTarget target = StationTarget(pan);
            if (!pan || target == PosTarget::NONE) return script;
            // The step's functions outlive this call, so they hold a handle and not the raw
            // pointer.
            engine::Handle<ItemClickBase> station(pan);
            FeatureStep s = Spot(Pointer::Circle, target, UIFocusTypeGM::Circle, {"Tutorial_burn"}, [station](MoreTutorialBase&) {
                if (station) station->RestaurantAction();
            }, 0.f);
            s.showBubble = true;
            s.before = [](MoreTutorialBase&) { FreezeDrinks(); };
            // The step holds as long as the pan is burnt; once the food is thrown away by any
            // means, there is nothing left to point at.
            s.keep = [station] { return StillBurnt(station); };
            script.steps.push_back(std::move(s));
            script.onEnd = ReleaseDrinks;
            return script;
        }
        case K::TutorialTips: {
            FeatureStep s = Explainer({"TUTORIAL_TIPS"}, 0.f);
            s.pointer = Pointer::Circle;
            s.target = PosTarget::coinTips;
            s.mask = UIFocusTypeGM::Circle;
            // The customers wait while the player looks at the tip.
            s.before = [](MoreTutorialBase&) {
                if (TutorialManage* overlay = TutorialManage::Instance()) overlay->DontMoveCus = true;
            };
            return One(std::move(s), {"TUTORIAL_TIPS"});
        }
        case K::TutorialMaxCombo: {
            FeatureStep s = Explainer({"TUTORIAL_MAX_COMBO"}, 0.f);
            s.pointer = Pointer::Button;
            s.target = PosTarget::comboMax;
            s.mask = UIFocusTypeGM::Button;
            FeatureScript script = One(std::move(s), {"TUTORIAL_MAX_COMBO"});
            // The top bar froze the full chain's effect for the lesson; it plays on however the lesson ends.
            script.onEnd = [] {
                // The effect runs at normal speed again at a time scale of 1. The bar and the
                // animation are checked because the lesson may end when they are already gone.
                if (TopBar* bar = TopBar::instance(); bar && bar->animMaxCombo) bar->animMaxCombo->timeScale = 1.f;
            };
            return script;
        }
        case K::TutorialCondition: {
            // The rule is read while the script is built, so the step's key, its text and the
            // script's done key all belong to the same rule.
            FeatureStep s = Explainer({ConditionKey()}, 0.f);
            s.pointer = Pointer::Circle;
            s.target = PosTarget::coditionTopbar;
            s.mask = UIFocusTypeGM::Circle;
            s.bubbleTerm = ConditionText();
            return One(std::move(s), {ConditionKey()});
        }
        case K::TutorialNeedMoreTime: {
            FeatureScript script;
            script.doneKeys = {"Tutorial_need_time"};
            FeatureStep clock = Explainer({}, 0.3f);
            clock.pointer = Pointer::Circle;
            clock.target = PosTarget::modeTopBar;
            clock.mask = UIFocusTypeGM::Circle;
            clock.before = [](MoreTutorialBase&) { GameSetting::StopAllAudio(); };
            // The tap opens the offer that holds the button of the next step, so these two steps
            // cannot change places.
            clock.action = [](MoreTutorialBase&) {
                if (GameManage* gm = GameManage::Instance()) gm->InitNeedBuyTimer();
            };
            script.steps.push_back(std::move(clock));
            script.steps.push_back(UseOwnedRescue(PosTarget::ButtonNeedMore, "Tutorial_need_time", [](MoreTutorialBase&) {
                if (NeedBuyTimes* offer = NeedBuyTimes::intance()) offer->OnClickUseBoostItem();
            }));
            return script;
        }
        case K::TutorialNeedMoreCus: {
            FeatureScript script;
            script.doneKeys = {"Tutorial_need_cus"};
            FeatureStep coins = Explainer({}, 0.3f);
            coins.pointer = Pointer::Button;
            coins.target = PosTarget::TxtCoinTopBar;
            coins.mask = UIFocusTypeGM::Button;
            // The goal is put in front of the row's own text when the bubble is made, so GOAL is
            // read at that time and not while the script is built.
            coins.bubble = [](const std::string& row) { return GoalSentence() + " " + row; };
            coins.before = [](MoreTutorialBase&) { GameSetting::StopAllAudio(); };
            coins.action = [](MoreTutorialBase&) {
                if (UIGameplayManager* ui = UIGameplayManager::Instance()) ui->onShowNMC();
            };
            script.steps.push_back(std::move(coins));
            script.steps.push_back(UseOwnedRescue(PosTarget::ButtonNeedMore, "Tutorial_need_cus", [](MoreTutorialBase&) {
                if (NeedBuyCus* offer = NeedBuyCus::intance()) offer->OnClickUseBoostItem();
            }));
            return script;
        }
        case K::TutorialNSC: {
            FeatureScript script;
            script.doneKeys = {"Tutorial_need_sc"};
            // Has no opening step like the two rescues above: its only step points at the offer's
            // button straight away, and is skipped when that button is not there.
            script.steps.push_back(UseOwnedRescue(PosTarget::ButtonNSC, "Tutorial_need_sc", [](MoreTutorialBase&) {
                if (UIChanceHandle* offer = UIChanceHandle::Instance()) offer->OnClickUseBoostItem();
            }));
            return script;
        }
        case K::TutorialBurnLevel: {
            // A staged burn on the second station: throw the burnt food away, then serve from slot 0.
            FeatureScript script;
            // World 1 and level 3 give \"Tutorial13\", so the lesson is recorded per level and not
            // once for all.
            const std::string level = "Tutorial" + std::to_string(GameSetting::IDWorldMap) + std::to_string(GameSetting::Num_Levels);
            script.doneKeys = {level};
            script.onEnd = ReleaseDrinks;
            FeatureStep read = Explainer({}, 0.3f);
            read.pointer = Pointer::Circle;
            read.target = PosTarget::PAN1;
            read.mask = UIFocusTypeGM::Circle;
            read.before = [](MoreTutorialBase&) { StageBurn(); };
            // The level runs again while the pan burns; the panel still holds the player's taps.
            read.action = [](MoreTutorialBase&) {
                if (TutorialManage* overlay = TutorialManage::Instance()) {
                    // The staged clock is half a second short of burning and needs the level to
                    // run to get there; the next step waits for exactly that.
                    overlay->isTutorial = false;
                    overlay->SetBlockInput(true, nullptr);
                }
            };
            script.steps.push_back(std::move(read));

            FeatureStep trash = Spot(Pointer::Circle, PosTarget::NONE, UIFocusTypeGM::Circle, {"Tutorial_burn"}, [](MoreTutorialBase&) {
                if (ItemClickBase* station = LessonStation()) station->RestaurantAction();
            }, 0.f);
            trash.hand = false;
            trash.showBubble = true;
            trash.until = LessonPanBurnt;
            // The place depends on which station the level puts second, so it is worked out when
            // the step shows. That is why Spot was given NONE above.
            trash.where = [] { return StationTarget(LessonStation()); };
            // Covers a pan that has been emptied in the meantime and a station with no matching
            // place; in both cases the lesson moves on to serving.
            trash.skip = [] { return !LessonPanBurnt() || StationTarget(LessonStation()) == PosTarget::NONE; };
            trash.before = [](MoreTutorialBase&) { FreezeDrinks(); };
            trash.keep = LessonPanBurnt;
            trash.action = [](MoreTutorialBase&) {
                if (ItemClickBase* station = LessonStation()) station->RestaurantAction();
                // If the food is still burnt after the tap, the drinks stay frozen and the
                // overlay's burn flag stays up, since the pan still has to be emptied.
                if (LessonPanBurnt()) return;
                if (TutorialManage* overlay = TutorialManage::Instance()) overlay->TutorialBurn = false;
                ReleaseDrinks();
            };
            script.steps.push_back(std::move(trash));

            FeatureStep serve = Spot(Pointer::Circle, PosTarget::STORAGE1, UIFocusTypeGM::Circle, {}, nullptr, 0.f);
            serve.hand = false;
            serve.showBubble = true;
            // The step before released the drinks when the pan was emptied, so they are stopped
            // again; the script's onEnd releases them for good.
            serve.before = [](MoreTutorialBase&) { FreezeDrinks(); };
            // The step holds while slot 0 has food in it. A served or missing slot ends the hold.
            serve.keep = [] {
                StorageBase* slot = LessonStorage();
                return slot && slot->isFull;
            };
            serve.action = [](MoreTutorialBase&) {
                if (StorageBase* slot = LessonStorage()) slot->OnClickServe();
            };
            script.steps.push_back(std::move(serve));
            return script;
        }
        // Has no keys at all, so this bubble leaves nothing recorded and can be shown again.
        case K::TutorialHardLevel: return One(Explainer({}), {});
        case K::TutorialLevel2: {
            FeatureScript script;
            script.doneKeys = {"TUTORIAL_NEXT_LEVEL"};
            script.unlockLevel = 2;
            script.steps.push_back(Spot(Pointer::Circle, PosTarget::Level2, UIFocusTypeGM::Circle, {},
                                        [](MoreTutorialBase&) { PressLevel(2); }, 1.f));
            FeatureStep play = Spot(Pointer::Button, PosTarget::ButtonPlay, UIFocusTypeGM::Button, {"TUTORIAL_NEXT_LEVEL"},
                                    [](MoreTutorialBase&) {
                                        if (LevelScreen* screen = LevelScreen::instance.get()) screen->ClickButton();
                                    }, 0.6f);
            // Pressing level 2 opens the start screen, and its play button can be pointed at only
            // once that screen is visible.
            play.until = StartScreenShown;
            script.steps.push_back(std::move(play));
            return script;
        }
        case K::TutorialInfinityHeart: {
            FeatureScript script;
            script.doneKeys = {"TUTORIAL_HEART"};
            // The key belongs to this first step, where the hearts are claimed; the second step
            // explains the timer and then opens level 4.
            script.steps.push_back(Spot(Pointer::TimeWait, PosTarget::Level4, UIFocusTypeGM::Bubble, {"TUTORIAL_HEART"},
                                        [](MoreTutorialBase&) { ClickTutIFStep1(); }, 0.3f));
            FeatureStep read = Explainer({}, 1.f);
            read.pointer = Pointer::Button;
            read.target = PosTarget::TextTimeHeart;
            read.mask = UIFocusTypeGM::Button;
            read.action = [](MoreTutorialBase&) { PressLevel(4); };
            script.steps.push_back(std::move(read));
            return script;
        }
        case K::TutorialShop: return FeatureTutorials::TutorialShop();
        case K::TutorialUpgrade: return UpgradeLesson(true);
        case K::Upgrade2: return UpgradeLesson(false);
        case K::TutorialCupcake:
            return One(Spot(Pointer::TimeWait, PosTarget::LevelCupcake, UIFocusTypeGM::Bubble, {"TUTORIAL_BOOST_10"},
                            [](MoreTutorialBase&) { ClaimBoot(10); }, 0.f),
                       {"TUTORIAL_BOOST_10"}, GameSetting::lvUnlockBoost_10);
        case K::TutorialBootPatience:
            return One(Spot(Pointer::TimeWait, PosTarget::LevelPatience, UIFocusTypeGM::Bubble, {"TUTORIAL_BOOST_5"},
                            [](MoreTutorialBase&) { ClaimBoot(5); }, 0.f),
                       {"TUTORIAL_BOOST_5"}, GameSetting::lvUnlockBoost_5);
        case K::TutorialBoot4:
            // Nothing but a bubble to read: no marker flies and no booster is granted, since the
            // action is null.
            return One(Spot(Pointer::TimeWait, PosTarget::LevelBoost4, UIFocusTypeGM::Bubble, {"TUTORIAL_BOOST_4"}, nullptr, 0.f),
                       {"TUTORIAL_BOOST_4"}, GameSetting::lvUnlockBoost_4);
        case K::TutorialBoot1:
            return Booster(1, PosTarget::LevelNofire, "TUTORIAL_BOOST_1", PosTarget::BoostNofire, GameSetting::lvUnlockBoost_1,
                           &LevelScreen::UsingBosster1);
        case K::TutorialBoot3:
            return Booster(3, PosTarget::LevelX2, "TUTORIAL_BOOST_3", PosTarget::BoostX2, GameSetting::lvUnlockBoost_3,
                           &LevelScreen::UsingBosster3);
        case K::TutorialFastCooking:
            return Booster(6, PosTarget::LevelFastCooking, "TUTORIAL_BOOST_6", PosTarget::BoostDouble, GameSetting::lvUnlockBoost_6,
                           &LevelScreen::UsingBosster6);
        case K::TutorialBoot11:
            return Booster(11, PosTarget::LevelBoost11, "TUTORIAL_BOOST_11", PosTarget::Boost11, GameSetting::lvUnlockBoost_11,
                           &LevelScreen::UsingBosster11);
        case K::TutorialBoot26:
            return Booster(26, PosTarget::LevelBoost26, "TUTORIAL_BOOST_26", PosTarget::Boost26, GameSetting::lvUnlockBoost_26,
                           &LevelScreen::UsingBosster26);
        case K::TutorialReplay: {
            // Recorded on the tap, before the level selection opens a start screen.
            FeatureStep s = Spot(Pointer::Circle, PosTarget::LevelReplay, UIFocusTypeGM::Circle, {"TUTORIAL_COLLECT_KEY"}, nullptr, 0.f);
            // Raises the same flag as AutoSelectLevel, but then asks for the player's level
            // directly, without the check for other steps.
            s.action = [](MoreTutorialBase&) {
                GameSetting::isFirstTimeLoginGame = true;
                if (ManageLevel* levels = ManageLevel::Instance()) levels->SelectLevelForPlayer();
            };
            return One(std::move(s), {"TUTORIAL_COLLECT_KEY"});
        }
        case K::TutorialSocial: return FeatureTutorials::TutorialSocial();
        case K::TutorialAskHeartSocial: return FeatureTutorials::TutorialAskHeartSocial();
        case K::TutorialDecorate: return MoreTutorialDecorate::Script();
        case K::TutorialDailyTask: return FeatureTutorials::TutorialDailyTask();
        case K::TutorialNewCoin: return FeatureTutorials::TutorialNewCoin();
        case K::TutorialDailyWeeklyGift: return FeatureTutorials::TutorialDailyWeeklyGift();
        case K::TutorialLevel11:
            return One(Spot(Pointer::Button, PosTarget::ButtonPlay, UIFocusTypeGM::Button, {"TUTORIAL_LEVEL11"},
                            [](MoreTutorialBase&) {
                                if (LevelScreen* screen = LevelScreen::instance.get()) screen->ClickButton();
                            }),
                       {"TUTORIAL_LEVEL11"});
        case K::TutorialSSP: return SeasonPass(true);
        case K::TutorialSSPNoel: return SeasonPass(false);
        case K::UnlockGift: {
            FeatureStep s = Explainer({"UNLOCKGIFT"}, 0.f);
            s.pointer = Pointer::Circle;
            s.target = PosTarget::Level3;
            s.mask = UIFocusTypeGM::Circle;
            // The box is fixed at 3, matching the Level3 place and the script's level, whereas
            // OpenNewResGift works its box out from the keys.
            s.action = [](MoreTutorialBase&) { EventDispatcher::Instance().Dispatch<EventName::UnlockGift>(3); };
            return One(std::move(s), {"UNLOCKGIFT"}, 3);
        }
        case K::TutorialPopupAds: return FeatureTutorials::TutorialWatchAds();
        case K::TutorialMiniGame: {
            FeatureScript script;
            script.doneKeys = {"TUTORIAL_MINIGAME"};
            script.steps.push_back(Spot(Pointer::Circle, PosTarget::btnMiniGame, UIFocusTypeGM::Circle, {}, [](MoreTutorialBase&) {
                if (ButtonMap* buttons = ButtonMap::Instance()) buttons->OnClickPullPin();
            }, 1.f));
            FeatureStep play = Spot(Pointer::Button, PosTarget::btnPlayMiniGame, UIFocusTypeGM::Button, {"TUTORIAL_MINIGAME"},
                                    [](MoreTutorialBase&) {
                                        MiniGameLevel* list = MiniGameLevel::Instance();
                                        // Starts the first entry of the list. An empty list or a
                                        // missing entry leaves the tap without effect.
                                        if (list && !list->lstItemLevel.empty() && list->lstItemLevel[0]) list->lstItemLevel[0]->ClickPlay();
                                    }, 0.6f);
            // A tap beside the play button ends the lesson, and the open list stays with the
            // player.
            play.elsewhereEnds = true;
            script.steps.push_back(std::move(play));
            return script;
        }
        case K::UnlockNewResGift: {
            // Shown at every new-restaurant box the keys reach, so nothing is recorded.
            FeatureStep s = Explainer({}, 0.f);
            s.pointer = Pointer::Circle;
            s.target = PosTarget::NewResGiftBox;
            s.hand = true;
            // The hand has a place of its own, apart from the circle that marks the box, so the
            // two can be positioned separately.
            s.handTarget = PosTarget::NewResGiftBox_Hand;
            s.mask = UIFocusTypeGM::Circle;
            s.before = [](MoreTutorialBase&) {
                if (TutorialManage* overlay = TutorialManage::Instance()) overlay->DontMoveCus = true;
            };
            s.action = OpenNewResGift;
            return One(std::move(s), {});
        }
        // There is no default case, so a compiler that checks enum switches can point out a new
        // kind without a script. NONE ends in the empty script below.
        case K::NONE: break;
    }
    return {};
}
