#include "events/MiniGamePullPin.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/store/DataManager.h"
#include "data/stores/DataCurrency.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneManager.h"

REGISTER_COMPONENT(PullPinGameController);
REGISTER_COMPONENT(PullPinGamePlay);
REGISTER_COMPONENT(PullPinCrossbar);
REGISTER_COMPONENT(PullPinItem);
REGISTER_COMPONENT(PullPinTNT);

namespace {

PullPinGameController* Controller() { return PullPinGameController::Instance.get(); }

bool Decided() {
    PullPinGameController* c = Controller();
    return c && (c->isWin || c->isLose);
}

int Progress() {
    DataManager* data = DataManager::GetInstance();
    return data ? data->m_DataCurrency().TotalLevelMiniGamePullPin() : 1;
}

}  // namespace

// ---- controller ----

void PullPinGameController::OnEnable() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    Instance = engine::Handle<PullPinGameController>(this);
}

void PullPinGameController::Start() {
    if (UIController* ui = UIController::Instance()) ui->InitUIGameplayMiniGamePullPin();
    SetStart();
    isPause = isWin = isLose = false;
}

void PullPinGameController::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void PullPinGameController::SetStart() {
    countItemReal = countItemFake = 0;
    const int mode = GameSetting::PinMode;
    if (mode != 1 && mode != 2) {
        engine::Log::Warning("PullPinGameController: pin mode " + std::to_string(mode) + " has no layouts");
        return;
    }
    const std::string path = "MiniGame/Mode" + std::to_string(mode) + "/Level" + std::to_string(GameSetting::PinLevel);
    engine::GameObject* go = engine::Prefabs::Instantiate(path, transform());
    levelPin = engine::Handle<engine::GameObject>(go);
}

void PullPinGameController::LoadGameWin() {
    ++countItemReal;
    if (countItemReal >= GameSetting::PinGoal && !isWin && !isLose) IELoadGameWin();
}

void PullPinGameController::LoadGameWin(engine::Vec3 pos) {
    (void)pos;
    LoadGameWin();
}

void PullPinGameController::LoadGameLose() {
    ++countItemFake;
    if (countItemFake >= GameSetting::PinGoal) IELoadGameLose();
}

void PullPinGameController::LoadGameLoseFloor() { IELoadGameLose(); }

void PullPinGameController::LoadGameNoPin() { StartRoutine(PullTimer()); }

engine::Routine PullPinGameController::PullTimer() {
    co_await engine::EndOfFrame();
    co_await engine::Wait(5.f);
    if (isWin || isLose) co_return;
    countPin += GameSetting::PinLevel == 4 ? 2 : 1;
    PullPinGamePlay* play = PullPinGamePlay::Instance.get();
    if (play && countPin >= static_cast<int>(play->lstPin.size())) IELoadGameLose();
}

void PullPinGameController::IELoadGameWin() {
    if (isWin || isLose) return;
    isWin = true;
    StartRoutine(WinSequence());
}

engine::Routine PullPinGameController::WinSequence() {
    co_await engine::Wait(2.5f);
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlaySoundWinMiniGame();
    if (UIController* ui = UIController::Instance()) ui->InitUIGameWinMiniGamePullPin();
}

void PullPinGameController::IELoadGameLose() {
    if (isWin || isLose) return;
    countPin = 0;
    isLose = true;
    StartRoutine(LoseSequence());
}

engine::Routine PullPinGameController::LoseSequence() {
    co_await engine::Wait(1.f);
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlaySoundLoseMiniGame();
    if (UIController* ui = UIController::Instance()) ui->InitUIGameMiniLose();
}

void PullPinGameController::RetryGame() {
    countPin = 0;
    isWin = isLose = isPause = false;
    StartRoutine(Restart());
}

engine::Routine PullPinGameController::Restart() {
    if (levelPin) engine::Destroy(levelPin.get());
    co_await engine::Wait(0.1f);
    SetStart();
}

void PullPinGameController::QuitGameplay() {
    const int world = GameSetting::IDWorldMap;
    if (world == 2) engine::SceneManager::LoadScene(2);
    else if (world == 1 || world == 0) engine::SceneManager::LoadScene(1);
    else engine::SceneManager::LoadScene("SceneMap" + std::to_string(world));
    engine::Destroy(gameObject());
}

// ---- layout ----

bool PullPinGamePlay::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"objReal", "objFake", "scaleReal", "scaleFake", "speedItem", "speedJumpItem", "pinOrder"},
                                  error) &&
           engine::ReadProp(props, "objReal", objReal, error) && engine::ReadProp(props, "objFake", objFake, error) &&
           engine::ReadProp(props, "scaleReal", scaleReal, error) && engine::ReadProp(props, "scaleFake", scaleFake, error) &&
           engine::ReadProp(props, "speedItem", speedItem, error) &&
           engine::ReadProp(props, "speedJumpItem", speedJumpItem, error) && engine::ReadProp(props, "pinOrder", pinOrder, error);
}

