#include "engine/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cctype>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

#include "engine/loop/MainThread.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// The cast through unsigned char matters: std::tolower is undefined for negative values, which
// bytes above 127 can be where char is signed.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool IsFileUrl(const std::string& url) { return Lower(url.substr(0, 7)) == "file://"; }

}  // namespace

// What the worker and the main thread share about one request. The worker owns the transfer while it
// runs; the main thread reads only what a posted action hands it.
struct HttpRequest::Shared {
    HttpOptions options;
    // Set on the main thread, or by the worker when everything is aborted. Once set, no result
    // reaches the request, even if the transfer had already completed.
    std::atomic<bool> cancelled{false};
    // True while a progress action waits in the main-thread queue, so a fast transfer keeps at
    // most one queued at a time.
    std::atomic<bool> progressPosted{false};
    std::atomic<std::uint64_t> now{0};
    // -1 stands for a length the server has not announced.
    std::atomic<std::int64_t> total{-1};
    // The main-thread side, read and cleared only on the main thread; null once the request is gone.
    HttpRequest* owner = nullptr;
    // Lets the static curl callbacks, which get only a raw pointer, hand a weak reference to the
    // main thread. A shared_ptr here would make the object own itself and never be freed.
    std::weak_ptr<Shared> self;

    // Worker-only.
    CURL* easy = nullptr;
    // curl writes into this buffer through a pointer, so it has to live as long as the easy handle
    // does.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    std::string body;
    std::map<std::string, std::string> headers;
    std::FILE* file = nullptr;
    // The download is written here and renamed to the requested path only after it succeeds.
    std::string partPath;
    bool tooLarge = false;
    bool writeFailed = false;
    std::uint64_t limit = 0;
    std::uint64_t written = 0;  // body bytes taken so far, held against `limit`
    bool held = false;          // counted in the headless clock's holds until delivered
    curl_slist* headerList = nullptr;
};

namespace {

using SharedPtr = std::shared_ptr<HttpRequest::Shared>;

// Read and set on the main thread only.
bool& HoldEnabled() {
    static bool on = true;
    return on;
}

// What the worker tells the main thread besides the answers themselves: the requests that hold the
// headless clock, each with the wall-clock moment it gives up by, and a count of what has been posted
// to the main thread, so tests and shutdown can wait for it. One lock and one wake-up serve both.
class Signals {
public:
    using Deadline = std::chrono::steady_clock::time_point;

    // Adding a key that is already held replaces its deadline rather than holding twice. The count
    // is stored under the lock so that it follows the map in step.
    static void AddHold(const void* s, Deadline until) {
        std::lock_guard lock(Get().mutex_);
        Get().holds_[s] = until;
        Get().holdCount_.store(Get().holds_.size(), std::memory_order_release);
    }
    static void RemoveHold(const void* s) {
        {
            std::lock_guard lock(Get().mutex_);
            Get().holds_.erase(s);
            Get().holdCount_.store(Get().holds_.size(), std::memory_order_release);
        }
        Get().changed_.notify_all();
    }
    // Blocks until no hold is left, the latest deadline among the holds passes, or the caller's
    // limit is reached. The latest deadline is worked out afresh after each wake-up, because holds
    // may have come or gone. A hold that runs out stays in the map until it is removed, so it
    // still counts in Holds.
    static void WaitForHolds(Deadline limit) {
        Signals& g = Get();
        // Asked before every headless frame, and nearly always with nothing held.
        if (g.holdCount_.load(std::memory_order_acquire) == 0) return;
        std::unique_lock lock(g.mutex_);
        while (!g.holds_.empty()) {
            Deadline latest = Deadline::min();
            for (const auto& [request, until] : g.holds_) latest = std::max(latest, until);
            if (g.changed_.wait_until(lock, std::min(latest, limit)) == std::cv_status::timeout) return;
        }
    }
    static int Holds() {
        std::lock_guard lock(Get().mutex_);
        return static_cast<int>(Get().holds_.size());
    }

