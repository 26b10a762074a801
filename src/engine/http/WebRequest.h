#pragma once
// One HTTP request: HEAD, GET of bytes, form POST with ordered fields,
// multipart POST, or a download to a file. Built with a factory, sent with
// Send(), advanced by the engine's HttpClient each frame (never blocking),
// and awaited by yielding it from a routine (`co_yield request;`). When the
// waiting routine is stopped, the request is aborted.
//
// Outcomes: Success (any HTTP status was received, see IsError for >= 400),
// ConnectionError (no answer: refused, DNS, TLS, time-out), ProtocolError
// (an HTTP status >= 400), DataProcessingError (the download file could not
// be written, or the body exceeded the request's size limit), Aborted.
//
// TLS certificates and host names are always verified, and a request made
// over https follows redirects only to https addresses.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Korv::Http {

class HttpClient;

enum class Method { Head, Get, Post };

enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError, Aborted };

const char* ToString(Result result);

// Form fields in the order they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

struct MultipartSection {
    std::string name;
    std::string data;
    std::string fileName;     // empty: a plain field
    std::string contentType;  // empty: text/plain for fields, application/octet-stream for files
};

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    static std::shared_ptr<WebRequest> Head(std::string url);
    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> PostForm(std::string url, FormFields fields);
    static std::shared_ptr<WebRequest> PostMultipart(std::string url, std::vector<MultipartSection> sections);
    // POST of a body sent as it is (a JSON request, for example).
    static std::shared_ptr<WebRequest> PostBody(std::string url, std::string body, std::string contentType);
    // Streams the body to filePath (written through a temporary file and
    // renamed when complete; removed on failure).
    static std::shared_ptr<WebRequest> Download(std::string url, std::string filePath);
    // Percent-encodes a form value.
    static std::string Escape(const std::string& text);

    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Request set-up; only before Send.
    void SetRequestHeader(const std::string& name, const std::string& value);
    // Seconds to establish the connection (0: the client default).
    void SetConnectTimeout(double seconds) { connectTimeout_ = seconds; }
    // Seconds without any progress after which the transfer is abandoned
    // (0: the client default).
    void SetStallTimeout(double seconds) { stallTimeout_ = seconds; }
    // Seconds the whole request may take (0: no limit).
    void SetTimeout(double seconds) { totalTimeout_ = seconds; }
    // Largest body (after decompression) this request takes; a larger one
    // stops the transfer and fails it as a DataProcessingError (0: the
    // client's default).
    void SetMaxResponseBytes(std::uint64_t bytes) { maxResponseBytes_ = bytes; }
    bool ResponseTooLarge() const { return tooLarge_; }

    // Starts the transfer on the current engine's client (or the given one).
    // A second call does nothing.
    void Send();
    void Send(HttpClient& client);
    void Abort();

    const std::string& Url() const { return url_; }
    Method GetMethod() const { return method_; }
    bool IsSent() const { return sent_; }
    bool IsDone() const { return result_ != Result::InProgress && sent_; }
    Result GetResult() const { return result_; }
    // An HTTP or network failure (or abort): the request produced no usable answer.
    bool IsError() const { return IsDone() && result_ != Result::Success; }
    bool IsNetworkError() const { return result_ == Result::ConnectionError; }
    bool IsHttpError() const { return result_ == Result::ProtocolError; }
    bool TimedOut() const { return timedOut_; }
    // The HTTP status; 0 when none was received.
    long ResponseCode() const { return responseCode_; }
    const std::string& Error() const { return error_; }

    // The body as text / bytes (empty for HEAD and downloads).
    const std::string& Text() const { return body_; }
    std::vector<std::uint8_t> Data() const { return {body_.begin(), body_.end()}; }
    // Response headers of the final answer; names compare case-insensitively.
    std::optional<std::string> GetResponseHeader(const std::string& name) const;
    const std::vector<std::pair<std::string, std::string>>& ResponseHeaders() const { return responseHeaders_; }
    std::uint64_t DownloadedBytes() const { return downloadedBytes_; }
    const std::string& DownloadPath() const { return filePath_; }

    // Releases the transfer (aborting it if still running). Idempotent.
    void Dispose();
    bool IsDisposed() const { return disposed_; }

private:
    friend class HttpClient;
    WebRequest(Method method, std::string url);

    Method method_;
    std::string url_;
    std::vector<std::pair<std::string, std::string>> requestHeaders_;
    FormFields form_;
    bool hasForm_ = false;
    std::vector<MultipartSection> multipart_;
    std::optional<std::string> rawBody_;
    std::string rawContentType_;
    std::string filePath_;

    double connectTimeout_ = 0.0;
    double stallTimeout_ = 0.0;
    double totalTimeout_ = 0.0;
    std::uint64_t maxResponseBytes_ = 0;
    bool tooLarge_ = false;

    bool sent_ = false;
    bool disposed_ = false;
    bool timedOut_ = false;
    Result result_ = Result::InProgress;
    long responseCode_ = 0;
    std::string error_;
    std::string body_;
    std::vector<std::pair<std::string, std::string>> responseHeaders_;
    std::uint64_t downloadedBytes_ = 0;

public:
    // Transfer state, owned by the client (internal).
    struct Transfer;

private:
    std::unique_ptr<Transfer> transfer_;
    HttpClient* client_ = nullptr;
};

}  // namespace Korv::Http
