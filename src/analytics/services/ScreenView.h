#pragma once
// The analytics screen the player is looking at: a stack of open screen
// names (popups, the welcome view, full-screen ads) over an optional bottom
// screen. The current screen is the top of the stack, else the bottom
// screen, else "none". Main thread only.
#include <string>
#include <vector>

namespace Korv {

class ScreenView {
public:
    static constexpr const char* NoScreen = "none";

    ScreenView() = delete;

    static void PushScreenView(const std::string& screenName);
    // Removes the first occurrence; when one was removed, updates the current screen.
    static void PopScreenView(const std::string& screenName);
    // Removes the first occurrence of the old name (if any), then pushes the new one.
    static void UpdateScreenView(const std::string& oldScreenName, const std::string& newScreenName);
    static void SetBottomScreenView(const std::string& screenName);
    // Clears the bottom screen when it is that name; the current screen stays.
    static void RemoveBottomScreenView(const std::string& screenName);
    static void UpdateCurrentScreenView();

    static const std::string& CurrentScreen();
    static const std::vector<std::string>& ScreenStack();
    // Forgets everything (tests, a new session).
    static void Reset();
};

}  // namespace Korv
