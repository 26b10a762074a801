/*
 * Holds the pictures of one currency and builds such a set from a downloaded asset. Both pack
 * getters go through PackAt, which alone decides how an index is clamped. TryLoadFromLoadedAsset
 * collects the pictures in locals and creates the object only when all required ones are there.
 */
#include "content/assets/CurrencySprites.h"

#include <string>

#include "content/assets/LoadedAsset.h"

namespace Korv {

CurrencySprites::CurrencySprites(SpritePtr smallestSprite, SpritePtr mediumSprite, SpritePtr largeSprite,
                                 SpritePtr specialSprite, SpritePtr profitSprite, std::vector<PackSprite> packSprites,
                                 std::vector<SpritePtr> animatedSprites, float animatedFramesPerSecond)
    : _smallestSprite(std::move(smallestSprite)),
      _mediumSprite(std::move(mediumSprite)),
      _largeSprite(std::move(largeSprite)),
      _specialSprite(std::move(specialSprite)),
      _profitSprite(std::move(profitSprite)),
      _packSprites(std::move(packSprites)),
      _animatedSprites(std::move(animatedSprites)),
      _animatedFramesPerSecond(animatedFramesPerSecond) {}

// The pointer refers into _packSprites, so it must not outlive this object. With three packs, -1
// gives pack 0 and 5 gives pack 2.
const PackSprite* CurrencySprites::PackAt(int index) const {
    // Has to come first: with no packs the upper clamp would produce index -1.
    if (_packSprites.empty()) return nullptr;
    // Must precede the cast below, which would turn -1 into a huge value and so pick the last pack
    // instead of the first.
    if (index < 0) index = 0;
    if (static_cast<std::size_t>(index) >= _packSprites.size()) index = static_cast<int>(_packSprites.size()) - 1;
    return &_packSprites[static_cast<std::size_t>(index)];
}

SpritePtr CurrencySprites::GetPackSprite(int index) const {
    const PackSprite* pack = PackAt(index);
    return pack ? pack->Sprite() : nullptr;
}

std::optional<std::string> CurrencySprites::GetPackTitleLocalizationKey(int index) const {
    const PackSprite* pack = PackAt(index);
    if (!pack) return std::nullopt;
    return pack->TitleLocalizationKey();
}

bool CurrencySprites::TryLoadFromLoadedAsset(std::string_view currency, const LoadedAsset& loadedAsset,
                                             std::shared_ptr<CurrencySprites>& currencySprites,
                                             SpriteSheetDimensions& spriteSheetDimensions, float frameRate) {
    const std::string name(currency);
    // Both outputs are reset up front, so each early return leaves them empty.
    currencySprites = nullptr;
    spriteSheetDimensions = {};
    SpritePtr small, medium, large, special;
    std::vector<SpritePtr> sheet;
    SpriteSheetDimensions grid;
    // Stops at the first missing picture; the pictures found until then sit in locals and are
    // dropped.
    if (!loadedAsset.TryGetImage(name + "Small", small) || !loadedAsset.TryGetImage(name + "Medium", medium) ||
        !loadedAsset.TryGetImage(name + "Large", large) || !loadedAsset.TryGetImage(name + "Special", special) ||
        !loadedAsset.TryGetSpriteSheet(name + "SpriteSheet", sheet, grid)) {
        return false;
    }
    // The result is ignored because this picture is optional.
    SpritePtr profit;
    loadedAsset.TryGetImage(name + "Profit", profit);
    // Downloaded sets get no packs, so their pack getters return none for every index.
    currencySprites = std::make_shared<CurrencySprites>(std::move(small), std::move(medium), std::move(large),
                                                        std::move(special), std::move(profit),
                                                        std::vector<PackSprite>{}, std::move(sheet), frameRate);
    spriteSheetDimensions = grid;
    return true;
}

}  // namespace Korv
