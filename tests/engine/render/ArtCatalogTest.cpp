/*
 * Tests the catalogue as read from its JSON files: art/catalog.json and the part files under
 * art/catalog. Bad content is judged by three signs together: the result of Load, the log lines,
 * and which entries the Find functions return. The later tests put the load off and check that the
 * first lookup or merge triggers it. The catalogue is static, so the fixture empties it before and
 * after each test.
 */
#include "engine/render/ArtCatalog.h"

#include <functional>

#include <nlohmann/json.hpp>

#include "support/EngineTest.h"

using namespace engine;

namespace {

class ArtCatalogTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ArtCatalog::Clear();
        // Gives each test one good sprite in the main file, which the bad parts must not take
        // away.
        WriteAsset("art/catalog.json", R"({ "sprites": { "Main/ok": { "size": [10, 20] } } })");
    }
    void TearDown() override {
        ArtCatalog::Clear();
        EngineTest::TearDown();
    }
};

// A part file with a value of the wrong kind loses that entry (or, unreadable, itself) with a log line
// naming the file; the game starts and every good entry is there.
struct BadPart {
    const char* label;
    const char* text;
    // Text expected in the log for the bad entry itself; the file's name is checked separately.
    const char* logged;
};
class ArtCatalogBadPart : public ArtCatalogTest, public ::testing::WithParamInterface<BadPart> {};

TEST_P(ArtCatalogBadPart, IsSkippedAndTheRestLoads) {
    // By name the bad part comes before the good one, so a reader going in name order that gave up
    // at the bad file would never reach Part/ok.
    WriteAsset("art/catalog/b_bad.json", GetParam().text);
    WriteAsset("art/catalog/c_good.json", R"({ "sprites": { "Part/ok": { "size": [30, 40] } } })");

    // False means that something was skipped, not that nothing was loaded.
    EXPECT_FALSE(ArtCatalog::Load());
    EXPECT_TRUE(Logged("b_bad.json"));
    EXPECT_TRUE(Logged(GetParam().logged));
    ASSERT_NE(ArtCatalog::FindSprite("Main/ok"), nullptr);
    ASSERT_NE(ArtCatalog::FindSprite("Part/ok"), nullptr);
    EXPECT_EQ(ArtCatalog::FindSprite("Part/ok")->size.x, 30.f);
    EXPECT_NE(ArtCatalog::FindSprite("Bad/good"), nullptr) << "the good entries of the bad file stay";
    EXPECT_EQ(ArtCatalog::FindClip("bad"), nullptr);
    EXPECT_EQ(ArtCatalog::FindParticle("bad"), nullptr);
}

// Each row breaks one thing and carries the good sprite Bad/good beside it. 1e39 parses as a
// double but is past the largest float, about 3.4e38, so it has to be caught when narrowed. A loop
// of 1 is refused because a number is not taken as a boolean.
INSTANTIATE_TEST_SUITE_P(
    Files, ArtCatalogBadPart,
    ::testing::Values(
        BadPart{ "ClipLengthText", R"({ "sprites": { "Bad/good": {} }, "clips": { "bad": { "length": "long" } } })", "clip 'bad'" },
        BadPart{ "ClipLoopNumber", R"({ "sprites": { "Bad/good": {} }, "clips": { "bad": { "loop": 1 } } })", "clip 'bad'" },
        BadPart{ "ClipAList", R"({ "sprites": { "Bad/good": {} }, "clips": { "bad": [1] } })", "clip 'bad'" },
        BadPart{ "ClipPastFloat", R"({ "sprites": { "Bad/good": {} }, "clips": { "bad": 1e39 } })", "clip 'bad'" },
        BadPart{ "ParticleRateText", R"({ "sprites": { "Bad/good": {} }, "particles": { "bad": { "rate": "fast" } } })", "particle 'bad'" },
        BadPart{ "ParticleLoopText", R"({ "sprites": { "Bad/good": {} }, "particles": { "bad": { "loop": "yes" } } })", "particle 'bad'" },
        BadPart{ "ParticleBadColor", R"({ "sprites": { "Bad/good": {} }, "particles": { "bad": { "color": 3 } } })", "particle 'bad'" },
        BadPart{ "AtlasSpritesNotAList", R"({ "sprites": { "Bad/good": {} }, "atlases": { "A": { "sprites": 5 } } })", "atlas 'A'" },
        BadPart{ "KindNotAnObject", R"({ "sprites": { "Bad/good": {} }, "clips": [ "bad" ] })", "\"clips\" must map" }),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ArtCatalogTest, UnreadablePartIsSkippedWithItsName) {
    // The text stops after a key, so the file does not parse at all and no single entry can be
    // blamed; the log can name only the file.
    WriteAsset("art/catalog/broken.json", "{ \"sprites\": ");
    WriteAsset("art/catalog/fine.json", R"({ "clips": { "walk": { "length": 2.5, "loop": true } } })");
    EXPECT_FALSE(ArtCatalog::Load());
    EXPECT_TRUE(Logged("broken.json"));
    ASSERT_NE(ArtCatalog::FindClip("walk"), nullptr);
    EXPECT_EQ(ArtCatalog::FindClip("walk")->length, 2.5f);
    EXPECT_TRUE(ArtCatalog::FindClip("walk")->loop);
}

