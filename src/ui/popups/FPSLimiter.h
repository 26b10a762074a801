#pragma once
// Keeps the game at a low frame rate to save power and raises it while any
// requester (an animating popup, a scrolling camera) asks for it. Each
// requester is held at most once, so overlapping requests from different
// places combine and each requester ends only its own.
#include <vector>

#include "core/services/SingletonComponent.h"

namespace Korv {

class FPSLimiter : public SingletonComponent<FPSLimiter> {
public:
    static constexpr int UnlimitedFPSDefault = 60;
    static constexpr int LimitedFPSDefault = 30;

    void PushUnlimitedFPSRequest(const void* requester);
    void PopUnlimitedFPSRequest(const void* requester);

    bool IsHeldBy(const void* requester) const;
    std::size_t RequesterCount() const { return _unlimitedFPSRequesters.size(); }

protected:
    // Registers the instance, survives scene loads and starts at the low rate.
    void Awake() override;

private:
    int LimitedFPS = LimitedFPSDefault;
    int UnlimitedFPS = UnlimitedFPSDefault;
    std::vector<const void*> _unlimitedFPSRequesters;
};

}  // namespace Korv
