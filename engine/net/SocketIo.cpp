/*
 * Keeps a socket.io session going over one WebSocket at a time. Connect makes a Link for each
 * attempt; the socket's thread answers the handshake and pings through it and posts the rest to
 * the main thread, where OnMessage parses the text with ReadPacket and fires the handlers. Lost
 * tears the link down and schedules a retry, which Tick starts when its time comes. Impl's fields
 * belong to the main thread, and the two threads meet in Link. Raising generation turns closures
 * still queued from an earlier link into no-ops.
 */
#include "engine/net/SocketIo.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>
#include <random>
#include <utility>

#include "engine/core/JsonParse.h"
#include "engine/loop/Engine.h"
#include "engine/loop/MainThread.h"
#include "engine/loop/Time.h"
#include "engine/net/Http.h"
#include "engine/net/WebSocketTransport.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/Log.h"

namespace engine {

// Valid JSON that is not an array, such as {"a":1}, comes back discarded as well, so a caller has
// one failure value to test.
nlohmann::json SocketIoEncoder::Decode(const std::string& text) {
    nlohmann::json j = engine::ParseJson(text);
    return j.is_array() ? j : nlohmann::json(nlohmann::json::value_t::discarded);
}

std::string SocketIoEncoder::Encode(const nlohmann::json& list) { return list.dump(); }

namespace {

using SteadyClock = std::chrono::steady_clock;

// Returns a reference to a function-local static, so SetDefaultEncoder and DefaultEncoder work on
// the same pointer and it exists before its first use.
std::shared_ptr<SocketIoEncoder>& DefaultEncoderSlot() {
    static std::shared_ptr<SocketIoEncoder> encoder = std::make_shared<SocketIoEncoder>();
    return encoder;
}

// What the connection's thread shares with the main thread for one attempt. The thread answers the
// Engine.IO handshake and heartbeats itself, so a held headless clock never waits on the main thread.
struct Link {
    // Guards the transport pointer, which Connect sets, DropLink takes away and Send uses from
    // either thread. The atomics below are read and written without it.
    std::mutex mutex;
    std::unique_ptr<net::WebSocketTransport> transport;
    int engineIo = 4;
    std::atomic<bool> namespaceOpen{false};
    std::atomic<long long> lastHeardMs{0};
    // These values hold until the server's open packet replaces them, and stay if it leaves them
    // out.
    std::atomic<int> pingIntervalMs{25000}, pingTimeoutMs{20000};

    void Send(const std::string& text) {
        std::lock_guard lock(mutex);
        // Once DropLink has taken the transport, a late heartbeat answer from the socket's thread
        // ends here without effect.
        if (transport) transport->Send(text);
    }
};

// A steady clock, so a change of the machine's wall time cannot look like a missed heartbeat.
long long NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now().time_since_epoch()).count();
}

std::string WebSocketUrl(const std::string& base, int eio) {
    std::string url = base;
    if (url.rfind("https://", 0) == 0) url = "wss://" + url.substr(8);
    else if (url.rfind("http://", 0) == 0) url = "ws://" + url.substr(7);
    const auto scheme = url.find("://");
    if (scheme != std::string::npos && url.find('/', scheme + 3) == std::string::npos) url += "/socket.io/";
    url += url.find('?') == std::string::npos ? "?" : "&";
    return url + "EIO=" + std::to_string(eio) + "&transport=websocket";
}

}  // namespace

// Peels the text from the left: Engine.IO digit, socket.io digit, optional namespace, optional ack
// id, then the JSON. For 42/,7["a",1] the namespace is "/", the 7 is skipped, event is "a" and
// args is [1]. On failure error is set and the fields read so far stay filled.
SocketIo::Packet SocketIo::ReadPacket(const std::string& text, SocketIoEncoder& encoder) {
    Packet p;
    if (text.empty() || text[0] < '0' || text[0] > '6') {
        p.error = "not an Engine.IO packet";
        return p;
    }
    p.engineIo = text[0];
    // Kinds other than a message have no second digit, so all that follows is the body.
    if (p.engineIo != '4') {
        p.body = text.substr(1);
        return p;
    }
    if (text.size() < 2 || text[1] < '0' || text[1] > '6') {
        p.error = "not a socket.io packet";
        return p;
    }
    p.socketIo = text[1];
    size_t at = 2;
    // Another namespace's packet is not for this client.
    if (at < text.size() && text[at] == '/') {
        const size_t comma = text.find(',', at);
        const std::string nsp = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        if (nsp != "/") {
            p.error = "a packet of the namespace " + nsp.substr(0, 64);
            return p;
        }
        // With no comma the namespace runs to the end of the text, which leaves an empty body.
        at = comma == std::string::npos ? text.size() : comma + 1;
    }
    if (p.socketIo == '2') {
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;  // an ack id, not used
    }
    p.body = text.substr(at);
    if (p.socketIo != '2') return p;
    nlohmann::json list = encoder.Decode(p.body);
    // The encoder can be replaced, so its result is checked in full here and not taken to be an
    // array that begins with a string.
    if (list.is_discarded() || !list.is_array() || list.empty() || !list[0].is_string()) {
        p.error = "an event that is not an array beginning with its name";
        return p;
    }
    p.event = list[0].get<std::string>();
    // The name leaves the list, so handlers receive the arguments alone: ["chat","hi"] gives them
    // ["hi"].
    list.erase(list.begin());
    p.args = std::move(list);
    return p;
}

