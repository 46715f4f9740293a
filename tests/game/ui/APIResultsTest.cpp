// The typed results: each reads its members from "data" and keeps its defaults for what does not read.
#include <gtest/gtest.h>

#include <string>

#include "core/state/GameSetting.h"
#include "online/APIResults.h"
#include "support/EngineTest.h"
#include "ui/qa/CheatForQA.h"

namespace {

// Feeds literal server replies to the parser. The fixture's captured log lets a test check what
// was reported as well as what was read.
class Results : public testsupport::EngineTest {
protected:
    // Parses the reply and hands it back as the concrete result type R, which the command name
    // selects. A result of another type fails the test and returns null, so callers assert on the
    // pointer before using it.
    template <class R>
    std::unique_ptr<R> Read(const std::string& reply, const std::string& command) {
        std::unique_ptr<APIResultBase> base = APIResultBase::Parse(reply, command);
        auto* typed = dynamic_cast<R*>(base.get());
        // EXPECT is used because GoogleTest's ASSERT macros return without a value and cannot
        // stand in a function that returns one; the null return below does that job.
        EXPECT_NE(typed, nullptr) << command;
        if (!typed) return nullptr;
        // Ownership moves from `base` to the returned pointer. Without the release both would
        // delete the same object. On the mismatch path above, `base` still owns it and frees it.
        base.release();
        return std::unique_ptr<R>(typed);
    }
};

// The user id arrives as the string "41" and is read as the number 41, while need_pull and the
// others arrive as plain numbers.
TEST_F(Results, LoginReadsEveryMemberAndTheServerTimeAsUniversalTime) {
    auto login = Read<APILoginResult>(
        R"({"status":"0","data":{"user_id":"41","fullname":"Ana","all_data":"{}","need_pull":1,"need_force_push":0,
            "show_choice_popup":1,"avatar_id":3,"avatar_url":"u","server_time":"2026/12/30 08:15:00","ref_code":"R7",
            "TestButton":2}})",
        "user_login_by_device_id");
    ASSERT_TRUE(login);
    EXPECT_EQ(login->userId, 41);
    EXPECT_EQ(login->fullName, "Ana");
    EXPECT_EQ(login->allDatas, "{}");
    EXPECT_EQ(login->needPull, 1);
    EXPECT_EQ(login->showChoicePopup, 1);
    EXPECT_EQ(login->avatar_id, 3);
    EXPECT_EQ(login->ref_code, "R7");
    // The flag records that the member was present, which the value alone could not tell; a login
    // without TestButton leaves it false, as a later test checks.
    EXPECT_TRUE(login->hasTestButton);
    EXPECT_EQ(login->testbutton, 2);
    EXPECT_EQ(login->serverTime, engine::DateTime(2026, 12, 30, 8, 15, 0, engine::DateTimeKind::Utc));
}

// The login's tester switch opens the testers' tools, where they are built, and closes them again.
TEST_F(Results, TheLoginsTestButtonSwitchesTheTesterFlags) {
    // The order matters: 1 comes first so that 0 has something to switch off. The other way round,
    // a login that never cleared the flags would pass.
    for (int value : {1, 0}) {
        auto login = Read<APILoginResult>(R"({"status":"0","data":{"user_id":"41","TestButton":)" + std::to_string(value) + "}}",
                                          "user_login_by_device_id");
        ASSERT_TRUE(login);
        EXPECT_EQ(GameSetting::isUserTest, value != 0);
#if GRILLMOOR_QA_TOOLS
        ASSERT_NE(CheatForQA::Instance(), nullptr);
        EXPECT_EQ(CheatForQA::Instance()->isDebugAndroid, value != 0);
#endif
    }
}

TEST_F(Results, AMemberOfTheWrongKindIsLoggedAndKeepsItsDefault) {
    // The clock is fixed before the reply is read because an unreadable server time falls back to
    // the current time, and the check at the end needs an exact value.
    SetUtcNow("2026/12/28 10:00:00");
    auto login = Read<APILoginResult>(
        R"({"status":"0","data":{"user_id":{"a":1},"need_pull":1,"server_time":"yesterday"}})", "user_login_by_device_id");
    ASSERT_TRUE(login);
    // An object cannot be read as an id, so the default 0 stays.
    EXPECT_EQ(login->userId, 0);
    EXPECT_EQ(login->needPull, 1);  // the members after the bad one still read
    EXPECT_FALSE(login->hasTestButton);
    EXPECT_EQ(login->serverTime, engine::DateTime(2026, 12, 28, 10, 0, 0, engine::DateTimeKind::Utc));
    EXPECT_TRUE(Logged("user_login_by_device_id: cannot read login member user_id"));
}

