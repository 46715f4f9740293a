// The event screens on the map: the leaderboard's claim of the player's own place, and the
// tournament's panel and pages while the server refuses, or the device is offline.
#include <gtest/gtest.h>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "effects/BoxReward2020.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "events/EventLeaderboard.h"
#include "events/EventTutContent.h"
#include "events/FoodTournament.h"
#include "events/UINoInternetEvent.h"
#include "events/ReviewRewardMSB.h"
#include "map/ButtonMap.h"
#include "support/FakeGameServer.h"
#include "support/MapSceneFixture.h"
#include "support/ScreenFit.h"

namespace {

// The server's answer to a claim. reward_gift is a JSON list packed into a string, hence the
// escaped quotes inside it. Type 15 is gems: the claim test expects the balance to rise by 50.
constexpr const char* Claimed50Gems =
    R"({"status":"0","data":{"user_id":77,"is_claimed":1,"reward_gift":"[{\"type\":15,\"quantity\":50}]"}})";

// The profiles give frames 3, none and one that does not exist.
constexpr const char* Profiles =
    R"({"status":"0","data":{"77":"{\"id\":77,\"name\":\"Me\",\"avatar_frame\":3}",)"
    R"("100":"{\"id\":100,\"name\":\"Ann\",\"avatar_frame\":0}","101":"{\"id\":101,\"name\":\"Bob\",\"avatar_frame\":99}"}})";

// Opens the map with a signed-in player, id 77, who stands first in an event whose play has ended
// but whose results still show. Tests that need a running event move time_to to a later time
// before they open a screen.
class EventScreens : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        MarkMapTutorialsDone();
        GameData::OnSetLevelUnlock(1, 40);
        OpenMap(1);
        // Makes the row with user id 77 the player's own.
        DataLoginUtils::SetSyncUserId(77);
        // The fixture's clock stands at 10:00; play ended at 9:00 and the results show until midnight.
        GameSetting::EventInfo = {};
        // The id comes back in the stored keys "CLAIM_REWARD_FT9" and "ShowEvent9" and in the
        // event_id field of the claim request.
        GameSetting::EventInfo.id = 9;
        GameSetting::EventInfo.status = 1;
        GameSetting::EventInfo.max_user = 20;
        GameSetting::EventInfo.time_from = "2026/12/21 00:00:00";
        GameSetting::EventInfo.time_to = "2026/12/27 09:00:00";
        GameSetting::EventInfo.time_show_to = "2026/12/28 00:00:00";
        // Each entry is a JSON list of rewards in its own right, and "[]" is an entry without
        // rewards.
        GameSetting::rewardInfos = {R"([{"type":15,"quantity":50}])", "[]", "[]", "[]", R"([{"type":14,"quantity":200}])"};
        // Each row holds user id, score, place and claimed flag. Neither player has claimed yet.
        GameSetting::ItemsLeaderB = {{77, 300, 1, 0}, {5, 200, 2, 0}};
    }
    // The board is looked up one frame after it is opened. The result can be null, so tests assert
    // on it first.
    EventLeaderboard* OpenBoard() {
        UIController::Instance()->InitPopupLeaderBroad();
        Frame();
        return EventLeaderboard::Instance();
    }
    // A board of `players` with ours at `ourPlace`, opened once the profiles have arrived.
    EventLeaderboard* OpenBoardWithProfiles(int players, int ourPlace) {
        GameSetting::EventInfo.max_user = players;
        GameSetting::ItemsLeaderB.clear();
        // The other players get ids from 100 upwards, and the counter does not move on at our
        // place. With 3 players and ours first the ids are 77, 100 and 101, the three that
        // Profiles describes. Scores fall by one per place from 1000, so place 30 has 971.
        for (int i = 0, other = 100; i < players; ++i)
            GameSetting::ItemsLeaderB.push_back({i + 1 == ourPlace ? 77 : other++, 1000 - i, i + 1, 0});
        // The answer is set before the board opens, so it is ready when the board asks for the
        // profiles. The extra frame after OpenBoard() lets it reach the rows.
        server.Reply("user_info_get_list", Profiles);
        EventLeaderboard* board = OpenBoard();
        Frame();
        return board;
    }
    // Returns false when the board, our row in the list or its gift button is missing, otherwise
    // whether the tap was taken. The frame after the tap lets its effects show before the caller
    // checks them.
    bool TapGift(EventLeaderboard* board) {
        if (!board || !board->Me || !board->Me->btnGift) return false;
        const bool tapped = driver->Tap(board->Me->btnGift->gameObject());
        Frame();
        return tapped;
    }
    // A member of the fixture, and GoogleTest builds a new fixture for each test, so request
    // counts and prepared answers do not carry over from one test to the next.
    testsupport::FakeGameServer server;
};

