// The shared texts of KorvUtilities. They name the game's user, so they sit
// in the game layer (src/layers.txt), apart from the plain helpers.
#include "core/services/KorvUtilities.h"

#include "content/localization/Localization.h"
#include "economy/money/Currency.h"
#include "game/constants/KorvGameConstants.h"
#include "game/User.h"

using Korv::Translation::ILocalizedStringPtr;
using Korv::Translation::Localization;

ILocalizedStringPtr KorvUtilities::UserKeyLocalization(const Korv::User& user) {
    const std::string& key = user.UserKey();
    ILocalizedStringPtr shown = key.empty() ? Localization::Key("unknown") : Localization::Literal(key);
    return Localization::Format(Localization::Key("loading_screen.social_your_player_id"), shown);
}

ILocalizedStringPtr KorvUtilities::GameVersionLocalization(bool includeBuild) {
    const std::string version =
        includeBuild ? Korv::KorvGameConstants::VersionString() : std::string(Korv::KorvGameConstants::Version);
    return Localization::Format(Localization::Key("your_game_version"), Localization::Literal(version));
}

ILocalizedStringPtr KorvUtilities::LocalizedString(const Korv::Currencies& currencies) {
    struct Shown {
        const char* currency;
        ILocalizedStringPtr word;
    };
    // The order of this array is the order in the finished text, whatever the set holds. A
    // currency that is not listed here is never shown.
    const Shown shown[] = {{"Cash", Localization::Key("cash")},
                           {"Gold", Localization::Key("gold")},
                           {"DiamondKey", Localization::Key("diamond_key$n")},
                           {"XP", Localization::Key("experience")}};
    ILocalizedStringPtr result = Localization::EmptyLocalizedString();
    bool appended = false;
    for (const auto& entry : shown) {
        // A skipped entry leaves appended as it is, so the comma comes only between shown amounts:
        // with Cash 5, no Gold and XP 10, the parts are 5, the cash word, one ", ", 10 and the
        // experience word.
        if (!currencies.ContainsPositive(entry.currency)) continue;
        result = Localization::Concat(result, appended ? Localization::Literal(", ") : Localization::EmptyLocalizedString(),
                                      Localization::Integer(currencies.GetValue(entry.currency)),
                                      Localization::LiteralWhiteSpace(),
                                      Localization::ToLower(entry.word));
        appended = true;
    }
    // With no positive amount among the listed currencies the text is a bare 0, without a currency
    // word.
    return appended ? result : Localization::Integer(0);
}
