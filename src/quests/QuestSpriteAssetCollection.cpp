/*
 * Builds the quest icons from an art library and hands out single pictures by name. FromArt walks
 * the QuestType names, and Data pairs each main picture with the child that ChildOf picks. Ensure
 * puts the result on a new game object and gives it the same library, which later lookups read.
 * Picture returns null while no collection is available.
 */
#include "quests/QuestSpriteAssetCollection.h"

#include <string>

#include "content/assets/ArtLibrary.h"
#include "engine/GameObject.h"

namespace Korv {

namespace {

// Which child picture sits on a quest type's icon.
const char* ChildOf(QuestType type) {
    switch (type) {
    case QuestType::Collect:
    case QuestType::BuildCommercialBuildings: return "Coin";
    case QuestType::GoldBuildingsBuild: return "Gold";
    case QuestType::PurchaseKeyDeal: return "Cash";
    case QuestType::SpendSilverKeys: return "SilverKey";
    case QuestType::SpendGoldKeys: return "GoldKey";
    case QuestType::SpendDiamondKeys: return "DiamondKey";
    default: return nullptr;
    }
}

// A missing main picture gives a null sprite; a null child, or one without art, leaves the child
// fields at their defaults.
QuestIconData Data(const ArtLibrary& art, const std::string& main, const char* child, float size) {
    QuestIconData data;
    data._mainSprite = art.Has(main) ? art.Get(main) : nullptr;
    if (child && art.Has(std::string("Quests/Child") + child)) {
        data._childSprite = art.Get(std::string("Quests/Child") + child);
        // Over the lower right of the plate, two fifths of its size.
        data._childSpriteSize = {size * 0.42f, size * 0.42f};
        // At size 96 the child is 40.32 on a side, offset by 28.8 and -28.8; at 52 it is 21.84,
        // offset by 15.6.
        data._childSpritePosition = {size * 0.3f, -size * 0.3f, 0};
    }
    return data;
}

}  // namespace

std::vector<std::optional<QuestSprites::Entry>> QuestSpriteAssetCollection::FromArt(const ArtLibrary& art) {
    std::vector<std::optional<QuestSprites::Entry>> list;
    for (const auto& entry : EnumNames<QuestType>::Entries()) {
        const QuestType type = entry.value;
        const std::string_view name = entry.name;
        if (type == QuestType::Unknown) continue;
        const std::string base = "Quests/" + std::string(name);
        // One size alone is not enough: with either picture absent the type gets an empty slot,
        // whereas Unknown gets none.
        if (!art.Has(base + "Large") || !art.Has(base + "Small")) {
            list.emplace_back(std::nullopt);
            continue;
        }
        QuestSprites::QuestSprite sprite{Data(art, base + "Large", ChildOf(type), 96),
                                         Data(art, base + "Small", ChildOf(type), 52)};
        list.emplace_back(QuestSprites::Entry(type, sprite));
    }
    return list;
}

void QuestSpriteAssetCollection::Ensure(GameObject* owner) {
    if (IsAvailable()) return;
    auto art = std::make_shared<const ArtLibrary>(ArtLibrary::DefaultDir());
    // FromArt reads the library during the call; the shared pointer then keeps it alive for
    // building and named pictures.
    GameObject::Create("QuestSprites", owner)->AddComponent<QuestSpriteAssetCollection>(FromArt(*art))->SetBuildingArt(art);
}

SpritePtr QuestSpriteAssetCollection::GetBuildingSprite(const std::string& baseKey) const {
    return _art ? _art->BuildingSprite(baseKey, 0) : nullptr;
}

SpritePtr QuestSpriteAssetCollection::GetPicture(const std::string& name) const {
    return _art && _art->Has(name) ? _art->Get(name) : nullptr;
}

SpritePtr QuestSpriteAssetCollection::Picture(const std::string& name) {
    return IsAvailable() ? Instance()->GetPicture(name) : nullptr;
}

}  // namespace Korv
