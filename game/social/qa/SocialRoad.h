#pragma once
// A tester's walk through the teams by taps, for two game instances on one game server: one creates
// a team, chats and asks it for lives; the other joins, reads the chat, answers and helps with a
// life; the first then reads the chat again and claims the life from its mail. Each walk prints one
// "road ..." line; QA builds only.
#include <string>

namespace engine {
class HeadlessDriver;
}

struct SocialRoad {
    // `role` is "create:TEAM", "join:TEAM" or "mail". 0 when the walk reached its end.
    static int Walk(engine::HeadlessDriver& driver, const std::string& role, double timeoutSeconds);
};