void PullPinGamePlay::Awake() {
    if (!Instance) Instance = engine::Handle<PullPinGamePlay>(this);
    grItem = engine::Handle<engine::GameObject>(RequireChild("Items"));
    SpritemCus = engine::Handle<engine::GameObject>(RequireChild("Customer"));
    for (const auto& go : gameObject()->List("lstPin"))
        if (go) lstPin.emplace_back(go->GetComponent<PullPinCrossbar>());
    for (int place : pinOrder)
        if (place < 1 || place > static_cast<int>(lstPin.size()))
            ReportBindingFailure("PullPinGamePlay: pin order names pin " + std::to_string(place) + " of " +
                                 std::to_string(lstPin.size()));
}

void PullPinGamePlay::Start() {
    if (bindingFailed()) return;
    SetClick();
    StartRoutine(InstItem());
}

void PullPinGamePlay::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

engine::Routine PullPinGamePlay::InstItem() {
    const auto& real = gameObject()->List("spawnPosReal");
    const auto& fake = gameObject()->List("spawnPos");
    auto spawn = [this](const std::string& path, engine::GameObject* at, float scale) {
        engine::GameObject* go = engine::Prefabs::Instantiate(path, grItem ? grItem->transform() : transform());
        if (!go || !at) return;
        go->transform()->SetPosition(at->transform()->position());
        go->transform()->SetLocalScale({scale, scale, scale});
        if (PullPinItem* item = go->GetComponent<PullPinItem>()) lstAllItem.emplace_back(item);
    };
    size_t index = 0;
    for (int i = 0; i < GameSetting::PinNumReal && !real.empty(); ++i) {
        spawn(objReal, real[index % real.size()].get(), scaleReal);
        ++index;
        co_await engine::Wait(0.05f);
    }
    // The fakes follow the real items through the same spawn points, so none lands on another.
    for (int i = 0; i < GameSetting::PinNumFake && !fake.empty(); ++i) {
        spawn(objFake, fake[index % fake.size()].get(), scaleFake);
        ++index;
        co_await engine::Wait(0.01f);
    }
    spawned = true;
}

void PullPinGamePlay::SetClick() {
    if (Progress() != 10 || lstPin.size() < 4) return;
    PullPinCrossbar* third = lstPin[2].get();
    PullPinCrossbar* fourth = lstPin[3].get();
    if (third && fourth) fourth->isRun = !third->isStart;
}

// ---- pin ----

bool PullPinCrossbar::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"id", "pullX", "clipLength"}, error) || !engine::ReadProp(props, "id", id, error) ||
        !engine::ReadProp(props, "pullX", pullX, error) || !engine::ReadProp(props, "clipLength", clipLength, error))
        return false;
    if (id < 1 || id > 3) {
        error = "id must be 1, 2 or 3";
        return false;
    }
    return true;
}

void PullPinCrossbar::OnEnable() {
    isStart = isRun = false;
    isOpen = id == 2;
    if (id != 1)
        if (auto* box = GetComponent<engine::Collider2D>()) box->SetEnabled(!isOpen);
}

void PullPinCrossbar::OnPointerDown(engine::PointerEventData& e) {
    (void)e;
    Pull();
}

bool PullPinCrossbar::Pull() {
    PullPinGameController* c = Controller();
    if (!c || c->isPause || c->isWin || c->isLose || isRun) return false;
    // A pulled pin is on its way out: a second tap (a double tap) is no second pull.
    if (id == 1 && isStart) return false;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlaySoundPin();
    if (id == 1) {
        isStart = true;
        from_ = transform()->localPosition();
        slid_ = 0.f;
    } else {
        isOpen = !isOpen;
        // An open gate lets the items through.
        if (auto* box = GetComponent<engine::Collider2D>()) box->SetEnabled(!isOpen);
    }
    if (PullPinGamePlay* play = PullPinGamePlay::Instance.get()) play->SetClick();
    c->LoadGameNoPin();
    return true;
}

void PullPinCrossbar::Update() {
    if (id != 1 || !isStart) return;
    slid_ += engine::Time::deltaTime;
    const float t = clipLength > 0 ? std::min(1.f, slid_ / clipLength) : 1.f;
    const float turn = transform()->localRotationZ() * 3.14159265f / 180.f;
    transform()->SetLocalPosition({from_.x + std::cos(turn) * pullX * t, from_.y + std::sin(turn) * pullX * t, from_.z});
    if (t >= 1.f) {
        if (auto* box = GetComponent<engine::Collider2D>()) box->SetEnabled(false);
        engine::Destroy(gameObject());
    }
}

// ---- item ----

bool PullPinItem::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"id"}, error) && engine::ReadProp(props, "id", id, error);
}

void PullPinItem::Start() {
    if (PullPinGamePlay* play = PullPinGamePlay::Instance.get()) {
        speed = play->speedItem;
        speedJump = play->speedJumpItem;
    }
}