// A status other than "0" does not keep the data from being read. `all_data` is JSON inside a JSON
// string: one level of escaping is removed and the inner text is kept unparsed.
TEST_F(Results, PushReplyReadsTheChoiceAndTheSyncTime) {
    auto push = Read<APIPushDataResult>(
        R"({"status":"5","data":{"show_choice_popup":1,"all_data":"{\"cr\":{}}","last_time_sync":"2026/12/28 10:00:03"}})",
        "user_sync_data");
    ASSERT_TRUE(push);
    EXPECT_EQ(push->showChoicePopup, 1);
    EXPECT_EQ(push->allDatas, R"({"cr":{}})");
    EXPECT_EQ(push->lastTimeSync, "2026/12/28 10:00:03");
}

TEST_F(Results, MailListAndTeamRecords) {
    auto mail = Read<APIGetListEmailResult>(
        R"({"status":"0","data":[{"id":8,"title":"Hi","email_type":1,"gift":{"t":14}},{"id":9,"sent_by":"Social"}]})",
        "email_user_get");
    ASSERT_TRUE(mail);
    ASSERT_EQ(mail->datas.size(), 2u);
    EXPECT_EQ(mail->datas[0].id, 8);
    // The gift is sent as an object but kept as compact JSON text.
    EXPECT_EQ(mail->datas[0].gift, R"({"t":14})");
    EXPECT_EQ(mail->datas[1].sent_by, "Social");

    // The mail list is all or nothing: the second id is a word, so the first mail, which reads
    // well, is dropped too. The team and leaderboard lists below skip single rows instead.
    auto badMail = Read<APIGetListEmailResult>(R"({"status":"0","data":[{"id":8},{"id":"nine"}]})", "email_user_get");
    ASSERT_TRUE(badMail);
    EXPECT_TRUE(badMail->datas.empty());
    EXPECT_TRUE(Logged("email_user_get: cannot read the mail list"));

    // Here "mem" and "team_info" are strings that hold JSON of their own. The member text is an
    // object where a list is expected, so the members stay unset, and the team beside them still
    // reads.
    auto info = Read<APITeamGetInfoResult>(R"({"status":"0","data":{"mem":"{}","team_info":"{\"id\":12,\"name\":\"Pans\"}"}})",
                                           "team_get_info");
    ASSERT_TRUE(info);
    EXPECT_FALSE(info->memberDatas.has_value());
    ASSERT_TRUE(info->teamDatas.has_value());
    EXPECT_EQ(info->teamDatas->id, 12);
    // No join_status is sent, so this is the default, -1, which differs from a 0 sent by the
    // server.
    EXPECT_EQ(info->teamDatas->join_status, -1);

    auto me = Read<APITeamMeResult>(R"({"status":"0","data":{"team_info":"{\"id\":3}","mem":"[{\"id\":1},{\"id\":2,\"leader\":1}]"}})",
                                    "team_me");
    ASSERT_TRUE(me && me->memberDatas);
    ASSERT_EQ(me->memberDatas->size(), 2u);
    EXPECT_EQ((*me->memberDatas)[1].leader, 1);
}

// One member whose record does not read (a star count past what the game holds) is skipped with a
// line; the team's other members are read all the same.
TEST_F(Results, AMemberListWithOneBadRowKeepsTheOtherMembers) {
    // The raw string keeps its backslashes, so the text can be placed between the quotes of "mem"
    // below and still be valid JSON. 3000000000 is past the 32-bit limit of 2147483647 and 1e308
    // is far beyond it, so the rows with ids 2 and 3 drop out and ids 1 and 4 remain.
    const std::string mem = R"([{\"id\":1,\"star\":40},{\"id\":2,\"star\":3000000000},{\"id\":3,\"star\":1e308},{\"id\":4}])";
    auto me = Read<APITeamMeResult>(R"({"status":"0","data":{"team_info":"{\"id\":3}","mem":")" + mem + R"("}})", "team_me");
    ASSERT_TRUE(me && me->memberDatas);
    ASSERT_EQ(me->memberDatas->size(), 2u);
    EXPECT_EQ((*me->memberDatas)[0].star, 40);
    EXPECT_EQ((*me->memberDatas)[1].id, 4);
    // Rows are counted from 0, so row 1 is the one with id 2.
    EXPECT_TRUE(Logged("team_me: row 1 of mem does not read; skipped", engine::LogLevel::Warning));
    // The message for a list that fails as a whole must not appear when only rows were skipped.
    EXPECT_FALSE(Logged("team_me: cannot read mem"));

    // The same members go through the team_get_info reply, as both results have to skip rows
    // alike. The team record is checked too, since a bad member must not cost it.
    auto info = Read<APITeamGetInfoResult>(R"({"status":"0","data":{"team_info":"{\"id\":3}","mem":")" + mem + R"("}})",
                                           "team_get_info");
    ASSERT_TRUE(info && info->memberDatas);
    EXPECT_EQ(info->memberDatas->size(), 2u);
    ASSERT_TRUE(info->teamDatas.has_value());
    EXPECT_EQ(info->teamDatas->id, 3);
}

