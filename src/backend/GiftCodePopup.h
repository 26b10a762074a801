#pragma once
// An apology code with its title and text on the kit's window, under its
// banner picture; stars pop out around the banner, then the banner swells
// in. Redeem opens the gift-code page and closes the popup.
#include <vector>

#include "engine/WeakRef.h"
#include "ui/popups/Popup.h"

namespace Tweening {
class Tweener;
}

namespace Korv {

class GiftCodeIssuer;
class KorvButton;
class KorvText;
struct GiftCodeData;
namespace UI {
class Image;
}

class GiftCodePopup : public Popup {
public:
    static constexpr const char* ScreenName = "gift_code";
    std::string AnalyticsScreenName() const override { return ScreenName; }
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    void OnRedeemClicked();

    KorvButton* RedeemButton() const { return _redeem.Get(); }
    UI::Image* BannerImage() const { return _bannerImage.Get(); }
    ::Tweening::Tweener* StarAnimation() const { return _starAnimation.Get(); }
    ::Tweening::Tweener* BannerAnimation() const { return _bannerAnimation.Get(); }
    static GiftCodePopup* Create(GameObject* parent);

private:
    GiftCodeIssuer* _issuer = nullptr;
    WeakRef<KorvText> _title;
    WeakRef<KorvText> _body;
    WeakRef<KorvText> _amount;
    WeakRef<UI::Image> _bannerImage;
    WeakRef<KorvButton> _redeem;
    WeakRef<::Tweening::Tweener> _starAnimation;
    WeakRef<::Tweening::Tweener> _bannerAnimation;
};

}  // namespace Korv
