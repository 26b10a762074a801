#pragma once
// JSON for the consent and cross-promotion libraries, apart from the game's
// own reader: lenient (commas are skipped wherever they stand, a member
// name's first character is skipped unchecked, a repeated name keeps the
// last value), never throwing on malformed text, and every number a double.
// The writer is compact with ", " between items and ":" without spaces,
// escapes everything outside printable ASCII as lower-case "\u00e9", and
// writes numbers with 15 significant digits in the invariant form (123,
// 0.5, 1E+15, 1E-05), never in the current locale's.
//
// The tree is the game's JsonValue: objects, arrays, strings, doubles,
// bools and null.
#include <optional>
#include <string>
#include <string_view>

#include "core/Json.h"

namespace Json {

class JsonTool {
public:
    // Deeper nesting is malformed text, so server input cannot exhaust the stack.
    static constexpr int MaxDepth = Korv::Json::MaxDepth;

    // The tree, or null for malformed text.
    static Korv::JsonValue Decode(std::string_view json);
    // The tree and whether the text was well-formed. No text (a null one)
    // is null and well-formed.
    static Korv::JsonValue Decode(std::optional<std::string_view> json, bool& success);
    // None when the tree holds a number JSON cannot spell (NaN, infinity).
    static std::optional<std::string> Encode(const Korv::JsonValue& json);

    // A number in the invariant general format with 15 significant digits.
    static std::string FormatNumber(double value);
};

}  // namespace Json
