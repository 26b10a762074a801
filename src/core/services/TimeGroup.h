#pragma once
// One persistent game clock: seconds since the group was first created,
// measured on the trusted clock and sped up by a scale factor. Kept in the
// game save, so a group keeps running while the application is closed.
#include <cstdint>

#include "core/storage/StorageDictionary.h"

namespace Korv {

class TimeGroup : public IStorable {
public:
    static constexpr const char* BaseTimeKey = "BaseTime";
    static constexpr const char* StartTicksKey = "StartTicks";
    static constexpr const char* ScaleKey = "Scale";

    // Reads the stored values; a group never stored starts at 0 now, scale 1.
    explicit TimeGroup(StorageDictionary storage);
    // An unstored group at 0, scale 1 (a member about to be read over).
    TimeGroup() = default;

    // (Scale x (trusted now ticks - StartTicks) + BaseTime) x 1e-7.
    double GetTime() const;
    // Continues from the current time at the new rate; below 1 counts as 1.
    void SetScale(double scale);

    std::int64_t BaseTime() const { return _baseTime; }
    void SetBaseTime(std::int64_t value) {
        _baseTime = value;
        _cachedGeneration = 0;
    }
    std::int64_t StartTicks() const { return _startTicks; }
    void SetStartTicks(std::int64_t value) {
        _startTicks = value;
        _cachedGeneration = 0;
    }
    double Scale() const { return _scale; }
    void SetScaleValue(double value) {
        _scale = value;
        _cachedGeneration = 0;
    }

    StorageDictionary Serialize() const override;

private:
    static const StoredFields<TimeGroup>& Fields();

    StorageDictionary _storage;
    std::int64_t _baseTime = 0;
    std::int64_t _startTicks = 0;
    double _scale = 1.0;
    // Every timed wait reads its group each frame: the reading is kept
    // until the trusted clock or the group's values change.
    mutable std::uint64_t _cachedGeneration = 0;
    mutable double _cachedTime = 0.0;
};

}  // namespace Korv
