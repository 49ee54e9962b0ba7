/*
 * Runs HTTP requests on one worker thread that drives a libcurl multi handle, and gives the
 * results back on the thread that polls. `send` queues a transfer and wakes the worker, which
 * starts it, gathers headers and body through curl's callbacks and queues the outcome in `done`;
 * `poll` empties that queue and calls the callbacks. The mutex guards just the three queues
 * between the threads: `running` belongs to the worker and `callbacks` to the caller. `send`,
 * `cancel`, `poll` and `pending` must therefore share one thread.
 */
#include "services/CurlHttpClient.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include <curl/curl.h>

#include "engine/core/Logging.h"
#include "host/Ascii.h"

namespace vorthane::services {
namespace {

constexpr auto MAX_CONNECT_TIME = std::chrono::milliseconds(5000);
// A long because curl_easy_setopt is variadic and reads this option as one.
constexpr long MAX_REDIRECTS = 3;
constexpr int WAIT_MS = 50;

bool fetchable(const std::string& url) {
    const std::string scheme = host::ascii::lower(url.substr(0, url.find("://")));
    return url.find("://") != std::string::npos && (scheme == "http" || scheme == "https");
}

void initialiseCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

HttpRequest HttpRequest::get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

HttpRequest HttpRequest::postForm(std::string url, const std::vector<std::pair<std::string, std::string>>& fields) {
    HttpRequest request;
    request.method = Method::Post;
    request.url = std::move(url);
    request.body = formEncode(fields);
    request.contentType = "application/x-www-form-urlencoded";
    return request;
}

// Works on bytes, not characters: "a b&c" becomes "a+b%26c", and a two-byte UTF-8 letter becomes
// two escapes. Fields keep their order, and repeated names are all sent.
std::string formEncode(const std::vector<std::pair<std::string, std::string>>& fields) {
    const auto escape = [](const std::string& text) {
        std::string out;
        for (const unsigned char c : text) {
            if (host::ascii::isDigit(static_cast<char>(c)) || host::ascii::isLetter(static_cast<char>(c)) || c == '-' ||
                c == '_' || c == '.' || c == '~')
                out += static_cast<char>(c);
            else if (c == ' ')
                out += '+';
            else
                out += fmt::format("%{:02X}", c);
        }
        return out;
    };
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty())
            body += '&';
        body += escape(name) + '=' + escape(value);
    }
    return body;
}

struct CurlHttpClient::Worker {
    // One request on its way from `send` to `finish`. curl holds raw pointers to it and to its
    // request body, so it stays at one heap address while its unique_ptr moves from queue to
    // queue.
    struct Transfer {
        RequestId id = 0;
        HttpRequest request;
        HttpResponse response;
        CURL* handle = nullptr;
        curl_slist* headers = nullptr;
        bool tooLarge = false;
    };
    struct Done {
        RequestId id;
        HttpResponse response;
    };

    CURLM* multi = nullptr;
    std::thread thread;
    std::atomic<bool> stopping = false;

    mutable std::mutex mutex;
    std::deque<std::unique_ptr<Transfer>> incoming;
    // Ids for the worker to drop in its next round; one whose transfer has already finished
    // matches nothing there and is forgotten.
    std::unordered_set<RequestId> cancelled;
    std::deque<Done> done;
    // Only the caller's thread touches these.
    std::unordered_map<RequestId, Callback> callbacks;
    RequestId nextId = 1;

    std::unordered_map<CURL*, std::unique_ptr<Transfer>> running;

    static size_t onBody(char* data, size_t size, size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        // A body of exactly `maxBytes` still fits. Returning 0 for offered bytes makes curl abort
        // with a write error, so `tooLarge` is what tells `run` the real cause.
        if (transfer->response.body.size() + bytes > transfer->request.maxBytes) {
            transfer->tooLarge = true;
            return 0;
        }
        transfer->response.body.append(data, bytes);
        return bytes;
    }

