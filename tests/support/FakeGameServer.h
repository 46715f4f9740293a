#pragma once
// A game server for tests: installed as the client's transport while it lives, it records every
// request and answers each at once with the next queued answer for its command, else the reply set
// for it ({"status":"0"} unless told otherwise), else as unreachable or silent when told so. Replies
// still reach the caller through the main-thread queue, so a test runs a frame to deliver them.
#include <deque>
#include <map>
#include <set>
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
    // Answers the next request of the command with this, once, ahead of the standing reply.
    void Queue(const std::string& command, APIReply reply) { queued_[command].push_back(std::move(reply)); }
    void Unreachable(const std::string& command) { unreachable_.insert(command); }
    // Requests of the command are recorded and never answered.
    void Silent(const std::string& command) { silent_.insert(command); }
    // Requests of the command wait, unanswered, until the test answers them with Release.
    void Hold(const std::string& command) { held_.insert(command); }
    void Answer(const std::string& command) {
        unreachable_.erase(command);
        silent_.erase(command);
        held_.erase(command);
    }
    // Answers the oldest held request; false when none waits.
    bool Release(APIReply reply);
    int HeldCount() const { return static_cast<int>(waiting_.size()); }

    int Count(const std::string& command) const;
    // The last request of that command; null when none came.
    const APIPost* Last(const std::string& command) const;
    // Every request of that command, oldest first.
    std::vector<APIPost> All(const std::string& command) const;
    // The value of a form field, or "<absent>".
    static std::string Field(const APIPost& post, const std::string& name);

    std::vector<APIPost> posts;
    std::vector<double> postTimes;  // the game time of each request

private:
    std::map<std::string, std::string> replies_;
    std::map<std::string, std::deque<APIReply>> queued_;
    std::set<std::string> unreachable_, silent_, held_;
    std::deque<APIServerManager::Done> waiting_;
};

}  // namespace testsupport
