/*
 * Reads the members of each typed result and maps command names to result classes. Each Parse runs
 * the envelope reader first, then works from dataResponse when its command needs an object or from
 * dataJArray when it needs an array. Single records are mostly read into a local and stored only
 * when the whole read succeeded, while the login and push results and the record maps are filled
 * in place and can keep a part. Parsing can also act on the game: a login reply sets the tester
 * switch, and the two racing replies pass their data to EventFeeds.
 */
#include "online/APIResults.h"

#include <functional>
#include <unordered_map>

#include "core/state/GameSetting.h"
#include "core/util/Required.h"
#include "engine/platform/Log.h"
#include "online/APIRead.h"
#include "online/QaSwitches.h"
#include "online/EventFeeds.h"

namespace {

void LogBad(const std::string& source, const std::string& what) {
    engine::Log::Error(source + ": cannot read " + what);
}

// A member of "data" that holds the JSON text of a record (or, leniently, the record itself).
nlohmann::json Embedded(const nlohmann::json& object, const char* key, const std::string& source, bool& present) {
    // The flag separates two cases that both return a discarded value: absent or null leaves it
    // false and is no error, while a text that could not be parsed leaves it true, so that the
    // caller logs it.
    present = false;
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return nlohmann::json(nlohmann::json::value_t::discarded);
    present = true;
    if (!it->is_string()) return *it;
    // The inner text passes the size and depth limits again by itself, since in the outer reply it
    // counted as one string. The log name becomes, for example, "team_me mem".
    return APIResultBase::ReadJson(it->get_ref<const std::string&>(), source + " " + key);
}

bool IsEmptyObjectText(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) return false;
    // Only the exact text "{}" counts as empty; "{ }" with a space goes on to be read as a record.
    if (it->is_string()) return it->get_ref<const std::string&>() == "{}";
    return it->is_object() && it->empty();
}

}  // namespace

void APILoginResult::Parse(const std::string& json) {
    APIResultBase::Parse(json);
    if (!dataResponse) return;
    const nlohmann::json& d = *dataResponse;
    std::string serverText;
    APIFields f(d);
    // These fields go straight into the result. A bad one is only logged at the end of the method,
    // so the members read by then stay and the result is still used.
    f.Int("user_id", userId).Text("fullname", fullName).AnyText("all_data", allDatas).Int("need_pull", needPull)
        .Int("need_force_push", needForcePush).Int("show_choice_popup", showChoicePopup)
        .Text("sync_last_time", syncLastTime).Int("need_create_new_device", needCreateNewDeviceId)
        .Int("is_first_login_cloud", firstLoginCloud).Int("relogin_cloud_as_new", reloginAsNew)
        .Int("avatar_id", avatar_id).Text("avatar_url", avatar_url).Text("server_time", serverText)
        .Text("ref_code", ref_code).Text("start_version", start_version).Int("avatar_frame", avatar_frame);
    if (d.contains("TestButton") && !d["TestButton"].is_null()) {
        // A reader of its own keeps a bad switch apart from the failure state of the main fields.
        // hasTestButton then tells a switch sent as 0, which turns the tester mode off, from one
        // that is missing, null or unreadable, which leaves the mode alone.
        APIFields test(d);
        hasTestButton = test.Int("TestButton", testbutton).ok();
        // Whoever reads a login reply, the tester switch it carries applies.
        if (hasTestButton) GameSetting::isUserTest = testbutton != 0;
#if GRILLMOOR_QA_TOOLS
        if (hasTestButton)
            Required<QaSwitches>::Get().SetTestButtons(testbutton != 0);
#endif
    }
    // Parsed into a local first, so a missing or unreadable time leaves serverTime at the device's
    // UTC time from when this result was made.
    engine::DateTime parsed;
    if (!serverText.empty() &&
        engine::DateTime::TryParseExact(serverText, "yyyy/MM/dd HH:mm:ss", engine::DateTimeKind::Utc, parsed))
        serverTime = parsed;
    if (!f.ok()) LogBad(source_, "login member " + f.bad());
}

void APIPushDataResult::Parse(const std::string& json) {
    APIResultBase::Parse(json);
    if (!dataResponse) return;
    APIFields f(*dataResponse);
    // Written in place as in the login result: a bad field is logged below and does not undo the
    // members already read.
    f.Int("show_choice_popup", showChoicePopup).Int("need_relogin", needReLogin).AnyText("all_data", allDatas)
        .Text("last_time_sync", lastTimeSync).Text("fullname", fullName).Int("avatar_id", avatarId);
    if (!f.ok()) LogBad(source_, "push member " + f.bad());
}

