/*
 * Passes dictionary and base key to BaseProperties and reads no value itself.
 */
#include "privacy/NewsletterProperties.h"

#include <utility>

namespace Korv {

NewsletterProperties::NewsletterProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
