/*
 * Reads the friend gift's contents and the daily cap once, at construction, falling back to an
 * empty currency set and 0.
 */
#include "social/FriendsManagerProperties.h"

#include <utility>

namespace Korv {

FriendsManagerProperties::FriendsManagerProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)),
      _giftCurrencies(GetProperty<CurrenciesPtr>(GiftCurrenciesKey, std::make_shared<Currencies>())),
      _maxGifts(GetProperty<int>(MaxGiftsKey, 0)) {}

}  // namespace Korv
