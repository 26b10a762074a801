/*
 * Ties a small panel of buttons to the island's placement mode. Opening it takes the builder from
 * the request and starts either a move or a new placement, and the buttons then pass finish, flip
 * and cancel on to that builder. The builder's stop event closes the panel, and closing the panel
 * cancels the builder's process, so Release cuts this circle before it cancels. A refused confirm
 * shows a reason, which Update takes away once it no longer fits the preview.
 */
#include "buildings/BuildConfirmPopup.h"

#include "buildings/Building.h"
#include "buildings/BuildingBuilder.h"
#include "buildings/BuildConfirmPopupRequest.h"
#include "buildings/BuildingPreview.h"
#include "content/localization/Localization.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "island/BaseIslandView.h"
#include "island/IslandEnumExtensions.h"
#include "island/IslandsManagerView.h"
#include "island/IsometricGridView.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/audio/AudioManager.h"
#include "ui/popups/PopupViewModel.h"

namespace Korv {

using Translation::Localization;

void BuildConfirmPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    Popup::Initialize(model, popupViewModel);
    // Without a view model the view set through UseIslandsManagerView stays in force.
    if (popupViewModel) _islandsManagerView = popupViewModel->GetIslandsManagerView();
}

void BuildConfirmPopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    _request = GetRequest<BuildConfirmPopupRequest>();
    _buildingBuilder = _request->BuildingBuilder();
    if (!_buildingBuilder) return;
    // Subscribed before the mode starts, so that a stop fired during the start also closes the
    // popup.
    _stopSubscription = _buildingBuilder->StopBuildingEvent.Subscribe([this](BuildingPreview* p) { OnStopBuilding(p); });
    if (_request->Building) {
        _buildingBuilder->StartMoving(_request->Building, _request->MoveCameraToTarget);
        return;
    }
    // Where the camera looks, on the island shown.
    GridIndex hint = GridIndex::Invalid;
    // If the view, its grid or the main camera is missing, the hint stays Invalid and the
    // placement still starts.
    BaseIslandView* islandView = _islandsManagerView ? _islandsManagerView->CurrentIslandView() : nullptr;
    IsometricGridView* grid = islandView ? islandView->GetIsometricGridView() : nullptr;
    if (Camera* camera = Camera::Main(); grid && camera)
        hint = grid->WorldPositionToGridIndex(camera->GetGameObject()->WorldPosition());
    _buildingBuilder->StartBuilding(_request->BuildingProperties, hint, _request->BuildingSource, _request->Cost,
                                    _request->BuildInstant, _request->IsNewBuilding, _request->IsCashBuilding,
                                    _request->BuildFromWarehouse, _request->MoveCameraToTarget);
}