// Lists of other players' records: one hostile row costs that row, never the whole list.
TEST_F(Results, TeamAndLeaderboardListsSkipOnlyTheRowThatDoesNotRead) {
    // The bad row sits in the middle, so finding "Pans" at index 1 proves that reading went on
    // after it and that the skipped row left no empty slot.
    auto teams = Read<APITeamSearchResult>(
        R"({"status":"0","data":[{"id":1,"name":"Ovens"},{"id":2,"name":"Big","score":3000000000},{"id":3,"name":"Pans"}]})",
        "team_search");
    ASSERT_TRUE(teams);
    ASSERT_EQ(teams->teamDatas.size(), 2u);
    EXPECT_EQ(teams->teamDatas[1].name, "Pans");
    EXPECT_TRUE(Logged("team_search: row 1 of the team list does not read; skipped", engine::LogLevel::Warning));

    auto board = Read<APIGetEventLeaderBResult>(
        R"({"status":"0","data":[{"user_id":5,"score":900,"rank":1},{"user_id":6,"score":1e308,"rank":2},{"user_id":7,"score":10,"rank":3}]})",
        "event_ft_get_leaderboard");
    // The leaderboard is optional, so its presence is asserted before it is dereferenced. User 7
    // then moves up to index 1, behind user 5.
    ASSERT_TRUE(board && board->itemLeaderboards);
    ASSERT_EQ(board->itemLeaderboards->size(), 2u);
    EXPECT_EQ((*board->itemLeaderboards)[1].user_id, 7);
}

// An empty object counts as no data, so a caller asks IsNullData() before it looks for a map.
TEST_F(Results, UserListsKeepWhatWasReadAndAnEmptyObjectLeavesNoMap) {
    auto friends = Read<APIUserInfoGetListFBResult>(R"({"status":"0","data":{}})", "user_info_get_list_facebook");
    ASSERT_TRUE(friends);
    EXPECT_TRUE(friends->IsNullData());

    // The map's keys come from the member names "5" and "7", and each value is a JSON string with
    // the user's record. The record under "x" would read by itself; its name is what stops the
    // loop.
    auto members = Read<APIUserInfoGetListResult>(
        R"({"status":"0","data":{"5":"{\"id\":5,\"name\":\"Bo\"}","7":"{\"id\":7}","x":"{\"id\":6}"}})",
        "user_info_get_list");
    ASSERT_TRUE(members && members->memberData);
    // The members are read in name order; reading stops at "x", which is no number.
    EXPECT_EQ(members->memberData->size(), 2u);
    EXPECT_EQ(members->memberData->at(5).name, "Bo");
    EXPECT_EQ(members->memberData->count(7), 1u);
}

// The configuration is taken over as a whole or not at all. In the second reply id 4 is readable,
// but the list in id_bundle makes the reading fail, so the id stays 0 and no half-filled
// configuration is left behind.
TEST_F(Results, SeasonPassConfigurationIsKeptOnlyWhenEveryFieldReads) {
    auto good = Read<APIGetSeasonPassResult>(
        R"({"status":"0","data":{"id":4,"id_ssp":2,"id_bundle":0,"time_from":"2026/12/01 00:00:00","version":"1.0,1.1"}})",
        "event_getall_config_ssp");
    ASSERT_TRUE(good);
    EXPECT_TRUE(good->hasConfig);
    EXPECT_EQ(good->sspConfig.id, 4);
    EXPECT_EQ(good->sspConfig.version, "1.0,1.1");
    auto bad = Read<APIGetSeasonPassResult>(R"({"status":"0","data":{"id":4,"id_bundle":[0]}})", "event_getall_config_ssp");
    ASSERT_TRUE(bad);
    EXPECT_FALSE(bad->hasConfig);
    EXPECT_EQ(bad->sspConfig.id, 0);
}

}  // namespace
