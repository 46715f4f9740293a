/*
 * Runs the node server as a child process, reached through two pipes and over HTTP. The
 * constructor makes the folder, starts the child and reads its output until the port appears, then
 * leaves the output pipe to a thread that appends to output_ under the mutex. port_ doubles as the
 * running flag: while it is zero, Control answers empty without connecting. Stop ends the process
 * group, joins the thread and closes the pipes; the destructor then deletes the folder.
 */
#include "support/LocalGameServer.h"

#include <fcntl.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <regex>

#ifndef GRILLMOOR_SERVER_DIR
#error "GRILLMOOR_SERVER_DIR names the server's source folder"
#endif

namespace testsupport {
namespace {

using Clock = std::chrono::steady_clock;

std::string MakeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "grillmoor-server-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so pattern holds the real path
    // afterwards.
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

// Waits for the child to end, up to `seconds`; answers whether it did.
bool WaitChild(pid_t pid, double seconds) {
    auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (true) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        // ECHILD means there is no such child left to wait for, which counts as ended; a result of
        // 0 means it still runs.
        if (r == pid || (r < 0 && errno == ECHILD)) return true;
        if (Clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// The node program on PATH, or empty.
std::string FindNode() {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string candidate = dirs.substr(start, end - start) + "/node";
        // An empty PATH entry is skipped: the middle one in "/usr/bin::/bin" would otherwise be
        // tried as "/node".
        if (end > start && access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return {};
}

}  // namespace

LocalGameServer::LocalGameServer(std::vector<std::string> extraArgs, double startSeconds) {
    dir_ = MakeTempDir();
    if (dir_.empty()) {
        error_ = "no temporary folder";
        return;
    }
    dbPath_ = dir_ + "/server.db";
    std::string script = std::string(GRILLMOOR_SERVER_DIR) + "/src/main.js";
    if (!std::filesystem::exists(std::string(GRILLMOOR_SERVER_DIR) + "/node_modules")) {
        error_ = "the server's packages are not installed: run scripts/setup-deps.sh";
        return;
    }
    std::string node = FindNode();
    if (node.empty()) {
        error_ = "node is not on PATH: the game server needs Node.js 20 or later";
        return;
    }
    // Port 0 asks the system for a free port, so the real number has to be read back from the
    // output below.
    std::vector<std::string> args = {node, script, "--port", "0", "--db", dbPath_, "--test-controls", "--exit-with-stdin"};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());

    int in[2], out[2];
    // Close-on-exec keeps the raw pipe ends out of programs started by this process. The copies
    // dup2 makes in the child lack the flag, so node keeps just its three standard streams.
    if (pipe2(in, O_CLOEXEC) != 0) {
        error_ = "pipe failed";
        return;
    }
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        error_ = "pipe failed";
        return;
    }
    // Built before the fork: the child of a threaded process may only make async-signal-safe calls.
    std::vector<char*> argv;
    // These pointers lead into the strings of args, which must stay unchanged until execv has run.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
        // Its own process group, so that stopping it reaches whatever it starts.
        setpgid(0, 0);
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        dup2(out[1], STDERR_FILENO);
        execv(argv[0], argv.data());
        const char msg[] = "cannot run node\n";
        (void)!write(STDERR_FILENO, msg, sizeof msg - 1);
        // _exit skips the exit handlers and stream buffers copied from the parent, which are not
        // the child's to run or flush.
        _exit(127);
    }
    close(in[0]);
    // While the parent held this write end, reading the pipe would never report its end after the
    // server has gone.
    close(out[1]);
    stdinFd_ = in[1];
    outFd_ = out[0];
    if (pid_ < 0) {
        // Both descriptors are already stored, so Stop still closes them when the destructor runs.
        error_ = "fork failed";
        return;
    }
    // Set on both sides of the fork, so the group exists whichever process runs first and a kill
    // by group finds it.
    setpgid(pid_, pid_);

