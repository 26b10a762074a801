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

// The same, appending to `out` and asking for each argument's text as it is
// placed: `append(context, index, following, out)` appends argument `index`;
// `following` is the format's text after its placeholder. Nothing is
// allocated beyond what `out` grows by. On a FormatError `out` may hold part
// of the text.
using AppendArgument = void (*)(const void* context, std::size_t index, std::string_view following,
                                std::string& out);
void AppendComposite(std::string& out, std::string_view format, std::size_t argumentCount, AppendArgument append,
                     const void* context);

}  // namespace Korv::Translation
