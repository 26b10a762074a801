#pragma once
// The regions of the HUD that a popup or a feature can hide, as flags. The
// values are fixed: popup requests store sets of them.
#include <cstdint>

namespace Korv {

enum class HUDRegionType : std::int32_t {
    None = 0,
    Level = 1,
    CurrencyBars = 2,
    PopulationBars = 4,
    VisitingInfo = 32768,
    PresentsBar = 131072,
    // Every region except VisitingInfo.
    All = 2147450879,
};

constexpr HUDRegionType operator|(HUDRegionType a, HUDRegionType b) {
    return static_cast<HUDRegionType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr HUDRegionType operator&(HUDRegionType a, HUDRegionType b) {
    return static_cast<HUDRegionType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr HUDRegionType operator~(HUDRegionType a) { return static_cast<HUDRegionType>(~static_cast<std::int32_t>(a)); }
constexpr bool HasAny(HUDRegionType set, HUDRegionType regions) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(regions)) != 0;
}

}  // namespace Korv
