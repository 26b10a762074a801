/*
 * Turns JSON text into a tree of JsonValue and back. Decode runs a Reader over the text: its
 * methods call each other for nested values, share one position, and pass a failure at any depth
 * up to end the whole parse. Encode appends the tree to one string, recursing the same way, and
 * gives nothing if it meets a number that is not finite. Reading is lenient about commas; writing
 * produces plain ASCII.
 */
#include "privacy/json/JsonTool.h"

#include <charconv>
#include <cmath>
#include <unordered_map>

#include "core/InvariantNumber.h"
#include "core/Utf.h"

namespace Json {
namespace {

using Korv::JsonArray;
using Korv::JsonObject;
using Korv::JsonValue;

// Reads one value from the text. A parse method that succeeds leaves the position just behind what
// it read; ParseValue writes its result only on success. The reader holds a view, so the text must
// outlive it.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool ParseValue(JsonValue& out) {
        switch (Peek()) {
            case Token::String: {
                std::string text;
                if (!ParseString(text)) return false;
                out = JsonValue(std::move(text));
                return true;
            }
            case Token::Number: return ParseNumber(out);
            case Token::CurlyOpen: return ParseObject(out);
            case Token::SquaredOpen: return ParseArray(out);
            // Peek matched these letters without moving, so each branch steps over its own word.
            case Token::True: pos_ += 4; out = JsonValue(true); return true;
            case Token::False: pos_ += 5; out = JsonValue(false); return true;
            case Token::Null: pos_ += 4; out = JsonValue(); return true;
            // The end of the text, a closing bracket, a colon or a comma cannot start a value.
            default: return false;
        }
    }

private:
    enum class Token { None, CurlyOpen, CurlyClose, SquaredOpen, SquaredClose, Colon, Comma, String, Number, True, False, Null };

    bool AtEnd() const { return pos_ >= text_.size(); }

    // The next token, after white space; the position stays at its start.
    Token Peek() {
        while (!AtEnd()) {
            const char c = text_[pos_];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
            ++pos_;
        }
        if (AtEnd()) return Token::None;
        switch (text_[pos_]) {
            case '{': return Token::CurlyOpen;
            case '}': return Token::CurlyClose;
            case '[': return Token::SquaredOpen;
            case ']': return Token::SquaredClose;
            case ':': return Token::Colon;
            case ',': return Token::Comma;
            case '"': return Token::String;
            case '-': case '0': case '1': case '2': case '3': case '4':
            case '5': case '6': case '7': case '8': case '9': return Token::Number;
            default: break;
        }
        const std::string_view rest = text_.substr(pos_);
        // The words are matched in lower case only; "True" is no token.
        if (rest.size() >= 5 && rest.starts_with("false")) return Token::False;
        if (rest.size() >= 4 && rest.starts_with("true")) return Token::True;
        if (rest.size() >= 4 && rest.starts_with("null")) return Token::Null;
        return Token::None;
    }

    // Counts one level for each open object or array, taken off again when it closes. The limit
    // makes very deep nesting fail instead of exhausting the call stack. A failed parse leaves the
    // count raised, which does no harm because the failure ends the whole read.
    bool Enter() { return ++depth_ <= JsonTool::MaxDepth; }