// A load put off to the first use reads the files then, whichever kind is asked for first; a merge
// before it lands over the catalogue as it would after an eager load, and a clear cancels it.
struct FirstUse {
    const char* label;
    // Makes the first lookup through one particular function and tells whether it found the entry.
    std::function<bool()> found;
};
class ArtCatalogFirstUse : public ArtCatalogTest, public ::testing::WithParamInterface<FirstUse> {};

TEST_P(ArtCatalogFirstUse, ReadsTheFilesThen) {
    ArtCatalog::LoadOnFirstUse();
    // Asking for the generation does not itself trigger the pending load, so it can be compared
    // before and after the first lookup.
    const long before = ArtCatalog::generation();
    // Written after the call: only a read at the first lookup can know these.
    WriteAsset("art/catalog.json", R"({ "sprites": { "Late/s": { "size": [7, 8] } }, "atlases": { "Late/a": ["x"] },
        "skeletons": { "Late/k": {} }, "clips": { "Late/c": 2 }, "particles": { "Late/p": {} } })");
    EXPECT_EQ(ArtCatalog::generation(), before) << "nothing is read before the first use";
    // Must come after the check above, since this lookup is what reads the files.
    EXPECT_TRUE(GetParam().found());
    EXPECT_GT(ArtCatalog::generation(), before);
}

// Each row needs a test of its own, because only the first lookup after LoadOnFirstUse can trigger
// the load. SpriteOrDefault is checked by the width of 7, as it gives a sprite even when the name
// is unknown.
INSTANTIATE_TEST_SUITE_P(
    Lookups, ArtCatalogFirstUse,
    ::testing::Values(FirstUse{"Sprite", [] { return ArtCatalog::FindSprite("Late/s") != nullptr; }},
                      FirstUse{"AtlasSprite", [] { return ArtCatalog::FindSprite("Late/a", "x") != nullptr; }},
                      FirstUse{"SpriteOrDefault", [] { return ArtCatalog::SpriteOrDefault("Late/s").size.x == 7.f; }},
                      FirstUse{"AtlasList", [] { return ArtCatalog::AtlasSprites("Late/a").size() == 1; }},
                      FirstUse{"Skeleton", [] { return ArtCatalog::FindSkeleton("Late/k") != nullptr; }},
                      FirstUse{"Clip", [] { return ArtCatalog::FindClip("Late/c") != nullptr; }},
                      FirstUse{"Particle", [] { return ArtCatalog::FindParticle("Late/p") != nullptr; }}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ArtCatalogTest, AMergeBeforeTheFirstUseLandsOverTheCatalogueAndAClearCancelsTheLoad) {
    ArtCatalog::LoadOnFirstUse();
    // Written after the load was put off, so Main/other can be found only if the files are read
    // later.
    WriteAsset("art/catalog.json", R"({ "sprites": { "Main/ok": { "size": [10, 20] }, "Main/other": {} } })");
    // The merge has to bring in the pending catalogue first: were the files read afterwards, their
    // width of 10 would replace the bundle's 5.
    ASSERT_TRUE(ArtCatalog::Merge(nlohmann::json::parse(R"({ "sprites": { "Main/ok": { "size": [5, 5] } } })"), "bundle"));
    ASSERT_NE(ArtCatalog::FindSprite("Main/ok"), nullptr);
    EXPECT_EQ(ArtCatalog::FindSprite("Main/ok")->size.x, 5.f) << "the bundle's entry replaces the catalogue's";
    EXPECT_NE(ArtCatalog::FindSprite("Main/other"), nullptr);

    ArtCatalog::Clear();
    // The file on disk still lists Main/other, so finding nothing after the second Clear shows
    // that the pending load was dropped and the lookup did not read the files.
    ArtCatalog::LoadOnFirstUse();
    ArtCatalog::Clear();
    EXPECT_EQ(ArtCatalog::FindSprite("Main/other"), nullptr);
}

}  // namespace
