// Compiled as C++17: the WebSocket library does not build under C++20.
#include "engine/net/WebSocketTransport.h"
#include "engine/net/WebSocketModule.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

#include <asio/ssl/host_name_verification.hpp>
#include <websocketpp/client.hpp>
#include <websocketpp/config/asio_client.hpp>
#include <websocketpp/config/asio_no_tls_client.hpp>

namespace engine::net {
namespace {

// Two threads meet here. The owner calls Send, Close and the destructor, while the handlers and
// the posted lambdas run on thread_ inside client_.run(). Sends and closes are posted to that
// loop, so they run there one after another, in the order they were posted.
template <class Config>
class Connection final : public WebSocketTransport {
public:
    using Client = websocketpp::client<Config>;

    Connection(const std::string& url, WebSocketCallbacks callbacks, double openTimeout, std::size_t maxBytes,
               bool tls, std::string host)
        : callbacks_(std::move(callbacks)) {
        client_.clear_access_channels(websocketpp::log::alevel::all);
        client_.clear_error_channels(websocketpp::log::elevel::all);
        client_.init_asio();
        // The TLS init handler takes part in the TLS config alone, so this branch must be dropped
        // at compile time for the plain one.
        if constexpr (std::is_same_v<Config, websocketpp::config::asio_tls_client>) {
            client_.set_tls_init_handler([host](websocketpp::connection_hdl) {
                auto ctx = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_client);
                ctx->set_default_verify_paths();
                ctx->set_verify_mode(asio::ssl::verify_peer);
                // verify_peer checks the certificate chain but not whom it was issued to; without
                // this callback a valid certificate for another host would pass.
                ctx->set_verify_callback(asio::ssl::host_name_verification(host));
                return ctx;
            });
        }
        (void)tls;
        // The handlers must be set before get_connection, which copies them from the client into
        // the new connection.
        client_.set_open_handler([this](websocketpp::connection_hdl) {
            opened_ = true;
            if (callbacks_.onOpen) callbacks_.onOpen();
        });
        client_.set_message_handler([this](websocketpp::connection_hdl, typename Client::message_ptr msg) {
            if (msg->get_opcode() != websocketpp::frame::opcode::text) return;
            if (callbacks_.onMessage) callbacks_.onMessage(msg->get_payload());
        });
        client_.set_fail_handler([this](websocketpp::connection_hdl hdl) { Ended(hdl, false); });
        client_.set_close_handler([this](websocketpp::connection_hdl hdl) { Ended(hdl, true); });

        websocketpp::lib::error_code ec;
        typename Client::connection_ptr con = client_.get_connection(url, ec);
        if (ec) {
            // No thread was started, so no callback can report this; the text waits in
            // failedAtStart_ for OpenWebSocketHere to read.
            failedAtStart_ = ec.message();
            return;
        }
        // Seconds become whole milliseconds: 2.5 gives 2500.
        con->set_open_handshake_timeout(static_cast<long>(openTimeout * 1000));
        con->set_max_message_size(maxBytes);
        hdl_ = con->get_handle();
        // connect queues the first work, so it comes before the thread starts: run() returns at
        // once when it finds nothing to do. hdl_ is likewise set before any posted lambda can read
        // it.
        client_.connect(con);
        thread_ = std::thread([this] {
            // An exception leaving a thread's function would end the whole program.
            try {
                client_.run();
            } catch (const std::exception& e) {
                if (!ended_.exchange(true) && callbacks_.onFail) callbacks_.onFail(e.what());
            }
        });
    }

    // The close is queued before the stop, so the loop begins the closing handshake and then quits
    // without waiting for the reply. The join comes before the members go, as the lambdas hold
    // `this`. Destroy the object from another thread than the connection's own, for a thread
    // cannot join itself. After a failed start there is no thread, and the posted work never runs.
    ~Connection() override {
        Close();
        client_.stop_perpetual();
        if (thread_.joinable()) {
            // A close that the peer never answers must not keep the game waiting.
            client_.get_io_service().post([this] { client_.stop(); });
            thread_.join();
        }
    }

    // The text is copied into the lambda, since the caller's string may be gone when the loop gets
    // to it. Errors land in ec and are dropped: a message sent before the connection has opened is
    // lost, not kept for later.
    void Send(const std::string& text) override {
        client_.get_io_service().post([this, text] {
            websocketpp::lib::error_code ec;
            client_.send(hdl_, text, websocketpp::frame::opcode::text, ec);
        });
    }

    void Close() override {
        // The first call posts the close; later ones, the destructor's among them, do nothing.
        if (closing_.exchange(true)) return;
        client_.get_io_service().post([this] {
            websocketpp::lib::error_code ec;
            client_.close(hdl_, websocketpp::close::status::normal, "", ec);
        });
    }

