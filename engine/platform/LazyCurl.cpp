// libcurl's functions the engine calls, bound when a first request is made: libcurl and the TLS,
// compression and name libraries behind it cost a start-up that never sends a request.
#include <cstdarg>

#include <curl/curl.h>

#include "engine/platform/SystemLibraries.h"

namespace engine::SystemLibraries {
LazyLibrary& Curl() {
    static LazyLibrary lib("web requests", {"libcurl.so.4"});
    return lib;
}
}  // namespace engine::SystemLibraries

namespace {
engine::LazyLibrary& L() { return engine::SystemLibraries::Curl(); }

// The option setters take exactly one argument after the option: a long, a pointer or a curl_off_t,
// each passed in one integer register on this ABI, so it is forwarded as a pointer-sized word.
static_assert(sizeof(long) == sizeof(void*) && sizeof(curl_off_t) == sizeof(void*));
// C++ cannot pass a received "..." on to another variadic function, so the single argument is
// taken out of the va_list and handed over anew. Result is deduced from missing, so that constant
// also fixes the return type fn is called with.
template <class Handle, class Option, class Result>
Result ForwardOneArgument(const char* name, Result missing, Handle* handle, Option option, va_list args) {
    using Fn = Result (*)(Handle*, Option, ...);
    // One word is read whatever its real type: for a timeout of 5000L, the eight bytes holding
    // 5000 travel as a void* and libcurl reads them back as a long. A double passed by value would
    // not survive this, as it travels in a floating-point register.
    void* word = va_arg(args, void*);
    static_assert(sizeof(Fn) == sizeof(void*));
    // Fn keeps the trailing "..." because libcurl's function is variadic and has to be called by
    // that convention.
    auto fn = reinterpret_cast<Fn>(L().Symbol(name));
    return fn ? fn(handle, option, word) : missing;
}
}  // namespace

extern "C" CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...) {
    va_list args;
    va_start(args, option);
    // The result waits in rc because va_end has to run before the return; once the helper has used
    // va_arg, args is good for nothing else here.
    const CURLcode rc = ForwardOneArgument("curl_easy_setopt", CURLE_FAILED_INIT, curl, option, args);
    va_end(args);
    return rc;
}

extern "C" CURLcode curl_easy_getinfo(CURL* curl, CURLINFO info, ...) {
    va_list args;
    va_start(args, info);
    // The argument is the address libcurl writes its answer to. When the function cannot be found
    // nothing is written, so the caller's variable holds an answer only if the code is CURLE_OK.
    const CURLcode rc = ForwardOneArgument("curl_easy_getinfo", CURLE_FAILED_INIT, curl, info, args);
    va_end(args);
    return rc;
}

extern "C" CURLSHcode curl_share_setopt(CURLSH* share, CURLSHoption option, ...) {
    va_list args;
    va_start(args, option);
    // The share interface reports in its own enum, CURLSHcode, so the CURLcode used above would
    // not fit.
    const CURLSHcode rc = ForwardOneArgument("curl_share_setopt", CURLSHE_NOT_BUILT_IN, share, option, args);
    va_end(args);
    return rc;
}

#define LAZY(ret, name, params, args, fallback) GRILLMOOR_LAZY_FUNCTION(L(), ret, name, params, args, fallback)
// Functions that create a handle fall back to null, so a caller that checks its handle stops
// there. curl_easy_strerror falls back to text instead, so its result can be printed either way.
LAZY(CURLcode, curl_global_init, (long flags), (flags), CURLE_FAILED_INIT)
LAZY(CURL*, curl_easy_init, (void), (), nullptr)
LAZY(void, curl_easy_cleanup, (CURL* curl), (curl), void())
LAZY(CURLcode, curl_easy_perform, (CURL* curl), (curl), CURLE_FAILED_INIT)
LAZY(const char*, curl_easy_strerror, (CURLcode code), (code), "libcurl is not available")
LAZY(char*, curl_easy_escape, (CURL* handle, const char* string, int length), (handle, string, length), nullptr)
LAZY(void, curl_free, (void* p), (p), void())
LAZY(curl_slist*, curl_slist_append, (curl_slist* list, const char* data), (list, data), nullptr)
LAZY(void, curl_slist_free_all, (curl_slist* list), (list), void())
LAZY(CURLM*, curl_multi_init, (void), (), nullptr)
LAZY(CURLMcode, curl_multi_cleanup, (CURLM* multi_handle), (multi_handle), CURLM_BAD_HANDLE)
LAZY(CURLMcode, curl_multi_add_handle, (CURLM* multi_handle, CURL* curl_handle), (multi_handle, curl_handle), CURLM_BAD_HANDLE)
LAZY(CURLMcode, curl_multi_remove_handle, (CURLM* multi_handle, CURL* curl_handle), (multi_handle, curl_handle),
     CURLM_BAD_HANDLE)
LAZY(CURLMcode, curl_multi_perform, (CURLM* multi_handle, int* running_handles), (multi_handle, running_handles),
     CURLM_BAD_HANDLE)
LAZY(CURLMcode, curl_multi_poll,
     (CURLM* multi_handle, struct curl_waitfd extra_fds[], unsigned int extra_nfds, int timeout_ms, int* ret),
     (multi_handle, extra_fds, extra_nfds, timeout_ms, ret), CURLM_BAD_HANDLE)
LAZY(CURLMcode, curl_multi_wakeup, (CURLM* multi_handle), (multi_handle), CURLM_BAD_HANDLE)
LAZY(CURLMsg*, curl_multi_info_read, (CURLM* multi_handle, int* msgs_in_queue), (multi_handle, msgs_in_queue), nullptr)
LAZY(CURLSH*, curl_share_init, (void), (), nullptr)
LAZY(CURLSHcode, curl_share_cleanup, (CURLSH* share), (share), CURLSHE_INVALID)
