// The pictures the art tool draws stand in for the sprites' boxes on screen: found by sprite name in
// the art folders or in a bundle, sliced when the catalogue gives borders, and never captioned with
// the sprite's name unless a tester asks for it.
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "engine/platform/SystemInfo.h"
#include "engine/platform/Window.h"
#include "engine/render/ArtCatalog.h"
#include "engine/render/ArtPictures.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/AssetBundle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/BundleFixture.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using Rgb = std::vector<int>;

// A square with a red ring `ring` pixels wide round a blue middle.
PicturePtr Ringed(int side, int ring) {
    std::vector<uint8_t> rgba(static_cast<size_t>(side) * side * 4);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            uint8_t* p = &rgba[(static_cast<size_t>(y) * side + x) * 4];
            const bool edge = x < ring || y < ring || x >= side - ring || y >= side - ring;
            p[0] = edge ? 230 : 20;
            p[1] = 20;
            p[2] = edge ? 20 : 230;
            p[3] = 255;
        }
    return Pictures::FromRgba(side, side, std::move(rgba));
}

std::string Png(const Picture& p, const std::string& dir) {
    std::string error, bytes;
    const std::string path = Files::Join(dir, "tmp.png");
    EXPECT_TRUE(Pictures::SavePng(p, path, error)) << error;
    EXPECT_TRUE(Files::ReadText(path, bytes));
    return bytes;
}

class ArtOnScreen : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        artDir = Files::Join(dataDir, "drawn");
        ArtPictures::SetFolders({artDir});
        ArtCatalog::Merge(nlohmann::json::parse(R"({ "sprites": {
            "Test/coin": { "size": [40, 40], "color": "#808080" },
            "Test/panel": { "size": [40, 40], "color": "#808080", "border": [10, 10, 10, 10] },
            "Test/undrawn": { "size": [40, 40], "color": "#808080" } } })"),
                          "test");
        SystemInfo::SetScreen(320, 180, 96);
        ASSERT_TRUE(Window::PrepareOffscreen(320, 180));
        canvas = Object("Canvas", nullptr, true)->AddComponent<Canvas>();
        canvas->referenceResolution = {320, 180};
    }
    void TearDown() override {
        ArtPictures::showNames = false;
        ArtPictures::Clear();
        RenderSystem::SetRenderer(nullptr);
        ArtCatalog::Clear();
        EngineTest::TearDown();
    }
    void DrawArt(const std::string& sprite, const Picture& p) {
        testsupport::WriteBytes(Files::Join(artDir, ArtPictures::FileFor(sprite)), Png(p, dataDir));
    }
    // An image spanning x0..x0+w, y0..y0+h in screen pixels (y up).
    Image* ImageAt(const std::string& sprite, float x0, float y0, float w, float h) {
        GameObject* go = Object("Img", canvas->gameObject(), true);
        go->rectTransform()->SetAnchoredPosition({x0 + w / 2 - 160, y0 + h / 2 - 90});
        go->rectTransform()->SetSizeDelta({w, h});
        Image* img = go->AddComponent<Image>();
        img->SetSprite(sprite);
        return img;
    }
    Rgb Pixel(int x, int yUp) {
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(RenderSystem::renderer().ReadPixels(rgba, w, h));
        const uint8_t* p = &rgba[(static_cast<size_t>(h - 1 - yUp) * w + x) * 4];
        return {p[0], p[1], p[2]};
    }
    static bool Red(const Rgb& c) { return c[0] > 180 && c[2] < 80; }
    static bool Blue(const Rgb& c) { return c[2] > 180 && c[0] < 80; }
    std::string artDir;
    Canvas* canvas = nullptr;
};

TEST_F(ArtOnScreen, ASpriteWithAPictureShowsItAndNoName) {
    DrawArt("Test/coin", *Ringed(40, 10));
    ImageAt("Test/coin", 100, 40, 120, 120);  // x 100..220, y 40..160
    Frame();
    EXPECT_EQ(RenderSystem::lastFrameStats().pictures, 1);
    EXPECT_TRUE(Blue(Pixel(160, 100))) << "the picture's middle";
    EXPECT_TRUE(Red(Pixel(105, 100))) << "the picture's ring";
    EXPECT_EQ(RenderSystem::lastFrameStats().textRuns, 0) << "no name on it";
}

// Without a picture the box stays, still without its name; a tester's switch brings the name back.
TEST_F(ArtOnScreen, ASpriteWithoutAPictureIsABoxNamedOnlyForTesters) {
    ImageAt("Test/undrawn", 100, 40, 120, 100);
    Frame();
    EXPECT_EQ(RenderSystem::lastFrameStats().pictures, 0);
    EXPECT_EQ(RenderSystem::lastFrameStats().shapes, 1) << "the box";
    EXPECT_EQ(RenderSystem::lastFrameStats().textRuns, 0) << "no name on it";
    ArtPictures::showNames = true;
    RenderSystem::Invalidate();
    Frame();
    EXPECT_EQ(RenderSystem::lastFrameStats().textRuns, 1);
}

