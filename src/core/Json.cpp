/*
 * Turns JSON text into a tree of JsonValue nodes and writes such a tree back as compact ASCII.
 * Reading is recursive descent in one pass: NextToken looks at what comes next, ParseByToken picks
 * the matching parser, and objects and arrays call back into both for their contents. The parsers
 * share one position in the text and one nesting depth, and a false result travels up through the
 * levels to ParseTop, which then returns null. Numbers do not fail the parse; a malformed one
 * reads as zero. Writing recurses over the tree and appends to one string.
 */
#include "core/Json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "core/Log.h"
#include "core/InvariantNumber.h"
#include "core/StringFormat.h"
#include "core/Utf.h"

namespace Korv {

// --- JsonObject -------------------------------------------------------------

const JsonValue* JsonObject::Find(std::string_view key) const {
    // Scans in order, so a lookup costs time in proportion to the member count. The pointer
    // returned can go stale once a member is added or removed, as the vector may move its
    // elements.
    for (const Member& member : members_)
        if (member.first == key) return &member.second;
    return nullptr;
}

JsonValue* JsonObject::Find(std::string_view key) {
    for (Member& member : members_)
        if (member.first == key) return &member.second;
    return nullptr;
}

void JsonObject::Set(std::string key, JsonValue value) {
    if (JsonValue* existing = Find(key)) {
        *existing = std::move(value);
        return;
    }
    members_.emplace_back(std::move(key), std::move(value));
}

// The reference is good only until the member list next changes: holding the one for a key while
// asking for another, absent key may leave it dangling, since the append can move the members.
JsonValue& JsonObject::operator[](std::string_view key) {
    if (JsonValue* existing = Find(key)) return *existing;
    members_.emplace_back(std::string(key), JsonValue());
    return members_.back().second;
}

bool JsonObject::Remove(std::string_view key) {
    for (auto it = members_.begin(); it != members_.end(); ++it) {
        if (it->first == key) {
            members_.erase(it);
            return true;
        }
    }
    return false;
}

// The caller must already know the key is new. With a repeated key, Find would answer the first
// member only, while the writer would put out both.
void JsonObject::AppendNew(std::string key, JsonValue value) { members_.emplace_back(std::move(key), std::move(value)); }

// Compares members position by position, so {"a":1,"b":2} and {"b":2,"a":1} are not equal.
bool JsonObject::operator==(const JsonObject& other) const { return members_ == other.members_; }

const char* JsonValue::TypeName() const {
    switch (GetKind()) {
        case Kind::Null: return "null";
        case Kind::Bool: return "Boolean";
        case Kind::Integer: return "Int64";
        case Kind::Double: return "Double";
        case Kind::String: return "String";
        case Kind::Array: return "List`1";
        case Kind::Object: return "Dictionary`2";
    }
    return "null";
}

namespace {

constexpr char32_t kReplacement = Utf::Replacement;

// The character at pos without moving past it; `length` is its byte count.
char32_t PeekChar(std::string_view text, size_t pos, size_t& length) {
    size_t next = pos;
    const char32_t c = Utf::DecodeNext(text, next);
    length = next - pos;
    return c;
}

// Unicode White_Space, the set the platform's whitespace test uses.
bool IsWhiteSpace(char32_t c) {
    if (c == ' ' || (c >= 0x09 && c <= 0x0D)) return true;
    if (c < 0x85) return false;
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The invariant culture's currency sign, which the permissive number style
// accepts around the digits.
constexpr std::string_view kCurrencySign = "\xC2\xA4";

// Digits of a number word, after the sign and currency sign are taken off.
struct NumberParts {
    bool negative = false;
    std::string_view body;
};

// Splits off one leading '-' (the word starts with '-' or a digit), or one
// trailing '+'/'-', and a currency sign on either side of the digits.
// Answers false when nothing is left for the digits.
bool SplitNumberWord(std::string_view word, NumberParts& parts) {
    bool signSeen = false;
    if (!word.empty() && word.front() == '-') {
        parts.negative = true;
        signSeen = true;
        word.remove_prefix(1);
    }
    if (word.starts_with(kCurrencySign)) word.remove_prefix(kCurrencySign.size());
    // Only one sign is taken: -5- keeps its last sign in the body, where the callers find a
    // non-digit and read zero.
    if (!signSeen && !word.empty() && (word.back() == '-' || word.back() == '+')) {
        parts.negative = word.back() == '-';
        word.remove_suffix(1);
    }
    // Runs after the trailing sign is gone, so 5¤- gives 5, while 5-¤ leaves 5- in the body and
    // reads as zero.
    if (word.ends_with(kCurrencySign)) word.remove_suffix(kCurrencySign.size());
    parts.body = word;
    return !word.empty();
}

// A word without '.', 'e' or 'E': a 64-bit integer, or a double when it is
// too large for one. Anything else reads as integer 0.
JsonValue ParseIntegerWord(std::string_view word) {
    NumberParts parts;
    if (!SplitNumberWord(word, parts)) return JsonValue(int64_t{0});
    for (char c : parts.body)
        if (c < '0' || c > '9') return JsonValue(int64_t{0});
    // Accumulate the magnitude as unsigned so INT64_MIN fits.
    uint64_t magnitude = 0;
    bool overflow = false;
    for (char c : parts.body) {
        const unsigned digit = static_cast<unsigned>(c - '0');
        if (magnitude > (std::numeric_limits<uint64_t>::max() - digit) / 10) {
            overflow = true;
            break;
        }
        magnitude = magnitude * 10 + digit;
    }
    // -9223372036854775808 fits as an integer, while 9223372036854775808 is one past the positive
    // limit and becomes a double.
    const uint64_t limit = parts.negative ? uint64_t{1} << 63 : static_cast<uint64_t>(INT64_MAX);
    if (overflow || magnitude > limit) {
        // Too large for 64 bits: keep its size as a double instead of a wrong 0.
        double value = 0.0;
        // The body holds digits only by now, so the one possible failure is a value beyond the
        // double range, from about 309 digits on; that becomes 0.0 through the infinity below.
        const auto result = std::from_chars(parts.body.data(), parts.body.data() + parts.body.size(), value);
        if (result.ec != std::errc()) value = std::numeric_limits<double>::infinity();
        if (!std::isfinite(value)) return JsonValue(0.0);
        return JsonValue(parts.negative ? -value : value);
    }
    // Negating in unsigned arithmetic avoids signed overflow: 0 - 2^63 wraps to 2^63, which casts
    // to INT64_MIN.
    if (parts.negative) return JsonValue(static_cast<int64_t>(0 - magnitude));
    return JsonValue(static_cast<int64_t>(magnitude));
}

// A word with '.', 'e' or 'E': digits with an optional point, then an
// optional exponent. Anything else, and a value beyond the double range,
// reads as 0.0 (no infinity can enter the tree).
double ParseDoubleWord(std::string_view word) {
    NumberParts parts;
    if (!SplitNumberWord(word, parts)) return 0.0;
    const std::string_view body = parts.body;
    // Checks the full shape before converting, because TryParseDouble is looser and takes a sign
    // of its own: --5.0 leaves -5.0 in the body, which would otherwise be read and negated to 5.0
    // instead of giving 0.0.
    size_t i = 0;
    size_t intDigits = 0, fracDigits = 0;
    while (i < body.size() && body[i] >= '0' && body[i] <= '9') ++i, ++intDigits;
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && body[i] >= '0' && body[i] <= '9') ++i, ++fracDigits;
    }
    if (intDigits + fracDigits == 0) return 0.0;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < body.size() && body[i] >= '0' && body[i] <= '9') ++i, ++expDigits;
        if (expDigits == 0) return 0.0;
    }
    if (i != body.size()) return 0.0;

    // Underflow reads as 0; overflow does not parse.
    double value = 0.0;
    if (!InvariantNumber::TryParseDouble(body, value)) return 0.0;
    return parts.negative ? -value : value;
}

}  // namespace

