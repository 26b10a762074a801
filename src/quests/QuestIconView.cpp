/*
 * Draws a quest either as one building sprite or as a main picture with an optional smaller child
 * picture on top. Create builds the three image nodes and hands them over through SetParts;
 * Initialize then picks sprites, sizes and active flags from the quest's properties. Both ways
 * also switch off or clear the nodes of the other, so a view can be initialized again for a
 * different quest.
 */
#include "quests/QuestIconView.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "quests/QuestProperties.h"
#include "quests/QuestSpriteAssetCollection.h"
#include "ui/KitWidgets.h"

namespace Korv {

void QuestIconView::Initialize(const QuestProperties& questProperties) {
    QuestSpriteAssetCollection* sprites =
        QuestSpriteAssetCollection::IsAvailable() ? QuestSpriteAssetCollection::Instance() : nullptr;
    const std::string& building = questProperties.BuildingName();
    SpritePtr buildingSprite;
    // An empty name, the invalid name or a missing sprite collection leaves buildingSprite null,
    // and the quest type's icon is used further down.
    if (!building.empty() && building != QuestProperties::InvalidBuildingName && sprites)
        buildingSprite = sprites->GetBuildingSprite(building);
    if (buildingSprite && _parts.buildingImage) {
        _parts.buildingImage->SetSprite(buildingSprite);
        // As wide as the icon allows, never wider than the largest building width.
        auto* rect = UI::RectTransform::Of(_parts.buildingImage->GetGameObject());
        // With the default cap of 140, an icon 200 wide gets a 140 by 140 building and one 96 wide
        // gets 96 by 96.
        const float side = std::min(_parts.maxBuildingWidth, UI::RectTransform::Of(GetGameObject())->SizeDelta().x);
        rect->SetSizeDelta({side, side});
        _parts.buildingImage->GetGameObject()->SetActive(true);
        if (_parts.mainImage) _parts.mainImage->GetGameObject()->SetActive(false);
        if (_parts.childImage) _parts.childImage->GetGameObject()->SetActive(false);
        return;
    }
    if (_parts.buildingImage) {
        _parts.buildingImage->SetSprite(nullptr);
        _parts.buildingImage->GetGameObject()->SetActive(false);
    }
    // A type without pictures shows an empty plate rather than nothing.
    const QuestSprites::QuestSprite* sprite = sprites ? sprites->FindAsset(questProperties.QuestType()) : nullptr;
    const QuestIconData* data = sprite ? (_parts.large ? &sprite->_largeSpriteData : &sprite->_smallSpriteData) : nullptr;
    if (_parts.mainImage) {
        _parts.mainImage->GetGameObject()->SetActive(true);
        _parts.mainImage->SetSprite(data ? data->_mainSprite : nullptr);
    }
    if (!_parts.childImage) return;
    const bool child = data && data->_childSprite;
    _parts.childImage->GetGameObject()->SetActive(child);
    if (!child) return;
    _parts.childImage->SetSprite(data->_childSprite);
    auto* rect = UI::RectTransform::Of(_parts.childImage->GetGameObject());
    // Size and position come from the sprite's own data and replace the ones Create gave the
    // child.
    rect->SetSizeDelta(data->_childSpriteSize);
    rect->SetAnchoredPosition({data->_childSpritePosition.x, data->_childSpritePosition.y});
}

QuestIconView* QuestIconView::Create(GameObject* parent, const std::string& name, float size, bool large) {
    // Done before a later Initialize asks for the collection; without one that call finds no
    // sprites and shows an empty plate.
    QuestSpriteAssetCollection::Ensure(parent->Root());
    GameObject* root = Kit::Node(name, parent, {size, size});
    auto* view = root->AddComponent<QuestIconView>();
    Parts parts;
    parts.large = large;
    parts.mainImage = Kit::Icon(root, "Main", {size, size}, {0, 0});
    parts.buildingImage = Kit::Icon(root, "Building", {size, size}, {0, 0});
    parts.buildingImage->GetGameObject()->SetActive(false);
    // For size 100 this is a 40 by 40 picture offset by (30, -30). It holds until Initialize has a
    // child sprite to place.
    parts.childImage = Kit::Icon(root, "Child", {size * 0.4f, size * 0.4f}, {size * 0.3f, -size * 0.3f});
    parts.childImage->GetGameObject()->SetActive(false);
    for (UI::Image* image : {parts.mainImage, parts.buildingImage, parts.childImage}) image->SetRaycastTarget(false);
    view->SetParts(parts);
    return view;
}

}  // namespace Korv
