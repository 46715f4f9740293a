/*
 * Sends game-server requests and brings their replies back to the main thread. SendPostAPI wraps
 * the caller's handlers in one done callback and gives it to the replacement transport if one is
 * set, otherwise to the web transport. Whatever answers, the callback queues a main-thread task
 * that checks the host and then lets Complete choose between failure and a parsed result. The
 * replacement transport and the web requests in flight are kept in function-local statics, which
 * an engine reset clears.
 */
#include "online/APIExtensions.h"

#include <exception>
#include <map>

#include "core/state/GameSetting.h"
#include "engine/loop/Engine.h"
#include "engine/loop/MainThread.h"
#include "engine/net/Http.h"
#include "engine/platform/Log.h"
#include "online/APIConstants.h"

namespace {

// Requests on the wire, kept alive until they answer.
std::map<int, std::unique_ptr<engine::HttpRequest>>& InFlight() {
    static std::map<int, std::unique_ptr<engine::HttpRequest>> requests;
    return requests;
}

void PostOverWeb(const APIPost& post, APIExtensions::Done done) {
    // Answers at once with code 0, which Complete treats as a failure. Under SendPostAPI the
    // handler still runs later, because its done callback only queues the work.
    if (GameSetting::SERVER_API_BASE_URL.empty()) {
        done(APIReply::Failed(0, "no game server configured"));
        return;
    }
    // Ids are not reused after a reset, so a late erase for an old request finds nothing instead
    // of releasing a newer one.
    static int nextId = 0;
    const int id = ++nextId;
    engine::HttpOptions options;
    options.url = GameSetting::SERVER_API_BASE_URL + post.command;
    options.method = engine::HttpMethod::Post;
    options.form = post.form;
    options.timeoutSeconds = APIConstants::REQUEST_TIME_OUT;
    options.headers = {{"Accept", "application/json"}};
    options.holdsHeadlessClock = true;
    auto request = engine::Http::Send(std::move(options), [id, done](engine::HttpRequest& r) {
        APIReply reply;
        reply.code = r.responseCode;
        reply.error = r.error;
        // The body is moved out of the request, so nothing may read the request's text after this.
        reply.body = std::move(r.text);
        // The request is released after this callback returns, never inside it.
        engine::MainThread::Post([id] { InFlight().erase(id); });
        done(std::move(reply));
    });
    // A request that finished inside Send is not stored; it is released when this function
    // returns.
    if (request && !request->isDone) InFlight()[id] = std::move(request);
}

APIExtensions::Transport& Current() {
    static APIExtensions::Transport transport;
    static const bool hooked = [] {
        engine::Engine::AddResetListener([] {
            Current() = nullptr;
            InFlight().clear();
        });
        return true;
    }();
    (void)hooked;
    return transport;
}

// Any code but 200 fails, and so does a 200 with an empty body. In that last case the failure
// handler receives code 200 and an empty error text.
bool TransportSucceeded(const APIReply& reply) { return reply.error.empty() && !reply.body.empty() && reply.code == 200; }

// The post routine's end, on the main thread.
void Complete(const std::string& protocol, const APIReply& reply, const APIExtensions::OnSuccess& onSuccess,
              const APIExtensions::OnFailed& onFailed) {
    const std::string source = protocol.empty() ? std::string("(base address)") : protocol;
    if (!TransportSucceeded(reply)) {
        engine::Log::Info("APIServerManager: " + source + " failed with code " + std::to_string(reply.code) +
                          (reply.error.empty() ? std::string() : ": " + reply.error));
        if (onFailed) {
            // An exception from a handler is logged here so that it does not escape into the
            // main-thread queue.
            try {
                onFailed(reply.code, reply.error);
            } catch (const std::exception& e) {
                engine::Log::Error("APIServerManager: " + source + " failure handler threw: " + e.what());
            }
        }
        return;
    }
    try {
        // Parsing is inside the try as well, so a body that makes it throw is logged and neither
        // handler runs.
        std::unique_ptr<APIResultBase> result = APIResultBase::Parse(reply.body, protocol);
        // Neither handler runs for such a result, so a caller must not rely on one of them to end
        // a wait.
        if (!result->ReachesCallback()) return;
        // The result is destroyed when this function returns, so a handler must copy what it wants
        // to keep.
        if (onSuccess) onSuccess(*result);
    } catch (const std::exception& e) {
        engine::Log::Error("APIServerManager: " + source + " reply handler threw: " + e.what());
    }
}

}  // namespace

void APIExtensions::SendPostAPI(engine::Behaviour* host, const std::string& protocol, const APIBase::Form& form,
                                OnSuccess onSuccess, OnFailed onFailed) {
    engine::Handle<engine::Behaviour> owner(host);
    // A handle made from null and one whose host was destroyed both test false. This flag tells
    // them apart, so a request sent without a host still gets its reply.
    const bool hosted = host != nullptr;
    APIPost post{protocol, form};
    // Replies always come back through the main-thread queue, never inside the caller's own call,
    // whichever thread the transport answers on.
    Done done = [protocol, owner, hosted, onSuccess = std::move(onSuccess),
                 onFailed = std::move(onFailed)](APIReply reply) {
        engine::MainThread::Post([protocol, owner, hosted, reply = std::move(reply), onSuccess, onFailed] {
            // Tested when the queued task runs, so a host destroyed between the reply's arrival
            // and this moment is also caught.
            if (hosted && !owner) return;  // the host's routines ended with it
            Complete(protocol, reply, onSuccess, onFailed);
        });
    };
    // A copy, so a transport that replaces itself while posting stays alive for this call.
    Transport transport = Current();
    if (transport) transport(post, std::move(done));
    else PostOverWeb(post, std::move(done));
}

void APIExtensions::SendPostAPI(engine::Behaviour* host, const APIBase& request, OnSuccess onSuccess, OnFailed onFailed) {
    SendPostAPI(host, request.protocol(), request.GetPostData(), std::move(onSuccess), std::move(onFailed));
}

// Hands the raw reply straight to the given callback, with no main-thread hop, host check or
// parsing of its own.
void APIExtensions::PostOverHttp(const APIPost& post, Done done) { PostOverWeb(post, std::move(done)); }

void APIExtensions::SetTransport(Transport transport) { Current() = std::move(transport); }

bool APIExtensions::HasServer() { return static_cast<bool>(Current()) || !GameSetting::SERVER_API_BASE_URL.empty(); }
