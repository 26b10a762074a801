#pragma once
// Internals of a running transfer, shared by WebRequest and HttpClient.
#include <curl/curl.h>

#include <cstdint>
#include <string>

#include "engine/http/WebRequest.h"

namespace Korv::Http {

struct WebRequest::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    curl_mime* mime = nullptr;
    std::string postBody;
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    double startedAt = 0.0;
    double lastProgressAt = 0.0;
    curl_off_t lastBytes = 0;
    curl_off_t bytesNow = 0;
    bool connected = false;
    bool inMulti = false;
    // Settled polling: it had not ended when it was waited for.
    bool silent = false;
    // The body, and how large it may grow before the transfer is stopped.
    std::string* body = nullptr;
    std::uint64_t maxBodyBytes = 0;
    bool tooLarge = false;

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
        if (mime) curl_mime_free(mime);
    }
};

}  // namespace Korv::Http