// Held by shared_ptr so that queued closures and the engine system can keep weak pointers to it
// and find out when the client is gone.
struct SocketIo::Impl : std::enable_shared_from_this<SocketIo::Impl> {
    SocketIoOptions options;
    std::shared_ptr<SocketIoEncoder> encoder;
    SocketIoState state = SocketIoState::Initial;
    // A flat list and not a map, because handlers of one event must run in the order they were
    // added.
    std::vector<std::pair<std::string, Handler>> handlers;
    std::shared_ptr<Link> link;
    int generation = 0;
    bool userClosed = false;
    bool reconnecting = false;
    int attempts = 0;
    // Negative means that no attempt is waiting to start.
    double nextAttemptAt = -1;  // game time, unscaled
    long long lastPingSentMs = 0;
    int systemId = -1;
    std::vector<std::string> sendBuffer;
    static constexpr size_t kMaxBuffered = 200;
    // The fixed seed gives every client the same sequence of jitter, so delays repeat from run to
    // run.
    std::minstd_rand random{20261228u};

    void Fire(const std::string& event, const nlohmann::json& args = nlohmann::json::array()) {
        // A handler may add or remove handlers; those present when the event came are called.
        std::vector<Handler> now;
        // Copying also keeps a handler's function object alive while it runs, even if it calls Off
        // on its own event.
        for (const auto& [name, h] : handlers)
            if (name == event) now.push_back(h);
        for (const Handler& h : now)
            if (h) h(args);
    }

    void Connect() {
        ++generation;
        DropLink();
        // During a retry the state stays Reconnecting until the namespace answers; it does not
        // pass through Opening.
        state = reconnecting ? SocketIoState::Reconnecting : SocketIoState::Opening;
        auto next = std::make_shared<Link>();
        next->engineIo = options.engineIoVersion == 3 ? 3 : 4;
        link = next;
        // The hold is keyed by the link's address. The namespace's answer, a failure, a close and
        // DropLink each release that key, so a path that ends an attempt some other way must do so
        // too.
        Http::HoldHeadlessClock(next.get(), options.timeout);
        std::weak_ptr<Impl> weak = weak_from_this();
        const int gen = generation;
        auto post = [weak, gen](std::function<void(Impl&)> action) {
            MainThread::Post([weak, gen, action = std::move(action)] {
                // Two tests: the client still exists, and the link that posted is still the
                // current one. If attempt 3 reports its close after attempt 4 began, the
                // generations differ and the report is ignored.
                if (auto self = weak.lock(); self && self->generation == gen) action(*self);
            });
            Http::NoteDelivery();
        };
        const size_t cap = options.maxMessageBytes;
        // The callbacks keep the link alive while the thread runs; dropping the link breaks the cycle.
        net::WebSocketCallbacks callbacks;
        callbacks.onMessage = [next, post, cap](std::string text) { OnThreadMessage(*next, post, cap, std::move(text)); };
        callbacks.onFail = [next, post](std::string reason) {
            post([reason](Impl& self) { self.Lost("the connection could not be made: " + reason, false); });
            Http::ReleaseHeadlessClock(next.get());
        };
        callbacks.onClose = [next, post](std::string reason) {
            post([reason](Impl& self) { self.Lost("the connection closed: " + reason, true); });
            Http::ReleaseHeadlessClock(next.get());
        };
        const std::string url = WebSocketUrl(options.url, next->engineIo);
        // Held until the transport is stored. Without it the thread could answer the open packet
        // first, find no transport in Send and lose the "40", and the namespace would never be
        // asked for. The callbacks may post under this lock but must not take it on the calling
        // thread.
        std::lock_guard lock(next->mutex);
        // Far above the push limit, so a long push is dropped by the client and does not end the link.
        next->transport = net::OpenWebSocket(url, std::move(callbacks), options.timeout, 64u << 20);
    }

