/*
 * Puts the running tutorial on screen with an advisor dialog, a pointer that leaves a hole around
 * its target, and one view per kind of tutorial. TutorialManagerView hears the manager's events
 * and binds the matching view to the tutorial that started. A bound view hides and, if its
 * conditions hold, shows itself again whenever the tutorial's state, the popups, the map or the
 * island change. The dialog and pointer are shared by the views, so a view must be unbound before
 * the next one uses them.
 */
#include "quests/tutorials/TutorialViews.h"

#include <algorithm>
#include <string>

#include "analytics/services/ScreenView.h"
#include "buildings/BuildingPopup.h"
#include "buildings/CommercialBuilding.h"
#include "buildings/WarehousePopup.h"
#include "chests/ChestShopItemViews.h"
#include "chests/TreasureChest.h"
#include "game/hud/HUDFeatureButtons.h"
#include "ui/popups/HUDRegion.h"
#include "minigames/wheel/WheelOfFortunePopup.h"
#include "game/hud/HUDPresentsEventButton.h"
#include "game/hud/HUDWarehouseButton.h"
#include "liveops/weekly/WeeklyChallengesEventButton.h"
#include "liveops/weekly/WeeklyChallengesPopups.h"
#include "minigames/presents/PresentsEventPopup.h"
#include "island/BuyExpansionPopup.h"
#include "island/ExpansionBlock.h"
#include "island/ExpansionSign.h"
#include "island/BuildingProperties.h"
#include "buildings/BuildingShopList.h"
#include "buildings/BuildingsManager.h"
#include "content/assets/ArtLibrary.h"
#include "content/assets/TutorialCharacterSpriteAssetCollection.h"
#include "content/localization/Localization.h"
#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/HUDLevelView.h"
#include "game/hud/HUDQuestButtons.h"
#include "game/hud/HUDView.h"
#include "island/BaseIslandView.h"
#include "island/GridObjectView.h"
#include "island/IslandCameraOperatorView.h"
#include "island/IsometricGridView.h"
#include "island/IslandView.h"
#include "island/IslandsManager.h"
#include "island/IslandsManagerView.h"
#include "quests/OngoingQuestsManager.h"
#include "quests/QuestPopup.h"
#include "quests/TutorialManager.h"
#include "quests/tutorials/EventTutorialViews.h"
#include "quests/tutorials/EventTutorials.h"
#include "quests/tutorials/Tutorials.h"
#include "shop/popup/ShopPopup.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvCanvasScaler.h"
#include "ui/KorvText.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupManagerView.h"
#include "ui/popups/PopupViewModel.h"
#include "ui/tweening/ComponentTweenerTracks.h"
#include "ui/tweening/TransformTweenerTracks.h"
#include "ui/tweening/Tweener.h"
#include "worldmap/IslandPopup.h"
#include "worldmap/WorldMap.h"
#include "worldmap/WorldMapCameraOperatorView.h"
#include "worldmap/WorldMapIslandView.h"
#include "worldmap/WorldMapView.h"

