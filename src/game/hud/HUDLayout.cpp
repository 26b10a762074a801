/*
 * Builds the HUD's whole object tree in code and wires it. Small helpers make placed objects,
 * labels, frames, bars, badges and tweens; Create combines them into the player's own HUD, the one
 * for visited islands, their controller and the layer where icons fly. Regions show or hide the
 * elements entered in them, and the views receive their widgets as plain pointers in Parts
 * structures. The template functions return closures that build an icon, pling or picture later.
 * PopupCurrencyBars reuses the bar helpers for a popup's strip and takes its extra-XP fill from
 * what Create stored.
 */
#include "game/hud/HUDLayout.h"

#include "content/localization/Localization.h"
#include "game/hud/HUDFeatureButtons.h"
#include "game/hud/HUDLiveOpsEventButton.h"
#include "liveops/weekly/WeeklyChallengesEventButton.h"
#include "game/hud/HUDFishingEventButton.h"
#include "game/hud/HUDOfferButtons.h"
#include "game/hud/HUDVIPButton.h"
#include "game/hud/HUDPresentsEventButton.h"
#include "ui/widgets/DateTimeTimerView.h"
#include "game/hud/LevelExtraXPEventView.h"
#include "game/hud/HUDQuestButtons.h"
#include "quests/QuestButton.h"
#include "quests/QuestIconView.h"
#include "quests/QuestPopup.h"
#include "shop/ShopNewBuildingsCountBadge.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/BadgeView.h"

#include <algorithm>
#include <string>

#include "content/assets/ArtLibrary.h"
#include "content/localization/Localization.h"
#include "core/EnumNames.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "buildings/BuildingImage.h"
#include "game/hud/CurrencyAnimationSpawner.h"
#include "game/hud/CurrencyAnimator.h"
#include "game/hud/HUDCityProgressBars.h"
#include "game/hud/HUDCurrencyBar.h"
#include "game/hud/HUDLevelView.h"
#include "game/hud/HUDLikeButton.h"
#include "game/hud/HUDRegionElements.h"
#include "game/hud/HUDView.h"
#include "game/hud/VisitingHomeButton.h"
#include "social/AvatarView.h"
#include "economy/city/LevelUpPopup.h"
#include "game/hud/Pling.h"
#include "game/hud/PopupCurrencyBarsView.h"
#include "content/assets/CurrencySpriteAssetCollection.h"
#include "island/FlutteringImageKinds.h"
#include "ui/AnimatedSpriteImage.h"
#include "ui/FrameGradient.h"
#include "ui/KorvButton.h"
#include "ui/KitWidgets.h"
#include "ui/KorvText.h"
#include "ui/SafeAreaRect.h"
#include "ui/popups/HUDRegion.h"
#include "ui/popups/HUDRegionUpdater.h"
#include "ui/tweening/RectTransformTweenerTracks.h"
#include "ui/tweening/TransformTweenerTracks.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

using Translation::Localization;

