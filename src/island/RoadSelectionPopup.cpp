/*
 * Turns button clicks into calls on the road builder. Open takes the builder from the request and
 * selects the first kind; the kind buttons all go through SelectRoad; confirm and cancel have the
 * builder apply or drop the pending changes and then close. The builder pointer is held only
 * between Open and Closed, and the handlers check it before use. Create builds the default bar and
 * connects its buttons to these handlers.
 */
#include "island/RoadSelectionPopup.h"

#include "content/localization/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "island/RoadBuilder.h"
#include "island/RoadSelectionPopupRequest.h"
#include "ui/KitWidgets.h"
#include "ui/KorvText.h"
#include "ui/audio/AudioManager.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

void RoadSelectionPopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    auto roadRequest = GetRequest<RoadSelectionPopupRequest>();
    _roadBuilder = roadRequest->RoadBuilder();
    // A request without a kind starts with Road. A request that carries None does hold a value, so
    // it starts with demolishing.
    SelectRoad(roadRequest->RoadType().value_or(Korv::RoadType::Road));
}

// Only lets go of the builder; pending changes are neither applied nor cancelled here.
void RoadSelectionPopup::Closed() {
    _roadBuilder = nullptr;
    Popup::Closed();
}

// Tells the builder which kind to build next and repaints all kind buttons, so the one chosen
// before loses its highlight. None stands for demolishing.
void RoadSelectionPopup::SelectRoad(Korv::RoadType roadType) {
    if (_roadBuilder) _roadBuilder->BeginRoad(roadType);
    _selected = roadType;
    for (const RoadButton& button : _roadButtons) {
        if (UI::Image* image = button.image.Get())
            image->SetSprite(button.roadType == roadType ? _selectedButtonSprite : _unselectedButtonSprite);
    }
}

