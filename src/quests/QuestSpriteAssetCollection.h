#pragma once
// The quest icons by quest type: a large and a small set, each a main
// picture with an optional child picture (a coin on collect quests, a key
// on key quests) placed over one corner.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/assets/DictionaryAssetCollection.h"
#include "content/assets/SerializableDictionaryEntry.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "quests/types/QuestType.h"

namespace Korv {

class ArtLibrary;
class GameObject;

struct QuestIconData {
    SpritePtr _mainSprite;
    SpritePtr _childSprite;
    Vector3 _childSpritePosition{};
    Vector2 _childSpriteSize{};
};

class QuestSpriteAssetCollection;

namespace QuestSprites {
struct QuestSprite {
    QuestIconData _largeSpriteData;
    QuestIconData _smallSpriteData;
};
class Entry : public SerializableDictionaryEntry<QuestType, QuestSprite> {
public:
    using SerializableDictionaryEntry::SerializableDictionaryEntry;
};
}  // namespace QuestSprites

class QuestSpriteAssetCollection
    : public DictionaryAssetCollection<QuestSprites::Entry, QuestType, QuestSprites::QuestSprite, QuestSpriteAssetCollection> {
public:
    using DictionaryAssetCollection::DictionaryAssetCollection;

    // The pictures "Quests/<QuestType><Large|Small>" with their child
    // pictures; a type without pictures gets a missing entry.
    static std::vector<std::optional<QuestSprites::Entry>> FromArt(const ArtLibrary& art);
    // Makes the collection beside `owner` from the packaged art unless one exists.
    static void Ensure(GameObject* owner);

    // A building quest shows the building's first level; the collection
    // keeps the library it was made from for those pictures.
    void SetBuildingArt(std::shared_ptr<const ArtLibrary> art) { _art = std::move(art); }
    SpritePtr GetBuildingSprite(const std::string& baseKey) const;
    // The quest window's own pictures ("Quests/StarFilled", "Quests/CheckMark", ...); none without art.
    SpritePtr GetPicture(const std::string& name) const;
    // Of the collection there is, or none.
    static SpritePtr Picture(const std::string& name);

private:
    std::shared_ptr<const ArtLibrary> _art;
};

}  // namespace Korv
