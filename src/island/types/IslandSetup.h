#pragma once
// The authored layout of one island: its cells and their ground, expansion
// blocks, special buildings, fishing spots, background pictures, camera
// bounds, base happiness and the keys of its weather and particle templates.
// Layouts ship as data files (see IslandSetupLoader); the setters below are
// the authoring side and are used only by the loader and by tests.
#include <memory>
#include <string>
#include <vector>

#include "core/Event.h"
#include "engine/math/Vector.h"
#include "island/types/IslandId.h"
#include "island/types/SpecialBuildingType.h"
#include "island/types/SurfaceType.h"

namespace Korv {

class IslandSetupExpansion {
public:
    IslandSetupExpansion() = default;
    IslandSetupExpansion(Vector2Int index, bool initiallyUnlocked, bool automaticallyUnlocked, int sceneryItemCount,
                         bool hasExpansionChest)
        : _index(index),
          _initiallyUnlocked(initiallyUnlocked),
          _automaticallyUnlocked(automaticallyUnlocked),
          _sceneryItemCount(sceneryItemCount),
          _hasExpansionChest(hasExpansionChest) {}

    // The block's position in the grid of expansion blocks.
    Vector2Int Index() const { return _index; }
    bool InitiallyUnlocked() const { return _initiallyUnlocked; }
    bool AutomaticallyUnlocked() const { return _automaticallyUnlocked; }
    int SceneryItemCount() const { return _sceneryItemCount; }
    bool HasExpansionChest() const { return _hasExpansionChest; }

private:
    Vector2Int _index{0, 0};
    bool _initiallyUnlocked = false;
    bool _automaticallyUnlocked = false;
    int _sceneryItemCount = 8;
    bool _hasExpansionChest = true;
};

class IslandSetupSpecialBuilding {
public:
    IslandSetupSpecialBuilding() = default;
    IslandSetupSpecialBuilding(Vector2Int index, SpecialBuildingType type) : _index(index), _type(type) {}

    // The cell the building stands at.
    Vector2Int Index() const { return _index; }
    SpecialBuildingType Type() const { return _type; }

private:
    Vector2Int _index{0, 0};
    SpecialBuildingType _type = SpecialBuildingType::AirshipPlatformLand;
};

class IslandSetup {
public:
    IslandSetup() = default;
    IslandSetup(const IslandSetup&) = delete;
    IslandSetup& operator=(const IslandSetup&) = delete;

    IslandId Island() const { return _island; }
    int BaseHappiness() const { return _baseHappiness; }
    // The grid's extent in u (x) and v (y) cells.
    Vector2Int Size() const { return _size; }
    const std::vector<SurfaceType>& Tiles() const { return _tiles; }
    Vector2 Offset() const { return _offset; }
    const std::vector<IslandSetupExpansion>& Expansions() const { return _expansions; }
    int XBackgroundImages() const { return _xBackgroundImages; }
    // The JPEG bytes of each background picture, row by row. A shipped
    // layout names its picture files and they are read here, when an island
    // is shown, so the other islands' pictures take no memory; a file that
    // cannot be read gives no bytes (the picture then logs and shows none).
    std::vector<std::string> BackgroundImageBytes() const;
    std::size_t BackgroundImageCount() const {
        return _backgroundImageFiles.empty() ? _backgroundImageBytes.size() : _backgroundImageFiles.size();
    }
    const Bounds& IslandBounds() const { return _islandBounds; }
    const std::vector<IslandSetupSpecialBuilding>& SpecialBuildings() const { return _specialBuildings; }
    const std::vector<Vector3>& FishingLocations() const { return _fishingLocations; }
    // Keys of the weather view and ambient particle templates; the island
    // view resolves them.
    const std::string& WeatherTemplate() const { return _weatherTemplate; }
    const std::string& ParticlesTemplate() const { return _particlesTemplate; }

    // The ground of cell (u, v): element u + v * Size.x. Callers stay within
    // Size; nothing is checked here.
    SurfaceType operator()(int u, int v) const { return _tiles[static_cast<std::size_t>(u + v * _size.x)]; }
    SurfaceType operator[](Vector2Int index) const { return (*this)(index.x, index.y); }

    Event<const IslandSetupExpansion&> ExpansionAddedEvent;
    Event<const IslandSetupExpansion&> ExpansionRemovedEvent;
    void FireExpansionAddedEvent(const IslandSetupExpansion& expansion) { ExpansionAddedEvent.Fire(expansion); }
    void FireExpansionRemovedEvent(const IslandSetupExpansion& expansion) { ExpansionRemovedEvent.Fire(expansion); }

    // Authoring.
    void SetIsland(IslandId island) { _island = island; }
    void SetBaseHappiness(int baseHappiness) { _baseHappiness = baseHappiness; }
    void SetSize(Vector2Int size) { _size = size; }
    void SetTiles(std::vector<SurfaceType> tiles) { _tiles = std::move(tiles); }
    void SetOffset(Vector2 offset) { _offset = offset; }
    void SetExpansions(std::vector<IslandSetupExpansion> expansions) { _expansions = std::move(expansions); }
    void SetXBackgroundImages(int count) { _xBackgroundImages = count; }
    void SetBackgroundImageBytes(std::vector<std::string> images) {
        _backgroundImageBytes = std::move(images);
        _backgroundImageFiles.clear();
    }
    void SetBackgroundImageFiles(std::vector<std::string> paths) {
        _backgroundImageFiles = std::move(paths);
        _backgroundImageBytes.clear();
    }
    void SetIslandBounds(Bounds bounds) { _islandBounds = bounds; }
    void SetSpecialBuildings(std::vector<IslandSetupSpecialBuilding> buildings) {
        _specialBuildings = std::move(buildings);
    }
    void SetFishingLocations(std::vector<Vector3> locations) { _fishingLocations = std::move(locations); }
    void SetWeatherTemplate(std::string key) { _weatherTemplate = std::move(key); }
    void SetParticlesTemplate(std::string key) { _particlesTemplate = std::move(key); }

private:
    IslandId _island = IslandId::Island01;
    int _baseHappiness = 0;
    Vector2Int _size{1, 1};
    std::vector<SurfaceType> _tiles{SurfaceType::None};
    Vector2 _offset{0.0f, 0.0f};
    std::vector<IslandSetupExpansion> _expansions;
    int _xBackgroundImages = 1;
    std::vector<std::string> _backgroundImageBytes;
    std::vector<std::string> _backgroundImageFiles;
    Bounds _islandBounds;
    std::vector<IslandSetupSpecialBuilding> _specialBuildings;
    std::vector<Vector3> _fishingLocations;
    std::string _weatherTemplate;
    std::string _particlesTemplate;
};

using IslandSetupPtr = std::shared_ptr<const IslandSetup>;

}  // namespace Korv
