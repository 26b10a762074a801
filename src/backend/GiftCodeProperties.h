#pragma once
// Balancing data of one apology gift code (objects of type "giftCode"): the
// id its use is remembered by, the code, its banner, title and body keys,
// and the whole UTC days of its window.
#include <optional>
#include <string>
#include <string_view>

#include "content/properties/BaseProperties.h"
#include "content/properties/FixedSlot.h"
#include "core/DateTime.h"

namespace Korv {

class GiftCodeProperties : public BaseProperties {
public:
    static constexpr const char* IdKey = "id";
    static constexpr const char* CodeKey = "code";
    static constexpr const char* BannerKey = "banner";
    static constexpr const char* TitleKey = "title";
    static constexpr const char* BodyKey = "body";
    static constexpr const char* StartKey = "start";
    static constexpr const char* EndKey = "end";

    GiftCodeProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    int Id() const { return _id; }
    const std::string& Code() const { return _code; }
    const std::string& Banner() const { return _banner; }
    const std::string& Title() const { return _title; }
    const std::string& Body() const { return _body; }
    // None when the text is no date; a date without a zone is read as UTC.
    const std::optional<DateTime>& Start() const { return _start; }
    const std::optional<DateTime>& End() const { return _end; }

    static std::optional<DateTime> ParseUtcDate(std::string_view text);

private:
    int _id;
    std::string _code;
    std::string _banner;
    std::string _title;
    std::string _body;
    std::optional<DateTime> _start;
    std::optional<DateTime> _end;
};

namespace BalancingKeys {
inline constexpr std::string_view GiftCodePropertiesTypeKey = "giftCode";
}  // namespace BalancingKeys

namespace Slots {
struct GiftCodeProperties : FixedListSlot<Korv::GiftCodeProperties> {};
}  // namespace Slots

}  // namespace Korv
