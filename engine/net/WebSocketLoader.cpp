// Opens the WebSocket module beside the program when the first connection is made, so a run that
// never talks to the team does not load TLS.
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <mutex>

#include "engine/net/WebSocketTransport.h"
#include "engine/platform/Log.h"

namespace engine::net {
namespace {

using Open = WebSocketTransport* (*)(const std::string*, WebSocketCallbacks*, double, std::size_t);

std::string ProgramDir() {
    char path[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (n <= 0) return ".";
    std::string dir(path, static_cast<size_t>(n));
    return dir.substr(0, dir.find_last_of('/'));
}

Open Entry() {
    static Open entry = nullptr;
    static std::once_flag once;
    std::call_once(once, [] {
        const std::string dir = ProgramDir();
        std::string tried;
        // Beside the program, or one folder up for the test programs.
        for (const std::string& path : {dir + "/libgrillmoor_websocket.so", dir + "/../libgrillmoor_websocket.so"}) {
            if (void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
                entry = reinterpret_cast<Open>(::dlsym(handle, "grillmoor_open_websocket"));
                if (entry) return;
            }
            const char* why = ::dlerror();
            tried += (tried.empty() ? "" : "; ") + std::string(why ? why : path);
        }
        Log::Error("the WebSocket module cannot be loaded (" + tried + "): the team socket is off");
    });
    return entry;
}

}  // namespace

std::unique_ptr<WebSocketTransport> OpenWebSocket(const std::string& url, WebSocketCallbacks callbacks,
                                                  double openTimeoutSeconds, std::size_t maxMessageBytes) {
    Open open = Entry();
    if (!open) {
        if (callbacks.onFail) callbacks.onFail("no WebSocket module");
        return nullptr;
    }
    return std::unique_ptr<WebSocketTransport>(open(&url, &callbacks, openTimeoutSeconds, maxMessageBytes));
}

}  // namespace engine::net
