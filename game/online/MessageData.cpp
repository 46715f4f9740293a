/*
 * Converts a chat line between JSON and its fields, and parses the text fields that hold more than
 * plain text: the helpers' ids and the times. Read and ToJson use the same member names, so a
 * field added to one belongs in the other as well. The time getters are not const because they
 * fill a cache inside the line.
 */
#include "online/MessageData.h"

#include <nlohmann/json.hpp>

#include "core/util/DateTimeUtils.h"
#include "online/APIRead.h"
#include "engine/core/JsonParse.h"

std::vector<std::string> MessageData::ParseAcceptedUsers() const {
    std::vector<std::string> out;
    if (accepted_users.empty()) return out;
    const nlohmann::json j = engine::ParseJson(accepted_users);
    if (!j.is_array()) return out;
    // Texts are kept, integers become texts and other kinds are skipped: ["12", 7, null] gives
    // "12" and "7".
    for (const auto& v : j) {
        if (v.is_string()) out.push_back(v.get<std::string>());
        else if (v.is_number_integer()) out.push_back(std::to_string(v.get<long long>()));
    }
    return out;
}

// The first non-empty field decides the result for both getters: after GetExpiredTimeRequest has
// parsed time_request, GetExpiredTime returns that same time. An empty field leaves the flag down,
// so a later call can still parse. The flag goes up even when parsing fails, so an unreadable text
// is not tried again.
engine::DateTime MessageData::CachedTime(const std::string& field) {
    if (!timeParsed_ && !field.empty()) {
        DateTimeUtils::TryParseExact(field, cachedTime_);
        timeParsed_ = true;
    }
    return cachedTime_;
}

engine::DateTime MessageData::GetExpiredTime() { return CachedTime(time_expired); }
engine::DateTime MessageData::GetExpiredTimeRequest() { return CachedTime(time_request); }

// Fields are written straight into `o` as the chain runs, so a caller that gets false should not
// treat `o` as untouched.
bool MessageData::Read(const nlohmann::json& j, MessageData& o) {
    return APIFields(j)
        .Text("msg", o.msg).Int("user_id", o.user_id).Text("fullname", o.fullname).Int("avatar_id", o.avatar_id)
        .Text("avatar_url", o.avatar_url).Int("request_id", o.request_id).Int("object_type", o.object_type)
        .Int("request_type", o.request_type).Int("request_number", o.request_number)
        .Int("accepted_number", o.accepted_number).Text("time_request", o.time_request)
        .Text("time_expired", o.time_expired).AnyText("accepted_users", o.accepted_users)
        .Int("msg_error", o.msg_error).Int("sticker_id", o.sticker_id).Int("sticker_cate", o.sticker_cate)
        .Int("avatar_frame", o.avatar_frame)
        .ok();
}

// accepted_users goes out as one JSON string that itself contains an array, not as a nested array,
// and request_type goes out as its number, -1 for a chat line.
nlohmann::json MessageData::ToJson() const {
    return nlohmann::json{{"msg", msg},
                          {"user_id", user_id},
                          {"fullname", fullname},
                          {"avatar_id", avatar_id},
                          {"avatar_url", avatar_url},
                          {"request_id", request_id},
                          {"object_type", object_type},
                          {"request_type", request_type},
                          {"request_number", request_number},
                          {"accepted_number", accepted_number},
                          {"time_request", time_request},
                          {"time_expired", time_expired},
                          {"accepted_users", accepted_users},
                          {"msg_error", msg_error},
                          {"sticker_id", sticker_id},
                          {"sticker_cate", sticker_cate},
                          {"avatar_frame", avatar_frame}};
}
