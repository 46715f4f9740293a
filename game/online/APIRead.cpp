/*
 * Turns the JSON records of server replies into typed rows. Each ReadRecord names its members in
 * one chain of APIFields calls, and every call returns the same reader, so a failure in one member
 * does not stop the later ones from being read. The final ok() tells whether all of them fitted.
 * The reader only refers to the JSON object, which must outlive the chain.
 */
#include "online/APIRead.h"

#include <charconv>
#include <cmath>
#include <limits>

const nlohmann::json* APIFields::Find(const char* key) const {
    // A record that is not an object yields no members. The constructor has already marked it bad,
    // so the chain runs through and changes nothing.
    if (!object_.is_object()) return nullptr;
    auto it = object_.find(key);
    if (it == object_.end() || it->is_null()) return nullptr;
    return &*it;
}

void APIFields::Fail(const char* key) {
    // Only the first failure is named; a record that is not an object keeps the constructor's
    // text.
    if (ok_) bad_ = key;
    ok_ = false;
}

// Tries the accepted kinds in turn. A value that fits is stored and returns at once; everything
// else, a boolean included, falls through to Fail with the field untouched.
APIFields& APIFields::Int(const char* key, int& out) {
    const nlohmann::json* v = Find(key);
    if (!v) return *this;
    constexpr long long lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    if (v->is_number_integer() || v->is_number_unsigned()) {
        // Unsigned values are compared as unsigned, because 18446744073709551615 read as a signed
        // number would become -1 and pass the range test. 3000000000 is refused as too large.
        if (v->is_number_unsigned() ? v->get<unsigned long long>() <= static_cast<unsigned long long>(hi)
                                    : (v->get<long long>() >= lo && v->get<long long>() <= hi)) {
            out = static_cast<int>(v->get<long long>());
            return *this;
        }
    } else if (v->is_number_float()) {
        const double d = v->get<double>();
        // 12.0 is stored as 12, while 12.5 is refused. The range is tested before the cast, since
        // casting a double that does not fit an int is undefined.
        if (std::isfinite(d) && d == std::floor(d) && d >= lo && d <= hi) {
            out = static_cast<int>(d);
            return *this;
        }
    } else if (v->is_string()) {
        const std::string& s = v->get_ref<const std::string&>();
        int value = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
        // The whole text must be consumed: "-5" reads as -5, but "12a" stops at the letter and is
        // refused, as are "+5", " 5" and an empty text. A number too large for an int sets the
        // error code.
        if (ec == std::errc() && end == s.data() + s.size() && !s.empty()) {
            out = value;
            return *this;
        }
    }
    Fail(key);
    return *this;
}

APIFields& APIFields::Text(const char* key, std::string& out) {
    const nlohmann::json* v = Find(key);
    if (!v) return *this;
    // 42 becomes "42" and true becomes "true"; an object or an array is refused.
    if (v->is_string()) out = v->get<std::string>();
    else if (v->is_number() || v->is_boolean()) out = v->dump();
    else Fail(key);
    return *this;
}

APIFields& APIFields::AnyText(const char* key, std::string& out) {
    const nlohmann::json* v = Find(key);
    // Never marks the reading bad. A nested object is stored as compact JSON text, so a member
    // sent as an object and one sent as already encoded text both end up as a string to be parsed
    // later.
    if (v) out = v->is_string() ? v->get<std::string>() : v->dump();
    return *this;
}

// When this answers false, the record may still be partly filled. ReadRecords then empties its
// whole list, while ReadRecordsSkippingBad drops just that row.
bool ReadRecord(const nlohmann::json& j, TeamData& o) {
    return APIFields(j)
        .Int("id", o.id).Text("name", o.name).Int("avatar_id", o.avatar_id).Text("avatar_url", o.avatar_url)
        .Int("type", o.type).Text("description", o.description).Int("member", o.member).Int("request", o.request)
        .Int("score", o.score).Int("owner_id", o.owner_id).Text("owner_name", o.owner_name)
        .Int("owner_avatar_id", o.owner_avatar_id).Text("owner_avatar_url", o.owner_avatar_url)
        .Int("total_help_boost", o.total_help_boost).Int("total_help_heart", o.total_help_heart)
        .Int("join_status", o.join_status).Int("require_star", o.require_star)
        .ok();
}

