// What each feature tutorial points at, what its taps do for the player and which keys it records.
#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "level/kitchen/ClockBase.h"
#include "level/kitchen/ItemClickBase.h"
#include "level/kitchen/ManageSoundBase.h"
#include "level/play/GameManage.h"
#include "map/DragSelectLevel.h"
#include "map/LevelScreen.h"
#include "map/ManageLevel.h"
#include "map/UIMapHandle.h"
#include "tutorial/ItemTutorialBase.h"
#include "tutorial/MoreTutorialBase.h"
#include "tutorial/TutorialManage.h"

namespace {

using Pointer = FeatureStep::Pointer;
using Action = std::function<void(MoreTutorialBase&)>;

// Presses what stands at the place, as the player's tap would.
void Press(PosTarget target) {
    engine::GameObject* go = PositionTarget::TargetObject(target);
    if (!go) return;
    if (auto* level = go->GetComponent<DragSelectLevel>()) {
        level->ClickButton();
        return;
    }
    if (auto* button = go->GetComponent<engine::Button>(); button && button->interactable) button->onClick.Invoke();
}

void PressLevel(int level) {
    ManageLevel* levels = ManageLevel::Instance();
    if (DragSelectLevel* button = levels ? levels->Button(level) : nullptr) button->ClickButton();
}

bool StartScreenShown() {
    LevelScreen* screen = LevelScreen::instance.get();
    return screen && screen->gameObject()->activeInHierarchy();
}

void Grant(int booster) {
    DataManager* data = DataManager::GetInstance();
    if (!data) return;
    const auto type = static_cast<BOOST_TYPE>(booster == 26 ? 12 : booster - 1);
    data->m_DataCurrency().AddBooster(type, 3, "", "", nullptr, true, CURRENCY_CHANGE_TYPE::EARNED);
}

// A bubble the player reads and taps away anywhere.
FeatureStep Explainer(std::vector<std::string> keys, float wait = 0.15f) {
    FeatureStep s;
    s.wait = wait;
    s.tapAnywhere = true;
    s.keys = std::move(keys);
    return s;
}

// A spotlight on a place; a tap on it does `action`.
FeatureStep Spot(Pointer pointer, PosTarget target, UIFocusTypeGM mask, std::vector<std::string> keys, Action action,
                 float wait = 0.5f) {
    FeatureStep s;
    s.wait = wait;
    s.pointer = pointer;
    s.target = target;
    s.hand = true;
    s.mask = mask;
    s.keys = std::move(keys);
    s.action = std::move(action);
    return s;
}

FeatureScript One(FeatureStep step, std::vector<std::string> done, int unlock = 0) {
    FeatureScript script;
    script.steps.push_back(std::move(step));
    script.doneKeys = std::move(done);
    script.unlockLevel = unlock;
    return script;
}

// Claim on the map, then select on the level start screen.
FeatureScript Booster(int booster, PosTarget level, const char* key, PosTarget toggle, int unlock, void (LevelScreen::*select)()) {
    FeatureScript script;
    script.doneKeys = {key};
    script.unlockLevel = unlock;
    script.steps.push_back(Spot(Pointer::TimeWait, level, UIFocusTypeGM::Bubble, {key}, [booster](MoreTutorialBase&) {
        if (booster != 26) Grant(booster);
    }, 0.15f));
    FeatureStep pick = Spot(Pointer::Circle, toggle, UIFocusTypeGM::Circle, {}, [select](MoreTutorialBase&) {
        if (LevelScreen* screen = LevelScreen::instance.get()) (screen->*select)();
    }, 0.6f);
    pick.before = [unlock](MoreTutorialBase&) { PressLevel(unlock); };
    pick.waitAfter = 0.6f;
    pick.until = [] { return ManageLevel::Instance() != nullptr; };
    script.steps.push_back(std::move(pick));
    return script;
}

// The first station whose clock has burnt; null when none has.
ItemClickBase* BurntStation() {
    GameManage* gm = GameManage::Instance();
    if (!gm) return nullptr;
    for (const auto& station : gm->LstItemClick) {
        if (!station) continue;
        station->Bind();
        if (station->_clock && station->_clock->Burn) return station.get();
    }
    return nullptr;
}

PosTarget StationTarget(const ItemClickBase* station) {
    PosTarget target = PosTarget::NONE;
    if (station) EnumParse(EnumName(station->TypePos), target);
    return target;
}

// The juice machine and the drink animations hold still while the player looks at the pan.
void FreezeDrinks() {
    if (ManageSoundJuice::Instance) ManageSoundJuice::ManageSound(false);
    if (GameManage* gm = GameManage::Instance()) gm->PauseAnimCupWater();
}

void ReleaseDrinks() {
    if (ManageSoundJuice::Instance) ManageSoundJuice::ManageSound(true);
    if (GameManage* gm = GameManage::Instance()) gm->UnPauseAnimCupWater();
}

bool StillBurnt(const engine::Handle<ItemClickBase>& station) { return station && station->_clock && station->_clock->Burn; }

std::string ConditionKey() {
    switch (GameSetting::Condition_Level) {
        case 1: return "tut_notrash";
        case 2: return "tut_noburn";
        default: return "tut_nocusleave";
    }
}

// The bubble of the level's rule, by the rule.
constexpr const char* ConditionTerms[] = {"Tus15", "Tus13", "Tus16"};

const char* ConditionText() {
    const int condition = GameSetting::Condition_Level;
    return ConditionTerms[condition >= 1 && condition <= 3 ? condition - 1 : 2];
}

}  // namespace

