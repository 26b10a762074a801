/*
 * Names the popup type to open and carries the callbacks for its outcomes. The popup works on its
 * own copies, while the three methods here call the stored ones directly and do nothing when the
 * callback is empty.
 */
#include "shop/CraneHireBuyPopupRequest.h"

#include "shop/CraneHireBuyPopup.h"

namespace Korv {

namespace {
// The level, the currencies, the population and the presents stay in view.
constexpr HUDRegionType Hidden = HUDRegionType::All & ~(HUDRegionType::Level | HUDRegionType::CurrencyBars |
                                                        HUDRegionType::PopulationBars | HUDRegionType::PresentsBar);
}  // namespace

CraneHireBuyPopupRequest::CraneHireBuyPopupRequest(std::function<void(Currency)> onSuccess,
                                                   std::function<void()> onCancel)
    : PopupRequest(typeid(CraneHireBuyPopup), false, true, true, false, false, Hidden),
      _onSuccess(std::move(onSuccess)),
      _onCancel(std::move(onCancel)) {}

// The callback is kept after the call, so calling this twice runs it twice.
void CraneHireBuyPopupRequest::OnHireClicked() {
    if (_onSuccess) _onSuccess(Currency::GoldCurrency(HireGoldPrice));
}

void CraneHireBuyPopupRequest::OnCraneBought() {
    if (_onSuccess) _onSuccess(Currency::Invalid);
}

void CraneHireBuyPopupRequest::OnCloseClicked() {
    if (_onCancel) _onCancel();
}

}  // namespace Korv