namespace Korv {

using Translation::Localization;

namespace {

// The dialog pushes and pops its screen view under this one name; the two calls have to agree.
constexpr const char* DialogScreenName = "tutorial_dialog";
// Shared by the dialog's overlay and the pointer's panels, so both darken the screen alike.
const Color ShadeColor{0.02f, 0.05f, 0.12f, 0.55f};

// Loaded on first use and kept for the rest of the run.
const ArtLibrary& Art() {
    static const ArtLibrary art(ArtLibrary::DefaultDir());
    return art;
}
// Missing art gives a null sprite, which lets callers fall back to a plain colour or leave the
// image without one.
SpritePtr ArtSprite(const char* name) { return Art().Has(name) ? Art().Get(name) : nullptr; }

::Tweening::Tweener* ScaleTweener(GameObject* target, float seconds) {
    // Grows the object from nothing to full size; played in reverse, the same tweener shrinks it
    // away. The advisor and its bubble each get one of their own, because they enter one after the
    // other.
    auto* track = target->AddComponent<::Tweening::TransformScaleTweenerTrack>();
    track->SetComponent(target);
    track->SetFromAndToScale({0, 0, 1}, {1, 1, 1});
    track->SetDuration(seconds);
    track->SetCurve(AnimationCurve::EaseInOut(0, 0, 1, 1));
    auto* tweener = target->AddComponent<::Tweening::Tweener>();
    tweener->SetTracks({track});
    // Unscaled time keeps the dialog moving when game time is slowed or stopped.
    tweener->SetDeltaTimeType(DeltaTimeType::Unscaled);
    return tweener;
}

// The map's camera moves to the island. Its input stays on: the map takes
// island taps through its own input, so turning it off would leave the
// player unable to tap the very island pointed at.
void FocusIsland(WorldMapView& map, IslandId island) {
    map.SetTutorialFocusIsland(island);
    map.ToggleInput(true);
}

// A missing tweener counts as not playing in either direction, so callers need no null check of
// their own.
bool PlayingForward(const ::Tweening::Tweener* t) { return t && t->IsPlaying() && !t->IsPlaybackReversed(); }
bool PlayingReverse(const ::Tweening::Tweener* t) { return t && t->IsPlaying() && t->IsPlaybackReversed(); }
// Jumps to the beginning of the animation without playing it, which for the advisor, bubble and
// overlay means hidden. ToEnd below jumps to the fully shown state.
void ToStart(::Tweening::Tweener* t) { if (t) t->StopAndReset(false); }
void ToEnd(::Tweening::Tweener* t) { if (t) t->StopAndReset(true); }
// Rewinds before playing, so the entry runs its full length wherever the tweener was left.
void Forward(::Tweening::Tweener* t) {
    if (!t) return;
    t->StopAndReset(false);
    t->Play();
}
// The counterpart of Forward: starts from the fully shown state and plays back to hidden.
void Reverse(::Tweening::Tweener* t) {
    if (!t) return;
    t->StopAndReset(true);
    t->PlayReverse();
}

}  // namespace

// ---- advisor positions ----

void TutorialAdvisorView::Hide() {
    ToStart(_advisorTweener.Get());
    ToStart(_dialogTweener.Get());
}

void TutorialAdvisorView::Show() {
    ToEnd(_advisorTweener.Get());
    ToEnd(_dialogTweener.Get());
}

// Counts from the height stored at build time and not from where the bubble stands now, so
// repeated calls do not add up. For the left bubble at 170, an offset of 40 gives 210, and a later
// offset of 0 brings it back to 170.
void TutorialAdvisorView::SetDialogYOffset(int offset) {
    if (GameObject* bubble = _bubble.Get()) {
        auto* rect = UI::RectTransform::Of(bubble);
        Vector2 at = rect->AnchoredPosition();
        rect->SetAnchoredPosition({at.x, _bubbleY + static_cast<float>(offset)});
    }
}

// ---- dialog ----

void TutorialDialog::Build(std::function<void()> onQuitClicked) {
    // Creates the dialog's whole hierarchy once: a shade across the screen and four places, each
    // with its own advisor, bubble and buttons. Nothing is decided here about what is shown;
    // Initialize hides it all, and Show later picks one place.
    GameObject* root = GetGameObject();
    UI::RectTransform::Of(root)->Stretch();
    Kit::EnsureArt(root);

    // The overlay is created before the places, so advisors and bubbles lie above it.
    GameObject* overlay = UI::Controls::CreateUIObject("Overlay", root);
    UI::RectTransform::Of(overlay)->Stretch();
    auto* shade = overlay->AddComponent<UI::Image>();
    shade->SetColor(ShadeColor);
    // Off until ShowOverlay turns it on; otherwise the transparent shade would swallow taps meant
    // for the game.
    shade->SetRaycastTarget(false);
    auto* group = overlay->AddComponent<UI::CanvasGroup>();
    auto* fade = overlay->AddComponent<::Tweening::CanvasGroupAlphaTweenerTrack>();
    fade->Setup(group, 0.0f, 1.0f, 0.0f, 0.25f);
    auto* overlayTweener = overlay->AddComponent<::Tweening::Tweener>();
    overlayTweener->AddTrack(fade);
    overlayTweener->SetDeltaTimeType(DeltaTimeType::Unscaled);
    // A tap on the shade continues where the continue button is offered.
    auto* catcher = overlay->AddComponent<KorvButton>();
    catcher->OnClick.Add([this] { OnOverlayClicked(); }, this);
    _overlay = overlay;
    _overlayImage = shade;
    _overlayTweener = overlayTweener;

    // Where each position stands on a 1280 x 720 screen: the advisor at the
    // edge, the bubble towards the middle. The left bubble is narrower: the
    // popups it speaks over keep their buttons in the middle.
    struct Place {
        AdvisorPositionType type;
        const char* name;
        Vector2 anchor;
        Vector2 advisor;
        Vector2 bubble;
        float bubbleWidth;
        const char* bubbleArt;
    };
    // Positions count from the anchor corner. The Right place is anchored at the lower right, so
    // on a 1280 wide screen its advisor stands at 1280 - 150 = 1130 and its bubble at 1280 - 470 =
    // 810. The Left place counts from the lower left, with the advisor at 150 and the bubble at
    // 450.
    const Place places[] = {
        {AdvisorPositionType::Left, "Left", {0, 0}, {150, 190}, {450, 170}, 430, "UI/TutorialBubbleLeft"},
        {AdvisorPositionType::Right, "Right", {1, 0}, {-150, 190}, {-470, 170}, 520, "UI/TutorialBubbleRight"},
        {AdvisorPositionType::BottomRight, "BottomRight", {1, 0}, {-130, 150}, {-450, 120}, 520, "UI/TutorialBubbleRight"},
        {AdvisorPositionType::TopRight, "TopRight", {1, 1}, {-130, -210}, {-450, -190}, 520, "UI/TutorialBubbleRight"},
    };
    // The number of places is fixed at four here and has to match the table above.
    // SetAdvisorPosition keeps one of the resulting slots active at a time.
    for (std::size_t i = 0; i < 4; ++i) {
        const Place& p = places[i];
        GameObject* slot = UI::Controls::CreateUIObject(std::string("Advisor") + p.name, root);
        UI::RectTransform::Of(slot)->Stretch();
        auto* view = slot->AddComponent<TutorialAdvisorView>();
        view->_positionType = p.type;

        GameObject* advisor = UI::Controls::CreateUIObject("Advisor", slot, {260, 360});
        auto* rect = UI::RectTransform::Of(advisor);
        rect->SetAnchors(p.anchor, p.anchor);
        rect->SetAnchoredPosition(p.advisor);
        auto* image = advisor->AddComponent<UI::Image>();
        image->SetPreserveAspect(true);
        image->SetRaycastTarget(false);
        view->_advisor = advisor;
        view->_advisorImage = image;
        view->_advisorTweener = ScaleTweener(advisor, 0.25f);

        const float width = p.bubbleWidth;
        GameObject* bubble = UI::Controls::CreateUIObject("Bubble", slot, {width, 230});
        auto* bubbleRect = UI::RectTransform::Of(bubble);
        bubbleRect->SetAnchors(p.anchor, p.anchor);
        bubbleRect->SetAnchoredPosition(p.bubble);
        // The resting height, kept as the base for SetDialogYOffset.
        view->_bubbleY = p.bubble.y;
        auto* face = bubble->AddComponent<UI::Image>();
        if (SpritePtr art = ArtSprite(p.bubbleArt)) {
            face->SetSprite(art);
            face->SetType(UI::Image::Type::Sliced);
        } else {
            face->SetColor(Color(1, 0.98f, 0.92f, 1));
        }
        // The bubble takes taps itself, so that touching the text does not reach the shade behind
        // it, which would count as continue.
        face->SetRaycastTarget(true);
        view->_bubble = bubble;
        view->_dialogBodyText =
            Kit::Text(bubble, "Body", {width - 50, 130}, {0, 28}, TextStyleType::BlackDefault, 26, UI::TextAnchor::MiddleCenter);
        // The two buttons share the bubble's width, continue at the right.
        const float buttonWidth = std::min(210.0f, width / 2 - 25);
        // For the 430 wide bubble the buttons are min(210, 190) = 190 wide. Continue is centred at
        // 92.5 and quit at -107.5, which leaves 10 units between them. In the 520 wide bubbles
        // they reach the full 210, centred at 115 and -130, with 35 units between.
        KorvButton* next = Kit::Button(bubble, "ContinueButton", {buttonWidth, 62}, {width / 4 - 15, -72},
                                       ButtonStyleType::RoundedGreen, Localization::Key("continue_message_simple"), 26);
        next->OnClick.Add([this] { OnContinueClicked(); }, this);
        view->_continueButton = next;
        KorvButton* quit = Kit::Button(bubble, "QuitButton", {buttonWidth, 62}, {-width / 4, -72},
                                       ButtonStyleType::RoundedGrey, Localization::Key("quit_tutorial"), 22);
        // "Quit tutorial" runs long in most languages: it shrinks to fit
        // rather than spill over the button.
        if (Kit::Label* label = Kit::ButtonLabel(quit)) {
            label->SetResizeTextForBestFit(true);
            label->SetResizeTextMinSize(14);
            label->SetResizeTextMaxSize(22);
        }
        // Both faces are pills: at the kit's inset a label ran into their
        // round ends ("Quitter le tutoriel") and two lines ("Выйти из
        // обучения", "Спасибо, Джейн!") touched the rims; the labels keep
        // clear of both and shrink to fit instead.
        for (KorvButton* button : {next, quit})
            if (Kit::Label* label = Kit::ButtonLabel(button))
                UI::RectTransform::Of(label->GetGameObject())->Stretch({18, 9}, {-18, -7});
        // Wrapped in a check because the dialog may be built without a quit handler.
        quit->OnClick.Add([onQuitClicked] { if (onQuitClicked) onQuitClicked(); }, this);
        view->_quitButton = quit;
        view->_dialogTweener = ScaleTweener(bubble, 0.2f);
        _advisorPositions[i] = view;
    }
}

// Connects the dialog to the manager and puts it in its hidden starting state. Needs Build to have
// run, since it works on the tweeners and places created there. Without a manager the dialog still
// works but takes its character from the Show call alone.
void TutorialDialog::Initialize(TutorialManager* tutorialManager) {
    _tutorialManager = tutorialManager;
    if (tutorialManager)
        _characterChanged = tutorialManager->TutorialCharacterChangedEvent.Subscribe(
            [this](TutorialCharacterType c) { SetTutorialCharacterImages(c); });
    // The overlay is one object shared by all places, so this subscription lasts as long as the
    // dialog. Those for the advisor and the bubble are exchanged by Subscribe whenever the place
    // changes.
    if (auto* t = _overlayTweener.Get())
        _overlayFinished = t->FinishedPlaying.Subscribe([this](::Tweening::Tweener* tw) {
            _isOverlayShowing = !tw->IsPlaybackReversed();
        });
    SetTutorialCharacterImages(GetTutorialCharacterType());
    for (auto& p : _advisorPositions)
        if (auto* v = p.Get()) v->Initialize();
    HideTutorialDialog(false);
}

TutorialCharacterType TutorialDialog::GetTutorialCharacterType() const {
    return _tutorialManager ? _tutorialManager->GetTutorialCharacterType() : TutorialCharacterType::Unknown;
}

// Sets the same picture in all four places, so a later move needs no new lookup. The asset
// collection is asked first and the art library second. Unknown leaves the present picture alone.
void TutorialDialog::SetTutorialCharacterImages(TutorialCharacterType character) {
    if (character == TutorialCharacterType::Unknown) return;
    SpritePtr sprite;
    if (TutorialCharacterSpriteAssetCollection::IsAvailable())
        sprite = TutorialCharacterSpriteAssetCollection::Instance()->GetAsset(character);
    if (!sprite) sprite = ArtSprite(("Characters/" + EnumNames<TutorialCharacterType>::Name(character)).c_str());
    if (sprite)
        for (auto& p : _advisorPositions)
            if (auto* v = p.Get())
                if (auto* image = v->_advisorImage.Get()) image->SetSprite(sprite);
    // Recorded even when no sprite was found; Show looks for places without a sprite and tries
    // again.
    _lastSetTutorialCharacterType = character;
}

// Tells Show that an earlier attempt found no picture, in which case the character is set again
// although it has not changed.
bool TutorialDialog::AnyPositionWithoutSprite() const {
    for (const auto& p : _advisorPositions)
        if (auto* v = p.Get())
            if (auto* image = v->_advisorImage.Get(); image && !image->GetSprite()) return true;
    return false;
}

void TutorialDialog::Show(TutorialText text, AdvisorPositionType position, bool useOverlay, bool useContinueButton,
                          bool useQuitButton, std::function<void()> continueCallback,
                          std::optional<TutorialCharacterType> character, int dialogYOffset,
                          TutorialText continueButtonText) {
    // The request is first put into fields, because the bubble may open much later, after an
    // advisor has left and another has arrived. The flags and the callback have to be in place
    // before ShowTutorialDialog, which can use them at once.
    _useOverlay = useOverlay;
    _useContinueButton = useContinueButton;
    _useQuitButton = useQuitButton;
    _dialogText = std::move(text);
    _continueButtonText = std::move(continueButtonText);
    _continueCallback = std::move(continueCallback);
    _dialogYOffset = dialogYOffset;
    ShowTutorialDialog(position);
    // A character passed by the caller wins over the one the player chose. Comparing with the last
    // one set also brings the chosen advisor back: after a line spoken by the wheel of fortune,
    // the next ordinary text differs from it and resets the pictures.
    const TutorialCharacterType shown = character.value_or(GetTutorialCharacterType());
    if (shown != _lastSetTutorialCharacterType || AnyPositionWithoutSprite()) SetTutorialCharacterImages(shown);
    ScreenView::PushScreenView(DialogScreenName);
    // Remembered so that Hide and OnDestroy pop the screen view only when there is one to pop.
    _screenPushed = true;
}

// Three cases. With no advisor standing or arriving, one enters. With one at another place, the
// wanted place is remembered and the present advisor leaves first. At the same place the advisor
// stays and the bubble shrinks, to return with the new text from OnDialogFinished. The last case
// also covers a Hide directly followed by a Show, where ShowAdvisor catches the advisor on its way
// out.
void TutorialDialog::ShowTutorialDialog(AdvisorPositionType position) {
    GetGameObject()->SetActive(true);
    TutorialAdvisorView* current = _currentTutorialAdvisorView.Get();
    if (!_isAdvisorShowing && !(current && PlayingForward(current->_advisorTweener.Get()))) {
        ShowAdvisor(position);
    } else if (current && current->PositionType() != position) {
        _newPositionType = position;
        HideAdvisor();
    } else {
        ShowAdvisor(position);
        if (_isDialogShowing) HideDialog();
        else ShowDialog();
    }
}

// Listens to the tweeners of the current place alone. Dropping the old subscriptions first keeps a
// former place from changing the flags of the new one.
void TutorialDialog::Subscribe(TutorialAdvisorView* view) {
    Unsubscribe();
    if (!view) return;
    if (auto* t = view->_advisorTweener.Get())
        _advisorFinished = t->FinishedPlaying.Subscribe([this](::Tweening::Tweener* tw) { OnAdvisorFinished(tw); });
    if (auto* t = view->_dialogTweener.Get())
        _dialogFinished = t->FinishedPlaying.Subscribe([this](::Tweening::Tweener* tw) { OnDialogFinished(tw); });
}

void TutorialDialog::Unsubscribe() {
    _advisorFinished.Reset();
    _dialogFinished.Reset();
}

// Activates the wanted place and turns the other three off. The flags and subscriptions change
// only when the place really differs, so a repeated call for the same place leaves a running
// animation alone. The quit button is refreshed in both cases, as each text may have its own
// setting.
void TutorialDialog::SetAdvisorPosition(AdvisorPositionType position) {
    for (auto& p : _advisorPositions) {
        TutorialAdvisorView* v = p.Get();
        if (!v) continue;
        const bool here = v->PositionType() == position;
        v->GetGameObject()->SetActive(here);
        if (!here) continue;
        if (_currentTutorialAdvisorView.Get() != v) {
            // The bubble leaves with its advisor. On a slow frame both exits
            // end together and the advisor's may be heard first: the
            // bubble's end would then go unheard and leave it counted as
            // shown, so the new place's bubble never grew.
            Unsubscribe();
            if (TutorialAdvisorView* old = _currentTutorialAdvisorView.Get()) ToStart(old->_dialogTweener.Get());
            _isDialogShowing = false;
            _currentTutorialAdvisorView = v;
            Subscribe(v);
        }
        if (auto* quit = v->_quitButton.Get()) quit->GetGameObject()->SetActive(_useQuitButton);
    }
}

// What happens depends on the advisor's tweener. One on its way out is snapped back to standing,
// one at rest and hidden starts to enter, and one already arriving or standing is left as it is.
void TutorialDialog::ShowAdvisor(AdvisorPositionType position) {
    SetAdvisorPosition(position);
    if (TutorialAdvisorView* v = _currentTutorialAdvisorView.Get()) {
        ::Tweening::Tweener* t = v->_advisorTweener.Get();
        // The bubble follows when the advisor has arrived (or at once below,
        // when it already stands here).
        if (PlayingReverse(t)) {
            ToEnd(t);
            _isAdvisorShowing = true;
        } else if (t && !t->IsPlaying() && !_isAdvisorShowing) {
            Forward(t);
        }
    }
    ShowOverlay();
}

// Sends the advisor, the bubble and the shade away together. A standing advisor plays its exit,
// and OnAdvisorFinished then either brings it in at the remembered place or switches the dialog
// off. One already leaving is not restarted.
void TutorialDialog::HideAdvisor() {
    if (TutorialAdvisorView* v = _currentTutorialAdvisorView.Get()) {
        ::Tweening::Tweener* t = v->_advisorTweener.Get();
        if (PlayingForward(t)) {
            // Still arriving: gone at once, then back where it is wanted.
            const std::optional<AdvisorPositionType> next = _newPositionType;
            // Clears _newPositionType as well, which is why the wanted place was copied first.
            HideTutorialDialog(false);
            if (next) {
                GetGameObject()->SetActive(true);
                ShowAdvisor(*next);
            }
            return;
        }
        if (t && !t->IsPlaying() && _isAdvisorShowing) Reverse(t);
    }
    HideDialog();
    HideOverlay();
}

// Opens the bubble with the waiting text. The text is used up here: a second call without a new
// Show finds null and returns. A null text given to Show therefore leaves the advisor standing
// without a bubble.
void TutorialDialog::ShowDialog() {
    TutorialAdvisorView* v = _currentTutorialAdvisorView.Get();
    if (!v || !_dialogText) return;
    if (auto* next = v->_continueButton.Get()) {
        next->GetGameObject()->SetActive(_useContinueButton);
        // The label is set every time, because the same button may still carry a special text from
        // an earlier call.
        if (KorvText* label = Kit::ButtonLabel(next))
            label->SetLocalizedString(_continueButtonText ? _continueButtonText : Localization::Key("continue_message_simple"));
    }
    v->SetDialogYOffset(_dialogYOffset);
    if (KorvText* body = v->_dialogBodyText.Get()) body->SetLocalizedString(_dialogText);
    // Cleared to mark the text as displayed. OnContinueClicked takes a text still present here as
    // one the player has not seen.
    _dialogText = nullptr;
    _continueButtonText = nullptr;
    ::Tweening::Tweener* t = v->_dialogTweener.Get();
    // A bubble caught while shrinking is opened again at once, now with the new text; one already
    // open or opening needs no animation.
    if (PlayingReverse(t)) {
        ToEnd(t);
        _isDialogShowing = true;
    } else if (t && !t->IsPlaying() && !_isDialogShowing) {
        Forward(t);
    }
}

// A bubble still growing disappears at once, an open one plays its exit, and one already shrinking
// is left to finish. In the first case the flag is set by hand, as no exit animation runs to do
// it.
void TutorialDialog::HideDialog() {
    TutorialAdvisorView* v = _currentTutorialAdvisorView.Get();
    if (!v) return;
    ::Tweening::Tweener* t = v->_dialogTweener.Get();
    if (PlayingForward(t)) {
        ToStart(t);
        _isDialogShowing = false;
    } else if (t && !t->IsPlaying() && _isDialogShowing) {
        Reverse(t);
    }
}

// Called from ShowAdvisor for each text, so a text without a shade also removes the one left by
// the text before it.
void TutorialDialog::ShowOverlay() {
    if (!_useOverlay) {
        HideOverlay();
        return;
    }
    // The shade catches taps from the first moment of its fade, not just when it is fully dark.
    if (auto* image = _overlayImage.Get()) image->SetRaycastTarget(true);
    ::Tweening::Tweener* t = _overlayTweener.Get();
    if (PlayingReverse(t)) {
        ToEnd(t);
        _isOverlayShowing = true;
    } else if (t && !t->IsPlaying() && !_isOverlayShowing) {
        Forward(t);
    }
}

// Taps pass through at once while the shade is still fading out, so the game does not feel
// blocked. An overlay that is already hidden stays as it is.
void TutorialDialog::HideOverlay() {
    if (auto* image = _overlayImage.Get()) image->SetRaycastTarget(false);
    ::Tweening::Tweener* t = _overlayTweener.Get();
    if (PlayingForward(t)) {
        ToStart(t);
        _isOverlayShowing = false;
    } else if (t && !t->IsPlaying() && _isOverlayShowing) {
        Reverse(t);
    }
}

// The end of the advisor's animation drives the next step. After an entry the bubble opens. After
// an exit either the remembered place gets its advisor or the whole dialog is put away.
void TutorialDialog::OnAdvisorFinished(::Tweening::Tweener* tweener) {
    if (!tweener->IsPlaybackReversed()) {
        _isAdvisorShowing = true;
        ShowDialog();
        return;
    }
    _isAdvisorShowing = false;
    if (_newPositionType) {
        const AdvisorPositionType next = *_newPositionType;
        // Cleared before the new advisor enters; otherwise its own departure later would count as
        // another move to this place.
        _newPositionType.reset();
        ShowAdvisor(next);
    } else {
        HideTutorialDialog(false);
    }
}

// A bubble that has shrunk while its advisor stands still was making way for another text, so
// ShowDialog is called and opens it if one is waiting. While the advisor is moving nothing opens,
// since its own end event decides what comes next.
void TutorialDialog::OnDialogFinished(::Tweening::Tweener* tweener) {
    _isDialogShowing = !tweener->IsPlaybackReversed();
    if (_isDialogShowing) return;
    TutorialAdvisorView* v = _currentTutorialAdvisorView.Get();
    if (v && !(v->_advisorTweener.Get() && v->_advisorTweener.Get()->IsPlaying())) ShowDialog();
}

// The animated form only starts the exit and returns; the end of the advisor's animation leads
// back here with false. The immediate form resets the flags and the waiting text and switches the
// object off. Both drop the continue callback first, so a tap during the exit can no longer run
// it.
void TutorialDialog::HideTutorialDialog(bool animated) {
    _continueCallback = nullptr;
    if (animated) {
        HideAdvisor();
        return;
    }
    ToStart(_overlayTweener.Get());
    _isOverlayShowing = false;
    if (auto* image = _overlayImage.Get()) image->SetRaycastTarget(false);
    _newPositionType.reset();
    _dialogText = nullptr;
    // Has to come before the view is reset, so that the jump to the start is not heard as the end
    // of an animation.
    Unsubscribe();
    if (TutorialAdvisorView* v = _currentTutorialAdvisorView.Get()) v->Hide();
    _currentTutorialAdvisorView = nullptr;
    _isAdvisorShowing = false;
    _isDialogShowing = false;
    GetGameObject()->SetActive(false);
}

void TutorialDialog::Hide() {
    // A move to another position still waiting for the advisor to leave is
    // called off: hidden means gone, not back elsewhere.
    _newPositionType.reset();
    HideTutorialDialog(true);
    if (_screenPushed) ScreenView::PopScreenView(DialogScreenName);
    _screenPushed = false;
}

// Skips what is left of the entry: advisor, bubble and shade jump to their shown state and the
// flags follow by hand. A waiting text is put in and used up as in ShowDialog. If the text was
// already in the bubble, only the animations are cut short.
void TutorialDialog::ShowNow() {
    TutorialAdvisorView* v = _currentTutorialAdvisorView.Get();
    if (!v) return;
    ToEnd(v->_advisorTweener.Get());
    ToEnd(v->_dialogTweener.Get());
    _isAdvisorShowing = true;
    _isDialogShowing = true;
    if (_dialogText) {
        if (KorvText* body = v->_dialogBodyText.Get()) body->SetLocalizedString(_dialogText);
        if (auto* next = v->_continueButton.Get()) {
            next->GetGameObject()->SetActive(_useContinueButton);
            if (KorvText* label = Kit::ButtonLabel(next))
                label->SetLocalizedString(_continueButtonText ? _continueButtonText
                                                              : Localization::Key("continue_message_simple"));
        }
        _dialogText = nullptr;
        _continueButtonText = nullptr;
    }
    if (_useOverlay) {
        ToEnd(_overlayTweener.Get());
        _isOverlayShowing = true;
    }
}

// Handles the continue button and, through OnOverlayClicked, a tap on the shade. It either
// completes the entry or takes the text as read, hides the dialog and tells the caller.
void TutorialDialog::OnContinueClicked() {
    TutorialAdvisorView* v = _currentTutorialAdvisorView.Get();
    if (v) {
        const ::Tweening::Tweener* a = v->_advisorTweener.Get();
        const ::Tweening::Tweener* d = v->_dialogTweener.Get();
        // The first tap during the entry only completes it; so does a tap
        // while the bubble makes way for a text not shown yet, which would
        // otherwise be skipped unread.
        if ((a && a->IsPlaying() && !_isAdvisorShowing) || (d && d->IsPlaying() && !_isDialogShowing) || _dialogText) {
            ShowNow();
            return;
        }
    }
    // Copied because Hide clears the member. It runs after Hide since it may move the tutorial on
    // and show the next text in this same dialog, which a later Hide would remove again.
    std::function<void()> callback = _continueCallback;
    Hide();
    if (callback) callback();
}

void TutorialDialog::OnOverlayClicked() {
    // Steps that wait for an action in the game offer no continue button, and for them a tap on
    // the shade does nothing.
    if (_useContinueButton) OnContinueClicked();
}

KorvButton* TutorialDialog::ContinueButton() const {
    TutorialAdvisorView* v = _currentTutorialAdvisorView.Get();
    return v ? v->_continueButton.Get() : nullptr;
}
KorvButton* TutorialDialog::QuitButton() const {
    TutorialAdvisorView* v = _currentTutorialAdvisorView.Get();
    return v ? v->_quitButton.Get() : nullptr;
}

// The handlers capture this object, so they are released with it. A screen view still pushed is
// popped, which keeps push and pop balanced when the dialog is destroyed while showing.
void TutorialDialog::OnDestroy() {
    _characterChanged.Reset();
    _overlayFinished.Reset();
    Unsubscribe();
    if (_screenPushed) ScreenView::PopScreenView(DialogScreenName);
    _screenPushed = false;
}

// ---- mask ----

void MaskView::Build() {
    // Builds a dark surface with a hole in it from four panels around a free rectangle, plus a
    // frame over the hole. Sizes are left to Show.
    GameObject* root = GetGameObject();
    // The order matters: Show places the panels by the same index, top, bottom, left and right.
    const char* names[] = {"Top", "Bottom", "Left", "Right"};
    for (int i = 0; i < 4; ++i) {
        GameObject* panel = UI::Controls::CreateUIObject(names[i], root);
        auto* image = panel->AddComponent<UI::Image>();
        image->SetColor(ShadeColor);
        // The panels start out letting taps through; SetClickable decides for each use.
        image->SetRaycastTarget(false);
        _panels[static_cast<std::size_t>(i)] = image;
    }
    GameObject* hole = UI::Controls::CreateUIObject("Hole", root);
    auto* frame = hole->AddComponent<UI::Image>();
    // A tap on the hole runs the mask's action; the hole catches taps only
    // when the pointer asks for a clickable image.
    hole->AddComponent<KorvButton>()->OnClick.Add([this] { OnClicked(); }, this);
    if (SpritePtr art = ArtSprite("UI/TutorialHoleFrame")) {
        frame->SetSprite(art);
        frame->SetType(UI::Image::Type::Sliced);
    } else {
        frame->SetColor(Color(1, 0.9f, 0.3f, 0.35f));
    }
    _mask = frame;
    root->SetActive(false);
}

void MaskView::Show(Vector2 size, bool clickable, bool isImageActive, bool isImageClickable,
                    std::function<void()> maskAction) {
    // Lays the panels around a hole of the given size, centred on the mask's own position. The
    // pointer calls this again whenever it follows its target, so the method sets everything anew
    // and adds nothing.
    _size = size;
    _onMaskClicked = std::move(maskAction);
    // The shades reach far past any screen edge around the hole.
    constexpr float Far = 6000;
    // For a hole of 200 x 100 the half is (100, 50). The top panel is 6000 high and centred at 50
    // + 3000 = 3050, so its lower edge meets the hole at 50. The left panel is centred at -100 -
    // 3000 = -3100 with its right edge at -100. The side panels are only as high as the hole, so
    // no two panels overlap and darken a strip twice.
    const Vector2 half = size * 0.5f;
    const struct {
        Vector2 size, at;
    } places[] = {
        {{Far * 2, Far}, {0, half.y + Far / 2}},
        {{Far * 2, Far}, {0, -half.y - Far / 2}},
        {{Far, size.y}, {-half.x - Far / 2, 0}},
        {{Far, size.y}, {half.x + Far / 2, 0}},
    };
    for (std::size_t i = 0; i < 4; ++i)
        if (auto* image = _panels[i].Get()) {
            auto* rect = UI::RectTransform::Of(image->GetGameObject());
            rect->SetSizeDelta(places[i].size);
            rect->SetAnchoredPosition(places[i].at);
        }
    if (auto* hole = _mask.Get()) {
        // The frame is 16 larger in both directions, standing 8 units outside the hole on each
        // side.
        UI::RectTransform::Of(hole->GetGameObject())->SetSizeDelta(size + Vector2{16, 16});
        hole->GetGameObject()->SetActive(isImageActive);
        // When false, taps in the hole go through to the real control below. When true, the frame
        // takes them and runs the mask's action instead.
        hole->SetRaycastTarget(isImageClickable);
    }
    SetClickable(clickable);
    GetGameObject()->SetActive(true);
}

// Clickable here means that the panels catch taps and so block what lies under them. They have no
// button, so such a tap has no further effect.
void MaskView::SetClickable(bool clickable) {
    _clickable = clickable;
    for (auto& p : _panels)
        if (auto* image = p.Get()) image->SetRaycastTarget(clickable);
}

void MaskView::Hide() {
    // Dropped so that an action captured for one step is not held on to after it.
    _onMaskClicked = nullptr;
    GetGameObject()->SetActive(false);
}

void MaskView::OnClicked() {
    if (_onMaskClicked) _onMaskClicked();
}

// ---- pointer ----

void TutorialPointer::Build() {
    // Creates the mask first and the hand after it, so the hand is drawn above the shade. The
    // pointer stays inactive until something is shown.
    GameObject* root = GetGameObject();
    GameObject* mask = UI::Controls::CreateUIObject("Mask", root);
    _maskView = mask->AddComponent<MaskView>();
    _maskView.Get()->Build();
    GameObject* offset = UI::Controls::CreateUIObject("PointerOffset", root, {96, 96});
    auto* hand = offset->AddComponent<UI::Image>();
    if (SpritePtr art = ArtSprite("UI/TutorialHand")) hand->SetSprite(art);
    hand->SetPreserveAspect(true);
    // The hand is only a picture; it must not take the tap meant for the target under it.
    hand->SetRaycastTarget(false);
    _pointerOffset = offset;
    root->SetActive(false);
}

void TutorialPointer::Initialize(Camera* uiCamera, KorvCanvasScaler* canvasScaler, WorldMapView* worldMapView) {
    _uiCamera = uiCamera;
    _canvasScaler = canvasScaler;
    _worldMapView = worldMapView;
    Hide();
}

// For targets in the interface: with the interface camera given, Follow measures the target's own
// rectangle.
void TutorialPointer::Show(const void* owner, GameObject* target, const Settings& settings) {
    ShowAt(owner, target, _uiCamera, settings);
}

// Points at an object on the map, seen through the map's camera. Without that camera the target
// camera ends up null, and Follow then treats the target as an interface element.
void TutorialPointer::ShowOnWorldMap(const void* owner, GameObject* target, const Settings& settings) {
    Camera* camera = nullptr;
    if (_worldMapView && _worldMapView->GetCameraOperatorView())
        camera = _worldMapView->GetCameraOperatorView()->CameraToOperate();
    ShowAt(owner, target, camera ? camera : _uiCamera, settings);
    _targetCamera = camera;
}

void TutorialPointer::ShowOnIsland(const void* owner, BaseIslandView* islandView, GameObject* target,
                                   const Settings& settings) {
    // Works like ShowOnWorldMap, but with the camera of the given island, so buildings and signs
    // on the grid can be pointed at.
    Camera* camera = nullptr;
    if (islandView && islandView->CameraOperatorView()) camera = islandView->CameraOperatorView()->CameraToOperate();
    ShowAt(owner, target, camera ? camera : _uiCamera, settings);
    _targetCamera = camera;
}

void TutorialPointer::ShowAt(const void* owner, GameObject* target, Camera* camera, const Settings& settings) {
    // A caller without a target clears its own pointer, but leaves alone one that another caller
    // has put up.
    if (!target) {
        if (owner == _owner) Hide();
        return;
    }
    _showing = true;
    // The latest caller becomes the owner without asking the former one, whose later Hide calls
    // then have no effect.
    _owner = owner;
    _target = target;
    _targetCamera = camera;
    _settings = settings;
    // While something blocks the pointer it is set up in full but kept inactive; UnregisterBlocker
    // makes it visible later without a new call.
    GetGameObject()->SetActive(_blockers.empty());
    GetGameObject()->SetLocalRotation(settings.rotation);
    if (GameObject* hand = _pointerOffset.Get()) {
        auto* rect = UI::RectTransform::Of(hand);
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, settings.pointerOffset});
    }
    _following = true;
    // Run once here so the pointer stands in the right place from the start and not only after the
    // next LateUpdate.
    Follow();
}

