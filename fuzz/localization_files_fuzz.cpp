// Feeds arbitrary bytes to the localisation service as its culture list and
// translation files: the input up to the first NUL byte is the culture list
// ("Localization/Cultures"), the rest is every translation file it names.
// The service then starts, each culture is made current in turn and a few
// look-ups and plural look-ups are made; the translation-file reader also
// gets the whole input on its own.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "content/localization/Localization.h"
#include "core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Korv::Log::SetSink([](Korv::LogLevel, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Korv::Translation::Localization;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string cultures = input.substr(0, split);
    const std::string translations = split == std::string::npos ? std::string() : input.substr(split + 1);

    Korv::Translation::TranslationTable table;
    Localization::ParseTranslations(input, "fuzz", table);

    Localization::Initialize([&](const std::string& name) -> std::optional<std::string> {
        if (name == Localization::CulturesFile) return cultures;
        return translations;
    });
    for (const auto& culture : Localization::AvailableCultures()) {
        Localization::SetCurrentCulture(culture);
        (void)Localization::TranslateInternal("cancel");
        (void)Localization::TranslateInternal(translations.substr(0, translations.find('=')));
        (void)Localization::TranslatePluralInternal("iap.title.levels", 1);
        (void)Localization::TranslatePluralInternal("iap.title.levels", 5);
        (void)Localization::FormattingCulture();
    }
    return 0;
}
