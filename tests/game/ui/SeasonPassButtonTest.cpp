// The season-pass button takes its animation from the season's downloaded content; the first
// season, or one not downloaded, keeps the built-in animation.
#include <gtest/gtest.h>

#include "data/store/GameData.h"
#include "engine/anim/Skeleton.h"
#include "engine/platform/Prefs.h"
#include "events/SeasonPassManager.h"
#include "map/ButtonMap.h"
#include "support/BundleFixture.h"
#include "support/MapSceneFixture.h"
#include "support/SeasonPassFixture.h"

namespace {

// The cases change season and flag separately, so each cause of the built-in name has its own
// case: season 3 without the flag, and season 1 even with it.
struct SkinCase {
    const char* name;
    int season;
    bool downloaded;
    const char* skeleton;  // what the button's animation plays afterwards
};
class SeasonPassButtonSkin : public testsupport::MapSceneFixture, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(SeasonPassButtonSkin, ComesFromTheSeasonsContent) {
    const SkinCase& c = GetParam();
    GameData::OnSetLevelUnlock(1, 20);
    testsupport::StartSeason(c.season, c.season);
    const std::string bundle = "seasonpass" + std::to_string(c.season);
    // The bundle goes to disk in every case, including the one that is not flagged as downloaded,
    // so the file alone must not change the button. Season 3 writes seasonpass3 with the skeleton
    // Buttonmap_SkeletonData, hence the expected name "seasonpass3/Buttonmap_SkeletonData".
    testsupport::WriteBytes(dataDir + "/" + bundle,
                            testsupport::MakeBundle(R"({"skeletons":{"Buttonmap_SkeletonData":{"size":[120,120],)"
                                                    R"("animations":{"Seasonpass":{"duration":1.0}}}}})"));
    // This has to precede OpenMap, because the button is inspected as the opened map leaves it.
    // Season 3 sets the key SeasonPassDownload3.
    if (c.downloaded) engine::Prefs::SetString("SeasonPassDownload" + std::to_string(c.season), "1");
    OpenMap(1);
    ButtonMap* buttons = ButtonMap::Instance();
    ASSERT_NE(buttons, nullptr);
    ASSERT_TRUE(buttons->animButtonSeasonpass);
    EXPECT_EQ(buttons->animButtonSeasonpass->skeletonDataName(), c.skeleton);
    // Both skeletons must start on the same animation name, which is why the bundle above defines
    // "Seasonpass" too.
    EXPECT_EQ(buttons->animButtonSeasonpass->startingAnimation, "Seasonpass");
}

INSTANTIATE_TEST_SUITE_P(Seasons, SeasonPassButtonSkin,
                         ::testing::Values(SkinCase{"DownloadedSeason", 3, true, "seasonpass3/Buttonmap_SkeletonData"},
                                           SkinCase{"NotDownloaded", 3, false, "Map/btn_ssp_anim"},
                                           SkinCase{"FirstSeason", 1, true, "Map/btn_ssp_anim"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
