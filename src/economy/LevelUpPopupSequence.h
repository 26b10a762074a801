#pragma once
// The popup sequence of the level-up popups the HUD shows one after another,
// possibly followed by a one-time offer. Level-ups and offers join the end;
// anything else (a building popup asked from a level-up popup) goes to the
// front and opens on top of the open popup at once, while the next level's
// popup waits until the open one closes. It may end itself when empty only
// once the HUD has caught up and said so.
#include <typeinfo>
#include <vector>

#include "ui/popups/PopupSequence.h"

namespace Korv {

class LevelUpPopupSequence : public PopupSequence {
public:
    void AddRequest(const PopupRequestPtr& request) override;
    bool CanProgress(bool hasOpenPopups) const override;
    bool MayDisposeWhenEmpty() const override { return _mayDisposeWhenEmpty; }
    void SetAllowDisposeWhenEmpty() { _mayDisposeWhenEmpty = true; }

    // A request kind of a higher feature that waits its turn like a
    // level-up (the shop's one-time offer); its feature adds it when its
    // files load, so this sequence need not name it.
    struct QueuedKind {
        bool (*matches)(const PopupRequest& request);
        const std::type_info* exactType;
    };
    template <typename T>
    static bool AddQueuedKind() {
        QueuedKinds().push_back(
            {[](const PopupRequest& r) { return dynamic_cast<const T*>(&r) != nullptr; }, &typeid(T)});
        return true;
    }

private:
    static std::vector<QueuedKind>& QueuedKinds();

    bool _mayDisposeWhenEmpty = false;
};

}  // namespace Korv
