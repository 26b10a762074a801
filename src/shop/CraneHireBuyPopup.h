#pragma once
// The crane offer a build or upgrade makes when every crane is busy: hire
// one for this job for 1 gold, or close. (Buying cranes comes with the
// shop's crane offers.)
#include "engine/WeakRef.h"
#include "ui/popups/Popup.h"

namespace Korv {

class KorvButton;

class CraneHireBuyPopup : public Popup {
public:
    std::string AnalyticsScreenName() const override { return "crane_hire"; }
    void OnHireClicked();
    void OnCloseClicked() override;
    KorvButton* HireButton() const { return _hireButton.Get(); }
    static CraneHireBuyPopup* Create(GameObject* parent);

private:
    WeakRef<KorvButton> _hireButton;
};

}  // namespace Korv
