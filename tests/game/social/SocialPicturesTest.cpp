// The pictures of the social screens: avatar numbers to pictures, the animated avatars' ownership,
// the web picture's memory and file caches, and the badge and sticker names.
#include <gtest/gtest.h>

#include <httplib.h>

#include <thread>

#include "core/util/Md5Utils.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "engine/net/Http.h"
#include "engine/platform/Files.h"
#include "engine/render/Picture.h"
#include "online/EventManager.h"
#include "social/SocialResouces.h"
#include "support/EngineTest.h"

namespace {

// Checks how avatar numbers, web addresses and badge or sticker numbers turn into sprites. The
// fixture logs in as player 41 and creates a fresh data store and picture resource for each test,
// so requests for user 41 take the player's own path and user 7 stands for somebody else. Answers
// come back through callbacks, which the tests flatten to text: a sprite holding a picture becomes
// "<web>", any other gives its resource name. The download test runs a local web server on its own
// thread and follows one address through the network, the memory cache and the file cache.
class SocialPictures : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        data = Make<DataManager>("DataManager");
        DataLoginUtils::SetSyncUserId(41);
        res = Make<SocialResouces>("SocialResouces");
    }
    // Collects only what is answered before GetMemberAvatar returns, since the callback writes
    // into a local vector by reference. Use it for requests that finish at once; a download ending
    // later would write into a vector that is gone.
    std::vector<std::string> Names(int user, int avatar, const std::string& url = "") {
        std::vector<std::string> out;
        res->GetMemberAvatar(user, avatar, url, [&](const SocialSprite& s) { out.push_back(s.picture ? "<web>" : s.name); },
                             nullptr, nullptr);
        return out;
    }
    DataManager* data = nullptr;
    SocialResouces* res = nullptr;
};

TEST_F(SocialPictures, AvatarNumbersDrawTheirPictures) {
    struct Case {
        int user, avatar;
        std::vector<std::string> want;
    };
    const std::string one = "UI2020/AvatarMember/avatardefaul1";
    const Case cases[] = {
        {7, 1, {one}},
        {7, 2, {"UI2020/AvatarMember/avatardefaul2"}},
        {7, 7, {"UI2020/AvatarMember/avatardefaul3"}},
        {7, 3, {}},   // the web picture, with no address: nothing new
        {7, 5, {}},   // another player's animated avatar
        {7, 0, {one}},
        {41, 5, {one}},  // the player's own, not owned
    };
    for (const Case& c : cases) EXPECT_EQ(Names(c.user, c.avatar), c.want) << c.user << " " << c.avatar;
    // The same request that gave the still picture in the table now gives no sprite, because the
    // ownership entry is read anew on each call.
    data->GetDataCurrency().SetString("Avatar_pawlet_2", "owned");
    EXPECT_TRUE(Names(41, 5).empty()) << "owned: animated";
}

TEST_F(SocialPictures, BadgesAndStickersAreNamedByTheirNumbers) {
    EXPECT_EQ(SocialResouces::GetTeamAvatarSprite(10203), "UI2020/Social/Avatar/Ui_social_avt_10203");
    EXPECT_EQ(SocialResouces::GetStickerSprite(4, 2), "UI2020/Social/stickers/sticker_4/emoji2");
    EXPECT_EQ(SocialResouces::GetStickerSprite(1, 9), "UI2020/Social/stickers/sticker_1/sticker_9");
    EXPECT_EQ(SocialResouces::GetStickerSprite(5, 1), "");
}

TEST_F(SocialPictures, AWebPictureIsFetchedOnceThenServedFromMemoryAndAfterARestartFromItsFile) {
    // Four bytes a pixel: 2 x 2 x 4 = 16 values, each 200.
    const engine::PicturePtr red = engine::Pictures::FromRgba(2, 2, std::vector<uint8_t>(16, 200));
    std::string error, png;
    ASSERT_TRUE(engine::Pictures::SavePng(*red, dataDir + "/red.png", error)) << error;
    ASSERT_TRUE(engine::Files::ReadText(dataDir + "/red.png", png));
    httplib::Server web;
    int hits = 0;
    web.Get("/a.png", [&](const httplib::Request&, httplib::Response& r) {
        ++hits;
        r.set_content(png, "image/png");
    });
    // Binding comes before the thread starts so that the port is known here and can go into the
    // address.
    const int port = web.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { web.listen_after_bind(); });
    while (!web.is_running()) std::this_thread::yield();
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/a.png";

    // A negative number with an address: the placeholder twice, then the web picture.
    std::vector<std::string> got;
    res->GetMemberAvatar(7, -1, url, [&](const SocialSprite& s) { got.push_back(s.picture ? "<web>" : s.name); }, nullptr,
                         nullptr);
    EXPECT_EQ(got, (std::vector<std::string>{"UI2020/AvatarMember/avatardefaul1", "UI2020/AvatarMember/avatardefaul1"}));
    // Delivery needs frames to run, so the loop alternates a frame with a short wait. It gives up
    // after 2000 rounds, about 20 seconds if each wait lasts its full 0.01, so a lost answer fails
    // the test instead of hanging it.
    for (int i = 0; i < 2000 && got.size() < 3; ++i) {
        Frame();
        engine::Http::WaitForDelivery(0.01);
    }
    // From here on nothing serves the address, so each later picture must come from a cache.
    // Joining the thread also makes it sure that hits is no longer being written when it is read.
    web.stop();
    serving.join();
    EXPECT_EQ(got.size(), 3u);
    EXPECT_EQ(got.back(), "<web>");
    EXPECT_EQ(hits, 1);
    std::vector<std::string> all;
    res->LoadFaceBookOrGoogleAvatar(url, [&](const SocialSprite& s) { all.push_back(s.picture ? "<web>" : s.name); });
    EXPECT_EQ(all, std::vector<std::string>{"<web>"}) << "answered from memory at once";
    // The file is named by the hash of the whole address and ends in .jpg even though the server
    // sent a PNG.
    EXPECT_TRUE(engine::Files::Exists(IOUtils::USER_PROFILE_AVATAR() + "/" + Md5Utils::CreateMD5Hash(url) + ".jpg"));

    // Logout empties the memory; the file answers without the network.
    EventManager::RaiseLogoutEvent();
    EXPECT_TRUE(res->dictUserProfileAvatars.empty());
    all.clear();
    res->LoadFaceBookOrGoogleAvatar(url, [&](const SocialSprite& s) { all.push_back(s.picture ? "<web>" : s.name); });
    EXPECT_EQ(all, std::vector<std::string>{"<web>"});
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(res->downloadsRunning(), 0);
}

TEST_F(SocialPictures, OnlyWebAddressesAreFetched) {
    std::vector<std::string> all;
    res->LoadFaceBookOrGoogleAvatar("file:///etc/passwd", [&](const SocialSprite&) { all.push_back("x"); });
    // The refused address starts no download and calls nobody back, not even with a placeholder.
    EXPECT_EQ(res->downloadsRunning(), 0);
    EXPECT_TRUE(all.empty());
}

}  // namespace
