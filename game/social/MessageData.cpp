/*
 * Builds a chat line from the socket's JSON and reads its packed fields on request. FromJson goes
 * key by key through the local Read, which leaves the default in place when a value does not fit.
 * The helpers' ids and the times stay as texts until asked for, and the time is then cached in the
 * line.
 */
#include "social/MessageData.h"

#include <nlohmann/json.hpp>

#include "core/util/DateTimeUtils.h"

namespace {

// A text field takes only a JSON string. A number field takes 12 or "12"; 12.5 is ignored, and a
// text that stoi refuses or that overflows throws before the assignment, so the field keeps its
// value.
template <class T>
void Read(const nlohmann::json& json, const char* key, T& field) {
    auto it = json.find(key);
    if (it == json.end()) return;
    if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string()) field = it->get<std::string>();
    } else {
        if (it->is_number_integer()) field = it->get<T>();
        else if (it->is_string()) {
            // The server writes some counts as texts.
            try {
                field = std::stoi(it->get<std::string>());
            } catch (...) {
            }
        }
    }
}

}  // namespace

MessageData MessageData::FromJson(const nlohmann::json& json) {
    MessageData m;
    if (!json.is_object()) return m;
    Read(json, "msg", m.msg);
    Read(json, "user_id", m.user_id);
    Read(json, "fullname", m.fullname);
    Read(json, "avatar_id", m.avatar_id);
    Read(json, "avatar_url", m.avatar_url);
    Read(json, "request_id", m.request_id);
    Read(json, "object_type", m.object_type);
    Read(json, "request_type", m.request_type);
    Read(json, "request_number", m.request_number);
    Read(json, "accepted_number", m.accepted_number);
    Read(json, "time_request", m.time_request);
    Read(json, "time_expired", m.time_expired);
    // This is a string that itself holds a JSON array; a plain array under the key would be
    // skipped.
    Read(json, "accepted_users", m.accepted_users);
    Read(json, "msg_error", m.msg_error);
    Read(json, "sticker_id", m.sticker_id);
    Read(json, "sticker_cate", m.sticker_cate);
    Read(json, "avatar_frame", m.avatar_frame);
    return m;
}

std::vector<std::string> MessageData::ParseAcceptedUsers() const {
    std::vector<std::string> users;
    if (accepted_users.empty()) return users;
    // With exceptions turned off, bad text gives a discarded value, which the array test below
    // turns into an empty list.
    const nlohmann::json list = nlohmann::json::parse(accepted_users, nullptr, false);
    if (!list.is_array()) return users;
    for (const auto& id : list) {
        // Ids come as texts or numbers, so ["7", 8] gives "7" and "8"; other kinds are skipped and
        // duplicates stay.
        if (id.is_string()) users.push_back(id.get<std::string>());
        else if (id.is_number_integer()) users.push_back(std::to_string(id.get<long long>()));
    }
    return users;
}

engine::DateTime MessageData::CachedTime(const std::string& field) {
    if (!timeParsed_ && !field.empty()) {
        DateTimeUtils::TryParseExact(field, cachedTime_);
        // Set whether or not the text parsed, so a bad text is tried only once.
        timeParsed_ = true;
    }
    return cachedTime_;
}

engine::DateTime MessageData::GetExpiredTime() { return CachedTime(time_expired); }
engine::DateTime MessageData::GetExpiredTimeRequest() { return CachedTime(time_request); }
