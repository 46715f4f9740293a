#pragma once
// One line of the team chat as the team socket carries it: a text or sticker line, a request for
// hearts or a booster, a join request or a notice.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/platform/DateTime.h"

enum class MESSAGE_TYPE : int {
    CHAT = -1,
    HEART = 0,
    BOOST = 1,
    GREEN_MSG = 2,
    YELLOW_MSG = 3,
    RED_MSG = 4,
    REQUEST_JOIN = 5,
    MEMBER_JOIN = 6,
    MEMBER_LEFT = 7,
    NEW_RESTAURANT = 8,
    UPGRADE_FULL = 9,
};

struct MessageData {
    std::string msg;
    int user_id = 0;
    std::string fullname;
    int avatar_id = 0;
    std::string avatar_url;
    int request_id = 0;
    int object_type = 0;
    int request_type = static_cast<int>(MESSAGE_TYPE::CHAT);
    int request_number = 0;
    int accepted_number = 0;
    std::string time_request;
    std::string time_expired;
    std::string accepted_users;
    int msg_error = 0;
    int sticker_id = 0;
    int sticker_cate = 0;
    int avatar_frame = 0;

    bool Is(MESSAGE_TYPE type) const { return request_type == static_cast<int>(type); }

    // The ids of the members who helped, as texts; empty when the field is empty or unreadable.
    std::vector<std::string> ParseAcceptedUsers() const;
    // Both share one cached time: the first of them asked on a line whose own field is set parses
    // it; an empty field leaves the earliest time and parses nothing.
    engine::DateTime GetExpiredTime();
    engine::DateTime GetExpiredTimeRequest();

    // Reads the socket's record; a key that is missing or of another kind keeps the default.
    static MessageData FromJson(const nlohmann::json& json);

private:
    engine::DateTime cachedTime_ = engine::DateTime::MinValue;
    bool timeParsed_ = false;
    engine::DateTime CachedTime(const std::string& field);
};
