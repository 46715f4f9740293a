#pragma once
// A socket.io client over WebSocket only, in the default namespace: Engine.IO 4 (socket.io 3 and
// later) by default, 3 as a setting; heartbeats, reconnection with a growing, randomised delay, and
// every connection event and push delivered on the main thread. Local events a handler can take:
// "connect", "disconnect", "connect_error", "reconnect", "reconnecting", "reconnect_attempt" and
// "reconnect_failed". In a headless run the game clock waits while a connection is being made.
#include <climits>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

enum class SocketIoState { Initial, Opening, Open, Paused, Reconnecting, Closed };

// Turns an event packet's list (event name, then its arguments) into text and back.
class SocketIoEncoder {
public:
    virtual ~SocketIoEncoder() = default;
    // A JSON array, or a discarded value when the text is not one.
    virtual nlohmann::json Decode(const std::string& text);
    virtual std::string Encode(const nlohmann::json& list);
};

struct SocketIoOptions {
    std::string url;  // http(s):// or ws(s):// with the path, e.g. https://host/socket.io/
    int engineIoVersion = 4;
    bool autoConnect = true;
    bool reconnection = true;
    int reconnectionAttempts = INT_MAX;
    double reconnectionDelay = 2.0;     // seconds of game time before the first new attempt
    double reconnectionDelayMax = 5.0;  // the longest delay, however many attempts failed
    double randomizationFactor = 0.5;
    // When set, the delay before the next attempt after this many failed ones, in place of the
    // doubling delay above (and without its randomization).
    std::function<double(int failedAttempts)> reconnectionDelayFor;
    double timeout = 20.0;  // for the connection to be made
    // A push longer than this is logged and dropped; the connection stays.
    std::size_t maxMessageBytes = 256 * 1024;
};

class SocketIo {
public:
    using Handler = std::function<void(const nlohmann::json& args)>;  // the arguments, as an array

    explicit SocketIo(SocketIoOptions options);
    ~SocketIo();  // closes without a "disconnect"
    SocketIo(const SocketIo&) = delete;
    SocketIo& operator=(const SocketIo&) = delete;

    // The encoder every new client takes; replaceable before the connection is made.
    static void SetDefaultEncoder(std::shared_ptr<SocketIoEncoder> encoder);
    static std::shared_ptr<SocketIoEncoder> DefaultEncoder();

    void Open();   // nothing while open or opening
    void Close();  // no reconnection follows
    SocketIoState State() const;
    const SocketIoOptions& options() const;

    // Handlers of an event run in the order they were added.
    void On(const std::string& event, Handler handler);
    void Off(const std::string& event);
    void OffAll();
    std::size_t HandlerCount(const std::string& event) const;

    // Sends an event with its arguments (an array). Before the connection is open the packet waits
    // and goes out once it is; after Close it is dropped with a log line.
    void Emit(const std::string& event, const nlohmann::json& args = nlohmann::json::array());
    // The packets waiting for the connection, oldest first.
    const std::vector<std::string>& Buffered() const;

    // Reads the packet of one WebSocket message as the client does: the Engine.IO kind, then for a
    // message the socket.io kind, and for an event its name and arguments. For tests and fuzzing.
    struct Packet {
        char engineIo = 0;  // '0' open, '1' close, '2' ping, '3' pong, '4' message, '6' noop; 0: unreadable
        char socketIo = 0;  // for a message: '0' connect, '1' disconnect, '2' event, '4' connect error, ...
        std::string event;
        nlohmann::json args = nlohmann::json::array();
        std::string body;  // the text after the kinds (and the namespace and ack id, for an event)
        std::string error;  // why an event could not be read; empty when it could
    };
    static Packet ReadPacket(const std::string& text, SocketIoEncoder& encoder);

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace engine
