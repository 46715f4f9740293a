#pragma once
// The plain C face of the WebSocket module (libgrillmoor_websocket.so beside the program): only C
// types cross it and nothing throws across it, so each side may carry its own C++ runtime.
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#define GRILLMOOR_WEBSOCKET_API_VERSION 1

typedef struct GmSocket GmSocket;

// Called on the connection's thread; exactly one of onFail and onClose ends a connection. The
// texts are valid during the call only.
typedef struct GmSocketEvents {
    void* context;
    void (*onOpen)(void* context);
    void (*onMessage)(void* context, const char* text, size_t length);
    void (*onFail)(void* context, const char* reason);   // never opened
    void (*onClose)(void* context, const char* reason);  // was open
} GmSocketEvents;

typedef struct GmWebSocketApi {
    int version;
    // Null when the address is refused, after onFail has said why (on the calling thread).
    GmSocket* (*open)(const char* url, const GmSocketEvents* events, double openTimeoutSeconds, size_t maxMessageBytes);
    void (*send)(GmSocket* socket, const char* text, size_t length);
    void (*close)(GmSocket* socket);
    // Closes and joins the connection's thread: no event comes after it returns.
    void (*destroy)(GmSocket* socket);
} GmWebSocketApi;

// The module's one entry point: its table of functions, or null when it does not speak `version`.
typedef const GmWebSocketApi* (*GmWebSocketEntry)(int version);
#define GRILLMOOR_WEBSOCKET_ENTRY "grillmoor_websocket_api"

#ifdef __cplusplus
}
#endif
