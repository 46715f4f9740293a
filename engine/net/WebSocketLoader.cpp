// Opens the WebSocket module beside the program when the first connection is made, so a run that
// never talks to the team does not load TLS.
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "engine/net/WebSocketModule.h"
#include "engine/net/WebSocketTransport.h"
#include "engine/platform/LazyLibrary.h"
#include "engine/platform/Log.h"

namespace engine::net {
namespace {

// The static is initialised once, even with several threads calling. A null result is kept as
// well, so a failed load is not tried again in this process.
const GmWebSocketApi* Api() {
    static const GmWebSocketApi* const api = OpenModuleTable<GmWebSocketApi>(
        "the team socket", "libgrillmoor_websocket.so", GRILLMOOR_WEBSOCKET_ENTRY, GRILLMOOR_WEBSOCKET_API_VERSION);
    return api;
}

// The game's side of one connection: the callbacks stay here, the module calls them through plain
// functions, and nothing the game throws reaches the module's thread.
class ModuleConnection final : public WebSocketTransport {
public:
    explicit ModuleConnection(WebSocketCallbacks callbacks) : callbacks_(std::move(callbacks)) {}

    ~ModuleConnection() override {
        // Runs before callbacks_ is destroyed, since members outlive the destructor's body, so a
        // callback arriving during destroy still finds its function.
        if (socket_) Api()->destroy(socket_);
    }

    bool Open(const std::string& url, double openTimeoutSeconds, std::size_t maxMessageBytes) {
        // The module gets this as its context, so the object must stay at one address while the
        // socket exists; OpenWebSocket makes it on the heap.
        const GmSocketEvents events{this, OnOpen, OnMessage, OnFail, OnClose};
        socket_ = Api()->open(url.c_str(), &events, openTimeoutSeconds, maxMessageBytes);
        return socket_ != nullptr;
    }

    // Needs a non-null socket_, which holds because OpenWebSocket hands out a connection only
    // after Open succeeded.
    void Send(const std::string& text) override { Api()->send(socket_, text.data(), text.size()); }
    void Close() override { Api()->close(socket_); }

private:
    // The module calls in through plain function pointers, which an exception must not cross, so
    // each one is caught and logged here.
    template <class F>
    static void Guarded(const char* what, F&& f) noexcept {
        try {
            f();
        } catch (const std::exception& e) {
            Log::Error(std::string("the team socket's ") + what + " handler failed: " + e.what());
        } catch (...) {
            Log::Error(std::string("the team socket's ") + what + " handler failed");
        }
    }
    static ModuleConnection& Self(void* context) { return *static_cast<ModuleConnection*>(context); }
    static void OnOpen(void* context) {
        Guarded("open", [&] {
            if (auto& f = Self(context).callbacks_.onOpen) f();
        });
    }
    static void OnMessage(void* context, const char* text, size_t length) {
        Guarded("message", [&] {
            // Built from pointer and length, so the text may hold zero bytes and the handler gets
            // its own copy.
            if (auto& f = Self(context).callbacks_.onMessage) f(std::string(text, length));
        });
    }
    static void OnFail(void* context, const char* reason) {
        Guarded("failure", [&] {
            if (auto& f = Self(context).callbacks_.onFail) f(reason);
        });
    }
    static void OnClose(void* context, const char* reason) {
        Guarded("close", [&] {
            if (auto& f = Self(context).callbacks_.onClose) f(reason);
        });
    }

    WebSocketCallbacks callbacks_;
    GmSocket* socket_ = nullptr;
};

}  // namespace

std::unique_ptr<WebSocketTransport> OpenWebSocket(const std::string& url, WebSocketCallbacks callbacks,
                                                  double openTimeoutSeconds, std::size_t maxMessageBytes) {
    if (!Api()) {
        // Called on the caller's own thread before this function returns, so the handler must not
        // take a lock the caller holds.
        if (callbacks.onFail) callbacks.onFail("no WebSocket module");
        return nullptr;
    }
    auto connection = std::make_unique<ModuleConnection>(std::move(callbacks));
    // The unopened object is destroyed here; its socket_ is null, so the module's destroy is not
    // called.
    if (!connection->Open(url, openTimeoutSeconds, maxMessageBytes)) return nullptr;
    return connection;
}

}  // namespace engine::net
