/*
 * Holds what is to be sent and what came back, while an HttpClient does the transfer. A factory
 * fills in the request, Send hands it to a client once, and the client writes the result into it
 * during later polls. The client keeps only a plain pointer, so Abort, Dispose and the destructor
 * must detach the request before it goes away.
 */
#include "engine/http/WebRequest.h"

#include "core/FormEncoding.h"

#include <curl/curl.h>

#include <cctype>

#include "engine/Engine.h"
#include "engine/http/HttpClient.h"
#include "engine/http/Transfer.h"

namespace Korv::Http {

const char* ToString(Result result) {
    switch (result) {
        case Result::InProgress: return "InProgress";
        case Result::Success: return "Success";
        case Result::ConnectionError: return "ConnectionError";
        case Result::ProtocolError: return "ProtocolError";
        case Result::DataProcessingError: return "DataProcessingError";
        case Result::Aborted: return "Aborted";
    }
    // Reached only by a value outside the enum.
    return "Unknown";
}

WebRequest::WebRequest(Method method, std::string url) : method_(method), url_(std::move(url)) {}

WebRequest::~WebRequest() { Dispose(); }

std::shared_ptr<WebRequest> WebRequest::Head(std::string url) {
    // The constructor is private, so make_shared could not call it.
    return std::shared_ptr<WebRequest>(new WebRequest(Method::Head, std::move(url)));
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest(Method::Get, std::move(url)));
}

std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url, FormFields fields) {
    auto r = std::shared_ptr<WebRequest>(new WebRequest(Method::Post, std::move(url)));
    r->form_ = std::move(fields);
    r->hasForm_ = true;
    return r;
}

std::shared_ptr<WebRequest> WebRequest::PostMultipart(std::string url, std::vector<MultipartSection> sections) {
    auto r = std::shared_ptr<WebRequest>(new WebRequest(Method::Post, std::move(url)));
    r->multipart_ = std::move(sections);
    return r;
}

std::shared_ptr<WebRequest> WebRequest::PostBody(std::string url, std::string body, std::string contentType) {
    auto r = std::shared_ptr<WebRequest>(new WebRequest(Method::Post, std::move(url)));
    r->rawBody_ = std::move(body);
    r->rawContentType_ = std::move(contentType);
    return r;
}

std::shared_ptr<WebRequest> WebRequest::Download(std::string url, std::string filePath) {
    auto r = std::shared_ptr<WebRequest>(new WebRequest(Method::Get, std::move(url)));
    // A non-empty path is what marks a download: the client then writes the body there and clears
    // it from memory.
    r->filePath_ = std::move(filePath);
    return r;
}

std::string WebRequest::Escape(const std::string& text) { return FormEncoding::Encode(text); }

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    // Header injection: a line break would start a second header.
    if (name.find_first_of("\r\n:") != std::string::npos || value.find_first_of("\r\n") != std::string::npos) return;
    requestHeaders_.emplace_back(name, value);
}

void WebRequest::Send() {
    if (sent_ || disposed_) return;
    if (auto* engine = Engine::Current()) {
        Send(engine->Web());
        return;
    }
    // Marked as sent so that IsDone is true at once and a waiter does not hang.
    sent_ = true;
    result_ = Result::ConnectionError;
    error_ = "No HTTP client is running.";
}

void WebRequest::Send(HttpClient& client) {
    if (sent_ || disposed_) return;
    // Set before Start, which can fail at once; IsDone needs both the flag and the result.
    sent_ = true;
    client.Start(*this);
}

void WebRequest::Abort() {
    // An unsent or finished request keeps its result.
    if (!sent_ || result_ != Result::InProgress) return;
    if (client_) client_->Remove(*this);
    result_ = Result::Aborted;
    error_ = "Request aborted";
}

void WebRequest::Dispose() {
    if (disposed_) return;
    Abort();
    if (client_) client_->Remove(*this);
    // Frees the easy handle, so it must come after Remove has taken it out of the multi handle.
    // Result and body stay readable.
    transfer_.reset();
    disposed_ = true;
}

std::optional<std::string> WebRequest::GetResponseHeader(const std::string& name) const {
    auto lower = [](std::string s) {
        for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    const std::string wanted = lower(name);
    // With repeated headers the first one wins; ResponseHeaders gives them all.
    for (const auto& [k, v] : responseHeaders_)
        if (lower(k) == wanted) return v;
    return std::nullopt;
}

}  // namespace Korv::Http
