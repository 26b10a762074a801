/*
 * Runs HTTP transfers on one libcurl multi handle, driven by repeated Poll calls. Start turns a
 * request into a configured easy handle and lists it in active_; Poll lets curl work, collects
 * ended transfers through ReadFinished and Finish, then applies the time-outs on the client's
 * clock. The curl callbacks write straight into the request's headers and body and into its
 * Transfer, so both must stay in place until Remove detaches the handle. With settling on, Poll
 * waits in Settle instead, and a request still open after that is marked silent and left to its
 * time-out.
 */
#include "engine/http/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <mutex>

#include "core/FileSystem.h"
#include "core/Log.h"
#include "engine/http/Transfer.h"
#include "engine/http/WebRequest.h"

namespace Korv::Http {

namespace {

// The flag is static, so all clients of the process share one curl_global_init, and a second
// thread waits in call_once until the first has finished it.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// base() turns the hit of the reverse search into the position just after it, so the last
// non-space character is kept. Text of spaces alone is emptied by the first erase. The lambda
// takes unsigned char because isspace is undefined for negative values.
std::string Trim(std::string s) {
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
    s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    return s;
}

// curl calls this once per header line, without a terminating zero, hence the explicit length.
// "Content-Type: text/html\r\n" is split at its first colon and stored as "Content-Type" and
// "text/html"; the blank line that ends the headers has no colon and is passed over. A return
// value other than n would fail the transfer.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& headers = *static_cast<std::vector<std::pair<std::string, std::string>>*>(user);
    const size_t n = size * count;
    std::string line(data, n);
    if (line.rfind("HTTP/", 0) == 0) {
        headers.clear();  // a new answer (after a redirect or 100-continue)
        return n;
    }
    auto colon = line.find(':');
    if (colon != std::string::npos) headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    return n;
}

// The limit is checked before appending, so the body never grows past it: with a limit of 100 and
// 90 bytes held, a block of 10 fits and one of 11 is refused whole. curl hands over decompressed
// data here, so a small answer that unpacks to a huge one is stopped too.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<WebRequest::Transfer*>(user);
    const size_t n = size * count;
    if (t->body->size() + n > t->maxBodyBytes) {
        // Returning short makes curl stop the transfer.
        t->tooLarge = true;
        return 0;
    }
    t->body->append(data, n);
    return n;
}

bool IsHttps(const std::string& url) {
    if (url.size() < 8) return false;
    std::string scheme = url.substr(0, 8);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return scheme == "https://";
}

// Adds both directions so that Poll sees an upload as progress too. A non-zero return would abort
// the transfer.
int OnProgress(void* user, curl_off_t, curl_off_t dlnow, curl_off_t, curl_off_t ulnow) {
    auto* t = static_cast<WebRequest::Transfer*>(user);
    t->bytesNow = dlnow + ulnow;
    return 0;
}

}  // namespace

