#include "level/flow/BoostGameplay.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "data/stores/DataCurrency.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Log.h"
#include "engine/scene/Prefabs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/flow/UIBoostInfo.h"
#include "level/play/CustomerObject.h"
#include "level/play/GameManage.h"
#include "level/play/HeartTimeLest.h"
#include "level/play/StatusObject.h"

REGISTER_COMPONENT(BoostGameplay);

namespace {

constexpr const char* MapTerms[] = {"Map5", "Map6"};

AudioManage* Audio() { return AudioManage::instance.get(); }

void PlayClick() {
    if (AudioManage* audio = Audio()) audio->PlayButtonClick();
}

BOOST_TYPE KindOf(int id) { return static_cast<BOOST_TYPE>(id - 1); }

bool Waiting(const CustomerObject* c) {
    return c && c->gameObject()->activeInHierarchy() && c->isOrder && !c->isServe;
}

HeartTimeLest* BarOf(const CustomerObject* c) { return c && c->StatusObj ? c->StatusObj->TimeLest.get() : nullptr; }

}  // namespace

bool BoostGameplay::Configure(const engine::Json& props, std::string& error) {
    const std::pair<const char*, std::string*> texts[] = {
        {"popupInfoBoost", &popupInfoBoost},         {"imgCream", &imgCream},
        {"imgBoost10", &imgBoost10},                 {"EffectLineBoost", &EffectLineBoost},
        {"sprBgLock", &boosterSprite.sprBgLock},     {"sprBgNotUse", &boosterSprite.sprBgNotUse},
        {"sprBgUse", &boosterSprite.sprBgUse},       {"sprCircleNomal", &boosterSprite.sprCircleNomal},
        {"sprCircleAdd", &boosterSprite.sprCircleAdd}, {"sprCircleCheck", &boosterSprite.sprCircleCheck}};
    for (auto it = props.begin(); it != props.end(); ++it) {
        if (it.key() == "type") continue;
        bool known = false;
        for (auto [name, target] : texts)
            if (it.key() == name) {
                known = true;
                if (!engine::ReadString(*it, *target)) {
                    error = "BoostGameplay: " + it.key() + " must be a text";
                    return false;
                }
            }
        if (it.key() == "sprBgPopup") {
            known = true;
            if (!it->is_array() || it->size() != 3) {
                error = "BoostGameplay: sprBgPopup must list three sprites";
                return false;
            }
            for (size_t i = 0; i < 3; ++i)
                if (!engine::ReadString((*it)[i], sprBgPopup[i])) {
                    error = "BoostGameplay: sprBgPopup must list three sprites";
                    return false;
                }
        }
        if (!known) {
            error = "BoostGameplay: unknown value '" + it.key() + "'";
            return false;
        }
    }
    return true;
}

void BoostGameplay::Awake() {
    const char* slots[] = {"Boost4", "Boost5", "Boost10"};
    ModelBooster* models[] = {&modelBooster4, &modelBooster5, &modelBooster10};
    engine::Handle<engine::GameObject>* markers[] = {&objUnlockBoost4, &objUnlockBoost5, &objUnlockBoost10};
    for (size_t i = 0; i < 3; ++i) {
        engine::GameObject* slot = RequireChild(slots[i]);
        if (!slot) return;
        std::string missing;
        if (!models[i]->Bind(slot, missing)) {
            engine::Log::Error("BoostGameplay: booster slot part '" + missing + "' is missing");
            return;
        }
        LstItemBoost[i] = engine::Handle<engine::Button>(Require<engine::Button>(slots[i]));
        if (engine::Transform* marker = slot->transform()->Find("Unlock"))
            *markers[i] = engine::Handle<engine::GameObject>(marker->gameObject());
    }
    if (bindingFailed()) return;
    imgBG = engine::Handle<engine::Image>(GetComponent<engine::Image>());
    engine::Handle<BoostGameplay> self(this);
    void (BoostGameplay::*actions[])() = {&BoostGameplay::UsingBoost4, &BoostGameplay::OnClickBoost5,
                                          &BoostGameplay::OnClickBoost10};
    for (size_t i = 0; i < 3; ++i)
        LstItemBoost[i]->onClick.AddListener([self, action = actions[i]] {
            if (BoostGameplay* bar = self.get()) (bar->*action)();
        });
}

