#pragma once
// A local HTTPS server for the network tests, on 127.0.0.1 and a port the system picks, with a
// certificate authority made when the test runs. Nothing here ever leaves the machine.
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include "support/TempFolder.h"
#include "support/TestEngine.h"

// A key pair and a certificate, freed with the object.
class TestCertificate {
public:
    TestCertificate() = default;
    TestCertificate(EVP_PKEY* key, X509* certificate) : keyPair(key), cert(certificate) {}
    TestCertificate(TestCertificate&& other) noexcept : keyPair(other.keyPair), cert(other.cert) {
        other.keyPair = nullptr;
        other.cert = nullptr;
    }
    TestCertificate& operator=(TestCertificate&& other) noexcept {
        std::swap(keyPair, other.keyPair);
        std::swap(cert, other.cert);
        return *this;
    }
    ~TestCertificate() {
        X509_free(cert);
        EVP_PKEY_free(keyPair);
    }

    EVP_PKEY* key() const { return keyPair; }
    X509* certificate() const { return cert; }

    std::string Pem() const {
        BIO* bio = BIO_new(BIO_s_mem());
        PEM_write_bio_X509(bio, cert);
        char* data = nullptr;
        const long size = BIO_get_mem_data(bio, &data);
        std::string text(data, static_cast<std::size_t>(size));
        BIO_free(bio);
        return text;
    }

    // A self-signed authority.
    static TestCertificate Authority(const std::string& name) {
        EVP_PKEY* key = EVP_EC_gen("P-256");
        X509* cert = NewCertificate(key, name, 1);
        X509_set_issuer_name(cert, X509_get_subject_name(cert));
        AddExtension(cert, cert, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(cert, cert, NID_key_usage, "critical,keyCertSign,cRLSign");
        AddExtension(cert, cert, NID_subject_key_identifier, "hash");
        X509_sign(cert, key, EVP_sha256());
        return TestCertificate(key, cert);
    }

    // A server certificate for hostName (and 127.0.0.1) signed by this authority.
    TestCertificate IssueServer(const std::string& hostName, long serial) const {
        EVP_PKEY* key = EVP_EC_gen("P-256");
        X509* server = NewCertificate(key, hostName, serial);
        X509_set_issuer_name(server, X509_get_subject_name(cert));
        AddExtension(cert, server, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(cert, server, NID_ext_key_usage, "serverAuth");
        const std::string names =
            hostName == "localhost" ? "DNS:localhost,IP:127.0.0.1" : "DNS:" + hostName;
        AddExtension(cert, server, NID_subject_alt_name, names);
        X509_sign(server, keyPair, EVP_sha256());
        return TestCertificate(key, server);
    }

private:
    static X509* NewCertificate(EVP_PKEY* key, const std::string& commonName, long serial) {
        X509* cert = X509_new();
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
        X509_set_pubkey(cert, key);
        X509_NAME_add_entry_by_txt(X509_get_subject_name(cert), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
        return cert;
    }

    static void AddExtension(X509* issuer, X509* subject, int nid, const std::string& value) {
        X509V3_CTX context;
        X509V3_set_ctx(&context, issuer, subject, nullptr, nullptr, 0);
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
        if (!extension) throw std::runtime_error("test certificate extension " + value);
        X509_add_ext(subject, extension, -1);
        X509_EXTENSION_free(extension);
    }

    EVP_PKEY* keyPair = nullptr;
    X509* cert = nullptr;
};

// What the server received.
struct TestHttpsRequest {
    std::string method;
    std::string path;
    std::multimap<std::string, std::string, httplib::detail::ci> headers;
    std::string body;
};

// How a route answers: status and body, optionally after holding the reply back.
struct TestHttpsReply {
    int status = 200;
    std::string body = "{}";
    double delaySeconds = 0.0;
};

// The server. Its authority file (authorityFile()) is what a client must trust; by default the server's
// certificate is for "localhost" and signed by that authority. Options make it present a certificate of
// another authority or for another host name instead.
class TestHttpsServer {
public:
    struct Options {
        std::string certificateHostName = "localhost";
        bool signedByTrustedAuthority = true;
    };

    TestHttpsServer() : TestHttpsServer(Options{}) {}
    explicit TestHttpsServer(const Options& options)
        : trusted(TestCertificate::Authority("digsite test authority")),
          other(TestCertificate::Authority("digsite other authority")),
          serverCertificate((options.signedByTrustedAuthority ? trusted : other)
                                .IssueServer(options.certificateHostName, 2)),
          server(serverCertificate.certificate(), serverCertificate.key()) {
        std::ofstream(folder / "authority.pem") << trusted.Pem();
        // One request per connection: a connection the client keeps open would hold stop() back.
        server.set_keep_alive_max_count(1);
        server.Post(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            Handle(request, response);
        });
        port_ = server.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("the test server found no port on 127.0.0.1");
        listener = std::thread([this] { server.listen_after_bind(); });
        // stop() does nothing until the listening loop runs: a test that never calls must still end.
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~TestHttpsServer() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        released.notify_all();
        server.stop();
        listener.join();
    }

    TestHttpsServer(const TestHttpsServer&) = delete;
    TestHttpsServer& operator=(const TestHttpsServer&) = delete;

    int port() const { return port_; }
    std::string host() const { return "localhost:" + std::to_string(port_); }
    std::string url(const std::string& path) const { return "https://" + host() + path; }
    std::string authorityFile() const { return (folder / "authority.pem").string(); }

    // The answer of a route from now on; routes not set answer 200 "{}".
    void SetReply(const std::string& path, TestHttpsReply reply) {
        std::lock_guard lock(mutex);
        replies[path] = std::move(reply);
    }

    std::vector<TestHttpsRequest> requests() const {
        std::lock_guard lock(mutex);
        return received;
    }

private:
    void Handle(const httplib::Request& request, httplib::Response& response) {
        TestHttpsReply reply;
        {
            std::unique_lock lock(mutex);
            received.push_back({request.method, request.path, {request.headers.begin(), request.headers.end()},
                                request.body});
            if (auto found = replies.find(request.path); found != replies.end()) reply = found->second;
            if (reply.delaySeconds > 0.0) {
                released.wait_for(lock, std::chrono::duration<double>(reply.delaySeconds),
                                  [this] { return stopping; });
            }
        }
        response.status = reply.status;
        response.set_content(reply.body, "application/json");
    }

    TempFolder folder{"digsite-https"};
    TestCertificate trusted;
    TestCertificate other;
    TestCertificate serverCertificate;
    httplib::SSLServer server;
    std::thread listener;
    int port_ = 0;

    mutable std::mutex mutex;
    std::condition_variable released;
    bool stopping = false;
    std::map<std::string, TestHttpsReply> replies;
    std::vector<TestHttpsRequest> received;
};

// Steps the engine until done() holds or seconds of wall time have passed (the network answers in real
// time, not in frames); false on the time-out.
inline bool StepUntil(TestEngine& engine, const std::function<bool()>& done, double seconds = 10.0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        engine.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}
