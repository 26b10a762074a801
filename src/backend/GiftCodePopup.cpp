#include "backend/GiftCodePopup.h"

#include "backend/GiftCodeIssuer.h"
#include "content/localization/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/PopupViewModel.h"

namespace Korv {

using Translation::Localization;

void GiftCodePopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    Popup::Initialize(model, popupViewModel);
    _issuer = popupViewModel ? popupViewModel->Get<GiftCodeIssuer>() : nullptr;
}

void GiftCodePopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    auto typed = GetRequest<GiftCodePopupRequest>();
    if (!typed) return;
    const GiftCodeData& data = typed->GiftCodeData();
    if (KorvText* title = _title.Get()) title->SetLocalizedString(Localization::Key(data.TitleKey));
    if (KorvText* body = _body.Get())
        body->SetLocalizedString(Localization::Format(
            "{0}\n{1}", {Localization::Key(data.BodyKey), Localization::FontSize(Localization::Literal(data.GiftCode), 40)}));
}

void GiftCodePopup::OnRedeemClicked() {
    if (!IsOpen()) return;
    auto typed = GetRequest<GiftCodePopupRequest>();
    if (typed && _issuer) _issuer->RedeemGiftCode(typed->GiftCodeData());
    OnCloseClicked();
}

GiftCodePopup* GiftCodePopup::Create(GameObject* parent) {
    GameObject* root = Kit::Node("GiftCodePopup", parent, {0, 0});
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<GiftCodePopup>();
    KorvText* title = nullptr;
    KorvText* subtitle = nullptr;
    GameObject* window = Kit::Window(root, popup, {640, 480}, BannerGradientType::Yellow, &title, &subtitle);
    subtitle->GetGameObject()->SetActive(false);
    popup->_title = title;
    // The Sorry50Gold banner: fifty gold on a gold strip.
    GameObject* banner = Kit::Frame(window, "Banner", {460, 90}, {0, 110}, FrameGradientType::RareOuter)->GetGameObject();
    popup->_banner = Kit::Text(banner, "Amount", {420, 80}, {0, 0}, TextStyleType::WhiteHeaderSh, FontSize::Size40,
                               UI::TextAnchor::MiddleCenter);
    popup->_banner.Get()->SetLocalizedString(Localization::Format("50 {0}", {Localization::Key("gold")}));
    popup->_body = Kit::Text(window, "Body", {560, 150}, {0, -20}, TextStyleType::BlueDarkDefault, FontSize::Size30,
                             UI::TextAnchor::MiddleCenter);
    KorvButton* redeem = Kit::Button(window, "RedeemButton", {240, 80}, {0, -165}, ButtonStyleType::RectangleGreen,
                                     Localization::Key("redeem"));
    redeem->OnClick.Add([popup] { popup->OnRedeemClicked(); }, popup);
    popup->_redeem = redeem;
    return popup;
}

}  // namespace Korv