void BoostGameplay::Start() {
    if (!canvas) canvas = engine::Handle<engine::GameObject>(engine::GameObject::Find("Canvas"));
    ResetNumBoost();
    const float scale = GameSetting::isIphoneX ? 1.1f : 0.9f;
    transform()->SetLocalScale({scale, scale, 1.f});
}

void BoostGameplay::OnEnable() {
    SceneSingleton::OnEnable();
    if (bindingFailed()) return;
    SetTapsTaken(true);
    const int ids[] = {4, 5, 10};
    ModelBooster* models[] = {&modelBooster4, &modelBooster5, &modelBooster10};
    engine::Handle<engine::GameObject>* markers[] = {&objUnlockBoost4, &objUnlockBoost5, &objUnlockBoost10};
    for (size_t i = 0; i < 3; ++i) {
        if (Unlocked(ids[i])) {
            if (*markers[i]) (*markers[i])->SetActive(false);
            if (ids[i] != 4 && models[i]->imgIcon) models[i]->imgIcon->SetSprite("Booster/boost_" + std::to_string(ids[i]));
            models[i]->ShowUnlockBoost(boosterSprite, Stock(ids[i]));
        } else {
            if (ids[i] != 4 && models[i]->imgIcon) models[i]->imgIcon->SetSprite("Booster/BoostLock_" + std::to_string(ids[i]));
            models[i]->ShowLockBoost(boosterSprite);
        }
    }
    if (imgBG) {
        if (GameSetting::isHardLevel) {
            if (GameSetting::RewardHardLevel >= 2) imgBG->SetSprite(sprBgPopup[1]);
        } else {
            imgBG->SetSprite(sprBgPopup[GameSetting::isSuperHard ? 2 : 0]);
        }
    }
    if (LstItemBoost[0]) LstItemBoost[0]->gameObject()->SetActive(true);
}

bool BoostGameplay::Unlocked(int id) const {
    switch (id) {
        case 4: return GameSetting::HasTutorial("TUTORIAL_BOOST_4") || GameData::CheckUnlockLevel(GameSetting::lvUnlockBoost_4);
        case 5: return GameSetting::HasTutorial("TUTORIAL_BOOST_5") || GameSetting::Num_Levels > GameSetting::lvUnlockBoost_5;
        case 10:
            return GameSetting::HasTutorial("TUTORIAL_BOOST_10") || GameSetting::Num_Levels > GameSetting::lvUnlockBoost_10;
        default: return false;
    }
}

int BoostGameplay::Stock(int id) const {
    DataManager* data = DataManager::GetInstance();
    return data ? data->m_DataCurrency().GetBoost(KindOf(id)) : 0;
}

bool BoostGameplay::TakeOne(int id) {
    DataManager* data = DataManager::GetInstance();
    if (!data || data->m_DataCurrency().GetBoost(KindOf(id)) < 1) return false;
    data->m_DataCurrency().AddBooster(KindOf(id), -1, "", "", nullptr, true, CURRENCY_CHANGE_TYPE::SPENT);
    return true;
}

void BoostGameplay::ResetNumBoost() {
    const int ids[] = {4, 5, 10};
    ModelBooster* models[] = {&modelBooster4, &modelBooster5, &modelBooster10};
    for (size_t i = 0; i < 3; ++i)
        if (models[i]->txtQuantity) models[i]->txtQuantity->SetText(std::to_string(Stock(ids[i])));
}

void BoostGameplay::ShowUnlockBoost(int id) {
    ModelBooster* model = id == 4 ? &modelBooster4 : id == 5 ? &modelBooster5 : id == 10 ? &modelBooster10 : nullptr;
    if (model) model->ShowUnlockBoost(boosterSprite, Stock(id));
}

