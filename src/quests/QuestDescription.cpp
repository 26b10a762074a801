/*
 * Turns a text key and its parameters into a localized sentence for a given target amount.
 */
#include "quests/QuestDescription.h"

#include <utility>

#include "content/localization/Localization.h"

namespace Korv {

using Translation::Localization;

QuestDescription::QuestDescription(std::string key, bool plural,
                                   std::vector<Translation::ILocalizedStringPtr> parameters)
    : _key(std::move(key)), _plural(plural) {
    // Appended behind the placeholder in element 0, so the quest kind's first parameter becomes
    // parameter 1.
    _parameters.insert(_parameters.end(), parameters.begin(), parameters.end());
}

Translation::ILocalizedStringPtr QuestDescription::Translate(std::int64_t targetAmount) const {
    auto format = _plural ? Localization::PluralKey(_key, targetAmount) : Localization::Key(_key);
    // Filled in on a copy, which leaves the stored placeholder untouched.
    std::vector<Translation::ILocalizedStringPtr> parameters = _parameters;
    parameters[0] = Localization::Integer(targetAmount);
    return Localization::Format(std::move(format), std::move(parameters));
}

}  // namespace Korv