    static void NoteDelivery() {
        {
            std::lock_guard lock(Get().mutex_);
            ++Get().delivered_;
        }
        Get().changed_.notify_all();
    }
    // Deliveries are counted from the end of the previous wait, not from this call, so one that
    // came in between is not missed. With delivered_ at 3 and seen_ at 2 it returns true at once
    // and sets seen_ to 3. Several deliveries satisfy a single wait, and false means the time ran
    // out.
    static bool WaitForDelivery(double seconds) {
        Signals& g = Get();
        std::unique_lock lock(g.mutex_);
        const std::uint64_t before = g.seen_;
        bool got = g.changed_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return g.delivered_ != before; });
        g.seen_ = g.delivered_;
        return got;
    }

    // Made before the client, so it outlives the client's last deliveries at exit.
    static void Prepare() { Get(); }

private:
    static Signals& Get() {
        static Signals signals;
        return signals;
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<const void*, Deadline> holds_;
    std::atomic<size_t> holdCount_{0};  // holds_.size(), readable without the lock
    std::uint64_t delivered_ = 0;
    std::uint64_t seen_ = 0;  // what the last wait for a delivery had seen
};

// The worker alone touches the easy handles and active_. Other threads reach it through pending_
// under the mutex, the atomic flags, and Wake, which cuts its poll short.
class Client {
public:
    static Client& Get() {
        static Client client;
        return client;
    }
    // Whether a web request has been made this run (file:// ones do not count).
    static std::atomic<bool>& Exists() {
        // Kept apart from the client so that asking does not construct one and start curl.
        static std::atomic<bool> made{false};
        return made;
    }

    void Add(const SharedPtr& shared) {
        {
            // The request is counted before the lock is released. The worker can pick it up only
            // after that, so its decrement in Finish cannot come before this increment.
            std::lock_guard lock(mutex_);
            pending_.push_back(shared);
            ++running_;
        }
        Wake();
    }
    void Wake() {
        std::lock_guard lock(mutex_);
        if (multi_) curl_multi_wakeup(multi_);
    }
    void RequestCookieClear() {
        clearCookies_ = true;
        Wake();
    }
    int Running() const { return running_.load(); }

    // Ends every request as aborted, so each removes its partial file, and waits for the worker to
    // have done so; `seconds` bounds the wait.
    void AbortAll(double seconds) {
        abortAll_ = true;
        Wake();
        // The worker clears the flag only after finishing the requests it aborted, so leaving the
        // loop that way means their partial files have been dealt with. If the time runs out
        // first, the flag stays set and the worker still acts on it.
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (abortAll_ && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    void NoteDelivery() { Signals::NoteDelivery(); }

    ~Client() {
        // The worker must be joined before the multi handle is cleaned up, since it uses that
        // handle until its last Finish. The share goes last, once the easy handles attached to it
        // are gone.
        stop_ = true;
        Wake();
        if (worker_.joinable()) worker_.join();
        std::lock_guard lock(mutex_);
        if (multi_) curl_multi_cleanup(multi_);
        multi_ = nullptr;
        if (share_) curl_share_cleanup(share_);
    }

private:
    // curl is set up on the first request, so a run that makes none pays nothing for it.
    Client() {
        // The queue the worker posts to must outlive this client at exit, so it is made first.
        MainThread::Pending();
        Signals::Prepare();
        Exists() = true;
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        share_ = curl_share_init();
        // Sharing the cookie store lets a cookie set by one reply go out with later requests,
        // although each request has an easy handle of its own.
        curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
        // Started last, because Run uses the multi and share handles as soon as it begins.
        worker_ = std::thread([this] { Run(); });
    }

    // Returning fewer bytes than were offered makes curl end the transfer with a write error. The
    // two flags record the real cause, so Finish can give a fitting message.
    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* s = static_cast<HttpRequest::Shared*>(user);
        size_t n = size * count;
        // Counted here rather than from the progress figures, which lag behind what was written.
        if (n > s->limit - s->written) {
            s->tooLarge = true;
            return 0;
        }
        s->written += n;
        if (s->file) {
            if (std::fwrite(data, 1, n, s->file) != n) {
                s->writeFailed = true;
                return 0;
            }
        } else {
            s->body.append(data, n);
        }
        return n;
    }

    // Called once per header line. "Content-Type: text/html\r\n" is stored as "content-type" with
    // the value "text/html". Only the first colon splits, so a value may contain more of them, and
    // a repeated name keeps its last value.
    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto* s = static_cast<HttpRequest::Shared*>(user);
        size_t n = size * count;
        std::string line(data, n);
        // A redirect or a 100-continue starts a new header block.
        if (line.rfind("HTTP/", 0) == 0) s->headers.clear();
        auto colon = line.find(':');
        if (colon != std::string::npos) {
            std::string value = line.substr(colon + 1);
            auto first = value.find_first_not_of(" \t");
            auto last = value.find_last_not_of(" \t\r\n");
            value = first == std::string::npos ? "" : value.substr(first, last - first + 1);
            s->headers[Lower(line.substr(0, colon))] = value;
        }
        return n;
    }

