#pragma once
// One WebSocket connection on a thread of its own, behind a plain interface: the unit that speaks
// it is compiled apart, so nothing else includes the WebSocket library. Callbacks run on the
// connection's thread; exactly one of onFail and onClose ends a connection.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace engine::net {

struct WebSocketCallbacks {
    std::function<void()> onOpen;
    std::function<void(std::string text)> onMessage;
    std::function<void(std::string reason)> onFail;   // never opened
    std::function<void(std::string reason)> onClose;  // was open
};

class WebSocketTransport {
public:
    virtual ~WebSocketTransport() = default;  // closes and joins the thread; no callback after it returns
    virtual void Send(const std::string& text) = 0;
    virtual void Close() = 0;
};

// ws:// or wss:// (the peer and its host name verified against the system's certificate store).
// Messages longer than maxMessageBytes end the connection.
std::unique_ptr<WebSocketTransport> OpenWebSocket(const std::string& url, WebSocketCallbacks callbacks,
                                                  double openTimeoutSeconds, std::size_t maxMessageBytes);

}  // namespace engine::net
