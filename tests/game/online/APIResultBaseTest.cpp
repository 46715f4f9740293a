// The reply envelope: which replies count as success and what each member of a reply fills.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "online/APIResults.h"
#include "support/EngineTest.h"

namespace {

class Envelope : public testsupport::EngineTest {};

// One reply and the envelope expected from it. The flags object, array and dict only say whether
// dataResponse, dataJArray and msg_params_dict hold a value, not what is in them.
struct EnvelopeCase {
    const char* what;
    std::string reply;
    bool success;
    const char* status;
    bool object, array, dict;
    const char* msg;
    const char* log;  // a fragment of the error line, or "" for none
};

class EnvelopeCases : public Envelope, public ::testing::WithParamInterface<EnvelopeCase> {};

TEST_P(EnvelopeCases, ReadsTheMembersItCanAndLogsTheRest) {
    const EnvelopeCase& c = GetParam();
    auto result = APIResultBase::Parse(c.reply, "some_command");
    EXPECT_EQ(result->IsSucessRequest(), c.success);
    EXPECT_EQ(result->status, c.status);
    EXPECT_EQ(result->dataResponse.has_value(), c.object);
    EXPECT_EQ(result->dataJArray.has_value(), c.array);
    EXPECT_EQ(result->msg_params_dict.has_value(), c.dict);
    EXPECT_EQ(result->msg, c.msg);
    // A row without a fragment demands the opposite: that no error at all was captured.
    if (*c.log) EXPECT_TRUE(Logged(c.log)) << c.log;
    else EXPECT_FALSE(engine::Log::CapturedContains("", engine::LogLevel::Error));
}

// Builds a successful reply whose data is an array nested to the given depth: Nested(2) gives
// {"status":"0","data":[[]]}. The enclosing object adds one level of its own.
std::string Nested(int depth) { return R"({"status":"0","data":)" + std::string(depth, '[') + std::string(depth, ']') + "}"; }

// Success hangs on the status text being exactly "0": the number 0 is turned into that text, while
// "00" or a missing status fails. A later member that cannot be read does not undo the earlier
// ones, so "plain data stops before msg" logs an error and leaves msg empty, yet still succeeds on
// the status read first.
INSTANTIATE_TEST_SUITE_P(
    Replies, EnvelopeCases,
    ::testing::Values(
        EnvelopeCase{"number status", R"({"status":0})", true, "0", false, false, false, "", ""},
        EnvelopeCase{"text status", R"({"status":"0","msg":"ok"})", true, "0", false, false, false, "ok", ""},
        EnvelopeCase{"two zeros", R"({"status":"00"})", false, "00", false, false, false, "", ""},
        EnvelopeCase{"no status", R"({"data":{}})", false, "", true, false, false, "", ""},
        EnvelopeCase{"refusal", R"({"status":"3","msg":"no"})", false, "3", false, false, false, "no", ""},
        EnvelopeCase{"not json", "<html>busy</html>", false, "", false, false, false, "", "some_command: reply is not JSON"},
        EnvelopeCase{"an array", "[1,2]", false, "", false, false, false, "", "is not a JSON object"},
        EnvelopeCase{"array data keeps msg_params as text", R"({"status":"0","data":[1],"msg_params":"{\"a\":\"b\"}"})",
                     true, "0", false, true, false, "", ""},
        EnvelopeCase{"object data reads msg_params", R"({"status":"0","data":{"x":1},"msg_params":"{\"a\":\"b\"}"})",
                     true, "0", true, false, true, "", ""},
        EnvelopeCase{"plain data stops before msg", R"({"status":"0","data":5,"msg":"late"})", true, "0", false, false,
                     false, "", "\"data\" is neither an object nor an array"},
        EnvelopeCase{"msg_params of no object", R"({"status":"0","data":{},"msg":"m","msg_params":"[1]"})", true, "0",
                     true, false, false, "m", "APIResultBase Parse"},
        EnvelopeCase{"object status", R"({"status":{"a":1}})", false, "", false, false, false, "", "\"status\" is neither"},
        EnvelopeCase{"too deep", Nested(40), false, "", false, false, false, "", "nested deeper than"},
        EnvelopeCase{"deep within the limit", Nested(20), true, "0", false, true, false, "", ""}),
    [](const auto& info) {
        std::string name;
        // Parameterised test names allow only letters, digits and underscores, so "two zeros"
        // becomes two_zeros. Descriptions must stay distinct after this, since duplicate names are
        // rejected. The cast is needed because isalnum is undefined for negative char values.
        for (char ch : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST_F(Envelope, AHugeReplyIsRefusedUnread) {
    // The filler alone is as long as the limit, so the JSON around it takes the reply over,
    // whatever the limit is. The status is "0", so the reply would count as a success if it were
    // read.
    std::string reply = R"({"status":"0","msg":")" + std::string(APIResultBase::MaxReplyBytes, 'x') + "\"}";
    auto result = APIResultBase::Parse(reply, "user_sync_data");
    EXPECT_FALSE(result->IsSucessRequest());
    EXPECT_TRUE(result->msg.empty());
    EXPECT_TRUE(Logged("user_sync_data: reply of"));
}

TEST_F(Envelope, TheCommandChoosesTheResultClass) {
    // typeid of the dereferenced result gives its dynamic class. The body is an empty object
    // throughout, so the command alone makes the difference; unknown commands and the empty one
    // end in the base class.
    EXPECT_EQ(typeid(*APIResultBase::Parse("{}", "user_login_by_cloud_username")), typeid(APILoginResult));
    EXPECT_EQ(typeid(*APIResultBase::Parse("{}", "user_sync_data")), typeid(APIPushDataResult));
    EXPECT_EQ(typeid(*APIResultBase::Parse("{}", "team_info_get_list")), typeid(APITeamInfoGetListResult));
    EXPECT_EQ(typeid(*APIResultBase::Parse("{}", "event_ft_get_leaderboard_final")), typeid(APIGetEventLeaderBFinalResult));
    for (const char* plain : {"friend_get_all", "user_update_version", "email_user_claim_force_set", "no_such_command", ""})
        EXPECT_EQ(typeid(*APIResultBase::Parse("{}", plain)), typeid(APIResultBase)) << plain;
}

}  // namespace