// --- Reader ------------------------------------------------------------------

class JsonReader {
public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    // Good for one call per reader, since position and depth are not reset. On failure the partly
    // built containers are dropped, being locals of the parsers that failed.
    JsonValue ParseTop() {
        JsonValue value;
        if (!ParseByToken(NextToken(), value)) {
            if (tooDeep_)
                Log::Warning(Fmt("[Json] Refused JSON text nested deeper than {0} levels", Json::MaxDepth));
            return JsonValue();
        }
        return value;
    }

private:
    enum class Token { None, CurlyOpen, CurlyClose, SquaredOpen, SquaredClose, Colon, Comma, String, Number, True, False, Null };

    bool AtEnd() const { return pos_ >= text_.size(); }

    bool IsWordBreak(size_t at) const {
        switch (text_[at]) {
            case '{': case '}': case '[': case ']': case ',': case ':': case '"': return true;
            default: break;
        }
        size_t length;
        return IsWhiteSpace(PeekChar(text_, at, length));
    }

    void SkipWhiteSpace() {
        while (!AtEnd()) {
            size_t length;
            if (!IsWhiteSpace(PeekChar(text_, pos_, length))) return;
            pos_ += length;
        }
    }

    std::string_view NextWord() {
        const size_t start = pos_;
        while (!AtEnd() && !IsWordBreak(pos_)) {
            Utf::DecodeNext(text_, pos_);
        }
        return text_.substr(start, pos_ - start);
    }

