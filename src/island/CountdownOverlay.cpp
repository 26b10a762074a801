#include "island/CountdownOverlay.h"

#include <cmath>

#include "content/localization/Localization.h"
#include "core/services/AntiCheatDateTime.h"
#include "ui/KorvText.h"

namespace Korv {

using Translation::Localization;

void CountdownOverlay::Update() {
    const TimeSpan remaining = _endTime - AntiCheatDateTime::UtcNow();
    // The text is formatted only when the shown second changes, not every frame.
    const auto second = static_cast<std::int64_t>(std::floor(remaining.TotalSeconds()));
    if (_shownSecond == second) return;
    _shownSecond = second;
    KorvText* text = _timerText.Get();
    if (!text) return;
    ++_textUpdates;
    text->SetLocalizedString(
        Localization::TimeSpan(TimeSpan::FromMilliseconds(std::round(remaining.TotalMilliseconds())), false));
}

}  // namespace Korv
