#pragma once
// Build constants of the game.
#include <string>

#include "core/DeploymentSettings.h"
#include "core/StringFormat.h"
#include "engine/render/Screen.h"
#include "platform/UrlOpener.h"

namespace Korv {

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
};

}  // namespace Korv
