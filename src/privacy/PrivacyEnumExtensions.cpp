/*
 * Turns an optional gender into a localization key: no value gives "unknown", while a value other
 * than Male or Female gives "gender_other".
 */
#include "privacy/PrivacyEnumExtensions.h"

#include "content/localization/Localization.h"

namespace Korv::EnumExtensions {

using Translation::ILocalizedStringPtr;
using Translation::Localization;

ILocalizedStringPtr ToLocalizedString(std::optional<Gender> gender) {
    // Tested first, because the switch dereferences the optional.
    if (!gender) return Localization::Key("unknown");
    switch (*gender) {
        case Gender::Male: return Localization::Key("male");
        case Gender::Female: return Localization::Key("female");
        default: return Localization::Key("gender_other");
    }
}

}  // namespace Korv::EnumExtensions