void BoostGameplay::CheckUnlockBoost() {
    const std::pair<engine::Handle<engine::GameObject>*, std::pair<int, const char*>> markers[] = {
        {&objUnlockBoost4, {GameSetting::lvUnlockBoost_4, "TUTORIAL_BOOST_4"}},
        {&objUnlockBoost5, {GameSetting::lvUnlockBoost_5, "TUTORIAL_BOOST_5"}},
        {&objUnlockBoost10, {GameSetting::lvUnlockBoost_10, "TUTORIAL_BOOST_10"}}};
    for (const auto& [marker, rule] : markers)
        if (*marker && GameSetting::Num_Levels >= rule.first && !GameSetting::HasTutorial(rule.second))
            (*marker)->SetActive(true);
}

std::string BoostGameplay::UnlockHintText(int unlockLevel) {
    const bool firstMap = unlockLevel <= 90;
    const std::string level = std::to_string(firstMap ? unlockLevel : unlockLevel - 90) + "-1";
    const std::string map = engine::Localization::GetTranslation(MapTerms[firstMap ? 0 : 1]);
    return engine::Localization::Translate("New_Text_UnlockAt_Boost", {level, map});
}

bool BoostGameplay::ShowLockedHint(int id) {
    const char* tutorial = id == 5 ? "TUTORIAL_BOOST_5" : "TUTORIAL_BOOST_10";
    const int unlockLevel = id == 5 ? GameSetting::lvUnlockBoost_5 : GameSetting::lvUnlockBoost_10;
    if (GameSetting::HasTutorial(tutorial) || unlockLevel < GameSetting::Num_Levels || GameSetting::IDWorldMap != 1)
        return false;
    ModelBooster& model = id == 5 ? modelBooster5 : modelBooster10;
    if (UIController* ui = UIController::Instance(); ui && model.imgBG)
        ui->InitPopupWarning(1, model.imgBG->gameObject(), UnlockHintText(unlockLevel), {-55, 75, 0}, 1.f);
    return true;
}

void BoostGameplay::CountFirstUse(bool& flag) {
    if (flag) return;
    flag = true;
    ++GameSetting::numUseBoost;
    GameSetting::CheckNumUseBoost();
}

void BoostGameplay::SetTapsTaken(bool take) {
    takeTaps_ = take;
    for (size_t i = 1; i < 3; ++i)
        if (LstItemBoost[i]) LstItemBoost[i]->interactable = take;
}

std::vector<engine::Handle<HeartTimeLest>> BoostGameplay::WaitingBars() const {
    std::vector<engine::Handle<HeartTimeLest>> bars;
    for (const auto& c : GameSetting::LstCustomerCreate)
        if (Waiting(c.get()))
            if (HeartTimeLest* bar = BarOf(c.get())) bars.emplace_back(bar);
    return bars;
}

engine::GameObject* BoostGameplay::Canvas() const { return canvas ? canvas.get() : gameObject(); }

engine::GameObject* BoostGameplay::CopyAt(const std::string& path, engine::Transform* at, engine::Transform* parent) {
    engine::GameObject* copy = engine::Prefabs::Instantiate(path, parent);
    if (!copy) return nullptr;
    if (at) copy->transform()->SetPosition(at->position());
    copy->SetActive(true);
    return copy;
}

void BoostGameplay::InitPopupInfoBoost(int i) {
    if (!uiBoostInfo) {
        engine::GameObject* root = Canvas();
        engine::Transform* popups = root->transform()->Find("Popups");
        engine::GameObject* popup = PopupRegistry::Build(popupInfoBoost, popups ? popups : root->transform());
        if (!popup) return;
        uiBoostInfo = engine::Handle<UIBoostInfo>(popup->GetComponent<UIBoostInfo>());
        if (!uiBoostInfo) {
            engine::Log::Error("BoostGameplay: popup '" + popupInfoBoost + "' has no UIBoostInfo");
            return;
        }
    }
    uiBoostInfo->gameObject()->SetActive(true);
    uiBoostInfo->ShowUIBoostInfo();
    uiBoostInfo->ShowInfoBoost(i);
}

// ---- fast service ----

