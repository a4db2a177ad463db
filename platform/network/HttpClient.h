#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

// One HTTP exchange to make.
struct HttpRequest {
    std::string method = "POST";  // "POST" sends body; anything else is sent as a GET
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;               // sent as it is, byte for byte
    double timeoutSeconds = 0.0;    // the whole exchange; 0 or less: no time-out of our own
    std::string certificateAuthorityFile;  // PEM file of the authorities to trust; empty: the system's
};

// How it ended.
struct HttpResponse {
    bool succeeded = false;  // a reply came and its status was 2xx
    long status = 0;         // the reply's status; 0 when none came
    std::string body;        // the reply's bytes as they came (also of an error status)
    std::string error;       // empty on success; else what went wrong ("HTTP 500", "Timeout was reached: ...")
};

// HTTPS on libcurl. The server's certificate chain and host name are always verified; there is no way
// to switch that off. Exchanges run on the engine's network thread, several at once; each answer is
// handed to the main thread and delivered there at the start of a later frame (MainThreadDispatcher).
// Nothing is delivered once the Engine that sent it has gone: exchanges still running then are dropped.
// Redirects are not followed. Main thread only.
class HttpClient {
public:
    HttpClient() = delete;

    using Callback = std::function<void(const HttpResponse&)>;

    // Starts the exchange and returns at once; done (may be empty) runs on the main thread. Needs a
    // running Engine.
    static void Send(HttpRequest request, Callback done);
};
