// Pictures from web addresses on interface images and world sprites, against a server on 127.0.0.1.
#include <atomic>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "core/util/MyUtils.h"
#include "effects/RemoteImage.h"
#include "effects/RemoteSprite.h"
#include "engine/net/Http.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

using testsupport::PumpUntil;

engine::PicturePtr Plain(int w, int h, uint8_t red) {
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4, 255);
    for (size_t i = 0; i < rgba.size(); i += 4) rgba[i] = red;
    return engine::Pictures::FromRgba(w, h, std::move(rgba));
}

class RemotePictures : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Serve("/pic.png", Png(40, 30, 10));
        Serve("/narrow.png", Png(10, 30, 20));
        Serve("/eleven.png", Png(11, 30, 30));
        Serve("/page", "<html><body>a web page</body></html>");
        // Only the header of a picture far beyond the limits: it must be refused before decoding.
        std::string huge = Png(8, 8, 40);
        for (int at : {16, 20}) huge.replace(at, 4, std::string("\x00\x00\x13\x88", 4));  // 5000 x 5000
        Serve("/huge.png", huge);
        Serve("/heavy.png", Png(8, 8, 50) + std::string(RemoteImage::MaxDownloadBytes, 'x'));
        requests["/held.png"] = 0;
        requests["/missing.png"] = 0;
        host.server.Get("/held.png", [this](const httplib::Request&, httplib::Response& res) {
            ++requests["/held.png"];
            host.Hold();
            res.set_content(Png(40, 30, 60), "image/png");
        });
        host.server.Get("/missing.png", [this](const httplib::Request&, httplib::Response& res) {
            ++requests["/missing.png"];
            res.status = 404;
        });
        host.Start();
    }
    void TearDown() override {
        host.Stop();
        EngineTest::TearDown();
    }

    std::string Png(int w, int h, uint8_t red) {
        std::string error, bytes;
        const std::string path = dataDir + "/made.png";
        EXPECT_TRUE(engine::Pictures::SavePng(*Plain(w, h, red), path, error)) << error;
        EXPECT_TRUE(engine::Files::ReadText(path, bytes));
        return bytes;
    }
    void Serve(const std::string& path, std::string body) {
        requests[path] = 0;
        host.server.Get(path, [this, path, body](const httplib::Request&, httplib::Response& res) {
            ++requests[path];
            res.set_content(body, "image/png");
        });
    }

    RemoteImage* Remote(const std::string& name = "Avatar", bool active = true) {
        engine::GameObject* go = Object(name, nullptr, true);
        go->SetActive(active);
        go->AddComponent<engine::Image>()->SetSprite("UI2020/avatar_placeholder");
        return go->AddComponent<RemoteImage>();
    }
    static engine::Image* ImageOf(RemoteImage* r) { return r->gameObject()->GetComponent<engine::Image>(); }
    bool Cached(const std::string& url) const { return std::filesystem::exists(MyUtils::GetCachedImagePath(url)); }
    bool Settle() { return PumpUntil(*driver, [] { return engine::Http::Running() == 0; }); }
    // Runs frames until a warning holding `fragment` is logged.
    bool UntilWarned(const std::string& fragment) {
        return PumpUntil(*driver, [&] { return Logged(fragment, engine::LogLevel::Warning); });
    }

    testsupport::LoopbackServer host;
    std::map<std::string, std::atomic<int>> requests;
};