    // The first line that names the port; everything the server prints is kept.
    static const std::regex listening(R"(listening on 127\.0\.0\.1:(\d+))");
    auto end = Clock::now() + std::chrono::duration<double>(startSeconds);
    std::string seen;
    while (port_ == 0) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0) {
            error_ = "the server did not start in time: " + seen;
            break;
        }
        pollfd p{outFd_, POLLIN, 0};
        // A timeout or an interrupted wait goes back to the loop's top, where the deadline
        // decides.
        if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
        char buf[4096];
        ssize_t n = read(outFd_, buf, sizeof buf);
        if (n <= 0) {
            error_ = "the server stopped at start: " + seen;
            break;
        }
        seen.append(buf, static_cast<size_t>(n));
        std::smatch m;
        if (std::regex_search(seen, m, listening)) port_ = std::stoi(m[1].str());
    }
    {
        std::lock_guard lock(mutex_);
        output_ = seen;
    }
    // From here on this thread alone reads the pipe. Without it a full pipe would block the
    // server's next print.
    reader_ = std::thread([this] { ReadOutput(); });
    if (port_ == 0) Stop();
}

LocalGameServer::~LocalGameServer() {
    Stop();
    if (!dir_.empty()) {
        // With an error code remove_all reports a failure instead of throwing, which would end the
        // process from a destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
}

void LocalGameServer::ReadOutput() {
    char buf[4096];
    while (true) {
        ssize_t n = read(outFd_, buf, sizeof buf);
        if (n <= 0) return;
        // The lock is taken after the blocking read, so Output never waits for the server to
        // print.
        std::lock_guard lock(mutex_);
        output_.append(buf, static_cast<size_t>(n));
    }
}

void LocalGameServer::Stop() {
    if (pid_ > 0) {
        if (stdinFd_ >= 0) {
            close(stdinFd_);
            stdinFd_ = -1;
        }
        // A negative pid addresses the whole process group. It gets five seconds to end before
        // SIGKILL.
        kill(-pid_, SIGTERM);
        if (!WaitChild(pid_, 5.0)) {
            kill(-pid_, SIGKILL);
            WaitChild(pid_, 5.0);
        }
        // Anything it started that outlived it.
        kill(-pid_, SIGKILL);
        pid_ = -1;
    }
    port_ = 0;
    // The thread returns once no process holds the pipe's write end, so the join comes after the
    // kills, and before outFd_ is closed under its read.
    if (reader_.joinable()) reader_.join();
    if (outFd_ >= 0) {
        close(outFd_);
        outFd_ = -1;
    }
    if (stdinFd_ >= 0) {
        close(stdinFd_);
        stdinFd_ = -1;
    }
}

std::string LocalGameServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/apix/"; }
std::string LocalGameServer::SocketUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/socket.io/"; }

std::string LocalGameServer::Output() const {
    std::lock_guard lock(mutex_);
    return output_;
}

std::string LocalGameServer::Control(const std::string& method, const std::string& path, const std::string& body) {
    if (!Running()) return {};
    httplib::Client client("127.0.0.1", port_);
    client.set_connection_timeout(5);
    client.set_read_timeout(10);
    httplib::Result r = method == "GET"      ? client.Get(path)
                        : method == "DELETE" ? client.Delete(path)
                                             : client.Post(path, body, "application/json");
    if (!r || r->status != 200) return {};
    return r->body;
}

std::string LocalGameServer::Behave(const std::string& ruleJson) { return Control("POST", "/__test/behave", ruleJson); }
std::string LocalGameServer::ClearBehaviour() { return Control("DELETE", "/__test/behave", {}); }
std::string LocalGameServer::SetClock(const std::string& utc) {
    // An empty string sends {"now":null}; "2026/12/27 10:00:00" sends {"now":"2026/12/27
    // 10:00:00"}.
    return Control("POST", "/__test/clock", utc.empty() ? R"({"now":null})" : R"({"now":")" + utc + R"("})");
}
std::string LocalGameServer::Progress(const std::string& deviceId) {
    // Encoded so that a character such as & in the id stays part of the value.
    return Control("GET", "/__test/progress?device_id=" + httplib::detail::encode_query_param(deviceId), {});
}
std::string LocalGameServer::SendMail(const std::string& mailJson) { return Control("POST", "/__test/mail", mailJson); }
std::string LocalGameServer::DropSockets() { return Control("POST", "/__test/drop-sockets", "{}"); }

}  // namespace testsupport