    const std::string& failedAtStart() const { return failedAtStart_; }

private:
    // Both ending handlers lead here, and the exchange lets the first one through, so the owner
    // hears of one end even if another follows.
    void Ended(websocketpp::connection_hdl hdl, bool closed) {
        if (ended_.exchange(true)) return;
        std::string reason;
        websocketpp::lib::error_code ec;
        if (auto con = client_.get_con_from_hdl(hdl, ec)) {
            reason = con->get_ec().message();
            if (closed && reason.empty()) reason = con->get_remote_close_reason();
        }
        if (closed && opened_) {
            if (callbacks_.onClose) callbacks_.onClose(reason);
        } else if (callbacks_.onFail) {
            callbacks_.onFail(reason);
        }
    }

    WebSocketCallbacks callbacks_;
    Client client_;
    websocketpp::connection_hdl hdl_;
    std::thread thread_;
    std::atomic<bool> opened_{false}, ended_{false}, closing_{false};
    std::string failedAtStart_;
};

std::string HostOf(const std::string& url) {
    const auto scheme = url.find("://");
    std::string rest = scheme == std::string::npos ? url : url.substr(scheme + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    // An IPv6 address holds colons of its own, so its brackets mark the end: in "[::1]:9001" the
    // ']' is at 4, and 3 characters from 1 give "::1".
    if (!rest.empty() && rest.front() == '[') return rest.substr(1, rest.find(']') - 1);
    return rest.substr(0, rest.find(':'));
}

}  // namespace

std::unique_ptr<WebSocketTransport> OpenWebSocketHere(const std::string& url, WebSocketCallbacks callbacks,
                                                      double openTimeoutSeconds, std::size_t maxMessageBytes) {
    const bool tls = url.rfind("wss://", 0) == 0;
    // Copied before callbacks is moved into the connection, because a failed start is reported
    // from here, on the calling thread.
    auto onFail = callbacks.onFail;
    std::string failed;
    std::unique_ptr<WebSocketTransport> out;
    if (tls) {
        auto c = std::make_unique<Connection<websocketpp::config::asio_tls_client>>(
            url, std::move(callbacks), openTimeoutSeconds, maxMessageBytes, true, HostOf(url));
        // Read before the move: the base pointer has no failedAtStart().
        failed = c->failedAtStart();
        out = std::move(c);
    } else {
        auto c = std::make_unique<Connection<websocketpp::config::asio_client>>(
            url, std::move(callbacks), openTimeoutSeconds, maxMessageBytes, false, HostOf(url));
        failed = c->failedAtStart();
        out = std::move(c);
    }
    if (!failed.empty()) {
        if (onFail) onFail(failed);
        return nullptr;
    }
    return out;
}

}  // namespace engine::net

// The module's table: a connection behind a plain handle, its callbacks turned into the caller's C
// functions.
struct GmSocket {
    std::unique_ptr<engine::net::WebSocketTransport> connection;
};

namespace {

GmSocket* OpenSocket(const char* url, const GmSocketEvents* events, double openTimeoutSeconds,
                     std::size_t maxMessageBytes) noexcept {
    // Copied, so the caller's struct may go once this returns; what context points to must live as
    // long as the connection.
    const GmSocketEvents e = *events;
    try {
        engine::net::WebSocketCallbacks callbacks;
        if (e.onOpen) callbacks.onOpen = [e] { e.onOpen(e.context); };
        if (e.onMessage) callbacks.onMessage = [e](std::string text) { e.onMessage(e.context, text.data(), text.size()); };
        if (e.onFail) callbacks.onFail = [e](std::string reason) { e.onFail(e.context, reason.c_str()); };
        if (e.onClose) callbacks.onClose = [e](std::string reason) { e.onClose(e.context, reason.c_str()); };
        auto socket = std::make_unique<GmSocket>();
        socket->connection = engine::net::OpenWebSocketHere(url, std::move(callbacks), openTimeoutSeconds, maxMessageBytes);
        // On null, onFail has already been called further down, so it is not called again here.
        // Otherwise the caller owns the handle and gives it back through destroy.
        return socket->connection ? socket.release() : nullptr;
    } catch (const std::exception& error) {
        if (e.onFail) e.onFail(e.context, error.what());
    } catch (...) {
        if (e.onFail) e.onFail(e.context, "the connection could not be set up");
    }
    return nullptr;
}

void SendText(GmSocket* socket, const char* text, std::size_t length) noexcept {
    try {
        socket->connection->Send(std::string(text, length));
    } catch (...) {  // out of memory: the message is lost, as on a broken line
    }
}

void CloseSocket(GmSocket* socket) noexcept {
    try {
        socket->connection->Close();
    } catch (...) {
    }
}

void DestroySocket(GmSocket* socket) noexcept { delete socket; }

// Filled by position, so the order must match the fields of GmWebSocketApi.
const GmWebSocketApi api = {GRILLMOOR_WEBSOCKET_API_VERSION, OpenSocket, SendText, CloseSocket, DestroySocket};

}  // namespace

// C linkage keeps the name unmangled, so it must stay equal to the text in
// GRILLMOOR_WEBSOCKET_ENTRY.
extern "C" __attribute__((visibility("default"))) const GmWebSocketApi* grillmoor_websocket_api(int version) {
    return version == GRILLMOOR_WEBSOCKET_API_VERSION ? &api : nullptr;
}