// The download shows, is cached under a digest of its address, and a later load from the cache
// shows it again without asking the server.
TEST_F(RemotePictures, DownloadShowsAndCachesThePicture) {
    RemoteImage* remote = Remote();
    const std::string url = host.Url("/pic.png");
    remote->LoadImageFromURL(url, 10);
    EXPECT_EQ(ImageOf(remote)->picture(), nullptr);  // nothing cached yet: the placeholder shows
    ASSERT_TRUE(PumpUntil(*driver, [&] { return ImageOf(remote)->picture() != nullptr; }));
    const engine::PicturePtr shown = ImageOf(remote)->picture();
    EXPECT_EQ(shown->width, 40);
    EXPECT_EQ(shown->height, 30);
    EXPECT_EQ(shown->rgba[0], 10);
    EXPECT_EQ(ImageOf(remote)->sprite(), "UI2020/avatar_placeholder");
    EXPECT_TRUE(Logged("Active? True", engine::LogLevel::Info));

    const std::filesystem::path file = MyUtils::GetCachedImagePath(url);
    EXPECT_EQ(file.parent_path(), std::filesystem::path(engine::Application::cachePath()) / "pictures");
    EXPECT_EQ(file.filename().string(), MyUtils::Md5Sum(url));
    ASSERT_TRUE(std::filesystem::exists(file));

    RemoteImage* again = Remote("Again");
    again->LoadImageFromCache(url);
    ASSERT_NE(ImageOf(again)->picture(), nullptr);
    EXPECT_EQ(ImageOf(again)->picture()->rgba, shown->rgba);
    Settle();
    EXPECT_EQ(requests["/pic.png"], 1);
}

// An object that is not shown takes the cached copy and never downloads.
TEST_F(RemotePictures, InactiveObjectShowsTheCacheOnly) {
    const std::string url = host.Url("/pic.png");
    MyUtils::CacheImage(*Plain(20, 20, 99), url);
    RemoteImage* remote = Remote("Hidden", false);
    remote->LoadImageFromURL(url, 10);
    ASSERT_NE(ImageOf(remote)->picture(), nullptr);
    EXPECT_EQ(ImageOf(remote)->picture()->rgba[0], 99);
    EXPECT_TRUE(Logged("Active? False", engine::LogLevel::Info));
    RunFor(1);
    Settle();
    EXPECT_EQ(requests["/pic.png"], 0);
}

// Two other copies of the game write the same entry while this one reads it: this one reads the whole
// picture every time, never a half-written file, and no temporary file stays behind.
TEST_F(RemotePictures, AnEntryBeingRewrittenReadsWholeOrNotAtAll) {
    const std::string url = host.Url("/shared.png");
    // Noise, so the file is large and takes a while to write.
    std::vector<uint8_t> rgba(512 * 512 * 4);
    uint32_t noise = 12345;
    for (uint8_t& b : rgba) b = static_cast<uint8_t>((noise = noise * 1103515245u + 12345u) >> 24);
    rgba[0] = 33;
    const engine::PicturePtr picture = engine::Pictures::FromRgba(512, 512, std::move(rgba));
    MyUtils::CacheImage(*picture, url);
    std::atomic<bool> done{false};
    std::atomic<int> writing{2};
    auto write = [&] {
        for (int i = 0; i < 40; ++i) MyUtils::CacheImage(*picture, url);
        if (--writing == 0) done = true;
    };
    std::thread other(write), third(write);
    int reads = 0, missed = 0;
    while (!done || reads == 0) {
        const engine::PicturePtr read = MyUtils::LoadImageCache(url, RemoteImage::MaxPicture);
        ++reads;
        if (!read || read->rgba.empty() || read->rgba[0] != 33) ++missed;
    }
    other.join();
    third.join();
    EXPECT_EQ(missed, 0) << "of " << reads << " reads";
    for (const auto& entry : std::filesystem::directory_iterator(MyUtils::GetCacheDirectory()))
        EXPECT_EQ(entry.path().filename().string().find(".part-"), std::string::npos) << entry.path();
}

struct Refusal {
    const char* name;
    const char* path;  // on the test server; an absolute address when it holds "://"
    const char* reason;
    int requestsMade;  // over every address of the server
};

class RefusedDownloads : public RemotePictures, public ::testing::WithParamInterface<Refusal> {};

