/*
 * Fills numbered placeholders in one pass from left to right. Arguments are inserted without being
 * scanned again, so braces inside them stay as they are.
 */
#include "core/StringFormat.h"

namespace Korv {

std::string FormatIndexed(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size() + 16);
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // Doubled braces are tested before placeholders, so "{{0}}" gives "{0}" and uses no
        // argument.
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
        } else if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            ++i;
        } else if (c == '{') {
            size_t close = format.find('}', i);
            size_t index = 0;
            bool digits = close != std::string_view::npos && close > i + 1;
            for (size_t k = i + 1; digits && k < close; ++k) {
                if (format[k] < '0' || format[k] > '9') digits = false;
                else index = index * 10 + static_cast<size_t>(format[k] - '0');
            }
            if (digits && index < args.size()) {
                out += args[index];
                // Stops on the closing brace; the loop's own step moves past it.
                i = close;
            } else {
                // Only the brace is copied and scanning resumes right after it, so "{a{0}" with
                // argument "x" gives "{ax".
                out += c;
            }
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace Korv
