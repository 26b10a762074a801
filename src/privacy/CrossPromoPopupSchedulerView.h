#pragma once
// The scene side of the cross-promotion popups. The scheduler shows none yet,
// so the view only keeps what it is given.
#include "engine/Component.h"

namespace Korv {

class CrossPromoPopupScheduler;
class IslandsManagerView;

class CrossPromoPopupSchedulerView : public Component {
public:
    void Initialize(CrossPromoPopupScheduler* scheduler, IslandsManagerView* islandsManagerView) {
        _scheduler = scheduler;
        _islandsManagerView = islandsManagerView;
    }
    CrossPromoPopupScheduler* Scheduler() const { return _scheduler; }

private:
    CrossPromoPopupScheduler* _scheduler = nullptr;
    IslandsManagerView* _islandsManagerView = nullptr;
};

}  // namespace Korv
