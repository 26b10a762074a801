#pragma once
// The drizzle of currency pictures behind reward and offer popups: given a
// currency it picks the picture kind, fills its rectangle at once (as if it
// had been running), spawns new pictures at random intervals on animation
// time, moves them all at one speed on unscaled time and recycles those that
// leave through a pool sized to the most that fit in flight.
#include <functional>
#include <string>
#include <vector>

#include "core/RingQueue.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/math/Vector.h"
#include "ui/FlutteringImage.h"

namespace Korv {

class Timing;

class FlutteringImageSystem : public Component {
public:
    enum class Direction : std::int32_t { Left = 0, Right = 1, Up = 2, Down = 3 };
    enum class FlutteringImageType : std::int32_t {
        None = -1, Cash = 0, Gold = 1, GoldKey = 2, SilverKey = 3, Token = 4, XP = 5, Boost = 6, DiamondKey = 7,
    };
    static constexpr const char* BoostFlutteringImage = "Boost";
    // A template is a builder: it makes one picture under the parent.
    using Template = std::function<FlutteringImage*(GameObject* parent)>;

    static FlutteringImageType GetFlutteringImageType(const std::string& currency);

    void Initialize(Timing* timing);
    // Starts (or switches to) the drift of the currency's kind. The kind
    // that already plays is left running.
    void Play(const std::string& currency);
    void Stop();

    bool IsPlaying() const { return _isPlaying; }
    FlutteringImageType CurrentType() const { return _currentFlutteringImageType; }
    std::size_t PoolCount() const { return _flutteringImagesPool.size(); }
    std::size_t ActiveCount() const { return _activeFlutteringImages.size(); }
    const std::vector<FlutteringImage*>& ActiveImages() const { return _activeFlutteringImages; }
    float TravelTime() const { return _travelTime; }
    // Moves every picture by dt seconds (the move routine's step).
    void MoveAll(float dt);

    // Scene data.
    void SetTemplates(std::vector<std::pair<FlutteringImageType, Template>> templates) { _templates = std::move(templates); }
    void SetDirection(Direction direction) { _direction = direction; }
    void SetSpeed(float speed) { _speed = speed; }
    void SetSpawnDelays(float min, float max) {
        _spawnDelayMin = min;
        _spawnDelayMax = max;
    }

protected:
    void OnDestroy() override;

private:
    FlutteringImage* Create();
    FlutteringImage* GetFromPool();
    void ReturnToPool(FlutteringImage* image);
    void SetStartingPosition(FlutteringImage* image);
    // False when the picture left and went back to the pool.
    bool Move(FlutteringImage* image, float dt);
    void Prewarm(float seconds);
    float NextDelay();
    Routine SpawnRoutine();
    Routine MoveRoutine();

    Direction _direction = Direction::Up;
    float _speed = 100.0f;
    float _spawnDelayMin = 0.1f;
    float _spawnDelayMax = 0.6f;
    std::vector<std::pair<FlutteringImageType, Template>> _templates;
    RingQueue<FlutteringImage*> _flutteringImagesPool;
    std::vector<FlutteringImage*> _activeFlutteringImages;
    Timing* _timing = nullptr;
    bool _isPlaying = false;
    FlutteringImageType _currentFlutteringImageType = FlutteringImageType::None;
    Template _currentTemplate;
    Vector3 _bottomLeft, _topLeft, _topRight, _bottomRight;
    float _travelTime = 0.0f;
    Routine _spawnRoutine, _moveRoutine;
};

}  // namespace Korv
