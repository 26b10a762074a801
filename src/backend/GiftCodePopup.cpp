/*
 * Builds the gift-code popup and fills it from the request it is opened with. Create makes the
 * widgets and the two animations once and leaves the popup inactive; Open then sets the picture
 * and texts for the current code and restarts both animations. A click on redeem passes the
 * request's code to the GiftCodeIssuer found in Initialize and closes the popup. The widgets are
 * held through weak references, so Open tests each one before using it.
 */
#include "backend/GiftCodePopup.h"

#include "backend/GiftCodeBannerAssetCollection.h"
#include "backend/GiftCodeIssuer.h"
#include "content/assets/ArtLibrary.h"
#include "content/localization/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/PopupViewModel.h"
#include "ui/tweening/TransformTweenerTracks.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

using Translation::Localization;

namespace {

// Where the stars sit around the banner, their size and when each pops.
struct StarPlace {
    Vector2 position;
    float size;
    // Seconds after the start of the star animation.
    float delay;
};
// The delays rise in steps of 0.08, so the last star starts at 0.40 s and, taking 0.35 s, is done
// at 0.75 s.
constexpr StarPlace StarPlaces[] = {
    {{-235, 140}, 56, 0.00f}, {{235, 150}, 64, 0.08f}, {{-205, 50}, 40, 0.16f},
    {{210, 55}, 44, 0.24f},   {{-150, 175}, 30, 0.32f}, {{152, 178}, 28, 0.40f},
};
constexpr float StarPopSeconds = 0.35f;
constexpr float BannerSeconds = 0.4f;

// Past full size and back: a pop rather than a plain grow.
AnimationCurve Overshoot() { return AnimationCurve({{0, 0}, {0.7f, 1.12f}, {1, 1}}); }

::Tweening::TransformScaleTweenerTrack* ScaleTrack(GameObject* owner, GameObject* target, Vector3 from, float delay,
                                                   float seconds) {
    // The track is a component of the owner but scales the target, so one owner can carry the
    // tracks of many targets.
    auto* track = owner->AddComponent<::Tweening::TransformScaleTweenerTrack>();
    track->SetComponent(target);
    track->SetFromAndToScale(from, {1, 1, 1});
    track->SetDelay(delay);
    track->SetDuration(seconds);
    track->SetCurve(Overshoot());
    return track;
}

}  // namespace

void GiftCodePopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    Popup::Initialize(model, popupViewModel);
    // Without a view model the issuer stays null; the popup can still be shown, and redeem then
    // only closes it.
    _issuer = popupViewModel ? popupViewModel->Get<GiftCodeIssuer>() : nullptr;
}

void GiftCodePopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    auto typed = GetRequest<GiftCodePopupRequest>();
    // A request of another kind leaves the texts, picture and animations as they were.
    if (!typed) return;
    const GiftCodeData& data = typed->GiftCodeData();
    if (UI::Image* banner = _bannerImage.Get(); banner && GiftCodeBannerAssetCollection::IsAvailable())
        banner->SetSprite(GiftCodeBannerAssetCollection::Instance()->GetAsset(data.BannerType));
    if (KorvText* title = _title.Get()) title->SetLocalizedString(Localization::Key(data.TitleKey));
    // The body text is a localization key, while the code goes in as a literal, since it has to
    // appear exactly as issued.
    if (KorvText* body = _body.Get())
        body->SetLocalizedString(Localization::Format(
            "{0}\n{1}", {Localization::Key(data.BodyKey), Localization::FontSize(Localization::Literal(data.GiftCode), 40)}));
    // The popup object is reused between openings, so each animation is reset before it plays;
    // otherwise a second opening could begin from the state the first one left.
    if (auto* stars = _starAnimation.Get()) {
        stars->StopAndReset(false);
        stars->PlayFromStart();
    }
    if (auto* banner = _bannerAnimation.Get()) {
        banner->StopAndReset(false);
        banner->PlayFromStart();
    }
}

void GiftCodePopup::OnRedeemClicked() {
    // Ignores a click that arrives once the popup is closed, so one opening does not redeem twice.
    if (!IsOpen()) return;
    auto typed = GetRequest<GiftCodePopupRequest>();
    if (typed && _issuer) _issuer->RedeemGiftCode(typed->GiftCodeData());
    // Closes whether or not there was a request and an issuer to redeem with.
    OnCloseClicked();
}