// Recomputed every frame so the pointer follows scrolling, zooming and
// moving targets; nothing is kept between frames.
bool TutorialPointer::Follow() {
    GameObject* target = _target.Get();
    // The false result tells LateUpdate to stop following a target that is gone.
    if (!target || target->IsDestroyRequested()) return false;
    Vector2 centre;
    Vector2 size;
    if (_targetCamera && _targetCamera != _uiCamera) {
        // A map element: its world position through the map's camera. A map
        // object has no interface rectangle (and must not be given one: it
        // would move the object), so the hole has the size of an island.
        centre = _targetCamera->WorldToScreenPoint(target->WorldPosition()).XY();
        size = {160, 160};
    } else {
        auto* rect = target->GetComponent<UI::RectTransform>();
        // An interface target without a rectangle cannot be measured, so following ends here too.
        if (!rect) return false;
        const RectF r = rect->WorldRect();
        centre = {r.x + r.width / 2, r.y + r.height / 2};
        size = {r.width, r.height};
    }
    // The measured size is in screen pixels while the mask works in canvas units. At a scale of
    // 1.5, a button 300 pixels wide needs a hole of 200 units. A missing scaler or a scale of 0
    // counts as 1, which also avoids a division by zero.
    const float scale = _canvasScaler && _canvasScaler->ScaleFactor() > 0 ? _canvasScaler->ScaleFactor() : 1.0f;
    UI::RectTransform::Of(GetGameObject())->SetWorldPosition({centre.x, centre.y, 0});
    if (MaskView* mask = _maskView.Get())
        mask->Show(size / scale, _settings.clickableMask, _settings.isImageActive, _settings.isImageClickable,
                   _settings.maskAction);
    return true;
}

void TutorialPointer::LateUpdate() {
    // After one failure the target is not tried again until the next ShowAt sets the flag.
    if (_following && !Follow()) _following = false;
}

Vector2 TutorialPointer::ScreenPosition() const {
    const RectF r = UI::RectTransform::Of(GetGameObject())->WorldRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// Clears the pointer whoever owns it. Registered blockers stay in place and will apply to the next
// target as well.
void TutorialPointer::Hide() {
    GetGameObject()->SetActive(false);
    _following = false;
    if (MaskView* mask = _maskView.Get()) mask->Hide();
    _owner = nullptr;
    _showing = false;
    _target = nullptr;
}

// The form views use: one that has lost the pointer to another caller cannot take it away from
// there.
void TutorialPointer::Hide(const void* owner) {
    if (owner == _owner) Hide();
}

// Several blockers may be held at once, and the pointer stays inactive until the last is gone.
// Registering does not forget the target.
void TutorialPointer::RegisterBlocker(const void* blocker) {
    _blockers.push_back(blocker);
    GetGameObject()->SetActive(false);
}

void TutorialPointer::UnregisterBlocker(const void* blocker) {
    // Removes every entry of this blocker, so one call is enough even if it was registered twice.
    _blockers.erase(std::remove(_blockers.begin(), _blockers.end(), blocker), _blockers.end());
    // If the pointer was hidden while blocked, there is nothing to bring back.
    if (_blockers.empty() && _showing) GetGameObject()->SetActive(true);
}

// ---- the advisor choice ----

TutorialCharacterSelectionPopupRequest::TutorialCharacterSelectionPopupRequest()
    : PopupRequest(typeid(TutorialCharacterSelectionPopup), true, false, true, false, false, HUDRegionType::All) {}

void TutorialCharacterSelectionPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    ToggleableInteractionPopup::Initialize(model, popupViewModel);
    _tutorialManager = popupViewModel ? popupViewModel->Get<TutorialManager>() : nullptr;
}

// The first tap turns interaction off before anything else, so a quick second tap on either card
// is ignored. The choice reaches the manager before the popup closes, which means that whoever
// waits for the closing already finds it stored.
void TutorialCharacterSelectionPopup::Choose(TutorialCharacterType character) {
    if (!Interactable()) return;
    SetInteractable(false);
    if (_tutorialManager) _tutorialManager->ChooseTutorialCharacter(character, true);
    ForceClose();
}