namespace {

// "data" as an object whose members each hold the JSON text of one record; reading stops at the
// first failure, keeping the records stored so far.
template <class Key, class T>
bool ReadRecordMap(const std::string& data, const std::optional<nlohmann::json>& object,
                   std::optional<std::map<Key, T>>& out, const std::string& source) {
    // Nothing to read counts as success and leaves the map unset, which is how IsNullData can tell
    // it from a map that was read. Data that is an array also returns here, as object is unset
    // then; a caller that must refuse it has to check for itself.
    if (data.empty() || data == "{}" || !object) return true;
    // From here on the map exists, even when the very first row fails and it stays empty.
    out.emplace();
    for (const auto& [name, value] : object->items()) {
        nlohmann::json row = value.is_string() ? APIResultBase::ReadJson(value.template get_ref<const std::string&>(), source) : value;
        // A row that is null, or whose text is "null", is left out without ending the reading.
        if (row.is_null()) continue;
        T record;
        if (row.is_discarded() || !ReadRecord(row, record)) return false;
        if constexpr (std::is_same_v<Key, int>) {
            int id = 0;
            // JSON member names are text, so the name is wrapped in a one-member object to let the
            // usual Int reader turn it into the id: the row named "12" is stored under 12. A name
            // that does not read as a number ends the reading. The temporary object lives until
            // the end of this condition, long enough for the call.
            if (!APIFields(nlohmann::json{{"k", name}}).Int("k", id).ok()) return false;
            (*out)[id] = std::move(record);
        } else {
            (*out)[name] = std::move(record);
        }
    }
    return true;
}

}  // namespace

void APIUserInfoGetListResult::Parse(const std::string& json) {
    APIResultBase::Parse(json);
    ReadRecordMap(data, dataResponse, memberData, source_);  // a failure is dropped silently
}

void APIUserInfoGetListFBResult::Parse(const std::string& json) {
    APIResultBase::Parse(json);
    // Keyed by the member names as they stand, with no conversion to a number. The return value is
    // not looked at, so rows stored before a failure remain.
    ReadRecordMap(data, dataResponse, _userInfoList, source_);
}

void APIUserUpdateResult::Parse(const std::string& json) {
    APIResultBase::Parse(json);
    if (!dataResponse) return;
    UpdateAvailableData record;
    APIFields f(*dataResponse);
    // This "status" is the member inside "data"; the envelope's own status stays in the result's
    // status field.
    if (f.Text("status", record.status).Text("version", record.version).ok()) datas = record;
    else LogBad(source_, "update record member " + f.bad());
}

void APIUserGetTimeResult::Parse(const std::string& json) {
    APIResultBase::Parse(json);
    if (!dataResponse) return;
    TimeServerGet record;
    APIFields f(*dataResponse);
    // The time is kept as the server's text and is not parsed here. datas stays unset when the
    // field fails, so test it before use.
    if (f.Text("time_server", record.time_server).ok()) datas = record;
    else LogBad(source_, "time record member " + f.bad());
}

void APIGetListEmailResult::Parse(const std::string& json) {
    APIResultBase::Parse(json);
    // A reply without an array ends here with datas empty, which looks the same as an empty
    // mailbox; the envelope status tells the two apart.
    if (!dataJArray) return;
    if (!ReadRecords<EmailData>(*dataJArray, datas)) LogBad(source_, "the mail list");
}

void APIHasMailResult::Parse(const std::string& json) {
    APIResultBase::Parse(json);
    if (!dataResponse) return;
    APIFields f(*dataResponse);
    // mailCount is also 0 when "data" is missing, so a 0 alone does not prove that the server
    // counted no mail.
    if (!f.Int("has_email", mailCount).ok()) LogBad(source_, "has_email");
}

void APIGetSeasonPassResult::Parse(const std::string& json) {
    APIResultBase::Parse(json);
    if (!dataResponse) return;
    // Read into a local so that one bad field leaves sspConfig at its defaults and hasConfig
    // false; a half-read configuration is never stored.
    SeasonPassConfig c;
    APIFields f(*dataResponse);
    f.Int("id", c.id).Int("id_ssp", c.id_ssp).Int("status", c.status).Int("id_bundle", c.id_bundle)
        .Text("link_download", c.link_download).Text("link_download_old_ver", c.link_download_old_ver)
        .Text("flag_download", c.flag_download).Text("link_ios_download", c.link_ios_download)
        .Text("time_to", c.time_to).Text("time_from", c.time_from).Text("version", c.version);
    if (!f.ok()) return;  // the season configuration ends silently on a bad field
    sspConfig = c;
    hasConfig = true;
}

