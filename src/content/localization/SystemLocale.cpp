/*
 * Works out the user's languages in order of preference, without duplicates and always ending in
 * or containing "en". The desktop path reads environment variables through a passed-in reader,
 * cleans each locale text and collects the results; DefaultLanguages keeps the first desktop
 * result.
 */
#include "content/localization/SystemLocale.h"

#include <unicode/locid.h>

#include <algorithm>
#include <cstdlib>

namespace Korv::Translation::Native {

namespace {

// "pt_BR.UTF-8@euro" -> "pt_BR"
std::string StripCodesetAndModifier(std::string_view locale) {
    // With neither sign present, end is npos and substr keeps the whole text.
    const size_t end = locale.find_first_of(".@");
    return std::string(locale.substr(0, end));
}

bool NamesNoLanguage(std::string_view locale) { return locale.empty() || locale == "C" || locale == "POSIX"; }

}  // namespace

const std::vector<std::string>& SystemLocale::DefaultLanguages() {
    // The static is initialised once, even with several threads, so later changes to the
    // environment are not seen.
    static const std::vector<std::string> languages = DesktopLocale::GetLanguages();
    return languages;
}

std::vector<std::string> AndroidLocale::GetLanguages() {
    return GetLanguages(icu::Locale::getDefault().getLanguage());
}

std::vector<std::string> AndroidLocale::GetLanguages(const std::string& defaultLanguageCode) {
    if (defaultLanguageCode.empty() || defaultLanguageCode == "en") return {"en"};
    return {defaultLanguageCode, "en"};
}

std::vector<std::string> WSALocale::GetLanguages() { return {"en", "nl"}; }

std::vector<std::string> DesktopLocale::GetLanguages() {
    return GetLanguages([](const char* name) {
        const char* value = std::getenv(name);
        return value ? std::string(value) : std::string();
    });
}

std::vector<std::string> DesktopLocale::GetLanguages(const EnvironmentReader& environment) {
    std::string messages = environment("LC_ALL");
    if (messages.empty()) messages = environment("LC_MESSAGES");
    if (messages.empty()) messages = environment("LANG");
    const std::string messageLocale = StripCodesetAndModifier(messages);

    std::vector<std::string> out;
    auto add = [&out](std::string entry) {
        if (NamesNoLanguage(entry)) return;
        if (std::find(out.begin(), out.end(), entry) == out.end()) out.push_back(std::move(entry));
    };
    // Tested after stripping, so "C.UTF-8" silences LANGUAGE too; an unset message locale does
    // not.
    if (messageLocale != "C" && messageLocale != "POSIX") {
        const std::string list = environment("LANGUAGE");
        size_t start = 0;
        while (start <= list.size()) {
            // The last entry has no colon, so npos is clamped to the size and start then passes
            // it, ending the loop. Empty entries, as in "de::fr", are dropped by add.
            const size_t end = std::min(list.find(':', start), list.size());
            add(StripCodesetAndModifier(std::string_view(list).substr(start, end - start)));
            start = end + 1;
        }
    }
    // LANGUAGE "de:pt_BR" with LANG "de_DE.UTF-8" gives de, pt_BR, de_DE, en.
    add(messageLocale);
    add("en");
    return out;
}

}  // namespace Korv::Translation::Native
