// The level-failed popup as a player sees it: whichever of its offers it shows, no text or button
// lies over another.
#include <ostream>
#include <string>
#include <vector>

#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "level/flow/LevelFailed.h"
#include "level/flow/SaveMePack.h"
#include "level/play/GameManage.h"
#include "support/InternetSwitch.h"
#include "support/LevelBot.h"
#include "support/WidgetLayout.h"

namespace {

struct LayoutCase {
    const char* name;
    int skipCharges;  // skips bought and left; 0 offers the save-me pack instead
    int pack;
    int winsByVideoUsed;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class LevelFailedLayout : public testsupport::LevelTest, public ::testing::WithParamInterface<LayoutCase> {
protected:
    // Online, where a video can play and its win is offered.
    void SetUp() override {
        LevelTest::SetUp();
        internet.Place(*driver);
    }
    testsupport::InternetSwitch internet;
};

TEST_P(LevelFailedLayout, NoTextOrButtonCoversAnother) {
    const LayoutCase& c = GetParam();
    ASSERT_TRUE(StartLevel(1, 1, 2));
    DataCommon& common = DataManager::GetDataModel()->common;
    common.SetCurrentMaxSkipLevelIAP(c.skipCharges);
    common.SetCountUseSkipLevelByIAP(0);
    engine::Prefs::SetInt("CUR_SAVE_ME_PACK", c.pack);
    engine::Prefs::SetInt("win_by_ads_amount", c.winsByVideoUsed);
    GameSetting::DestroyAllCus();
    GameSetting::OnPauseGame();
    GameManage::Instance()->InitGameLose(1);
    RunFor(1.5);
    auto failed = engine::FindObjectsOfType<LevelFailed>();
    ASSERT_EQ(failed.size(), 1u);
    engine::Transform* panel = failed[0]->transform()->Find("Panel");
    ASSERT_NE(panel, nullptr);
    auto shown = [panel](const char* path) {
        engine::Transform* t = panel->Find(path);
        return t && t->gameObject()->activeInHierarchy();
    };
    // The case is the one meant: the offers that crowd the lower half are all up.
    ASSERT_EQ(shown("BtnSkip"), c.skipCharges > 0);
    ASSERT_EQ(shown("BtnWinByAds"), c.skipCharges == 0);
    ASSERT_EQ(engine::FindObjectsOfType<SaveMePack>().size(), c.skipCharges > 0 ? 0u : 1u);
    ASSERT_TRUE(shown("Buttons/BtnRetry"));

    const std::vector<std::string> overlaps = testsupport::OverlappingWidgets(failed[0]->gameObject());
    EXPECT_TRUE(overlaps.empty()) << ::testing::PrintToString(overlaps);
    // Every text stays on the panel (the close button sits on its corner).
    const engine::Rect board = panel->gameObject()->rectTransform()->WorldRect();
    for (const testsupport::Widget& w : testsupport::ShownWidgets(panel->gameObject())) {
        if (!w.object->GetComponent<engine::Text>())
            continue;
        EXPECT_TRUE(w.rect.x >= board.x - 1 && w.rect.xMax() <= board.xMax() + 1 && w.rect.y >= board.y - 1 &&
                    w.rect.yMax() <= board.yMax() + 1)
            << testsupport::PathBelow(panel->gameObject(), w.object) << " " << testsupport::Describe(w.rect)
            << " leaves the panel " << testsupport::Describe(board);
    }
}

INSTANTIATE_TEST_SUITE_P(Offers, LevelFailedLayout,
                         ::testing::Values(LayoutCase{"SmallPackAndVideo", 0, 1, 0}, LayoutCase{"LargePackAndVideo", 0, 3, 0},
                                           LayoutCase{"LastVideoOfTheDay", 0, 2, 4}, LayoutCase{"SkipCharges", 3, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
