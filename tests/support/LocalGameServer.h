#pragma once
// The local game server (server/ under node) for tests: started on a free port of 127.0.0.1 with a
// database of its own in a temporary folder and its test controls on, stopped with everything it
// started when the fixture goes. Every wait is bounded; a server that does not come up leaves
// `Running()` false and says why in `Error()`.
#include <sys/types.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class LocalGameServer {
public:
    // Extra options of server/src/main.js, e.g. {"--latest-version", "2.0"}.
    explicit LocalGameServer(std::vector<std::string> extraArgs = {}, double startSeconds = 60.0);
    ~LocalGameServer();
    LocalGameServer(const LocalGameServer&) = delete;
    LocalGameServer& operator=(const LocalGameServer&) = delete;

    bool Running() const { return port_ > 0; }
    const std::string& Error() const { return error_; }
    int Port() const { return port_; }
    // The address the game posts its commands under: "http://127.0.0.1:PORT/apix/".
    std::string BaseUrl() const;
    std::string SocketUrl() const;
    const std::string& DatabasePath() const { return dbPath_; }
    // What the server printed so far (one line per request, never a form's values).
    std::string Output() const;

    // Test controls; each answers the control's reply body, or empty when it failed.
    // A rule as the server's /__test/behave takes it, e.g. {"command":"user_sync_data","mode":"hang"}.
    std::string Behave(const std::string& ruleJson);
    std::string ClearBehaviour();
    // Sets the server's clock ("yyyy/MM/dd HH:mm:ss" UTC), or puts it back on the real time when empty.
    std::string SetClock(const std::string& utc);
    // The stored progress of the device's account: {"user_id", "last_time_sync", "last_device", "progress"}.
    std::string Progress(const std::string& deviceId);
    // Sends a mail: {"user_id", "title", "content", "email_type", "gift"}.
    std::string SendMail(const std::string& mailJson);
    // Drops every team socket connection: {"dropped": n}.
    std::string DropSockets();

    // Stops the server now (the destructor does the same); the port refuses connections afterwards.
    void Stop();

private:
    std::string Control(const std::string& method, const std::string& path, const std::string& body);
    void ReadOutput();

    pid_t pid_ = -1;
    int stdinFd_ = -1;
    int outFd_ = -1;
    int port_ = 0;
    std::string dir_, dbPath_, error_;
    mutable std::mutex mutex_;
    std::string output_;
    std::thread reader_;
};

}  // namespace testsupport