    // On the connection's thread.
    static void OnThreadMessage(Link& link, const std::function<void(std::function<void(Impl&)>)>& post, size_t cap,
                                std::string text) {
        // Noted before any filtering, so a push dropped for its size still counts as a sign of
        // life.
        link.lastHeardMs = NowMs();
        if (text.size() > cap) {
            post([size = text.size()](Impl&) {
                Log::Warning("SocketIo: a push of " + std::to_string(size) + " bytes is over the limit and is dropped");
            });
            return;
        }
        if (text.empty()) return;
        switch (text[0]) {
            case '0': {  // open: the heartbeat settings; Engine.IO 4 then asks for the namespace
                const nlohmann::json open = engine::ParseJson(text.substr(1));
                if (open.is_object()) {
                    // A value that is missing or not an integer keeps the default. Others are
                    // forced into 100 to 600000 ms, so an interval of 0 becomes 100 and cannot
                    // make the watchdog fire at once.
                    if (auto it = open.find("pingInterval"); it != open.end() && it->is_number_integer())
                        link.pingIntervalMs = std::clamp(it->get<int>(), 100, 600000);
                    if (auto it = open.find("pingTimeout"); it != open.end() && it->is_number_integer())
                        link.pingTimeoutMs = std::clamp(it->get<int>(), 100, 600000);
                }
                if (link.engineIo == 4) link.Send("40");
                return;
            }
            case '2':
                // In Engine.IO 4 the server pings and the client answers; in version 3 the client
                // pings, which Tick does.
                if (link.engineIo == 4) link.Send("3");
                return;
            // A pong or a noop has done its work by updating lastHeardMs above.
            case '3':
            case '6':
                return;
            case '1':
                // The socket may report its own close right after this; Lost raises the
                // generation, so the outage is handled once.
                post([](Impl& self) { self.Lost("the server closed the connection", true); });
                return;
            default:
                break;
        }
        if (text.size() >= 2 && text[0] == '4' && (text[1] == '0' || text[1] == '4')) {
            // The namespace answered: the clock may go on once the answer is queued.
            if (text[1] == '0') link.namespaceOpen = true;
            post([text](Impl& self) { self.OnMessage(text); });
            // Released after the post. The other way round, game time could move on before the
            // answer is in the queue.
            Http::ReleaseHeadlessClock(&link);
            return;
        }
        post([text = std::move(text)](Impl& self) { self.OnMessage(text); });
    }

    void OnMessage(const std::string& text) {
        Packet p = ReadPacket(text, *encoder);
        if (!p.error.empty()) {
            Log::Warning("SocketIo: a push that does not read is dropped (" + p.error + ")");
            return;
        }
        // Other Engine.IO kinds that the thread passed on, such as '5', end here silently.
        if (p.engineIo != '4') return;
        switch (p.socketIo) {
            case '0': {
                const bool wasReconnecting = reconnecting;
                // The state is Open before the handlers run, so a packet emitted inside "connect"
                // is sent at once and goes ahead of those that waited in sendBuffer.
                state = SocketIoState::Open;
                reconnecting = false;
                attempts = 0;
                // Starts the version 3 ping interval at the moment of connection, not at the last
                // ping of an earlier link.
                lastPingSentMs = NowMs();
                if (wasReconnecting) Fire("reconnect");
                Fire("connect");
                // What was emitted while the link was down goes out now, in order.
                for (const std::string& text : std::exchange(sendBuffer, {}))
                    if (link) link->Send(text);
                break;
            }
            case '1':
                Lost("the server left the namespace", true);
                break;
            case '2':
                Fire(p.event, p.args);
                break;
            case '4': {
                const nlohmann::json error = engine::ParseJson(p.body);
                // The server's reason is passed on as JSON if it parses, otherwise as the raw
                // text.
                Fire("connect_error", nlohmann::json::array({error.is_discarded() ? nlohmann::json(p.body) : error}));
                Lost("the server refused the namespace", false);
                break;
            }
            default:
                Log::Warning(std::string("SocketIo: a push of kind ") + p.socketIo + " is not handled");
        }
    }

