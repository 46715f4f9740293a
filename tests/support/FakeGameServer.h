#pragma once
// A game server for tests: installed as the client's transport while it lives, it records every
// request and answers each at once with the reply set for its command ({"status":"0"} unless told
// otherwise), or as unreachable. Replies still reach the caller through the main-thread queue, so a
// test runs a frame to deliver them.
#include <map>
#include <string>
#include <vector>

#include "online/APIServerManager.h"

namespace testsupport {

class FakeGameServer {
public:
    FakeGameServer();
    ~FakeGameServer();
    FakeGameServer(const FakeGameServer&) = delete;
    FakeGameServer& operator=(const FakeGameServer&) = delete;

    void Reply(const std::string& command, std::string body) { replies_[command] = std::move(body); }
    void Unreachable(const std::string& command) { unreachable_[command] = true; }

    int Count(const std::string& command) const;
    // The last request of that command; null when none came.
    const APIPost* Last(const std::string& command) const;
    // The value of a form field, or "<absent>".
    static std::string Field(const APIPost& post, const std::string& name);

    std::vector<APIPost> posts;

private:
    std::map<std::string, std::string> replies_;
    std::map<std::string, bool> unreachable_;
};

}  // namespace testsupport
