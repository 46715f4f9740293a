// The mailbox as a player reads it, offline with the mails the last fetch left: a chosen mail's
// message (or its title, when it has none) fills the pane, and its row keeps sender, date and title
// whole and apart, in the default window and the smallest one.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/state/GameSetting.h"
#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "engine/core/GameObject.h"
#include "engine/render/ArtPictures.h"
#include "engine/ui/Text.h"
#include "social/mail/MailManage.h"
#include "support/MapSceneFixture.h"
#include "support/ScreenFit.h"

namespace {

class MailboxScreen : public testsupport::MapSceneFixture, public ::testing::WithParamInterface<testsupport::WindowSize> {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        testsupport::SetWindow(GetParam());
#ifdef GRILLMOOR_BUILD_ART
        engine::ArtPictures::SetFolders({GRILLMOOR_BUILD_ART});
#endif
    }
    void TearDown() override {
        GameSetting::datas.clear();
        engine::ArtPictures::SetFolders(engine::ArtPictures::DefaultFolders());
        MapSceneFixture::TearDown();
    }
    static EmailData Mail(int id, std::string title, std::string content) {
        EmailData mail;
        mail.id = id;
        mail.title = std::move(title);
        mail.content = std::move(content);
        mail.sent_by = "Grillmoor";
        mail.time_send = "2026/12/29 18:45:10";
        mail.expire_time = "2027/01/05 00:00:00";
        return mail;
    }
};

TEST_P(MailboxScreen, AChosenMailShowsItsMessageAndEveryRowReadsWhole) {
    OpenMapReached(30);
    GameSetting::datas = {Mail(41, "Kitchen news", "The winter menu is out: come and taste the new soups!"),
                          Mail(42, "Thank you", "Thanks for cooking with us all year."), Mail(43, "Happy new year", "")};
    UIController* ui = UIController::Instance();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(PopupRegistry::Open("UIMailbox", *ui));
    RunFor(1);
    MailManage* box = MailManage::instance.get();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->lstEmailItem.size(), 3u);
    EmailDetail* pane = box->detail.get();
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(pane->txtNoMail && pane->txtContent);
    // Before a mail is chosen the pane counts them.
    EXPECT_TRUE(pane->txtNoMail->gameObject()->activeInHierarchy());
    EXPECT_EQ(pane->txtNoMail->text(), "You have 3 messages");
    ASSERT_TRUE(driver->Tap(engine::GameObject::Find("Mail41")));
    RunFor(1);
    EXPECT_TRUE(pane->txtContent->gameObject()->activeInHierarchy()) << "the message shows";
    EXPECT_EQ(pane->txtContent->text(), "The winter menu is out: come and taste the new soups!");
    EXPECT_FALSE(pane->txtNoMail->gameObject()->activeSelf()) << "the count line gives way to the message";

    // A mail without a message shows its title, not the message read before it.
    ASSERT_TRUE(driver->Tap(engine::GameObject::Find("Mail43")));
    RunFor(0.5);
    EXPECT_TRUE(pane->txtContent->gameObject()->activeInHierarchy());
    EXPECT_EQ(pane->txtContent->text(), "Happy new year");
    ASSERT_TRUE(driver->Tap(engine::GameObject::Find("Mail41")));
    RunFor(0.5);

    testsupport::ScreenCheck check;
    check.screen = {0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
#ifndef GRILLMOOR_BUILD_ART
    check.pictures = false;
#endif
    std::string list;
    for (const std::string& fault : testsupport::ScreenFaults(box->gameObject(), check)) list += "\n  " + fault;
    EXPECT_TRUE(list.empty()) << "the mailbox at " << GetParam().width << "x" << GetParam().height << ":" << list;
}

INSTANTIATE_TEST_SUITE_P(Windows, MailboxScreen, ::testing::ValuesIn(testsupport::CheckedWindows),
                         [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

}  // namespace