    // Ends the current link and may be called when there is none. After it returns, link is null,
    // so callers that go on to use the link must test it.
    void DropLink() {
        if (!link) return;
        std::unique_ptr<net::WebSocketTransport> transport;
        {
            std::lock_guard lock(link->mutex);
            // Moved out under the lock and destroyed after it. The socket's thread may be waiting
            // in Send for this mutex, and joining it while holding the mutex would hang both.
            transport = std::move(link->transport);
        }
        transport.reset();  // joins the thread, outside the lock its callbacks take
        // The key is the link's address, so it is released while the link still exists.
        Http::ReleaseHeadlessClock(link.get());
        link.reset();
    }

    // The connection ended or could not be made.
    void Lost(const std::string& why, bool wasOpen) {
        // Read before the handlers run, as it decides which event they get. A socket that closes
        // before the namespace answers counts as a failed connection and gives "connect_error",
        // not "disconnect".
        const bool connected = state == SocketIoState::Open;
        ++generation;  // whatever the old connection still posts is stale
        DropLink();
        if (connected) Fire("disconnect", nlohmann::json::array({why}));
        else if (!wasOpen || state == SocketIoState::Opening || state == SocketIoState::Reconnecting)
            Fire("connect_error", nlohmann::json::array({why}));
        // Tested after the handlers, so calling Close inside one of them stops the retry.
        if (userClosed) return;
        ScheduleReconnect(why);
    }

    void ScheduleReconnect(const std::string& why) {
        // attempts counts retries since the last open connection, not the first try. With a limit
        // of 3, the first try and three retries may fail before the state becomes Closed.
        if (!options.reconnection || attempts >= options.reconnectionAttempts) {
            state = SocketIoState::Closed;
            Log::Error("SocketIo: " + why + "; no more attempts");
            Fire("reconnect_failed");
            return;
        }
        reconnecting = true;
        state = SocketIoState::Reconnecting;
        // The default settings give 2 s, then 4 s with jitter between 2 and 6, cut to at most 5;
        // by the fourth delay, 16 s before jitter, the result is always 5. The exponent stops at
        // 20 so the power stays finite over a long outage.
        double delay = options.reconnectionDelay * std::pow(2.0, std::min(attempts, 20));
        if (options.randomizationFactor > 0) {
            std::uniform_real_distribution<double> jitter(-options.randomizationFactor, options.randomizationFactor);
            delay += delay * jitter(random);
        }
        // The upper bound is the larger of the two settings, so a base delay above the maximum is
        // not cut below itself.
        delay = std::clamp(delay, 0.0, std::max(options.reconnectionDelayMax, options.reconnectionDelay));
        // The first attempt comes after the first delay exactly, so a lost link returns predictably.
        if (attempts == 0) delay = options.reconnectionDelay;
        // Replaces the first delay too and is not held to reconnectionDelayMax; a negative result
        // becomes 0.
        if (options.reconnectionDelayFor) delay = std::max(0.0, options.reconnectionDelayFor(attempts));
        nextAttemptAt = Time::unscaledTimeAsDouble + delay;
        // Said once per outage; the attempts after it are debug lines.
        const std::string line = "SocketIo: " + why + "; trying again in " + std::to_string(delay) + " s";
        if (attempts == 0) Log::Warning(line);
        else DebugLog::Write(line);
        // Carries the number that "reconnect_attempt" will report when the wait is over, starting
        // at 1.
        Fire("reconnecting", nlohmann::json::array({attempts + 1}));
    }

    void Tick() {
        if (state == SocketIoState::Reconnecting && nextAttemptAt >= 0 && Time::unscaledTimeAsDouble >= nextAttemptAt) {
            // Cleared before connecting. The state remains Reconnecting while the attempt runs, so
            // a time left here would start another attempt on the next tick.
            nextAttemptAt = -1;
            ++attempts;
            Fire("reconnect_attempt", nlohmann::json::array({attempts}));
            Connect();
            return;
        }
        if (state != SocketIoState::Open || !link) return;
        // The peer lives on real time, so its heartbeat is watched on real time too.
        const long long now = NowMs();
        const long long interval = link->pingIntervalMs, timeout = link->pingTimeoutMs;
        if (link->engineIo == 3 && now - lastPingSentMs >= interval) {
            lastPingSentMs = now;
            link->Send("2");
        }
        // With the default settings the link is given up after more than 45 s of silence. Any
        // message resets this, not just a heartbeat.
        if (now - link->lastHeardMs > interval + timeout) Lost("no heartbeat from the server", true);
    }
};

