#pragma once
// Small shared helpers: a string hash that is the same on every run and
// device, decimal rounding and clamping for currency arithmetic, a few
// localised texts several screens share, and copying collision outlines.
#include <cstdint>
#include <string_view>

#include "content/types/ILocalizedString.h"
#include "core/Decimal.h"
#include "economy/types/RoundingMethod.h"

namespace Korv {
class Currencies;
class User;
}  // namespace Korv

class KorvUtilities {
public:
    // Over the text's UTF-16 code units; stored hashes rely on it staying
    // the same forever ("" gives 757602046, "abc" 477254105).
    static std::int32_t GetDeterministicHashCode(std::string_view text);
    static std::int32_t GetDeterministicHashCode(std::u16string_view text);

    // Rounds to precision decimals (a precision of 0 or less: a whole
    // number); None leaves the value as it is. Nearest takes ties to even.
    static Korv::Decimal Round(const Korv::Decimal& value, Korv::RoundingMethod method, int precision);

    // The larger of min and the smaller of value and max (min wins when it
    // lies above max).
    static Korv::Decimal Clamp(const Korv::Decimal& value, const Korv::Decimal& min, const Korv::Decimal& max);
    static std::int64_t Clamp(std::int64_t value, std::int64_t min, std::int64_t max);

    // "loading_screen.social_your_player_id" with the user key (or the word
    // "unknown" when there is none).
    static Korv::Translation::ILocalizedStringPtr UserKeyLocalization(const Korv::User& user);
    // "your_game_version" with the full version text or the plain version.
    static Korv::Translation::ILocalizedStringPtr GameVersionLocalization(bool includeBuild);
    // A one-line list of the positive cash, gold, diamond key and XP amounts,
    // or the number 0 when there is none.
    static Korv::Translation::ILocalizedStringPtr LocalizedString(const Korv::Currencies& currencies);

    // Copies a 2D polygon collision outline path by path. The outline type
    // offers PathCount(), SetPathCount(n), GetPath(i) and SetPath(i, points).
    template <typename Outline>
    static void CopyPathsFrom(Outline& target, const Outline& source) {
        const int count = source.PathCount();
        target.SetPathCount(count);
        for (int i = 0; i < count; ++i) target.SetPath(i, source.GetPath(i));
    }
};