    // Leaves the position on '{', '[', '"', ':' and on the first character of a number, since the
    // code that handles them steps over or reads that character itself. Closing brackets, commas
    // and words are consumed here. Whoever changes one side must change the other, or a character
    // is skipped or read twice.
    Token NextToken() {
        SkipWhiteSpace();
        if (AtEnd()) return Token::None;
        switch (text_[pos_]) {
            case '{': return Token::CurlyOpen;
            case '}': ++pos_; return Token::CurlyClose;
            case '[': return Token::SquaredOpen;
            case ']': ++pos_; return Token::SquaredClose;
            case ',': ++pos_; return Token::Comma;
            case '"': return Token::String;
            case ':': return Token::Colon;
            case '-': case '0': case '1': case '2': case '3': case '4':
            case '5': case '6': case '7': case '8': case '9': return Token::Number;
            default: break;
        }
        // The word is matched whole and in lower case: trueish or True gives None, which fails the
        // parse.
        const std::string_view word = NextWord();
        if (word == "true") return Token::True;
        if (word == "false") return Token::False;
        if (word == "null") return Token::Null;
        return Token::None;
    }

    // False when the token yields no value; the literal null yields a null value.
    bool ParseByToken(Token token, JsonValue& out) {
        // Commas, colons, closing brackets and None fall to the default, so {"a":} and [1:2] fail
        // here. out is written only on success.
        switch (token) {
            case Token::String: {
                std::string text;
                if (!ParseString(text)) return false;
                out = JsonValue(std::move(text));
                return true;
            }
            case Token::Number: out = ParseNumber(); return true;
            case Token::CurlyOpen: return ParseObject(out);
            case Token::SquaredOpen: return ParseArray(out);
            case Token::True: out = JsonValue(true); return true;
            case Token::False: out = JsonValue(false); return true;
            case Token::Null: out = JsonValue(); return true;
            default: return false;
        }
    }

    // Counts one more open container. Level 256 passes and level 257 is refused; the count is not
    // taken back on failure, as the false result ends the whole parse.
    bool Enter() {
        if (++depth_ > Json::MaxDepth) {
            tooDeep_ = true;
            return false;
        }
        return true;
    }

    // Expects the position on '{' and leaves it after the matching '}'. The members are gathered
    // in a local object and moved to out at the end, so a failure leaves out as it was.
    bool ParseObject(JsonValue& out) {
        ++pos_;  // '{'
        if (!Enter()) return false;
        JsonObject object;
        // Small objects look up repeated keys by a scan; large ones through a
        // hash index so a huge object cannot make the reader quadratic.
        constexpr size_t kIndexFrom = 16;
        // Maps a key to its position rather than to a pointer, as the vector may move its members
        // when it grows. Stays empty until there are 16 members.
        std::unordered_map<std::string, size_t> index;
        while (true) {
            const Token token = NextToken();
            if (token == Token::Comma) continue;
            if (token == Token::CurlyClose) break;
            if (token != Token::String) return false;
            std::string key;
            if (!ParseString(key)) return false;
            if (NextToken() != Token::Colon) return false;
            ++pos_;  // ':'
            JsonValue value;
            if (!ParseByToken(NextToken(), value)) return false;

            auto& members = object.members_;
            JsonValue* existing = nullptr;
            if (members.size() < kIndexFrom) {
                existing = object.Find(key);
            } else {
                // Built once, on the first key looked up with 16 members present; afterwards each
                // new member is added to it below, so it covers all of them.
                if (index.empty())
                    for (size_t i = 0; i < members.size(); ++i) index.emplace(members[i].first, i);
                const auto found = index.find(key);
                if (found != index.end()) existing = &members[found->second].second;
            }
            if (existing) {
                *existing = std::move(value);
            } else {
                // Must come before the append: members.size() is then the position the new member
                // will get, and key has not been moved from yet.
                if (!index.empty()) index.emplace(key, members.size());
                members.emplace_back(std::move(key), std::move(value));
            }
        }
        // Depth counts the containers open now, not those seen so far: [[],[]] reaches 2.
        --depth_;
        out = JsonValue(std::move(object));
        return true;
    }