void PullPinItem::Update() {
    if (auto* body = GetComponent<engine::Rigidbody2D>()) {
        PullPinGameController* c = Controller();
        body->simulated = !(c && c->isPause) && !done;
    }
}

void PullPinItem::Finish(float destroyAfter) {
    done = true;
    if (auto* col = GetComponent<engine::Collider2D>()) col->SetEnabled(false);
    engine::Destroy(gameObject(), destroyAfter);
}

void PullPinItem::Move() {
    const engine::Vec3 p = transform()->position();
    if (auto* body = GetComponent<engine::Rigidbody2D>()) body->AddForce({p.x * speed * 500.f, p.y * speedJump * 500.f});
    isCheck = true;
}

void PullPinItem::Nova() {
    Move();
    Finish(0.f);
}

void PullPinItem::KnockBack() {
    const engine::Vec3 p = transform()->position();
    if (auto* body = GetComponent<engine::Rigidbody2D>()) body->AddForce({p.x * 100.f, p.y * 200.f});
}

void PullPinItem::OnCollisionEnter2D(const engine::Collision2D& c) {
    if (c.gameObject) HandleTag(c.gameObject->tag(), c.gameObject);
}

void PullPinItem::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other) HandleTag(other->gameObject()->tag(), other->gameObject());
}

void PullPinItem::OnTriggerExit2D(engine::Collider2D* other) {
    PullPinGameController* c = Controller();
    if (!other || !c || done || id != 3 || ischeckwin || !other->gameObject()->CompareTag("Floor")) return;
    ischeckwin = true;
    c->LoadGameWin(transform()->position());
}

void PullPinItem::HandleTag(const std::string& tag, engine::GameObject* other) {
    PullPinGameController* c = Controller();
    if (!c || done) return;
    if (tag == "Floor") {
        if (id == 3) {
            c->LoadGameLose();
            Finish(0.f);
        } else if (id == 2) {
            Finish(0.f);
        } else {
            if (AudioManage* audio = AudioManage::instance.get()) audio->PlaySoundPill();
            c->LoadGameWin();
            // On its way to the customer.
            Finish(0.65f);
        }
    } else if (tag == "FloorFake") {
        if (id == 2) Finish(0.f);
        else {
            c->LoadGameLose();
            Finish(1.f);
        }
    } else if (tag == "Wall") {
        if (!isCheck) Move();
    } else if (tag == "CroosBar") {
        if (GameSetting::PinLevel == 8 || GameSetting::PinLevel == 16) return;
        if (PullPinGamePlay* play = PullPinGamePlay::Instance.get())
            for (auto& h : play->lstAllItem)
                if (PullPinItem* item = h.get()) item->speed = item->speedJump = 0.f;
    } else if (tag == "ItemFake") {
        if (GameSetting::PinMode != 1 || (GameSetting::PinLevel != 4 && GameSetting::PinLevel != 17) || id != 3 || ischeckwin) return;
        if (PullPinItem* touched = other ? other->GetComponent<PullPinItem>() : nullptr) {
            touched->id = 3;
            other->SetTag("Item");
        }
    }
}

// ---- bomb ----

void PullPinTNT::Update() {
    if (auto* body = GetComponent<engine::Rigidbody2D>()) {
        PullPinGameController* c = Controller();
        body->simulated = !(c && c->isPause);
    }
}

void PullPinTNT::OnCollisionEnter2D(const engine::Collision2D& col) {
    PullPinGameController* c = Controller();
    engine::GameObject* other = col.gameObject;
    if (!c || !other) return;
    if (other->CompareTag("Item") || other->CompareTag("ItemFake")) {
        if (PullPinItem* item = other->GetComponent<PullPinItem>(); item && !item->done) {
            const bool counts = item->id == 1 || item->id == 3;
            item->Nova();
            if (counts) c->LoadGameLose();
        }
        if (!ischeckNova) {
            Nova(1.5f);
            ischeckNova = true;
            KnockBack();
        }
    }
    if (other->CompareTag("TNT") && !ischeckNova) {
        Nova(0.5f);
        ischeckNova = true;
        KnockBack();
    }
    if (other->CompareTag("Floor") && !ischeckNova) {
        ischeckNova = true;
        Nova(0.5f);
        engine::Destroy(other);
        c->IELoadGameLose();
        KnockBack();
    }
}

void PullPinTNT::Nova(float radius) {
    if (auto* circle = GetComponent<engine::CircleCollider2D>()) circle->radius = radius;
    if (auto* spr = GetComponent<engine::SpriteRenderer>()) spr->SetEnabled(false);
    engine::Destroy(gameObject(), 0.2f);
}

void PullPinTNT::KnockBack() {
    if (PullPinGamePlay* play = PullPinGamePlay::Instance.get())
        for (auto& h : play->lstAllItem)
            if (PullPinItem* item = h.get()) item->KnockBack();
}
