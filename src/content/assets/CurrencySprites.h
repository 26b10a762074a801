#pragma once
// The pictures that stand for one currency in every size: filled by the
// scene's authors in the currency sprite collection, or from a downloaded
// asset for an event currency.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/assets/PackSprite.h"
#include "content/assets/SpriteSheetDimensions.h"
#include "engine/render/Sprite.h"

namespace Korv {

class LoadedAsset;

class CurrencySprites {
public:
    CurrencySprites() = default;
    CurrencySprites(SpritePtr smallestSprite, SpritePtr mediumSprite, SpritePtr largeSprite, SpritePtr specialSprite,
                    SpritePtr profitSprite, std::vector<PackSprite> packSprites, std::vector<SpritePtr> animatedSprites,
                    float animatedFramesPerSecond);

    const SpritePtr& SmallestSprite() const { return _smallestSprite; }
    const SpritePtr& MediumSprite() const { return _mediumSprite; }
    const SpritePtr& LargeSprite() const { return _largeSprite; }
    const SpritePtr& SpecialSprite() const { return _specialSprite; }
    const SpritePtr& ProfitSprite() const { return _profitSprite; }
    const std::vector<SpritePtr>& AnimatedSprites() const { return _animatedSprites; }
    float AnimatedFramesPerSecond() const { return _animatedFramesPerSecond; }
    const std::vector<PackSprite>& PackSprites() const { return _packSprites; }

    // The pack at index, clamped to the packs there are (a negative index
    // gives the first, one past the end the last); none without packs.
    SpritePtr GetPackSprite(int index) const;
    std::optional<std::string> GetPackTitleLocalizationKey(int index) const;

    // Builds the sprites of the currency named `currency` (e.g. "Present")
    // from the images currency + "Small", "Medium", "Large", "Special" and
    // the sprite sheet currency + "SpriteSheet", with the optional image
    // currency + "Profit". Any of the five missing: false, none, grid (0, 0).
    static bool TryLoadFromLoadedAsset(std::string_view currency, const LoadedAsset& loadedAsset,
                                       std::shared_ptr<CurrencySprites>& currencySprites,
                                       SpriteSheetDimensions& spriteSheetDimensions, float frameRate);

private:
    const PackSprite* PackAt(int index) const;

    SpritePtr _smallestSprite;
    SpritePtr _mediumSprite;
    SpritePtr _largeSprite;
    SpritePtr _specialSprite;
    SpritePtr _profitSprite;
    std::vector<PackSprite> _packSprites;
    std::vector<SpritePtr> _animatedSprites;
    float _animatedFramesPerSecond = 0.0f;
};

}  // namespace Korv
