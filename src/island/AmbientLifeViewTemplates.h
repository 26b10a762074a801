#pragma once
// The road agent view templates of the island, made from the art library:
// one per walker whose pictures exist ("Agents/<walker>_H<heading>_F<frame>",
// eight headings), each with the walker's speed; and the balloon bubble, a
// tile icon template for the overlay canvas.
#include <optional>
#include <string>
#include <vector>

#include "content/assets/ArtLibrary.h"
#include "island/Overlay.h"
#include "island/RoadAgentView.h"
#include "island/RoadAgentsAssetCollection.h"
#include "island/WeatherViews.h"

namespace Korv {

class AmbientLifeViewTemplates {
public:
    static constexpr int Headings = 8;

    // Grid units per game-time second by kind of walker.
    static float SpeedOf(const std::string& walkerBaseKey);
    // The art must outlive the views.
    static std::vector<std::optional<RoadAgentViewTemplate>> RoadAgentTemplates(const ArtLibrary& art,
                                                                                const std::string& sortingLayer);
    // World units across the bubble: a little under a cell, as its picture.
    static constexpr float BalloonSize = 90.0f;
    static OverlayTemplate BalloonIconTemplate(const ArtLibrary& art);
    // The weather a layout names ("weatherTemplate"): clear, clouds and,
    // except in the desert, rain (snow on the snowy islands), over an area
    // of the given centre and size; null, with a warning, for an unknown key.
    static WeatherManagerView* BuildWeather(const ArtLibrary& art, const std::string& templateKey,
                                            Vector3 centre, Vector2 size, const std::string& sortingLayer);
};

}  // namespace Korv