    bool ParseArray(JsonValue& out) {
        ++pos_;  // '['
        if (!Enter()) return false;
        JsonArray array;
        while (true) {
            const Token token = NextToken();
            if (token == Token::Comma) continue;
            if (token == Token::SquaredClose) break;
            if (token == Token::None) return false;
            JsonValue value;
            if (!ParseByToken(token, value)) return false;
            array.push_back(std::move(value));
        }
        --depth_;
        out = JsonValue(std::move(array));
        return true;
    }

    // An unterminated string yields what was read; a bad or cut-off "\u"
    // escape fails the string.
    bool ParseString(std::string& out) {
        ++pos_;  // '"'
        // A high surrogate waits here for its low half; 0 means none waits, which no high
        // surrogate equals. If anything else arrives first, flushHigh puts U+FFFD in its place
        // before the new character is added.
        char32_t pendingHigh = 0;
        const auto flushHigh = [&] {
            if (pendingHigh) Utf::AppendUtf8(out, kReplacement);
            pendingHigh = 0;
        };
        while (!AtEnd()) {
            const char c = text_[pos_++];
            if (c == '"') break;
            if (c != '\\') {
                flushHigh();
                // Bytes are copied as they are. Going byte by byte works because no byte of a
                // multi-byte UTF-8 character equals a quote or a backslash.
                out.push_back(c);
                continue;
            }
            if (AtEnd()) break;  // a lone backslash at the end is dropped
            const char escaped = text_[pos_++];
            switch (escaped) {
                case '"': case '\\': case '/': flushHigh(); out.push_back(escaped); break;
                case 'b': flushHigh(); out.push_back('\b'); break;
                case 'f': flushHigh(); out.push_back('\f'); break;
                case 'n': flushHigh(); out.push_back('\n'); break;
                case 'r': flushHigh(); out.push_back('\r'); break;
                case 't': flushHigh(); out.push_back('\t'); break;
                case 'u': {
                    if (text_.size() - pos_ < 4) return false;
                    char32_t unit = 0;
                    for (int i = 0; i < 4; ++i) {
                        const int digit = HexValue(text_[pos_ + i]);
                        if (digit < 0) return false;
                        unit = (unit << 4) | static_cast<char32_t>(digit);
                    }
                    pos_ += 4;
                    if (unit >= 0xD800 && unit <= 0xDBFF) {
                        flushHigh();
                        pendingHigh = unit;
                    } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
                        if (pendingHigh) {
                            // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D <<
                            // 10) + 0x200 = 0x1F600.
                            Utf::AppendUtf8(out, 0x10000 + ((pendingHigh - 0xD800) << 10) + (unit - 0xDC00));
                            pendingHigh = 0;
                        } else {
                            Utf::AppendUtf8(out, kReplacement);
                        }
                    } else {
                        flushHigh();
                        Utf::AppendUtf8(out, unit);
                    }
                    break;
                }
                default: {
                    // Any other escaped character is dropped with its backslash.
                    flushHigh();
                    // Goes back to the first byte of the escaped character so that DecodeNext
                    // passes all of it; otherwise the tail bytes of a multi-byte character would
                    // land in out.
                    --pos_;
                    Utf::DecodeNext(text_, pos_);
                    break;
                }
            }
        }
        flushHigh();
        return true;
    }

    // The spelling alone picks the type: 5 is an integer, 5.0 and 5e0 are doubles. The word is
    // consumed even when malformed, so 12ab becomes 0 and reading goes on after it.
    JsonValue ParseNumber() {
        const std::string_view word = NextWord();
        if (word.find_first_of(".eE") != std::string_view::npos) return JsonValue(ParseDoubleWord(word));
        return ParseIntegerWord(word);
    }

    // Not owned: the caller's text must live as long as the reader.
    std::string_view text_;
    // Next byte to read; shared by all the parsers and only moved forward, save for the one step
    // back on an unknown escape.
    size_t pos_ = 0;
    int depth_ = 0;
    bool tooDeep_ = false;
};