TutorialCharacterSelectionPopup* TutorialCharacterSelectionPopup::Create(GameObject* parent) {
    GameObject* root = UI::Controls::CreateUIObject("TutorialCharacterSelectionPopup", parent);
    // Kept inactive while its parts are put together.
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    root->AddComponent<UI::CanvasGroup>();
    auto* popup = root->AddComponent<TutorialCharacterSelectionPopup>();
    Kit::EnsureArt(parent);
    KorvText* title = nullptr;
    GameObject* window = Kit::Window(root, popup, {760, 520}, BannerGradientType::Blue, &title, nullptr);
    if (title) title->SetLocalizedString(Localization::Key("tutorial_character_select_title"));
    // The choice cannot be dismissed: no close button.
    if (GameObject* close = window->FindChild("CloseButton")) close->SetActive(false);
    Kit::Text(window, "Subtitle", {680, 50}, {0, 165}, TextStyleType::BlackDefault, 26, UI::TextAnchor::MiddleCenter,
              Localization::Key("tutorial_character_select_subtitle"));
    // Builds one card with background, portrait and button. Both cards share this code and differ
    // in name, side, character, label and the member function their button calls.
    const auto card = [&](const char* name, float x, TutorialCharacterType type, const char* label, void (TutorialCharacterSelectionPopup::*handler)()) {
        GameObject* cardObject = Kit::Node(name, window, {300, 330}, {x, -25});
        SpritePtr back = ArtSprite(type == TutorialCharacterType::Female ? "UI/TutorialCardFemale" : "UI/TutorialCardMale");
        auto* frame = cardObject->AddComponent<UI::Image>();
        if (back) frame->SetSprite(back);
        else frame->SetColor(Color(0.85f, 0.93f, 1, 1));
        frame->SetRaycastTarget(false);
        SpritePtr face = ArtSprite(("Characters/" + EnumNames<TutorialCharacterType>::Name(type)).c_str());
        Kit::Icon(cardObject, "Advisor", {220, 220}, {0, 40}, face)->SetPreserveAspect(true);
        KorvButton* button = Kit::Button(cardObject, "ChooseButton", {240, 70}, {0, -120}, ButtonStyleType::RoundedGreen,
                                         Localization::Key(label), 28);
        button->OnClick.Add([popup, handler] { (popup->*handler)(); }, popup);
        return button;
    };
    popup->_female = card("Female", -170, TutorialCharacterType::Female, "tutorial_character_choose_female",
                          &TutorialCharacterSelectionPopup::OnChooseFemaleClicked);
    popup->_male = card("Male", 170, TutorialCharacterType::Male, "tutorial_character_choose_male",
                        &TutorialCharacterSelectionPopup::OnChooseMaleClicked);
    popup->SetButtons({popup->_female.Get(), popup->_male.Get()});
    return popup;
}

// ---- the base view ----

void TutorialViewBase::InitializeBase(Tutorial* tutorial, TutorialDialog* dialog, TutorialPointer* pointer,
                                      PopupManagerView* popupManagerView, WorldMapView* worldMapView,
                                      IslandsManagerView* islandsManagerView, HUDLevelView* hudLevelView) {
    // Binds the view to one tutorial and subscribes it to whatever may change its visibility. The
    // views and the pointers to them may be null; the matching subscriptions are then left out.
    // Anything a derived view needs for its first display has to be set before this call, because
    // the view may appear before it returns.
    _tutorial = tutorial;
    _tutorialBase = tutorial;
    _dialog = dialog;
    _pointer = pointer;
    _popupManagerView = popupManagerView;
    _worldMapView = worldMapView;
    _islandsManagerView = islandsManagerView;
    _hudLevelView = hudLevelView;
    // A new step hides and shows the view as a whole, so the Show methods describe one state each
    // and need no transitions between them.
    _subscriptions.push_back(tutorial->StateChangedEvent.Subscribe([this] { UpdateTutorialVisibility(); }));
    if (popupManagerView) {
        _subscriptions.push_back(popupManagerView->PopupShownEvent.Subscribe([this](Popup* p) { OnPopupShown(p); }));
        _subscriptions.push_back(popupManagerView->PopupHiddenEvent.Subscribe([this](Popup* p) { OnPopupHidden(p); }));
    }
    if (worldMapView) {
        _subscriptions.push_back(
            worldMapView->VisibilityChangedEvent.Subscribe([this](bool v) { OnWorldMapVisibilityChanged(v); }));
        _subscriptions.push_back(
            worldMapView->ShowNewIslandsAnimationPlayingChangedEvent.Subscribe([this](bool) { UpdateTutorialVisibility(); }));
    }
    if (islandsManagerView) {
        _subscriptions.push_back(
            islandsManagerView->IslandChangedEvent.Subscribe([this](BaseIslandView* v) { OnIslandChanged(v); }));
        // Fed in by hand so that the present island is known without waiting for a change.
        OnIslandChanged(islandsManagerView->CurrentIslandView());
    }
    if (hudLevelView)
        _subscriptions.push_back(hudLevelView->IsLevelingUpChangedEvent.Subscribe([this](bool) { UpdateTutorialVisibility(); }));
    // Gives the first display also when there is no islands view to trigger it.
    UpdateTutorialVisibility();
}

// Unbinds the view and makes it ready for another tutorial. Finishing leads here twice, from the
// finished and from the stopped event; the second call finds no tutorial and skips Hide. The same
// check keeps a view that was never bound from hiding the shared dialog while another view is
// using it.
void TutorialViewBase::Deinitialize() {
    // Comes first, as hiding still needs the dialog, the pointer and the island that are cleared
    // below.
    if (_tutorial) Hide();
    _subscriptions.clear();
    _cinematic.Reset();
    _tutorial = nullptr;
    _tutorialBase = nullptr;
    _subscribedIsland = nullptr;
    _dialog = nullptr;
    _pointer = nullptr;
    _popupManagerView = nullptr;
    _worldMapView = nullptr;
    _islandsManagerView = nullptr;
    _hudLevelView = nullptr;
}

// The subscription to the cinematic belongs to one island and is renewed with each change. An
// island view of another kind gives null, for which CanShowOnIsland answers false.
void TutorialViewBase::OnIslandChanged(BaseIslandView* islandView) {
    _cinematic.Reset();
    _subscribedIsland = dynamic_cast<IslandView*>(islandView);
    if (_subscribedIsland)
        _cinematic = _subscribedIsland->CinematicPlayingChangedEvent.Subscribe([this](bool) { UpdateTutorialVisibility(); });
    UpdateTutorialVisibility();
}

// The conditions common to the views: a bound, uncompleted tutorial, no visit to another island
// and no level-up in progress. Derived views call this first and then add their own, which lets
// them rely on a bound tutorial.
bool TutorialViewBase::CanShow() const {
    if (!_tutorial || _tutorial->IsCompleted()) return false;
    if (_tutorial->Islands() && _tutorial->Islands()->IsVisiting()) return false;
    return !(_hudLevelView && _hudLevelView->IsLevelingUp());
}

// The map must be open and done with presenting new islands, so that the two do not compete for
// the player's attention.
bool TutorialViewBase::CanShowOnWorldMap() const {
    return _worldMapView && _worldMapView->IsVisible() && !_worldMapView->IsShowingNewIslands();
}

// Needs the map closed and the player's island without a running cinematic.
bool TutorialViewBase::CanShowOnIsland() const {
    return !(_worldMapView && _worldMapView->IsVisible()) && _subscribedIsland && !_subscribedIsland->CinematicPlaying();
}

// Either place will do: the open map, or an island without a cinematic.
bool TutorialViewBase::CanShowOnIslandAndWorldMap() const {
    return (_worldMapView && _worldMapView->IsVisible()) || (_subscribedIsland && !_subscribedIsland->CinematicPlaying());
}

// Hiding comes first even if the view shows again right away. This releases the camera and the
// pointer of the former step, so a step that needs neither does not inherit them.
void TutorialViewBase::UpdateTutorialVisibility() {
    if (!_tutorial) return;
    Hide();
    if (CanShow()) Show();
}

// Releases all that Show may have taken. The pointer goes only if this view owns it, whereas the
// dialog has no owner and is hidden regardless.
void TutorialViewBase::Hide() {
    ReleaseIslandFocus();
    if (_dialog) _dialog->Hide();
    if (_pointer) _pointer->Hide(this);
}

bool TutorialViewBase::NoPopupShowing() const { return !_popupManagerView || !_popupManagerView->IsShowingPopup(); }
Popup* TutorialViewBase::TopPopup() const { return _popupManagerView ? _popupManagerView->TopPopup() : nullptr; }

// Shows a text in the shared dialog. Whether quitting is offered is asked of the tutorial each
// time and is not up to the calling view.
void TutorialViewBase::Say(TutorialText text, AdvisorPositionType position, bool overlay, bool continueButton,
                           std::function<void()> callback) {
    if (_dialog)
        _dialog->Show(std::move(text), position, overlay, continueButton, _tutorial && _tutorial->CanQuit(),
                      std::move(callback));
}

void TutorialViewBase::Point(GameObject* target, float pointerOffset) {
    if (!_pointer) return;
    TutorialPointer::Settings s;
    // Lets the tap in the hole reach the control itself, so the player performs the real action.
    s.isImageClickable = false;
    s.pointerOffset = pointerOffset;
    _pointer->Show(this, target, s);
}

// Points at an object on the player's island and scrolls the camera to it. Any missing piece, such
// as an object without a view, ends the method without a pointer and without taking the camera.
void TutorialViewBase::FocusOnIsland(const IGridObject* object) {
    BaseIslandView* island = _subscribedIsland;
    if (!island || !object || !island->GetIsometricGridView()) return;
    IsometricGridView::SetTilesHidden(false);
    GridObjectView* view = island->GetIsometricGridView()->GetGridObjectView(object);
    if (!view) return;
    if (_pointer) {
        TutorialPointer::Settings s;
        s.isImageClickable = false;
        // The island reads its taps beneath the interface, as the map does:
        // a shade that caught them would block the object in the hole too.
        s.clickableMask = false;
        _pointer->ShowOnIsland(this, island, view->GetGameObject(), s);
    }
    if (IslandCameraOperatorView* camera = island->CameraOperatorView()) {
        // The request is pushed only while no focus is held, so that the single pop in
        // ReleaseIslandFocus balances it. With input off, the player cannot scroll away from the
        // object.
        if (!_focusedIsland.Get()) camera->PushDisableInputRequest(this);
        _focusedIsland = island;
        camera->ScrollTo(view->GetGameObject(), 0.6f, 0.0f);
    }
}

// Gives camera input back. An island view that no longer exists needs no release, and a second
// call finds no focus and does nothing.
void TutorialViewBase::ReleaseIslandFocus() {
    if (BaseIslandView* island = _focusedIsland.Get())
        if (IslandCameraOperatorView* camera = island->CameraOperatorView()) camera->PopDisableInputRequest(this);
    _focusedIsland = nullptr;
}

void TutorialViewBase::PointOnWorldMap(GameObject* target) {
    if (!_pointer) return;
    TutorialPointer::Settings s;
    s.isImageClickable = false;
    // The map reads its taps beneath the interface: a shade that caught
    // them would block the island in the hole as well.
    s.clickableMask = false;
    _pointer->ShowOnWorldMap(this, target, s);
}

// ---- the first tutorials ----

void CharacterSelectTutorialView::Show() {
    // Uses a popup in place of dialog and pointer. Visibility updates may call this many times
    // while the popup is open, so the method has to recognise its own request.
    if (!_popupManagerView || !_popupManagerView->GetPopupManager()) return;
    PopupManager* popups = _popupManagerView->GetPopupManager();
    if (!_request) _request = std::make_shared<TutorialCharacterSelectionPopupRequest>();
    // One request, asked for again only once it has closed.
    if (_requested) return;
    // Set before the request is made, because an opening popup can lead straight back into this
    // method.
    _requested = true;
    _closed = popups->PopupClosedEvent.Subscribe([this](PopupRequestPtr closed, bool) {
        // The event reports every popup that closes; those of others are ignored. Once its own has
        // closed, the view may ask again, which it does if the tutorial is still unfinished at the
        // next update.
        if (closed != _request) return;
        _requested = false;
        _closed.Reset();
    });
    popups->RequestInActiveSequence(_request);
}

bool StartTutorialView::CanShow() const { return TutorialViewBase::CanShow() && NoPopupShowing() && CanShowOnIsland(); }

void StartTutorialView::Show() {
    StartTutorial* t = TypedTutorial();
    TutorialText text;
    switch (t->State()) {
        case StartTutorial::TutorialState::None: return;
        case StartTutorial::TutorialState::WelcomeText: text = Localization::Key("tutorial.welcome_to_island"); break;
        case StartTutorial::TutorialState::IntroductionText: {
            // Only Male introduces himself as john; Female and Unknown both use jane.
            const char* name = _dialog && _dialog->GetTutorialCharacterType() == TutorialCharacterType::Male ? "john" : "jane";
            text = Localization::Format(Localization::Key("tutorial_introduction"), {Localization::Key(name)});
            break;
        }
        case StartTutorial::TutorialState::BuildCityText: text = Localization::Key("tutorial.build_city_and_flourish"); break;
    }
    // Continue reports the text as shown to the tutorial. The tutorial is owned by the manager, so
    // the pointer captured here outlives the dialog's step.
    Say(text, AdvisorPositionType::Right, true, true, [t] { t->TextShown(); });
}

void BuildingTutorialView::Initialize(BuildTutorial* tutorial, TutorialDialog* dialog, TutorialPointer* pointer,
                                      PopupManagerView* popupManagerView, WorldMapView* worldMapView,
                                      IslandsManagerView* islandsManagerView, HUDLevelView* hudLevelView,
                                      GameObject* shopButton) {
    // Set before the base is initialised, since that may show the first step at once and point at
    // this button.
    _shopButton = shopButton;
    TutorialView<BuildTutorial>::Initialize(tutorial, dialog, pointer, popupManagerView, worldMapView,
                                            islandsManagerView, hudLevelView);
}

// Lets go of the shop and gives back the scrolling that ShopOpened took away. Called when the shop
// closes, when another one opens and when the tutorial ends, so the list cannot stay locked after
// any of these.
void BuildingTutorialView::ForgetShop() {
    _tabChanged.Reset();
    _shopTweener.Reset();
    _waitingForOpen = false;
    if (ShopPopup* shop = _shopPopup.Get())
        if (auto* content = shop->Content(ShopMenuTab())) content->ToggleScrolling(true);
    _shopPopup = nullptr;
}

