// What the player sees of a pull-pin level: the customer of the layout and its order bubble, the
// drop, the hint hand, the delivered items' flight to the order, the carrier of the win, the loss
// scene, the pieces' clips and effects, and the template host of a scene that builds a level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "data/stores/DataCurrency.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefabs.h"
#include "events/MiniGameController.h"
#include "events/MiniGameScreens.h"
#include "support/PullPinFixture.h"

namespace {

class PullPinShow : public testsupport::PullPinFixture {
protected:
    static engine::GameObject* Child(PullPinGamePlay* play, const char* path) {
        engine::Transform* t = play->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    static const std::string& Playing(engine::SkeletonAnimation* character) { return character->animationName(); }
    static int Count(const std::string& name) {
        int n = 0;
        for (auto* s : engine::SceneManager::LoadedScenes())
            for (auto* root : s->GetRootGameObjects()) n += root->name() == name ? 1 : 0;
        return n;
    }
};

// The layout's customer by level; the other one stays hidden.
TEST_F(PullPinShow, EachLayoutShowsItsOwnCustomerWaitingWithTheOrder) {
    struct Case { int level; bool baybe; };
    for (Case c : {Case{1, false}, Case{3, false}, Case{4, true}, Case{8, true}, Case{17, true}, Case{19, true}}) {
        SCOPED_TRACE(c.level);
        PullPinGamePlay* play = Open(c.level);
        ASSERT_TRUE(play);
        EXPECT_EQ(play->showCharAnimBaybe, c.baybe);
        EXPECT_EQ(play->aninBaybe->gameObject()->activeSelf(), c.baybe);
        EXPECT_EQ(play->anminPhuTa->gameObject()->activeSelf(), !c.baybe);
        EXPECT_EQ(Playing(play->Character()), play->Expected);
        // The drop showed the play area, started the backdrop and brought the order in its bubble.
        EXPECT_TRUE(play->gp->activeSelf());
        EXPECT_TRUE(play->objCusOrder->activeSelf());
        EXPECT_EQ(play->SpritemCus->GetComponent<engine::SpriteRenderer>()->sprite, play->sprItemReal.front());
        EXPECT_EQ(play->objCusOrder->GetComponent<engine::Animation>()->playingClip(), "ShowBBON");
        EXPECT_EQ(play->bg->GetComponent<engine::Animation>()->playingClip(), "MiniGame/bg_start");
        EXPECT_FALSE(play->SpritemNurse->activeSelf());
        for (auto& item : play->lstAllItem) {
            const std::string& look = item->GetComponent<engine::SpriteRenderer>()->sprite;
            const auto& looks = item->id == 2 ? play->sprItemFake : play->sprItemReal;
            EXPECT_NE(std::find(looks.begin(), looks.end(), look), looks.end()) << look;
        }
    }
}

TEST_F(PullPinShow, TheHintHandComesAfterASecondAndAHalfAndGoesWithThePull) {
    EXPECT_TRUE(MiniGameAutoPlay::Start(1));
    ASSERT_TRUE(RunUntil([] { return PullPinGamePlay::Instance != nullptr; }, 5));
    PullPinGamePlay* play = PullPinGamePlay::Instance.get();
    ASSERT_TRUE(play->animHand);
    RunFor(1.4);
    EXPECT_FALSE(play->animHand->activeSelf());
    RunFor(0.2);
    ASSERT_TRUE(play->animHand->activeSelf());
    PullPinCrossbar* first = play->lstPin[static_cast<size_t>(play->pinOrder.front() - 1)].get();
    EXPECT_NEAR(play->animHand->transform()->position().x, first->transform()->position().x, 1e-4);
    ASSERT_TRUE(driver->Tap(first->gameObject()));
    EXPECT_FALSE(play->animHand->activeSelf());
    RunFor(2);
    EXPECT_FALSE(play->animHand->activeSelf());
}

// Served items fly to the order picture; the win sends the carrier from the first point to the
// customer, closes the bubble and makes the customer cheer; the screen follows 2.5 s after the win.
TEST_F(PullPinShow, AWinServesTheItemsToTheOrderAndTheCarrierBringsIt) {
    PullPinGamePlay* play = Open(1);
    ASSERT_TRUE(play);
    engine::Handle<PullPinGamePlay> layout(play);
    PullPinCrossbar* pin = play->lstPin[0].get();
    ASSERT_TRUE(driver->Tap(pin->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return PullPinGameController::Instance->countItemReal > 0; }, 5));
    // The served item is drawn over the layout on its way, with the serve effect where it landed.
    bool flying = false;
    for (auto& item : play->lstAllItem)
        if (item && item->done) flying = flying || item->GetComponent<engine::SpriteRenderer>()->sortingOrder == 53;
    EXPECT_TRUE(flying);
    EXPECT_GE(Count("FxServe"), 1);
    ASSERT_TRUE(RunUntil([] { return PullPinGameController::Instance->isWin; }, 10));
    RunFor(0.55);
    ASSERT_TRUE(play->SpritemNurse->activeSelf());
    EXPECT_EQ(play->SpritemNurse->GetComponent<engine::SpriteRenderer>()->sprite, play->OrderSprite());
    RunFor(0.2);
    EXPECT_EQ(play->objCusOrder->GetComponent<engine::Animation>()->playingClip(), "ShowBBOff");
    RunFor(0.3);
    EXPECT_EQ(Playing(play->Character()), play->win);
    RunFor(0.6);
    EXPECT_FALSE(play->SpritemNurse->activeSelf());
    EXPECT_FALSE(play->objCusOrder->activeSelf());
    EXPECT_NEAR(play->SpritemNurse->transform()->position().x, play->lstPoint[1]->transform()->position().x, 1e-3);
    EXPECT_TRUE(RunUntil([] { return UIGameWinPullPin::Instance != nullptr; }, 1.5));
}

TEST_F(PullPinShow, ALossMakesTheCustomerSadAndTakesTheBubbleAway) {
    PullPinGamePlay* play = Open(1);
    ASSERT_TRUE(play);
    Pull(play, {2});
    ASSERT_TRUE(PullPinGameController::Instance->isLose);
    EXPECT_EQ(Playing(play->Character()), play->Lose);
    EXPECT_FALSE(play->objCusOrder->activeSelf());
    EXPECT_FALSE(play->SpritemNurse->activeSelf());
    // The bomb that reached the floor blew up with the blast at full size.
    bool blast = false;
    for (auto* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
        if (root->name() == "FxBlast") blast = blast || root->transform()->localScale().x == 1.f;
    EXPECT_TRUE(blast);
}

// The last item delivered through a floor trigger wins only once a copy of the order has flown
// from where it arrived to the customer.
TEST_F(PullPinShow, TheGoalReachedAtAPositionWinsWhenTheOrderHasFlownIn) {
    PullPinGamePlay* play = Open(1);
    ASSERT_TRUE(play);
    PullPinGameController* c = PullPinGameController::Instance.get();
    c->countItemReal = GameSetting::PinGoal - 1;
    const int before = play->grItem->transform()->childCount();
    c->LoadGameWin(engine::Vec3{-2.f, -3.f, 0.f});
    EXPECT_FALSE(c->isWin);
    EXPECT_EQ(play->grItem->transform()->childCount(), before + 1);
    RunFor(0.6);
    EXPECT_FALSE(c->isWin);
    RunFor(0.1);
    EXPECT_TRUE(c->isWin);
    // A count after the win starts nothing more.
    c->LoadGameWin(engine::Vec3{});
    EXPECT_EQ(play->grItem->transform()->childCount(), before + 1);
}

class PullPinPieces : public testsupport::PullPinFixture {
protected:
    void SetUp() override {
        PullPinFixture::SetUp();
        // A controller with no layout (mode 0) holds the counters the pieces report to.
        GameSetting::PinMode = 0;
        Make<PullPinGameController>("Controller");
        Frame();
        ASSERT_TRUE(PullPinGameController::Instance);
    }
    PullPinCrossbar* Pin(int id, int idName, const std::string& clip = {}) {
        engine::GameObject* go = Object("Pin");
        go->AddComponent<engine::BoxCollider2D>();
        auto* anim = go->AddComponent<engine::Animation>();
        anim->clip = clip;
        anim->playAutomatically = false;
        auto* pin = go->AddComponent<PullPinCrossbar>();
        pin->id = id;
        pin->idName = idName;
        go->SetActive(false);
        go->SetActive(true);
        Frame();
        return pin;
    }
};

TEST_F(PullPinPieces, GatesPlayTheirOwnClipsAsTheyOpenAndShut) {
    struct Case { int id; const char* first; const char* second; };
    for (Case c : {Case{2, "Pin_3_Off", "Pin_3_On"}, Case{3, "Pin_3_On", "Pin_3_Off"}}) {
        SCOPED_TRACE(c.id);
        PullPinCrossbar* gate = Pin(c.id, 3);
        auto* anim = gate->GetComponent<engine::Animation>();
        const bool open = gate->isOpen;
        EXPECT_EQ(open, c.id == 2);
        ASSERT_TRUE(gate->Pull());
        EXPECT_EQ(anim->playingClip(), c.first);
        EXPECT_EQ(gate->isOpen, !open);
        ASSERT_TRUE(gate->Pull());
        EXPECT_EQ(anim->playingClip(), c.second);
        EXPECT_EQ(gate->isOpen, open);
    }
}

TEST_F(PullPinPieces, APulledPinLeavesWhenItsClipEndsAndIgnoresTapsWhilePaused) {
    PullPinCrossbar* pin = Pin(1, 1, "MiniGame/pin_pull");
    engine::Handle<engine::GameObject> go(pin->gameObject());
    PullPinGameController::Instance->isPause = true;
    EXPECT_FALSE(pin->Pull());
    PullPinGameController::Instance->isPause = false;
    ASSERT_TRUE(pin->Pull());
    EXPECT_TRUE(pin->GetComponent<engine::Animation>()->IsPlaying("MiniGame/pin_pull"));
    RunFor(0.3);
    ASSERT_TRUE(go);
    EXPECT_TRUE(pin->GetComponent<engine::Collider2D>()->enabled());
    RunFor(0.2);
    EXPECT_FALSE(go);
}

// A pin tapped while the player is on the first mini-game level shows its hand.
TEST_F(PullPinPieces, ThePinsHandShowsOnTheFirstLevelOnly) {
    for (int progress : {1, 2}) {
        SCOPED_TRACE(progress);
        if (!DataManager::GetInstance()) {
            engine::GameObject* holder = engine::GameObject::Create("DataManager");
            holder->AddComponent<DataManager>();
            engine::MarkPersistent(holder);
        }
        DataManager::GetInstance()->m_DataCurrency().SetTotalLevelMiniGamePullPin(progress);
        PullPinCrossbar* gate = Pin(2, 1);
        engine::GameObject* hand = Object("Hand", gate->gameObject());
        hand->SetActive(false);
        gate->hand = engine::Handle<engine::GameObject>(hand);
        ASSERT_TRUE(gate->Pull());
        EXPECT_EQ(hand->activeSelf(), progress == 1);
    }
}

// A scene that hosts a level by template builds the player's current one, scaled, and one win panel.
TEST_F(PullPinPieces, TheTemplateHostBuildsTheCurrentLevelAndOneWinPanel) {
    engine::GameObject* holder = engine::GameObject::Create("DataManager");
    holder->AddComponent<DataManager>();
    engine::MarkPersistent(holder);
    DataManager::GetInstance()->m_DataCurrency().SetTotalLevelMiniGamePullPin(2);
    engine::GameObject* host = Object("Host");
    host->SetActive(false);
    Object("Parent", host);
    Object("Canvas", host);
    auto* controller = host->AddComponent<MiniGameController>();
    controller->parent = "Parent";
    controller->canvasScaler = "Canvas";
    controller->scaleRes = 0.8f;
    host->SetActive(true);
    Frame();
    ASSERT_EQ(MiniGameController::Instance.get(), controller);
    ASSERT_TRUE(controller->level);
    EXPECT_EQ(controller->level->name(), "Level2");
    EXPECT_EQ(GameSetting::PinMode, 2) << "the second level is a layout of the second mode";
    EXPECT_EQ(controller->level->transform()->parent()->gameObject()->name(), "Parent");
    EXPECT_FLOAT_EQ(host->transform()->Find("Parent")->localScale().x, 0.8f);
    controller->initPopupWin();
    controller->initPopupWin();
    EXPECT_EQ(host->transform()->Find("Canvas")->childCount(), 1);
    host->SetActive(false);
    EXPECT_FALSE(MiniGameController::Instance);
}

}  // namespace