HttpClient::HttpClient(ClientOptions options, Clock clock) : options_(std::move(options)), clock_(std::move(clock)) {
    // Has to come before the first use of curl, which is the next line.
    GlobalInit();
    multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
    // Requests may outlive the client; they end as aborted.
    auto active = active_;
    // Loops over the copy because Abort calls Remove, which erases from active_. The easy handles
    // have to leave the multi handle before it is cleaned up; each request keeps its own Transfer
    // and frees it later.
    for (WebRequest* r : active) r->Abort();
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

double HttpClient::Now() const {
    // An empty clock means real time. steady_clock does not jump when the system time is changed,
    // and the time-outs use differences, so its starting point does not matter.
    if (clock_) return clock_();
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Does not report failure to the caller: when a handle cannot be made or added, the request itself
// ends at once as ConnectionError and is not listed in active_.
void HttpClient::Start(WebRequest& request) {
    auto t = std::make_unique<WebRequest::Transfer>();
    CURL* easy = curl_easy_init();
    t->easy = easy;
    if (!easy) {
        request.result_ = Result::ConnectionError;
        request.error_ = "Could not create a transfer.";
        return;
    }
    curl_easy_setopt(easy, CURLOPT_URL, request.url_.c_str());
    // Leads ReadFinished from an ended easy handle back to its request. The pointer does not keep
    // the request alive; the request's destructor detaches it through Dispose.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &request);
    // curl keeps this pointer, so the buffer lives in the Transfer beside the handle; Finish reads
    // the message from it.
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    // Only web protocols, also after a redirect; what asked for https keeps
    // it (a redirect to plain http would undo the certificate check).
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, IsHttps(request.url_) ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options_.caBundlePath.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, options_.caBundlePath.c_str());
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");

    // The time-outs are enforced in Poll on our clock; curl's own wall-clock
    // limits are a backstop for real runs.
    const double connect = request.connectTimeout_ > 0 ? request.connectTimeout_ : options_.connectTimeout;
    const double stall = request.stallTimeout_ > 0 ? request.stallTimeout_ : options_.stallTimeout;
    // Rounded up because curl takes 0 as its own default: 0.0004 seconds becomes 1 ms.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::ceil(connect * 1000.0)));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // At least 1, since 0 would switch the low-speed check off: a stall time of 0.5 becomes 1
    // second, 20 stays 20.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, std::max(1L, static_cast<long>(std::ceil(stall))));
    if (request.totalTimeout_ > 0)
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(request.totalTimeout_ * 1000.0)));

    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &request.responseHeaders_);
    t->body = &request.body_;
    t->maxBodyBytes = request.maxResponseBytes_ > 0 ? request.maxResponseBytes_ : options_.maxResponseBytes;
    // An announced length over the limit is refused before any body arrives.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    // Moving the unique_ptr into the request further down leaves the Transfer at the same address,
    // so this raw pointer stays valid.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
    // curl calls the progress function only when this option is 0.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, t.get());

    switch (request.method_) {
        case Method::Head:
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
            break;
        case Method::Get:
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
            break;
        case Method::Post:
            // Sections come first, then a raw body, then form fields. The raw body is tested for
            // presence, not length, so an empty one is still sent with its own content type.
            if (!request.multipart_.empty()) {
                t->mime = curl_mime_init(easy);
                for (const auto& s : request.multipart_) {
                    curl_mimepart* part = curl_mime_addpart(t->mime);
                    curl_mime_name(part, s.name.c_str());
                    // curl copies the data here, and the explicit size lets it contain zero bytes.
                    curl_mime_data(part, s.data.data(), s.data.size());
                    if (!s.fileName.empty()) curl_mime_filename(part, s.fileName.c_str());
                    std::string type = s.contentType;
                    if (type.empty()) type = s.fileName.empty() ? "text/plain; charset=utf-8" : "application/octet-stream";
                    curl_mime_type(part, type.c_str());
                }
                curl_easy_setopt(easy, CURLOPT_MIMEPOST, t->mime);
            } else if (request.rawBody_) {
                t->postBody = *request.rawBody_;
                curl_easy_setopt(easy, CURLOPT_POST, 1L);
                // curl keeps only the pointer for this option, which is why the body is held in
                // the Transfer and must not change while the transfer runs.
                curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t->postBody.c_str());
                curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->postBody.size()));
                t->headers = curl_slist_append(t->headers, ("Content-Type: " + request.rawContentType_).c_str());
            } else {
                for (const auto& [k, v] : request.form_) {
                    // Puts the separator before every field but the first: a=1 and b=2 give
                    // "a=1&b=2".
                    if (!t->postBody.empty()) t->postBody.push_back('&');
                    t->postBody += WebRequest::Escape(k) + "=" + WebRequest::Escape(v);
                }
                curl_easy_setopt(easy, CURLOPT_POST, 1L);
                curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t->postBody.c_str());
                curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->postBody.size()));
                t->headers = curl_slist_append(t->headers, "Content-Type: application/x-www-form-urlencoded");
            }
            break;
    }
    for (const auto& [k, v] : request.requestHeaders_)
        t->headers = curl_slist_append(t->headers, (k + ": " + v).c_str());
    // The list is not copied by curl; the Transfer owns it and frees it after the easy handle.
    if (t->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headers);

    t->startedAt = t->lastProgressAt = Now();
    // Ownership passes to the request before the handle is added, so after a failed add the
    // request still frees it.
    request.transfer_ = std::move(t);
    request.client_ = this;
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
        request.result_ = Result::ConnectionError;
        request.error_ = "Could not start the transfer.";
        // With no client set, a later Dispose does not call Remove for a transfer that never
        // joined.
        request.client_ = nullptr;
        return;
    }
    request.transfer_->inMulti = true;
    active_.push_back(&request);
}

