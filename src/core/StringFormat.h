#pragma once
// Positional "{0}" substitution for log and error texts. Culture-aware
// composite formatting for player-facing texts lives in the localisation layer.
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Korv {

// Replaces "{N}" with args[N]; "{{" and "}}" stand for braces. An index with
// no argument is left as written.
std::string FormatIndexed(std::string_view format, const std::vector<std::string>& args);

template <typename T>
std::string ToText(const T& value) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
        return std::string(std::string_view(value));
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

template <typename... T>
std::string Fmt(std::string_view format, const T&... args) {
    return FormatIndexed(format, std::vector<std::string>{ToText(args)...});
}

}  // namespace Korv
