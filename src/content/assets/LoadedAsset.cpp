/*
 * Answers lookups of texts, single images and sprite sheets from a manifest and a map of cut
 * sprites. The TryGet methods report a missing key through their result, and the Get methods wrap
 * them and log an error as well. Texts and grid sizes come from the manifest and sprites from the
 * map, so Dispose, which empties the map alone, makes image lookups fail while texts still work.
 */
#include "content/assets/LoadedAsset.h"

#include "content/localization/Localization.h"
#include "core/Log.h"

namespace Korv {

using Translation::Localization;

LoadedAsset::LoadedAsset(AssetManifest assetManifest, ImageMap images)
    : _assetManifest(std::move(assetManifest)), _images(std::move(images)) {}

bool LoadedAsset::TryGetText(std::string_view key, Translation::ILocalizedStringPtr& text,
                             TextStyleType& style) const {
    AssetManifestTextMetadata metadata;
    if (_assetManifest.Texts.TryGetLocalization(key, metadata)) {
        text = Localization::Literal(metadata.Text());
        style = metadata.TextStyleType();
        return true;
    }
    text = Localization::EmptyLocalizedString();
    style = TextStyleType::None;
    return false;
}

Translation::ILocalizedStringPtr LoadedAsset::GetText(std::string_view key, TextStyleType& style) const {
    Translation::ILocalizedStringPtr text;
    if (!TryGetText(key, text, style))
        Log::Error(std::string(LogPrefix) + "Text asset " + std::string(key) + " could not be found");
    return text;
}

bool LoadedAsset::TryGetImage(std::string_view key, SpritePtr& sprite) const {
    // Cleared first, so that a failed lookup leaves null and not the caller's earlier sprite.
    sprite = nullptr;
    const std::vector<SpritePtr>* sprites = _images.Find(key);
    if (!sprites || sprites->empty()) return false;
    sprite = sprites->front();
    return true;
}

SpritePtr LoadedAsset::GetImage(std::string_view key) const {
    SpritePtr sprite;
    if (!TryGetImage(key, sprite))
        Log::Error(std::string(LogPrefix) + "Image asset " + std::string(key) + " could not be found");
    return sprite;
}

// The manifest is asked before the sprite map, so after Dispose a described image still reports
// its grid, with no sprites and false.
bool LoadedAsset::TryGetSpriteSheet(std::string_view key, std::vector<SpritePtr>& sprites,
                                    SpriteSheetDimensions& dimensions) const {
    sprites.clear();
    const AssetManifestImageMetadata* metadata = _assetManifest.Images.Images.Find(key);
    if (!metadata) {
        dimensions = {0, 0};
        return false;
    }
    dimensions = metadata->GetSpriteSheetDimensions();
    const std::vector<SpritePtr>* held = _images.Find(key);
    // An image held with an empty sprite list counts as found here, whereas TryGetImage returns
    // false for it.
    if (!held) return false;
    // The caller gets its own list of shared references, which keeps those sprites alive even
    // after Dispose.
    sprites = *held;
    return true;
}

std::optional<std::vector<SpritePtr>> LoadedAsset::GetSpriteSheet(std::string_view key,
                                                                  SpriteSheetDimensions& dimensions) const {
    std::vector<SpritePtr> sprites;
    if (!TryGetSpriteSheet(key, sprites, dimensions)) {
        Log::Error(std::string(LogPrefix) + "Image asset " + std::string(key) + " could not be found");
        return std::nullopt;
    }
    return sprites;
}

void LoadedAsset::Dispose() {
    if (!_isValid) return;
    // The sprites of one image share its texture; dropping the last
    // reference frees the pixels.
    _images.clear();
    // RequestableAsset::LoadAsset checks this flag and goes on returning the emptied asset instead
    // of loading it again.
    _isValid = false;
}

}  // namespace Korv
