#pragma once
// The social media pages the game links to.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

enum class SocialMediaType : std::int32_t {
    Instagram = 0,
    Facebook = 1,
    Twitter = 2,
    Youtube = 3,
};

KORV_ENUM_NAMES(SocialMediaType,
                {SocialMediaType::Instagram, "Instagram"},
                {SocialMediaType::Facebook, "Facebook"},
                {SocialMediaType::Twitter, "Twitter"},
                {SocialMediaType::Youtube, "Youtube"})

}  // namespace Korv
