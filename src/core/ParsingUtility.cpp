/*
 * Supplies the text parsers that the map reads in the header pass to Read. Bools are matched here
 * after trimming, while the number parsers pass their arguments straight to InvariantNumber.
 */
#include "core/ParsingUtility.h"

#include "core/InvariantNumber.h"

namespace Korv {

namespace {

// '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return, whatever the C
// locale.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Folds only A to Z; other bytes must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

// " True " trims to "True" and parses; "1" and blank text fail and leave value untouched.
bool ParsingUtility::TryParseBool(std::string_view text, bool& value) noexcept {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    if (EqualsIgnoreCase(text, "true")) {
        value = true;
        return true;
    }
    if (EqualsIgnoreCase(text, "false")) {
        value = false;
        return true;
    }
    return false;
}

bool ParsingUtility::TryParseInt32(std::string_view text, int32_t& value) noexcept {
    return InvariantNumber::TryParseInt32(text, value);
}

bool ParsingUtility::TryParseInt64(std::string_view text, int64_t& value) noexcept {
    return InvariantNumber::TryParseInt64(text, value);
}

bool ParsingUtility::TryParseDouble(std::string_view text, double& value) noexcept {
    return InvariantNumber::TryParseDouble(text, value);
}

}  // namespace Korv
