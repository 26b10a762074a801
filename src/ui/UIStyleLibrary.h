#pragma once
// The game's UI looks as packaged data: text styles, button styles (with
// their painted sprites), frame gradient presets and banner gradients, read
// from the "UI" folder of the packaged data into the asset collections the
// views look them up in. Entries with unknown names or malformed values are
// logged with the "[UIStyles] " prefix and left out.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "ui/BannerGradientAssetCollection.h"
#include "ui/ButtonSpritePainter.h"
#include "ui/ButtonStyleAssetCollection.h"
#include "ui/FrameGradientAssetCollection.h"
#include "ui/TextStyleAssetCollection.h"

namespace Korv {

class UIStyleLibrary {
public:
    static constexpr const char* TextStylesAsset = "UI/TextStyles.json";
    static constexpr const char* ButtonStylesAsset = "UI/ButtonStyles.json";
    static constexpr const char* FrameGradientsAsset = "UI/FrameGradients.json";
    static constexpr const char* BannerGradientsAsset = "UI/BannerGradients.json";

    static std::vector<std::optional<TextStyleItem>> ReadTextStyles(std::string_view json, std::string_view asset);
    static std::vector<std::optional<ButtonStyleItem>> ReadButtonStyles(std::string_view json,
                                                                        std::string_view asset);
    static std::vector<std::optional<FrameGradientEntry>> ReadFrameGradients(std::string_view json,
                                                                             std::string_view asset);
    static std::vector<std::optional<BannerGradientEntry>> ReadBannerGradients(std::string_view json,
                                                                               std::string_view asset);

    // The packaged data; a missing asset is logged and gives an empty list.
    static std::vector<std::optional<TextStyleItem>> LoadTextStyles();
    static std::vector<std::optional<ButtonStyleItem>> LoadButtonStyles();
    static std::vector<std::optional<FrameGradientEntry>> LoadFrameGradients();
    static std::vector<std::optional<BannerGradientEntry>> LoadBannerGradients();

    // The button sprite descriptions, by style (for the style sheet and checks).
    static std::vector<std::pair<ButtonStyleType, ButtonSpriteLook>> LoadButtonSpriteLooks();

    // Adds the text style, button style, frame gradient and banner gradient
    // collections, filled from the packaged data, to an object.
    static void AddCollections(GameObject& object);

    // "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> ParseColor(std::string_view text);
};

}  // namespace Korv
