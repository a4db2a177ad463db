/*
 * Sends HTTP exchanges on one background thread and hands the answers back to the main thread.
 * Send passes the request to the current Engine's HttpWorker, which queues it under a mutex and
 * wakes its thread. That thread moves queued exchanges to its own list, lets curl drive them
 * together, and turns each finished one into an HttpResponse. The callback then travels through
 * MainThreadDispatcher, and runs only if the worker still exists by then.
 */
#include "platform/network/HttpClient.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include <curl/curl.h>

#include "platform/engine/Engine.h"
#include "platform/engine/MainThreadDispatcher.h"

namespace {

// curl's global set-up belongs to the process, while a worker belongs to an Engine, so a second
// worker must not repeat it.
std::once_flag curlInitialized;

// curl keeps raw pointers to this object and to its errorText from Configure until Release, so its
// address must not change. That is why the lists hold unique_ptr: growing or swapping a vector
// moves the pointers, not the exchanges.
struct Exchange {
    HttpRequest request;
    HttpClient::Callback done;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string received;
    char errorText[CURL_ERROR_SIZE] = {};
};

// curl calls this once per chunk, so the body grows by appending. Returning any count other than
// the bytes handed in would make curl fail the transfer.
std::size_t Receive(char* data, std::size_t size, std::size_t count, void* exchange) {
    static_cast<Exchange*>(exchange)->received.append(data, size * count);
    return size * count;
}

// The Engine's network thread: one curl multi handle drives every exchange of the run.
class HttpWorker {
public:
    HttpWorker() {
        std::call_once(curlInitialized, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi = curl_multi_init();
        // Started last, because Run uses multi at once and by now every member is initialised.
        thread = std::thread([this] { Run(); });
    }

    // The thread must be joined before the clean-up, since running and the easy handles belong to
    // it until then. Exchanges still in incoming were never configured, so they hold no curl
    // handles and are freed with the vector.
    ~HttpWorker() {
        // Answers already queued for the main thread check this and drop themselves.
        alive.reset();
        stopping = true;
        curl_multi_wakeup(multi);
        thread.join();
        for (auto& exchange : running) Release(*exchange);
        curl_multi_cleanup(multi);
    }

    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    void Add(HttpRequest request, HttpClient::Callback done) {
        auto exchange = std::make_unique<Exchange>();
        exchange->request = std::move(request);
        exchange->done = std::move(done);
        {
            std::lock_guard lock(mutex);
            incoming.push_back(std::move(exchange));
        }
        curl_multi_wakeup(multi);
    }

private:
    // The poll sleeps for at most 200 ms and ends early on network activity or a wakeup. A wakeup
    // sent just before the poll still ends it, so an exchange added between StartIncoming and the
    // poll does not wait out the time.
    void Run() {
        while (!stopping) {
            StartIncoming();
            int stillRunning = 0;
            curl_multi_perform(multi, &stillRunning);
            FinishDone();
            curl_multi_poll(multi, nullptr, 0, 200, nullptr);
        }
    }

    // Swapping the list out keeps the lock short: Add never waits while handles are being set up.
    void StartIncoming() {
        std::vector<std::unique_ptr<Exchange>> starting;
        {
            std::lock_guard lock(mutex);
            starting.swap(incoming);
        }
        for (auto& exchange : starting) {
            Configure(*exchange);
            curl_multi_add_handle(multi, exchange->easy);
            running.push_back(std::move(exchange));
        }
    }

    static void Configure(Exchange& exchange) {
        const HttpRequest& request = exchange.request;
        CURL* easy = curl_easy_init();
        exchange.easy = easy;
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, exchange.errorText);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &exchange);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &exchange);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        // Never optional: a reply from a host that cannot prove who it is must not count.
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!request.certificateAuthorityFile.empty())
            curl_easy_setopt(easy, CURLOPT_CAINFO, request.certificateAuthorityFile.c_str());
        // Rounded to the nearest millisecond: 0.25 s gives 250.5, cut to 250. Without this option
        // curl sets no limit on the whole transfer.
        if (request.timeoutSeconds > 0.0)
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000.0 + 0.5));
        if (request.method == "POST") {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            // The size must be set before COPYPOSTFIELDS, which copies that many bytes. Otherwise
            // curl would measure the body with strlen and cut it at the first zero byte.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
        for (const auto& [name, value] : request.headers)
            exchange.headers = curl_slist_append(exchange.headers, (name + ": " + value).c_str());
        // curl adds "Expect: 100-continue" to larger posts; the back end answers at once instead.
        exchange.headers = curl_slist_append(exchange.headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, exchange.headers);
    }

    // Turns each transfer curl reports as done into one answer. A redirect is not followed, so a
    // 302 ends here as the error "HTTP 302", with its body kept.
    void FinishDone() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Exchange* finished = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &finished);
            const CURLcode code = message->data.result;
            HttpResponse response;
            curl_easy_getinfo(finished->easy, CURLINFO_RESPONSE_CODE, &response.status);
            response.body = std::move(finished->received);
            if (code != CURLE_OK) {
                // A transfer that broke off after the headers may already have a status such as
                // 200; it is cleared so that a partial reply can't pass for a complete one.
                response.status = 0;
                response.error = curl_easy_strerror(code);
                if (finished->errorText[0] != '\0') response.error += std::string(": ") + finished->errorText;
            } else if (response.status < 200 || response.status > 299) {
                response.error = "HTTP " + std::to_string(response.status);
            } else {
                response.succeeded = true;
            }
            Deliver(std::move(finished->done), std::move(response));
            // Release comes before erase because it needs the exchange's handles. It also
            // invalidates message, whose result was copied to code earlier.
            for (auto it = running.begin(); it != running.end(); ++it) {
                if (it->get() != finished) continue;
                Release(**it);
                running.erase(it);
                break;
            }
        }
    }

    // Posts even failures, so a callback never runs on the network thread. The weak token is
    // tested when the posted function runs, not when it is queued, because the worker may go in
    // between.
    void Deliver(HttpClient::Callback done, HttpResponse response) {
        if (!done) return;
        MainThreadDispatcher::Post([engineAlive = aliveToken, done = std::move(done), response = std::move(response)] {
            if (!engineAlive.expired()) done(response);
        });
    }

    // The handle must leave the multi handle before its clean-up, and the header list must outlive
    // the transfer that reads it.
    void Release(Exchange& exchange) {
        curl_multi_remove_handle(multi, exchange.easy);
        curl_easy_cleanup(exchange.easy);
        curl_slist_free_all(exchange.headers);
        exchange.easy = nullptr;
        exchange.headers = nullptr;
    }

    CURLM* multi = nullptr;
    std::thread thread;
    std::atomic<bool> stopping = false;
    std::shared_ptr<int> alive = std::make_shared<int>(0);  // main thread only
    // Initialised from alive, so it must stay declared after it. The network thread copies this
    // constant and never touches alive, which the destructor resets while that thread still runs.
    const std::weak_ptr<int> aliveToken = alive;  // copied by the network thread into every answer

    std::mutex mutex;
    std::vector<std::unique_ptr<Exchange>> incoming;  // guarded by mutex
    std::vector<std::unique_ptr<Exchange>> running;   // network thread only
};

}  // namespace

void HttpClient::Send(HttpRequest request, Callback done) {
    Engine::Current().Service<HttpWorker>().Add(std::move(request), std::move(done));
}
