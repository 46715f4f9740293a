#pragma once
// One line of the team chat as the team socket carries it: a text or sticker line, a request for
// lives or a booster, a request to join, or a notice. The field names are its JSON members.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/platform/DateTime.h"

enum class MESSAGE_TYPE {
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
    std::string accepted_users;  // a JSON array of the helpers' ids, written as texts
    int msg_error = 0;
    int sticker_id = 0;
    int sticker_cate = 0;
    int avatar_frame = 0;

    MESSAGE_TYPE Type() const { return static_cast<MESSAGE_TYPE>(request_type); }
    bool Is(MESSAGE_TYPE type) const { return request_type == static_cast<int>(type); }

    // The helpers' ids; an empty or unreadable field gives none.
    std::vector<std::string> ParseAcceptedUsers() const;
    // Both share one cached time, parsed from the first non-empty field asked for; until then the
    // earliest time. The chat asks chat lines for the writing time and requests for the expiry.
    engine::DateTime GetExpiredTime();
    engine::DateTime GetExpiredTimeRequest();

    // Reads a line from a JSON object; false when it is not an object or a member is of the wrong
    // kind (the members read so far stay).
    static bool Read(const nlohmann::json& j, MessageData& out);
    nlohmann::json ToJson() const;

    // Kept by the client beside the fields above and never sent.
    engine::DateTime cachedTime_ = engine::DateTime::MinValue;
    bool timeParsed_ = false;

private:
    engine::DateTime CachedTime(const std::string& field);
};