    bool ParseObject(JsonValue& out) {
        ++pos_;  // '{'
        if (!Enter()) return false;
        JsonObject object;
        // Large objects find repeated names through an index, so a crafted
        // text cannot make the reader quadratic.
        constexpr std::size_t IndexFrom = 16;
        std::unordered_map<std::string, std::size_t> index;
        for (;;) {
            const Token token = Peek();
            if (token == Token::None) return false;
            // Commas are skipped, not required or counted: {"a":1,,"b":2,} reads as two members,
            // and so does {"a":1 "b":2}.
            if (token == Token::Comma) {
                ++pos_;
                continue;
            }
            if (token == Token::CurlyClose) {
                ++pos_;
                break;
            }
            std::string name;
            if (!ParseString(name)) return false;
            if (Peek() != Token::Colon) return false;
            ++pos_;
            JsonValue value;
            if (!ParseValue(value)) return false;

            JsonValue* existing = nullptr;
            // Up to 15 members a plain search is enough.
            if (object.size() < IndexFrom) {
                existing = object.Find(name);
            } else {
                // Built once, when a name arrives with 16 members already stored, at positions 0
                // to 15. It holds positions, which stay right because members are only appended or
                // overwritten in place.
                if (index.empty()) {
                    std::size_t i = 0;
                    for (const auto& member : object) index.emplace(member.first, i++);
                }
                if (auto found = index.find(name); found != index.end())
                    existing = &object.begin()[static_cast<std::ptrdiff_t>(found->second)].second;
            }
            if (existing) {
                *existing = std::move(value);  // the last value wins, in the first place
                continue;
            }
            // Must come before the append: size() is still the place the new member will take, and
            // the name has not been moved away yet.
            if (!index.empty()) index.emplace(name, object.size());
            object.AppendNew(std::move(name), std::move(value));
        }
        --depth_;
        out = JsonValue(std::move(object));
        return true;
    }

    bool ParseArray(JsonValue& out) {
        ++pos_;  // '['
        if (!Enter()) return false;
        JsonArray array;
        for (;;) {
            const Token token = Peek();
            if (token == Token::None) return false;
            // As in objects, commas add nothing: [1,,2] has two items, not three.
            if (token == Token::Comma) {
                ++pos_;
                continue;
            }
            if (token == Token::SquaredClose) {
                ++pos_;
                break;
            }
            JsonValue value;
            if (!ParseValue(value)) return false;
            array.push_back(std::move(value));
        }
        --depth_;
        out = JsonValue(std::move(array));
        return true;
    }

    static bool IsHexWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

    // Four characters as a hexadecimal number, white space allowed around.
    static bool ParseHex4(std::string_view four, char32_t& unit) {
        std::size_t begin = 0, end = four.size();
        while (begin < end && IsHexWhite(four[begin])) ++begin;
        while (end > begin && IsHexWhite(four[end - 1])) --end;
        // Four white space characters hold no number.
        if (begin == end) return false;
        unit = 0;
        for (std::size_t i = begin; i < end; ++i) {
            const char c = four[i];
            // White space between digits gives -1 and fails; only the ends were trimmed, so " 41 "
            // is 0x41 but "4 1 " is refused.
            int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (digit < 0) return false;
            unit = (unit << 4) | static_cast<char32_t>(digit);
        }
        return true;
    }

