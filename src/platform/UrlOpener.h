#pragma once
// Opens an address in the platform's browser or store. On the desktop the
// system's opener is asked; headless, and in tests, the address is only
// logged (and recorded), so nothing leaves the machine.
#include <string>
#include <vector>

namespace Korv::Platform {

class UrlOpener {
public:
    static void OpenURL(const std::string& url);
    // The game's store page, a deployment setting ("store.update_url").
    static std::string StorePageUrl();
    // Headless mode: log only.
    static void SetHeadless(bool headless);
    static const std::vector<std::string>& OpenedUrls();
    static void ClearOpenedUrls();
};

}  // namespace Korv::Platform