// Our row scrolled out of view is pinned at the foot of the list; once the list shows it, the copy
// goes and the list takes the foot.
TEST_F(EventScreens, OurRowIsPinnedWhileTheListDoesNotShowIt) {
    // Our row is the last of 30, so the freshly opened list does not reach it.
    EventLeaderboard* board = OpenBoardWithProfiles(30, 30);
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->MeClone);
    EXPECT_TRUE(board->loadMe);
    EXPECT_TRUE(board->ParentMeClone->activeSelf());
    EXPECT_TRUE(board->MeClone->gameObject()->activeSelf());
    EXPECT_EQ(board->MeClone->rank, 30);
    EXPECT_EQ(board->MeClone->Score->text(), "971");
    EXPECT_EQ(board->MeClone->txtName->text(), "Me");
    // The three backgrounds tell the pinned copy, our real row in the list and another player's
    // row apart.
    EXPECT_EQ(board->MeClone->imgBackground->sprite(), "Leaderboard/row_me_pinned");
    EXPECT_EQ(board->Me->imgBackground->sprite(), "Leaderboard/row_me");
    EXPECT_EQ(board->LstItemLeadbTemp[0]->imgBackground->sprite(), "Leaderboard/row_bg");

    engine::RectTransform* view = board->viewport->rectTransform();
    ASSERT_GT(view->offsetMin().y, 0.f) << "the foot is kept for the pinned row";
    // Position 0 is the foot of the list, where place 30 stands. With the real row in view the
    // copy is hidden and the viewport's bottom inset goes back to 0.
    board->transform()->Find("BG/List")->gameObject()->GetComponent<engine::ScrollRect>()->SetVerticalNormalizedPosition(0.f);
    RunFor(0.2);
    EXPECT_FALSE(board->ParentMeClone->activeSelf());
    EXPECT_FALSE(board->MeClone->gameObject()->activeSelf());
    EXPECT_EQ(view->offsetMin().y, 0.f);
}

// Frames follow the profile's frame id; none, or one the game does not have, shows the first.
TEST_F(EventScreens, AvatarFramesFollowTheProfiles) {
    EventLeaderboard* board = OpenBoardWithProfiles(3, 1);
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->LstItemLeadbTemp.size(), 3u);
    // The rows carry the profiles' frame ids 3, 0 and 99 in this order. Id 0 means no frame and 99
    // is unknown, so both fall back to frame 1, and the unknown one must also leave a warning in
    // the log.
    EXPECT_EQ(board->LstItemLeadbTemp[0]->imgFrame->sprite(), "Setting/frame_3");
    EXPECT_EQ(board->LstItemLeadbTemp[1]->imgFrame->sprite(), "Setting/frame_1");
    EXPECT_EQ(board->LstItemLeadbTemp[2]->imgFrame->sprite(), "Setting/frame_1");
    EXPECT_TRUE(Logged("avatar_frame 99", engine::LogLevel::Warning));
    EXPECT_EQ(board->LstItemLeadbTemp[1]->txtName->text(), "Ann");
    ASSERT_TRUE(board->MeClone) << "our row in first place is copied too";
    EXPECT_FALSE(board->ParentMeClone->activeSelf()) << "but the list shows it";
}