void APIGetDataUserResult::Parse(const std::string& json) {
    APIResultBase::Parse(json);
    // On failure the profiles read before the bad row stay in the map, so a caller that needs the
    // full list must look at profilesRead and not only at whether profiles is set.
    if (!ReadRecordMap(data, dataResponse, profiles, source_)) {
        profilesRead = false;
        LogBad(source_, "the profiles");
    }
}

void APITeamMeResult::Parse(const std::string& json) {
    APIResultBase::Parse(json);
    if (!dataResponse) return;
    bool present = false;
    nlohmann::json team = Embedded(*dataResponse, "team_info", source_, present);
    // An absent team is no error and the members are still read. A team that is present but
    // unreadable ends the method, so the member list is then left unset too.
    if (present) {
        TeamData record;
        if (!team.is_discarded() && ReadRecord(team, record)) teamDatas = record;
        else return LogBad(source_, "team_info");
    }
    nlohmann::json members = Embedded(*dataResponse, "mem", source_, present);
    if (present) {
        std::vector<MemberData> list;
        // The list moves into the result only after the reader reports success; until then
        // memberDatas stays unset.
        if (!members.is_discarded() && ReadRecordsSkippingBad<MemberData>(members, list, source_, "mem")) memberDatas = std::move(list);
        else LogBad(source_, "mem");
    }
}

void APITeamGetInfoResult::Parse(const std::string& json) {
    // Calls the envelope reader directly and not the parent's Parse, which would read the same two
    // members in the other order and without the checks for an empty object.
    APIResultBase::Parse(json);
    if (!dataResponse) return;
    bool present = false;
    // An empty object in place of the members means there is no list to read: memberDatas stays
    // unset, nothing is logged and the team is still read.
    if (!IsEmptyObjectText(*dataResponse, "mem")) {
        nlohmann::json members = Embedded(*dataResponse, "mem", source_, present);
        if (present) {
            std::vector<MemberData> list;
            // The members come first here, so an unreadable list ends the method before the team
            // is read; in APITeamMeResult it is the other way round.
            if (!members.is_discarded() && ReadRecordsSkippingBad<MemberData>(members, list, source_, "mem"))
                memberDatas = std::move(list);
            else return LogBad(source_, "mem");
        }
    }
    // Skipping an empty object leaves teamDatas unset, so callers do not take a record of defaults
    // for a real team.
    if (!IsEmptyObjectText(*dataResponse, "team_info")) {
        nlohmann::json team = Embedded(*dataResponse, "team_info", source_, present);
        if (present) {
            TeamData record;
            if (!team.is_discarded() && ReadRecord(team, record)) teamDatas = record;
            else LogBad(source_, "team_info");
        }
    }
}

void APITeamListResult::Parse(const std::string& json) {
    APIResultBase::Parse(json);
    if (!dataJArray) return;
    // Shared by the offer, search and ranking results, which add nothing of their own. The reader
    // works directly on teamDatas, with no local list in between.
    if (!ReadRecordsSkippingBad<TeamData>(*dataJArray, teamDatas, source_, "the team list")) LogBad(source_, "the team list");
}

void APITeamInfoGetListResult::Parse(const std::string& json) {
    APIResultBase::Parse(json);
    // No teams, or no "data" at all, is a usable answer: teamDatas stays unset and the reply still
    // reaches its callback.
    if (data.empty() || data == "{}") return;
    // The object is checked before the map is read because ReadRecordMap would accept an array as
    // nothing to read. Here an array, even "[]", counts as unreadable, and ReachesCallback then
    // returns false.
    if (!dataResponse || !ReadRecordMap(data, dataResponse, teamDatas, source_)) {
        LogBad(source_, "the teams by id");
        readable_ = false;
    }
}

void APIGetEventInfoResult::Parse(const std::string& json) {
    APIResultBase::Parse(json);
    // An empty object is taken as no festival: the record stays unset and nothing is logged.
    if (!dataResponse || dataResponse->empty()) return;
    EventFoodFest fest;
    APIFields f(*dataResponse);
    if (f.Int("id", fest.id).Text("time_to", fest.time_to).Int("status", fest.status).Text("time_from", fest.time_from).ok())
        eventTournamentInfos = fest;
    else LogBad(source_, "festival member " + f.bad());
}

void APIGetEventTournament::Parse(const std::string& json) {
    APIResultBase::Parse(json);
    if (!dataJArray) return;
    if (!ReadRecords<EventTournamentInfo>(*dataJArray, eventTournamentInfos)) LogBad(source_, "the tournaments");
}

