// The mask's hole sits under the ring it cuts around, wherever the ring's target lives: on the
// map, on a kitchen station, or inside a popup that is anchored and scaled on its own canvas.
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
#include "support/MapSceneFixture.h"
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
};

void PrintTo(const HoleCase& c, std::ostream* os) { *os << c.name; }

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
    void TapAnywhere() {
        TutorialManage* overlay = TutorialManage::Instance();
        ASSERT_TRUE(RunUntil([&] { return overlay->BlockAcceptsTap(); }, 3));
        RunFor(0.6);
        ASSERT_TRUE(driver->Tap(overlay->panelBlock.get()));
    }
    void SetUp() override {
        MapSceneFixture::SetUp();
        savedTasks = GameSetting::LstDailyObj;
    }
    void TearDown() override {
        GameSetting::LstDailyObj = savedTasks;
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
             TutorialManage::Circle1, 0}),
    [](const ::testing::TestParamInfo<HoleCase>& info) { return std::string(info.param.name); });

}  // namespace
