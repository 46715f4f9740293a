#include "engine/render/ArtCatalog.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class ArtCatalogTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ArtCatalog::Clear();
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
    const char* logged;
};
class ArtCatalogBadPart : public ArtCatalogTest, public ::testing::WithParamInterface<BadPart> {};

TEST_P(ArtCatalogBadPart, IsSkippedAndTheRestLoads) {
    WriteAsset("art/catalog/b_bad.json", GetParam().text);
    WriteAsset("art/catalog/c_good.json", R"({ "sprites": { "Part/ok": { "size": [30, 40] } } })");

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
    WriteAsset("art/catalog/broken.json", "{ \"sprites\": ");
    WriteAsset("art/catalog/fine.json", R"({ "clips": { "walk": { "length": 2.5, "loop": true } } })");
    EXPECT_FALSE(ArtCatalog::Load());
    EXPECT_TRUE(Logged("broken.json"));
    ASSERT_NE(ArtCatalog::FindClip("walk"), nullptr);
    EXPECT_EQ(ArtCatalog::FindClip("walk")->length, 2.5f);
    EXPECT_TRUE(ArtCatalog::FindClip("walk")->loop);
}

}  // namespace