    // A non-zero return tells curl to abort, which is how a cancelled request stops in the middle
    // of a transfer.
    static int OnProgress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t) {
        auto* s = static_cast<HttpRequest::Shared*>(user);
        if (s->cancelled) return 1;
        // curl also calls this when nothing has moved, so unchanged figures post no action.
        if (static_cast<std::uint64_t>(dlNow) == s->now.load() && (dlTotal > 0 ? dlTotal : -1) == s->total.load())
            return 0;
        s->now = static_cast<std::uint64_t>(dlNow);
        s->total = dlTotal > 0 ? static_cast<std::int64_t>(dlTotal) : -1;
        if (!s->progressPosted.exchange(true)) PostProgress(s->self);
        return 0;
    }

    static void PostProgress(const std::weak_ptr<HttpRequest::Shared>& weak) {
        MainThread::Post([weak] {
            SharedPtr s = weak.lock();
            if (!s) return;
            // Cleared before the figures are read: a change that arrives after the read can then
            // post an action of its own instead of being lost.
            s->progressPosted = false;
            HttpRequest* r = s->owner;
            if (!r || r->isDone) return;
            r->downloadedBytes = s->now.load();
            std::int64_t total = s->total.load();
            r->contentLength = total;
            // An unknown length leaves the progress at 0. With 50 of 200 bytes it is 0.25, and it
            // is capped at 1.
            r->downloadProgress = total > 0 ? std::min(1.f, static_cast<float>(static_cast<double>(r->downloadedBytes) / total)) : 0.f;
            if (r->onProgress) r->onProgress(*r);
        });
        Get().NoteDelivery();
    }

    // Runs on the worker. False means the partial file could not be opened; Finish has then
    // already reported the failure, and the request never enters active_.
    bool Setup(const SharedPtr& s) {
        const HttpOptions& o = s->options;
        bool toFile = !o.toFile.empty();
        // With no limit given, a download to a file may reach 1 GiB and one kept in memory 32 MiB.
        // ServeFile applies the same defaults.
        s->limit = o.maxBytes ? o.maxBytes : (toFile ? (1ull << 30) : (32ull << 20));
        if (toFile) {
            s->partPath = o.toFile + ".part";
            s->file = std::fopen(s->partPath.c_str(), "wb");
            if (!s->file) {
                Finish(s, CURLE_WRITE_ERROR, "cannot write " + s->partPath);
                return false;
            }
        }
        CURL* e = curl_easy_init();
        s->easy = e;
        curl_easy_setopt(e, CURLOPT_URL, o.url.c_str());
        // The raw pointer leads from a finished handle back to its request in Run. The entry in
        // active_ keeps the object alive for as long as curl holds the pointer.
        curl_easy_setopt(e, CURLOPT_PRIVATE, s.get());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, s->errorBuffer);
        // Keeps curl from using signals for its time-outs, which would be unsafe in a program with
        // several threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,file");
        // A server may redirect to another server, never onto the local disk.
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(e, CURLOPT_SHARE, share_);
        curl_easy_setopt(e, CURLOPT_COOKIEFILE, "");
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Client::OnBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, s.get());
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Client::OnHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, s.get());
        curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Client::OnProgress);
        curl_easy_setopt(e, CURLOPT_XFERINFODATA, s.get());
        // Bounds the whole transfer, so 1.5 becomes 1500 ms. Zero or less sets no overall limit.
        if (o.timeoutSeconds > 0)
            curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(o.timeoutSeconds * 1000.f));
        // Gives up when the transfer stays below one byte per second for this long. curl takes
        // whole seconds: 2.9 counts as 2, and 0.5 is raised to 1 because 0 would turn the check
        // off.
        if (o.stallSeconds > 0) {
            curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
            curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, std::max(1L, static_cast<long>(o.stallSeconds)));
        }
        if (!o.headers.empty()) {
            curl_slist* list = nullptr;
            for (const auto& [name, value] : o.headers) list = curl_slist_append(list, (name + ": " + value).c_str());
            // curl does not copy the list, so it is kept until Finish has cleaned up the handle.
            s->headerList = list;
            curl_easy_setopt(e, CURLOPT_HTTPHEADER, list);
        }
        if (o.method == HttpMethod::Head) curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
        // A body announced longer than the limit is refused before its first byte.
        else curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(s->limit));
        if (o.method == HttpMethod::Post) {
            std::string fields;
            for (const auto& [name, value] : o.form) {
                // Escaping keeps separators inside a name or value from splitting the form: the
                // pair "a b" and "c&d" becomes a%20b=c%26d.
                char* n = curl_easy_escape(e, name.c_str(), static_cast<int>(name.size()));
                char* v = curl_easy_escape(e, value.c_str(), static_cast<int>(value.size()));
                if (!fields.empty()) fields += '&';
                fields += std::string(n ? n : "") + "=" + (v ? v : "");
                curl_free(n);
                curl_free(v);
            }
            // The copying variant is needed because fields is gone when this block ends, before
            // the transfer starts.
            curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, fields.c_str());
        }
        curl_multi_add_handle(multi_, e);
        active_.push_back(s);
        return true;
    }

    void Finish(const SharedPtr& s, CURLcode code, std::string error);

    void Run() {
        while (!stop_) {
            std::deque<SharedPtr> adds;
            {
                std::lock_guard lock(mutex_);
                // Taking the whole queue in one swap keeps the lock short, so Add does not wait
                // while handles are set up.
                adds.swap(pending_);
            }
            // Read once per pass. If the flag is raised later in the pass, this copy stays false
            // and the flag is left standing for the next one.
            const bool abortAll = abortAll_;
            for (auto& s : adds) {
                if (abortAll) s->cancelled = true;
                if (s->cancelled) Finish(s, CURLE_ABORTED_BY_CALLBACK, "aborted");
                else Setup(s);
            }
            if (abortAll)
                for (auto& s : active_) s->cancelled = true;
            if (clearCookies_.exchange(false)) {
                // The cookies live in the share, so a temporary handle attached to it is enough to
                // erase them. This comes before curl_multi_perform, so requests picked up in this
                // pass start without the old ones.
                CURL* e = curl_easy_init();
                curl_easy_setopt(e, CURLOPT_SHARE, share_);
                curl_easy_setopt(e, CURLOPT_COOKIELIST, "ALL");
                curl_easy_cleanup(e);
            }
            // A cancelled request that is waiting on a silent server ends here rather than at its time-out.
            for (size_t i = 0; i < active_.size();) {
                if (active_[i]->cancelled) {
                    // The copy is needed because Finish erases the entry from active_, which would
                    // change a reference into the vector. The index stays put, as the next request
                    // moves into this place.
                    SharedPtr s = active_[i];
                    Finish(s, CURLE_ABORTED_BY_CALLBACK, "aborted");
                } else {
                    ++i;
                }
            }
            if (abortAll) abortAll_ = false;
            int still = 0;
            curl_multi_perform(multi_, &still);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                HttpRequest::Shared* raw = nullptr;
                curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
                auto it = std::find_if(active_.begin(), active_.end(), [&](const SharedPtr& p) { return p.get() == raw; });
                if (it == active_.end()) continue;
                SharedPtr s = *it;
                // The result is passed by value, since msg is no longer valid once Finish removes
                // the handle from the multi.
                Finish(s, msg->data.result, {});
            }
            // The wait ends early on socket activity or Wake. Otherwise it lasts at most 50 ms
            // while transfers run, and a second when idle.
            curl_multi_poll(multi_, nullptr, 0, active_.empty() ? 1000 : 50, nullptr);
        }
        // Going backwards keeps the index valid while Finish shrinks the vector.
        for (size_t i = active_.size(); i-- > 0;) {
            SharedPtr s = active_[i];
            Finish(s, CURLE_ABORTED_BY_CALLBACK, "aborted");
        }
    }

    std::mutex mutex_;
    std::deque<SharedPtr> pending_;
    std::vector<SharedPtr> active_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> clearCookies_{false};
    std::atomic<bool> abortAll_{false};
    // From the hand-over to the worker to the end: a request the worker has not picked up yet counts,
    // so a caller pacing game time on it never sees none while one waits for the worker to wake.
    std::atomic<int> running_{0};
    CURLM* multi_ = nullptr;
    CURLSH* share_ = nullptr;
    std::thread worker_;

};