void BuildingTutorialView::Deinitialize() {
    // Runs first, so scrolling returns even if the tutorial ends while the shop is still open.
    ForgetShop();
    TutorialView<BuildTutorial>::Deinitialize();
}

// Each step has its own place: opening the shop needs a screen without popups, while choosing the
// tab and the building need the shop on top. A building's popup over the shop therefore hides the
// pointer.
bool BuildingTutorialView::CanShow() const {
    if (!TutorialViewBase::CanShow() || !CanShowOnIsland()) return false;
    Popup* top = TopPopup();
    switch (TypedTutorial()->State()) {
        case BuildTutorial::TutorialState::None: return false;
        case BuildTutorial::TutorialState::OpenShop: return NoPopupShowing();
        case BuildTutorial::TutorialState::SelectTab:
        case BuildTutorial::TutorialState::SelectBuilding: return dynamic_cast<ShopPopup*>(top) != nullptr;
        case BuildTutorial::TutorialState::ConfirmBuilding:
        case BuildTutorial::TutorialState::ConfirmBuild: return false;  // the popups guide the player
    }
    return false;
}

// Finds the entry to point at in this tutorial's tab. The optional output receives its properties;
// when nothing is found it stays untouched, which is why callers start it as null.
GameObject* BuildingTutorialView::FirstVisibleCashBuilding(const BuildingProperties** properties) const {
    ShopPopup* shop = _shopPopup.Get();
    auto* content = shop ? shop->Content(ShopMenuTab()) : nullptr;
    BuildingShopItemView* view = content ? content->GetFirstVisibleCashBuildingElement() : nullptr;
    if (!view) return nullptr;
    if (properties) *properties = view->BuildingProperties().get();
    return view->MaskArea();
}

// Only the first step speaks; the steps inside the shop use the pointer alone.
void BuildingTutorialView::Show() {
    switch (TypedTutorial()->State()) {
        case BuildTutorial::TutorialState::OpenShop:
            Say(Text(), AdvisorPositionType::Right, false, false);
            Point(_shopButton.Get());
            break;
        case BuildTutorial::TutorialState::SelectTab:
            if (ShopPopup* shop = _shopPopup.Get()) Point(shop->GetTutorialTabTarget(ShopMenuTab()));
            break;
        case BuildTutorial::TutorialState::SelectBuilding:
            // Nothing to point at leaves the step without a pointer.
            if (GameObject* target = FirstVisibleCashBuilding(nullptr)) Point(target);
            break;
        default: break;
    }
}

// Takes note of a shop as it opens. The former shop is forgotten first, which frees its
// subscription and scrolling, and the pointer leaves the shop button before the next step is
// worked out.
void BuildingTutorialView::OnPopupShown(Popup* popup) {
    if (auto* shop = dynamic_cast<ShopPopup*>(popup)) {
        ForgetShop();
        _shopPopup = shop;
        if (_pointer) _pointer->Hide(this);
        ShopOpened();
    }
    TutorialViewBase::OnPopupShown(popup);
}

// Tells the tutorial whether the shop opened on the tab it needs. On the right tab the first
// building offered for cash is handed over; on a wrong one the view waits for the player to change
// tabs.
void BuildingTutorialView::ShopOpened() {
    ShopPopup* shop = _shopPopup.Get();
    if (!shop || !TypedTutorial()) return;
    if (shop->LastOpenedTab() == ShopMenuTab()) {
        if (auto* content = shop->Content(ShopMenuTab())) {
            // Scrolled to the top and then locked, so the building pointed at stays in sight and
            // in place.
            content->ScrollToElement(0);
            content->ToggleScrolling(false);
        }
        const BuildingProperties* first = nullptr;
        FirstVisibleCashBuilding(&first);
        TypedTutorial()->ShopPopupCorrectTabOpened(first);
        return;
    }
    TypedTutorial()->ShopPopupWrongTabOpened();
    // Keeps listening through further wrong tabs; OnTabChanged ends it at the right one.
    _tabChanged = shop->TabChangedEvent().Subscribe([this](ShopMenuTabs tab) { OnTabChanged(tab); });
}

void BuildingTutorialView::OnTabChanged(ShopMenuTabs tab) {
    if (!TypedTutorial()) return;
    if (tab != ShopMenuTab()) {
        TypedTutorial()->ShopPopupWrongTabOpened();
        return;
    }
    // The search for the tab is over, so later changes are no longer reported.
    _tabChanged.Reset();
    const BuildingProperties* first = nullptr;
    FirstVisibleCashBuilding(&first);
    TypedTutorial()->ShopPopupCorrectTabOpened(first);
}

// Closing the shop itself forgets it. Closing a building's popup over the open shop means the
// player came back without going on, so the shop step is worked out again from the open tab.
void BuildingTutorialView::OnPopupHidden(Popup* popup) {
    if (_shopPopup.Get()) {
        if (popup == _shopPopup.Get()) ForgetShop();
        else if (dynamic_cast<BuildingPopup*>(popup)) ShopOpened();
    }
    TutorialViewBase::OnPopupHidden(popup);
}

template <>
TutorialText BuildResidentialTutorialView::Text() const { return Localization::Key("tutorial.first_residential_building"); }
template <>
TutorialText BuildCommercialTutorialView::Text() const { return Localization::Key("tutorial_build_commercial"); }
template <>
TutorialText BuildCommunityTutorialView::Text() const {
    return Localization::Key("tutorial.community_building_attract_citizens_town");
}

// ---- construction, upgrades, the warehouse, conversion and expansions ----

bool FinishConstructionTutorialView::CanShow() const {
    return TutorialViewBase::CanShow() && NoPopupShowing() && CanShowOnIsland();
}

void FinishConstructionTutorialView::Show() {
    FinishConstructionTutorial* tutorial = TypedTutorial();
    // The other states belong to moments when the player has nothing to tap.
    if (tutorial->State() != FinishConstructionTutorial::TutorialState::TapBuilding) return;
    Say(Localization::Key("tutorial_finish_construction_text"), AdvisorPositionType::Right, false, false);
    FocusOnIsland(tutorial->HeldBuilding());
}

void UpgradeBuildingTutorialView::SetBuildingPopup(BuildingPopup* popup) { _buildingPopup = popup; }

// Each state needs a different screen: the island without popups for opening the building, and the
// building's popup on top for the upgrade. The reward text passes on the common conditions alone.
bool UpgradeBuildingTutorialView::CanShow() const {
    if (!TutorialViewBase::CanShow()) return false;
    switch (TypedTutorial()->State()) {
        case UpgradeBuildingTutorial::TutorialState::OpenBuilding: return NoPopupShowing() && CanShowOnIsland();
        case UpgradeBuildingTutorial::TutorialState::UpgradeBuilding:
            return _buildingPopup.Get() && dynamic_cast<BuildingPopup*>(TopPopup()) != nullptr;
        default: return true;
    }
}

void UpgradeBuildingTutorialView::Show() {
    UpgradeBuildingTutorial* tutorial = TypedTutorial();
    using S = UpgradeBuildingTutorial::TutorialState;
    switch (tutorial->State()) {
        case S::OpenBuilding:
            Say(Localization::Key("tutorial_upgrade_building_lets_upgrade"), AdvisorPositionType::Right, false, false);
            FocusOnIsland(tutorial->HeldBuilding());
            break;
        case S::UpgradeBuilding: {
            // The left advisor's bubble covers the popup's lower left; read
            // from the right the prices stand there, and the advisor speaks
            // from the top right instead, over the picture.
            AdvisorPositionType side = AdvisorPositionType::Left;
            if (KorvButton* button = _buildingPopup.Get()->UpgradeButtonMaskTransform()) {
                Point(button->GetGameObject(), 85);
                const RectF at = UI::RectTransform::Of(button->GetGameObject())->WorldRect();
                // On a 1280 wide screen the limit is 640 + 40 = 680. A button whose right edge is
                // at 600 moves the advisor to the top right; one ending at 900 keeps it at the
                // left.
                if (at.x + at.width < Screen::Width() / 2.0f + 40) side = AdvisorPositionType::TopRight;
            }
            Say(Localization::Key("tutorial_upgrade_building_pay"), side, false, false);
            break;
        }
        case S::RewardText:
            // Here continue ends the tutorial; there is no further state to move to.
            Say(Localization::Key("tutorial_upgrade_building_reward"), AdvisorPositionType::Left, true, true,
                [tutorial] { tutorial->Finish(); });
            break;
        case S::None: break;
    }
}

void WarehouseTutorialView::SetWarehouseButton(HUDWarehouseButton* button) { _warehouseButton = button; }

// Needs the map closed and no popup open, but does not ask for a loaded island as CanShowOnIsland
// does, since the step points at a HUD button.
bool WarehouseTutorialView::CanShow() const {
    return TutorialViewBase::CanShow() && NoPopupShowing() && !(_worldMapView && _worldMapView->IsVisible());
}

void WarehouseTutorialView::Show() {
    if (TypedTutorial()->State() != WarehouseTutorial::TutorialState::OpenDialog) return;
    Say(Localization::Key("tutorial.buildingwarehouse_new_building"), AdvisorPositionType::Left, false, false);
    if (HUDWarehouseButton* button = _warehouseButton.Get()) {
        if (UI::RectTransform* mask = button->MaskTransform()) Point(mask->GetGameObject());
        // The badge marks the button together with the pointer; the popup handlers below take it
        // away.
        button->SetFirstTimeBadgeShown(true);
    }
}

void WarehouseTutorialView::OnPopupShown(Popup* popup) {
    if (dynamic_cast<BuildingWarehousePopup*>(popup) && _warehouseButton.Get())
        _warehouseButton.Get()->SetFirstTimeBadgeShown(false);
    TutorialViewBase::OnPopupShown(popup);
}

void WarehouseTutorialView::OnPopupHidden(Popup* popup) {
    if (dynamic_cast<BuildingWarehousePopup*>(popup)) {
        if (_warehouseButton.Get()) _warehouseButton.Get()->SetFirstTimeBadgeShown(false);
        // Opening and closing the warehouse in any way is the lesson.
        if (WarehouseTutorial* tutorial = TypedTutorial()) {
            tutorial->Finish();
            // Finish unbinds this view through the manager's events, so the base handler has
            // nothing left to update.
            return;
        }
    }
    TutorialViewBase::OnPopupHidden(popup);
}

// Has to be called before the view is initialised, because the first display may already need
// these objects.
void BigWarehouseTutorialView::SetScene(HUDWarehouseButton* button, BuildingPopup* buildingPopup,
                                        BuildingWarehousePopup* warehousePopup) {
    _warehouseButton = button;
    _buildingPopup = buildingPopup;
    _buildingWarehousePopup = warehousePopup;
}

// The states follow the player from the island to the building's popup and on to the warehouse
// popup, and each asks for its own popup on top. The remaining ones, among them the intro texts,
// wait until no popup is open.
bool BigWarehouseTutorialView::CanShow() const {
    if (!TutorialViewBase::CanShow() || !CanShowOnIsland()) return false;
    using S = BigWarehouseTutorial::TutorialState;
    switch (TypedTutorial()->State()) {
        case S::BuildingOpened: return dynamic_cast<BuildingPopup*>(TopPopup()) != nullptr;
        case S::WarehouseOpened1:
        case S::WarehouseOpened2:
        case S::FinishText: return dynamic_cast<BuildingWarehousePopup*>(TopPopup()) != nullptr;
        default: return NoPopupShowing();
    }
}

void BigWarehouseTutorialView::OnContinueClicked() {
    // Removed before the tutorial moves on, so the new state can put up a pointer of its own.
    if (_pointer) _pointer->Hide(this);
    if (BigWarehouseTutorial* tutorial = TypedTutorial()) tutorial->TextDismissed();
}

void BigWarehouseTutorialView::Show() {
    BigWarehouseTutorial* tutorial = TypedTutorial();
    using S = BigWarehouseTutorial::TutorialState;
    const auto next = [this] { OnContinueClicked(); };
    const auto pointAtWarehouseButton = [this] {
        if (HUDWarehouseButton* button = _warehouseButton.Get())
            if (UI::RectTransform* mask = button->MaskTransform()) Point(mask->GetGameObject());
    };
    // Texts with continue advance through the shared handler, while OpenBuilding and OpenWarehouse
    // have no text and wait for the player's tap on the target.
    switch (tutorial->State()) {
        case S::IntroText1: Say(Localization::Key("tutorial.warehouse_1"), AdvisorPositionType::Right, true, true, next); break;
        case S::IntroText2: Say(Localization::Key("tutorial.warehouse_2"), AdvisorPositionType::Right, true, true, next); break;
        case S::OpenBuilding: FocusOnIsland(tutorial->HeldBuilding()); break;
        case S::BuildingOpened: {
            // The right advisor's bubble covers the popup's lower right,
            // where the store button stands when the popup reads from the
            // right; the left advisor speaks then.
            AdvisorPositionType side = AdvisorPositionType::Right;
            if (BuildingPopup* popup = _buildingPopup.Get())
                if (KorvButton* button = popup->WarehouseButtonMaskTransform()) {
                    Point(button->GetGameObject());
                    const RectF at = UI::RectTransform::Of(button->GetGameObject())->WorldRect();
                    // On a 1280 wide screen a button starting at 700 lies in the right half, so
                    // the left advisor speaks; one starting at 300 leaves the right advisor in
                    // place.
                    if (at.x > Screen::Width() / 2.0f) side = AdvisorPositionType::Left;
                }
            Say(Localization::Key("tutorial.warehouse_3"), side, false, true, next);
            break;
        }
        case S::OpenWarehouse: pointAtWarehouseButton(); break;
        case S::WarehouseOpened1:
            Say(Localization::Key("tutorial.warehouse_4"), AdvisorPositionType::Right, true, true, next);
            break;
        case S::WarehouseOpened2:
            // No slot left to buy: the text still shows.
            if (BuildingWarehousePopup* popup = _buildingWarehousePopup.Get())
                if (BuildingWarehouseItemView* slot = popup->ScrollToAndGetEmptySlot()) Point(slot->MaskTransform());
            Say(Localization::Key("tutorial.warehouse_5"), AdvisorPositionType::Left, false, true, next);
            break;
        case S::FinishText:
            if (_pointer) _pointer->Hide(this);
            Say(Localization::Key("tutorial.warehouse_6"), AdvisorPositionType::Left, false, true, next);
            break;
        case S::None: break;
    }
}