// The event locks and unlocks every gift button; locked ones take no taps; dragging the list hides an open preview.
TEST_F(EventScreens, GiftButtonsLockOnTheEventAndADragHidesThePreview) {
    // The second entry is filled here, unlike in the fixture, because this test opens the preview
    // from the second player's gift.
    GameSetting::rewardInfos = {R"([{"type":15,"quantity":50}])", R"([{"type":14,"quantity":20}])", "[]", "[]", "[]"};
    // The drag below starts on the sixth row, so the board needs at least six players.
    EventLeaderboard* board = OpenBoardWithProfiles(8, 1);
    ASSERT_NE(board, nullptr);
    engine::GameObject* otherGift = board->LstItemLeadbTemp[1]->btnGift->gameObject();
    EventDispatcher::Instance().Dispatch<EventName::ClickBtnGiftEventLD>(false);
    for (const auto& row : board->LstItemLeadbTemp) EXPECT_FALSE(row->btnGift->interactable);
    // The result of the tap is left unchecked. What counts is that no preview has appeared a frame
    // later.
    driver->Tap(otherGift);
    Frame();
    EXPECT_EQ(ReviewRewardMSB::Instance(), nullptr) << "a locked gift shows nothing";
    EventDispatcher::Instance().Dispatch<EventName::ClickBtnGiftEventLD>(true);
    ASSERT_TRUE(driver->Tap(otherGift));
    Frame();
    ASSERT_NE(ReviewRewardMSB::Instance(), nullptr);
    // The handle is needed because the drag is expected to destroy the preview, after which a raw
    // pointer could not be used.
    engine::Handle<engine::GameObject> preview(ReviewRewardMSB::Instance()->gameObject());
    engine::Vec2 from;
    ASSERT_TRUE(engine::HeadlessDriver::ScreenPointOf(board->LstItemLeadbTemp[5]->gameObject(), from));
    // Drags 150 upwards over 0.3 s, from a point on the sixth row rather than on a gift button.
    driver->Drag(from, {from.x, from.y + 150.f}, 0.3f);
    Frame();
    EXPECT_TRUE(Gone(preview));
}

TEST_F(EventScreens, TheBoardListsThePlayersAndMarksOurRow) {
    EventLeaderboard* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->LstItemLeadbTemp.size(), 2u);
    ASSERT_TRUE(board->Me);
    EXPECT_EQ(board->Me->rank, 1);
    EXPECT_EQ(board->Me->Score->text(), "300");
    EXPECT_EQ(board->LstItemLeadbTemp[1]->rank, 2);
    // Play is over: the label reads the finish word and the way back to the levels is closed.
    EXPECT_EQ(board->txtTime->text(), EventLeaderboard::CountdownText(engine::TimeSpan::Zero));
    // The fixture's event ended at 9:00 and its clock reads 10:00, so there is nothing left to
    // play for.
    EXPECT_FALSE(board->btnPlay->gameObject()->activeSelf());
}

TEST_F(EventScreens, OurPlaceIsClaimedOnceThoughTappedTwice) {
    // Holding the answer keeps the first claim under way, so the second tap arrives before the
    // server has replied. That is the moment when a second request could slip out.
    server.Hold("event_ft_claiming_reward");
    EventLeaderboard* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    const int gems = GameConstan::GetGem();
    ASSERT_TRUE(TapGift(board));
    ASSERT_TRUE(TapGift(board));
    EXPECT_EQ(server.Count("event_ft_claiming_reward"), 1);
    EXPECT_EQ(testsupport::FakeGameServer::Field(*server.Last("event_ft_claiming_reward"), "event_id"), "9");

    // The gems are paid when the answer arrives and not at the tap, so the balance is compared
    // after the release.
    ASSERT_TRUE(server.Release(APIReply::Ok(Claimed50Gems)));
    Frame();
    Frame();
    EXPECT_EQ(GameConstan::GetGem(), gems + 50);
    EXPECT_EQ(board->Me->is_claimed, 1);
    EXPECT_TRUE(board->Me->iconClaimed->activeSelf());
    EXPECT_EQ(DataUtils::GetString("CLAIM_REWARD_FT9"), "ok");
    EXPECT_NE(BoxReward2020::Instance(), nullptr);

    // A claimed place only shows its rewards again.
    engine::Destroy(BoxReward2020::Instance()->gameObject());
    // The frame lets the destroyed reward box disappear before the gift is tapped again.
    Frame();
    ASSERT_TRUE(TapGift(board));
    // The count is still 1 and the gems are unchanged, so this tap neither asks the server nor
    // pays again.
    EXPECT_EQ(server.Count("event_ft_claiming_reward"), 1);
    EXPECT_EQ(GameConstan::GetGem(), gems + 50);
}