// A finished request's result, built off to the side and moved into the HttpRequest on the main
// thread, so the worker never writes to the request itself.
struct Outcome {
    bool networkError = false;
    bool httpError = false;
    int responseCode = 0;
    std::string error;
    std::string text;
    std::map<std::string, std::string> headers;
    std::uint64_t bytes = 0;
    std::int64_t contentLength = -1;
};

// The action holds a shared_ptr, so the state outlives the transfer until the queue has run it. A
// request that is destroyed, done or cancelled by then is left untouched, and its callback does
// not run.
void Deliver(const SharedPtr& s, Outcome out) {
    MainThread::Post([s, out = std::move(out)]() mutable {
        HttpRequest* r = s->owner;
        if (!r || r->isDone || s->cancelled) return;
        r->isDone = true;
        r->networkError = out.networkError;
        r->httpError = out.httpError;
        r->responseCode = out.responseCode;
        r->error = std::move(out.error);
        r->text = std::move(out.text);
        r->headers = std::move(out.headers);
        r->downloadedBytes = out.bytes;
        r->contentLength = out.contentLength;
        if (r->Succeeded()) r->downloadProgress = 1.f;
        if (r->onDone) {
            // The callback may destroy the request, and its onDone with it, so a copy is called
            // and r is not used afterwards.
            auto done = r->onDone;
            done(*r);
        }
    });
    // Signalled after the post, so whoever wakes up finds the action already in the queue.
    Signals::NoteDelivery();
    // Released only once the answer waits in the queue, so the held frame that follows handles it.
    if (s->held) Signals::RemoveHold(s.get());
}