GiftCodePopup* GiftCodePopup::Create(GameObject* parent) {
    GameObject* root = Kit::Node("GiftCodePopup", parent, {0, 0});
    // Inactive from before the widgets are added, and not activated again in this function.
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<GiftCodePopup>();
    const ArtLibrary art(ArtLibrary::DefaultDir());
    // The collection is made only if none is available yet, so a second popup shares the first
    // one's. It hangs under the parent rather than the popup's root, which keeps it apart from the
    // popup's inactive node. If the art has no banner picture, the collection is created empty.
    if (!GiftCodeBannerAssetCollection::IsAvailable()) {
        std::vector<std::optional<GiftCodeBanner>> banners;
        if (art.Has("GiftCodes/Sorry50Gold"))
            banners.emplace_back(GiftCodeBanner(GiftCodeBannerType::Sorry50Gold, art.Get("GiftCodes/Sorry50Gold")));
        Kit::Node("GiftCodeBanners", parent, {0, 0})->AddComponent<GiftCodeBannerAssetCollection>(std::move(banners));
    }
    KorvText* title = nullptr;
    KorvText* subtitle = nullptr;
    GameObject* window = Kit::Window(root, popup, {640, 480}, BannerGradientType::Yellow, &title, &subtitle);
    // The kit's window comes with a subtitle, which this popup has no text for.
    subtitle->GetGameObject()->SetActive(false);
    popup->_title = title;

    // The stars behind the banner, each popping out in turn.
    GameObject* stars = Kit::Node("Stars", window, {640, 480});
    auto* starAnimation = stars->AddComponent<::Tweening::Tweener>();
    // Without the star art the icons are still built, with a null sprite.
    const SpritePtr star = art.Has("GiftCodes/Star") ? art.Get("GiftCodes/Star") : nullptr;
    for (const StarPlace& place : StarPlaces) {
        GameObject* s = Kit::Icon(stars, "Star", {place.size, place.size}, place.position, star)->GetGameObject();
        // All star tracks join one tweener, so a single PlayFromStart runs the whole sequence and
        // the delays alone set the order. The scale starts at 0 in x and y, which hides a star
        // until its turn.
        starAnimation->AddTrack(ScaleTrack(stars, s, {0, 0, 1}, place.delay, StarPopSeconds));
    }
    popup->_starAnimation = starAnimation;

    // The banner picture with its amount written on the ribbon.
    UI::Image* banner = Kit::Icon(window, "Banner", {400, 142}, {0, 110});
    banner->SetPreserveAspect(true);
    popup->_bannerImage = banner;
    popup->_amount = Kit::Text(banner->GetGameObject(), "Amount", {290, 50}, {0, -17}, TextStyleType::WhiteHeaderSh,
                               FontSize::Size40, UI::TextAnchor::MiddleCenter);
    // The amount is fixed text that goes with the Sorry50Gold picture and is not set again in
    // Open; a banner for another amount would need it to follow the banner type.
    popup->_amount.Get()->SetLocalizedString(Localization::Format("50 {0}", {Localization::Key("gold")}));
    auto* bannerAnimation = banner->GetGameObject()->AddComponent<::Tweening::Tweener>();
    // Grows from 0.6 of full size without a delay, so the banner is visible from the start and
    // reaches full size at 0.4 s, just as the last star begins.
    bannerAnimation->AddTrack(
        ScaleTrack(banner->GetGameObject(), banner->GetGameObject(), {0.6f, 0.6f, 1}, 0, BannerSeconds));
    popup->_bannerAnimation = bannerAnimation;

    popup->_body = Kit::Text(window, "Body", {560, 150}, {0, -30}, TextStyleType::BlueDarkDefault, FontSize::Size30,
                             UI::TextAnchor::MiddleCenter);
    KorvButton* redeem = Kit::Button(window, "RedeemButton", {240, 80}, {0, -165}, ButtonStyleType::RectangleGreen,
                                     Localization::Key("redeem"));
    redeem->OnClick.Add([popup] { popup->OnRedeemClicked(); }, popup);
    popup->_redeem = redeem;
    return popup;
}

}  // namespace Korv
