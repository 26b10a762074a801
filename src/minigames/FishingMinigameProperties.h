#pragma once
// Balancing data of the fishing minigame (base key "fishingMinigame"): the
// game's length, the marker's speed, the zones' first widths, their gap to
// the bar's ends and how much they shrink after a scoring catch. Percentages
// are of the bar.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class FishingMinigameProperties : public BaseProperties {
public:
    static constexpr const char* DurationSecondsKey = "durationSeconds";
    static constexpr const char* MarkerPercentagePerSecondKey = "markerPercentagePerSecond";
    static constexpr const char* GreenAreaStartSizePercentageKey = "greenAreaStartSizePercentage";
    static constexpr const char* YellowAreaStartSizePercentageKey = "yellowAreaStartSizePercentage";
    static constexpr const char* AreaPositionPaddingPercentageKey = "areaPositionPaddingPercentage";
    static constexpr const char* AreaScaleMultiplierKey = "areaScaleMultiplier";

    FishingMinigameProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    float DurationSeconds() const { return _durationSeconds; }
    float MarkerPercentagePerSecond() const { return _markerPercentagePerSecond; }
    float GreenAreaStartSizePercentage() const { return _greenAreaStartSizePercentage; }
    float YellowAreaStartSizePercentage() const { return _yellowAreaStartSizePercentage; }
    float AreaPositionPaddingPercentage() const { return _areaPositionPaddingPercentage; }
    float AreaScaleMultiplier() const { return _areaScaleMultiplier; }

private:
    float _durationSeconds;
    float _markerPercentagePerSecond;
    float _greenAreaStartSizePercentage;
    float _yellowAreaStartSizePercentage;
    float _areaPositionPaddingPercentage;
    float _areaScaleMultiplier;
};

}  // namespace Korv