// A sliced picture keeps its ring at the catalogue's border width however wide the image is;
// stretched whole, the ring would grow five times wider.
TEST_F(ArtOnScreen, ASlicedPictureKeepsItsBorderWidth) {
    DrawArt("Test/panel", *Ringed(40, 10));
    Image* img = ImageAt("Test/panel", 60, 50, 200, 80);  // x 60..260, y 50..130
    img->SetType(ImageType::Sliced);
    Frame();
    EXPECT_TRUE(Red(Pixel(64, 90)));
    EXPECT_TRUE(Blue(Pixel(80, 90))) << "20 pixels in is past the 10-pixel border";
    EXPECT_TRUE(Red(Pixel(160, 126))) << "the top edge keeps the ring";
    EXPECT_TRUE(Blue(Pixel(160, 90)));
}

// Where a box's edges fall between pixels the nine pieces still meet: no column or row of the
// background shows through between the border and the middle.
TEST_F(ArtOnScreen, ASlicedPictureOffThePixelGridLeavesNoSeam) {
    DrawArt("Test/panel", *Ringed(40, 10));
    struct Box {
        float x, y, w, h;
    };
    for (const Box b : {Box{60.4f, 50.3f, 200.3f, 80.4f}, Box{60.7f, 50.6f, 199.6f, 79.7f}, Box{61.5f, 49.5f, 150.25f, 90.5f},
                        Box{60.33f, 50.66f, 173.67f, 66.67f}}) {
        Image* img = ImageAt("Test/panel", b.x, b.y, b.w, b.h);
        img->SetType(ImageType::Sliced);
        Frame();
        const int midY = static_cast<int>(b.y + b.h / 2), midX = static_cast<int>(b.x + b.w / 2);
        for (int x = static_cast<int>(std::ceil(b.x)) + 1; x < static_cast<int>(b.x + b.w) - 1; ++x) {
            const Rgb c = Pixel(x, midY);
            EXPECT_TRUE(Red(c) || Blue(c)) << c[0] << "," << c[1] << "," << c[2] << " at column " << x << " of the box from " << b.x << " wide " << b.w;
        }
        for (int y = static_cast<int>(std::ceil(b.y)) + 1; y < static_cast<int>(b.y + b.h) - 1; ++y) {
            const Rgb c = Pixel(midX, y);
            EXPECT_TRUE(Red(c) || Blue(c)) << c[0] << "," << c[1] << "," << c[2] << " at row " << y << " of the box from " << b.y << " high " << b.h;
        }
        engine::DestroyImmediate(img->gameObject());
    }
}

// A bundle's own pictures, packed under art/, are found by the bundle's addresses, and go with it.
TEST_F(ArtOnScreen, ABundlesPicturesComeAndGoWithIt) {
    const std::string png = Png(*Ringed(8, 2), dataDir);
    auto bundle = AssetBundle::LoadFromMemory(
        "resx", testsupport::MakeBundle(R"({ "sprites": { "Duck1": { "size": [90, 70] }, "Duck10": { "size": [90, 70] } },
                                             "skeletons": { "Cook": { "size": [100, 100], "animations": { "happy": {} } } } })",
                                        {{"art/Duck1.png", png}, {"art/Cook.png", png}, {"art/Cook@happy.png", png}}));
    ASSERT_TRUE(bundle);
    bundle->LoadAllAssets(AssetBundle::Kind::Sprites);
    bundle->LoadAllAssets(AssetBundle::Kind::Skeletons);
    EXPECT_NE(ArtPictures::Find("resx/Duck1"), nullptr);
    EXPECT_EQ(ArtPictures::Find("resx/Duck10"), nullptr) << "Duck1's picture is not Duck10's";
    const Picture* happy = ArtPictures::FindAnimation("resx/Cook", "happy");
    ASSERT_NE(happy, nullptr);
    EXPECT_NE(happy, ArtPictures::Find("resx/Cook"));
    EXPECT_EQ(ArtPictures::FindAnimation("resx/Cook", "walk"), ArtPictures::Find("resx/Cook")) << "falls back to the skeleton's own";
    bundle->Unload(true);
    EXPECT_EQ(ArtPictures::Find("resx/Duck1"), nullptr);
}

// A picture file that does not decode is logged and leaves the box; a name cannot reach outside the folder.
TEST_F(ArtOnScreen, ABrokenOrEscapingNameDrawsNoPicture) {
    testsupport::WriteBytes(Files::Join(artDir, ArtPictures::FileFor("Test/coin")), "not a png");
    EXPECT_EQ(ArtPictures::Find("Test/coin"), nullptr);
    DrawArt("secret", *Ringed(8, 2));
    EXPECT_EQ(ArtPictures::Find("Test/../secret"), nullptr);
    EXPECT_EQ(ArtPictures::FileFor("Combo/ComboEffect@+3"), "Combo/ComboEffect@%2B3.png");
}

}  // namespace