    // curl calls this once for each header line. Names are stored in lower case, so look-ups must
    // use that, and a repeated name keeps its last value.
    static size_t onHeader(char* data, size_t size, size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        const std::string line(data, size * count);
        const size_t colon = line.find(':');
        if (colon != std::string::npos) {
            const std::string name = host::ascii::lower(line.substr(0, colon));
            std::string value = line.substr(colon + 1);
            const size_t first = value.find_first_not_of(" \t");
            const size_t last = value.find_last_not_of(" \t\r\n");
            // For " text/html\r\n" `first` is 1 and `last` is 9, which leaves the 9 characters
            // "text/html"; a value of nothing but blanks becomes empty.
            transfer->response.headers[name] = first == std::string::npos ? "" : value.substr(first, last - first + 1);
        } else if (line.rfind("HTTP/", 0) == 0) {
            // A status line opens a new response, as after a redirect, so the headers of the
            // earlier one are dropped.
            transfer->response.headers.clear();
        }
        return size * count;
    }

    // Takes ownership of the transfer and parks it in `running`. If curl gives no handle, the
    // transfer goes straight to `finish`, so that its callback still hears of the failure.
    void begin(std::unique_ptr<Transfer> transfer) {
        const HttpRequest& request = transfer->request;
        CURL* handle = curl_easy_init();
        if (!handle) {
            finish(std::move(transfer), "the HTTP client could not start a request");
            return;
        }
        transfer->handle = handle;
        curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        // `fetchable` sees just the first address, so redirects are held to the same two schemes
        // here.
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        // Keeps curl from using signals for its timeouts, which do not suit a process with several
        // threads.
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        // Connecting may take at most five seconds of the whole: a timeout of 30000 ms gives 5000
        // here, one of 2000 ms stays 2000.
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(std::min(request.timeout, MAX_CONNECT_TIME).count()));
        // Turns down a reply whose announced length is over the limit before its body arrives;
        // `onBody` counts the bytes of replies that announce none.
        curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Worker::onBody);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &Worker::onHeader);
        curl_easy_setopt(handle, CURLOPT_HEADERDATA, transfer.get());
        curl_easy_setopt(handle, CURLOPT_USERAGENT, "Vorthane");
        if (!request.certificateAuthority.empty())
            curl_easy_setopt(handle, CURLOPT_CAINFO, request.certificateAuthority.c_str());
        if (request.method != HttpRequest::Method::Get) {
            // The explicit size lets a body contain zero bytes. curl does not copy POSTFIELDS, so
            // `request.body` must stay untouched until the transfer ends.
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
            // POSTFIELDS has already made this a POST; a Put sends the same body with the verb
            // replaced.
            if (request.method == HttpRequest::Method::Put)
                curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, "PUT");
        }
        if (!request.contentType.empty())
            transfer->headers = curl_slist_append(transfer->headers, ("Content-Type: " + request.contentType).c_str());
        // No "Expect: 100-continue" pause before a body.
        transfer->headers = curl_slist_append(transfer->headers, "Expect:");
        for (const auto& [name, value] : request.headers)
            transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, transfer->headers);
        curl_multi_add_handle(multi, handle);
        running[handle] = std::move(transfer);
    }

    // Releases what curl holds for the transfer and queues its response for `poll`. Call it
    // without the mutex held, since it locks it. An error resets status and body, whereas a reply
    // such as 404 is no error and keeps both.
    void finish(std::unique_ptr<Transfer> transfer, std::string error) {
        if (transfer->handle) {
            curl_multi_remove_handle(multi, transfer->handle);
            curl_easy_cleanup(transfer->handle);
        }
        curl_slist_free_all(transfer->headers);
        if (!error.empty()) {
            transfer->response.error = std::move(error);
            transfer->response.status = 0;
            transfer->response.body.clear();
        }
        std::lock_guard lock(mutex);
        done.push_back({transfer->id, std::move(transfer->response)});
    }

    void run() {
        while (!stopping) {
            std::deque<std::unique_ptr<Transfer>> starting;
            std::unordered_set<RequestId> dropping;
            {
                // Just the swaps are locked, so `send` and `cancel` never wait for network work.
                std::lock_guard lock(mutex);
                starting.swap(incoming);
                dropping.swap(cancelled);
            }
            for (auto& transfer : starting) {
                // Sent and cancelled within one round: it has no curl handle yet, so letting the
                // transfer go is enough.
                if (dropping.contains(transfer->id))
                    continue;
                if (!fetchable(transfer->request.url))
                    finish(std::move(transfer), "only http and https addresses are fetched");
                else
                    begin(std::move(transfer));
            }
            for (auto it = running.begin(); it != running.end();) {
                if (dropping.contains(it->second->id)) {
                    // The easy handle must leave the multi handle before its cleanup, and the
                    // header list must outlive it. No result is queued, because `cancel` has
                    // already removed the callback.
                    curl_multi_remove_handle(multi, it->first);
                    curl_easy_cleanup(it->first);
                    curl_slist_free_all(it->second->headers);
                    it = running.erase(it);
                } else {
                    ++it;
                }
            }
            int active = 0;
            curl_multi_perform(multi, &active);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                if (message->msg != CURLMSG_DONE)
                    continue;
                auto found = running.find(message->easy_handle);
                if (found == running.end())
                    continue;
                std::unique_ptr<Transfer> transfer = std::move(found->second);
                running.erase(found);
                std::string error;
                // `message` is no longer valid once its handle is removed from the multi handle,
                // so the result is read before `finish`.
                if (transfer->tooLarge || message->data.result == CURLE_FILESIZE_EXCEEDED)
                    error = "the reply is larger than allowed";
                else if (message->data.result != CURLE_OK)
                    error = curl_easy_strerror(message->data.result);
                long status = 0;
                curl_easy_getinfo(transfer->handle, CURLINFO_RESPONSE_CODE, &status);
                transfer->response.status = static_cast<int>(status);
                finish(std::move(transfer), std::move(error));
            }
            // Sleeps until a socket is ready, a wakeup comes or WAIT_MS has passed, which keeps
            // the loop from spinning.
            curl_multi_poll(multi, nullptr, 0, WAIT_MS, nullptr);
        }
        // Transfers cut short by the destructor are released without a result.
        for (auto& [handle, transfer] : running) {
            curl_multi_remove_handle(multi, handle);
            curl_easy_cleanup(handle);
            curl_slist_free_all(transfer->headers);
        }
        running.clear();
    }
};

