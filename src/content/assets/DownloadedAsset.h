#pragma once
// The cache record of one downloaded asset key: its unpacked languages and
// how long it must be kept.
#include <memory>
#include <optional>
#include <string>

#include "content/assets/DownloadedAssetLanguage.h"
#include "core/DateTime.h"
#include "core/OrderedMap.h"
#include "core/storage/StorageDictionary.h"

namespace Korv {

class LoadedAsset;

class DownloadedAsset : public IStorable {
public:
    using LanguagePtr = std::shared_ptr<DownloadedAssetLanguage>;
    static constexpr const char* LanguagesKey = "Languages";
    static constexpr const char* KeyKey = "Key";
    static constexpr const char* ExpirationDateTimeKey = "ExpirationDateTime";

    DownloadedAsset(LanguagePtr language, DateTime expirationDateTime);
    explicit DownloadedAsset(StorageDictionary storage);

    bool HasLanguage(const std::string& languageISOCode) const { return _languages.Contains(languageISOCode); }
    // Sets the entry for the language's code. A replaced entry's folder is
    // deleted only when it is not the folder the new entry lives in.
    void AddLanguage(LanguagePtr language);
    // Only a later expiration wins.
    void ExtendExpirationDate(DateTime newExpirationDateTime);

    // The preferred language when it loads, else the first stored language
    // that loads (the preferred one included), else none.
    std::shared_ptr<LoadedAsset> Load(const std::optional<std::string>& preferredLanguageISOCode) const;

    // Deletes every language folder; the record is its owner's to drop.
    void Delete() const;

    StorageDictionary Serialize() const override;

    const OrderedMap<std::string, LanguagePtr>& Languages() const { return _languages; }

    std::string Key;
    DateTime ExpirationDateTime = DateTime::MinValue;

private:
    static const StoredFields<DownloadedAsset>& Fields();

    OrderedMap<std::string, LanguagePtr> _languages;
    StorageDictionary _storage;
};

}  // namespace Korv
