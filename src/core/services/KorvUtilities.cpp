/*
 * Stateless helpers for text hashing, decimal rounding and clamping.
 */
#include "core/services/KorvUtilities.h"

#include <algorithm>
#include <cmath>

#include "core/Utf.h"

using Korv::Decimal;
using Korv::RoundingMethod;

std::int32_t KorvUtilities::GetDeterministicHashCode(std::string_view text) {
    // Hashes UTF-16 units and not bytes, so both overloads agree on the same text.
    return GetDeterministicHashCode(Korv::Utf::ToUtf16(text));
}

std::int32_t KorvUtilities::GetDeterministicHashCode(std::u16string_view text) {
    // Unsigned arithmetic wraps exactly like the 32-bit signed original.
    std::uint32_t h1 = 352654597u;
    std::uint32_t h2 = 352654597u;
    for (size_t i = 0; i < text.size(); ++i) {
        h1 = (h1 * 33u) ^ static_cast<std::uint32_t>(text[i]);
        // The last unit has no successor; going on would read past the end of the view.
        if (i == text.size() - 1) break;
        h2 = (h2 * 33u) ^ static_cast<std::uint32_t>(text[i + 1]);
    }
    return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
}

Decimal KorvUtilities::Round(const Decimal& value, RoundingMethod method, int precision) {
    if (method == RoundingMethod::None) return value;
    Decimal result = value;
    Decimal factor = Decimal::One;
    if (precision > 0) {
        // Shifts the wanted digits before the point, rounds to a whole number and shifts back.
        // With precision 2, Nearest turns 2.345 into 234.5, then 234 (ties go to the even digit),
        // then 2.34. A precision of 0 or less rounds to whole numbers.
        factor = Decimal::FromDouble(std::pow(10.0, precision));
        result = result * factor;
    }
    switch (method) {
        case RoundingMethod::Nearest: result = Decimal::Round(result, 0, Korv::MidpointRounding::ToEven); break;
        case RoundingMethod::Floor: result = Decimal::Floor(result); break;
        case RoundingMethod::Ceiling: result = Decimal::Ceiling(result); break;
        case RoundingMethod::None: break;
    }
    if (precision > 0) result = result / factor;
    return result;
}

Decimal KorvUtilities::Clamp(const Decimal& value, const Decimal& min, const Decimal& max) {
    // The lower bound is applied last, so it wins if the bounds are crossed: 7 with min 10 and max
    // 5 gives 10.
    return std::max(min, std::min(value, max));
}

std::int64_t KorvUtilities::Clamp(std::int64_t value, std::int64_t min, std::int64_t max) {
    return std::max(min, std::min(value, max));
}