void RoadSelectionPopup::PlayClick() {
    if (AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(Clip::ButtonClick, false, 1.0f, 0.0f);
}

void RoadSelectionPopup::OnRoadClicked() {
    PlayClick();
    SelectRoad(Korv::RoadType::Road);
}

void RoadSelectionPopup::OnWalkwayClicked() {
    PlayClick();
    SelectRoad(Korv::RoadType::Path);
}

void RoadSelectionPopup::OnRiverClicked() {
    PlayClick();
    SelectRoad(Korv::RoadType::River);
}

void RoadSelectionPopup::OnDemolishClicked() {
    PlayClick();
    SelectRoad(Korv::RoadType::None);
}

void RoadSelectionPopup::OnConfirmRoadBuildClicked() {
    // Has to precede the close, since Closed clears the builder pointer.
    if (_roadBuilder) _roadBuilder->ApplyRoads();
    OnCloseClicked();
}

void RoadSelectionPopup::OnCancelRoadBuildClicked() {
    // With nothing pending there is nothing to lose, so the popup closes without asking.
    if (!_roadBuilder || !_roadBuilder->HasChanges()) {
        CancelRoads();
        return;
    }
    // The road popup and its previews stay until the player answers.
    WeakRef<RoadSelectionPopup> self(this);
    auto confirmation = GenericPopupRequest::Create("road_building_confirm", false);
    confirmation->SetTexts(Translation::Localization::Key("conflict_title"), Translation::Localization::Key("confirm_undo"))
        .SetGreenButton(Translation::Localization::Key("timewarp_confirm"), nullptr,
                        [self] {
                            // The answer can come after this popup has been destroyed; the weak
                            // reference is then empty and the click does nothing. The red button
                            // has no handler, so the previews stay pending.
                            if (RoadSelectionPopup* popup = self.Get()) popup->CancelRoads();
                        })
        .SetRedButton(Translation::Localization::Key("timewarp_cancel"));
    if (_popupManager) _popupManager->RequestInSequence(Request()->ParentPopupSequence(), confirmation);
}

void RoadSelectionPopup::CancelRoads() {
    if (_roadBuilder) _roadBuilder->CancelRoads();
    OnCloseClicked();
}

// Relies on _roadButtons and _kindButtons having the same order: the index found in one is used in
// the other. Gives null for a kind that was not added.
KorvButton* RoadSelectionPopup::ButtonFor(Korv::RoadType roadType) const {
    for (std::size_t i = 0; i < _roadButtons.size(); ++i) {
        if (_roadButtons[i].roadType == roadType) return _kindButtons[i].Get();
    }
    return nullptr;
}

// Adds to both lists together, which keeps their indices in step for ButtonFor.
void RoadSelectionPopup::AddRoadButton(Korv::RoadType roadType, UI::Image* image, KorvButton* button) {
    _roadButtons.push_back({roadType, image});
    _kindButtons.emplace_back(button);
}

// Stores the sprites without repainting; they appear with the next SelectRoad.
void RoadSelectionPopup::SetButtonSprites(SpritePtr selected, SpritePtr unselected) {
    _selectedButtonSprite = std::move(selected);
    _unselectedButtonSprite = std::move(unselected);
}

// ---- the default template ------------------------------------------------------------

namespace {

const Color BarColor{0.98f, 0.94f, 0.84f, 1};
const Color LabelColor{0.29f, 0.2f, 0.13f, 1};
const Color ConfirmColor{0.35f, 0.72f, 0.25f, 1};
const Color CancelColor{0.85f, 0.27f, 0.22f, 1};
constexpr float KindButtonWidth = 150;
constexpr float ActionButtonWidth = 130;
constexpr float ButtonHeight = 72;

// Builds a button with a sliced face and a localized label. The face is handed back through the
// reference so that the caller can tint it or register it for the selection sprites. The label is
// inset by 6 on both sides: a width of 150 leaves 138 for the text.
KorvButton* Button(GameObject* parent, const std::string& name, float width, const char* textKey, UI::Image*& face,
                   Color labelColor) {
    GameObject* object = UI::Controls::CreateUIObject(name, parent, {width, ButtonHeight});
    auto* element = object->AddComponent<UI::LayoutElement>();
    element->SetPreferredWidth(width);
    element->SetPreferredHeight(ButtonHeight);
    face = object->AddComponent<UI::Image>();
    face->SetSprite(UI::Controls::Resources::Default().button);
    face->SetType(UI::Image::Type::Sliced);
    auto* button = object->AddComponent<KorvButton>();
    button->SetTargetGraphic(face);
    GameObject* labelObject = UI::Controls::CreateUIObject("Label", object, {width - 12, ButtonHeight});
    UI::RectTransform::Of(labelObject)->Stretch({6, 0}, {-6, 0});
    // Fitted by the kit, so a long word ("Abbrechen") shrinks instead of breaking.
    auto* label = labelObject->AddComponent<Kit::Label>();
    label->SetFontSize(24);
    label->SetBestFit(24, 16);
    label->SetColor(labelColor);
    label->SetAlignment(UI::TextAnchor::MiddleCenter);
    // Pointer hits should land on the face behind the label.
    label->SetRaycastTarget(false);
    label->SetLocalizedString(Translation::Localization::Key(textKey));
    return button;
}

}  // namespace

RoadSelectionPopup* RoadSelectionPopup::Create(GameObject* parent) {
    GameObject* root = UI::Controls::CreateUIObject("RoadSelectionPopup", parent);
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    root->AddComponent<UI::CanvasGroup>();
    auto* popup = root->AddComponent<RoadSelectionPopup>();

    // A bar along the bottom edge, so the island stays in view and tappable.
    GameObject* bar = UI::Controls::CreateUIObject("Bar", root, {4 * KindButtonWidth + 2 * ActionButtonWidth + 140, 104});
    auto* barRect = UI::RectTransform::Of(bar);
    // Anchors and pivot sit at the bottom centre, so the 16 below is the gap between the parent's
    // lower edge and the bar.
    barRect->SetAnchors({0.5f, 0}, {0.5f, 0});
    barRect->SetPivot({0.5f, 0});
    barRect->SetAnchoredPosition({0, 16});
    auto* panel = bar->AddComponent<UI::Image>();
    panel->SetSprite(UI::Controls::Resources::Default().panel);
    panel->SetType(UI::Image::Type::Sliced);
    panel->SetColor(BarColor);
    auto* row = bar->AddComponent<UI::HorizontalLayoutGroup>();
    // The six buttons take 4 * 150 + 2 * 130 = 860, the five gaps 60 and the padding 32, which
    // makes 952 of the bar's width of 1000. In height, 72 plus 32 of padding fills the 104
    // exactly.
    row->SetPadding({16, 16, 16, 16});
    row->SetSpacing(12);
    row->SetChildAlignment(UI::TextAnchor::MiddleCenter);
    // Without forced expansion the buttons keep their preferred size and the spare width stays at
    // the ends of the row.
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);

    popup->SetButtonSprites(
        UI::Controls::MakeRoundedSprite(64, 18, 4, Color(1, 0.86f, 0.35f, 1), Color(0.85f, 0.55f, 0.1f, 1),
                                        "RoadButtonSelected"),
        UI::Controls::MakeRoundedSprite(64, 18, 4, Color(0.93f, 0.9f, 0.82f, 1), Color(0.7f, 0.62f, 0.5f, 1),
                                        "RoadButtonUnselected"));
    // One row per kind button. A further row also needs a handler and a wider bar, whose width
    // counts four kind buttons.
    struct Kind {
        Korv::RoadType roadType;
        const char* name;
        const char* textKey;
        void (RoadSelectionPopup::*handler)();
    };
    const Kind kinds[] = {
        {Korv::RoadType::Road, "RoadButton", "road_selection_road", &RoadSelectionPopup::OnRoadClicked},
        {Korv::RoadType::Path, "WalkwayButton", "road_selection_walkway", &RoadSelectionPopup::OnWalkwayClicked},
        {Korv::RoadType::River, "RiverButton", "road_selection_river", &RoadSelectionPopup::OnRiverClicked},
        {Korv::RoadType::None, "DemolishButton", "road_selection_demolish", &RoadSelectionPopup::OnDemolishClicked},
    };
    for (const Kind& kind : kinds) {
        UI::Image* face = nullptr;
        KorvButton* button = Button(bar, kind.name, KindButtonWidth, kind.textKey, face, LabelColor);
        // Copied so that the click handler holds the member pointer itself; the table is local and
        // gone once Create returns.
        auto handler = kind.handler;
        button->OnClick.Add([popup, handler] { (popup->*handler)(); }, popup);
        popup->AddRoadButton(kind.roadType, face, button);
    }
    UI::Image* confirmFace = nullptr;
    UI::Image* cancelFace = nullptr;
    KorvButton* confirm = Button(bar, "ConfirmButton", ActionButtonWidth, "ok", confirmFace, Color::White());
    // This face is not registered with AddRoadButton, so SelectRoad never swaps its sprite and the
    // tint stays.
    confirmFace->SetColor(ConfirmColor);
    confirm->OnClick.Add([popup] { popup->OnConfirmRoadBuildClicked(); }, popup);
    KorvButton* cancel = Button(bar, "CancelButton", ActionButtonWidth, "cancel", cancelFace, Color::White());
    cancelFace->SetColor(CancelColor);
    cancel->OnClick.Add([popup] { popup->OnCancelRoadBuildClicked(); }, popup);
    popup->SetConfirmButton(confirm);
    popup->SetCancelButton(cancel);
    return popup;
}

}  // namespace Korv
