#pragma once
// What a build that finds no free crane asks for. The hire button calls
// onSuccess with the hire price (1 gold), a completed store purchase of the
// crane pack calls it with Currency::Invalid (the purchase itself adds the
// cranes), and the close button calls onCancel. Shown at once, over what is
// open.
#include <functional>

#include "economy/money/Currency.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class CraneHireBuyPopupRequest : public PopupRequest {
public:
    static constexpr std::int64_t HireGoldPrice = 1;

    CraneHireBuyPopupRequest(std::function<void(Currency)> onSuccess, std::function<void()> onCancel);

    const std::function<void(Currency)>& OnSuccess() const { return _onSuccess; }
    const std::function<void()>& OnCancel() const { return _onCancel; }

    // The popup's three ways out, for callers without the popup.
    void OnHireClicked();
    void OnCraneBought();
    void OnCloseClicked();

private:
    std::function<void(Currency)> _onSuccess;
    std::function<void()> _onCancel;
};

}  // namespace Korv