void BoostGameplay::UsingBoost4() {
    // Without stock the use is refused whole: nothing is taken, counted or served.
    if (Stock(4) < 1) {
        InitPopupInfoBoost(4);
        return;
    }
    PlayClick();
    TakeOne(4);
    CountFirstUse(GameSetting::isUseBoost4);
    modelBooster4.ShowUnlockBoost(boosterSprite, Stock(4));
    for (const auto& c : GameSetting::LstCustomerCreate)
        if (Waiting(c.get())) LstCustomerHasOder.push_back(c);
    if (!serviceRunning_) StartRoutine(GetCusService());
    ++GameSetting::Count_FastService;
    ResetNumBoost();
}

engine::Routine BoostGameplay::GetCusService() {
    serviceRunning_ = true;
    for (size_t i = 0; i < LstCustomerHasOder.size(); ++i) {
        CustomerObject* customer = LstCustomerHasOder[i].get();
        if (!customer) continue;
        Service(customer);
        co_await engine::Wait(0.1f);
    }
    LstCustomerHasOder.clear();
    serviceRunning_ = false;
}

void BoostGameplay::Service(CustomerObject* customer) {
    engine::Handle<CustomerObject> target(customer);
    auto serve = [target] {
        CustomerObject* c = target.get();
        GameManage* level = GameManage::Instance();
        if (!c || !level) return;
        const std::vector<int> ids = c->ProductID;
        for (int id : ids)
            if (std::find(c->ProductID.begin(), c->ProductID.end(), id) != c->ProductID.end())
                level->ServeCustomer(id, nullptr, nullptr, nullptr, false, false, false, c);
    };
    engine::Transform* icon = modelBooster4.imgIcon ? modelBooster4.imgIcon->transform() : transform();
    engine::GameObject* line = CopyAt(EffectLineBoost, icon, icon);
    if (!line || !customer->StatusPopup) {
        serve();
        if (line) engine::Destroy(line);
        return;
    }
    engine::Handle<engine::GameObject> effect(line);
    engine::Tweens::Move(line->transform(), customer->StatusPopup->transform()->position(), 0.5f)
        .SetEase(engine::Ease::InBack)
        .SetTarget(line)
        .OnComplete([effect, serve] {
            if (engine::GameObject* go = effect.get()) {
                if (auto* image = go->GetComponent<engine::Image>()) image->SetColorAlpha(0.f);
                engine::Destroy(go, 0.5f);
            }
            serve();
        });
}

// ---- patience and cupcake ----

void BoostGameplay::OnClickBoost5() {
    if (takeTaps_) UsingBoost5();
}

void BoostGameplay::OnClickBoost10() {
    if (takeTaps_) UsingBoost10();
}

void BoostGameplay::UsingBoost5() {
    PlayClick();
    if (ShowLockedHint(5)) return;
    if (Stock(5) < 1) {
        InitPopupInfoBoost(5);
        return;
    }
    creamImg.clear();
    lstTimebar = WaitingBars();
    if (lstTimebar.empty()) return;
    SetTapsTaken(false);
    engine::Transform* button = LstItemBoost[1] ? LstItemBoost[1]->transform() : transform();
    engine::Handle<BoostGameplay> self(this);
    for (size_t k = 0; k < lstTimebar.size(); ++k) {
        engine::GameObject* cream = CopyAt(imgCream, button, Canvas()->transform());
        creamImg.emplace_back(cream);
        engine::Handle<HeartTimeLest> bar = lstTimebar[k];
        const bool last = k + 1 == lstTimebar.size();
        auto arrive = [self, bar, last, cream = engine::Handle<engine::GameObject>(cream)] {
            if (cream) engine::Destroy(cream.get(), 1.5f);
            // A customer who left meanwhile has no patience left to refill.
            if (bar && bar->gameObject()->activeInHierarchy()) bar->AddTimesBoostPatience();
            if (last && self) self->StartRoutine(self->EnableClickBoost(2.f));
        };
        if (!cream || !bar) {
            arrive();
            continue;
        }
        cream->transform()->SetLocalScale({1.5f, 1.5f, 1.f});
        engine::Tweens::Scale(cream->transform(), 1.f, 0.4f).SetTarget(cream);
        if (auto* image = cream->GetComponent<engine::Image>()) engine::Tweens::Fade(image, 0.f, 0.4f).SetTarget(cream);
        engine::Tweens::Jump(cream->transform(), bar->transform()->position(), 2.f, 1, 0.4f).SetTarget(cream).OnComplete(arrive);
    }
    StartRoutine(SoundBoostPatience());
    TakeOne(5);
    CountFirstUse(GameSetting::isUseBoost5);
    GameSetting::AddScoreDailyTask(2, 1);
    modelBooster5.ShowUnlockBoost(boosterSprite, Stock(5));
    GameSetting::OnLogEvent("Use_Boost_5_v" + GameSetting::strVersion, GameSetting::Num_Levels);
    ++GameSetting::Count_Pacitence;
}

