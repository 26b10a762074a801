// What an https request does with redirects, against a TLS server on
// loopback whose certificate the test makes (and trusts) at start: a
// redirect to plain http is refused before anything reaches the plain
// host; a redirect that stays on https is followed.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "engine/http/HttpClient.h"
#include "engine/http/WebRequest.h"
#include "support/http/LoopbackServer.h"
#include "support/storage/TempFolder.h"

using namespace Korv;
using namespace Korv::Http;

namespace {

// A self-signed certificate for 127.0.0.1, written as PEM files.
struct TestCertificate {
    std::string certPath, keyPath;

    // Creates the key and certificate in memory and writes both into the folder, which must
    // outlive every use of the two paths. The certificate is served by the TLS server and also
    // handed to the client as its CA bundle.
    explicit TestCertificate(const Testing::TempFolder& folder)
        : certPath(folder / "cert.pem"), keyPath(folder / "key.pem") {
        EVP_PKEY* key = EVP_EC_gen("P-256");
        X509* cert = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // Valid from an hour before now to an hour after, so a small clock difference cannot make
        // it seem not yet valid.
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Issuer and subject are the same name, as a self-signed certificate requires.
        X509_set_issuer_name(cert, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        // Names the certificate as both issuer and subject, the context in which the extension
        // values below are built.
        X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
        for (const char* ext : {"subjectAltName", "basicConstraints"}) {
            // The URLs use a numeric address, which is matched against an IP entry and not a DNS
            // name. CA:TRUE lets the certificate stand as its own issuer when the client checks
            // the chain.
            const char* value = std::string(ext) == "subjectAltName" ? "IP:127.0.0.1" : "critical,CA:TRUE";
            X509_EXTENSION* e = X509V3_EXT_conf(nullptr, &ctx, ext, value);
            // The certificate takes its own copy of the extension, so this one is freed right
            // away.
            X509_add_ext(cert, e, -1);
            X509_EXTENSION_free(e);
        }
        // Signing comes after every field and extension is set, because the signature covers them
        // all; a later change would make it invalid.
        X509_sign(cert, key, EVP_sha256());
        FILE* f = std::fopen(certPath.c_str(), "w");
        PEM_write_X509(f, cert);
        std::fclose(f);
        f = std::fopen(keyPath.c_str(), "w");
        PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
        std::fclose(f);
        X509_free(cert);
        EVP_PKEY_free(key);
    }
};

// Answers every request on "/final" with 200 "secure", every other with a
// 302 to the location it is given.
class TlsRedirectServer {
public:
    // The port is left at zero, so the system picks a free one, and getsockname reads it back for
    // Url. The thread starts last, since Serve uses the context and the listener at once.
    TlsRedirectServer(const TestCertificate& cert, std::string location) : location_(std::move(location)) {
        ctx_ = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate_file(ctx_, cert.certPath.c_str(), SSL_FILETYPE_PEM);
        SSL_CTX_use_PrivateKey_file(ctx_, cert.keyPath.c_str(), SSL_FILETYPE_PEM);
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(listener_, 8);
        socklen_t len = sizeof addr;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    // The flag is set first, then shutdown makes the blocked accept fail so that Serve returns.
    // The context is freed only after the join, because the thread may still be using it for a
    // connection.
    ~TlsRedirectServer() {
        stopping_ = true;
        shutdown(listener_, SHUT_RDWR);
        close(listener_);
        thread_.join();
        SSL_CTX_free(ctx_);
    }
    std::string Url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(port_) + path; }
    // To be called between requests, as the server thread reads the location while it builds an
    // answer.
    void SetLocation(std::string location) { location_ = std::move(location); }

private:
    // Handles one connection at a time and one request on each, until accept fails when the
    // listener is shut down.
    void Serve() {
        while (!stopping_) {
            int fd = accept(listener_, nullptr, nullptr);
            if (fd < 0) return;
            SSL* ssl = SSL_new(ctx_);
            SSL_set_fd(ssl, fd);
            // A client that rejects the certificate ends the handshake here; the connection is
            // then just cleaned up and the loop goes on.
            if (SSL_accept(ssl) == 1) {
                std::string request;
                char buffer[1024];
                // A request may arrive in several reads. The blank line ends its headers, and a
                // GET has no body to wait for.
                while (request.find("\r\n\r\n") == std::string::npos) {
                    int n = SSL_read(ssl, buffer, sizeof buffer);
                    if (n <= 0) break;
                    request.append(buffer, static_cast<std::size_t>(n));
                }
                // The trailing space makes the whole path match: "GET /final HTTP/1.1" does, "GET
                // /finals HTTP/1.1" does not.
                const bool final = request.rfind("GET /final ", 0) == 0;
                const std::string answer =
                    final ? "HTTP/1.1 200 OK\r\nContent-Length: 6\r\nConnection: close\r\n\r\nsecure"
                          : "HTTP/1.1 302 Found\r\nLocation: " + location_ +
                                "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
                SSL_write(ssl, answer.data(), static_cast<int>(answer.size()));
                SSL_shutdown(ssl);
            }
            SSL_free(ssl);
            close(fd);
        }
    }

    SSL_CTX* ctx_ = nullptr;
    int listener_ = -1;
    int port_ = 0;
    std::string location_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

// Drives a client that has no engine to poll it, in at most 2000 rounds, so a stuck request makes
// the test fail instead of hang. Returns whether the request finished.
bool Complete(HttpClient& client, WebRequest& request) {
    request.Send(client);
    for (int i = 0; i < 2000 && !request.IsDone(); ++i) {
        client.WaitForActivity(0.005);
        client.Poll();
    }
    return request.IsDone();
}

}  // namespace

TEST(HttpsRedirects, AnHttpsRequestFollowsOnlyHttpsRedirects) {
    Testing::TempFolder folder;
    TestCertificate cert(folder);
    Testing::LoopbackServer plain;
    // The same path on the plain host would answer with success, so a followed downgrade would
    // show both in the text and in the request count.
    plain.Raw().Get("/final", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("plain", "text/plain");
    });
    plain.Start();
    ClientOptions options;
    options.caBundlePath = cert.certPath;
    HttpClient client(options);

    TlsRedirectServer tls(cert, plain.Url("/final"));
    auto downgraded = WebRequest::Get(tls.Url("/start"));
    ASSERT_TRUE(Complete(client, *downgraded));
    EXPECT_EQ(downgraded->GetResult(), Result::ConnectionError) << downgraded->Error();
    EXPECT_TRUE(downgraded->Text().empty());
    // Has to come before the plain request at the end of the test, which raises this count.
    EXPECT_EQ(plain.RequestCount(), 0) << "nothing reaches the plain host";

    // The server's own port is known only once it is running, so the https target cannot be given
    // to its constructor.
    tls.SetLocation(tls.Url("/final"));
    auto secure = WebRequest::Get(tls.Url("/start"));
    ASSERT_TRUE(Complete(client, *secure));
    EXPECT_EQ(secure->GetResult(), Result::Success) << secure->Error();
    EXPECT_EQ(secure->Text(), "secure");

    // A plain request may still be sent on to another plain address.
    auto open = WebRequest::Get(plain.Url("/final"));
    ASSERT_TRUE(Complete(client, *open));
    EXPECT_EQ(open->Text(), "plain");
}