namespace {

// The game canvas (HUD and popups) draws at 10 and the tutorials at 20.
constexpr int FlightsSortingOrder = 15;

// Points as fractions of the parent, x to the right and y upwards, so an offset from a top corner
// goes down with a negative y and one from a right corner goes inwards with a negative x.
const Vector2 TopLeft{0, 1}, TopRight{1, 1}, BottomLeft{0, 0}, BottomRight{1, 0}, Centre{0.5f, 0.5f};

// Pins the object to one point: both anchors are the same, so its size is fixed and does not
// follow the parent. The position runs from that anchor to the object's pivot. With anchor and
// pivot TopLeft, {16, -12} puts the upper left corner 16 to the right of the parent's corner and
// 12 below it; with a Centre pivot the object's middle would be there.
GameObject* Place(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pivot, Vector2 position,
                  Vector2 size) {
    GameObject* object = UI::Controls::CreateUIObject(name, parent, size);
    UI::RectTransform::Of(object)->Set(anchor, anchor, pivot, position, size);
    return object;
}

// Pictures made here let taps through, so an icon or mark lying over a button does not swallow the
// press. Code that wants such a picture to take taps has to switch the raycast target back on, as
// the level badge and the crane offer's timer do. The sprite may be null for pictures filled in
// later.
UI::Image* AddImage(GameObject* object, const SpritePtr& sprite, bool sliced = false) {
    auto* image = object->AddComponent<UI::Image>();
    image->SetSprite(sprite);
    if (sliced) image->SetType(UI::Image::Type::Sliced);
    image->SetRaycastTarget(false);
    return image;
}

template <class Text = KorvText>
Text* AddLabel(GameObject* object, TextStyleType style, int size, UI::TextAnchor alignment) {
    auto* text = object->AddComponent<Text>();
    text->SetFontSize(size);
    text->SetFontStyle(UI::FontStyle::Bold);
    text->SetAlignment(alignment);
    text->SetRaycastTarget(false);
    text->ApplyStyle(style);
    // Bold white figures with a dark rim read over any island colour.
    text->AddOutline(Color(0.1f, 0.16f, 0.26f, 0.9f), {2, -2});
    return text;
}

// A countdown on a button's face. Its two units ("58Min. 43Sek.") can be
// wider than the face at the HUD's size: they shrink to stand whole in the
// box, on one line or two, clear of the face's edges.
DateTimeTimerView* FittedTimer(GameObject* face, Vector2 position, Vector2 size, int smallestSize) {
    GameObject* timerObject = Place("Timer", face, Centre, Centre, position, size);
    auto* timer = timerObject->AddComponent<DateTimeTimerView>();
    auto* label = AddLabel<Kit::Label>(timerObject, TextStyleType::WhiteHeaderSh, 18, UI::TextAnchor::MiddleCenter);
    // The figure is drawn at 18 when it fits and goes down to smallestSize when it does not; the
    // fishing button passes 12, the narrower offer buttons 11.
    label->SetBestFit(18, smallestSize);
    timer->SetTimerLabel(label);
    return timer;
}

// Made on the first call and then shared. It is plain white so that the colour set on the image
// decides the tint: frames leave it white, the toggles' switched-on mark makes it green. Its users
// draw it sliced, which keeps the corners round when it is stretched.
const SpritePtr& FrameSprite() {
    static SpritePtr sprite = UI::Controls::MakeRoundedSprite(48, 20, 0, Color::White(), Color::White(), "HUDBarFrame");
    return sprite;
}
// Filled bars are plain rectangles: a stretched rounded picture would point.
const SpritePtr& FillSprite() {
    static SpritePtr none;
    return none;
}
// The popup strip's bar has no art library at hand: the HUD's fill, once built.
SpritePtr& ExtraXPFillOfHUD() {
    // Empty until Create stores the event's fill. A level bar that asks for it earlier gets an
    // empty pointer.
    static SpritePtr sprite;
    return sprite;
}
// Returned by value, so a bar can move its copy away without emptying the shared one.
SpritePtr ExtraXPFill() { return ExtraXPFillOfHUD(); }
const SpritePtr& StarSprite() {
    static SpritePtr sprite = UI::Controls::MakeRoundedSprite(64, 32, 4, Color(1, 0.82f, 0.2f, 1),
                                                              Color(0.78f, 0.45f, 0.05f, 1), "HUDLevelStar");
    return sprite;
}

// A scale tween of the object between two sizes, on game time.
Tweening::Tweener* AddScale(GameObject* object, float from, float to, float duration) {
    // Each call adds a track and a tweener of its own, so one object can carry several scale
    // tweens, as the warehouse button and the XP tooltip do. They write the same scale, so the
    // last one to run decides the size the object is left at.
    auto* track = object->AddComponent<Tweening::TransformScaleTweenerTrack>();
    track->Setup(object, Vector3{from, from, 1}, Vector3{to, to, 1}, 0, duration);
    track->SetCurve(AnimationCurve::DefaultEaseInOut());
    auto* tweener = object->AddComponent<Tweening::Tweener>();
    tweener->SetTracks({track});
    return tweener;
}

// A bump: the object swells and settles back.
Tweening::Tweener* AddBump(GameObject* object, float scale = 1.3f, float duration = 0.25f) {
    // The tween starts at the given scale and ends at 1, so the object jumps to the odd size and
    // eases back: with the defaults from 1.3 to 1 in a quarter of a second. A value below 1 makes
    // it grow into place instead; the tweens handed to SetButtonTweener start at 0.2. The end must
    // stay 1, since that is the size the object keeps.
    Tweening::Tweener* tweener = AddScale(object, scale, 1, duration);
    // Unscaled time runs on while the game's time scale is zero. A bump that froze would not
    // report its finish, and HUDCurrencyTweenHelper would go on counting its landing as under way.
    tweener->SetDeltaTimeType(DeltaTimeType::Unscaled);
    return tweener;
}

// A dark rounded frame with a gradient of the preset.
GameObject* Frame(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pivot, Vector2 position,
                  Vector2 size, FrameGradientType gradient) {
    GameObject* object = Place(name, parent, anchor, pivot, position, size);
    UI::Image* image = AddImage(object, FrameSprite(), true);
    image->SetColor(Color(1, 1, 1, 0.92f));
    object->AddComponent<FrameGradient>()->ApplyStyle(gradient);
    return object;
}

KorvButton* StyledButton(const std::string& name, GameObject* object, ButtonStyleType style, const char* textKey,
                         int fontSize) {
    // The face is added directly instead of through AddImage, which would make it let taps
    // through; the button needs it to take the press.
    auto* face = object->AddComponent<UI::Image>();
    face->SetType(UI::Image::Type::Sliced);
    auto* button = object->AddComponent<KorvButton>();
    button->SetTargetGraphic(face);
    if (textKey) {
        GameObject* labelObject = UI::Controls::CreateUIObject(name + "Label", object);
        UI::RectTransform::Of(labelObject)->Stretch({6, 4}, {-6, -4});
        // The kit's fitting: a long translation ("Boutique") shrinks instead of being cut.
        auto* label = labelObject->AddComponent<Kit::Label>();
        label->SetAlignment(UI::TextAnchor::MiddleCenter);
        label->SetRaycastTarget(false);
        label->SetLocalizedString(Localization::Key(textKey));
        // The label joins the button before the style is applied, so the style can reach it too.
        // Size and best fit come after that, so the size asked for here has the last word.
        button->SetTexts({label});
        button->SetInteractableStyle(style);
        button->ApplyStyle(style);
        label->SetFontSize(fontSize);
        // The lower bound is 16, or the asked size if that is smaller, so the range is not turned
        // upside down: 28 may shrink to 16, while 14 would stay at 14.
        label->SetBestFit(fontSize, std::min(fontSize, 16));
    } else {
        // Without a text key the button is a bare face, and name and fontSize go unused; callers
        // put an icon or a sign on it.
        button->SetInteractableStyle(style);
        button->ApplyStyle(style);
    }
    return button;
}

std::vector<SpritePtr> Frames(const ArtLibrary& art, const std::string& currency) {
    std::vector<SpritePtr> frames;
    // Frames the art lacks are skipped and the rest keep their order. The list can be empty, and
    // the flying icon then shows the still picture.
    for (int i = 0; i < ArtLibrary::CurrencyFrameCount; ++i)
        if (art.Has("Currencies/" + currency + "Frame" + std::to_string(i)))
            frames.push_back(art.Get("Currencies/" + currency + "Frame" + std::to_string(i)));
    return frames;
}

// The enumerator's name is part of the art path: CurrencyType::Cash leads to Currencies/CashMedium
// and Currencies/CashFrame0. Renaming an enumerator therefore means renaming its pictures.
std::string CurrencyName(CurrencyType type) { return std::string(EnumNames<CurrencyType>::Name(type)); }

// What a caller needs from a finished bar in order to attach its own view class. The pointers own
// nothing; the objects belong to the tree under the parent.
struct Bar {
    GameObject* object;
    CurrencyAnimationTarget* target;
    KorvText* label;
    Tweening::Tweener* bump;
};

// A balance bar: frame, icon on the left (where icons land), figure.
Bar CurrencyBarFrame(GameObject* parent, const SpritePtr& iconSprite, const std::string& name, Vector2 position,
                     FrameGradientType gradient, float width = 210, float rightInset = 20) {
    // The icon is centred 6 inside the left edge and is 56 wide, so it reaches from -22 to 34 and
    // sticks out of the frame; callers leave that room on the left. The figure starts at 40, clear
    // of it. With the default width of 210 and inset of 20 it is 150 wide and ends at 190, exactly
    // where a plus button 40 wide, centred on the right edge, begins.
    GameObject* frame = Frame(name, parent, TopLeft, TopLeft, position, {width, 46}, gradient);
    GameObject* icon = Place(name + "Icon", frame, {0, 0.5f}, Centre, {6, 0}, {56, 56});
    AddImage(icon, iconSprite)->SetPreserveAspect(true);
    auto* target = icon->AddComponent<CurrencyAnimationTarget>();
    Tweening::Tweener* bump = AddBump(icon);
    GameObject* labelObject = Place(name + "Value", frame, {0, 0}, {0, 0}, {40, 0}, {width - 40 - rightInset, 46});
    KorvText* label = AddLabel(labelObject, TextStyleType::WhiteHeaderSh, 26, UI::TextAnchor::MiddleCenter);
    return {frame, target, label, bump};
}

struct LevelBar {
    CurrencyAnimationTarget* target;
    KorvText* label;
    UI::Image* fill;
    Tweening::Tweener* bump;
};

// The level star (where XP lands, with the level number) over the left end
// of the XP bar.
LevelBar LevelBarFrame(GameObject* levelObject, float barWidth, SpritePtr extraXPFill) {
    // The bar begins 34 in, behind the star, which is added after it and so drawn over it. For a
    // barWidth of 222 the bar ends at 256, inside the 260 wide level object; for 166 it ends at
    // 200, the width of the popup strip's level object.
    GameObject* xpFrame =
        Frame("XPBar", levelObject, {0, 0.5f}, {0, 0.5f}, {34, 0}, {barWidth, 36}, FrameGradientType::NormalOuter);
    // The offset of 6 shifts the fill to the right, so the wider margin lies under the star: at
    // 222 the fill is 196 wide and runs from 19 to 215 within the frame.
    GameObject* xpFillObject = Place("XPFill", xpFrame, Centre, Centre, {6, 0}, {barWidth - 26, 22});
    UI::Image* xpFill = AddImage(xpFillObject, FillSprite());
    xpFill->SetType(UI::Image::Type::Filled);
    xpFill->SetFillMethod(UI::Image::FillMethod::Horizontal);
    xpFill->SetColor(Color(0.45f, 0.85f, 0.25f, 1));
    // While an extra-XP event runs the bar takes the event's fill.
    levelObject->AddComponent<LevelExtraXPEventView>()->Setup(xpFill, FillSprite(), std::move(extraXPFill));
    GameObject* star = Place("LevelStar", levelObject, {0, 0.5f}, {0, 0.5f}, {0, 0}, {64, 64});
    AddImage(star, StarSprite(), true);
    auto* target = star->AddComponent<CurrencyAnimationTarget>();
    Tweening::Tweener* bump = AddBump(star);
    GameObject* levelLabelObject = Place("LevelNumber", star, Centre, Centre, {0, 0}, {64, 64});
    KorvText* label = AddLabel(levelLabelObject, TextStyleType::WhiteHeaderSh, 30, UI::TextAnchor::MiddleCenter);
    return {target, label, xpFill, bump};
}

// The level badge's tooltip right of the XP bar, where the top edge is
// free (under it the currency bars, drawn later, would cover it): the badge
// is its button; it pops out of nothing and shrinks back.
XPNeededView* XPNeededTooltip(GameObject* levelObject, GameObject* badge) {
    // Anchored to the right edge of the level object with its own left edge as pivot, so it stands
    // 10 beyond that edge. The scale tweens work from the same pivot, so the tooltip unfolds from
    // the badge's side.
    GameObject* tip =
        Frame("XPNeeded", levelObject, {1, 0.5f}, {0, 0.5f}, {10, 0}, {300, 46}, FrameGradientType::NormalOuter);
    auto* view = tip->AddComponent<XPNeededView>();
    // The frame is light: the kit's dark text reads on it.
    view->_text = Kit::Text(tip, "XPNeededText", {284, 40}, {0, 0}, TextStyleType::BlueDarkDefault, 22);
    // Neither tween is started here; the view gets both. They write the same scale in opposite
    // directions, so they must not run at the same time.
    view->_showTweener = AddScale(tip, 0, 1, 0.2f);
    view->_hideTweener = AddScale(tip, 1, 0, 0.15f);
    tip->SetAsLastSibling();
    // The badge must already carry an image. AddImage made it let taps through, so without the
    // next line the button would get no presses.
    UI::Image* face = badge->GetComponent<UI::Image>();
    face->SetRaycastTarget(true);
    auto* button = badge->AddComponent<KorvButton>();
    button->SetTargetGraphic(face);
    button->OnClick.Add([view] { view->OnClicked(); }, view);
    return view;
}

HUDProgressBar* CityBar(GameObject* parent, const ArtLibrary& art, const std::string& name, const char* icon,
                        Vector2 position, Color fill) {
    // Two filled rectangles lie exactly on each other: the paler one is added first and stays
    // behind the full-coloured one, so it shows where the front is shorter. Both run from 30 to
    // 192 inside the 200 wide frame, and the figure is centred over the same stretch. Setup takes
    // front before back, the reverse of the order they are made in.
    GameObject* object = Frame(name, parent, TopRight, TopRight, position, {200, 40}, FrameGradientType::NormalOuter);
    auto* bar = object->AddComponent<HUDProgressBar>();
    GameObject* backObject = Place(name + "Back", object, {0, 0.5f}, {0, 0.5f}, {30, 0}, {162, 24});
    UI::Image* back = AddImage(backObject, FillSprite(), false);
    back->SetType(UI::Image::Type::Filled);
    back->SetFillMethod(UI::Image::FillMethod::Horizontal);
    back->SetColor(Color(fill.r, fill.g, fill.b, 0.45f));
    GameObject* frontObject = Place(name + "Fill", object, {0, 0.5f}, {0, 0.5f}, {30, 0}, {162, 24});
    UI::Image* front = AddImage(frontObject, FillSprite(), false);
    front->SetType(UI::Image::Type::Filled);
    front->SetFillMethod(UI::Image::FillMethod::Horizontal);
    front->SetColor(fill);
    GameObject* iconObject = Place(name + "Icon", object, {0, 0.5f}, Centre, {8, 0}, {46, 46});
    AddImage(iconObject, art.Get(std::string("UI/") + icon))->SetPreserveAspect(true);
    GameObject* labelObject = Place(name + "Value", object, {0, 0}, {0, 0}, {30, 0}, {162, 40});
    KorvText* label = AddLabel(labelObject, TextStyleType::WhiteHeaderSh, 22, UI::TextAnchor::MiddleCenter);
    bar->Setup(label, nullptr, front, back, nullptr, nullptr);
    return bar;
}

// A red count badge over a button's top right corner, hidden until it counts.
BadgeView* CountBadge(GameObject* button, const ArtLibrary& art) {
    // Centred 8 inside the corner both ways, so the 36 wide badge sticks out of the button by 10.
    GameObject* object = Place("Badge", button, TopRight, Centre, {-8, -8}, {36, 36});
    AddImage(object, art.Get("HUD/Badge"))->SetPreserveAspect(true);
    auto* badge = object->AddComponent<BadgeView>();
    badge->SetText(AddLabel(Place("Count", object, Centre, Centre, {0, 1}, {30, 30}), TextStyleType::WhiteHeaderSh, 20,
                            UI::TextAnchor::MiddleCenter));
    object->SetActive(false);
    return badge;
}

// Sideways steadily, upwards fast at first: a short arc, growing on the way.
Tweening::Tweener* AddFlight(GameObject* object) {
    // Both position tracks start from where the object is when the flight begins. Their end points
    // are not set here and must be given before the tween is played. x eases in and out while y
    // runs evenly, so the path bends. The two durations of 0.75 seconds must stay equal, or the
    // icon would arrive on one axis first and slide along the other.
    auto* rect = UI::RectTransform::Of(object);
    auto* x = object->AddComponent<Tweening::RectTransformPositionXTweenerTrack>();
    x->SetComponent(rect);
    x->SetDynamicFrom(true);
    x->SetDuration(0.75f);
    x->SetCurve(AnimationCurve::EaseInOut(0, 0, 1, 1));
    auto* y = object->AddComponent<Tweening::RectTransformPositionYTweenerTrack>();
    y->SetComponent(rect);
    y->SetDynamicFrom(true);
    y->SetDuration(0.75f);
    y->SetCurve(AnimationCurve::Linear(0, 0, 1, 1));
    auto* grow = object->AddComponent<Tweening::TransformScaleTweenerTrack>();
    // Done after 0.3 of the 0.75 seconds, so the icon makes the rest of the way at 1.1 times its
    // size.
    grow->Setup(object, Vector3{0.6f, 0.6f, 1}, Vector3{1.1f, 1.1f, 1}, 0, 0.3f);
    grow->SetCurve(AnimationCurve::DefaultEaseInOut());
    auto* tweener = object->AddComponent<Tweening::Tweener>();
    tweener->SetDeltaTimeType(DeltaTimeType::Animation);
    tweener->SetTracks({x, y, grow});
    return tweener;
}

}  // namespace