bool ReadRecord(const nlohmann::json& j, MemberData& o) {
    return APIFields(j)
        .Int("id", o.id).Text("name", o.name).Int("star", o.star).Int("avatar_id", o.avatar_id)
        .Text("avatar_url", o.avatar_url).Int("leader", o.leader).Int("boost_point", o.boost_point)
        .Int("heart_point", o.heart_point).Int("score", o.score).Int("team_id", o.team_id)
        .Int("avatar_frame", o.avatar_frame).Text("username", o.username).Int("rank", o.rank)
        .ok();
}

bool ReadRecord(const nlohmann::json& j, EmailData& o) {
    // The gift may arrive as an object or as text, so it is read with AnyText and cannot fail the
    // email.
    return APIFields(j)
        .Int("id", o.id).Text("title", o.title).Text("content", o.content).Text("time_send", o.time_send)
        .Text("sent_by", o.sent_by).Text("expire_time", o.expire_time).Int("email_type", o.email_type)
        .Int("is_read", o.is_read).AnyText("gift", o.gift).Text("tracking_location", o.tracking_location)
        .ok();
}

bool ReadRecord(const nlohmann::json& j, InfoFriends& o) {
    return APIFields(j)
        .Int("id", o.id).Text("name", o.name).Int("star", o.star).Int("level", o.level).Int("team_id", o.team_id)
        .Text("username", o.username).Int("avatar_id", o.avatar_id).Text("avatar_url", o.avatar_url)
        .Int("login_type", o.login_type)
        .ok();
}

bool ReadRecord(const nlohmann::json& j, ChangeProfileParam& o) {
    return APIFields(j)
        .Int("avatar_id", o.avatar_id).Text("avatar_url", o.avatar_url).Text("fullname", o.fullname)
        .Int("avatar_frame", o.avatar_frame)
        .ok();
}

bool ReadRecord(const nlohmann::json& j, GameRewardItem& o) {
    return APIFields(j)
        .Int("type", o.type).Int("quantity", o.quantity).Text("icon", o.icon).Int("weight", o.weight)
        .Int("resId", o.resId).Int("map_id", o.map_id).Int("key", o.key)
        .ok();
}

bool ReadRecord(const nlohmann::json& j, EventTournamentInfo& o) {
    return APIFields(j)
        .Int("id", o.id).Int("status", o.status).Text("time_to", o.time_to).Text("time_from", o.time_from)
        .AnyText("event_name", o.event_name).Int("max_user", o.max_user).Int("join_require", o.join_require)
        .Text("time_show_to", o.time_show_to)
        .ok();
}

// Every member is read with AnyText, so this is false only when the JSON is not an object.
bool ReadRecord(const nlohmann::json& j, EventRewardInfo& o) {
    return APIFields(j)
        .AnyText("rank1", o.rank1).AnyText("rank2", o.rank2).AnyText("rank3", o.rank3)
        .AnyText("rank_to7", o.rank_to7).AnyText("rank_to20", o.rank_to20)
        .ok();
}

bool ReadRecord(const nlohmann::json& j, DataItemLeaderBoard& o) {
    // The claimed mark must be a number or digits: 1 or "1" reads, but a JSON true fails the row.
    return APIFields(j)
        .Int("user_id", o.user_id).Int("score", o.score).Int("rank", o.rank).Int("is_claimed", o.is_claimed)
        .ok();
}

bool ReadRecord(const nlohmann::json& j, DataReward& o) {
    return APIFields(j).Int("user_id", o.user_id).Int("is_claimed", o.is_claimed).AnyText("reward_gift", o.reward_gift).ok();
}

bool ReadRecord(const nlohmann::json& j, EventUserData& o) {
    return APIFields(j)
        .Int("score", o.score).Int("rest_id", o.rest_id).Int("event_id", o.event_id).Int("is_first", o.is_first)
        .Int("unlocked", o.unlocked).Int("is_champions", o.is_champions)
        .ok();
}