void APIGetEventRewardResult::Parse(const std::string& json) {
    APIResultBase::Parse(json);
    if (!dataResponse) return;
    EventRewardInfo info;
    // The table is stored only when the whole record reads, so a set eventRewardInfos is never a
    // partial one.
    if (ReadRecord(*dataResponse, info)) eventRewardInfos = info;
    else LogBad(source_, "the reward table");
}

void APIGetEventLeaderBResult::Parse(const std::string& json) {
    APIResultBase::Parse(json);
    std::vector<DataItemLeaderBoard> rows;
    // Unlike most readers here, this one does not return early on the wrong form: an object in
    // "data" is logged as unreadable rows, while a missing "data" passes silently. The final
    // leaderboard inherits the same reading.
    if (dataJArray && ReadRecordsSkippingBad<DataItemLeaderBoard>(*dataJArray, rows, source_, "the leaderboard rows"))
        itemLeaderboards = std::move(rows);
    else if (!data.empty()) LogBad(source_, "the leaderboard rows");
}

void APIGetUserRankResult::Parse(const std::string& json) {
    APIResultBase::Parse(json);
    if (!dataResponse) return;
    DataItemLeaderBoard row;
    // This command answers with a single row as an object, where the leaderboard itself comes as
    // an array of such rows.
    if (ReadRecord(*dataResponse, row)) itemLeaderboards = row;
    else LogBad(source_, "the player's row");
}

void APIEventGetUserDataResult::Parse(const std::string& json) {
    APIResultBase::Parse(json);
    if (!dataResponse) return;
    EventUserData row;
    if (ReadRecord(*dataResponse, row)) eventUserData = row;
    else LogBad(source_, "the event record");
}

void ApiEventRacingResult::Parse(const std::string& json) {
    APIResultBase::Parse(json);
    // The status is checked before "data", so an error reply that still carries a schedule cannot
    // change the race. An empty status also stops here, without the log line.
    if (!IsSucessRequest()) {
        if (!status.empty()) engine::Log::Info(source_ + ": status " + status + ", the race schedule stays as it was");
        return;
    }
    // An empty array is accepted as no schedule and must be tested before dataResponse, which is
    // unset for any array and would have it logged as an error.
    if (data == "[]") return;
    if (!dataResponse) return LogBad(source_, "the race schedule");
    EventRacingInfo info;
    APIFields f(*dataResponse);
    f.Int("id", info.id).AnyText("status", info.status).Text("time_to", info.time_to).Text("time_from", info.time_from)
        .Int("level_unlock", info.level_unlock).Int("time_leaderboard", info.time_leaderboard);
    // One bad field drops the whole schedule: neither eventRacingInfos nor the race store is
    // touched.
    if (!f.ok()) return LogBad(source_, "race schedule member " + f.bad());
    eventRacingInfos = info;
    // Reading the reply is what applies the schedule, so parsing the same reply text again hands
    // it over again.
    Required<EventFeeds>::Get().ApplyRacingSchedule(info);
}

void ApiNameUserResult::Parse(const std::string& json) {
    APIResultBase::Parse(json);
    if (!IsSucessRequest()) {
        if (!status.empty()) engine::Log::Info(source_ + ": status " + status + ", the bot names stay as they were");
        return;
    }
    // An empty list leaves the current pool in place instead of replacing it with nothing.
    if (data == "[]") return;
    if (!dataJArray) return LogBad(source_, "the bot names");
    std::vector<BotInfo> names;
    for (const nlohmann::json& item : *dataJArray) {
        BotInfo bot;
        APIFields f(item);
        // One bad entry gives up the whole list: with ten names and the seventh unreadable, the
        // six already read are dropped and the old pool stays.
        if (!f.Text("fullname", bot.fullname).ok()) return LogBad(source_, "bot name member " + f.bad());
        names.push_back(std::move(bot));
    }
    // The copy has to come before the move in the next statement; the other way round this result
    // would be left with a moved-from list.
    eventNameUser = names;
    Required<EventFeeds>::Get().SetRacingBots(std::move(names));
}

