#pragma once
// The four game-time groups of one play session, kept in the game save's
// "Timing" dictionary: unscaled, animation, game and VIP game time.
#include "core/DeltaTimeType.h"
#include "core/services/TimeGroup.h"
#include "core/DateTime.h"
#include "core/storage/StorageDictionary.h"

namespace Korv {

class Timing : public IStorable {
public:
    static constexpr const char* UnscaledGroupKey = "UnscaledGroup";
    static constexpr const char* AnimationGroupKey = "AnimationGroup";
    static constexpr const char* GameGroupKey = "GameGroup";
    static constexpr const char* GameVIPGroupKey = "GameVIPGroup";

    explicit Timing(StorageDictionary storage);

    double UnscaledGameTime() const { return _unscaledGroup.GetTime(); }
    double AnimationTime() const { return _animationGroup.GetTime(); }
    double GameTime() const { return _gameGroup.GetTime(); }
    double VIPGameTime() const { return _vipGameGroup.GetTime(); }
    TimeSpan AnimationTimeSpan() const { return TimeSpan::FromSeconds(AnimationTime()); }

    // The trusted UTC now in seconds; real-time waits use it.
    static double UtcNow();

    // An undefined type logs an error; the scale then reads 1 and setting it
    // does nothing.
    double GetTimeScale(DeltaTimeType type) const;
    void SetTimeScale(DeltaTimeType type, double scale);
    // The engine's unscaled frame delta times the group's scale.
    float GetDeltaTime(DeltaTimeType type) const;

    // The group itself, or null (with the error) for an undefined type.
    const TimeGroup* GetTimeGroup(DeltaTimeType type) const;
    TimeGroup* GetTimeGroup(DeltaTimeType type);

    StorageDictionary Serialize() const override;

private:
    static const StoredFields<Timing>& Fields();

    StorageDictionary _storage;
    TimeGroup _unscaledGroup;
    TimeGroup _animationGroup;
    TimeGroup _gameGroup;
    TimeGroup _vipGameGroup;
};

}  // namespace Korv