FlyingCurrencyTemplate HUDLayout::FlyingCurrencyIcon(const ArtLibrary& art, CurrencyType type) {
    // Looked up once, when the template is made, and captured by value, so the closure does not
    // need the art library to be there still when an icon is spawned.
    SpritePtr sprite = art.Get("Currencies/" + CurrencyName(type) + "Medium");
    std::vector<SpritePtr> frames = Frames(art, CurrencyName(type));
    return [sprite, frames](GameObject* parent) -> FlyingCurrency* {
        GameObject* object = UI::Controls::CreateUIObject("FlyingCurrency", parent, {52, 52});
        // The icon is put together while inactive, so the animation set to play on start waits
        // until the icon is switched on.
        object->SetActive(false);
        UI::Image* image = AddImage(object, frames.empty() ? sprite : frames.front());
        image->SetPreserveAspect(true);
        AnimatedSpriteImage* animated = nullptr;
        if (!frames.empty()) {
            animated = object->AddComponent<AnimatedSpriteImage>();
            animated->SetImage(image);
            animated->SetSprites(frames);
            animated->SetFPS(ArtLibrary::CurrencyFramesPerSecond);
            animated->SetPlayOnStart(true);
        }
        auto* icon = object->AddComponent<FlyingCurrency>();
        icon->Setup(AddFlight(object), image, animated);
        return icon;
    };
}

FlyingCurrencyTemplate HUDLayout::FlyingBuildingIcon() {
    return [](GameObject* parent) -> FlyingCurrency* {
        GameObject* object = UI::Controls::CreateUIObject("FlyingBuilding", parent, {52, 52});
        object->SetActive(false);
        // The animator asks for a picture 200 wide; on its way to a button
        // it shows at half that.
        GameObject* pictureObject = Place("Picture", object, Centre, Centre, {0, 0}, {200, 200});
        // 200 at half scale is 100; the flight then scales the parent from 0.6 to 1.1, so the
        // building is seen at 60 growing to 110.
        pictureObject->SetLocalScale({0.5f, 0.5f, 1});
        BuildingImage::Look look;
        look.size = 200;
        look.frame = false;
        BuildingImage* picture = BuildingImage::Create(pictureObject, look);
        auto* icon = object->AddComponent<FlyingCurrency>();
        icon->Setup(AddFlight(object), nullptr, nullptr, picture);
        return icon;
    };
}


std::vector<std::pair<CurrencyType, FlyingCurrencyTemplate>> HUDLayout::FlyingCurrencyTemplates(const ArtLibrary& art) {
    std::vector<std::pair<CurrencyType, FlyingCurrencyTemplate>> templates;
    // A currency flies only if it is listed here and its medium picture exists; one without a
    // picture gets no template. The building template below is added without such a check, as it
    // needs nothing from the art library.
    for (CurrencyType type : {CurrencyType::Cash, CurrencyType::Gold, CurrencyType::XP, CurrencyType::Crane,
                              CurrencyType::SilverKey, CurrencyType::GoldKey, CurrencyType::DiamondKey, CurrencyType::Token,
                              CurrencyType::FishingRod, CurrencyType::WeeklyChallengeEventScore})
        if (art.Has("Currencies/" + CurrencyName(type) + "Medium")) templates.emplace_back(type, FlyingCurrencyIcon(art, type));
    // Buildings stored in the warehouse or taken back from a cancelled
    // placement fly their own picture.
    templates.emplace_back(CurrencyType::Building, FlyingBuildingIcon());
    return templates;
}

std::vector<std::optional<Plings>> HUDLayout::PlingTemplates(const ArtLibrary& art) {
    SpritePtr star = StarSprite();
    // One closure builds both forms, and each template below wraps it with its own flag. It holds
    // the star by value, so it can be called after this function has returned. The body is an
    // object of its own because two tweens are at work: the intro scales the outer object in 0.2
    // seconds while the rise lifts the body by 70 over 2 seconds.
    auto build = [star](GameObject* parent, bool currency) -> Pling* {
        GameObject* object = UI::Controls::CreateUIObject(currency ? "CurrencyPling" : "Pling", parent, {180, 40});
        object->SetActive(false);
        GameObject* body = UI::Controls::CreateUIObject("Body", object, {180, 40});
        GameObject* labelObject = Place("Value", body, Centre, {0, 0.5f}, {-20, 0}, {130, 40});
        KorvText* label = AddLabel(labelObject, TextStyleType::WhiteHeaderSh, 28, UI::TextAnchor::MiddleLeft);
        auto* intro = [&] {
            auto* track = object->AddComponent<Tweening::TransformScaleTweenerTrack>();
            track->Setup(object, Vector3{0.2f, 0.2f, 1}, Vector3::One(), 0, 0.2f);
            track->SetCurve(AnimationCurve::DefaultEaseInOut());
            auto* tweener = object->AddComponent<Tweening::Tweener>();
            tweener->SetDeltaTimeType(DeltaTimeType::Animation);
            tweener->SetTracks({track});
            return tweener;
        }();
        // The rise moves the body, so the pling's own place stays where it was made.
        auto* riseTrack = body->AddComponent<Tweening::TransformLocalPositionYTweenerTrack>();
        riseTrack->Setup(body, 0.0f, 70.0f, 0, 2.0f);
        riseTrack->SetCurve(AnimationCurve::EaseInOut(0, 0, 1, 1));
        auto* rise = body->AddComponent<Tweening::Tweener>();
        rise->SetDeltaTimeType(DeltaTimeType::Animation);
        rise->SetTracks({riseTrack});
        if (!currency) {
            auto* pling = object->AddComponent<Pling>();
            pling->Setup(label, intro, rise);
            return pling;
        }
        // Icon and star badge share one spot, 40 wide around -44, so both end at -24, just before
        // the text starts at -20. The star is added later and lies on top when both are shown.
        GameObject* iconObject = Place("Icon", body, Centre, Centre, {-44, 0}, {40, 40});
        UI::Image* iconImage = AddImage(iconObject, nullptr);
        iconImage->SetPreserveAspect(true);
        auto* animated = iconObject->AddComponent<AnimatedSpriteImage>();
        animated->SetImage(iconImage);
        animated->SetPlayOnStart(true);
        GameObject* badge = Place("StarBadge", body, Centre, Centre, {-44, 0}, {40, 40});
        AddImage(badge, star);
        GameObject* multiplierObject = Place("Multiplier", badge, Centre, Centre, {0, 0}, {40, 40});
        KorvText* multiplier = AddLabel(multiplierObject, TextStyleType::YellowMultiXPShSt, 16, UI::TextAnchor::MiddleCenter);
        GameObject* extraObject = Place("Extra", body, Centre, {0, 0.5f}, {-20, -30}, {130, 30});
        KorvText* extra = AddLabel(extraObject, TextStyleType::YellowMultiXPShSt, 22, UI::TextAnchor::MiddleLeft);
        auto* pling = object->AddComponent<CurrencyPling>();
        pling->Setup(label, intro, rise);
        pling->SetupCurrency({animated}, iconObject, badge, extraObject, multiplier, extra);
        return pling;
    };
    // Optional art: without it the pointer is null and the extra-XP pling is built without its
    // burst.
    const SpritePtr stars = art.Has("LiveOps/ExtraXPStars") ? art.Get("LiveOps/ExtraXPStars") : nullptr;
    return {Plings(PlingType::Currency, [build](GameObject* p) { return build(p, true); }),
            Plings(PlingType::Citizen, [build](GameObject* p) { return build(p, false); }),
            Plings(PlingType::Worker, [build](GameObject* p) { return build(p, false); }),
            Plings(PlingType::ExtraXP, [build, stars](GameObject* p) {
                // The extra-XP pling carries its burst of stars behind the text.
                Pling* pling = build(p, false);
                if (pling && stars) {
                    // Finds the child by the name that build gave it, so the two names have to
                    // stay the same. The burst hangs on the body to rise with the text, and goes
                    // first among its children so that the label is drawn over it.
                    GameObject* body = pling->GetGameObject()->FindChild("Body");
                    GameObject* burst = Place("ExtraXPStars", body, Centre, Centre, {10, 4}, {96, 48});
                    AddImage(burst, stars)->SetRaycastTarget(false);
                    burst->SetAsFirstSibling();
                }
                return pling;
            })};
}

FlutteringImageSystem::Template HUDLayout::FlutteringImageTemplate(const ArtLibrary& art, CurrencyType type) {
    return FlutteringImageTemplate(art.Get("Currencies/" + CurrencyName(type) + "Medium"));
}

FlutteringImageSystem::Template HUDLayout::FlutteringImageTemplate(SpritePtr sprite) {
    // The sprite is captured by value, so the template can outlive the caller's pointer. Unlike
    // the flying icons, the picture is not switched off when it is made.
    return [sprite](GameObject* parent) -> FlutteringImage* {
        GameObject* object = UI::Controls::CreateUIObject("FlutteringImage", parent, {64, 64});
        UI::Image* image = AddImage(object, sprite);
        image->SetPreserveAspect(true);
        auto* flutter = object->AddComponent<ScaleFlutteringImage>();
        flutter->Setup(image);
        return flutter;
    };
}

