#pragma once
// A quest's sentence: a text key (its plural form chosen by the target
// amount when plural) with the target amount as parameter 0 and the quest
// kind's own parameters after it. Built anew on each call, so it follows the
// language and the current target.
#include <cstdint>
#include <string>
#include <vector>

#include "content/types/ILocalizedString.h"

namespace Korv {

class QuestDescription {
public:
    QuestDescription() = default;
    QuestDescription(std::string key, bool plural, std::vector<Translation::ILocalizedStringPtr> parameters = {});

    const std::string& Key() const { return _key; }
    bool Plural() const { return _plural; }
    Translation::ILocalizedStringPtr Translate(std::int64_t targetAmount) const;

private:
    std::string _key;
    bool _plural = false;
    // Element 0 is the target amount's place.
    std::vector<Translation::ILocalizedStringPtr> _parameters{nullptr};
};

}  // namespace Korv
