#pragma once
// The device's preferred languages, as locale texts ("pt_BR", "de", "en").
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Korv::Translation::Native {

class SystemLocale {
public:
    // Computed once from the platform's source and kept for the run; the web
    // service requests send it too.
    static const std::vector<std::string>& DefaultLanguages();
};

// Android: the default locale's language code, then "en" (only "en" when
// the code is empty or already "en").
class AndroidLocale {
public:
    static std::vector<std::string> GetLanguages();
    static std::vector<std::string> GetLanguages(const std::string& defaultLanguageCode);
};

// Another store platform's fixed list.
class WSALocale {
public:
    static std::vector<std::string> GetLanguages();
};

// The desktop: the languages of LANGUAGE (a colon-separated list), then the
// message locale (LC_ALL, else LC_MESSAGES, else LANG), without codeset or
// modifier, then "en" as on Android. "C" and "POSIX" name no language; a
// message locale of "C" or "POSIX" also silences LANGUAGE.
class DesktopLocale {
public:
    using EnvironmentReader = std::function<std::string(const char* name)>;
    static std::vector<std::string> GetLanguages();
    static std::vector<std::string> GetLanguages(const EnvironmentReader& environment);
};

}  // namespace Korv::Translation::Native
