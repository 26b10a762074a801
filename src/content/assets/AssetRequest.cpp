/*
 * Fetches one archive over the web, has it unpacked and reports the outcome through callbacks.
 * DownloadRoutine builds the URL and starts the static coroutine Download, which yields the web
 * request and then either unpacks the response or reports an error. The same table of stored
 * fields serves the storage constructor and Serialize, so both sides agree on keys and defaults.
 */
#include "content/assets/AssetRequest.h"

#include "content/assets/AssetArchive.h"
#include "content/assets/DownloadedAssetLanguage.h"
#include "content/assets/RequestableAssets.h"
#include "core/storage/StoredFields.h"
#include "engine/http/WebRequest.h"

namespace Korv {

namespace {

// Built once, on the first call, and then shared by reading and writing.
const StoredFields<AssetRequest>& Fields() {
    static const StoredFields<AssetRequest> fields{
        Stored(AssetRequest::NameKey, &AssetRequest::Key, std::string()),
        Stored(AssetRequest::ExpirationDateTimeKey, &AssetRequest::ExpirationDateTime, DateTime::MinValue),
        // Removed when there is none; reads as empty text when absent.
        Stored(AssetRequest::LanguageISOCodeKey, &AssetRequest::LanguageISOCode, std::string()),
    };
    return fields;
}

}  // namespace

// A request made without a language reads back from storage with an empty text instead of none.
// Both forms give the same download, because each use goes through value_or with an empty string.
AssetRequest::AssetRequest(std::string key, DateTime expirationDateTime, std::optional<std::string> languageISOCode)
    : Key(std::move(key)), ExpirationDateTime(expirationDateTime), LanguageISOCode(std::move(languageISOCode)) {}

AssetRequest::AssetRequest(StorageDictionary storage) : _storage(std::move(storage)) { Fields().Read(*this, _storage); }

void AssetRequest::ExtendExpirationDate(DateTime newExpirationDateTime) {
    if (newExpirationDateTime > ExpirationDateTime) ExpirationDateTime = newExpirationDateTime;
}

// shared_from_this needs an existing shared owner and throws without one. The pointer it yields
// keeps the request alive for as long as the coroutine frame exists.
Routine AssetRequest::DownloadRoutine(SuccessCallback onSuccess, ErrorCallback onError) {
    return Download(shared_from_this(), RequestableAssets::AssetUrl(Key, LanguageISOCode.value_or(std::string())),
                    std::move(onSuccess), std::move(onError));
}

// Static and with parameters taken by value: the frame owns its copies, whereas a reference or a
// bare this could dangle once the routine is suspended.
Routine AssetRequest::Download(std::shared_ptr<AssetRequest> self, std::string url, SuccessCallback onSuccess,
                               ErrorCallback onError) {
    auto request = Http::WebRequest::Get(std::move(url));
    // A stalled host must not hold the queue for ever: a transfer without
    // progress ends as a failure.
    request->SetStallTimeout(RequestableAssets::StallTimeoutInSeconds);
    // An archive may be as large as the archive store takes, no larger.
    request->SetMaxResponseBytes(AssetArchive::MaxTotalBytes);
    // Lives in the coroutine frame, so its destructor runs on each way out, also when the frame is
    // destroyed while suspended at the yield below.
    struct Release {
        std::shared_ptr<Http::WebRequest> request;
        ~Release() { request->Dispose(); }
    } release{request};

    // Everything below reads the finished transfer, so it has to stay after this suspension.
    co_yield request;

    if (request->IsError()) {
        onError("Web request failed: " + request->Error());
        co_return;
    }
    std::shared_ptr<DownloadedAssetLanguage> language;
    std::string error;
    if (DownloadedAssetLanguage::TryExtractZip(request->Text(), self->Key, self->LanguageISOCode.value_or(std::string()),
                                               language, error)) {
        // The expiration is read now, not when the download began: a request extended from 10:00
        // to 12:00 during the transfer passes on 12:00.
        onSuccess(language, self->ExpirationDateTime);
        self->DownloadSuccessEvent.Fire();
    } else {
        onError("Failed to extract zip for '" + self->Key + "': " + error);
    }
}

StorageDictionary AssetRequest::Serialize() const {
    Fields().Write(*this, _storage);
    return _storage;
}

}  // namespace Korv
