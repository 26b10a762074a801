#pragma once
// One queued download: an asset key in one language, kept until it is
// fulfilled or its expiration passes. Stored in the game save; the handlers
// waiting for it are not, and re-attach when their features ask again.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/DateTime.h"
#include "core/Event.h"
#include "core/storage/StorageDictionary.h"
#include "engine/Routine.h"

namespace Korv {

class DownloadedAssetLanguage;

class AssetRequest : public IStorable, public std::enable_shared_from_this<AssetRequest> {
public:
    static constexpr const char* NameKey = "Name";
    static constexpr const char* ExpirationDateTimeKey = "ExpirationDateTime";
    static constexpr const char* LanguageISOCodeKey = "LanguageISOCode";

    using SuccessCallback = std::function<void(std::shared_ptr<DownloadedAssetLanguage>, DateTime)>;
    using ErrorCallback = std::function<void(const std::string&)>;

    AssetRequest(std::string key, DateTime expirationDateTime, std::optional<std::string> languageISOCode);
    explicit AssetRequest(StorageDictionary storage);

    // Only a later expiration wins.
    void ExtendExpirationDate(DateTime newExpirationDateTime);

    // Downloads and unpacks the archive. On success calls onSuccess, then
    // raises DownloadSuccessEvent; on failure calls onError. The request
    // must be owned by a shared pointer. The web request is released when
    // the routine ends, also when it is stopped while waiting.
    Routine DownloadRoutine(SuccessCallback onSuccess, ErrorCallback onError);

    StorageDictionary Serialize() const override;

    std::string Key;
    DateTime ExpirationDateTime = DateTime::MinValue;
    std::optional<std::string> LanguageISOCode;

    Event<> DownloadSuccessEvent;

private:
    static Routine Download(std::shared_ptr<AssetRequest> self, std::string url, SuccessCallback onSuccess,
                            ErrorCallback onError);

    StorageDictionary _storage;
};

}  // namespace Korv
