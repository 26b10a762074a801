/*
 * Loads and saves the four time groups through one field table and answers scale and frame-delta
 * questions by looking a group up by its type. The const GetTimeGroup holds the mapping and logs
 * an undefined type; the scale and delta methods go through it.
 */
#include "core/services/Timing.h"

#include "core/storage/StoredFields.h"

#include "core/services/AntiCheatDateTime.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "engine/Time.h"

namespace Korv {

// The groups are built in the order of their keys.
const StoredFields<Timing>& Timing::Fields() {
    static const StoredFields<Timing> fields{
        Stored(UnscaledGroupKey, &Timing::_unscaledGroup),
        Stored(AnimationGroupKey, &Timing::_animationGroup),
        Stored(GameGroupKey, &Timing::_gameGroup),
        Stored(GameVIPGroupKey, &Timing::_vipGameGroup),
    };
    return fields;
}

Timing::Timing(StorageDictionary storage) : _storage(std::move(storage)) { Fields().Read(*this, _storage); }

// Ticks are 100 ns units, so 10,000,000 of them make 1.0 second.
double Timing::UtcNow() { return static_cast<double>(AntiCheatDateTime::UtcNow().Ticks()) * 1e-7; }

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

TimeGroup* Timing::GetTimeGroup(DeltaTimeType type) {
    // Reuses the const look-up; dropping const is valid because this overload runs on a non-const
    // Timing.
    return const_cast<TimeGroup*>(static_cast<const Timing*>(this)->GetTimeGroup(type));
}

double Timing::GetTimeScale(DeltaTimeType type) const {
    const TimeGroup* group = GetTimeGroup(type);
    return group ? group->Scale() : 1.0;
}

void Timing::SetTimeScale(DeltaTimeType type, double scale) {
    // Refused before the look-up, so the group keeps its values.
    if (type == DeltaTimeType::Unscaled) {
        Log::Error("Cannot change the timescale of the Unscaled time group.");
        return;
    }
    if (TimeGroup* group = GetTimeGroup(type)) group->SetScale(scale);
}

float Timing::GetDeltaTime(DeltaTimeType type) const {
    // A 0.02 s frame at scale 3 gives 0.06; an undefined type gives the plain 0.02.
    return Time::UnscaledDeltaTime() * static_cast<float>(GetTimeScale(type));
}

StorageDictionary Timing::Serialize() const {
    // Writes the groups' present state first, since the dictionary may still hold what was loaded.
    Fields().Write(*this, _storage);
    return _storage;
}

}  // namespace Korv