CurlHttpClient::CurlHttpClient() : mWorker(std::make_unique<Worker>()) {
    initialiseCurl();
    // The multi handle has to exist before the thread starts, because `run` uses it at once.
    mWorker->multi = curl_multi_init();
    mWorker->thread = std::thread([worker = mWorker.get()] { worker->run(); });
}

CurlHttpClient::~CurlHttpClient() {
    // Set before the wakeup, so that the woken worker finds it and leaves its loop. The multi
    // handle goes after the join, when the worker has released its transfers; callbacks still
    // waiting are never called.
    mWorker->stopping = true;
    curl_multi_wakeup(mWorker->multi);
    mWorker->thread.join();
    curl_multi_cleanup(mWorker->multi);
}

HttpClient::RequestId CurlHttpClient::send(HttpRequest request, Callback done) {
    auto transfer = std::make_unique<Worker::Transfer>();
    const RequestId id = mWorker->nextId++;
    transfer->id = id;
    transfer->request = std::move(request);
    mWorker->callbacks[id] = std::move(done);
    {
        std::lock_guard lock(mWorker->mutex);
        mWorker->incoming.push_back(std::move(transfer));
    }
    curl_multi_wakeup(mWorker->multi);
    return id;
}

void CurlHttpClient::cancel(RequestId id) {
    // Removing the callback is what silences the request: a result already in `done` then finds
    // nobody in `poll`. An id that is unknown or already delivered ends here.
    if (mWorker->callbacks.erase(id) == 0)
        return;
    {
        std::lock_guard lock(mWorker->mutex);
        mWorker->cancelled.insert(id);
    }
    curl_multi_wakeup(mWorker->multi);
}

void CurlHttpClient::poll() {
    std::deque<Worker::Done> finished;
    {
        std::lock_guard lock(mWorker->mutex);
        finished.swap(mWorker->done);
    }
    for (Worker::Done& entry : finished) {
        const auto found = mWorker->callbacks.find(entry.id);
        if (found == mWorker->callbacks.end())
            continue;
        Callback callback = std::move(found->second);
        // Removed before the call, so the callback may itself send or cancel without upsetting the
        // map. Cancelling a later entry of this batch still takes effect.
        mWorker->callbacks.erase(found);
        if (callback)
            callback(entry.response);
    }
}

// Counts finished requests that `poll` has yet to deliver, but not cancelled ones.
size_t CurlHttpClient::pending() const {
    return mWorker->callbacks.size();
}

} // namespace vorthane::services