std::unique_ptr<APIResultBase> APIResultFactory::Make(const std::string& protocol) {
    using Maker = std::function<std::unique_ptr<APIResultBase>()>;
    // Built once, on the first call, and only read afterwards; the language makes that first
    // initialisation safe across threads.
    static const std::unordered_map<std::string, Maker> table = [] {
        std::unordered_map<std::string, Maker> t;
        // The null pointer passed as the second argument only tells the compiler which class R is;
        // it is never followed. A new command needs one more line below, and a name added twice
        // keeps the later class.
        auto add = [&t]<class R>(std::initializer_list<const char*> names, R*) {
            // The maker captures nothing and creates a fresh object on each call, so no two
            // replies share a result.
            for (const char* name : names) t[name] = [] { return std::unique_ptr<APIResultBase>(new R()); };
        };
        // Both login commands answer in the same form and share one class; the command name kept
        // in source_ still tells them apart in the log.
        add({"user_login_by_device_id", "user_login_by_cloud_username"}, static_cast<APILoginResult*>(nullptr));
        add({"user_sync_data"}, static_cast<APIPushDataResult*>(nullptr));
        add({"user_info_get_list"}, static_cast<APIUserInfoGetListResult*>(nullptr));
        add({"user_info_get_list_facebook"}, static_cast<APIUserInfoGetListFBResult*>(nullptr));
        add({"user_change_profile"}, static_cast<APIUserChangeProfileResult*>(nullptr));
        add({"user_get_update_version"}, static_cast<APIUserUpdateResult*>(nullptr));
        add({"config_get_time_server"}, static_cast<APIUserGetTimeResult*>(nullptr));
        add({"email_user_get"}, static_cast<APIGetListEmailResult*>(nullptr));
        add({"email_user_check_has_mail"}, static_cast<APIHasMailResult*>(nullptr));
        add({"email_user_read"}, static_cast<APIEmailReadResult*>(nullptr));
        add({"email_user_claim_gift"}, static_cast<APIUserClaimGiftResult*>(nullptr));
        add({"event_getall_config_ssp"}, static_cast<APIGetSeasonPassResult*>(nullptr));
        add({"user_data_get_list_id"}, static_cast<APIGetDataUserResult*>(nullptr));
        add({"team_me"}, static_cast<APITeamMeResult*>(nullptr));
        add({"team_get_info"}, static_cast<APITeamGetInfoResult*>(nullptr));
        add({"team_info_get_list"}, static_cast<APITeamInfoGetListResult*>(nullptr));
        add({"team_offer_join"}, static_cast<APITeamOfferJoinResult*>(nullptr));
        add({"team_create"}, static_cast<APICreateTeamResult*>(nullptr));
        add({"team_edit"}, static_cast<APITeamEditResult*>(nullptr));
        add({"team_join"}, static_cast<APITeamJoinResult*>(nullptr));
        add({"team_leave"}, static_cast<APITeamLeaveResult*>(nullptr));
        add({"team_request_cancel"}, static_cast<APITeamCancelResult*>(nullptr));
        add({"team_request_accept"}, static_cast<APITeamRequestAcceptResult*>(nullptr));
        add({"team_request_reject"}, static_cast<APITeamRequestRejectResult*>(nullptr));
        add({"team_search"}, static_cast<APITeamSearchResult*>(nullptr));
        add({"team_top_global"}, static_cast<APITeamTopGlobalResult*>(nullptr));
        add({"team_top_country"}, static_cast<APITeamTopCountryResult*>(nullptr));
        add({"event_fsc_get_event_info_this_week"}, static_cast<APIGetEventInfoResult*>(nullptr));
        add({"event_ft_get_current"}, static_cast<APIGetEventTournament*>(nullptr));
        add({"event_ft_get_leaderboard"}, static_cast<APIGetEventLeaderBResult*>(nullptr));
        add({"event_ft_get_leaderboard_final"}, static_cast<APIGetEventLeaderBFinalResult*>(nullptr));
        add({"event_ft_get_leaderboard_me"}, static_cast<APIGetUserRankResult*>(nullptr));
        add({"event_ft_get_reward"}, static_cast<APIGetEventRewardResult*>(nullptr));
        add({"event_ft_claiming_reward"}, static_cast<APISetUserClaimEventResult*>(nullptr));
        add({"event_ft_add_multi"}, static_cast<APISendScoreResult*>(nullptr));
        add({"event_racing_get_current"}, static_cast<ApiEventRacingResult*>(nullptr));
        add({"get_top_fullname_by_user_random"}, static_cast<ApiNameUserResult*>(nullptr));
        return t;
    }();
    auto it = table.find(protocol);
    // A command that is not in the table, such as "friend_get_all", gets the plain envelope, so
    // its status, message and data text can still be read. The result is never null, and
    // APIResultBase::Parse relies on that when it sets source_ without a check.
    return it == table.end() ? std::make_unique<APIResultBase>() : it->second();
}