// The explanation of the buttons needs a commercial building's popup on top, as another building's
// popup would not match the text. The other states wait for a free island view.
bool CurrencyConversionTutorialView::CanShow() const {
    if (!TutorialViewBase::CanShow() || !CanShowOnIsland()) return false;
    if (TypedTutorial()->State() != CurrencyConversionTutorial::TutorialState::ShowButtons) return NoPopupShowing();
    auto* popup = dynamic_cast<BuildingPopup*>(TopPopup());
    return popup && dynamic_cast<const CommercialBuilding*>(popup->Building().get()) != nullptr;
}

void CurrencyConversionTutorialView::Show() {
    CurrencyConversionTutorial* tutorial = TypedTutorial();
    using S = CurrencyConversionTutorial::TutorialState;
    const auto next = [tutorial] { tutorial->TextDismissed(); };
    switch (tutorial->State()) {
        case S::IntroText:
            Say(Localization::Key("tutorial_currency_conversion_unlocked"), AdvisorPositionType::Right, true, true, next);
            break;
        case S::OpenBuilding:
            // The pointer and camera go to the building the tutorial has picked, and the text has
            // no continue button: the player has to tap the building to go on.
            FocusOnIsland(tutorial->HeldBuilding());
            Say(Localization::Key("tutorial_currency_conversion_click_building"), AdvisorPositionType::Right, false,
                false);
            break;
        case S::ShowButtons:
            Say(Localization::Key("tutorial_currency_conversion_popup_explanation"), AdvisorPositionType::Right, false,
                true, next);
            break;
        case S::None: break;
    }
}

void ExpansionTutorialView::SetBuyExpansionPopup(BuyExpansionPopup* popup) { _buyExpansionPopup = popup; }

// Buying happens inside the expansion popup, so that state alone asks for it on top; the others
// need the island free of popups.
bool ExpansionTutorialView::CanShow() const {
    if (!TutorialViewBase::CanShow() || !CanShowOnIsland()) return false;
    if (TypedTutorial()->State() == ExpansionTutorial::TutorialState::BuyExpansion)
        return dynamic_cast<BuyExpansionPopup*>(TopPopup()) != nullptr;
    return NoPopupShowing();
}

void ExpansionTutorialView::Show() {
    ExpansionTutorial* tutorial = TypedTutorial();
    using S = ExpansionTutorial::TutorialState;
    const auto next = [tutorial] { tutorial->TextDismissed(); };
    // The intro texts and the closing one differ by key only, so they share position, shade and
    // continue handling.
    const auto text = [&](const char* key) { Say(Localization::Key(key), AdvisorPositionType::Right, true, true, next); };
    switch (tutorial->State()) {
        case S::IntroText1: text("tutorial.expansion_1"); break;
        case S::IntroText2: text("tutorial.expansion_2"); break;
        case S::IntroText3: text("tutorial.show_you"); break;
        case S::IntroText4: text("tutorial.expansion_3"); break;
        case S::OpenExpansion:
            // Points at the sign that sells the block. If the tutorial has no block at the moment,
            // the step shows nothing.
            if (ExpansionBlock* block = tutorial->GetExpansionBlock()) FocusOnIsland(block->BuySign());
            break;
        case S::BuyExpansion: {
            auto* popup = dynamic_cast<BuyExpansionPopup*>(TopPopup());
            // The popup actually on top is preferred, and the one set beforehand serves if none is
            // found there.
            if (!popup) popup = _buyExpansionPopup.Get();
            if (popup && popup->BuyWithGoldMaskTransform()) Point(popup->BuyWithGoldMaskTransform()->GetGameObject());
            break;
        }
        case S::FinishText: text("tutorial.well_done"); break;
        case S::None: break;
    }
}

bool BuildRoadTutorialView::CanShow() const { return TutorialViewBase::CanShow() && CanShowOnIsland() && NoPopupShowing(); }

// There is a single step, so no state is asked: the text and the pointer at the roads button stay
// until the tutorial ends.
void BuildRoadTutorialView::Show() {
    Say(Localization::Key("tutorial_build_road"), AdvisorPositionType::Right, false, false);
    Point(_roadsButton.Get());
}

// ---- the world map ----

bool WorldMapStartTutorialView::CanShow() const {
    return TutorialViewBase::CanShow() && NoPopupShowing() && CanShowOnWorldMap();
}

void WorldMapStartTutorialView::Show() {
    WorldMapStartTutorial* t = TypedTutorial();
    if (t->State() == WorldMapStartTutorial::TutorialState::None) return;
    // Any state other than the first text and None gets the airship text, so a new state would
    // need its own case here.
    const char* key = t->State() == WorldMapStartTutorial::TutorialState::UnlockNewIslandsText
                          ? "tutorial_unlock_new_islands_here"
                          : "tutorial_send_airship";
    Say(Localization::Key(key), AdvisorPositionType::Right, true, true, [t] { t->TextShown(); });
}

// Unlike the first map tutorial, these texts are spoken back on the island, with the map closed.
bool WorldMapWrapUpTutorialView::CanShow() const {
    return TutorialViewBase::CanShow() && NoPopupShowing() && CanShowOnIsland();
}

void WorldMapWrapUpTutorialView::Show() {
    WorldMapWrapUpTutorial* t = TypedTutorial();
    if (t->State() == WorldMapWrapUpTutorial::TutorialState::None) return;
    const char* key = t->State() == WorldMapWrapUpTutorial::TutorialState::BuildMoreText ? "tutorial_build_more"
                                                                                        : "tutorial_unlock_more_islands";
    Say(Localization::Key(key), AdvisorPositionType::Right, true, true, [t] { t->TextShown(); });
}

void WorldMapUnlockIslandTutorialView::SetIslandPopup(IslandPopup* islandPopup) { _islandPopup = islandPopup; }

// Three steps on three screens: the open map, the island's own popup, and an island from which the
// player has to find the way back to the map. The popup is compared by identity, so another popup
// on top hides the step.
bool WorldMapUnlockIslandTutorialView::CanShow() const {
    if (!TutorialViewBase::CanShow()) return false;
    switch (TypedTutorial()->State()) {
        case WorldMapUnlockIslandTutorial::TutorialState::OpenIslandPopup: return NoPopupShowing() && CanShowOnWorldMap();
        case WorldMapUnlockIslandTutorial::TutorialState::PressUnlockIsland:
            return _islandPopup.Get() && TopPopup() == _islandPopup.Get();
        case WorldMapUnlockIslandTutorial::TutorialState::ReturnToWorldMap:
            return NoPopupShowing() && !(_worldMapView && _worldMapView->IsVisible()) && _subscribedIsland &&
                   !_subscribedIsland->CinematicPlaying();
        default: return false;
    }
}

void WorldMapUnlockIslandTutorialView::Show() {
    const auto island = static_cast<IslandId>(WorldMapUnlockIslandTutorial::UnlockIslandId);
    WorldMapIslandView* mapIsland = _worldMapView ? _worldMapView->GetWorldMapIsland(island) : nullptr;
    // All steps depend on the island's view on the map, even the one pointing at the HUD button;
    // without it none of them shows anything.
    if (!mapIsland) return;
    switch (TypedTutorial()->State()) {
        case WorldMapUnlockIslandTutorial::TutorialState::OpenIslandPopup:
            PointOnWorldMap(mapIsland->GetGameObject());
            // Only a shown island can be tapped: the map keeps its input
            // while the island is still hidden, so the player is never locked.
            if (mapIsland->IsVisible()) FocusIsland(*_worldMapView, island);
            break;
        case WorldMapUnlockIslandTutorial::TutorialState::PressUnlockIsland:
            if (IslandPopup* popup = _islandPopup.Get()) Point(popup->UnlockTutorialMask());
            break;
        case WorldMapUnlockIslandTutorial::TutorialState::ReturnToWorldMap: Point(_hudMapButton.Get()); break;
        default: break;
    }
}

void WorldMapUnlockIslandTutorialView::Hide() { TutorialViewBase::Hide(); }

// Replaces travel time and costs in the popup of the tutorial's island; popups of other islands
// keep their own values. This happens before the base handler runs.
void WorldMapUnlockIslandTutorialView::OnPopupShown(Popup* popup) {
    IslandPopup* islandPopup = dynamic_cast<IslandPopup*>(popup);
    if (islandPopup && islandPopup->GetIslandId() == static_cast<IslandId>(WorldMapUnlockIslandTutorial::UnlockIslandId))
        islandPopup->TutorialOverrideData(static_cast<int>(WorldMapUnlockIslandTutorial::OverrideTravelDuration),
                                          WorldMapUnlockIslandTutorial::OverrideCashCost,
                                          WorldMapUnlockIslandTutorial::OverrideGoldCost);
    TutorialViewBase::OnPopupShown(popup);
}

// ---- uncollected quests ----

void UncollectedQuestsTutorialView::SetQuestPopup(QuestPopup* questPopup) { _questPopup = questPopup; }

// The scrolling step passes whatever popup is open, because it only waits for the list to arrive.
// Collecting needs the quest popup itself on top.
bool UncollectedQuestsTutorialView::CanShow() const {
    if (!TutorialViewBase::CanShow() || !CanShowOnIsland()) return false;
    switch (TypedTutorial()->State()) {
        case UncollectedQuestsTutorial::TutorialState::OpenQuestsPopup: return NoPopupShowing();
        case UncollectedQuestsTutorial::TutorialState::ScrollingToItem: return true;
        case UncollectedQuestsTutorial::TutorialState::CollectQuest:
            return _questPopup.Get() && TopPopup() == _questPopup.Get();
        default: return false;
    }
}

AdvisorPositionType UncollectedQuestsTutorialView::GetAdvisorPosition() const {
    QuestPopup* popup = _questPopup.Get();
    OngoingQuestsManager* quests = TypedTutorial()->OngoingQuests();
    if (!popup || !quests) return AdvisorPositionType::Left;
    const int count = static_cast<int>(quests->OngoingQuests().size());
    // Of 6 quests, index 3 is below 4 and puts the advisor at the right, while index 4 or 5, the
    // last two rows, puts it at the left.
    return popup->FirstCollectableQuestIndex() < count - 2 ? AdvisorPositionType::Right : AdvisorPositionType::Left;
}

void UncollectedQuestsTutorialView::Show() {
    UncollectedQuestsTutorial* t = TypedTutorial();
    switch (t->State()) {
        case UncollectedQuestsTutorial::TutorialState::OpenQuestsPopup:
            Say(Localization::Key("tutorial_uncollectedachievement_openpopup"), AdvisorPositionType::Right, false, false);
            Point(_ongoingQuestButton.Get());
            break;
        case UncollectedQuestsTutorial::TutorialState::ScrollingToItem:
            Say(Localization::Key("tutorial_uncollectedquests_waitforscroll"), GetAdvisorPosition(), true, false);
            // The item can be found only after the list has come to rest, so the view waits for
            // that event, keeps the item for the next step and tells the tutorial whether there
            // was one.
            if (QuestPopup* popup = _questPopup.Get())
                _scrolled = popup->ScrolledToItemEvent.Subscribe([this, t](int) {
                    QuestPopup* p = _questPopup.Get();
                    _questItem = p ? p->GetFirstCollectableQuestItem() : nullptr;
                    t->PopupScrolledToItem(_questItem.Get() != nullptr);
                });
            break;
        case UncollectedQuestsTutorial::TutorialState::CollectQuest:
            Say(Localization::Key("tutorial_uncollectedachievement_collectreward"), GetAdvisorPosition(), false, false);
            if (QuestItemView* item = _questItem.Get()) Point(item->GetGameObject());
            break;
        default: break;
    }
}

// Ends the wait for the scrolling as well. Each Show that needs it subscribes again, so no more
// than one subscription is held.
void UncollectedQuestsTutorialView::Hide() {
    _scrolled.Reset();
    TutorialViewBase::Hide();
}

// ---- the new-island pointer ----

void WorldMapNewIslandTutorialView::Initialize(WorldMap* worldMap, WorldMapView* worldMapView,
                                               PopupManagerView* popupManagerView, TutorialPointer* tutorialPointer) {
    // Clears an earlier binding, so the method may be called again with other objects.
    Deinitialize();
    _worldMap = worldMap;
    _worldMapView = worldMapView;
    _popupManagerView = popupManagerView;
    _tutorialPointer = tutorialPointer;
    if (!worldMap) return;
    _newIsland = worldMap->NewIslandUnlockedEvent.Subscribe([this](IslandId id) {
        // The event also reports that there is no new island any more; None then takes the pointer
        // away.
        if (id == IslandId::None) Stop();
        else Begin(static_cast<std::int32_t>(id));
    });
    // After the map view's own reaction (its zoom), so the focus is the
    // last camera command.
    if (worldMapView)
        _visibility = worldMapView->VisibilityChangedEvent.Subscribe([this](bool visible) {
            // Closing the map ends the pointer. Opening it asks the world map afresh, since the
            // new island may have changed in the meantime.
            if (!visible) {
                Stop();
                return;
            }
            const IslandId id = _worldMap->NewlyUnlockedIslandId();
            if (id == IslandId::None) Stop();
            else Begin(static_cast<std::int32_t>(id));
        });
    // Covers an island that was unlocked before this view was bound and whose event has therefore
    // passed.
    if (worldMap->NewlyUnlockedIslandId() != IslandId::None)
        Begin(static_cast<std::int32_t>(worldMap->NewlyUnlockedIslandId()));
}

// Starts pointing at one island. Stop clears a former island first, so two unlocks in a row leave
// just the later one marked.
void WorldMapNewIslandTutorialView::Begin(std::int32_t island) {
    Stop();
    WorldMapIslandView* view = _worldMapView ? _worldMapView->GetWorldMapIsland(static_cast<IslandId>(island)) : nullptr;
    if (!view) return;
    _worldMapIsland = view;
    ToggleMask();
    if (_popupManagerView) {
        // Popups opening or closing change what should be pointed at, so the target is worked out
        // again each time.
        _shown = _popupManagerView->PopupShownEvent.Subscribe([this](Popup*) { ToggleMask(); });
        _hidden = _popupManagerView->PopupHiddenEvent.Subscribe([this](Popup*) { ToggleMask(); });
    }
}