void BuildConfirmPopup::OnConfirmClicked() {
    if (AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(Clip::ButtonClick);
    // With no builder, confirm and flip do nothing beyond their click sound; cancel still closes
    // the popup.
    if (!_buildingBuilder) return;
    // A spot the building cannot take: say why instead of doing nothing.
    if (const BuildingPreviewPtr& preview = _buildingBuilder->Preview(); preview && !preview->CanPlace()) {
        ShowReason(*preview);
        return;
    }
    HideReason();
    // A successful finish stops the mode, and the stop closes the popup.
    auto request = _request;
    // The stop closes the popup, and Closed resets _request. The callback therefore holds its own
    // copy of the request and does not touch the popup, so the order of closing and confirming
    // does not matter.
    _buildingBuilder->FinishProcess([request](const std::shared_ptr<Building>& building) {
        if (building && request && request->OnBuildConfirmed) request->OnBuildConfirmed(building);
    });
}

void BuildConfirmPopup::ShowReason(const BuildingPreview& preview) {
    KorvText* text = _reasonText.Get();
    GameObject* reason = _reason.Get();
    if (!text || !reason) return;
    Translation::ILocalizedStringPtr why;
    switch (preview.PlacementProblem()) {
        case BuildingPreview::Problem::OutOfBounds: why = Localization::Key("placement_out_of_bounds"); break;
        case BuildingPreview::Problem::LockedLand: why = Localization::Key("placement_locked_land"); break;
        case BuildingPreview::Problem::Blocked: why = Localization::Key("placement_blocked"); break;
        case BuildingPreview::Problem::WrongGround:
            why = Localization::Format(Localization::Key("must_be_built_on"),
                                       {EnumExtensions::ToLocalizedString(preview.SurfaceType())});
            break;
        // With no problem to report, this leaves the text, the frame and _refusedArea as they
        // were.
        case BuildingPreview::Problem::None: return;
    }
    text->SetLocalizedString(why);
    reason->SetActive(true);
    // Set only once a reason is really on show, which keeps Update idle the rest of the time.
    _refusedArea = preview.Area();
}

void BuildConfirmPopup::HideReason() {
    if (GameObject* reason = _reason.Get()) reason->SetActive(false);
    _refusedArea.reset();
}

void BuildConfirmPopup::Update() {
    if (!_refusedArea) return;
    const BuildingPreviewPtr preview = _buildingBuilder ? _buildingBuilder->Preview() : nullptr;
    // Only the index is compared, not the whole area. A flip on the same spot keeps the reason
    // while the building still cannot be placed, and CanPlace clears it as soon as the flip makes
    // it fit.
    if (!preview || preview->Area().Index != _refusedArea->Index || preview->CanPlace()) HideReason();
}

void BuildConfirmPopup::OnFlipClicked() {
    if (AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(Clip::ButtonClick);
    if (_buildingBuilder) _buildingBuilder->FlipPreviewBuilding();
}

void BuildConfirmPopup::OnCancelClicked() {
    if (_buildingBuilder) _buildingBuilder->CancelProcess();
    // Called directly as well as through the stop event, so the button also closes a popup that
    // has no builder.
    OnCloseClicked();
}

void BuildConfirmPopup::OnStopBuilding(BuildingPreview*) { OnCloseClicked(); }

void BuildConfirmPopup::Release() {
    // The order matters: the subscription goes first, so that the stop caused by CancelProcess
    // does not ask for another close, and the member is cleared before the call, so that a nested
    // Release finds nothing left to cancel.
    _stopSubscription.Reset();
    if (Korv::BuildingBuilder* builder = _buildingBuilder) {
        _buildingBuilder = nullptr;
        builder->CancelProcess();
    }
}

void BuildConfirmPopup::Closed() {
    HideReason();
    // Release must come before Popup::Closed, while the popup still holds its builder; the request
    // is dropped only after the mode has been cancelled.
    Release();
    _request.reset();
    Popup::Closed();
}

void BuildConfirmPopup::OnDestroy() {
    // Keeps the builder from calling into a destroyed popup. Unlike Release, this makes no call on
    // the builder.
    _stopSubscription.Reset();
    Popup::OnDestroy();
}

namespace {

constexpr float ButtonSize = 112;

// A round button of the kit along the bottom of the screen.
KorvButton* RoundButton(GameObject* parent, const char* name, float x, ButtonStyleType style,
                        Translation::ILocalizedStringPtr text) {
    KorvButton* button = Kit::Button(parent, name, {ButtonSize, ButtonSize}, {x, 0}, style, std::move(text),
                                     FontSize::Size30);
    // Replaces the placement given to Kit::Button: the button's bottom edge sits 40 above the
    // screen's bottom, and x counts from the centre. At -140, 0 and 140, buttons 112 wide leave
    // gaps of 28.
    auto* rect = UI::RectTransform::Of(button->GetGameObject());
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetAnchoredPosition({x, 40});
    return button;
}

}  // namespace

BuildConfirmPopup* BuildConfirmPopup::Create(GameObject* parent) {
    GameObject* root = UI::Controls::CreateUIObject("BuildConfirmPopup", parent);
    // Kept inactive while its parts are put together; nothing in here switches it on.
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<BuildConfirmPopup>();
    KorvButton* confirm = RoundButton(root, "ConfirmButton", -140, ButtonStyleType::RoundedGreen, Localization::Key("ok"));
    KorvButton* flip =
        RoundButton(root, "FlipButton", 0, ButtonStyleType::RoundedBlue, Localization::Key("build_confirm_flip"));
    KorvButton* cancel = RoundButton(root, "CancelButton", 140, ButtonStyleType::RoundedRed, Localization::Key("cancel"));
    // Why OK placed nothing, over the buttons.
    GameObject* reason = Kit::Frame(root, "PlacementReason", {620, 64}, {0, 0}, FrameGradientType::QuestInner)->GetGameObject();
    auto* reasonRect = UI::RectTransform::Of(reason);
    reasonRect->SetAnchors({0.5f, 0}, {0.5f, 0});
    reasonRect->SetPivot({0.5f, 0});
    // 40 below the buttons, their height of 112 and a gap of 20 put the frame's bottom edge at
    // 172.
    reasonRect->SetAnchoredPosition({0, 40 + ButtonSize + 20});
    popup->_reasonText = Kit::Text(reason, "Text", {590, 54}, {0, 0}, TextStyleType::RedDefault, FontSize::Size30);
    popup->_reason = reason;
    reason->SetActive(false);
    confirm->OnClick.Add([popup] { popup->OnConfirmClicked(); }, popup);
    flip->OnClick.Add([popup] { popup->OnFlipClicked(); }, popup);
    cancel->OnClick.Add([popup] { popup->OnCancelClicked(); }, popup);
    return popup;
}

}  // namespace Korv
