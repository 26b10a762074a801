#pragma once
// The scene side of the rating request. The requester never asks yet (it
// has no rating popup), so the view only keeps what it is given.
#include "engine/Component.h"

namespace Korv {

class PopupManager;
class RatingRequester;
class WorldMapView;

class RatingRequesterView : public Component {
public:
    void Initialize(RatingRequester* ratingRequester, PopupManager* popupManager, WorldMapView* worldMapView) {
        _ratingRequester = ratingRequester;
        _popupManager = popupManager;
        _worldMapView = worldMapView;
    }
    RatingRequester* GetRatingRequester() const { return _ratingRequester; }

private:
    RatingRequester* _ratingRequester = nullptr;
    PopupManager* _popupManager = nullptr;
    WorldMapView* _worldMapView = nullptr;
};

}  // namespace Korv