// Picks the target from what is on screen: the enter button's area if an island's popup is on top,
// the island itself if the map is free of popups, and nothing otherwise. The pointer is shown
// under this view's own name, so Hide cannot remove one belonging to a tutorial.
void WorldMapNewIslandTutorialView::ToggleMask() {
    if (!_tutorialPointer) return;
    const bool mapVisible = _worldMapView && _worldMapView->IsVisible();
    Popup* top = _popupManagerView ? _popupManagerView->TopPopup() : nullptr;
    // Taps on the map reach it through the hole's shade too: the player
    // may look around before opening the new island.
    TutorialPointer::Settings s;
    s.isImageClickable = false;
    s.clickableMask = false;
    if (auto* popup = dynamic_cast<IslandPopup*>(top); mapVisible && popup) {
        _tutorialPointer->Show(this, popup->EnterTutorialMask(), s);
    } else if (mapVisible && !(_popupManagerView && _popupManagerView->IsShowingPopup()) && _worldMapIsland.Get()) {
        _tutorialPointer->ShowOnWorldMap(this, _worldMapIsland.Get()->GetGameObject(), s);
    } else {
        _tutorialPointer->Hide(this);
    }
}

// Ends the pointing but keeps listening for new islands; Deinitialize ends that too.
void WorldMapNewIslandTutorialView::Stop() {
    _shown.Reset();
    _hidden.Reset();
    _worldMapIsland = nullptr;
    if (_tutorialPointer) _tutorialPointer->Hide(this);
}

void WorldMapNewIslandTutorialView::Deinitialize() {
    _newIsland.Reset();
    _visibility.Reset();
    Stop();
}

// ---- the manager's view ----

// ---- chests and the wheel of fortune ----

void TreasureChestTutorialView::ForgetShop() {
    // Drops the tab subscription together with the shop it belongs to.
    _tabChanged.Reset();
    _shopPopup = nullptr;
}

void TreasureChestTutorialView::Deinitialize() {
    ForgetShop();
    TutorialView<TreasureChestTutorial>::Deinitialize();
}

// The introduction can be given in two places, on the island or over an open shop. Later steps
// take place inside the shop and hide as soon as something else is on top.
bool TreasureChestTutorialView::CanShow() const {
    if (!TutorialViewBase::CanShow() || !CanShowOnIsland()) return false;
    const bool shopOnTop = dynamic_cast<ShopPopup*>(TopPopup()) != nullptr;
    switch (TypedTutorial()->State()) {
        case TreasureChestTutorial::TutorialState::None: return false;
        case TreasureChestTutorial::TutorialState::Intro: return NoPopupShowing() || shopOnTop;
        default: return shopOnTop;
    }
}

// Looks up the item for the chest type the tutorial is about; wooden chests have their own slot,
// all others are found by type. A closed shop, an unknown type or a missing item is logged and
// gives null.
GameObject* TreasureChestTutorialView::GetOpenableChestMaskArea() const {
    const std::optional<TreasureChestType> type = TypedTutorial() ? TypedTutorial()->ChestType() : std::nullopt;
    ShopPopup* shop = _shopPopup.Get();
    GameObject* root = shop ? shop->ExternalContent(ShopMenuTabs::Chests) : nullptr;
    auto* content = root ? root->GetComponentInChildren<ChestsShopContent>(true) : nullptr;
    if (type && content) {
        ChestShopItemView* item = nullptr;
        if (*type == TreasureChestType::Wooden) item = content->WoodenItem();
        else item = content->PaidItem(*type);
        if (item) return item->GetGameObject();
    }
    Log::Error("No openable chest could be found.");
    return nullptr;
}

void TreasureChestTutorialView::OnContinueClicked() {
    if (TypedTutorial()) TypedTutorial()->Finish();
}

void TreasureChestTutorialView::Show() {
    using S = TreasureChestTutorial::TutorialState;
    switch (TypedTutorial()->State()) {
        case S::Intro:
            // If the shop was already open when the tutorial began, no opening event will come.
            // The text then offers continue, and that takes over the event's part by calling
            // ShopPopupOpened.
            if (dynamic_cast<ShopPopup*>(TopPopup())) {
                Say(Localization::Key(OpenShopPopupDialogKey()), AdvisorPositionType::Right, true, true,
                    [this] { ShopPopupOpened(); });
            } else {
                Say(Localization::Key(OpenShopPopupDialogKey()), AdvisorPositionType::Right, false, false);
                Point(_shopButton.Get());
            }
            break;
        case S::OpenChestTab:
            Say(Localization::Key(OpenChestTabDialogKey()), AdvisorPositionType::Right, false, false);
            if (ShopPopup* shop = _shopPopup.Get()) Point(shop->GetTutorialTabTarget(ShopMenuTabs::Chests));
            break;
        case S::OpenChest:
            Say(Localization::Key(OpenChestDialogKey()), OpenChestDialogAdvisorPosition(), false, true,
                [this] { OnContinueClicked(); });
            // A missing chest leaves the step without a pointer; continue still ends it.
            if (GameObject* chest = GetOpenableChestMaskArea()) ShowOpenChestTutorialPointer(chest);
            break;
        case S::None: break;
    }
}

// Forgets a former shop before keeping the new one, then takes the pointer off the shop button and
// reports the tab.
void TreasureChestTutorialView::OnPopupShown(Popup* popup) {
    if (auto* shop = dynamic_cast<ShopPopup*>(popup)) {
        ForgetShop();
        _shopPopup = shop;
        if (_pointer) _pointer->Hide(this);
        ShopPopupOpened();
    }
    TutorialViewBase::OnPopupShown(popup);
}

void TreasureChestTutorialView::OnPopupHidden(Popup* popup) {
    if (popup && popup == _shopPopup.Get()) ForgetShop();
    TutorialViewBase::OnPopupHidden(popup);
}

void TreasureChestTutorialView::ShopPopupOpened() {
    ShopPopup* shop = _shopPopup.Get();
    // On the path through the introduction's continue button no shop has been noted yet, so the
    // top popup is used.
    if (!shop) shop = dynamic_cast<ShopPopup*>(TopPopup());
    if (!shop || !TypedTutorial()) return;
    _shopPopup = shop;
    const bool chests = shop->LastOpenedTab() == ShopMenuTabs::Chests;
    // Tells the tutorial whether the chest tab is already open, which decides whether the player
    // has to be led to it.
    TypedTutorial()->ShopPopupOpened(chests);
    if (!chests)
        _tabChanged = shop->TabChangedEvent().Subscribe([this](ShopMenuTabs tab) { OnTabChanged(tab); });
}

// Other tabs are reported too and the subscription stays; reaching the chest tab ends it.
void TreasureChestTutorialView::OnTabChanged(ShopMenuTabs tab) {
    if (!TypedTutorial()) return;
    if (tab != ShopMenuTabs::Chests) {
        TypedTutorial()->ShopPopupOpened(false);
        return;
    }
    _tabChanged.Reset();
    UpdateTutorialVisibility();
    TypedTutorial()->ShopPopupOpened(true);
}

void WoodenTreasureChestTutorialView::ShowOpenChestTutorialPointer(GameObject* openableChestMaskArea) {
    if (!_pointer) return;
    TutorialPointer::Settings s;
    s.isImageClickable = false;
    // Tapping the chest itself finishes the tutorial.
    s.maskAction = [this] { OnContinueClicked(); };
    _pointer->Show(this, openableChestMaskArea, s);
}

// The silver chest has the advisor at the left, all other types at the right.
AdvisorPositionType PaidTreasureChestTutorialView::OpenChestDialogAdvisorPosition() const {
    return TypedTutorial() && TypedTutorial()->ChestType() == TreasureChestType::Silver ? AdvisorPositionType::Left
                                                                                         : AdvisorPositionType::Right;
}

void PaidTreasureChestTutorialView::ShowOpenChestTutorialPointer(GameObject* openableChestMaskArea) {
    // Uses the ordinary pointer without an action of its own; the continue button of the dialog
    // ends this step.
    Point(openableChestMaskArea);
}

void FortuneSpinnerTutorialView::SetScene(GameObject* spinnerButton, WheelOfFortunePopup* wheelOfFortunePopup) {
    _spinnerButtonMaskTransform = spinnerButton;
    _wheelOfFortunePopup = wheelOfFortunePopup;
}

// The first step points at a HUD button and needs a screen without popups. All steps after it
// happen within the wheel's popup and hide while that is not on top.
bool FortuneSpinnerTutorialView::CanShow() const {
    if (!TutorialViewBase::CanShow() || !CanShowOnIsland()) return false;
    using S = FortuneSpinnerTutorial::TutorialState;
    const S state = TypedTutorial()->State();
    if (state == S::None || state == S::OpenPopup) return NoPopupShowing();
    return dynamic_cast<WheelOfFortunePopup*>(TopPopup()) != nullptr;
}

// Speaks with the wheel's own character in place of the player's advisor and leaves out the quit
// button. The next text shown by another view brings the chosen advisor back.
void FortuneSpinnerTutorialView::SayAsWheel(TutorialText text, AdvisorPositionType position, bool overlay,
                                            bool continueButton, std::function<void()> callback) {
    if (_dialog)
        _dialog->Show(std::move(text), position, overlay, continueButton, false, std::move(callback),
                      TutorialCharacterType::WheelOfFortune);
}

void FortuneSpinnerTutorialView::Show() {
    FortuneSpinnerTutorial* tutorial = TypedTutorial();
    using S = FortuneSpinnerTutorial::TutorialState;
    const auto name = [] { return Localization::Key("tutorial.fortune_spinner.name"); };
    switch (tutorial->State()) {
        case S::OpenPopup:
            SayAsWheel(Localization::Format(Localization::Key("tutorial.fortune_spinner.check_out"), {name()}),
                       AdvisorPositionType::Left, false, false);
            Point(_spinnerButtonMaskTransform.Get());
            break;
        case S::Explanation:
            SayAsWheel(Localization::Format(Localization::Key("tutorial.fortune_spinner.explanation"), {name()}),
                       AdvisorPositionType::Right, true, true, [tutorial] { tutorial->TextDismissed(); });
            break;
        case S::TimeToSpin:
            SayAsWheel(Localization::Key("tutorial.fortune_spinner.try_out"), AdvisorPositionType::Right, false, false);
            // Without the popup or its button the text still shows, just without a pointer.
            if (WheelOfFortunePopup* popup = _wheelOfFortunePopup.Get())
                if (KorvButton* spin = popup->NormalSpinButton()) Point(spin->GetGameObject());
            break;
        case S::ClosePopup:
            // The advisor alone, waiting for the popup to close.
            SayAsWheel(nullptr, AdvisorPositionType::Right, false, false);
            break;
        case S::None: break;
    }
}

// Creates the pointer, the dialog and one view component for each kind of tutorial that has a
// view. The views are unbound at this point; OnTutorialStarted supplies their surroundings when
// they are needed.
void TutorialManagerView::Build() {
    GameObject* root = GetGameObject();
    UI::RectTransform::Of(root);
    // The dialog over the pointer: a step that points and offers continue
    // keeps its button above the pointer's shade, which catches taps.
    GameObject* pointer = UI::Controls::CreateUIObject("TutorialPointer", root);
    _pointer = pointer->AddComponent<TutorialPointer>();
    _pointer.Get()->Build();
    GameObject* dialog = UI::Controls::CreateUIObject("TutorialDialog", root);
    _dialog = dialog->AddComponent<TutorialDialog>();
    // The quit buttons of all four places lead to the one confirmation below.
    _dialog.Get()->Build([this] { OnQuitTutorialClicked(); });
    GameObject* views = GameObject::Create("TutorialViews", root);
    _newIslandView = views->AddComponent<WorldMapNewIslandTutorialView>();
    _buildCommercial = views->AddComponent<BuildCommercialTutorialView>();
    _buildCommunity = views->AddComponent<BuildCommunityTutorialView>();
    _buildResidential = views->AddComponent<BuildResidentialTutorialView>();
    _buildRoad = views->AddComponent<BuildRoadTutorialView>();
    _start = views->AddComponent<StartTutorialView>();
    _worldMapStart = views->AddComponent<WorldMapStartTutorialView>();
    _worldMapUnlockIsland = views->AddComponent<WorldMapUnlockIslandTutorialView>();
    _worldMapWrapUp = views->AddComponent<WorldMapWrapUpTutorialView>();
    _characterSelect = views->AddComponent<CharacterSelectTutorialView>();
    _startingCurrencies = views->AddComponent<StartingCurrenciesTutorialView>();
    _uncollectedQuests = views->AddComponent<UncollectedQuestsTutorialView>();
    _finishConstruction = views->AddComponent<FinishConstructionTutorialView>();
    _upgradeBuilding = views->AddComponent<UpgradeBuildingTutorialView>();
    _warehouse = views->AddComponent<WarehouseTutorialView>();
    _bigWarehouse = views->AddComponent<BigWarehouseTutorialView>();
    _currencyConversion = views->AddComponent<CurrencyConversionTutorialView>();
    _expansion = views->AddComponent<ExpansionTutorialView>();
    _woodenTreasureChest = views->AddComponent<WoodenTreasureChestTutorialView>();
    _paidTreasureChest = views->AddComponent<PaidTreasureChestTutorialView>();
    _fortuneSpinner = views->AddComponent<FortuneSpinnerTutorialView>();
    _fishingEvent = views->AddComponent<FishingEventTutorialView>();
    _presentsEventPopup = views->AddComponent<PresentsEventPopupTutorialView>();
    _presentsEventConversion = views->AddComponent<PresentsEventConversionTutorialView>();
    _weeklyChallengesPopup = views->AddComponent<WeeklyChallengesPopupTutorialView>();
}

