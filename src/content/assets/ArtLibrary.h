#pragma once
// The game's pictures in the packaged "Art" folder, found by name. Each
// picture is one PNG named after the key the asset collections use
// ("UI/Crane", "Currencies/GoldMedium", "Buildings/<baseKey>_L<level>");
// "Art/sprites.json" gives each picture its pivot and nine-slice borders and
// lists the kinds that have pictures. The set is generated (tools/artgen);
// an artist replaces a picture by dropping a PNG of the same name in its place.
//
// The library also fills the authored lists of the asset collections, one
// entry per key the collection knows: a key without a picture gets a missing
// entry, which the collection reports once when it is created.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/assets/BuildingPropertyAssetCollection.h"
#include "content/assets/CurrencySpriteAssetCollection.h"
#include "content/assets/SurfaceSpriteAssetCollection.h"
#include "content/assets/TutorialCharacterSpriteAssetCollection.h"
#include "content/assets/UISpriteAssetCollection.h"
#include "engine/render/Sprite.h"

namespace Korv {

class ArtLibrary {
public:
    static constexpr const char* ManifestName = "sprites.json";

    // artDir: the folder holding the pictures and the manifest. A missing or
    // broken manifest is logged; pictures then load with a centred pivot.
    explicit ArtLibrary(std::string artDir, float pixelsPerUnit = Sprite::DefaultPixelsPerUnit);
    // The packaged "Art" folder.
    static std::string DefaultDir();

    // The picture of that name (loaded once, then shared), or none with one
    // error line per name.
    SpritePtr Get(const std::string& name) const;
    // Whether a picture of that name exists, without logging.
    bool Has(const std::string& name) const;
    // Every picture the manifest lists, in its order.
    const std::vector<std::string>& Names() const { return _names; }

    // The kinds the manifest says have pictures.
    const std::map<std::string, int>& BuildingLevels() const { return _buildingLevels; }
    const std::map<std::string, int>& WalkerFrames() const { return _walkerFrames; }
    const std::vector<std::string>& SceneryKeys() const { return _scenery; }
    // Where two surfaces meet, the one of higher rank spills its fringe into
    // the other ("fringes" of the manifest, lowest first); unlisted ones rank 0.
    int FringeRank(SurfaceType surface) const;

    static std::string BuildingName(const std::string& baseKey, int level);
    // A building's picture at a level; a level beyond the pictures painted
    // shows the highest one.
    SpritePtr BuildingSprite(const std::string& baseKey, int level) const;

    // A set made from these pictures once and kept with the library, under a
    // key of the caller's own: the view templates are made again for every
    // island opened, and each building kind's asks for the same set.
    template <typename T, typename Make>
    std::shared_ptr<const T> Shared(const std::string& key, Make&& make) const {
        std::shared_ptr<const void>& slot = _shared[key];
        if (!slot) slot = std::shared_ptr<const T>(make());
        return std::static_pointer_cast<const T>(slot);
    }

    // The authored lists of the asset collections.
    std::vector<std::optional<UISprite>> UISprites() const;
    std::vector<std::optional<SurfaceSprite>> SurfaceSprites() const;
    std::vector<std::optional<CurrencySpriteDictionary>> CurrencySprites() const;
    std::vector<std::optional<BuildingPropertySpriteDictionary>> BuildingPropertySprites() const;
    std::vector<std::optional<TutorialSprite>> TutorialCharacterSprites() const;

    // Keys listed by the collections above, for the checks that every key has a picture.
    static const std::vector<UISpriteType>& AllUISpriteTypes();
    static const std::vector<SurfaceType>& GroundSurfaceTypes();
    static const std::vector<CurrencyType>& PicturedCurrencyTypes();
    static const std::vector<CurrencyType>& PackCurrencyTypes();
    static constexpr int PackCount = 6;
    static constexpr int CurrencyFrameCount = 6;
    static constexpr float CurrencyFramesPerSecond = 12;

private:
    // As Get, without the error line: the collections report missing entries themselves.
    SpritePtr Find(const std::string& name) const;
    struct Meta {
        Vector2 pivot{0.5f, 0.5f};
        SpriteBorder border;
    };
    SpritePtr Load(const std::string& name) const;

    std::string _dir;
    float _pixelsPerUnit;
    std::vector<std::string> _names;
    std::map<std::string, Meta> _meta;
    std::map<std::string, int> _buildingLevels, _walkerFrames;
    std::vector<std::string> _scenery;
    std::vector<std::string> _fringes;
    mutable std::map<std::string, SpritePtr> _cache;
    mutable std::map<std::string, bool> _reported;
    mutable std::map<std::string, std::shared_ptr<const void>> _shared;
};

}  // namespace Korv