std::string FilePath(const std::string& url) {
    std::string rest = url.substr(7);
    if (Lower(rest.substr(0, 9)) == "localhost") rest = rest.substr(9);
    std::string path;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == '%' && i + 2 < rest.size() && std::isxdigit(static_cast<unsigned char>(rest[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(rest[i + 2]))) {
            path += static_cast<char>(std::stoi(rest.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            path += rest[i];
        }
    }
    return path;
}

// A file:// request is answered from the disk here, without the web client, so a start that only
// reads the local content host never loads libcurl. The answer still arrives through the main-thread
// queue, as every other answer does.
void ServeFile(const SharedPtr& s) {
    const HttpOptions& o = s->options;
    Outcome out;
    const std::string path = FilePath(o.url);
    const bool toFile = !o.toFile.empty();
    const std::uint64_t limit = o.maxBytes ? o.maxBytes : (toFile ? (1ull << 30) : (32ull << 20));
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || !std::filesystem::is_regular_file(path, ec)) {
        out.networkError = true;
        out.error = "cannot read " + path;
    } else if (size > limit) {
        out.networkError = true;
        out.error = "reply larger than " + std::to_string(limit) + " bytes";
    } else {
        out.contentLength = static_cast<std::int64_t>(size);
        out.headers["content-length"] = std::to_string(size);
        if (o.method != HttpMethod::Head) {
            if (toFile) {
                // Copying beside the target and then renaming means the final name does not show a
                // half-written file.
                const std::string part = o.toFile + ".part";
                std::filesystem::copy_file(path, part, std::filesystem::copy_options::overwrite_existing, ec);
                if (!ec) std::filesystem::rename(part, o.toFile, ec);
                if (ec) {
                    std::filesystem::remove(part, ec);
                    out.networkError = true;
                    out.error = "cannot write " + o.toFile;
                }
            } else {
                std::ifstream in(path, std::ios::binary);
                out.text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
                if (!in && !in.eof()) {
                    out.networkError = true;
                    out.error = "cannot read " + path;
                    out.text.clear();
                }
            }
            // A HEAD request does not get here, so it reports the content length but zero bytes
            // downloaded.
            if (!out.networkError) out.bytes = size;
        }
    }
    Deliver(s, std::move(out));
}

// Every request handed to the client and picked up by the worker ends here, including those that
// never got an easy handle. The figures must be read before the handle is cleaned up.
void Client::Finish(const SharedPtr& s, CURLcode code, std::string error) {
    Outcome out;
    if (s->easy) {
        long status = 0;
        curl_easy_getinfo(s->easy, CURLINFO_RESPONSE_CODE, &status);
        curl_off_t length = -1;
        curl_easy_getinfo(s->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        curl_off_t got = 0;
        curl_easy_getinfo(s->easy, CURLINFO_SIZE_DOWNLOAD_T, &got);
        out.responseCode = static_cast<int>(status);
        out.contentLength = length;
        out.bytes = static_cast<std::uint64_t>(got);
        curl_multi_remove_handle(multi_, s->easy);
        curl_easy_cleanup(s->easy);
        s->easy = nullptr;
    }
    if (s->headerList) {
        curl_slist_free_all(s->headerList);
        s->headerList = nullptr;
    }
    // Cancelling wins over a transfer that completed in the meantime, so its partial file is
    // removed too.
    if (s->cancelled) {
        code = CURLE_ABORTED_BY_CALLBACK;
        error = "aborted";
    }
    if (code != CURLE_OK) {
        out.networkError = true;
        if (error.empty()) {
            if (s->tooLarge || code == CURLE_FILESIZE_EXCEEDED) error = "reply larger than " + std::to_string(s->limit) + " bytes";
            else if (s->writeFailed) error = "cannot write " + s->partPath;
            else error = s->errorBuffer[0] ? s->errorBuffer : curl_easy_strerror(code);
        }
    } else if (!IsFileUrl(s->options.url) && out.responseCode >= 400) {
        out.httpError = true;
        error = "HTTP " + std::to_string(out.responseCode);
    }
    out.error = std::move(error);
    if (s->file) {
        // fclose flushes the last buffered bytes, so a full disk may show only here. It also has
        // to come before the rename.
        bool closed = std::fclose(s->file) == 0;
        s->file = nullptr;
        std::error_code ec;
        if (!out.networkError && !out.httpError && !closed) {
            out.networkError = true;
            out.error = "cannot write " + s->partPath;
        }
        if (!out.networkError && !out.httpError) {
            std::filesystem::rename(s->partPath, s->options.toFile, ec);
            if (ec) {
                out.networkError = true;
                out.error = "cannot write " + s->options.toFile + ": " + ec.message();
            }
        }
        // A failed download leaves nothing that could pass for the file.
        if (out.networkError || out.httpError) std::filesystem::remove(s->partPath, ec);
    }
    out.text = std::move(s->body);
    out.headers = std::move(s->headers);
    active_.erase(std::remove(active_.begin(), active_.end(), s), active_.end());
    --running_;
    Deliver(s, std::move(out));
}

}  // namespace

// Runs on the main thread, like the actions that read owner, so an action still in the queue sees
// null rather than a dangling pointer.
HttpRequest::~HttpRequest() {
    if (!shared_) return;
    shared_->owner = nullptr;
    if (!isDone) {
        shared_->cancelled = true;
        if (!IsFileUrl(url_)) Client::Get().Wake();
    }
}

void HttpRequest::Abort() {
    if (!shared_ || isDone) return;
    shared_->cancelled = true;
    if (!IsFileUrl(url_)) Client::Get().Wake();
}

std::string HttpRequest::Header(const std::string& name) const {
    // OnHeader stores names in lower case, so the look-up ignores the caller's case. A missing
    // header gives an empty string.
    auto it = headers.find(Lower(name));
    return it == headers.end() ? std::string() : it->second;
}

std::unique_ptr<HttpRequest> Http::Send(HttpOptions options, HttpRequest::Callback onDone,
                                        HttpRequest::Callback onProgress) {
    std::unique_ptr<HttpRequest> request(new HttpRequest());
    // The URL is copied first, because options is moved from further down.
    request->url_ = options.url;
    request->onDone = std::move(onDone);
    request->onProgress = std::move(onProgress);
    auto shared = std::make_shared<HttpRequest::Shared>();
    shared->options = std::move(options);
    shared->owner = request.get();
    shared->self = shared;
    request->shared_ = shared;
    // The hold must be in place before the request starts: ServeFile delivers before it returns,
    // and a hold added after that would not be released by its delivery.
    if (shared->options.holdsHeadlessClock && HoldEnabled()) {
        const float limit = shared->options.timeoutSeconds > 0 ? shared->options.timeoutSeconds
                            : shared->options.stallSeconds > 0 ? shared->options.stallSeconds : 30.f;
        shared->held = true;
        // The extra half second lets the request's own time-out report first. A limit of 10 s
        // holds for up to 10.5 s, and with neither limit set the hold lasts 30.5 s.
        Signals::AddHold(shared.get(), std::chrono::steady_clock::now() +
                                     std::chrono::milliseconds(static_cast<long long>(limit * 1000.f) + 500));
    }
    if (IsFileUrl(shared->options.url) && shared->options.method != HttpMethod::Post) ServeFile(shared);
    else Client::Get().Add(shared);
    return request;
}

std::unique_ptr<HttpRequest> Http::Get(const std::string& url, float timeoutSeconds, HttpRequest::Callback onDone) {
    HttpOptions options;
    options.url = url;
    options.timeoutSeconds = timeoutSeconds;
    return Send(std::move(options), std::move(onDone));
}

void Http::ClearCookies() {
    // Without a client there are no cookies, and making one would load the web library for nothing.
    if (Client::Exists()) Client::Get().RequestCookieClear();
}

bool Http::WaitForDelivery(double seconds) { return Signals::WaitForDelivery(seconds); }

int Http::Running() { return Client::Exists() ? Client::Get().Running() : 0; }

void Http::WaitForHeldRequests(std::chrono::steady_clock::time_point limit) { Signals::WaitForHolds(limit); }

// The key is used only as an identity and shares one map with the requests' own holds. The caller
// releases it with the same pointer.
void Http::HoldHeadlessClock(const void* key, double seconds) {
    if (!HoldEnabled()) return;
    Signals::AddHold(key, std::chrono::steady_clock::now() +
                              std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                  std::chrono::duration<double>(seconds)));
}

void Http::ReleaseHeadlessClock(const void* key) { Signals::RemoveHold(key); }

void Http::NoteDelivery() { Signals::NoteDelivery(); }

// Affects only holds asked for later; those already in place stay until they are released.
void Http::SetHoldHeadlessClock(bool on) { HoldEnabled() = on; }

int Http::HeldRequests() { return Signals::Holds(); }

void Http::AbortAll(double seconds) {
    if (Client::Exists()) Client::Get().AbortAll(seconds);
}

}  // namespace engine
