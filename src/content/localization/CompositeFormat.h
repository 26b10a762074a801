#pragma once
// Composite format strings for player-facing texts: "{0}", "{1,-8}",
// "{2:N0}" (the format part is ignored, since every argument is already
// translated text), "{{" and "}}" for braces. Alignment pads with spaces to at
// least the given width in UTF-16 units: right-aligned when positive,
// left-aligned when negative.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Korv::Translation {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws FormatError for a malformed format or an index beyond the arguments.
std::string FormatComposite(std::string_view format, const std::vector<std::string>& args);

}  // namespace Korv::Translation