TEST_F(EventScreens, ARefusedClaimPaysNothingAndCanBeTriedAgain) {
    // The body looks like a full payout, with is_claimed 1 and 50 gems, but the status is "2"
    // rather than "0". The status has to decide: nothing is paid and the row stays unclaimed.
    server.Queue("event_ft_claiming_reward", APIReply::Ok(R"({"status":"2","data":{"user_id":77,"is_claimed":1,"reward_gift":"[{\"type\":15,\"quantity\":50}]"},"msg":"refused"})"));
    // The second attempt fails without any answer from the server, and it must leave the claim
    // open in the same way.
    server.Queue("event_ft_claiming_reward", APIReply::Failed(0, "unreachable"));
    EventLeaderboard* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    const int gems = GameConstan::GetGem();
    ASSERT_TRUE(TapGift(board));
    Frame();
    EXPECT_EQ(GameConstan::GetGem(), gems);
    EXPECT_EQ(board->Me->is_claimed, 0);
    // The stored key marks a paid claim, so it must not exist after a refusal.
    EXPECT_FALSE(DataUtils::HasKey("CLAIM_REWARD_FT9"));
    ASSERT_TRUE(TapGift(board));
    Frame();
    EXPECT_EQ(GameConstan::GetGem(), gems);
    ASSERT_TRUE(TapGift(board));
    Frame();
    // All three taps reached the server: neither the refusal nor the failed connection blocks the
    // next try.
    EXPECT_EQ(server.Count("event_ft_claiming_reward"), 3);
}

TEST_F(EventScreens, OfflineTheClaimAndTheEventButtonShowTheNoInternetNotice) {
    EventLeaderboard* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    // The connection is cut after the board has opened, so it is the claim that meets the missing
    // network.
    internet.Set(false);
    ASSERT_TRUE(TapGift(board));
    // The claim is stopped before a request is sent.
    EXPECT_EQ(server.Count("event_ft_claiming_reward"), 0);
    ASSERT_TRUE(UIMapHandle::PopupOpen("UINoInternetEvent"));
    ASSERT_NE(UINoInternetEvent::instance(), nullptr);
    engine::Handle<engine::GameObject> first(UINoInternetEvent::instance()->gameObject());
    ASSERT_TRUE(driver->Tap(UINoInternetEvent::instance()->btnOK->gameObject()));
    EXPECT_TRUE(Gone(first));
    board->Hide();
    Frame();

    ButtonMap* buttons = ButtonMap::Instance();
    ASSERT_NE(buttons, nullptr);
    // Moves the end of play from 9:00 to 12:00, so the event is running again and the map's event
    // button can be shown.
    GameSetting::EventInfo.time_to = "2026/12/27 12:00:00";
    buttons->SetActiveButtonEvent();
    RunFor(1.1);
    // The day's bonus, which the map opened meanwhile, is not what this test taps.
    engine::Transform* popups = UIController::Instance()->PopupParent();
    // The Frame() that follows lets the destroyed popups go, so that none of them covers the event
    // button.
    for (int i = 0; i < popups->childCount(); ++i) engine::Destroy(popups->GetChild(i)->gameObject());
    Frame();
    ASSERT_TRUE(buttons->btnEvent && buttons->btnEvent->activeInHierarchy());
    ASSERT_TRUE(driver->Tap(buttons->btnEvent.get()));
    Frame();
    // This name ends in an "s" and is a different popup from the claim's "UINoInternetEvent". It
    // is therefore found by name among the children of the popup parent, and its button by path.
    ASSERT_TRUE(UIMapHandle::PopupOpen("UINoInternetEvents"));
    engine::GameObject* notice = nullptr;
    for (int i = 0; i < UIController::Instance()->PopupParent()->childCount(); ++i) {
        engine::GameObject* child = UIController::Instance()->PopupParent()->GetChild(i)->gameObject();
        if (child->name() == "UINoInternetEvents") notice = child;
    }
    ASSERT_NE(notice, nullptr);
    engine::Handle<engine::GameObject> held(notice);
    engine::Transform* ok = notice->transform()->Find("BG/BtnOK");
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(driver->Tap(ok->gameObject()));
    EXPECT_TRUE(Gone(held));
}

TEST_F(EventScreens, WhileTheServerRefusesThePanelAndItsPagesStillWork) {
    // A status other than "0" is a refusal. With all four event commands refused, the panel has
    // just the EventInfo set here to work from.
    for (const char* command : {"event_ft_get_current", "event_ft_get_leaderboard", "event_ft_add_multi", "event_ft_get_reward"})
        server.Reply(command, R"({"status":"1","data":{},"msg":"refused"})");
    GameSetting::EventInfo.time_to = "2026/12/27 12:00:00";
    UIController::Instance()->InitPopupTournament();
    Frame();
    FoodTournament* panel = FoodTournament::instance();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(DataUtils::GetString("ShowEvent9"), "Ok");
    // Two hours less the frames the map has run.
    EXPECT_EQ(panel->txtTime->text().size(), 8u);
    // The end is at 12:00 and the clock started at 10:00, so once a few frames have run the label
    // reads 01:59 and some seconds, 8 characters in all.
    EXPECT_EQ(panel->txtTime->text().substr(0, 3), "01:");
    EXPECT_TRUE(panel->btnPlay->gameObject()->activeSelf());

    ASSERT_TRUE(driver->Tap(panel->btnInfo->gameObject()));
    Frame();
    EventTutContent* pages = EventTutContent::Instance();
    ASSERT_NE(pages, nullptr);
    // The pages are revealed bit by bit. Fewer than 7 are out one frame after opening, and all 7
    // within the next 2 seconds.
    EXPECT_LT(pages->Revealed(), 7);
    RunFor(2.0);
    EXPECT_EQ(pages->Revealed(), 7);
    engine::Handle<engine::GameObject> pagesObject(pages->gameObject());
    // Tapping this entry of the group closes the pages, so the handle is taken before it.
    ASSERT_TRUE(driver->Tap(pages->group[5].get()));
    EXPECT_TRUE(Gone(pagesObject));

    // Past the end the panel reads the results word and hides its play button.
    engine::Clock::Advance(2 * 3600 + 1);
    // The clock was moved on by 7201 s, one second more than the two hours the event had at most.
    // Running the panel for 1.1 s gives it time to refresh its label.
    RunFor(1.1);
    EXPECT_EQ(panel->txtTime->text(), FoodTournament::CountdownText(engine::TimeSpan::Zero));
    EXPECT_FALSE(panel->btnPlay->gameObject()->activeSelf());
    engine::Handle<engine::GameObject> panelObject(panel->gameObject());
    ASSERT_TRUE(driver->Tap(panel->btnClose->gameObject()));
    EXPECT_TRUE(Gone(panelObject));
}

// While play runs, the whole board fits the window: its title, time, rows, the pinned own row, Play
// and the close button, with each avatar drawn over its frame rather than under it.
class EventBoardInAWindow : public EventScreens, public ::testing::WithParamInterface<testsupport::WindowSize> {};
TEST_P(EventBoardInAWindow, FitsWithItsButtonsAndPinnedRow) {
    // The window gets its size before the board is opened, so the board is laid out for that size
    // from the start.
    testsupport::SetWindow(GetParam());
    // With the fixture's end time Play would be hidden. The later date brings it back, and place
    // 30 brings the pinned row, so the board is checked with both on screen.
    GameSetting::EventInfo.time_to = "2026/12/29 09:00:00";
    EventLeaderboard* board = OpenBoardWithProfiles(30, 30);
    ASSERT_NE(board, nullptr);
    RunFor(0.5);
    ASSERT_TRUE(board->btnPlay->gameObject()->activeInHierarchy());
    ASSERT_TRUE(board->MeClone && board->MeClone->gameObject()->activeInHierarchy());
    engine::GameObject* root = board->gameObject();
    const std::vector<std::string> faults = testsupport::ScreenFaults(
        root, testsupport::CanvasOf(root), root->transform()->Find("BG")->gameObject(), {"BtnClose", "BtnTut"});
    EXPECT_TRUE(faults.empty()) << testsupport::Listed(faults);
    // Siblings are drawn in order, later ones on top, so the avatar needs the higher index.
    for (const auto& row : board->LstItemLeadbTemp)
        EXPECT_GT(row->imgAvatar->transform()->GetSiblingIndex(), row->imgFrame->transform()->GetSiblingIndex())
            << "the frame would cover the avatar";
}
// Runs the test once per checked window size and names each run by width and height.
INSTANTIATE_TEST_SUITE_P(Windows, EventBoardInAWindow, ::testing::ValuesIn(testsupport::CheckedWindows),
                         [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

// A player the list does not hold (below its places, or without a score yet) still finds their own
// row pinned at its foot, from the server's record of them.
TEST_F(EventScreens, APlayerOutsideTheListSeesTheirOwnRowPinned) {
    GameSetting::ItemsLeaderB = {{5, 200, 1, 0}, {6, 150, 2, 0}};
    // No profiles are prepared in this test, so the name on the pinned row has to come from the
    // login data.
    DataLoginUtils::SetSyncFullName("Chef Me");
    server.Reply("event_ft_get_leaderboard_me", R"({"status":"0","data":{"user_id":77,"score":40,"rank":57,"is_claimed":0}})");
    EventLeaderboard* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    RunFor(0.5);
    EXPECT_EQ(server.Count("event_ft_get_leaderboard_me"), 1);
    // There is no real row in the list, just the pinned copy. Code that uses Me has to allow for
    // null, as TapGift() does.
    EXPECT_FALSE(board->Me);
    ASSERT_TRUE(board->MeClone);
    EXPECT_TRUE(board->MeClone->gameObject()->activeInHierarchy()) << "the list never shows it, so it stays";
    EXPECT_EQ(board->MeClone->txtRank->text(), "57");
    EXPECT_EQ(board->MeClone->Score->text(), "40");
    EXPECT_EQ(board->MeClone->txtName->text(), "Chef Me");
    EXPECT_EQ(board->MeClone->imgBackground->sprite(), "Leaderboard/row_me_pinned");
    EXPECT_FALSE(board->MeClone->btnGift->gameObject()->activeSelf()) << "rank 57 has no band";

    // Without a score the server has no place for the player.
    engine::Handle<engine::GameObject> first(board->gameObject());
    board->Hide();
    // The first board must be gone before the next one is opened, or OpenBoard() could hand back
    // the old one with its old row.
    ASSERT_TRUE(Gone(first));
    GameSetting::ItemsLeaderB = {{5, 200, 1, 0}};
    server.Reply("event_ft_get_leaderboard_me", R"({"status":"0","data":{"user_id":77,"score":0,"rank":0,"is_claimed":0}})");
    board = OpenBoard();
    ASSERT_NE(board, nullptr);
    RunFor(0.5);
    ASSERT_TRUE(board->MeClone);
    // Place 0 means unranked and is shown as "-", while a score of 0 is still shown as a number.
    EXPECT_EQ(board->MeClone->txtRank->text(), "-");
    EXPECT_EQ(board->MeClone->Score->text(), "0");
}

// Our row in the list needs no record of its own.
TEST_F(EventScreens, OurRowInTheListAsksForNoRecord) {
    ASSERT_NE(OpenBoard(), nullptr);
    RunFor(0.5);
    // The fixture's list already holds user 77, so its row gives place and score without a further
    // request.
    EXPECT_EQ(server.Count("event_ft_get_leaderboard_me"), 0);
}

}  // namespace
