// The mask's hole sits under the ring it cuts around, wherever the ring's target lives: on the
// map, on a kitchen station, or inside a popup that is anchored and scaled on its own canvas; and it
// takes in the whole of that target, however wide or tall, at every window size.
#include <functional>
#include <ostream>
#include <string>

#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "shop/PopupWatchAds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "features/DailyTaskController.h"
#include "map/ButtonMap.h"
#include "boot/bot/AutoPlayerMap.h"
#include "shop/FeaturePackController.h"
#include "shop/IAPGreatDeal.h"
#include "shop/ShopController.h"
#include "map/DragSelectLevel.h"
#include "map/ManageLevel.h"
#include "support/MapSceneFixture.h"
#include "support/ScreenFit.h"
#include "support/TutorialHole.h"
#include "tutorial/ItemTutorialBase.h"
#include "tutorial/MoreTutorialBase.h"
#include "tutorial/TargetTutorial.h"
#include "tutorial/TutorialManage.h"

namespace {

// Centre of an image's rectangle in world space.
engine::Vec3 WorldCentre(const engine::Transform* t) {
    const auto* rt = const_cast<engine::Transform*>(t)->As<engine::RectTransform>();
    const engine::Rect r = rt->rect();
    return t->TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
}

class MaskHole;

struct HoleCase {
    const char* name;
    std::function<void(MaskHole&)> open;
    int slot;     // the overlay slot the lesson puts its ring in
    size_t image; // the mask's reference image of that ring
    testsupport::WindowSize window = {1280, 720};
};

void PrintTo(const HoleCase& c, std::ostream* os) { *os << c.name << " at " << c.window.width << "x" << c.window.height; }

class MaskHole : public testsupport::MapSceneFixture, public ::testing::WithParamInterface<HoleCase> {
public:
    void OpenWorldOneAt(int level) {
        data->GetDataWorldmapManager(1).SetUnlockState(level);
        MarkMapTutorialsDone();
        OpenMap(1);
    }
    // At this level the map opens its offers (the feature pack, the great deal), which slide the side
    // buttons away; the player closes them first, as the bot does.
    void CloseOffers() {
        auto open = [] {
            for (PopupBase* offer : {static_cast<PopupBase*>(FeaturePackController::instance()), static_cast<PopupBase*>(IAPGreatDeal::instance())})
                if (offer && offer->gameObject()->activeInHierarchy()) return true;
            return false;
        };
        RunFor(2);
        for (int tries = 0; tries < 10 && open(); ++tries) {
            AutoPlayerMap::Step(*driver);
            RunFor(1.5);
        }
        EXPECT_FALSE(open());
        RunFor(1.5);
    }
    void Start(TypeMoreTutorial kind) {
        UIMapHandle::Instance()->ObjectTut->AddComponent<MoreTutorialBase>()->InitStep(kind);
    }
    MoreTutorialBase* Running() {
        for (MoreTutorialBase* t : engine::FindObjectsOfType<MoreTutorialBase>())
            if (t->running()) return t;
        return nullptr;
    }
    // Takes `steps` steps of the running lesson as a player does: a tap on its hole, or anywhere
    // when the step has none.
    void TakeSteps(int steps) {
        for (int i = 0; i < steps; ++i) {
            MoreTutorialBase* lesson = nullptr;
            ASSERT_TRUE(RunUntil([&] { return (lesson = Running()) != nullptr; }, 5)) << "step " << i;
            const int step = lesson->step;
            TutorialManage* overlay = TutorialManage::Instance();
            TargetTutorial* mask = overlay->targetTutorial.get();
            auto hole = [mask] { return mask->AcceptsTap() && !mask->TapTargets().empty(); };
            ASSERT_TRUE(RunUntil([&] { return hole() || overlay->BlockAcceptsTap(); }, 5)) << "step " << step;
            RunFor(0.1);
            ASSERT_TRUE(driver->Tap(hole() ? mask->TapTargets().front() : overlay->panelBlock.get())) << "step " << step;
            ASSERT_TRUE(RunUntil([&] { return lesson->step != step || !lesson->running(); }, 5)) << "step " << step;
        }
    }
    // The next-level lesson of a player who has won level 1: its ring on level 2, then its frame on Play.
    void OpenNextLevelLesson() {
        GameData::OnSetLevelUnlock(1, 2);
        data->GetDataWorld(1).SetKeyUnlock(3);
        data->SetTutorial("TUTORIAL_MINIGAME", 1);
        OpenMap(1);
    }
    // The upgrade lesson on level 5's start screen: its button, a card of the board, the card's
    // sheet, its buy button.
    void OpenUpgradeLesson() {
        GameData::OnSetLevelUnlock(1, 5);
        for (const char* flag : {"UNLOCKGIFT", "TUTORIAL_MINIGAME", "TUTORIAL_NEXT_LEVEL", "TUTORIAL_HEART"}) data->SetTutorial(flag, 1);
        data->SetWorldmapCoins(1, 100000);
        OpenMap(1);
        ManageLevel::Instance()->Button(5)->ClickButton();
    }
    void TapAnywhere() {
        TutorialManage* overlay = TutorialManage::Instance();
        ASSERT_TRUE(RunUntil([&] { return overlay->BlockAcceptsTap(); }, 3));
        RunFor(0.6);
        ASSERT_TRUE(driver->Tap(overlay->panelBlock.get()));
    }
    void SetUp() override {
        MapSceneFixture::SetUp();
        savedTasks = GameSetting::LstDailyObj;
        testsupport::SetWindow(GetParam().window);
    }
    void TearDown() override {
        GameSetting::LstDailyObj = savedTasks;
        testsupport::SetWindow(testsupport::CheckedWindows[0]);
        MapSceneFixture::TearDown();
    }
    std::vector<DailyTaskObj> savedTasks;
};

TEST_P(MaskHole, HoleCentreMatchesTheRingAndItsTarget) {
    const HoleCase& c = GetParam();
    c.open(*this);
    TutorialManage* overlay = TutorialManage::Instance();
    ASSERT_NE(overlay, nullptr);
    PositionTarget* slot = overlay->positionTargets[static_cast<size_t>(c.slot)].get();
    TargetTutorial* mask = overlay->targetTutorial.get();
    ASSERT_TRUE(RunUntil([&] { return slot->gameObject()->activeSelf() && slot->found && mask->Hole().width > 0; }, 4));
    RunFor(1);
    engine::GameObject* target = PositionTarget::TargetObject(slot->placed);
    ASSERT_NE(target, nullptr);
    const engine::Vec3 ring = WorldCentre(mask->imgFocus[c.image]->transform());
    const engine::Rect hole = mask->Hole();
    const engine::Vec3 cut = mask->transform()->TransformPoint({hole.x + hole.width / 2, hole.y + hole.height / 2, 0});
    const engine::Vec3 aim = WorldCentre(target->transform());
    // The dark panels drawn around the hole meet at its edges: top, bottom, left, right.
    auto edge = [&](size_t cover, float x, float y) {
        const engine::Transform* t = mask->covers[cover]->transform();
        const engine::Rect r = const_cast<engine::Transform*>(t)->As<engine::RectTransform>()->rect();
        return t->TransformPoint({r.x + r.width * x, r.y + r.height * y, 0});
    };
    const engine::Vec3 holeLow = mask->transform()->TransformPoint({hole.x, hole.y, 0});
    const engine::Vec3 holeHigh = mask->transform()->TransformPoint({hole.xMax(), hole.yMax(), 0});
    EXPECT_NEAR(edge(0, 0.5f, 0).y, holeHigh.y, 1.f) << "top panel";
    EXPECT_NEAR(edge(1, 0.5f, 1).y, holeLow.y, 1.f) << "bottom panel";
    EXPECT_NEAR(edge(2, 1, 0.5f).x, holeLow.x, 1.f) << "left panel";
    EXPECT_NEAR(edge(3, 0, 0.5f).x, holeHigh.x, 1.f) << "right panel";
    EXPECT_NEAR(cut.x, ring.x, 1.f);
    EXPECT_NEAR(cut.y, ring.y, 1.f);
    EXPECT_NEAR(ring.x, aim.x, 1.f);
    EXPECT_NEAR(ring.y, aim.y, 1.f);
    for (const std::string& fault : testsupport::HoleFaults(*overlay)) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Lessons, MaskHole, ::testing::Values(
    HoleCase{"MapShopButton", [](MaskHole& t) { t.OpenWorldOneAt(13); t.CloseOffers(); t.Start(TypeMoreTutorial::TutorialShop); },
             TutorialManage::Circle1, 0},
    HoleCase{"ShopBoosterTab",
             [](MaskHole& t) {
                 t.OpenWorldOneAt(20);
                 PopupRegistry::Open<GameSupport::TAB_IAP, bool, bool>("PopupShop", *UIController::Instance(),
                                                                        GameSupport::TAB_IAP::BUNDLES, false, false);
                 t.Start(TypeMoreTutorial::TutorialShop);
             },
             TutorialManage::ButtonFrame, 2},
    HoleCase{"DailyTaskChest",
             [](MaskHole& t) {
                 t.OpenWorldOneAt(30);
                 testsupport::SetDailyTasksDone(2);
                 PopupRegistry::Open("DailyTask", *UIController::Instance());
             },
             TutorialManage::Circle1, 0},
    HoleCase{"WatchAdsGem",
             [](MaskHole& t) {
                 t.OpenWorldOneAt(30);
                 PopupRegistry::Open("RewardAdsMap", *UIController::Instance());
                 t.TapAnywhere();
             },
             TutorialManage::Circle1, 0},
    HoleCase{"NextLevelRing", [](MaskHole& t) { t.OpenNextLevelLesson(); }, TutorialManage::Circle1, 0},
    HoleCase{"NextLevelPlay", [](MaskHole& t) { t.OpenNextLevelLesson(); t.TakeSteps(1); }, TutorialManage::ButtonFrame, 2},
    HoleCase{"NextLevelPlay", [](MaskHole& t) { t.OpenNextLevelLesson(); t.TakeSteps(1); }, TutorialManage::ButtonFrame, 2,
             {960, 540}},
    HoleCase{"UpgradeButton", [](MaskHole& t) { t.OpenUpgradeLesson(); }, TutorialManage::ButtonFrame, 2},
    HoleCase{"UpgradeCard", [](MaskHole& t) { t.OpenUpgradeLesson(); t.TakeSteps(1); }, TutorialManage::TimeWaitFrame, 3},
    HoleCase{"UpgradeCard", [](MaskHole& t) { t.OpenUpgradeLesson(); t.TakeSteps(1); }, TutorialManage::TimeWaitFrame, 3,
             {960, 540}},
    HoleCase{"UpgradeSheet", [](MaskHole& t) { t.OpenUpgradeLesson(); t.TakeSteps(2); }, TutorialManage::ButtonFrame, 2},
    HoleCase{"UpgradeBuy", [](MaskHole& t) { t.OpenUpgradeLesson(); t.TakeSteps(3); }, TutorialManage::ButtonFrame, 2},
    HoleCase{"UpgradeBuy", [](MaskHole& t) { t.OpenUpgradeLesson(); t.TakeSteps(3); }, TutorialManage::ButtonFrame, 2,
             {960, 540}}),
    [](const ::testing::TestParamInfo<HoleCase>& info) {
        return std::string(info.param.name) + (info.param.window.width == 1280 ? "" : "Small");
    });

}  // namespace
