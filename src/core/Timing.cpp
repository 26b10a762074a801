/*
 * Holds four separately scaled clocks and picks one by DeltaTimeType. Each group is built from its
 * own sub-dictionary and saved again under the same key. Frame deltas use the engine's unscaled
 * delta and the group's scale, whereas a group's own time comes from AntiCheatDateTime.
 */
#include "core/Timing.h"

#include "core/AntiCheatDateTime.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "engine/Time.h"

namespace Korv {

// The groups are built in the order of their keys.
Timing::Timing(StorageDictionary storage)
    : _storage(std::move(storage)),
      _unscaledGroup(_storage.GetStorageDict(UnscaledGroupKey)),
      _animationGroup(_storage.GetStorageDict(AnimationGroupKey)),
      _gameGroup(_storage.GetStorageDict(GameGroupKey)),
      _vipGameGroup(_storage.GetStorageDict(GameVIPGroupKey)) {}

// A tick is 100 nanoseconds, so the result is in seconds.
double Timing::UtcNow() { return static_cast<double>(AntiCheatDateTime::UtcNow().Ticks()) * 1e-7; }

// A value outside the four cases, such as a bad cast from an integer, logs an error and gives
// null, so callers test the result.
const TimeGroup* Timing::GetTimeGroup(DeltaTimeType type) const {
    switch (type) {
        case DeltaTimeType::Unscaled: return &_unscaledGroup;
        case DeltaTimeType::Animation: return &_animationGroup;
        case DeltaTimeType::Game: return &_gameGroup;
        case DeltaTimeType::VIPGame: return &_vipGameGroup;
    }
    Log::Error(Fmt("Cannot get time group for {0}: {1}", "DeltaTimeType", static_cast<int>(type)));
    return nullptr;
}

// Reuses the const lookup; casting const away is valid because this object is not const here.
TimeGroup* Timing::GetTimeGroup(DeltaTimeType type) {
    return const_cast<TimeGroup*>(static_cast<const Timing*>(this)->GetTimeGroup(type));
}

double Timing::GetTimeScale(DeltaTimeType type) const {
    const TimeGroup* group = GetTimeGroup(type);
    // An unknown type counts as scale 1, so GetDeltaTime then returns the plain frame time.
    return group ? group->Scale() : 1.0;
}

void Timing::SetTimeScale(DeltaTimeType type, double scale) {
    if (type == DeltaTimeType::Unscaled) {
        Log::Error("Cannot change the timescale of the Unscaled time group.");
        return;
    }
    // SetScale raises anything below 1 to 1, so asking for 0.5 sets 1.
    if (TimeGroup* group = GetTimeGroup(type)) group->SetScale(scale);
}

// A frame of 0.02 s at scale 3 gives 0.06 s.
float Timing::GetDeltaTime(DeltaTimeType type) const {
    return Time::UnscaledDeltaTime() * static_cast<float>(GetTimeScale(type));
}

StorageDictionary Timing::Serialize() const {
    _storage.Set(UnscaledGroupKey, _unscaledGroup);
    _storage.Set(AnimationGroupKey, _animationGroup);
    _storage.Set(GameGroupKey, _gameGroup);
    _storage.Set(GameVIPGroupKey, _vipGameGroup);
    return _storage;
}

}  // namespace Korv
