#pragma once
// The popup sequence of the level-up popups the HUD shows one after another,
// possibly followed by a one-time offer. Level-ups and offers join the end;
// anything else (a building popup asked from a level-up popup) goes to the
// front and opens on top of the open popup at once, while the next level's
// popup waits until the open one closes. It may end itself when empty only
// once the HUD has caught up and said so.
#include "ui/popups/PopupSequence.h"

namespace Korv {

class LevelUpPopupSequence : public PopupSequence {
public:
    void AddRequest(const PopupRequestPtr& request) override;
    bool CanProgress(bool hasOpenPopups) const override;
    bool MayDisposeWhenEmpty() const override { return _mayDisposeWhenEmpty; }
    void SetAllowDisposeWhenEmpty() { _mayDisposeWhenEmpty = true; }

private:
    bool _mayDisposeWhenEmpty = false;
};

}  // namespace Korv