    // Skips the character at the position unchecked (normally the opening
    // quote), then copies up to the closing quote.
    bool ParseString(std::string& out) {
        Korv::Utf::DecodeNext(text_, pos_);
        // The first half of a surrogate pair, kept until the next character shows whether its
        // second half follows. Whatever else comes next, the closing quote included, must call
        // flushHigh first, which writes the replacement character for the lone half and keeps the
        // output in order.
        char32_t pendingHigh = 0;
        const auto flushHigh = [&] {
            if (pendingHigh) Korv::Utf::AppendUtf8(out, Korv::Utf::Replacement);
            pendingHigh = 0;
        };
        for (;;) {
            // Plain runs are copied whole.
            const std::size_t stop = text_.find_first_of("\"\\", pos_);
            // No quote is left, so the string is unterminated. Searching bytes is enough here,
            // since the bytes of a multi-byte UTF-8 character are never a quote or a backslash.
            if (stop == std::string_view::npos) return false;
            if (stop > pos_) {
                flushHigh();
                out.append(text_.data() + pos_, stop - pos_);
                pos_ = stop;
            }
            const char c = text_[pos_++];
            if (c == '"') break;
            if (AtEnd()) return false;
            const char escaped = text_[pos_++];
            if (escaped == 'u') {
                // The position is at most the text's size here, so the subtraction cannot wrap.
                if (text_.size() - pos_ < 4) return false;
                char32_t unit = 0;
                if (!ParseHex4(text_.substr(pos_, 4), unit)) return false;
                pos_ += 4;
                if (unit >= 0xD800 && unit <= 0xDBFF) {
                    // Two first halves in a row: the earlier one can no longer be completed.
                    flushHigh();
                    pendingHigh = unit;
                } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
                    // A low half joins a waiting high half; alone, UTF-8 cannot hold it.
                    if (pendingHigh) {
                        // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) +
                        // 0x200 = 0x1F600.
                        Korv::Utf::AppendUtf8(out, 0x10000 + ((pendingHigh - 0xD800) << 10) + (unit - 0xDC00));
                        pendingHigh = 0;
                    } else {
                        Korv::Utf::AppendUtf8(out, Korv::Utf::Replacement);
                    }
                } else {
                    flushHigh();
                    Korv::Utf::AppendUtf8(out, unit);
                }
                continue;
            }
            flushHigh();
            switch (escaped) {
                case '"': case '\\': case '/': out.push_back(escaped); break;
                case 'b': out.push_back('\b'); break;
                case 'f': out.push_back('\f'); break;
                case 'n': out.push_back('\n'); break;
                case 'r': out.push_back('\r'); break;
                case 't': out.push_back('\t'); break;
                default:
                    // Any other escaped character is dropped with its backslash.
                    --pos_;
                    // Only one byte had been taken; after the step back the whole character is
                    // decoded, so a multi-byte one is not cut in the middle.
                    Korv::Utf::DecodeNext(text_, pos_);
                    break;
            }
        }
        flushHigh();
        return true;
    }

    // The longest run of number characters, read with the invariant rules:
    // a sign in front or behind, a point, an exponent.
    bool ParseNumber(JsonValue& out) {
        const std::size_t start = pos_;
        while (!AtEnd()) {
            const char c = text_[pos_];
            if (!((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E')) break;
            ++pos_;
        }
        // Never empty: Peek chose this method because of a digit or a minus, so front() and back()
        // are valid.
        const std::string_view word = text_.substr(start, pos_ - start);
        // The common spelling goes straight to the converter; signs behind
        // the digits and values beyond the range take the general path.
        if (word.front() != '+' && word.back() != '+' && word.back() != '-') {
            double value = 0.0;
            // from_chars accepts a leading minus but no plus, and stops at the first character it
            // cannot use, so the result counts only if it reached the end of the word.
            const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
            if (result.ec == std::errc() && result.ptr == word.data() + word.size()) {
                out = JsonValue(value);
                return true;
            }
        }
        std::string run(word);
        const bool leadingSign = run.front() == '+' || run.front() == '-';
        // Moves a sign from behind to the front, "5-" becoming "-5", unless there is one in front
        // already.
        if (!leadingSign && run.size() > 1 && (run.back() == '+' || run.back() == '-')) {
            run.insert(run.begin(), run.back());
            run.pop_back();
        }
        double value = 0.0;
        // A value too large for a double, such as 1e999, fails the parse, so no infinity gets into
        // the tree.
        if (!Korv::InvariantNumber::TryParseDouble(run, value) || !std::isfinite(value)) return false;
        out = JsonValue(value);
        return true;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int depth_ = 0;
};

// Writes the text in quotes, with everything outside printable ASCII escaped. The loop has no step
// of its own: each branch moves i, by one byte or, through DecodeNext, by a whole character.
void WriteString(std::string& out, std::string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    const auto escapeUnit = [&](char32_t unit) {
        out += "\\u";
        out.push_back(Hex[(unit >> 12) & 0xF]);
        out.push_back(Hex[(unit >> 8) & 0xF]);
        out.push_back(Hex[(unit >> 4) & 0xF]);
        out.push_back(Hex[unit & 0xF]);
    };
    out.push_back('"');
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        switch (c) {
            case '\b': out += "\\b"; ++i; continue;
            case '\t': out += "\\t"; ++i; continue;
            case '\n': out += "\\n"; ++i; continue;
            case '\f': out += "\\f"; ++i; continue;
            case '\r': out += "\\r"; ++i; continue;
            case '"': out += "\\\""; ++i; continue;
            case '\\': out += "\\\\"; ++i; continue;
            default: break;
        }
        // Holds whether char is signed or not: a byte from 0x80 up is either negative or above
        // 126, and so goes to the decoder.
        if (c >= 32 && c <= 126) {
            out.push_back(c);
            ++i;
            continue;
        }
        // Everything else as its UTF-16 units (a malformed byte as U+FFFD).
        char32_t cp = Korv::Utf::DecodeNext(text, i);
        // Above U+FFFF a character takes two units: 0x1F600 less 0x10000 is 0xF600, whose upper
        // bits give D83D and lower ten DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            escapeUnit(0xD800 + (cp >> 10));
            escapeUnit(0xDC00 + (cp & 0x3FF));
        } else {
            escapeUnit(cp);
        }
    }
    out.push_back('"');
}

bool WriteNumber(std::string& out, double value) {
    // JSON has no spelling for NaN or infinity.
    if (!std::isfinite(value)) return false;
    out += JsonTool::FormatNumber(value);
    return true;
}

// On false the output holds a half-written value, which Encode throws away. Members come out as
// {"a":1, "b":2}, in the order the object keeps them.
bool WriteValue(std::string& out, const JsonValue& value) {
    switch (value.GetKind()) {
        case JsonValue::Kind::String: WriteString(out, *value.Get<std::string>()); return true;
        case JsonValue::Kind::Object: {
            out.push_back('{');
            bool first = true;
            for (const auto& [key, member] : *value.Get<JsonObject>()) {
                if (!first) out += ", ";
                first = false;
                WriteString(out, key);
                out.push_back(':');
                if (!WriteValue(out, member)) return false;
            }
            out.push_back('}');
            return true;
        }
        case JsonValue::Kind::Array: {
            out.push_back('[');
            bool first = true;
            for (const JsonValue& item : *value.Get<JsonArray>()) {
                if (!first) out += ", ";
                first = false;
                if (!WriteValue(out, item)) return false;
            }
            out.push_back(']');
            return true;
        }
        case JsonValue::Kind::Null: out += "null"; return true;
        case JsonValue::Kind::Bool: out += *value.Get<bool>() ? "true" : "false"; return true;
        // Integers take the same path as doubles, so FormatNumber's 15 digits apply to them too.
        case JsonValue::Kind::Integer: return WriteNumber(out, static_cast<double>(*value.Get<std::int64_t>()));
        case JsonValue::Kind::Double: return WriteNumber(out, *value.Get<double>());
    }
    return false;
}

}  // namespace

