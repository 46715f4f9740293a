#pragma once
// Hearts between social-network friends: the data text of an app request, the reading of the
// player's app requests into asks and gifts, and the accepting of gifts. A gift pays one heart
// when the social network confirms the delete of its request, once per request, and hearts never
// pass the maximum.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/rows/RequetsInfo.h"

enum class TypeRequest { SEND = 0, ASK = 1 };

struct FBAppRequestInfo {
    std::string type;
    std::string userId;
    std::string ToJson() const;
};

namespace FriendLives {

inline constexpr const char* AskLives = "ask_lives";
inline constexpr const char* SendLives = "send_lives";

// The app requests of one kind in a graph answer of "/me/apprequests", by request id. An entry that
// cannot be read ends the walk; the ones before it stay.
std::map<std::string, RequetsInfo> ReadRequests(const std::string& rawAnswer, const std::string& type,
                                                const std::string& message, const std::string& btnName);

int HeartsHeld();
int MaxHearts();
// Whether this request already paid its heart in this run.
bool WasCredited(const std::string& requestId);

// Deletes the gift's request; on the network's "success" one heart, once per request, never past
// the maximum. `done` receives whether the request is gone.
void AcceptGift(const std::string& requestId, std::function<void(bool deleted)> done);

// Sends one app request of `type` to `to`; `done` receives the ids the network reported, none when
// the dialog failed or was cancelled.
void SendRequest(const std::string& type, const std::string& title, const std::vector<std::string>& to,
                 std::function<void(const std::optional<std::vector<std::string>>&)> done);

}  // namespace FriendLives
