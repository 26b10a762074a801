/*
 * Keeps the unpacked languages of one asset key together with their common expiration. Languages
 * enter through the constructor or AddLanguage, and Load walks them until one gives a usable
 * asset. The files belong to the language objects; this record decides only which of them to load
 * or delete.
 */
#include "content/assets/DownloadedAsset.h"

#include "content/assets/LoadedAsset.h"
#include "core/storage/StoredFields.h"

namespace Korv {

// language must not be null, since its Key is read at once.
DownloadedAsset::DownloadedAsset(LanguagePtr language, DateTime expirationDateTime)
    : Key(language->Key), ExpirationDateTime(expirationDateTime) {
    _languages.Set(language->LanguageISOCode, std::move(language));
}

const StoredFields<DownloadedAsset>& DownloadedAsset::Fields() {
    static const StoredFields<DownloadedAsset> fields{
        Stored(LanguagesKey, &DownloadedAsset::_languages),
        Stored(KeyKey, &DownloadedAsset::Key, std::string()),
        Stored(ExpirationDateTimeKey, &DownloadedAsset::ExpirationDateTime, DateTime::MinValue),
    };
    return fields;
}

DownloadedAsset::DownloadedAsset(StorageDictionary storage) : _storage(std::move(storage)) {
    Fields().Read(*this, _storage);
}

// A stored entry holding a null pointer is simply overwritten, as it has no folder to compare.
void DownloadedAsset::AddLanguage(LanguagePtr language) {
    if (const LanguagePtr* existing = _languages.Find(language->LanguageISOCode); existing && *existing) {
        // The new archive was unpacked into the same folder the replaced
        // entry used; deleting it would throw away the files just written.
        const std::string oldPath = DownloadedAssetLanguage::GetAssetPath((*existing)->Key, (*existing)->LanguageISOCode);
        const std::string newPath = DownloadedAssetLanguage::GetAssetPath(language->Key, language->LanguageISOCode);
        if (oldPath != newPath) (*existing)->Delete();
    }
    // Copied out first, because the call below moves the pointer away.
    const std::string code = language->LanguageISOCode;
    _languages.Set(code, std::move(language));
}

void DownloadedAsset::ExtendExpirationDate(DateTime newExpirationDateTime) {
    if (newExpirationDateTime > ExpirationDateTime) ExpirationDateTime = newExpirationDateTime;
}

// A preferred language that fails does not end the search. With "en" and "de" stored and "de"
// preferred but broken, the order is "de", "en", and "de" again only if "en" fails too.
std::shared_ptr<LoadedAsset> DownloadedAsset::Load(const std::optional<std::string>& preferredLanguageISOCode) const {
    if (preferredLanguageISOCode) {
        if (const LanguagePtr* preferred = _languages.Find(*preferredLanguageISOCode); preferred && *preferred) {
            if (auto loaded = (*preferred)->Load()) return loaded;
        }
    }
    for (const auto& [code, language] : _languages) {
        if (!language) continue;
        if (auto loaded = language->Load()) return loaded;
    }
    return nullptr;
}

// Touches the files only: the entries stay in _languages, so HasLanguage still answers true
// afterwards.
void DownloadedAsset::Delete() const {
    for (const auto& [code, language] : _languages) {
        if (language) language->Delete();
    }
}

// Members may have changed since the record was read, so they are written out before the
// dictionary is returned.
StorageDictionary DownloadedAsset::Serialize() const {
    Fields().Write(*this, _storage);
    return _storage;
}

}  // namespace Korv
