/*
 * Finds a social network's page address in the deployment settings, opens it in the browser and
 * reports the request to analytics.
 */
#include "privacy/SocialMediaLinks.h"

#include "analytics/Analytics.h"
#include "core/DeploymentSettings.h"
#include "core/Log.h"
#include "platform/UrlOpener.h"

namespace Korv {

std::string SocialMediaLinks::Url(SocialMediaType type) {
    // Also the key for a value outside the four cases.
    const char* key = "social.facebook_url";
    switch (type) {
        case SocialMediaType::Facebook: key = "social.facebook_url"; break;
        case SocialMediaType::Instagram: key = "social.instagram_url"; break;
        case SocialMediaType::Twitter: key = "social.twitter_url"; break;
        case SocialMediaType::Youtube: key = "social.youtube_url"; break;
    }
    return DeploymentSettings::Get(key, "");
}

void SocialMediaLinks::OpenLink(const std::string& url, SocialMediaType type) {
    // The warning names the network, so the unset key can be found.
    if (url.empty())
        Log::Warning("[SocialMediaLinks] No address set for " + std::string(EnumNames<SocialMediaType>::Name(type)));
    else
        Platform::UrlOpener::OpenURL(url);
    Analytics::SocialMediaLinkOpened(type);
}

}  // namespace Korv
