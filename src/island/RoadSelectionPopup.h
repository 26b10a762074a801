#pragma once
// The control panel of road building: opening it starts the current
// island's road builder; its buttons choose car road, walkway, river or
// demolishing, confirm the pending changes or cancel them (asking first
// when there are any). Closing it any other way leaves the previews
// pending, and opening it again continues with them.
#include <string>
#include <vector>

#include "engine/WeakRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "island/types/RoadType.h"
#include "ui/KorvButton.h"
#include "ui/popups/Popup.h"

namespace Korv {

class RoadBuilder;

class RoadSelectionPopup : public Popup {
public:
    struct RoadButton {
        Korv::RoadType roadType = Korv::RoadType::None;
        WeakRef<UI::Image> image;
    };

    std::string AnalyticsScreenName() const override { return "road_building"; }
    void Open(const PopupRequestPtr& request) override;
    void Closed() override;

    void OnRoadClicked();
    void OnWalkwayClicked();
    void OnRiverClicked();
    void OnDemolishClicked();
    void OnConfirmRoadBuildClicked();
    void OnCancelRoadBuildClicked();

    Korv::RoadBuilder* GetRoadBuilder() const { return _roadBuilder; }
    // The kind whose button shows the selected sprite.
    Korv::RoadType SelectedRoadType() const { return _selected; }
    const std::vector<RoadButton>& RoadButtons() const { return _roadButtons; }
    KorvButton* ButtonFor(Korv::RoadType roadType) const;
    KorvButton* ConfirmButton() const { return _confirmButton.Get(); }
    KorvButton* CancelButton() const { return _cancelButton.Get(); }

    // Design data.
    void AddRoadButton(Korv::RoadType roadType, UI::Image* image, KorvButton* button);
    void SetButtonSprites(SpritePtr selected, SpritePtr unselected);
    void SetConfirmButton(KorvButton* button) { _confirmButton = button; }
    void SetCancelButton(KorvButton* button) { _cancelButton = button; }
    // For hosts without a game model (tools, tests): the queue to close through.
    void UsePopupManager(PopupManager* popupManager) { _popupManager = popupManager; }

    // The game's panel: a bar along the bottom with the four kind buttons
    // and confirm and cancel. Built under `parent`, inactive until opened.
    static RoadSelectionPopup* Create(GameObject* parent);

private:
    void SelectRoad(Korv::RoadType roadType);
    void CancelRoads();
    void PlayClick();

    std::vector<RoadButton> _roadButtons;
    std::vector<WeakRef<KorvButton>> _kindButtons;
    SpritePtr _selectedButtonSprite;
    SpritePtr _unselectedButtonSprite;
    WeakRef<KorvButton> _confirmButton;
    WeakRef<KorvButton> _cancelButton;
    Korv::RoadBuilder* _roadBuilder = nullptr;
    Korv::RoadType _selected = Korv::RoadType::None;
};

}  // namespace Korv
