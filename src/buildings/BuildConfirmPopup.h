#pragma once
// The small confirm, flip and cancel panel shown while a building is being
// placed or moved. Opening it starts the island's placement mode for the
// request's building; it closes whenever that mode stops, and closing it
// any other way cancels the placement.
#include <optional>

#include "core/Event.h"
#include "engine/WeakRef.h"
#include "island/GridArea.h"
#include "ui/popups/Popup.h"

namespace Korv {

class BuildConfirmPopupRequest;
class BuildingBuilder;
class BuildingPreview;
class IslandsManagerView;
class KorvText;

class BuildConfirmPopup : public Popup {
public:
    std::string AnalyticsScreenName() const override { return "build_confirm"; }
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    void Closed() override;

    void OnConfirmClicked();
    void OnFlipClicked();
    void OnCancelClicked();

    Korv::BuildingBuilder* GetBuildingBuilder() const { return _buildingBuilder; }
    // The line that tells why OK placed nothing; hidden while none applies.
    KorvText* ReasonText() const { return _reasonText.Get(); }
    // For hosts without a game model (tools, tests).
    void UsePopupManager(PopupManager* popupManager) { _popupManager = popupManager; }
    void UseIslandsManagerView(IslandsManagerView* view) { _islandsManagerView = view; }

    // The game's panel: three round buttons over the bottom of the screen.
    static BuildConfirmPopup* Create(GameObject* parent);

protected:
    void OnDestroy() override;
    // Hides the reason once the preview moves away from where OK was refused.
    void Update() override;

private:
    void ShowReason(const BuildingPreview& preview);
    void HideReason();

    void OnStopBuilding(BuildingPreview* preview);
    void Release();

    IslandsManagerView* _islandsManagerView = nullptr;
    Korv::BuildingBuilder* _buildingBuilder = nullptr;
    std::shared_ptr<BuildConfirmPopupRequest> _request;
    Subscription _stopSubscription;
    WeakRef<GameObject> _reason;
    WeakRef<KorvText> _reasonText;
    // Where the preview stood when OK was refused.
    std::optional<GridArea> _refusedArea;
};

}  // namespace Korv