// Detaches a request but leaves its Transfer alive, so callers may still read it afterwards.
// inMulti guards against removing a handle twice, as ReadFinished may already have taken a silent
// one out. Changes active_, so loops that can reach it walk a copy.
void HttpClient::Remove(WebRequest& request) {
    if (request.transfer_ && request.transfer_->inMulti) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), request.transfer_->easy);
        request.transfer_->inMulti = false;
    }
    std::erase(active_, &request);
    request.client_ = nullptr;
}

// Turns curl's code and the HTTP status into the request's result, then detaches it.
void HttpClient::Finish(WebRequest& request, int code) {
    auto* t = request.transfer_.get();
    long status = 0;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
    request.responseCode_ = status;
    // Taken before the body is cleared below, so downloads and oversized answers still report a
    // count.
    request.downloadedBytes_ = request.body_.size();
    // Tested first because a body refused by OnBody reaches here as a write error, which would
    // otherwise pass for a connection failure. The second test covers a length announced over the
    // limit.
    if (t->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        request.result_ = Result::DataProcessingError;
        request.tooLarge_ = true;
        request.error_ = "The response is larger than " + std::to_string(t->maxBodyBytes) + " bytes.";
        request.body_.clear();
        request.body_.shrink_to_fit();
    } else if (code != CURLE_OK) {
        request.result_ = Result::ConnectionError;
        request.error_ = t->errorBuffer[0] ? t->errorBuffer : curl_easy_strerror(static_cast<CURLcode>(code));
        request.timedOut_ = code == CURLE_OPERATION_TIMEDOUT;
    } else if (status >= 400) {
        request.result_ = Result::ProtocolError;
        request.error_ = "HTTP/1.1 " + std::to_string(status);
    } else {
        request.result_ = Result::Success;
    }
    // A download is written only on Success, so a 404 page never lands in the file. Its body is
    // dropped either way, and a failed write turns Success into DataProcessingError.
    if (!request.filePath_.empty()) {
        if (request.result_ == Result::Success) {
            try {
                FileSystem::CreateDirectories(FileSystem::ParentOf(request.filePath_));
                FileSystem::WriteFileAtomic(request.filePath_, request.body_, ".download");
            } catch (const std::exception& e) {
                request.result_ = Result::DataProcessingError;
                request.error_ = e.what();
            }
        }
        request.body_.clear();
        request.body_.shrink_to_fit();
    }
    Remove(request);
}

void HttpClient::ReadFinished(bool onlyAnswering) {
    auto* multi = static_cast<CURLM*>(multi_);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        WebRequest* request = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&request));
        if (!request) continue;
        // A silent request's late answer would land on a frame the wall
        // clock chose: it is taken out of the transfers and left to time out.
        if (onlyAnswering && request->transfer_ && request->transfer_->silent) {
            curl_multi_remove_handle(multi, msg->easy_handle);
            request->transfer_->inMulti = false;
            continue;
        }
        // The code is passed by value: Finish removes the handle, after which msg may no longer be
        // read.
        Finish(*request, msg->data.result);
    }
}

// Pumps curl until no request without the silent mark is left or the wall-clock deadline passes.
// The deadline is set once, for all requests of this call.
void HttpClient::Settle() {
    using namespace std::chrono;
    auto* multi = static_cast<CURLM*>(multi_);
    const auto deadline = steady_clock::now() + duration_cast<steady_clock::duration>(duration<double>(settleSeconds_));
    auto waiting = [this] {
        return std::any_of(active_.begin(), active_.end(), [](WebRequest* r) {
            return r->transfer_ && !r->transfer_->silent;
        });
    };
    while (waiting()) {
        int running = 0;
        curl_multi_perform(multi, &running);
        ReadFinished(true);
        if (!waiting()) break;
        const auto now = steady_clock::now();
        if (now >= deadline) break;
        // Waits at most 50 ms at a time and at least 1: with 400 ms left it waits up to 50, with
        // 20 left up to 20.
        const int ms = static_cast<int>(std::max<long long>(1, duration_cast<milliseconds>(deadline - now).count()));
        int numfds = 0;
        curl_multi_poll(multi, nullptr, 0, std::min(ms, 50), &numfds);
    }
    for (WebRequest* r : active_) {
        auto* t = r->transfer_.get();
        if (!t) continue;
        // Ended requests have already left active_, so what remains here did not answer in time.
        t->silent = true;
        // Whether the host took the connection decides which time-out it
        // waits for; a loopback or reachable host has done so by now.
        curl_off_t connectUs = 0;
        curl_easy_getinfo(t->easy, CURLINFO_CONNECT_TIME_T, &connectUs);
        t->connected = connectUs > 0;
    }
}

