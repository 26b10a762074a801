#pragma once
// The maker's pages on the social networks: each opens in the browser and
// is reported to analytics. The addresses are settings ("social.facebook_url",
// "social.instagram_url", "social.twitter_url", "social.youtube_url"); a
// missing one is the empty text.
#include <string>

#include "privacy/types/SocialMediaType.h"

namespace Korv {

class SocialMediaLinks {
public:
    static std::string Url(SocialMediaType type);

    static void OpenFacebook() { Open(SocialMediaType::Facebook); }
    static void OpenInstagram() { Open(SocialMediaType::Instagram); }
    static void OpenTwitter() { Open(SocialMediaType::Twitter); }
    static void OpenYoutube() { Open(SocialMediaType::Youtube); }
    static void Open(SocialMediaType type) { OpenLink(Url(type), type); }
    // Reported also when the page cannot be opened.
    static void OpenLink(const std::string& url, SocialMediaType type);
};

}  // namespace Korv