JsonValue Json::Deserialize(std::string_view json) {
    if (json.empty()) return JsonValue();
    return JsonReader(json).ParseTop();
}

// --- Writer ---------------------------------------------------------------------

void Json::WriteString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    const auto unicodeEscape = [&](char32_t unit) {
        out += "\\u";
        out.push_back(kHex[(unit >> 12) & 0xF]);
        out.push_back(kHex[(unit >> 8) & 0xF]);
        out.push_back(kHex[(unit >> 4) & 0xF]);
        out.push_back(kHex[unit & 0xF]);
    };
    out.push_back('"');
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        switch (c) {
            case '"': out += "\\\""; ++i; continue;
            case '\\': out += "\\\\"; ++i; continue;
            case '\b': out += "\\b"; ++i; continue;
            case '\f': out += "\\f"; ++i; continue;
            case '\n': out += "\\n"; ++i; continue;
            case '\r': out += "\\r"; ++i; continue;
            case '\t': out += "\\t"; ++i; continue;
            default: break;
        }
        // Bytes from 0x80 up fail this test whether char is signed or not: they are negative or
        // above 126. DEL, 127, is escaped too.
        if (c >= 32 && c <= 126) {
            out.push_back(c);
            ++i;
            continue;
        }
        // Everything else as UTF-16 code units; a malformed byte as U+FFFD.
        char32_t cp = Utf::DecodeNext(text, i);
        // Splits a character beyond 16 bits into a surrogate pair, the reverse of the join in
        // ParseString: 0x1F600 less 0x10000 is 0xF600, giving d83d and de00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            unicodeEscape(0xD800 + (cp >> 10));
            unicodeEscape(0xDC00 + (cp & 0x3FF));
        } else {
            unicodeEscape(cp);
        }
    }
    out.push_back('"');
}

namespace {

void WriteDouble(std::string& out, const JsonValue& value) {
    const double number = *value.Get<double>();
    if (!std::isfinite(number)) {
        // JSON has no spelling for NaN or infinity; null keeps the text readable.
        out += "null";
        return;
    }
    char buffer[64];
    // Without a precision, std::to_chars gives the shortest text that reads back to the same value
    // in the type passed. For 0.1f that is 0.1, while the widened double would give
    // 0.10000000149011612.
    const auto result = value.IsSinglePrecision()
                            ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(number))
                            : std::to_chars(buffer, buffer + sizeof buffer, number);
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    out += text;
    // A whole number keeps a point so that it reads back as a double.
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

// Recurses once for each nesting level. Each Get is dereferenced unchecked, which holds because
// Kind lists its names in the same order as the variant lists its types; a new kind must be added
// at the same place in both.
void WriteValue(std::string& out, const JsonValue& value) {
    switch (value.GetKind()) {
        case JsonValue::Kind::Null: out += "null"; return;
        case JsonValue::Kind::Bool: out += *value.Get<bool>() ? "true" : "false"; return;
        case JsonValue::Kind::Integer: {
            char buffer[32];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, *value.Get<int64_t>());
            out.append(buffer, result.ptr);
            return;
        }
        case JsonValue::Kind::Double: WriteDouble(out, value); return;
        case JsonValue::Kind::String: Json::WriteString(out, *value.Get<std::string>()); return;
        case JsonValue::Kind::Array: {
            out.push_back('[');
            bool first = true;
            for (const JsonValue& element : *value.Get<JsonArray>()) {
                if (!first) out.push_back(',');
                first = false;
                WriteValue(out, element);
            }
            out.push_back(']');
            return;
        }
        case JsonValue::Kind::Object: {
            out.push_back('{');
            bool first = true;
            for (const auto& [key, member] : *value.Get<JsonObject>()) {
                if (!first) out.push_back(',');
                first = false;
                Json::WriteString(out, key);
                out.push_back(':');
                WriteValue(out, member);
            }
            out.push_back('}');
            return;
        }
    }
}

}  // namespace

std::string Json::Serialize(const JsonValue& value) {
    std::string out;
    WriteValue(out, value);
    return out;
}

void Json::SerializeTo(std::string& out, const JsonValue& value) { WriteValue(out, value); }

}  // namespace Korv
