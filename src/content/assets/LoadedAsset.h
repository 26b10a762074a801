#pragma once
// A downloaded asset in memory: the texts of its manifest and its images
// already cut into sprites. It owns its pictures; Dispose lets them go.
// Texts stay readable after Dispose because the manifest stays with it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/assets/AssetManifest.h"
#include "content/assets/SpriteSheetDimensions.h"
#include "content/types/ILocalizedString.h"
#include "core/OrderedMap.h"
#include "engine/render/Sprite.h"
#include "ui/types/TextStyleType.h"

namespace Korv {

class LoadedAsset {
public:
    using ImageMap = OrderedMap<std::string, std::vector<SpritePtr>>;
    static constexpr const char* LogPrefix = "[LoadedAsset] ";

    LoadedAsset(AssetManifest assetManifest, ImageMap images);
    ~LoadedAsset() = default;
    LoadedAsset(const LoadedAsset&) = delete;
    LoadedAsset& operator=(const LoadedAsset&) = delete;

    bool IsValid() const { return _isValid; }
    const AssetManifest& Manifest() const { return _assetManifest; }

    // The manifest's text as written (never translated) and its style; an
    // absent key gives the empty text, style None and false.
    bool TryGetText(std::string_view key, Translation::ILocalizedStringPtr& text, TextStyleType& style) const;
    // As TryGetText; an absent key is logged.
    Translation::ILocalizedStringPtr GetText(std::string_view key, TextStyleType& style) const;

    // The first sprite of the image; false when absent or empty.
    bool TryGetImage(std::string_view key, SpritePtr& sprite) const;
    SpritePtr GetImage(std::string_view key) const;

    // When the manifest describes the image: its grid (1 x 1 without one)
    // and whether the sprites are still held. Otherwise grid (0, 0) and false.
    bool TryGetSpriteSheet(std::string_view key, std::vector<SpritePtr>& sprites,
                           SpriteSheetDimensions& dimensions) const;
    std::optional<std::vector<SpritePtr>> GetSpriteSheet(std::string_view key,
                                                         SpriteSheetDimensions& dimensions) const;

    // Releases every sprite and picture; a second call does nothing.
    void Dispose();

private:
    AssetManifest _assetManifest;
    ImageMap _images;
    bool _isValid = true;
};

}  // namespace Korv
