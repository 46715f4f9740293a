#pragma once
// The game-server client: its login state, the login call, which it counts, and the posting of a
// request. How a request reaches a server is a replaceable transport; this build has no game server,
// so the default transport answers every request as failed.
#include <functional>
#include <string>

#include "core/events/SingletonPersistent.h"
#include "online/APIBase.h"

// What a transport is handed: the command and the form of one request.
struct APIPost {
    std::string command;
    APIBase::Form form;
};

class APIServerManager : public SingletonPersistent<APIServerManager> {
public:
    // `received` false means no reply came (the reason in `body`). May be called on any thread.
    using Done = std::function<void(bool received, std::string body)>;
    using Transport = std::function<void(const APIPost& post, Done done)>;
    using OnSuccess = std::function<void(const APIResultBase& result)>;
    using OnFailed = std::function<void(const std::string& error)>;

    bool isLogin = false;
    static inline bool isCallLogin = false;

    // Marks a login call as started; the server exchange itself is not part of the game yet.
    void DoLogin();
    int loginCallCount() const { return loginCallCount_; }

    // Posts the request; the parsed reply or the error arrives later, on the main thread. A reply
    // that is not a readable JSON object counts as a failure. `onFailed` may be empty.
    static void SendPostAPI(const APIBase& request, OnSuccess onSuccess, OnFailed onFailed = nullptr);
    // An empty transport restores the default; an engine reset restores it too.
    static void SetTransport(Transport transport);
    // False while the default transport stands: no game server can answer.
    static bool HasServer();

private:
    int loginCallCount_ = 0;
};
