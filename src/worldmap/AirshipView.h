#pragma once
// The airship on the world map: on its island, hovering over a newly
// unlocked one, or taking off and flying the route's curve with the trip's
// progress bar over it; a sped-up trip races the rest of the way in 2 s.
// Tapped in flight it offers the speed-up. The art's heading sets give the
// picture and the propeller's frames; the take-off, landing and hover are
// short lifts of the picture above its shadow.
#include <memory>
#include <optional>

#include "core/Event.h"
#include "engine/Component.h"
#include "island/DirectionalSprites.h"
#include "worldmap/AirshipFlightProgress.h"
#include "worldmap/AirshipState.h"
#include "worldmap/WorldMapPathView.h"

namespace Korv {

class GameObject;
class IslandsManager;
class PopupManager;
class SpriteRenderer;
class Timing;
class VIPGameManager;
class WorldMapView;

class AirshipView : public Component {
public:
    static constexpr double SpeedupDuration = AirshipFlightProgress::SpeedupDuration;
    // Seconds of the take-off and landing lifts, and the hover's bob.
    static constexpr float LiftDuration = 1.0f;
    static constexpr float HoverPeriod = 2.0f;
    static constexpr float HoverHeight = 8.0f;
    static constexpr float FlyingHeight = 40.0f;
    // The tap target around the airship, in map units.
    static constexpr float TapRadius = 90.0f;

    struct Parts {
        SpriteRenderer* sprite = nullptr;
        SpriteRenderer* shadow = nullptr;
        GameObject* progressRoot = nullptr;
        SpriteRenderer* progressFill = nullptr;
        float progressWidth = 120.0f;
        DirectionalSprites directionalSprites;
    };
    void Setup(const Parts& parts) { _parts = parts; }
    void Initialize(AirshipState* airship, PopupManager* popupManager, IslandsManager* islandsManager, Timing* timing,
                    VIPGameManager* vipGameManager, WorldMapView* worldMapView);

    void OnStateChanged(AirshipState::State previous, AirshipState::State state);
    void OnUpspeeded(float fromCompletionPercentage);
    void OnClicked();

    bool CanUpdate() const { return _worldMapPathView.has_value(); }
    bool TapTargetEnabled() const { return _tapEnabled; }
    bool IsUpspeeding() const { return _progress.IsUpspeeding(); }
    bool ProgressShown() const { return _progressShown; }
    float CurrentAngle() const { return _currentAngle; }
    // Where the airship is on the map and whether its picture is mirrored.
    Vector3 Position() const;
    bool Flipped() const;
    bool Hidden() const { return _hidden; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    enum class Lift { None, TakeOff, Land };
    void UpdatePositionAndAngle();
    void Draw(float angle);
    void PlaceAt(Vector3 position);
    void ShowProgress(bool shown);
    void SetHidden(bool hidden);

    Parts _parts;
    AirshipState* _airship = nullptr;
    PopupManager* _popupManager = nullptr;
    Timing* _timing = nullptr;
    WorldMapView* _worldMapView = nullptr;
    std::optional<WorldMapPathView> _worldMapPathView;
    AirshipFlightProgress _progress;
    float _currentAngle = 135.0f;
    bool _tapEnabled = false;
    bool _inAir = false;
    bool _progressShown = false;
    bool _hidden = false;
    Lift _lift = Lift::None;
    float _liftTime = 0.0f;
    float _airTime = 0.0f;
    Vector3 _position;
    Subscription _stateChanged, _upspeeded, _visitingStarted, _visitingStopped;
};

}  // namespace Korv
