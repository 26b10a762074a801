#include "content/assets/DownloadedAsset.h"

#include "content/assets/LoadedAsset.h"

namespace Korv {

DownloadedAsset::DownloadedAsset(LanguagePtr language, DateTime expirationDateTime)
    : Key(language->Key), ExpirationDateTime(expirationDateTime) {
    _languages.Set(language->LanguageISOCode, std::move(language));
}

DownloadedAsset::DownloadedAsset(StorageDictionary storage)
    : Key(storage.Get<std::string>(KeyKey, std::string())),
      ExpirationDateTime(storage.GetDateTime(ExpirationDateTimeKey, DateTime::MinValue)),
      _languages(storage.GetDictionaryModels<LanguagePtr>(LanguagesKey)),
      _storage(std::move(storage)) {}

void DownloadedAsset::AddLanguage(LanguagePtr language) {
    if (const LanguagePtr* existing = _languages.Find(language->LanguageISOCode); existing && *existing) {
        // The new archive was unpacked into the same folder the replaced
        // entry used; deleting it would throw away the files just written.
        const std::string oldPath = DownloadedAssetLanguage::GetAssetPath((*existing)->Key, (*existing)->LanguageISOCode);
        const std::string newPath = DownloadedAssetLanguage::GetAssetPath(language->Key, language->LanguageISOCode);
        if (oldPath != newPath) (*existing)->Delete();
    }
    const std::string code = language->LanguageISOCode;
    _languages.Set(code, std::move(language));
}

void DownloadedAsset::ExtendExpirationDate(DateTime newExpirationDateTime) {
    if (newExpirationDateTime > ExpirationDateTime) ExpirationDateTime = newExpirationDateTime;
}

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

void DownloadedAsset::Delete() const {
    for (const auto& [code, language] : _languages) {
        if (language) language->Delete();
    }
}

StorageDictionary DownloadedAsset::Serialize() const {
    _storage.Set(LanguagesKey, _languages);
    _storage.Set(KeyKey, Key);
    _storage.Set(ExpirationDateTimeKey, ExpirationDateTime);
    return _storage;
}

}  // namespace Korv