FeatureScript MoreTutorialBase::Script(TypeMoreTutorial kind) {
    using K = TypeMoreTutorial;
    switch (kind) {
        case K::TutorialBurn: {
            // A burn that no station shows, or a station the pointer cannot find, teaches nothing.
            FeatureScript script;
            script.doneKeys = {"Tutorial_burn"};
            ItemClickBase* pan = BurntStation();
            const PosTarget target = StationTarget(pan);
            if (!pan || target == PosTarget::NONE) return script;
            engine::Handle<ItemClickBase> station(pan);
            FeatureStep s = Spot(Pointer::Circle, target, UIFocusTypeGM::Circle, {"Tutorial_burn"}, [station](MoreTutorialBase&) {
                if (station) station->RestaurantAction();
            }, 0.f);
            s.showBubble = true;
            s.before = [](MoreTutorialBase&) { FreezeDrinks(); };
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
            return One(std::move(s), {"TUTORIAL_MAX_COMBO"});
        }
        case K::TutorialCondition: {
            FeatureStep s = Explainer({ConditionKey()}, 0.f);
            s.pointer = Pointer::Circle;
            s.target = PosTarget::coditionTopbar;
            s.mask = UIFocusTypeGM::Circle;
            s.bubbleTerm = ConditionText();
            return One(std::move(s), {ConditionKey()});
        }
        // The rescue offers explain themselves; a tutorial over them would hold up the player's answer.
        case K::TutorialNeedMoreTime:
        case K::TutorialNeedMoreCus:
        case K::TutorialNSC: return {};
        case K::TutorialBurnLevel: {
            const std::string level = "Tutorial" + std::to_string(GameSetting::IDWorldMap) + std::to_string(GameSetting::Num_Levels);
            return One(Explainer({"Tutorial_burn", level}), {"Tutorial_burn", level});
        }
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
            play.until = StartScreenShown;
            script.steps.push_back(std::move(play));
            return script;
        }
        case K::TutorialInfinityHeart: {
            FeatureScript script;
            script.doneKeys = {"TUTORIAL_HEART"};
            script.steps.push_back(Spot(Pointer::TimeWait, PosTarget::Level4, UIFocusTypeGM::Bubble, {"TUTORIAL_HEART"},
                                        [](MoreTutorialBase&) { GameConstan::AddInfinityHeart(30); }, 0.3f));
            FeatureStep read = Explainer({}, 1.f);
            read.action = [](MoreTutorialBase&) { PressLevel(4); };
            script.steps.push_back(std::move(read));
            return script;
        }
        case K::TutorialShop:
            return One(Spot(Pointer::Circle, PosTarget::ButtonShop, UIFocusTypeGM::Circle, {"FREEBOOST_X2_COINS"},
                            [](MoreTutorialBase&) { Press(PosTarget::ButtonShop); }),
                       {"FREEBOOST_X2_COINS"});
        case K::TutorialUpgrade:
        case K::Upgrade2: {
            // The upgrade screen teaches its own items; here the player is sent to it.
            const bool first = kind == K::TutorialUpgrade;
            std::vector<std::string> keys = first ? std::vector<std::string>{"TUTORIAL_BTN_UPGRADE", "TUTORIAL_UPGRADE"}
                                                  : std::vector<std::string>{"TUTORIAL_UPGRADE2"};
            FeatureStep s = Explainer(keys, 0.5f);
            s.action = [](MoreTutorialBase&) {
                GameSetting::IDRestaurant = 1;
                if (LevelScreen* screen = LevelScreen::instance.get()) screen->Hide();
                if (UIMapHandle* map = UIMapHandle::Instance()) map->OnShowUpgradeRes(1);
            };
            return One(std::move(s), {keys.back()}, first ? 5 : 8);
        }
        case K::TutorialCupcake:
            return One(Spot(Pointer::TimeWait, PosTarget::LevelCupcake, UIFocusTypeGM::Bubble, {"TUTORIAL_BOOST_10"},
                            [](MoreTutorialBase&) {
                                Grant(10);
                                PressLevel(16);
                            }, 0.f),
                       {"TUTORIAL_BOOST_10"}, GameSetting::lvUnlockBoost_10);
        case K::TutorialBootPatience:
            return One(Spot(Pointer::TimeWait, PosTarget::LevelPatience, UIFocusTypeGM::Bubble, {"TUTORIAL_BOOST_5"},
                            [](MoreTutorialBase&) { Grant(5); }, 0.f),
                       {"TUTORIAL_BOOST_5"}, GameSetting::lvUnlockBoost_5);
        case K::TutorialBoot4:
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
            FeatureStep s = Explainer({"TUTORIAL_COLLECT_KEY"}, 0.f);
            s.action = [](MoreTutorialBase&) {
                GameSetting::isFirstTimeLoginGame = true;
                if (ManageLevel* levels = ManageLevel::Instance()) levels->CheckSomeStepOrAutoSelectLevel();
            };
            return One(std::move(s), {"TUTORIAL_COLLECT_KEY"});
        }
        case K::TutorialSocial:
            return One(Spot(Pointer::Circle, PosTarget::ButtonSocial, UIFocusTypeGM::Circle, {"TUTORIAL_SOCIAL"},
                            [](MoreTutorialBase&) { Press(PosTarget::ButtonSocial); }),
                       {"TUTORIAL_SOCIAL"}, GameSetting::LEVEL_UNLOCK_SOCIAL);
        case K::TutorialAskHeartSocial: return One(Explainer({"TUTORIAL_ASKHEART"}), {"TUTORIAL_ASKHEART"});
        case K::TutorialDecorate: {
            // The decoration area teaches building and choosing once it is open.
            std::vector<std::string> keys{"TUTORIAL_DECORATE_MAP"};
            return One(Spot(Pointer::Circle, PosTarget::ButtonDecorate, UIFocusTypeGM::Circle, keys,
                            [](MoreTutorialBase&) { Press(PosTarget::ButtonDecorate); }),
                       keys, GameSetting::LEVEL_UNLOCK_DECORATE);
        }
        case K::TutorialDailyTask:
            return One(Spot(Pointer::Circle, PosTarget::btnDaily, UIFocusTypeGM::Circle, {"TUTORIAL_DAILYTASK"},
                            [](MoreTutorialBase&) { Press(PosTarget::btnDaily); }),
                       {"TUTORIAL_DAILYTASK"});
        case K::TutorialNewCoin: return One(Explainer({"TUTORIAL_NEW_COIN"}), {"TUTORIAL_NEW_COIN"});
        case K::TutorialDailyWeeklyGift: return One(Explainer({"TUTORIAL_DAILY_GIFT"}), {"TUTORIAL_DAILY_GIFT"});
        case K::TutorialLevel11:
            return One(Spot(Pointer::Button, PosTarget::ButtonPlay, UIFocusTypeGM::Button, {"TUTORIAL_LEVEL11"},
                            [](MoreTutorialBase&) {
                                if (LevelScreen* screen = LevelScreen::instance.get()) screen->ClickButton();
                            }),
                       {"TUTORIAL_LEVEL11"});
        case K::TutorialSSP:
        case K::TutorialSSPNoel: return One(Explainer({"TUTORIAL_SSP"}), {"TUTORIAL_SSP"});
        case K::UnlockGift: {
            FeatureStep s = Explainer({"UNLOCKGIFT"}, 0.f);
            s.pointer = Pointer::Circle;
            s.target = PosTarget::Level3;
            s.mask = UIFocusTypeGM::Circle;
            s.action = [](MoreTutorialBase&) { EventDispatcher::Instance().Dispatch(EventName::UnlockGift, std::any(3)); };
            return One(std::move(s), {"UNLOCKGIFT"}, 3);
        }
        case K::TutorialPopupAds: return One(Explainer({"TUTORIAL_POPUP_ADS"}), {"TUTORIAL_POPUP_ADS"});
        case K::TutorialMiniGame:
            return One(Spot(Pointer::Circle, PosTarget::btnMiniGame, UIFocusTypeGM::Circle, {"TUTORIAL_MINIGAME"},
                            [](MoreTutorialBase&) { Press(PosTarget::btnMiniGame); }, 1.f),
                       {"TUTORIAL_MINIGAME"});
        case K::UnlockNewResGift: {
            FeatureStep s = Explainer({}, 0.f);
            s.action = [](MoreTutorialBase&) {
                EventDispatcher::Instance().Dispatch(EventName::UnlockGift, std::any(GameSetting::GetKeyUnlock() + 1));
            };
            return One(std::move(s), {});
        }
        case K::NONE: break;
    }
    return {};
}