void HttpClient::Poll() {
    if (active_.empty()) return;
    auto* multi = static_cast<CURLM*>(multi_);
    if (settleSeconds_ > 0) {
        Settle();
    } else {
        int running = 0;
        curl_multi_perform(multi, &running);
        ReadFinished(false);
    }
    // Time-outs on our clock.
    const double now = Now();
    // A copy again, since a time-out calls Remove.
    auto active = active_;
    for (WebRequest* r : active) {
        auto* t = r->transfer_.get();
        if (!t) continue;
        // A silent request makes no progress that the wall clock could time.
        if (t->silent) {
            const double connect = r->connectTimeout_ > 0 ? r->connectTimeout_ : options_.connectTimeout;
            const double stall = r->stallTimeout_ > 0 ? r->stallTimeout_ : options_.stallTimeout;
            // Counted from the start, not from the last progress. Connected with a stall time of
            // 20 and a total of 5, the request ends at 5 seconds.
            double limit = t->connected ? stall : connect;
            if (r->totalTimeout_ > 0) limit = std::min(limit, r->totalTimeout_);
            if (now - t->startedAt < limit) continue;
            Remove(*r);
            r->result_ = Result::ConnectionError;
            r->timedOut_ = true;
            r->error_ = t->connected ? "The server stopped answering" : "Connection timed out";
            if (!r->filePath_.empty()) r->body_.clear();
            continue;
        }
        if (!t->connected) {
            curl_off_t connectUs = 0;
            curl_easy_getinfo(t->easy, CURLINFO_CONNECT_TIME_T, &connectUs);
            if (connectUs > 0) {
                t->connected = true;
                // The stall time starts anew at the connection: connected at second 8 with a stall
                // time of 20, it can run out at 28 at the earliest.
                t->lastProgressAt = now;
            }
        }
        // Body bytes either way, or header lines, count as progress.
        const curl_off_t seen = t->bytesNow + static_cast<curl_off_t>(r->responseHeaders_.size());
        // Tests for a difference, not growth, because a new status line clears the headers and can
        // lower the sum.
        if (seen != t->lastBytes) {
            t->lastBytes = seen;
            t->lastProgressAt = now;
        }
        const double connect = r->connectTimeout_ > 0 ? r->connectTimeout_ : options_.connectTimeout;
        const double stall = r->stallTimeout_ > 0 ? r->stallTimeout_ : options_.stallTimeout;
        std::string why;
        if (!t->connected && now - t->startedAt >= connect)
            why = "Connection timed out";
        else if (t->connected && now - t->lastProgressAt >= stall)
            why = "The server stopped answering";
        else if (r->totalTimeout_ > 0 && now - t->startedAt >= r->totalTimeout_)
            why = "Request timed out";
        if (why.empty()) continue;
        Remove(*r);
        r->result_ = Result::ConnectionError;
        r->timedOut_ = true;
        r->error_ = why;
        // A partial download is not left behind as response text; for other requests the part
        // received stays readable.
        if (!r->filePath_.empty()) r->body_.clear();
    }
}

void HttpClient::WaitForActivity(double maxSeconds) {
    if (active_.empty()) return;
    int numfds = 0;
    // Only waits; a Poll has to follow to move data. The time is cut to whole milliseconds, so
    // 0.25 gives 250 and 0.0005 gives 0.
    curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, static_cast<int>(maxSeconds * 1000.0), &numfds);
}

}  // namespace Korv::Http