// Puts the scene together in a fixed order, because later steps use earlier ones. The regions come
// first, since elements are entered in them as they are made; then the widgets; then the target
// finder and the Parts, which collect pointers to those widgets; then the visiting HUD; and last
// the controller and the flight layer. The returned scene holds pointers into the tree under the
// root, so they are good only as long as that tree is.
HUDScene HUDLayout::Create(GameObject* canvas, const ArtLibrary& art) {
    HUDScene scene;
    GameObject* root = UI::Controls::CreateUIObject("HUD", canvas);
    // The root stays inactive until just before the return, so nothing in the tree counts as
    // active in the hierarchy while pointers between its parts are still missing.
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    scene.root = root;

    // The normal HUD, kept inside the safe area.
    GameObject* hudObject = UI::Controls::CreateUIObject("NormalHUD", root);
    UI::RectTransform::Of(hudObject)->Stretch();
    hudObject->AddComponent<SafeAreaRect>();
    auto* canvasGroup = hudObject->AddComponent<UI::CanvasGroup>();
    auto* hud = hudObject->AddComponent<HUDView>();
    auto* updater = hudObject->AddComponent<HUDRegionUpdater>();
    scene.hud = hud;

    // One region per flag; the features whose buttons are not built yet
    // have an empty region.
    std::vector<HUDRegion*> regions;
    // Gives null for a flag that has no region, and the AddElement calls below do not check for
    // it, so they must be given one of the single-bit flags from the loop that follows.
    auto regionOf = [&](HUDRegionType flag) {
        for (HUDRegion* r : regions)
            if (r->HudRegion() == flag) return r;
        // The cast gives both returns the same type, without which the lambda's return type could
        // not be deduced.
        return static_cast<HUDRegion*>(nullptr);
    };
    // Bits 0 to 30 give 31 regions. Bit 31 is left out, as it is the sign bit of the int being
    // shifted. Each region goes to the updater as well as to the list that regionOf searches.
    for (int bit = 0; bit < 31; ++bit) {
        auto* region = hudObject->AddComponent<HUDRegion>();
        region->SetHudRegion(static_cast<HUDRegionType>(1 << bit));
        regions.push_back(region);
        updater->AddRegion(region);
    }

    // Top left: the level star and XP bar.
    GameObject* levelObject = Place("Level", hudObject, TopLeft, TopLeft, {16, -12}, {260, 64});
    // Stored before the first level bar is built, and kept for the visited player's bar and the
    // popup strips, which read it through ExtraXPFill. If the art lacks the picture, the bars are
    // built with an empty event fill.
    ExtraXPFillOfHUD() = art.Has("LiveOps/ExtraXPBarFill") ? art.Get("LiveOps/ExtraXPBarFill") : nullptr;
    const LevelBar level = LevelBarFrame(levelObject, 222, ExtraXPFillOfHUD());
    CurrencyAnimationTarget* xpTarget = level.target;
    // LevelBarFrame put the target on the star, so its object is the star itself; the level-up
    // swell and the tooltip's button both hang on it.
    GameObject* star = level.target->GetGameObject();
    GameObject* levelUpObject = Place("LevelUp", star, Centre, Centre, {0, 0}, {64, 64});
    Tweening::Tweener* levelUp = AddBump(levelUpObject, 1.8f, 0.6f);
    // The level-up swell sits under the number, as it always has.
    if (GameObject* number = level.label->GetGameObject(); number) number->SetAsLastSibling();
    auto* levelView = levelObject->AddComponent<HUDLevelView>();
    levelView->SetAnimationTarget(xpTarget);
    levelView->Setup(level.label, level.fill, level.bump, levelUp);
    levelView->SetXPNeededView(XPNeededTooltip(levelObject, star));
    // The level view is this bar's HUDCurrencyTweenHelper. Handing it to the region element is
    // what lets the region take account of icons still flying to the bar.
    auto* levelElement = levelObject->AddComponent<HUDRegionCurrencyElement>();
    levelElement->SetCurrencyTweenHelper(levelView);
    regionOf(HUDRegionType::Level)->AddElement(levelElement);

    // The balances under it.
    auto addBar = [&](const std::string& name, float y, FrameGradientType gradient, CurrencyType type) {
        // Called with -86, -140 and -194: a step of 54 for bars 46 high leaves 8 between them. x
        // is 40 because the icon sticks out 22 to the left and so begins at 18, close to the
        // margin of 16 used by the level bar.
        Bar bar = CurrencyBarFrame(hudObject, art.Get("Currencies/" + CurrencyName(type) + "Medium"), name, {40, y}, gradient);
        auto* element = bar.object->AddComponent<HUDRegionCurrencyElement>();
        regionOf(HUDRegionType::CurrencyBars)->AddElement(element);
        return std::make_pair(bar, element);
    };
    auto [cashParts, cashElement] = addBar("CashBar", -86, FrameGradientType::CashInner, CurrencyType::Cash);
    auto* cashBar = cashParts.object->AddComponent<HUDCurrencyBar>();
    cashBar->SetAnimationTarget(cashParts.target);
    cashBar->Setup(CurrencyType::Cash, cashParts.label, cashParts.bump);
    cashElement->SetCurrencyTweenHelper(cashBar);
    auto [goldParts, goldElement] = addBar("GoldBar", -140, FrameGradientType::GoldInner, CurrencyType::Gold);
    auto* goldBar = goldParts.object->AddComponent<HUDCurrencyBar>();
    goldBar->SetAnimationTarget(goldParts.target);
    goldBar->Setup(CurrencyType::Gold, goldParts.label, goldParts.bump);
    goldElement->SetCurrencyTweenHelper(goldBar);
    auto [craneParts, craneElement] = addBar("CraneBar", -194, FrameGradientType::NormalOuter, CurrencyType::Crane);
    auto* craneBar = craneParts.object->AddComponent<CraneCurrencyBarHUD>();
    craneBar->SetAnimationTarget(craneParts.target);
    craneBar->Setup(craneParts.label, craneParts.bump);
    craneElement->SetCurrencyTweenHelper(craneBar);
    // "+" buttons open the shop on the currency's tab.
    for (auto [barObject, cash] : {std::make_pair(cashParts.object, true), std::make_pair(goldParts.object, false)}) {
        // Centred on the bar's right edge: the bar ends at 250 in the HUD and the button covers
        // 230 to 270, starting where the figure's box ends.
        GameObject* plus = Place(cash ? "AddCash" : "AddGold", barObject, {1, 0.5f}, Centre, {0, 0}, {40, 40});
        KorvButton* button = StyledButton("Plus", plus, ButtonStyleType::RoundedGreen, nullptr, 0);
        GameObject* sign = Place("PlusSign", plus, Centre, Centre, {0, 2}, {40, 40});
        AddLabel(sign, TextStyleType::WhiteHeaderSh, 30, UI::TextAnchor::MiddleCenter)
            ->SetLocalizedString(Localization::Literal("+"));
        if (cash)
            button->OnClick.Add([hud] { hud->OnAddCashClicked(); }, hud);
        else
            button->OnClick.Add([hud] { hud->OnAddGoldClicked(); }, hud);
    }

    // The crane offer, while one runs: a "+" on the crane bar and the time
    // left right of it, both opening the offer.
    {
        // Stands where the cash and gold bars have their plus, but belongs to the offer. The
        // timer's frame begins 26 beyond the bar's edge, which leaves a gap of 6 after this
        // button, as it reaches 20 beyond that edge.
        GameObject* plus = Place("CraneOfferAdd", craneParts.object, {1, 0.5f}, Centre, {0, 0}, {40, 40});
        KorvButton* add = StyledButton("Plus", plus, ButtonStyleType::RoundedGreen, nullptr, 0);
        AddLabel(Place("PlusSign", plus, Centre, Centre, {0, 2}, {40, 40}), TextStyleType::WhiteHeaderSh, 30,
                 UI::TextAnchor::MiddleCenter)
            ->SetLocalizedString(Localization::Literal("+"));
        GameObject* group = Frame("CraneOfferTimer", craneParts.object, {1, 0.5f}, {0, 0.5f}, {26, 0}, {120, 40},
                                  FrameGradientType::NormalOuter);
        KorvButton* groupButton = group->AddComponent<KorvButton>();
        // The frame's image takes the tap (frames let taps through): a tap on
        // the countdown reached the island under it.
        group->GetComponent<UI::Image>()->SetRaycastTarget(true);
        groupButton->SetTargetGraphic(group->GetComponent<UI::Image>());
        AddImage(Place("Icon", group, {0, 0.5f}, Centre, {24, 0}, {34, 34}), art.Get("HUD/CraneOffer"))->SetPreserveAspect(true);
        KorvText* timer = AddLabel(Place("Timer", group, {0, 0}, {0, 0}, {42, 0}, {74, 40}), TextStyleType::WhiteHeaderSh,
                                   20, UI::TextAnchor::MiddleCenter);
        auto* offer = craneParts.object->AddComponent<HUDCraneOffer>();
        // The offer view is given both roots and the label, and both buttons lead to its one
        // handler. The roots are switched off at the end, so the crane bar looks plain until an
        // offer turns them on.
        offer->SetParts(group, timer, plus);
        for (KorvButton* button : {add, groupButton}) button->OnClick.Add([offer] { offer->OnCraneOfferClicked(); }, offer);
        group->SetActive(false);
        plus->SetActive(false);
    }

    // Top right: the city bars.
    GameObject* cityObject = Place("CityBars", hudObject, TopRight, TopRight, {-16, -14}, {200, 148});
    auto* cityBars = cityObject->AddComponent<HUDGameStateCityProgressBars>();
    HUDProgressBar* happiness = CityBar(cityObject, art, "Happiness", "HappinessIcon", {0, 0}, Color(1, 0.8f, 0.2f, 1));
    HUDProgressBar* population = CityBar(cityObject, art, "Population", "CitizensIcon", {0, -52}, Color(0.35f, 0.7f, 1, 1));
    HUDProgressBar* jobs = CityBar(cityObject, art, "Jobs", "JobsIcon", {0, -104}, Color(0.55f, 0.85f, 0.35f, 1));
    cityBars->Setup(happiness, population, jobs, nullptr, nullptr, nullptr, nullptr, nullptr);
    for (HUDProgressBar* bar : {happiness, population, jobs}) regionOf(HUDRegionType::PopulationBars)->AddElement(bar);

    // Top right, under the city bars: the magnifying glass (hides the
    // buildings and shows their footprints and a landmark's reach) and the
    // level icons. A switched-on toggle turns its face green.
    auto toggle = [&](const std::string& name, Vector2 position, const SpritePtr& icon, HUDRegionType flag) {
        // Both toggles are 76 wide; at -16 and -100 they stand 8 apart, and 12 below the city
        // bars' area, which ends at 162.
        GameObject* object = Place(name, hudObject, TopRight, TopRight, position, {76, 76});
        KorvButton* button = StyledButton(name, object, ButtonStyleType::RoundedBlue, nullptr, 0);
        // The mark is added before the icon, so it covers the middle of the blue face but stays
        // behind the icon. It is 64 wide on a face of 76, leaving a blue rim.
        GameObject* on = Place(name + "On", object, Centre, Centre, {0, 0}, {64, 64});
        AddImage(on, FrameSprite(), true)->SetColor(Color(0.45f, 0.85f, 0.25f, 1));
        GameObject* iconObject = Place(name + "Icon", object, Centre, Centre, {0, 0}, {56, 56});
        AddImage(iconObject, icon)->SetPreserveAspect(true);
        auto* element = object->AddComponent<HUDToggleButton>();
        element->SetActiveObject(on);
        element->SetButtonTweener(AddBump(object, 0.2f, 0.2f));
        element->SetActive(false);
        regionOf(flag)->AddElement(element);
        return std::make_pair(element, button);
    };
    auto [magnifyingGlass, magnifyingGlassButton] =
        toggle("MagnifyingGlassButton", {-16, -174}, art.Get("UI/MagnifyingGlassIcon"), HUDRegionType::MagnifyingGlassButton);
    magnifyingGlassButton->OnClick.Add([hud] { hud->OnMagnifyingGlassClicked(); }, hud);
    auto [upgrades, upgradesButton] =
        toggle("UpgradesButton", {-100, -174}, art.Get("UI/UpgradeIcon"), HUDRegionType::UpgradesButton);
    upgradesButton->OnClick.Add([hud] { hud->OnShowUpgradesClicked(); }, hud);

    // Bottom: shop and roads on the left, warehouse on the right.
    auto bottomButton = [&](const std::string& name, Vector2 anchor, Vector2 position, ButtonStyleType style,
                            const char* key, float width = 150) {
        GameObject* object = Place(name, hudObject, anchor, anchor, position, {width, 84});
        KorvButton* button = StyledButton(name, object, style, key, 28);
        return std::make_pair(object, button);
    };
    auto [shopObject, shopKorvButton] = bottomButton("ShopButton", BottomLeft, {16, 16}, ButtonStyleType::BigRoundedGreen, "hud_shop");
    // This component is both the region's element and the receiver of taps, unlike the roads and
    // warehouse buttons, where a plain HUDRegionElement does the first job.
    auto* shopButton = shopObject->AddComponent<HUDShopButton>();
    shopButton->SetButton(shopKorvButton);
    shopButton->SetButtonTweener(AddBump(shopObject, 0.2f, 0.2f));
    shopKorvButton->OnClick.Add([shopButton] { shopButton->OnClicked(); }, shopButton);
    regionOf(HUDRegionType::ShopButton)->AddElement(shopButton);
    auto* shopTarget = shopObject->AddComponent<CurrencyAnimationTarget>();
    {
        // The wooden chest's mark, while it can be opened.
        GameObject* chest = Place("ChestBadge", shopObject, TopRight, Centre, {-10, -6}, {44, 44});
        AddImage(chest, art.Get("UI/WoodenChest"))->SetPreserveAspect(true);
        chest->SetActive(false);
        shopButton->SetChestBadge(chest);
    }
    {
        // The new buildings' count, on the top left corner: the chest takes the right.
        BadgeView* count = CountBadge(shopObject, art);
        // CountBadge pins it to the top right, so it is pinned again here. That takes the whole
        // Set, as a changed position alone would still be measured from the right corner.
        UI::RectTransform::Of(count->GetGameObject())->Set(TopLeft, TopLeft, Centre, {8, -8}, {36, 36});
        auto* newBuildings = shopObject->AddComponent<ShopNewBuildingsCountBadge>();
        newBuildings->SetBadge(count);
        shopButton->SetNewBuildingsCountBadge(newBuildings);
    }

    auto [roadsObject, roadsKorvButton] = bottomButton("RoadsButton", BottomLeft, {178, 16}, ButtonStyleType::RoundedBlue, "hud_roads");
    auto* roadsElement = roadsObject->AddComponent<HUDRegionElement>();
    roadsElement->SetButtonTweener(AddBump(roadsObject, 0.2f, 0.2f));
    roadsKorvButton->OnClick.Add([hud] { hud->OnRoadsClicked(); }, hud);
    regionOf(HUDRegionType::RoadsButton)->AddElement(roadsElement);

    auto [warehouseObject, warehouseKorvButton] =
        // A little wider: the storage's name ("Magazzino") keeps the size it asks.
        bottomButton("WarehouseButton", BottomRight, {-16, 16}, ButtonStyleType::RoundedGold, "hud_warehouse", 162);
    UI::RectTransform::Of(warehouseObject)->SetPivot(BottomRight);
    auto* warehouseElement = warehouseObject->AddComponent<HUDRegionElement>();
    warehouseElement->SetButtonTweener(AddBump(warehouseObject, 0.2f, 0.2f));
    regionOf(HUDRegionType::WarehouseButton)->AddElement(warehouseElement);
    auto* warehouseTarget = warehouseObject->AddComponent<CurrencyAnimationTarget>();
    // Two components share the work: the HUDRegionElement above is what the region shows and
    // hides, and this one takes the taps, the badges and the landing buildings.
    auto* warehouseButton = warehouseObject->AddComponent<HUDWarehouseButton>();
    warehouseButton->SetAnimationTarget(warehouseTarget);
    warehouseKorvButton->OnClick.Add([warehouseButton] { warehouseButton->OnClicked(); }, warehouseButton);
    {
        HUDWarehouseButton::Parts warehouseParts;
        // A second bump on the same object. The one given to the region element grows from 0.2 to
        // full size, while this one settles from 1.15 back to 1.
        warehouseParts.iconTweener = AddBump(warehouseObject, 1.15f, 0.2f);
        warehouseParts.badgeView = CountBadge(warehouseObject, art);
        // The tutorials' "new" mark: an exclamation in the badge's place.
        GameObject* firstTime = Place("FirstTimeBadge", warehouseObject, TopRight, Centre, {-8, -8}, {38, 38});
        AddImage(firstTime, art.Get("UI/ExclamationBalloonIcon"))->SetPreserveAspect(true);
        firstTime->SetActive(false);
        warehouseParts.firstTimeBadgeRoot = firstTime;
        warehouseButton->SetParts(warehouseParts);
    }

    // Under the balances: the day's quests and the ongoing-quests button.
    GameObject* questsObject = Place("QuestButtons", hudObject, TopLeft, TopLeft, {16, -250}, {340, 84});
    auto* questButtons = questsObject->AddComponent<HUDQuestButtons>();
    HUDQuestButtons::Parts questParts;
    for (int i = 0; i < HUDQuestButtons::MaxDailyQuestButtons; ++i) {
        const std::string name = "DailyQuestButton" + std::to_string(i);
        GameObject* object = Place(name, questsObject, TopLeft, TopLeft, {84.0f * i, 0}, {76, 76});
        KorvButton* button = StyledButton(name, object, ButtonStyleType::RoundedBlue, nullptr, 0);
        QuestIconView* icon = QuestIconView::Create(object, "Icon", 56, false);
        UI::RectTransform::Of(icon->GetGameObject())->SetAnchoredPosition({0, 6});
        ProgressBar* progress = Kit::Bar(object, "Progress", {60, 10}, {0, -27}, FrameGradientType::CashInner);
        // An achieved quest: the "Collect!" ribbon across the button's top;
        // a collected one: the green check.
        GameObject* achieved = Place("Achieved", object, TopRight, Centre, {-10, -8}, {34, 34});
        AddImage(achieved, art.Get("HUD/Badge"))->SetPreserveAspect(true);
        AddImage(Place("Mark", achieved, Centre, Centre, {0, 0}, {26, 26}), art.Get("UI/ExclamationBalloonIcon"))->SetPreserveAspect(true);
        GameObject* collected = Place("Collected", object, TopRight, Centre, {-10, -8}, {34, 34});
        AddImage(collected, art.Get("Quests/CheckMark"))->SetPreserveAspect(true);
        auto* daily = object->AddComponent<DailyQuestButton>();
        QuestButton::Parts parts;
        parts.questIcon = icon;
        parts.achievedRoot = achieved;
        parts.collectedRoot = collected;
        parts.progressBar = progress;
        daily->SetParts(parts);
        button->OnClick.Add([daily] { daily->OnClicked(); }, daily);
        object->SetActive(false);
        questParts.dailyQuestButtons.push_back(daily);
    }
    GameObject* ongoingObject = Place("OngoingQuestsButton", questsObject, TopLeft, TopLeft, {252, 0}, {76, 76});
    KorvButton* ongoingButton = StyledButton("OngoingQuestsButton", ongoingObject, ButtonStyleType::RoundedGold, nullptr, 0);
    AddImage(Place("Icon", ongoingObject, Centre, Centre, {0, 2}, {58, 58}), art.Get("HUD/Quests"))->SetPreserveAspect(true);
    BadgeView* badge = CountBadge(ongoingObject, art);
    // Made with AddScale and not AddBump, as it has to grow instead of settle, and it keeps the
    // tweener's default time setting. It loops, half a second a round, so it goes on until
    // something stops it.
    Tweening::Tweener* pulse = AddScale(ongoingObject, 1.0f, 1.12f, 0.5f);
    pulse->SetLoop(true);
    ongoingButton->OnClick.Add([questButtons] { questButtons->OnOngoingQuestsClicked(); }, questButtons);
    questParts.badgeView = badge;
    questParts.ongoingQuestsButton = ongoingButton;
    questParts.ongoingQuestsButtonTweener = pulse;
    questButtons->SetParts(questParts);
    regionOf(HUDRegionType::Quests)->AddElement(questButtons);
    // The live-ops buttons are built elsewhere and find their regions through regionOf, so this
    // call has to come after the loop that fills the regions.
    HUDLiveOpsEventButton::CreateAll(hudObject, regionOf);

    // The weekly challenges, under the left row of event buttons: the
    // week's reward, the time left and the attention mark.
    {
        // The three event buttons in this row are 96 wide and stand at 16, 120 and 224, so 8
        // apart.
        GameObject* weeklyObject = Place("WeeklyChallengesEventButton", hudObject, TopLeft, TopLeft, {16, -464}, {96, 112});
        KorvButton* weeklyKorvButton = StyledButton("WeeklyChallengesEventButton", weeklyObject, ButtonStyleType::RoundedGold, nullptr, 0);
        UI::Image* reward = AddImage(Place("Reward", weeklyObject, Centre, Centre, {0, 12}, {72, 72}), nullptr);
        reward->SetPreserveAspect(true);
        // The plain reward picture and the building picture lie at the same spot, both 72 wide and
        // raised by 12: they end at -24, just above the timer, which starts at -28. The building
        // starts hidden so that the two do not overlap. The button is told the size again as 72,
        // which has to be changed along with them.
        BuildingImage::Look buildingLook;
        buildingLook.size = 72;
        buildingLook.frame = false;
        BuildingImage* rewardBuilding = BuildingImage::Create(weeklyObject, buildingLook);
        UI::RectTransform::Of(rewardBuilding->GetGameObject())->SetAnchoredPosition({0, 12});
        rewardBuilding->GetGameObject()->SetActive(false);
        KorvText* timer = AddLabel(Place("Timer", weeklyObject, Centre, Centre, {0, -42}, {96, 28}), TextStyleType::WhiteHeaderSh,
                                   18, UI::TextAnchor::MiddleCenter);
        GameObject* mark = Place("Attention", weeklyObject, TopRight, Centre, {-10, -8}, {34, 34});
        AddImage(mark, art.Get("HUD/Badge"))->SetPreserveAspect(true);
        AddImage(Place("Mark", mark, Centre, Centre, {0, 0}, {26, 26}), art.Get("UI/ExclamationBalloonIcon"))->SetPreserveAspect(true);
        auto* weeklyButton = weeklyObject->AddComponent<WeeklyChallengesEventButton>();
        // Positional, so the order must follow the fields: mark, timer, plain picture, building,
        // size.
        weeklyButton->SetParts({mark, timer, reward, rewardBuilding, 72});
        weeklyButton->SetButtonTweener(AddBump(weeklyObject, 0.2f, 0.2f));
        weeklyKorvButton->OnClick.Add([weeklyButton] { weeklyButton->OnClicked(); }, weeklyButton);
        weeklyObject->SetActive(false);
        regionOf(HUDRegionType::WeeklyChallengesEventButton)->AddElement(weeklyButton);
    }

    // The presents button, beside the weekly challenges' under the live-ops
    // event row: the event's own HUD picture, its countdown and a mark while
    // a milestone waits.
    {
        GameObject* object = Place("PresentsEventButton", hudObject, TopLeft, TopLeft, {120, -464}, {96, 112});
        KorvButton* face = StyledButton("PresentsEventButton", object, ButtonStyleType::RoundedGold, nullptr, 0);
        UI::Image* picture = AddImage(Place("Image", object, Centre, Centre, {0, 12}, {80, 80}), nullptr);
        picture->SetPreserveAspect(true);
        GameObject* timerObject = Place("Timer", object, Centre, Centre, {0, -42}, {96, 28});
        KorvText* timerText = AddLabel(timerObject, TextStyleType::WhiteHeaderSh, 18, UI::TextAnchor::MiddleCenter);
        auto* timer = timerObject->AddComponent<DateTimeTimerView>();
        timer->SetTimerLabel(timerText);
        GameObject* achieved = Place("Achieved", object, Centre, Centre, {36, 44}, {30, 30});
        AddImage(achieved, art.Get("HUD/Badge"));
        // Shrinks the button to nothing in 0.3 seconds and leaves its scale at 0, so the scale has
        // to be restored before the button can be seen again.
        Tweening::Tweener* disappear = AddScale(object, 1, 0, 0.3f);
        auto* presents = object->AddComponent<HUDPresentsEventButton>();
        presents->SetParts(picture, timer, achieved, disappear);
        face->OnClick.Add([presents] { presents->OnClicked(); }, presents);
        regionOf(HUDRegionType::PresentsEventButton)->AddElement(object->AddComponent<HUDRegionElement>());
    }

    // The presents bar, right of the level bar: the presents the island's
    // balloons give while a presents event runs (its region hides it
    // otherwise), under the event's own present picture once loaded. The
    // presents popup keeps it in view, so it sits above the popup's window.
    HUDPresentsEventCurrencyBar* presentsBar = nullptr;
    CurrencyAnimationTarget* presentsTarget = nullptr;
    {
        // The level object ends at 276; with the frame at 300 the icon, sticking out 22, begins at
        // 278. No plus button follows, so an inset of 10 is enough, and the figure runs from 40 to
        // 140 of the 150.
        Bar bar = CurrencyBarFrame(hudObject, art.Get("Currencies/PresentMedium"), "PresentsBar", {300, -20},
                                   FrameGradientType::NormalOuter, 150, 10);
        presentsBar = bar.object->AddComponent<HUDPresentsEventCurrencyBar>();
        presentsBar->SetAnimationTarget(bar.target);
        presentsBar->Setup(CurrencyType::Present, bar.label, bar.bump);
        // CurrencyBarFrame puts image and target on the same object, so the icon's image can be
        // fetched through the target.
        presentsBar->SetIcon(bar.target->GetGameObject()->GetComponent<UI::Image>());
        auto* element = bar.object->AddComponent<HUDRegionCurrencyElement>();
        element->SetCurrencyTweenHelper(presentsBar);
        regionOf(HUDRegionType::PresentsBar)->AddElement(element);
        presentsTarget = bar.target;
    }

    // The fishing button, beside the presents': the fishing picture, the
    // quest's progress, its countdown while it runs and a mark once achieved.
    {
        GameObject* object = Place("FishingEventButton", hudObject, TopLeft, TopLeft, {224, -464}, {96, 112});
        KorvButton* face = StyledButton("FishingEventButton", object, ButtonStyleType::RoundedBlue, nullptr, 0);
        // The pictures sit on the face, so a tap on them presses it.
        GameObject* faceObject = face->GetGameObject();
        AddImage(Place("Image", faceObject, Centre, Centre, {0, 20}, {60, 60}), art.Get("HUD/Fishing"))->SetPreserveAspect(true);
        // The bar takes -11 to -21 below the middle of the face and the countdown -21 to -51,
        // which leaves 5 to the face's lower edge at -56 and 8 on each side.
        ProgressBar* progress = Kit::Bar(faceObject, "Progress", {72, 10}, {0, -16}, FrameGradientType::CashInner);
        // The countdown stands in the strip between the bar and the face's
        // rim, clear of both and of the sides.
        DateTimeTimerView* timer = FittedTimer(faceObject, {0, -36}, {80, 30}, 12);
        GameObject* achieved = Place("Achieved", faceObject, TopRight, Centre, {-10, -8}, {34, 34});
        AddImage(achieved, art.Get("HUD/Badge"))->SetPreserveAspect(true);
        AddImage(Place("Mark", achieved, Centre, Centre, {0, 0}, {26, 26}), art.Get("UI/ExclamationBalloonIcon"))->SetPreserveAspect(true);
        // FishingQuestButton holds the quest, its timer and its bump; HUDFishingEventButton, on
        // the same object, is what the region sees and passes taps on to it. The quest button
        // needs its parts, timer and tweener before the first Initialize, since that is when the
        // countdown is started and the bump played.
        auto* quest = object->AddComponent<FishingQuestButton>();
        QuestButton::Parts parts;
        parts.achievedRoot = achieved;
        parts.progressBar = progress;
        quest->SetParts(parts);
        quest->SetTimer(timer);
        quest->SetAttentionTweener(AddBump(object, 1.15f, 0.3f));
        auto* fishing = object->AddComponent<HUDFishingEventButton>();
        fishing->SetQuestButton(quest);
        face->OnClick.Add([fishing] { fishing->OnClicked(); }, fishing);
        object->SetActive(false);
        regionOf(HUDRegionType::FishingEventButton)->AddElement(fishing);
    }

    // Right of the quests: the world map and, below it, the key deals.
    GameObject* mapObject = Place("MapButton", hudObject, BottomRight, BottomRight, {-16, 116}, {110, 84});
    // The button starts at 116, 16 above the bottom row, which ends at 100. It is not entered in
    // its region here: the Parts carry button and region side by side to HUDView. The key deals
    // button below is handled the same way.
    KorvButton* mapKorvButton = StyledButton("MapButton", mapObject, ButtonStyleType::RoundedBlue, "hud_map", 26);
    auto* mapButton = mapObject->AddComponent<HUDMapButton>();
    mapButton->SetButtonTweener(AddBump(mapObject, 0.2f, 0.2f));
    mapKorvButton->OnClick.Add([mapButton] { mapButton->OnMapClicked(); }, mapButton);
    {
        // A new island or a trader's offer elsewhere: the exclamation balloon.
        GameObject* mapBadge = Place("Badge", mapObject, TopRight, Centre, {-8, -8}, {38, 38});
        AddImage(mapBadge, art.Get("UI/ExclamationBalloonIcon"))->SetPreserveAspect(true);
        mapBadge->SetActive(false);
        mapButton->SetBadge(mapBadge);
    }
    mapObject->SetActive(false);
    // Wide enough for one long word at the size it asks ("Sleuteldeals").
    GameObject* dealsObject = Place("KeyDealsButton", hudObject, TopRight, TopRight, {-16, -260}, {148, 76});
    KorvButton* dealsKorvButton = StyledButton("KeyDealsButton", dealsObject, ButtonStyleType::RoundedGold, "hud_key_deals", 22);
    auto* dealsButton = dealsObject->AddComponent<HUDKeyDealsButton>();
    dealsButton->SetButton(dealsKorvButton);
    dealsButton->SetButtonTweener(AddBump(dealsObject, 0.2f, 0.2f));
    dealsKorvButton->OnClick.Add([dealsButton] { dealsButton->OnClicked(); }, dealsButton);
    dealsObject->SetActive(false);

    // The wheel of fortune left of the map, the friends' leaderboards left of
    // the storage; each shows once its feature's window exists. Above the map
    // the right column's sale buttons come down to 258 pixels over the
    // bottom edge of a landscape screen, so nothing stands there.
    {
        // A little wider than the map's: the wheel's name ("Glücksrad") keeps the size it asks.
        GameObject* wheelObject = Place("MinigamesButton", hudObject, BottomRight, BottomRight, {-142, 116}, {122, 84});
        // The map's left edge is at -126, so at -142 the wheel keeps 16 from it.
        KorvButton* wheelKorvButton = StyledButton("MinigamesButton", wheelObject, ButtonStyleType::RoundedGold, "hud_minigames", 22);
        auto* wheel = wheelObject->AddComponent<HUDMinigamesButton>();
        wheel->SetButton(wheelKorvButton);
        wheel->SetButtonTweener(AddBump(wheelObject, 0.2f, 0.2f));
        // The region is only handed over; the button enters itself from ShowWhen once its popup
        // has a builder. It must be set before Initialize, which makes that call.
        wheel->SetRegion(regionOf(HUDRegionType::MinigamesButton));
        wheelKorvButton->OnClick.Add([wheel] { wheel->OnClicked(); }, wheel);
        GameObject* wheelBadge = Place("Badge", wheelObject, TopRight, Centre, {-8, -8}, {38, 38});
        AddImage(wheelBadge, art.Get("UI/ExclamationBalloonIcon"))->SetPreserveAspect(true);
        wheelBadge->SetActive(false);
        wheel->SetBadge(wheelBadge);
        wheelObject->SetActive(false);

        // Wider than the map's: "Arkadaşlar" keeps the size it asks.
        GameObject* socialObject = Place("LeaderboardButton", hudObject, BottomRight, BottomRight, {-182, 16}, {134, 84});
        // The warehouse button, 162 wide, has its left edge at -178, so this one at -182 leaves
        // only 4 between them; widening the warehouse means moving this one.
        KorvButton* socialKorvButton = StyledButton("LeaderboardButton", socialObject, ButtonStyleType::RoundedBlue, "hud_leaderboard", 22);
        auto* social = socialObject->AddComponent<HUDLeaderboardButton>();
        social->SetButton(socialKorvButton);
        social->SetButtonTweener(AddBump(socialObject, 0.2f, 0.2f));
        social->SetRegion(regionOf(HUDRegionType::SocialButton));
        // Goes to the HUD view, as HUDLeaderboardButton sets up no popup request of its own.
        socialKorvButton->OnClick.Add([hud] { hud->OnLeaderboardsClicked(); }, hud);
        GameObject* giftBadge = Place("Badge", socialObject, TopRight, Centre, {-8, -8}, {38, 38});
        AddImage(giftBadge, art.Get("UI/ExclamationBalloonIcon"))->SetPreserveAspect(true);
        giftBadge->SetActive(false);
        social->SetBadge(giftBadge);
        socialObject->SetActive(false);
    }

    // Offers, left of the key deals and above the right-hand sales: the VIP
    // button and the flying-start deal's. Each shows once its popup exists.
    // (Moved left with the key deals' width; a tap at the old places lands.)
    {
        auto offerButton = [&](const std::string& name, float x, const char* icon, ButtonStyleType style) {
            // The x values follow from the widths: the key deals button's left edge is at -164, so
            // VIP at -172 and, 88 further on, the deal at -268 each leave 8. A change to one width
            // shifts the ones left of it.
            GameObject* object = Place(name, hudObject, TopRight, TopRight, {x, -260}, {88, 84});
            KorvButton* face = StyledButton(name, object, style, nullptr, 0);
            AddImage(Place("Icon", object, Centre, Centre, {0, 10}, {56, 56}), art.Get(icon))->SetPreserveAspect(true);
            object->SetActive(false);
            return std::make_pair(object, face);
        };
        auto timerOn = [](GameObject* parent) { return FittedTimer(parent, {0, -25}, {72, 32}, 11); };
        auto [vipObject, vipFace] = offerButton("VIPButton", -172, "HUD/VIP", ButtonStyleType::RoundedGold);
        HUDVIPButton::Parts vipParts;
        // Two layers of the button's full size, one with the plain label and one with a countdown.
        // Only the first is visible at the start, so they do not print over each other. The badge
        // hangs on the button itself and can show with either.
        vipParts.normalRoot = Place("Normal", vipObject, Centre, Centre, {0, 0}, {88, 84});
        AddLabel(Place("Label", vipParts.normalRoot, Centre, Centre, {0, -28}, {88, 26}), TextStyleType::WhiteHeaderSh, 20,
                 UI::TextAnchor::MiddleCenter)
            ->SetLocalizedString(Localization::Key("hud_vip"));
        vipParts.eventRoot = Place("Event", vipObject, Centre, Centre, {0, 0}, {88, 84});
        vipParts.eventTimerView = timerOn(vipParts.eventRoot);
        vipParts.eventRoot->SetActive(false);
        vipParts.actionRequiredBadge = Place("Badge", vipObject, TopRight, Centre, {-8, -8}, {38, 38});
        AddImage(vipParts.actionRequiredBadge, art.Get("UI/ExclamationBalloonIcon"))->SetPreserveAspect(true);
        vipParts.actionRequiredBadge->SetActive(false);
        vipParts.warningPopupSprite = art.Get("HUD/VIP");
        auto* vip = vipObject->AddComponent<HUDVIPButton>();
        vip->SetParts(vipParts);
        vip->SetButtonTweener(AddBump(vipObject, 0.2f, 0.2f));
        vipFace->OnClick.Add([vip] { vip->OnClicked(); }, vip);
        regionOf(HUDRegionType::VIPButton)->AddElement(vip);

        auto [dealObject, dealFace] = offerButton("FlyingStartDealButton", -268, "HUD/FlyingStart", ButtonStyleType::RoundedGreen);
        auto* deal = dealObject->AddComponent<HUDFlyingStartDealButton>();
        deal->SetParts(timerOn(dealObject), AddScale(dealObject, 0.2f, 1, 0.3f));
        dealFace->OnClick.Add([deal] { deal->OnClicked(); }, deal);
        regionOf(HUDRegionType::FlyingStartDealButton)->AddElement(deal);
    }

    // The settings, left of the magnifying glass and the level icons.
    {
        // Wide enough for "Optionen" at the size it asks.
        GameObject* settingsObject = Place("SettingsButton", hudObject, TopRight, TopRight, {-184, -174}, {122, 76});
        // The level icons' left edge is at -176, so this button at -184 keeps the same 8 from them
        // that the toggles keep from each other.
        KorvButton* face = StyledButton("SettingsButton", settingsObject, ButtonStyleType::RoundedBlue, "hud_settings", 22);
        auto* element = settingsObject->AddComponent<HUDRegionElement>();
        element->SetButtonTweener(AddBump(settingsObject, 0.2f, 0.2f));
        face->OnClick.Add([hud] { hud->OnSettingsClicked(); }, hud);
        regionOf(HUDRegionType::SettingsButton)->AddElement(element);
        hud->SetSettingsButton(UI::RectTransform::Of(settingsObject), -16);
    }

    // Where each currency lands.
    auto* finder = hudObject->AddComponent<HUDCurrencyAnimatorTargetFinder>();
    // Only currencies entered in this finder have a landing place through it. XP goes to the star
    // and buildings to the warehouse button; the others go to the icon of their own bar.
    finder->AddTarget(CurrencyType::Cash, cashParts.target);
    finder->AddTarget(CurrencyType::Gold, goldParts.target);
    finder->AddTarget(CurrencyType::Crane, craneParts.target);
    finder->AddTarget(CurrencyType::XP, xpTarget);
    finder->AddTarget(CurrencyType::Present, presentsTarget);
    finder->AddTarget(CurrencyType::Building, warehouseTarget);
    // A cancelled placement flies back to where the building came from, so these targets are
    // entered by source instead of by currency.
    finder->AddBuildCancelledTarget(BuildingSource::Shop, shopTarget);
    finder->AddBuildCancelledTarget(BuildingSource::Warehouse, warehouseTarget);

    // Gathers what was made above, so it has to stand after the last widget it names. The view
    // also gets the regions for the map and the key deals, because those two buttons have not been
    // entered in them yet.
    HUDView::Parts parts;
    parts.regionUpdater = updater;
    parts.levelView = levelView;
    parts.cashBar = cashBar;
    parts.goldBar = goldBar;
    parts.craneBar = craneBar;
    parts.presentsBar = presentsBar;
    parts.cityBars = cityBars;
    parts.shopButton = shopButton;
    parts.warehouseButton = warehouseButton;
    parts.questButtons = questButtons;
    parts.mapButton = mapButton;
    parts.keyDealsButton = dealsButton;
    parts.mapRegion = regionOf(HUDRegionType::MapButton);
    parts.keyDealsRegion = regionOf(HUDRegionType::KeyDealsButton);
    parts.roadsButton = UI::RectTransform::Of(roadsObject);
    parts.magnifyingGlass = magnifyingGlass;
    parts.upgrades = upgrades;
    parts.targetFinder = finder;
    parts.canvasGroup = canvasGroup;
    hud->SetParts(parts);

    // The visiting HUD: the home button and the visited city's bars.
    GameObject* visitingObject = UI::Controls::CreateUIObject("VisitingHUD", root);
    UI::RectTransform::Of(visitingObject)->Stretch();
    visitingObject->AddComponent<SafeAreaRect>();
    // This HUD is a second tree beside the normal one, with a safe area and widgets of its own,
    // but it is given the same region updater, so both HUDs answer to one set of regions.
    auto* visiting = visitingObject->AddComponent<VisitingHUDView>();
    // The visited player's avatar, name and, below, the level with its progress.
    GameObject* avatarObject = Frame("VisitedAvatar", visitingObject, TopLeft, TopLeft, {16, -12}, {92, 92}, FrameGradientType::NormalOuter);
    auto* visitedAvatar = avatarObject->AddComponent<AvatarView>();
    visitedAvatar->SetImage(AddImage(Place("Picture", avatarObject, Centre, Centre, {0, 0}, {80, 80}), nullptr));
    GameObject* nameObject = Frame("VisitedName", visitingObject, TopLeft, TopLeft, {116, -12}, {260, 46}, FrameGradientType::NormalOuter);
    KorvText* nameText = AddLabel(Place("Name", nameObject, Centre, Centre, {0, 0}, {250, 46}), TextStyleType::WhiteHeaderSh, 24,
                                  UI::TextAnchor::MiddleCenter);
    GameObject* visitedLevelObject = Place("VisitedLevel", visitingObject, TopLeft, TopLeft, {116, -62}, {230, 64});
    const LevelBar visitedLevel = LevelBarFrame(visitedLevelObject, 166, ExtraXPFill());
    GameObject* visitingCity = Place("VisitedCityBars", visitingObject, TopRight, TopRight, {-16, -14}, {200, 148});
    auto* visitingBars = visitingCity->AddComponent<HUDVisitingCityProgressBars>();
    // C++ does not fix the order in which the three arguments are built, so the bars may become
    // children in a different order. That does no harm, as each has its own row and none overlaps
    // another.
    visitingBars->Setup(CityBar(visitingCity, art, "Happiness", "HappinessIcon", {0, 0}, Color(1, 0.8f, 0.2f, 1)),
                        CityBar(visitingCity, art, "Population", "CitizensIcon", {0, -52}, Color(0.35f, 0.7f, 1, 1)),
                        CityBar(visitingCity, art, "Jobs", "JobsIcon", {0, -104}, Color(0.55f, 0.85f, 0.35f, 1)), nullptr,
                        nullptr, nullptr, nullptr, nullptr);
    GameObject* home = Place("HomeButton", visitingObject, BottomLeft, BottomLeft, {16, 16}, {150, 84});
    KorvButton* homeButton = StyledButton("Home", home, ButtonStyleType::BigRoundedGreen, "hud_home", 28);
    homeButton->OnClick.Add([visiting] { visiting->OnHomeClicked(); }, visiting);
    // What is collected on the visited island flies to the home button.
    auto* homeLanding = home->AddComponent<VisitingHomeButton>();
    homeLanding->SetParts(home->AddComponent<CurrencyAnimationTarget>(), AddBump(home, 0.2f, 0.2f));
    GameObject* visitingMap = Place("MapButton", visitingObject, BottomRight, BottomRight, {-16, 16}, {110, 84});
    KorvButton* visitingMapButton = StyledButton("MapButton", visitingMap, ButtonStyleType::RoundedBlue, "hud_map", 26);
    visitingMapButton->OnClick.Add([visiting] { visiting->OnWorldMapClicked(); }, visiting);
    // Gone while the map shows, with the normal HUD's map button.
    regionOf(HUDRegionType::MapButton)->AddElement(visitingMap->AddComponent<HUDRegionElement>());
    // The settings, under the visited city's bars.
    GameObject* visitingSettings = Place("SettingsButton", visitingObject, TopRight, TopRight, {-16, -174}, {122, 76});
    KorvButton* visitingSettingsButton =
        StyledButton("SettingsButton", visitingSettings, ButtonStyleType::RoundedBlue, "hud_settings", 22);
    visitingSettingsButton->OnClick.Add([visiting] { visiting->OnSettingsClicked(); }, visiting);
    VisitingHUDView::Parts visitingParts;
    visitingParts.regionUpdater = updater;
    visitingParts.nameText = nameText;
    visitingParts.avatar = visitedAvatar;
    visitingParts.levelText = visitedLevel.label;
    visitingParts.levelProgressImage = visitedLevel.fill;
    visitingParts.cityBars = visitingBars;
    visitingParts.homeButton = home;
    visitingParts.home = homeLanding;
    visitingParts.mapButton = visitingMap;
    visitingParts.settingsButton = visitingSettings;
    visiting->SetParts(visitingParts);
    scene.visitingHud = visiting;

    // The visited island's like button with its like total.
    GameObject* likeObject = Place("LikeButton", visitingObject, BottomLeft, BottomLeft, {182, 16}, {150, 84});
    // StyledButton has just made the only text on this button, so the search below finds that
    // label. It has to run before the total is added, which brings in a second text.
    KorvButton* likeFace = StyledButton("Like", likeObject, ButtonStyleType::RoundedRed, "hud_like", 26);
    // One line under the total and the liked mark: a two-word label
    // ("Gefällt mir") shrinks a little instead of filling the button.
    if (auto* likeLabel = likeFace->GetGameObject()->GetComponentInChildren<KorvText>())
        likeLabel->SetHorizontalOverflow(UI::HorizontalWrapMode::Overflow);
    auto* likeButton = likeObject->AddComponent<HUDLikeButton>();
    // The total rides on the button's top edge, clear of its label in every language.
    GameObject* likeTotalObject = Frame("Total", likeObject, TopRight, Centre, {-4, 10}, {56, 32}, FrameGradientType::CashInner);
    KorvText* likeTotal = AddLabel(likeTotalObject, TextStyleType::WhiteHeaderSh, 20, UI::TextAnchor::MiddleCenter);
    // While the player likes the visited island: the check mark on the top left corner.
    GameObject* liked = Place("Liked", likeObject, TopLeft, Centre, {10, 4}, {40, 40});
    AddImage(liked, art.Get("HUD/LikeCheckMark"))->SetPreserveAspect(true);
    likeButton->SetParts(likeFace, likeTotal, liked);
    likeFace->OnClick.Add([likeButton] { likeButton->OnClicked(); }, likeButton);

    // Both HUDs are built up front and only one is left active, so the normal one is showing when
    // the root is switched on.
    visitingObject->SetActive(false);

    scene.controller = root->AddComponent<HUDController>();
    // The controller sits on the root, above both views, so switching one of them off does not
    // switch it off too.
    scene.controller->SetViews(hud, visiting);

    // The flights: above everything else of the HUD, starting by default
    // at the screen's centre.
    GameObject* flights = UI::Controls::CreateUIObject("Flights", root, {10, 10});
    UI::RectTransform::Of(flights)->Set(Centre, Centre, Centre, {0, 0}, {10, 10});
    // Over the popups as well (below the tutorials): score and rewards fly
    // to a bar inside the open popup, or out of it to the HUD, in sight.
    auto* flightsCanvas = flights->AddComponent<UI::Canvas>();
    // The sorting order of a nested canvas counts only with overriding on; without it the flights
    // would be drawn as part of the parent canvas, and a popup could cover them.
    flightsCanvas->SetOverrideSorting(true);
    flightsCanvas->SetSortingOrder(FlightsSortingOrder);
    scene.spawner = flights->AddComponent<CurrencyAnimationSpawner>();
    scene.spawner->SetTemplates(FlyingCurrencyTemplates(art));
    scene.animator = flights->AddComponent<CurrencyAnimator>();
    scene.buildingAnimator = flights->AddComponent<BuildingCurrencyAnimator>();
    scene.plings = flights->AddComponent<PlingAssetCollection>(PlingTemplates(art));

    root->SetActive(true);
    return scene;
}

