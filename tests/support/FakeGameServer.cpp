#include "support/FakeGameServer.h"

namespace testsupport {

FakeGameServer::FakeGameServer() {
    APIServerManager::SetTransport([this](const APIPost& post, APIServerManager::Done done) {
        posts.push_back(post);
        if (unreachable_.contains(post.command)) {
            done(false, "unreachable");
            return;
        }
        auto it = replies_.find(post.command);
        done(true, it == replies_.end() ? std::string(R"({"status":"0"})") : it->second);
    });
}

FakeGameServer::~FakeGameServer() { APIServerManager::SetTransport(nullptr); }

int FakeGameServer::Count(const std::string& command) const {
    int n = 0;
    for (const APIPost& post : posts) n += post.command == command;
    return n;
}

const APIPost* FakeGameServer::Last(const std::string& command) const {
    for (auto it = posts.rbegin(); it != posts.rend(); ++it)
        if (it->command == command) return &*it;
    return nullptr;
}

std::string FakeGameServer::Field(const APIPost& post, const std::string& name) {
    for (const auto& [key, value] : post.form)
        if (key == name) return value;
    return "<absent>";
}

}  // namespace testsupport
