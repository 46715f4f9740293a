#pragma once
// The transport of game-server requests: a form post to the base address followed by the command
// name (30 s time-out, "Accept: application/json"), succeeding only with code 200 and a body. The
// reply is read into its command's result on the main thread. Tests replace the wire with a
// transport of their own.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "online/APIBase.h"
#include "online/APIResultBase.h"

// What a transport is handed: the command and the form of one request.
struct APIPost {
    std::string command;
    APIBase::Form form;
};

// What a transport answers: the response code (0 when nothing arrived), the error text (empty on
// success) and the body.
struct APIReply {
    long code = 0;
    std::string error;
    std::string body;
    static APIReply Ok(std::string body) { return {200, "", std::move(body)}; }
    static APIReply Failed(long code, std::string error) { return {code, std::move(error), ""}; }
};

struct APIExtensions {
    using Done = std::function<void(APIReply reply)>;  // may be called on any thread
    using Transport = std::function<void(const APIPost& post, Done done)>;
    using OnSuccess = std::function<void(const APIResultBase& result)>;
    using OnFailed = std::function<void(long responseCode, const std::string& error)>;

    // Posts on `host`'s behalf: once the host is destroyed, no callback runs. A null host never stops.
    static void SendPostAPI(engine::Behaviour* host, const std::string& protocol, const APIBase::Form& form,
                            OnSuccess onSuccess, OnFailed onFailed);
    static void SendPostAPI(engine::Behaviour* host, const APIBase& request, OnSuccess onSuccess, OnFailed onFailed);

    // The web transport itself, for a transport that watches what goes over the wire.
    static void PostOverHttp(const APIPost& post, Done done);
    // An empty transport restores the web one; an engine reset restores it too.
    static void SetTransport(Transport transport);
    // True when requests can reach a server: a base address is set or a test transport stands.
    static bool HasServer();
};
