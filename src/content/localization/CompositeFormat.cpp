/*
 * Expands numbered placeholders in one pass over the format. AppendComposite copies plain text,
 * parses each placeholder in full, and then asks the callback to append the argument straight to
 * the output, where any padding is added afterwards. FormatComposite is the same work with a
 * vector as the source of the arguments. The format must not be a view into the output, which
 * grows while the format is still being read.
 */
#include "content/localization/CompositeFormat.h"

#include "core/Utf.h"

namespace Korv::Translation {

namespace {

// Exclusive limit, tested after each digit: 999999 passes and 1000000 fails. The value therefore
// stays small enough that the next multiplication by ten cannot overflow a long.
constexpr long MaxIndexOrWidth = 1000000;

[[noreturn]] void Fail(std::string_view format, std::string_view reason) {
    throw FormatError("Input string was not in a correct format (" + std::string(reason) + "): '" +
                      std::string(format) + "'");
}

}  // namespace

std::string FormatComposite(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size() + 16);
    AppendComposite(
        out, format, args.size(),
        [](const void* context, std::size_t index, std::string_view, std::string& to) {
            // The unchecked subscript relies on AppendComposite comparing the index with
            // args.size() before it calls this.
            to += (*static_cast<const std::vector<std::string>*>(context))[index];
        },
        &args);
    return out;
}

void AppendComposite(std::string& out, std::string_view format, std::size_t argumentCount, AppendArgument append,
                     const void* context) {
    const size_t n = format.size();
    size_t i = 0;
    while (i < n) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            Fail(format, "unexpected '}'");
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        ++i;  // past '{'
        // A digit must follow the brace at once, so "{ 0}" fails, while spaces after the number
        // are accepted, as in "{0 , 5 }".
        if (i >= n || format[i] < '0' || format[i] > '9') Fail(format, "missing index");
        long index = 0;
        while (i < n && format[i] >= '0' && format[i] <= '9') {
            index = index * 10 + (format[i] - '0');
            if (index >= MaxIndexOrWidth) Fail(format, "index too large");
            ++i;
        }
        while (i < n && format[i] == ' ') ++i;
        long width = 0;
        bool leftAlign = false;
        if (i < n && format[i] == ',') {
            ++i;
            while (i < n && format[i] == ' ') ++i;
            if (i < n && format[i] == '-') {
                leftAlign = true;
                ++i;
            }
            if (i >= n || format[i] < '0' || format[i] > '9') Fail(format, "missing alignment");
            while (i < n && format[i] >= '0' && format[i] <= '9') {
                width = width * 10 + (format[i] - '0');
                if (width >= MaxIndexOrWidth) Fail(format, "alignment too large");
                ++i;
            }
            while (i < n && format[i] == ' ') ++i;
        }
        if (i < n && format[i] == ':') {
            // The format part: text up to the closing brace, with doubled
            // braces standing for braces.
            ++i;
            while (true) {
                if (i >= n) Fail(format, "unterminated placeholder");
                if (format[i] == '}') {
                    // A doubled brace is taken as an escape before a closing one is considered. In
                    // "{0:N0}}}" the first two braces belong to the format part and the third
                    // closes the placeholder.
                    if (i + 1 < n && format[i + 1] == '}') {
                        i += 2;
                        continue;
                    }
                    break;
                }
                if (format[i] == '{') {
                    if (i + 1 < n && format[i + 1] == '{') {
                        i += 2;
                        continue;
                    }
                    Fail(format, "unexpected '{'");
                }
                ++i;
            }
        }
        if (i >= n || format[i] != '}') Fail(format, "unterminated placeholder");
        ++i;  // past '}'
        if (static_cast<size_t>(index) >= argumentCount) {
            throw FormatError("Index (zero based) must be greater than or equal to zero and less than the size of the "
                              "argument list: {" + std::to_string(index) + "} with " + std::to_string(argumentCount) +
                              " arguments in '" + std::string(format) + "'");
        }
        // Marks where this argument begins, so that the padding ignores text already in out. The
        // callback may append but must not shorten out below this point, or the substr below would
        // throw.
        const size_t start = out.size();
        append(context, static_cast<size_t>(index), format.substr(i), out);
        if (width == 0) continue;
        // Counting bytes would pad non-Latin text too little. With "{0,5}" a text of two Arabic
        // letters takes four bytes but counts as 2, so three spaces go in front.
        const size_t length = Utf::Utf16Length(std::string_view(out).substr(start));
        const size_t pad = static_cast<size_t>(width) > length ? static_cast<size_t>(width) - length : 0;
        if (leftAlign) {
            out.append(pad, ' ');
        } else {
            out.insert(start, pad, ' ');
        }
    }
}

}  // namespace Korv::Translation
