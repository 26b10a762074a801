/*
 * Turns a kind's translated name into a byte string that sorts in the current language's order,
 * and keeps it per locale and base key. SortKey finds the culture's cache entry, answers from it
 * when it can, and otherwise translates, collates and stores. A cached key does not notice a later
 * change of the translation.
 */
#include "buildings/BuildingNameCollation.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <unordered_map>
#include <vector>

#include "island/BuildingProperties.h"
#include "content/localization/Localization.h"
#include "core/GlobalState.h"

namespace Korv {

namespace {

struct LanguageKeys {
    std::unique_ptr<icu::Collator> collator;
    std::unordered_map<std::string, std::string> keys;  // by base key
};

// Both maps keep their elements in place as they grow, so a reference handed out stays valid until
// the cache is cleared.
std::map<std::string, LanguageKeys>& Cache() {
    static std::map<std::string, LanguageKeys> cache;
    return cache;
}
const bool registered = GlobalState::Register("BuildingNameCollation", [] { Cache().clear(); });

LanguageKeys& ForCurrentCulture() {
    using Translation::Localization;
    const auto culture = Localization::CurrentCulture();
    const std::string locale = culture ? culture->Info().Name() : std::string("en");
    LanguageKeys& entry = Cache()[locale];
    // A collator that could not be made stays null: this call falls back to the plain text and the
    // next one tries again.
    if (!entry.collator) {
        UErrorCode status = U_ZERO_ERROR;
        entry.collator.reset(icu::Collator::createInstance(icu::Locale::createCanonical(locale.c_str()), status));
        if (U_FAILURE(status)) entry.collator.reset();
    }
    return entry;
}

}  // namespace

const std::string& BuildingNameCollation::SortKey(const BuildingProperties& buildingProperties) {
    (void)registered;
    LanguageKeys& language = ForCurrentCulture();
    auto it = language.keys.find(buildingProperties.BaseKey());
    if (it != language.keys.end()) return it->second;
    const auto name = buildingProperties.LocalizedName();
    const std::string text = name ? name->Translate() : buildingProperties.BaseKey();
    std::string key;
    if (language.collator) {
        const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
        std::vector<uint8_t> bytes(64);
        // ICU returns the full length needed, closing zero included, even when the buffer is too
        // small. A key of 90 bytes overruns the 64, is made again in 90, and keeps 89.
        int32_t length = language.collator->getSortKey(unicode, bytes.data(), static_cast<int32_t>(bytes.size()));
        if (length > static_cast<int32_t>(bytes.size())) {
            bytes.resize(static_cast<std::size_t>(length));
            length = language.collator->getSortKey(unicode, bytes.data(), length);
        }
        // The key ends in a zero byte; comparing the bytes before it orders the names.
        key.assign(reinterpret_cast<const char*>(bytes.data()), static_cast<std::size_t>(std::max(0, length - 1)));
    } else {
        key = text;
    }
    return language.keys.emplace(buildingProperties.BaseKey(), std::move(key)).first->second;
}

void BuildingNameCollation::Clear() { Cache().clear(); }

}  // namespace Korv