void TutorialManagerView::Initialize(TutorialManager* tutorialManager, WorldMap* worldMap,
                                     CurrencyConversionManager* currencyConversionManager,
                                     PresentsEventManager* presentsEventManager,
                                     PopupManagerView* popupManagerView, WorldMapView* worldMapView,
                                     IslandsManagerView* islandsManagerView, HUDView* hudView,
                                     const FeatureFlagProperties*, KorvCanvasScaler* canvasScaler, Camera* uiCamera) {
    // The hierarchy is built once; a further call binds the existing objects anew.
    if (!_dialog.Get()) Build();
    _tutorialManager = tutorialManager;
    _popupManagerView = popupManagerView;
    _worldMapView = worldMapView;
    _islandsManagerView = islandsManagerView;
    _hudView = hudView;
    _currencyConversionManager = currencyConversionManager;
    _presentsEventManager = presentsEventManager;
    // The dialog and the pointer have to be ready before a tutorial that is already active is
    // shown further down.
    _dialog.Get()->Initialize(tutorialManager);
    _pointer.Get()->Initialize(uiCamera, canvasScaler, worldMapView);
    if (tutorialManager) {
        _started = tutorialManager->TutorialStartedEvent.Subscribe([this](Tutorial* t) { OnTutorialStarted(t); });
        // Stopped and finished both unbind the view, as a tutorial may end with either one or with
        // both.
        _stopped = tutorialManager->TutorialStoppedEvent.Subscribe([this](Tutorial* t) { DeinitializeTutorial(t); });
        _finished = tutorialManager->TutorialFinishedEvent.Subscribe([this](Tutorial* t) { DeinitializeTutorial(t); });
        // It may have begun while the game was built.
        if (Tutorial* active = tutorialManager->ActiveTutorial()) OnTutorialStarted(active);
    }
    _newIslandView.Get()->Initialize(worldMap, worldMapView, popupManagerView, _pointer.Get());
}

// Maps a tutorial type to its view. A type without one, such as AboutYou, gives null, and the
// callers answer that with a warning or by leaving it alone. A new view needs an entry here as
// well as in OnTutorialStarted; without this one it would be bound but not unbound.
TutorialViewBase* TutorialManagerView::ViewOf(TutorialType type) const {
    switch (type) {
        case TutorialType::Start: return _start.Get();
        case TutorialType::BuildResidential: return _buildResidential.Get();
        case TutorialType::BuildCommercial: return _buildCommercial.Get();
        case TutorialType::BuildCommunity: return _buildCommunity.Get();
        case TutorialType::BuildRoad: return _buildRoad.Get();
        case TutorialType::WorldMapStart: return _worldMapStart.Get();
        case TutorialType::WorldMapUnlockIsland: return _worldMapUnlockIsland.Get();
        case TutorialType::WorldMapWrapUp: return _worldMapWrapUp.Get();
        case TutorialType::CharacterSelect: return _characterSelect.Get();
        case TutorialType::StartingCurrencies: return _startingCurrencies.Get();
        case TutorialType::UncollectedQuests: return _uncollectedQuests.Get();
        case TutorialType::FinishConstruction: return _finishConstruction.Get();
        case TutorialType::UpgradeBuilding: return _upgradeBuilding.Get();
        case TutorialType::Warehouse: return _warehouse.Get();
        case TutorialType::BigWarehouse: return _bigWarehouse.Get();
        case TutorialType::CurrencyConversion: return _currencyConversion.Get();
        case TutorialType::Expansion: return _expansion.Get();
        case TutorialType::TreasureChest: return _woodenTreasureChest.Get();
        case TutorialType::PaidTreasureChest: return _paidTreasureChest.Get();
        case TutorialType::FortuneSpinner: return _fortuneSpinner.Get();
        case TutorialType::FishingEvent: return _fishingEvent.Get();
        case TutorialType::PresentsEventPopup: return _presentsEventPopup.Get();
        case TutorialType::PresentsEventConversion: return _presentsEventConversion.Get();
        case TutorialType::WeeklyChallengesPopup: return _weeklyChallengesPopup.Get();
        default: return nullptr;
    }
}

template <typename View, typename Typed>
void TutorialManagerView::InitializeView(View* view, Typed* tutorial) {
    // A tutorial of an unexpected class arrives here as null from the cast and leaves the view
    // unbound.
    if (view && tutorial)
        view->Initialize(tutorial, _dialog.Get(), _pointer.Get(), _popupManagerView, _worldMapView, _islandsManagerView,
                         _hudView ? _hudView->GetHUDLevelView() : nullptr);
}

// Binds the view for the tutorial that has just started. Parts of the scene a view needs, such as
// buttons and popups, are handed over before it is initialised, because initialising may display
// the first step at once. Missing HUD or popup views are passed on as null.
void TutorialManagerView::OnTutorialStarted(Tutorial* tutorial) {
    if (!tutorial) return;
    TutorialDialog* dialog = _dialog.Get();
    TutorialPointer* pointer = _pointer.Get();
    HUDLevelView* level = _hudView ? _hudView->GetHUDLevelView() : nullptr;
    const auto base = [this](auto* view, auto* typed) { InitializeView(view, typed); };
    GameObject* shopButton = nullptr;
    if (_hudView && _hudView->ShopButton())
        if (auto* mask = _hudView->ShopButton()->MaskTransform()) shopButton = mask->GetGameObject();
    BuildingPopup* buildingPopup = _popupManagerView ? _popupManagerView->GetPopup<BuildingPopup>() : nullptr;
    HUDWarehouseButton* warehouseButton = _hudView ? _hudView->WarehouseButton() : nullptr;
    switch (tutorial->Type()) {
        case TutorialType::Start: base(_start.Get(), dynamic_cast<StartTutorial*>(tutorial)); break;
        case TutorialType::BuildResidential:
        case TutorialType::BuildCommercial:
        case TutorialType::BuildCommunity:
            // These three types map to views derived from BuildingTutorialView, which is what
            // makes the static cast valid; a type added to this group must do the same. They also
            // take the shop button as an extra argument and so bypass the shared helper.
            if (auto* view = static_cast<BuildingTutorialView*>(ViewOf(tutorial->Type())))
                if (auto* typed = dynamic_cast<BuildTutorial*>(tutorial))
                    view->Initialize(typed, dialog, pointer, _popupManagerView, _worldMapView, _islandsManagerView,
                                     level, shopButton);
            break;
        case TutorialType::BuildRoad:
            if (auto* view = _buildRoad.Get()) {
                auto* mask = _hudView ? _hudView->RoadsButtonMaskTransform() : nullptr;
                view->SetRoadsButton(mask ? mask->GetGameObject() : nullptr);
                base(view, tutorial);
            }
            break;
        case TutorialType::WorldMapStart: base(_worldMapStart.Get(), dynamic_cast<WorldMapStartTutorial*>(tutorial)); break;
        case TutorialType::WorldMapWrapUp:
            base(_worldMapWrapUp.Get(), dynamic_cast<WorldMapWrapUpTutorial*>(tutorial));
            break;
        case TutorialType::WorldMapUnlockIsland:
            if (auto* view = _worldMapUnlockIsland.Get()) {
                view->SetHudMapButton(_hudView && _hudView->MapButton() ? _hudView->MapButton()->GetGameObject() : nullptr);
                view->SetIslandPopup(_popupManagerView ? _popupManagerView->GetPopup<IslandPopup>() : nullptr);
                base(view, dynamic_cast<WorldMapUnlockIslandTutorial*>(tutorial));
            }
            break;
        case TutorialType::CharacterSelect: base(_characterSelect.Get(), tutorial); break;
        case TutorialType::StartingCurrencies: base(_startingCurrencies.Get(), tutorial); break;
        case TutorialType::UncollectedQuests:
            if (auto* view = _uncollectedQuests.Get()) {
                view->SetQuestPopup(_popupManagerView ? _popupManagerView->GetPopup<QuestPopup>() : nullptr);
                HUDQuestButtons* quests = _hudView ? _hudView->QuestButtons() : nullptr;
                view->SetOngoingQuestButton(quests && quests->GetParts().ongoingQuestsButton ? quests->GetParts().ongoingQuestsButton->GetGameObject() : nullptr);
                base(view, dynamic_cast<UncollectedQuestsTutorial*>(tutorial));
            }
            break;
        case TutorialType::FinishConstruction:
            base(_finishConstruction.Get(), dynamic_cast<FinishConstructionTutorial*>(tutorial));
            break;
        case TutorialType::UpgradeBuilding:
            if (auto* view = _upgradeBuilding.Get()) {
                view->SetBuildingPopup(buildingPopup);
                base(view, dynamic_cast<UpgradeBuildingTutorial*>(tutorial));
            }
            break;
        case TutorialType::Warehouse:
            if (auto* view = _warehouse.Get()) {
                view->SetWarehouseButton(warehouseButton);
                base(view, dynamic_cast<WarehouseTutorial*>(tutorial));
            }
            break;
        case TutorialType::BigWarehouse:
            if (auto* view = _bigWarehouse.Get()) {
                view->SetScene(warehouseButton, buildingPopup,
                               _popupManagerView ? _popupManagerView->GetPopup<BuildingWarehousePopup>() : nullptr);
                base(view, dynamic_cast<BigWarehouseTutorial*>(tutorial));
            }
            break;
        case TutorialType::CurrencyConversion:
            base(_currencyConversion.Get(), dynamic_cast<CurrencyConversionTutorial*>(tutorial));
            break;
        case TutorialType::Expansion:
            if (auto* view = _expansion.Get()) {
                view->SetBuyExpansionPopup(_popupManagerView ? _popupManagerView->GetPopup<BuyExpansionPopup>() : nullptr);
                base(view, dynamic_cast<ExpansionTutorial*>(tutorial));
            }
            break;
        case TutorialType::TreasureChest:
        case TutorialType::PaidTreasureChest:
            // Both chest views share this base class, so one branch serves the two types.
            if (auto* view = static_cast<TreasureChestTutorialView*>(ViewOf(tutorial->Type()))) {
                view->SetShopButton(shopButton);
                base(view, dynamic_cast<TreasureChestTutorial*>(tutorial));
            }
            break;
        case TutorialType::FortuneSpinner:
            if (auto* view = _fortuneSpinner.Get()) {
                auto* button = _hudView ? _hudView->GetGameObject()->GetComponentInChildren<HUDMinigamesButton>(true)
                                        : nullptr;
                view->SetScene(button ? button->GetGameObject() : nullptr,
                               _popupManagerView ? _popupManagerView->GetPopup<WheelOfFortunePopup>() : nullptr);
                base(view, dynamic_cast<FortuneSpinnerTutorial*>(tutorial));
            }
            break;
        case TutorialType::FishingEvent:
        case TutorialType::PresentsEventPopup:
        case TutorialType::PresentsEventConversion:
        case TutorialType::WeeklyChallengesPopup: InitializeEventTutorial(tutorial); break;
        default:
            Log::Warning("There is no view to initialize for " + EnumNames<TutorialType>::Name(tutorial->Type()));
            break;
    }
}

// Does the same work for the event tutorials, whose views need managers and HUD buttons the others
// do not. Its cases must cover the types that OnTutorialStarted sends here; any other type is
// ignored without a warning.
void TutorialManagerView::InitializeEventTutorial(Tutorial* tutorial) {
    const auto base = [this](auto* view, auto* typed) { InitializeView(view, typed); };
    GameObject* hud = _hudView ? _hudView->GetGameObject() : nullptr;
    PopupManagerView* popups = _popupManagerView;
    switch (tutorial->Type()) {
        case TutorialType::FishingEvent: base(_fishingEvent.Get(), dynamic_cast<FishingEventTutorial*>(tutorial)); break;
        case TutorialType::PresentsEventPopup:
            if (auto* view = _presentsEventPopup.Get()) {
                view->SetScene(_presentsEventManager, hud ? hud->GetComponentInChildren<HUDPresentsEventButton>(true) : nullptr,
                               popups ? popups->GetPopup<PresentsEventPopup>() : nullptr);
                base(view, dynamic_cast<PresentsEventPopupTutorial*>(tutorial));
            }
            break;
        case TutorialType::PresentsEventConversion:
            if (auto* view = _presentsEventConversion.Get()) {
                view->SetScene(_presentsEventManager, _currencyConversionManager,
                               popups ? popups->GetPopup<BuildingPopup>() : nullptr);
                base(view, dynamic_cast<PresentsEventConversionTutorial*>(tutorial));
            }
            break;
        case TutorialType::WeeklyChallengesPopup:
            if (auto* view = _weeklyChallengesPopup.Get()) {
                // The view receives the chosen character as a value at this moment. Without a
                // manager it gets Female.
                view->SetScene(_tutorialManager ? _tutorialManager->GetTutorialCharacterType() : TutorialCharacterType::Female,
                               hud ? hud->GetComponentInChildren<WeeklyChallengesEventButton>(true) : nullptr,
                               popups ? popups->GetPopup<WeeklyChallengesEventPopup>() : nullptr);
                base(view, dynamic_cast<WeeklyChallengesPopupTutorial*>(tutorial));
            }
            break;
        default: break;
    }
}

// Called for each stopped or finished tutorial, also for those that were never shown: quitting
// reports every uncompleted one. Views that are not bound have nothing to hide.
void TutorialManagerView::DeinitializeTutorial(Tutorial* tutorial) {
    if (!tutorial) return;
    if (TutorialViewBase* view = ViewOf(tutorial->Type())) {
        view->Deinitialize();
        return;
    }
    Log::Warning("There is no view to deinitialize for " + EnumNames<TutorialType>::Name(tutorial->Type()));
}

void TutorialManagerView::OnQuitTutorialClicked() {
    if (!_popupManagerView || !_popupManagerView->GetPopupManager()) return;
    // The button's handler captures the manager and not this view, since the popup may still be
    // open when the view is gone.
    TutorialManager* manager = _tutorialManager;
    // Quitting gives up more than the current tutorial, so the player has to confirm it first;
    // cancelling or dismissing changes nothing.
    auto request = GenericPopupRequest::Create("tutorial_quit_confirm", false);
    request->SetTexts(Localization::Key("quit_tutorial"), Localization::Key("tutorial_quit_confirm"))
        .SetDismissable(true)
        .SetGreenOkButton([manager] {
            if (manager) manager->QuitTutorial();
        })
        .SetRedCancelButton();
    _popupManagerView->GetPopupManager()->RequestInActiveSequence(request);
}

void TutorialManagerView::OnDestroy() {
    // The handlers capture this view and must not be called once it is destroyed.
    _started.Reset();
    _stopped.Reset();
    _finished.Reset();
}

}  // namespace Korv
