#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "engine/platform/SystemInfo.h"
#include "engine/platform/Window.h"
#include "engine/render/ArtCatalog.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShineEffect.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using Rgb = std::vector<int>;

// A picture whose four quadrants differ, so stretching and orientation both show.
PicturePtr Quadrants(int w, int h) {
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            const bool right = x >= w / 2, bottom = y >= h / 2;
            p[0] = right ? 240 : 20;
            p[1] = bottom ? 230 : 30;
            p[2] = (right != bottom) ? 200 : 40;
            p[3] = 255;
        }
    return Pictures::FromRgba(w, h, std::move(rgba));
}

std::string PngBytes(const Picture& p, const std::string& dir) {
    std::string error, bytes;
    const std::string path = dir + "/p.png";
    EXPECT_TRUE(Pictures::SavePng(p, path, error)) << error;
    EXPECT_TRUE(Files::ReadText(path, bytes));
    return bytes;
}

// A JPEG's markers up to its frame header: enough for the size, not for a picture.
std::string JpegHead(int w, int h, bool frameFirst = true) {
    std::string b{"\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20};
    const std::string sos{"\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 10};
    std::string sof{"\xFF\xC0\x00\x11\x08", 5};
    sof += static_cast<char>(h >> 8);
    sof += static_cast<char>(h & 0xFF);
    sof += static_cast<char>(w >> 8);
    sof += static_cast<char>(w & 0xFF);
    sof += std::string(12, '\x01');
    return frameFirst ? b + sof + sos : b + sos + sof;
}

class Pictured : public testsupport::EngineTest {
protected:
    void TearDown() override {
        RenderSystem::SetRenderer(nullptr);
        ArtCatalog::Clear();
        EngineTest::TearDown();
    }
    void Offscreen() {
        SystemInfo::SetScreen(320, 180, 96);
        ASSERT_TRUE(Window::PrepareOffscreen(320, 180));
        canvas = Object("Canvas", nullptr, true)->AddComponent<Canvas>();
        canvas->referenceResolution = {320, 180};
    }
    // An image whose rect spans x0..x0+w, y0..y0+h in screen pixels (y up).
    Image* ImageAt(float x0, float y0, float w, float h) {
        GameObject* go = Object("Img", canvas->gameObject(), true);
        go->rectTransform()->SetAnchoredPosition({x0 + w / 2 - 160, y0 + h / 2 - 90});
        go->rectTransform()->SetSizeDelta({w, h});
        return go->AddComponent<Image>();
    }
    Rgb Pixel(int x, int yUp) {
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(RenderSystem::renderer().ReadPixels(rgba, w, h));
        const uint8_t* p = &rgba[(static_cast<size_t>(h - 1 - yUp) * w + x) * 4];
        return {p[0], p[1], p[2]};
    }
    static int Brightness(const Rgb& c) { return c[0] + c[1] + c[2]; }
    static bool Near(const Rgb& a, const Rgb& b) {
        for (int i = 0; i < 3; ++i)
            if (std::abs(a[i] - b[i]) > 6) return false;
        return true;
    }
    Canvas* canvas = nullptr;
};

struct HeaderCase {
    const char* name;
    std::string bytes;
    bool known;
    int width, height;
};

class PictureHeaders : public Pictured, public ::testing::WithParamInterface<HeaderCase> {};

// The size is read from the header alone; anything but a PNG or a JPEG with a frame is refused.
TEST_P(PictureHeaders, GiveTheirSizeWithoutDecoding) {
    const HeaderCase& c = GetParam();
    int w = -1, h = -1;
    std::string format;
    EXPECT_EQ(Pictures::PeekSize(c.bytes, w, h, format), c.known);
    if (c.known) {
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, c.height);
    }
}

std::string PngHead(uint32_t w, uint32_t h) {
    std::string b{"\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR", 16};
    for (uint32_t v : {w, h})
        for (int s = 24; s >= 0; s -= 8) b += static_cast<char>((v >> s) & 0xFF);
    return b + std::string("\x08\x06\x00\x00\x00", 5);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureHeaders,
                         ::testing::Values(HeaderCase{"Png", PngHead(4000, 3), true, 4000, 3},
                                           HeaderCase{"PngCutShort", PngHead(40, 30).substr(0, 20), false, 0, 0},
                                           HeaderCase{"PngOfNoSize", PngHead(0, 30), false, 0, 0},
                                           HeaderCase{"Jpeg", JpegHead(640, 480), true, 640, 480},
                                           HeaderCase{"JpegDataBeforeFrame", JpegHead(64, 48, false), false, 0, 0},
                                           HeaderCase{"Gif", "GIF89a\x10\x00\x10\x00", false, 0, 0},
                                           HeaderCase{"WebPage", "<html><body>not found</body></html>", false, 0, 0},
                                           HeaderCase{"Empty", "", false, 0, 0}),
                         [](const ::testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

// A PNG written and read back holds the same pixels, top row first.
TEST_F(Pictured, PngRoundTripKeepsEveryPixel) {
    const PicturePtr p = Quadrants(40, 30);
    std::string error;
    const PicturePtr back = Pictures::Decode(PngBytes(*p, dataDir), {}, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->width, 40);
    EXPECT_EQ(back->height, 30);
    EXPECT_EQ(back->rgba, p->rgba);
    EXPECT_NE(back->id, p->id);
}

struct RefusedCase {
    const char* name;
    int maxWidth, maxHeight;
    bool cutShort;
    const char* reason;
};

class RefusedPictures : public Pictured, public ::testing::WithParamInterface<RefusedCase> {};

// Too wide, too tall or broken after its header: no picture, and the reason says why.
TEST_P(RefusedPictures, DecodeToNothingWithTheReason) {
    const RefusedCase& c = GetParam();
    std::string bytes = PngBytes(*Quadrants(40, 30), dataDir);
    if (c.cutShort) bytes.resize(40);
    std::string error;
    EXPECT_EQ(Pictures::Decode(bytes, {c.maxWidth, c.maxHeight}, error), nullptr);
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Pictures, RefusedPictures,
                         ::testing::Values(RefusedCase{"TooWide", 39, 100, false, "40x30, more than 39x100"},
                                           RefusedCase{"TooTall", 100, 29, false, "40x30, more than 100x29"},
                                           RefusedCase{"Broken", 100, 100, true, "does not decode"}),
                         [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// A picture on an image covers the image's rect in place of the placeholder, the right way up;
// taking it away brings the placeholder back.
TEST_F(Pictured, ImageShowsItsPictureStretchedOverItsRect) {
    ArtCatalog::Merge(nlohmann::json::parse(R"({ "sprites": { "Test/slot": { "size": [100, 100], "color": "#808080" } } })"),
                      "test");
    Offscreen();
    Image* img = ImageAt(100, 40, 120, 100);  // x 100..220, y 40..140
    img->SetSprite("Test/slot");
    Frame();
    const Rgb placeholder = Pixel(190, 60);
    EXPECT_TRUE(Near(placeholder, {128, 128, 128}));

    img->SetPicture(Quadrants(4, 2));
    Frame();
    EXPECT_TRUE(Near(Pixel(130, 115), {20, 30, 40}));    // top left
    EXPECT_TRUE(Near(Pixel(190, 115), {240, 30, 200}));  // top right
    EXPECT_TRUE(Near(Pixel(130, 60), {20, 230, 200}));   // bottom left
    EXPECT_TRUE(Near(Pixel(190, 60), {240, 230, 40}));   // bottom right
    EXPECT_EQ(Pixel(240, 90), Pixel(20, 20));           // beside it, the background
    EXPECT_EQ(RenderSystem::lastFrameStats().pictures, 1);

    img->SetPicture(nullptr);
    Frame();
    EXPECT_EQ(Pixel(190, 60), placeholder);
}

// A sprite renderer's picture stands in the world at 100 pixels per unit about its centre.
TEST_F(Pictured, SpriteShowsItsPictureAtItsPixelSize) {
    Offscreen();
    Camera* cam = Object("Cam")->AddComponent<Camera>();
    cam->orthographicSize = 0.9f;  // 180 pixels show 1.8 units: 100 pixels a unit
    SpriteRenderer* sr = Make<SpriteRenderer>("Avatar");
    sr->sprite = "Test/none";
    sr->picture = Quadrants(60, 40);  // 0.6 x 0.4 units
    Frame();
    const Rgb background = Pixel(5, 5);
    EXPECT_TRUE(Near(Pixel(160 - 15, 90 + 10), {20, 30, 40}));
    EXPECT_TRUE(Near(Pixel(160 + 15, 90 - 10), {240, 230, 40}));
    EXPECT_EQ(Pixel(160 + 35, 90), background);
    EXPECT_EQ(Pixel(160, 90 + 25), background);
}

// The light band lightens the image where it stands, is clipped to the image and moves with its
// place; at the start of a sweep it lies wholly outside.
TEST_F(Pictured, ShineDrawsALighterBandThatMovesAcrossTheImage) {
    ArtCatalog::Merge(nlohmann::json::parse(R"({ "sprites": { "Test/dark": { "size": [100, 100], "color": "#203060" } } })"),
                      "test");
    Offscreen();
    Image* img = ImageAt(60, 40, 200, 100);  // x 60..260, y 40..140
    img->SetSprite("Test/dark");
    auto* shine = img->gameObject()->AddComponent<ShineEffect>();
    shine->SetWidth(0.2f);
    shine->SetSoftness(0.5f);
    shine->SetLocation(0.5f);
    Frame();
    const Rgb image = Pixel(70, 50);
    const Rgb background = Pixel(160, 160);
    EXPECT_GT(Brightness(Pixel(160, 70)), Brightness(image) + 60);  // the band's core
    EXPECT_EQ(Pixel(160, 30), Pixel(30, 30));                         // clipped: below the image, untouched
    EXPECT_TRUE(Near(Pixel(110, 70), image));                        // clear of the band

    shine->SetLocation(0.2f);
    Frame();
    EXPECT_TRUE(Near(Pixel(160, 70), image));
    const int left = 60 + static_cast<int>((200 + 40) * 0.2f) - 20;  // the band's centre
    EXPECT_GT(Brightness(Pixel(left, 70)), Brightness(image) + 60);

    shine->SetLocation(0);
    Frame();
    for (int x = 64; x < 256; x += 8) EXPECT_TRUE(Near(Pixel(x, 70), image)) << x;
    EXPECT_EQ(Pixel(160, 160), background);
}

}  // namespace
