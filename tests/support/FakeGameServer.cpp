/*
 * Replaces the client's transport with a lambda that records each post and picks its answer by
 * command. Hold is checked first, then the queue, silence, unreachability and the standing reply.
 */
#include "support/FakeGameServer.h"

#include "engine/loop/Time.h"

namespace testsupport {

FakeGameServer::FakeGameServer() {
    APIServerManager::SetTransport([this](const APIPost& post, APIServerManager::Done done) {
        // Recorded before any answer is chosen, so held and silent requests also show up in Count,
        // Last and All.
        posts.push_back(post);
        postTimes.push_back(engine::Time::timeAsDouble);
        // A held request leaves its command's queued answers untouched for later requests.
        if (held_.contains(post.command)) {
            waiting_.push_back(std::move(done));
            return;
        }
        if (auto q = queued_.find(post.command); q != queued_.end() && !q->second.empty()) {
            APIReply reply = std::move(q->second.front());
            // Popped before the callback runs, so a request posted from inside it would get the
            // next queued answer.
            q->second.pop_front();
            done(std::move(reply));
            return;
        }
        if (silent_.contains(post.command)) return;
        if (unreachable_.contains(post.command)) {
            done(APIReply::Failed(0, "unreachable"));
            return;
        }
        auto it = replies_.find(post.command);
        done(APIReply::Ok(it == replies_.end() ? std::string(R"({"status":"0"})") : it->second));
    });
}

// Held requests of all commands share one line, so the oldest is answered whatever its command.
bool FakeGameServer::Release(APIReply reply) {
    if (waiting_.empty()) return false;
    APIServerManager::Done done = std::move(waiting_.front());
    waiting_.pop_front();
    done(std::move(reply));
    return true;
}

// The transport captures this object, so it must be removed before the object goes.
FakeGameServer::~FakeGameServer() { APIServerManager::SetTransport(nullptr); }

int FakeGameServer::Count(const std::string& command) const {
    int n = 0;
    for (const APIPost& post : posts) n += post.command == command;
    return n;
}

// The pointer refers into posts, and a later request can make the vector reallocate and leave it
// dangling.
const APIPost* FakeGameServer::Last(const std::string& command) const {
    for (auto it = posts.rbegin(); it != posts.rend(); ++it)
        if (it->command == command) return &*it;
    return nullptr;
}

std::vector<APIPost> FakeGameServer::All(const std::string& command) const {
    std::vector<APIPost> out;
    for (const APIPost& post : posts)
        if (post.command == command) out.push_back(post);
    return out;
}

std::string FakeGameServer::Field(const APIPost& post, const std::string& name) {
    for (const auto& [key, value] : post.form)
        if (key == name) return value;
    return "<absent>";
}

}  // namespace testsupport