// Builds the same kind of bars as the HUD but with the views made for popups, gives them to the
// strip, and returns where each currency lands so that the caller can point flights there. There
// is no art library here, so icons come from the shared sprite collection, star and frame from the
// static sprites, and the extra-XP fill from what Create stored.
std::vector<std::pair<CurrencyType, CurrencyAnimationTarget*>> HUDLayout::PopupCurrencyBars(PopupCurrencyBarsView* strip) {
    GameObject* object = strip->GetGameObject();
    auto icon = [](CurrencyType type) -> SpritePtr {
        CurrencySpriteAssetCollection* sprites =
            CurrencySpriteAssetCollection::IsAvailable() ? CurrencySpriteAssetCollection::Instance() : nullptr;
        // With no collection available the sprite is null; the bar is still built, with its figure
        // and target.
        return sprites ? sprites->GetCurrencySprite(type, CurrencySpriteSize::Medium) : nullptr;
    };
    // One row across the top, narrow enough for a portrait screen (720 wide).
    constexpr float RowWidth = 690;
    GameObject* safe = UI::Controls::CreateUIObject("SafeArea", object);
    UI::RectTransform::Of(safe)->Stretch();
    safe->AddComponent<SafeAreaRect>();
    GameObject* row = Place("Bars", safe, {0.5f, 1}, {0.5f, 1}, {0, -8}, {RowWidth, 64});

    GameObject* levelObject = Place("Level", row, TopLeft, TopLeft, {0, 0}, {200, 64});
    const LevelBar level = LevelBarFrame(levelObject, 166, ExtraXPFill());
    auto* levelView = levelObject->AddComponent<PopupCurrencyBarsLevelView>();
    levelView->SetAnimationTarget(level.target);
    levelView->SetBump(level.bump);
    levelView->Setup(level.label, level.fill);

    // x and width describe the whole bar with its icon. The frame starts 28 further in, to make
    // room for the icon that sticks out 22, and is shorter by the same 28, so it ends at x +
    // width: cash takes 212 to 402, gold 414 to 556 and cranes 568 to 690, the row's full width,
    // with 12 between them. The -9 centres the 46 high frame in the row's 64.
    auto currencyBar = [&](CurrencyType type, const std::string& name, float x, float width, FrameGradientType gradient) {
        // No plus button at the right end: the figure takes the room.
        return CurrencyBarFrame(row, icon(type), name, {x + 28, -9}, gradient, width - 28, 6);
    };
    // A bar's view, aimed at the bar's icon and bump.
    auto barView = [](auto* view, const Bar& bar) {
        // The views are of different classes, so the parameter is generic; returning the view with
        // its own type lets the caller go on to the Setup or SetAmountText of that class.
        view->SetAnimationTarget(bar.target);
        view->SetBump(bar.bump);
        return view;
    };
    Bar cashParts = currencyBar(CurrencyType::Cash, "CashBar", 212, 190, FrameGradientType::CashInner);
    auto* cash = barView(cashParts.object->AddComponent<PopupCurrencyBarsCurrencyBarView>(), cashParts);
    cash->Setup(CurrencyType::Cash, cashParts.label);
    Bar goldParts = currencyBar(CurrencyType::Gold, "GoldBar", 414, 142, FrameGradientType::GoldInner);
    auto* gold = barView(goldParts.object->AddComponent<PopupCurrencyBarsCurrencyBarView>(), goldParts);
    gold->Setup(CurrencyType::Gold, goldParts.label);
    Bar craneParts = currencyBar(CurrencyType::Crane, "CraneBar", 568, 122, FrameGradientType::NormalOuter);
    auto* cranes = barView(craneParts.object->AddComponent<PopupCurrencyBarsCraneBarView>(), craneParts);
    cranes->SetAmountText(craneParts.label);

    strip->Setup(cash, gold, cranes, levelView);
    return {{CurrencyType::Cash, cashParts.target},
            {CurrencyType::Gold, goldParts.target},
            {CurrencyType::Crane, craneParts.target},
            {CurrencyType::XP, level.target}};
}

}  // namespace Korv
