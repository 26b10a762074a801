/*
 * Reads one gift code's fields from the properties dictionary at construction and turns the start
 * and end texts into optional dates that the getters hand out.
 */
#include "backend/GiftCodeProperties.h"

#include <utility>

namespace Korv {

std::optional<DateTime> GiftCodeProperties::ParseUtcDate(std::string_view text) {
    auto date = DateTime::TryParseIso(text);
    if (!date) return std::nullopt;
    // Only a date parsed without a kind is marked UTC; one that has a kind is returned as parsed,
    // with no conversion here.
    if (date->Kind() == DateTimeKind::Unspecified) return DateTime::SpecifyKind(*date, DateTimeKind::Utc);
    return date;
}

GiftCodeProperties::GiftCodeProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)),
      _id(GetProperty<int>(IdKey, -1)),
      _code(GetProperty<std::string>(CodeKey)),
      _banner(GetProperty<std::string>(BannerKey, "Sorry50Gold", true)),
      _title(GetProperty<std::string>(TitleKey)),
      _body(GetProperty<std::string>(BodyKey)),
      _start(ParseUtcDate(GetProperty<std::string>(StartKey))),
      _end(ParseUtcDate(GetProperty<std::string>(EndKey))) {}

}  // namespace Korv