// Drops the success flag, so malformed text and a plain null look alike to the caller.
JsonValue JsonTool::Decode(std::string_view json) {
    bool success = false;
    return Decode(std::optional<std::string_view>(json), success);
}

JsonValue JsonTool::Decode(std::optional<std::string_view> json, bool& success) {
    success = true;
    // No text at all counts as success with a null value, while empty text is a failure.
    if (!json) return JsonValue();
    JsonValue value;
    Reader reader(*json);
    // Reads the first value only; text behind it is not looked at.
    success = reader.ParseValue(value);
    return success ? value : JsonValue();
}

std::optional<std::string> JsonTool::Encode(const JsonValue& json) {
    std::string out;
    if (!WriteValue(out, json)) return std::nullopt;
    return out;
}

// Fifteen significant digits hide binary rounding: 0.1 + 0.2 gives "0.3", and 3.0 gives "3". From
// 1e15 up the exponent form is used, so 1e20 gives "1E+20".
std::string JsonTool::FormatNumber(double value) {
    char buffer[32];
    // The result is at most 22 characters (sign, 15 digits, point, exponent such as e-308), so the
    // buffer is large enough and the error code needs no check.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    // The general format's exponent is upper-case with at least two digits.
    if (auto e = text.find('e'); e != std::string::npos) text[e] = 'E';
    return text;
}

}  // namespace Json
