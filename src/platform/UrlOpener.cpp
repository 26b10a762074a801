/*
 * Records each requested address, then passes web addresses to SDL unless headless mode is on. The
 * mode and the list are process-wide, and the registered reset clears the list but leaves the
 * mode.
 */
#include "platform/UrlOpener.h"

#include <SDL.h>

#include <atomic>

#include "core/DeploymentSettings.h"
#include "core/GlobalState.h"
#include "core/Log.h"

namespace Korv::Platform {

namespace {
// Starts as true, so nothing is opened until SetHeadless(false) is called.
std::atomic<bool> headlessMode{true};
std::vector<std::string>& Opened() {
    static std::vector<std::string> urls;
    return urls;
}
}  // namespace

void UrlOpener::SetHeadless(bool headless) { headlessMode = headless; }

void UrlOpener::OpenURL(const std::string& url) {
    // Recorded before the check, so refused addresses are listed too.
    Opened().push_back(url);
    // Only web addresses are handed on: the text is a setting, and the
    // system opener would start anything it names.
    bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (headlessMode || !web) {
        Log::Info("[UrlOpener] " + std::string(web ? "Would open " : "Refused to open ") + url);
        return;
    }
#if SDL_VERSION_ATLEAST(2, 0, 14)
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning(std::string("[UrlOpener] Could not open ") + url + ": " + SDL_GetError());
#else
    Log::Info("[UrlOpener] Would open " + url);
#endif
}

std::string UrlOpener::StorePageUrl() { return DeploymentSettings::Get("store.update_url", ""); }

const std::vector<std::string>& UrlOpener::OpenedUrls() { return Opened(); }
void UrlOpener::ClearOpenedUrls() { Opened().clear(); }

namespace {
const bool registeredReset = GlobalState::Register("UrlOpener", [] { UrlOpener::ClearOpenedUrls(); });
}  // namespace

}  // namespace Korv::Platform
