#pragma once
// An apology code with its title and text on the kit's window, under a gold
// banner; redeem opens the gift-code page and closes the popup.
#include "engine/WeakRef.h"
#include "ui/popups/Popup.h"

namespace Korv {

class GiftCodeIssuer;
class KorvButton;
class KorvText;
struct GiftCodeData;

class GiftCodePopup : public Popup {
public:
    static constexpr const char* ScreenName = "gift_code";
    std::string AnalyticsScreenName() const override { return ScreenName; }
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    void OnRedeemClicked();

    KorvButton* RedeemButton() const { return _redeem.Get(); }
    static GiftCodePopup* Create(GameObject* parent);

private:
    GiftCodeIssuer* _issuer = nullptr;
    WeakRef<KorvText> _title;
    WeakRef<KorvText> _body;
    WeakRef<KorvText> _banner;
    WeakRef<KorvButton> _redeem;
};

}  // namespace Korv