SocketIo::SocketIo(SocketIoOptions options) : impl_(std::make_shared<Impl>()) {
    impl_->options = std::move(options);
    impl_->encoder = DefaultEncoder();
    // The engine's system holds a weak pointer, so being registered does not keep the client
    // alive. The lock inside keeps Impl valid for the whole tick, even if a handler destroys the
    // client.
    std::weak_ptr<Impl> weak = impl_;
    impl_->systemId = Engine::AddSystem(Phase::Input, "SocketIo", [weak] {
        if (auto self = weak.lock()) self->Tick();
    });
    if (impl_->options.autoConnect) Open();
}

SocketIo::~SocketIo() {
    // Goes straight to DropLink and not through Lost or Close, which is why no event is fired.
    impl_->userClosed = true;
    impl_->DropLink();
    Engine::RemoveSystem(impl_->systemId);
}

// A null encoder restores the standard one. Clients already built keep the encoder they took in
// their constructor.
void SocketIo::SetDefaultEncoder(std::shared_ptr<SocketIoEncoder> encoder) {
    DefaultEncoderSlot() = encoder ? std::move(encoder) : std::make_shared<SocketIoEncoder>();
}
std::shared_ptr<SocketIoEncoder> SocketIo::DefaultEncoder() { return DefaultEncoderSlot(); }

// During a wait between retries this connects at once and counts from zero. With reconnecting
// cleared, success fires "connect" without "reconnect".
void SocketIo::Open() {
    if (impl_->state == SocketIoState::Open || impl_->state == SocketIoState::Opening) return;
    impl_->userClosed = false;
    impl_->reconnecting = false;
    impl_->attempts = 0;
    impl_->nextAttemptAt = -1;
    impl_->Connect();
}

void SocketIo::Close() {
    const bool connected = impl_->state == SocketIoState::Open;
    impl_->userClosed = true;
    // The goodbye packet must go before DropLink, which takes the transport away.
    if (connected && impl_->link) impl_->link->Send("41");
    ++impl_->generation;
    impl_->DropLink();
    impl_->state = SocketIoState::Closed;
    impl_->reconnecting = false;
    // Fired last, when the state is already Closed, so a handler may call Open again.
    if (connected) impl_->Fire("disconnect", nlohmann::json::array({"io client disconnect"}));
}

SocketIoState SocketIo::State() const { return impl_->state; }
const std::vector<std::string>& SocketIo::Buffered() const { return impl_->sendBuffer; }
const SocketIoOptions& SocketIo::options() const { return impl_->options; }

void SocketIo::On(const std::string& event, Handler handler) { impl_->handlers.emplace_back(event, std::move(handler)); }
void SocketIo::Off(const std::string& event) {
    std::erase_if(impl_->handlers, [&](const auto& h) { return h.first == event; });
}
void SocketIo::OffAll() { impl_->handlers.clear(); }
std::size_t SocketIo::HandlerCount(const std::string& event) const {
    return static_cast<std::size_t>(
        std::count_if(impl_->handlers.begin(), impl_->handlers.end(), [&](const auto& h) { return h.first == event; }));
}

void SocketIo::Emit(const std::string& event, const nlohmann::json& args) {
    // An array's elements become separate arguments and any other value becomes a single one:
    // "move" with [1,2] is sent as 42["move",1,2], and with {"x":1} as 42["move",{"x":1}].
    nlohmann::json list = nlohmann::json::array({event});
    if (args.is_array()) list.insert(list.end(), args.begin(), args.end());
    else list.push_back(args);
    std::string text = "42" + impl_->encoder->Encode(list);
    // The link is tested as well because Lost drops it before firing "disconnect", while the state
    // is still Open. A packet emitted from that handler waits in the buffer.
    if (impl_->state == SocketIoState::Open && impl_->link) {
        impl_->link->Send(text);
        return;
    }
    // At 200 waiting packets the new one is refused and the older ones keep their places.
    if (impl_->state == SocketIoState::Closed || impl_->sendBuffer.size() >= Impl::kMaxBuffered) {
        Log::Warning("SocketIo: \"" + event + "\" is dropped: the connection is closed");
        return;
    }
    impl_->sendBuffer.push_back(std::move(text));
}

}  // namespace engine