// What is not a picture within the limits, or not on the web, keeps the placeholder, caches
// nothing and says why in one line.
TEST_P(RefusedDownloads, KeepThePlaceholderAndCacheNothing) {
    const Refusal& c = GetParam();
    const std::string path = c.path;
    const std::string url = path.find("://") != std::string::npos ? path : host.Url(path);
    RemoteImage* remote = Remote();
    remote->LoadImageFromURL(url, 10);
    EXPECT_TRUE(UntilWarned("Remote image download fail: " + std::string(c.reason) + " URL: " + url));
    Frame();
    EXPECT_EQ(ImageOf(remote)->picture(), nullptr);
    EXPECT_EQ(ImageOf(remote)->sprite(), "UI2020/avatar_placeholder");
    EXPECT_FALSE(Cached(url));
    int made = 0;
    for (const auto& [served, count] : requests) made += count;
    EXPECT_EQ(made, c.requestsMade);
}

INSTANTIATE_TEST_SUITE_P(
    RemotePictures, RefusedDownloads,
    ::testing::Values(Refusal{"NotWiderThanTheMinimum", "/narrow.png", "the picture is 10 pixels wide, not more than 10", 1},
                      Refusal{"WebPage", "/page", "not a PNG or JPEG picture", 1},
                      Refusal{"PictureTooLarge", "/huge.png", "the picture is 5000x5000, more than 2048x2048", 1},
                      Refusal{"DownloadTooLarge", "/heavy.png", "reply larger than 4194304 bytes", 1},
                      Refusal{"NotFound", "/missing.png", "HTTP 404", 1},
                      Refusal{"LocalFile", "file:///etc/passwd", "not an http(s) address", 0},
                      Refusal{"OtherScheme", "ftp://127.0.0.1/pic.png", "not an http(s) address", 0}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// One pixel wider than the minimum is enough.
TEST_F(RemotePictures, OnePixelWiderThanTheMinimumIsAccepted) {
    RemoteImage* remote = Remote();
    remote->LoadImageFromURL(host.Url("/eleven.png"), 10);
    ASSERT_TRUE(PumpUntil(*driver, [&] { return ImageOf(remote)->picture() != nullptr; }));
    EXPECT_EQ(ImageOf(remote)->picture()->width, 11);
    EXPECT_TRUE(Cached(host.Url("/eleven.png")));
}

// A cached copy shows at once and stays when the fresh download fails; a cache file that is no
// picture is passed over.
TEST_F(RemotePictures, CachedCopyStaysWhenTheDownloadFails) {
    const std::string url = host.Url("/page");
    MyUtils::CacheImage(*Plain(30, 30, 77), url);
    RemoteImage* remote = Remote();
    remote->LoadImageFromURL(url, 10);
    ASSERT_NE(ImageOf(remote)->picture(), nullptr);
    EXPECT_TRUE(UntilWarned("Remote image download fail: not a PNG or JPEG picture"));
    Frame();
    ASSERT_NE(ImageOf(remote)->picture(), nullptr);
    EXPECT_EQ(ImageOf(remote)->picture()->rgba[0], 77);

    ASSERT_TRUE(engine::Files::WriteTextAtomic(MyUtils::GetCachedImagePath(url), "scrambled"));
    RemoteImage* other = Remote("Other");
    other->LoadImageFromCache(url);
    EXPECT_EQ(ImageOf(other)->picture(), nullptr);
    EXPECT_TRUE(Logged("Image cache: " + MyUtils::GetCachedImagePath(url) + " is not used", engine::LogLevel::Warning));
}

// A new request first puts the placeholder back, then shows its own cached copy; an empty address
// only puts the placeholder back.
TEST_F(RemotePictures, NewRequestReplacesThePictureOfTheLastOne) {
    const std::string first = host.Url("/held.png"), second = host.Url("/missing.png");
    MyUtils::CacheImage(*Plain(20, 20, 1), first);
    MyUtils::CacheImage(*Plain(20, 20, 2), second);
    RemoteImage* remote = Remote();
    remote->LoadImageFromURL(first, 10);
    EXPECT_EQ(ImageOf(remote)->picture()->rgba[0], 1);
    remote->LoadImageFromURL(second, 10);
    EXPECT_EQ(ImageOf(remote)->picture()->rgba[0], 2);
    EXPECT_EQ(remote->m_URL, second);
    remote->LoadImageFromURL("", 10);
    EXPECT_EQ(ImageOf(remote)->picture(), nullptr);
    EXPECT_EQ(remote->m_URL, second);
    host.Release();
    Settle();
}

// Without an image pictures are ignored; an image added later takes them and keeps its own sprite.
TEST_F(RemotePictures, ImageAddedAfterCreationKeepsItsSprite) {
    const std::string url = host.Url("/missing.png");
    MyUtils::CacheImage(*Plain(20, 20, 5), url);
    engine::GameObject* go = Object("Bare", nullptr, true);
    RemoteImage* remote = go->AddComponent<RemoteImage>();
    remote->LoadImageFromCache(url);
    EXPECT_EQ(go->GetComponent<engine::Image>(), nullptr);
    engine::Image* img = go->AddComponent<engine::Image>();
    img->SetSprite("UI2020/frame");
    remote->LoadImageFromURL(url, 10);
    ASSERT_NE(img->picture(), nullptr);
    EXPECT_EQ(img->picture()->rgba[0], 5);
    EXPECT_EQ(img->sprite(), "UI2020/frame");
    EXPECT_TRUE(UntilWarned("Remote image download fail: HTTP 404 URL: " + url));
    EXPECT_EQ(img->picture()->rgba[0], 5);
}

// A routine stops with its object: a picture arriving after the object is gone is neither shown nor cached.
TEST_F(RemotePictures, PictureArrivingAfterItsObjectIsGoneIsDropped) {
    RemoteImage* remote = Remote();
    const std::string url = host.Url("/held.png");
    remote->LoadImageFromURL(url, 10);
    ASSERT_TRUE(PumpUntil(*driver, [&] { return requests["/held.png"] == 1; }));
    engine::Destroy(remote->gameObject());
    Frame();
    host.Release();
    // A later download through the same client has answered once the held one would have.
    RemoteImage* later = Remote("Later");
    later->LoadImageFromURL(host.Url("/pic.png"), 10);
    ASSERT_TRUE(PumpUntil(*driver, [&] { return ImageOf(later)->picture() != nullptr; }));
    RunFor(0.2);
    EXPECT_FALSE(Cached(url));
}

// A world sprite shows the picture of its address once created; a failed one keeps its sprite.
TEST_F(RemotePictures, SpriteDownloadsItsAddressOnceWhenCreated) {
    auto make = [&](const std::string& name, const std::string& url) {
        engine::GameObject* go = Object(name);
        go->SetActive(false);
        auto* sr = go->AddComponent<engine::SpriteRenderer>();
        sr->sprite = "Map/sign";
        go->AddComponent<RemoteSprite>()->url = url;
        go->SetActive(true);
        return sr;
    };
    engine::SpriteRenderer* shown = make("Shown", host.Url("/pic.png"));
    engine::SpriteRenderer* failed = make("Failed", host.Url("/page"));
    engine::SpriteRenderer* local = make("Local", "file:///etc/hostname");
    ASSERT_TRUE(PumpUntil(*driver, [&] { return shown->picture != nullptr; }));
    EXPECT_TRUE(UntilWarned("Remote sprite download fail: not a PNG or JPEG picture URL: " + host.Url("/page")));
    Frame();
    EXPECT_EQ(shown->picture->width, 40);
    EXPECT_FLOAT_EQ(shown->DrawSize().x, 0.4f);
    EXPECT_EQ(failed->picture, nullptr);
    EXPECT_EQ(failed->sprite, "Map/sign");
    EXPECT_EQ(local->picture, nullptr);
    EXPECT_TRUE(Logged("Remote sprite download fail: not an http(s) address URL: file:///etc/hostname", engine::LogLevel::Warning));
    EXPECT_EQ(requests["/pic.png"], 1);
    EXPECT_FALSE(Cached(host.Url("/pic.png")));
}

}  // namespace