void BoostGameplay::UsingBoost10() {
    PlayClick();
    if (ShowLockedHint(10)) return;
    if (Stock(10) < 1) {
        InitPopupInfoBoost(10);
        return;
    }
    lstTimebar = WaitingBars();
    if (lstTimebar.empty()) return;
    HeartTimeLest* chosen = lstTimebar.front().get();
    for (const auto& bar : lstTimebar) {
        const CustomerObject* owner = bar->_CusScript.get();
        if (owner && !owner->isfollow && bar->timeTemp < chosen->timeTemp) chosen = bar.get();
    }
    if (!chosen || chosen->isCupcakeAnimationRunning) return;
    SetTapsTaken(false);
    chosen->isCupcakeAnimationRunning = true;
    shortestTimeBar = scriptHasMinTimeTemp = engine::Handle<HeartTimeLest>(chosen);
    engine::Transform* button = LstItemBoost[2] ? LstItemBoost[2]->transform() : transform();
    engine::GameObject* cupcake = CopyAt(imgBoost10, button, Canvas()->transform());
    objBoost10 = engine::Handle<engine::GameObject>(cupcake);
    engine::Handle<BoostGameplay> self(this);
    engine::Handle<HeartTimeLest> bar(chosen);
    auto arrive = [self, bar, cupcake = objBoost10] {
        if (cupcake) engine::Destroy(cupcake.get(), 1.5f);
        // A customer who left meanwhile has no refill to run; its bar must not stay held.
        if (bar && bar->gameObject()->activeInHierarchy()) bar->AddTimesBoost10();
        else if (bar) bar->isCupcakeAnimationRunning = false;
        if (self) self->StartRoutine(self->EnableClickBoost(0.f));
    };
    if (cupcake) {
        cupcake->transform()->SetLocalScale({1.5f, 1.5f, 1.f});
        engine::Tweens::Scale(cupcake->transform(), 1.f, 0.4f).SetTarget(cupcake);
        if (auto* image = cupcake->GetComponent<engine::Image>())
            engine::Tweens::Fade(image, 0.f, 0.35f).SetTarget(cupcake);
        engine::Tweens::Jump(cupcake->transform(), chosen->transform()->position(), 2.f, 1, 0.4f)
            .SetTarget(cupcake)
            .OnComplete(arrive);
    } else {
        arrive();
    }
    StartRoutine(SoundBoostPatience());
    TakeOne(10);
    GameSetting::AddScoreDailyTask(4, 1);
    CountFirstUse(GameSetting::isUseBoost10);
    modelBooster10.ShowUnlockBoost(boosterSprite, Stock(10));
    GameSetting::OnLogEvent("Use_Boost_10_v" + GameSetting::strVersion, GameSetting::Num_Levels);
}

engine::Routine BoostGameplay::EnableClickBoost(float time) {
    if (time > 0.f) co_await engine::Wait(time);
    else co_await engine::NextFrame();
    SetTapsTaken(true);
}

engine::Routine BoostGameplay::SoundBoostPatience() {
    co_await engine::Wait(1.3f);
    if (AudioManage* audio = Audio()) audio->PlayUseBoostSound();
}
