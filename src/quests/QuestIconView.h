#pragma once
// A quest's picture: the building of a building quest, otherwise the quest
// type's icon from the quest sprites with its child picture.
#include <string>

#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/math/Vector.h"

namespace Korv {

class QuestProperties;
namespace UI {
class Image;
}

class QuestIconView : public Component {
public:
    static constexpr float DefaultMaxBuildingWidth = 140;

    void Initialize(const QuestProperties& questProperties);

    struct Parts {
        UI::Image* buildingImage = nullptr;
        UI::Image* mainImage = nullptr;
        UI::Image* childImage = nullptr;
        float maxBuildingWidth = DefaultMaxBuildingWidth;
        bool large = false;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    // The one way a quest icon is put together (popup rows, HUD buttons,
    // flying copies): a square of `size` at the parent's centre.
    static QuestIconView* Create(GameObject* parent, const std::string& name, float size, bool large);

private:
    Parts _parts;
};

}  // namespace Korv
