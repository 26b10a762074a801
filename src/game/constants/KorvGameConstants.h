#pragma once
// Build constants of the game.
#include <string>

#include <cstdint>
#include "core/DateTime.h"
#include "core/DeploymentSettings.h"
#include "core/StringFormat.h"
#include "engine/render/Screen.h"
#include "platform/UrlOpener.h"

namespace Korv {

// Named by the sign-in texts below (backend/types/AuthenticationType.h).
enum class AuthenticationType : std::int32_t;

class KorvGameConstants {
public:
    static constexpr const char* Version = "3.6.0";
    static constexpr int BuildNumber = 45974;

#ifdef NDEBUG
    static constexpr const char* DebugMarker = "";
#else
    static constexpr const char* DebugMarker = "Debug ";
#endif

    // "3.6.0 (Build 45974)" in release builds, "3.6.0 (Debug Build 45974)" otherwise.
    static std::string VersionString() { return Fmt("{0} ({1}Build {2})", Version, DebugMarker, BuildNumber); }

    // The player support contact, a deployment setting ("support.email").
    static std::string SupportEmailAddress() { return DeploymentSettings::Get("support.email", ""); }

    // The game's store page, opened by the update popup; a deployment setting
    // ("store.update_url") that the platform's opener reads.
    static std::string UpdateUrl() { return Platform::UrlOpener::StorePageUrl(); }

    // The screen's density; 96 when the platform reports none.
    static float CurrentDPI() { return Screen::Dpi() > 0 ? Screen::Dpi() : Screen::DefaultDpi; }

    static constexpr const char* AppID = "com.lumivaneworks.harborfell5";
    static constexpr const char* AppIdentifier = "com.lumivaneworks.harborfell5";
    static constexpr const char* CurrentPlatform = "PLAYSTORE";
    static constexpr const char* CurrentStoreName = "Google Play";
    static constexpr bool SocialServiceSupported = true;
    static constexpr int ReferenceDPI = 96;
    static DateTime UnixOriginTimestamp() { return DateTime::UnixEpoch; }
    // Sorting layers of the grid objects and of the building preview.
    static constexpr const char* GridObjectsLayer = "GridObjects";
    static constexpr const char* BuildingPreviewLayer = "BuildingPreview";
    static constexpr const char* GooglePlayText = "Google Play";
    static constexpr const char* GameCenterText = "Game Center";
    static constexpr const char* NotAvailableText = "NOT AVAILABLE";

    // The maker's web pages: deployment settings ("web.terms_url", ...),
    // empty when the build has none.
    static std::string TermsOfUseUrl() { return DeploymentSettings::Get("web.terms_url", ""); }
    static std::string PrivacyPolicyUrl() { return DeploymentSettings::Get("web.privacy_url", ""); }
    static std::string EnglishConsentNoticeUrl() { return DeploymentSettings::Get("web.consent_notice_url", ""); }
    static std::string FaqUrl() { return DeploymentSettings::Get("web.faq_url", ""); }
    static std::string HomePageUrl() { return DeploymentSettings::Get("web.home_url", ""); }

    // The texts (game/KorvGameConstantsTexts.cpp, over the translations).
    // The name of a sign-in service as the settings show it.
    static std::string GetSocialName(AuthenticationType type);
    // As GetSocialName, but the game's own account reads as the sign-in action.
    static std::string GetSocialLoginName(AuthenticationType type);
    // A "mailto:" link to support with the ids support needs in its body.
    static std::string GetSupportEmailString(const std::string& playerId, const std::string& friendCode);
};

}  // namespace Korv
