#include "online/APIServerManager.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Registry.h"
#include "engine/loop/Engine.h"
#include "engine/loop/MainThread.h"
#include "engine/platform/Log.h"

REGISTER_COMPONENT(APIServerManager);

namespace {

void NoServer(const APIPost&, const APIServerManager::Done& done) { done(false, "no game server configured"); }

APIServerManager::Transport& CurrentTransport() {
    static APIServerManager::Transport transport = NoServer;
    static const bool hooked = [] {
        engine::Engine::AddResetListener([] { CurrentTransport() = NoServer; });
        return true;
    }();
    (void)hooked;
    return transport;
}

// Runs on the main thread with what the transport delivered.
void Deliver(const std::string& command, const std::shared_ptr<APIResultBase>& result, bool received,
             const std::string& body, const APIServerManager::OnSuccess& onSuccess,
             const APIServerManager::OnFailed& onFailed) {
    std::string error;
    if (!received) {
        error = body.empty() ? "no reply" : body;
    } else {
        const nlohmann::json reply = nlohmann::json::parse(body, nullptr, /*allow_exceptions*/ false);
        if (reply.is_discarded() || !result->Read(reply)) error = "unreadable reply";
    }
    if (error.empty()) {
        if (onSuccess) onSuccess(*result);
        return;
    }
    engine::Log::Info("APIServerManager: " + command + " failed: " + error);
    if (onFailed) onFailed(error);
}

}  // namespace

void APIServerManager::DoLogin() {
    if (!enabled()) return;
    isCallLogin = true;
    ++loginCallCount_;
}

void APIServerManager::SetTransport(Transport transport) {
    CurrentTransport() = transport ? std::move(transport) : Transport(NoServer);
}

bool APIServerManager::HasServer() {
    using Plain = void (*)(const APIPost&, const Done&);
    const Plain* fn = CurrentTransport().target<Plain>();
    return !(fn && *fn == &NoServer);
}

void APIServerManager::SendPostAPI(const APIBase& request, OnSuccess onSuccess, OnFailed onFailed) {
    APIPost post{request.command(), request.form()};
    std::shared_ptr<APIResultBase> result = request.MakeResult();
    // Replies always come back through the main-thread queue, never inside the caller's own call,
    // whichever thread the transport answers on.
    Done done = [command = post.command, result, onSuccess = std::move(onSuccess),
                 onFailed = std::move(onFailed)](bool received, std::string body) {
        engine::MainThread::Post([command, result, received, body = std::move(body), onSuccess, onFailed] {
            Deliver(command, result, received, body, onSuccess, onFailed);
        });
    };
    // A copy, so a transport that replaces itself while posting stays alive for this call.
    Transport transport = CurrentTransport();
    transport(post, std::move(done));
}
