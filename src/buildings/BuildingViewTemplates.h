#pragma once
// The templates of the building views, as builder functions (the engine
// clones nothing): each kind's view with its picture, tap outline, icon
// holder, upgrade sign, ambient particles and construction yard; the icon
// and overlay templates the building views put up; the placement preview.
// Pictures come from the art library; what it lacks (preview plates,
// particle puffs) is drawn here in the game's colours.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "buildings/BuildingBuilderView.h"
#include "buildings/BuildingView.h"
#include "content/assets/ArtLibrary.h"
#include "engine/GameObject.h"
#include "island/GridSize.h"
#include "content/assets/BuildingsAssetCollection.h"
#include "content/assets/OverlayAssetCollection.h"
#include "island/GridTileIconAssetCollection.h"

namespace Tweening {
class Tweener;
class TransformScaleTweenerTrack;
}  // namespace Tweening

namespace Korv {

class BuildingParticles;
class UpgradeSign;

class BuildingProperties;
class BuildingView;
class Properties;

class BuildingViewTemplates {
public:
    // The sorting layer buildings draw on, and the one under them.
    static constexpr const char* ObjectLayer = "Default";
    static constexpr const char* UnderLayer = "Roads";

    // The kind's view: the view class of its type, at its first painted level.
    static GridTileViewBuilder ViewBuilder(const std::shared_ptr<const BuildingProperties>& kind, const ArtLibrary& art);
    static std::vector<std::optional<GridTileViewTemplate>> ViewTemplates(Properties& properties, const ArtLibrary& art);
    // Icons for every type a building view sets.
    static std::vector<std::optional<GridTileIcons>> IconTemplates(const ArtLibrary& art);
    static std::vector<std::optional<Overlays>> OverlayTemplates(const ArtLibrary& art);
    static BuildingBuilderView::PreviewTemplate PreviewTemplate(const ArtLibrary& art);
    static BuildingView::YardTemplate YardTemplate(const ArtLibrary& art);
    // Offers the icon and overlay templates to scenes whose collections lack them.
    static void ProvideOverlayTemplates(const ArtLibrary& art);
    // A level sign over a tile of that size and picture (a visited island's
    // buildings, whose views are not building views).
    static UpgradeSign* AddUpgradeSign(GameObject* parent, GridSize size, const SpritePtr& sprite, const ArtLibrary& art);
    // A shop's collect bounce on the view's object: from one scale to the
    // other and back in a quarter second; the track is handed out for its ends.
    static Tweening::Tweener* AddCollectBounce(GameObject* target, Vector3 from, Vector3 to,
                                               Tweening::TransformScaleTweenerTrack** track);
    // A landmark's glow and sparkles over a picture, as its own island shows them.
    static BuildingParticles* AddLandmarkParticles(GameObject* parent, const SpritePtr& sprite, const ArtLibrary& art);
    // Lets the island's view templates make building kinds with these.
    static void RegisterWithIslandTemplates();

    // A view of class View with every part a building view has.
    template <typename View>
    static View* Build(const std::string& baseKey, GameObject* parent, const SpritePtr& sprite, GridSize size,
                       const ArtLibrary& art) {
        GameObject* o = NewViewObject(baseKey, parent, sprite);
        View* view = o->template AddComponent<View>();
        AddParts(view, sprite, size, art);
        return view;
    }
    static GameObject* NewViewObject(const std::string& baseKey, GameObject* parent, const SpritePtr& sprite);
    // The picture's renderer, tap outline, icons, sign, particles and yard,
    // and what the view's kind adds (a landmark's reach, a shop's bounce).
    static void AddParts(BuildingView* view, const SpritePtr& sprite, GridSize size, const ArtLibrary& art);
};

}  // namespace Korv
