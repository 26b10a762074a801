#pragma once
// The tutorial advisors' pictures by TutorialCharacterType. Events replace
// a picture at run time with downloaded art.
#include "content/assets/DictionaryAssetCollection.h"
#include "content/assets/SerializableDictionaryEntry.h"
#include "engine/render/Sprite.h"
#include "quests/types/TutorialCharacterType.h"

namespace Korv {

class TutorialSprite : public SerializableDictionaryEntry<TutorialCharacterType, SpritePtr> {
public:
    using SerializableDictionaryEntry::SerializableDictionaryEntry;
};

class TutorialCharacterSpriteAssetCollection
    : public DictionaryAssetCollection<TutorialSprite, TutorialCharacterType, SpritePtr,
                                       TutorialCharacterSpriteAssetCollection> {
public:
    using DictionaryAssetCollection::DictionaryAssetCollection;

    // Adds or replaces the table entry; the authored list is left untouched.
    void ReplaceAsset(TutorialCharacterType key, SpritePtr sprite) { SetCachedAsset(key, std::move(sprite)); }
};

}  // namespace Korv
