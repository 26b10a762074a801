#pragma once
// One milestone's balloon over the presents popup's bar: the reward's icon
// on a balloon that greys once collected. The selected balloon grows and
// bobs; the one left shrinks back.
#include <functional>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/math/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "minigames/PresentsEvent.h"
#include "ui/audio/Clip.h"
#include "content/assets/CurrencySpriteSize.h"

namespace Tweening {
class Tweener;
}

namespace Korv {

class KorvButton;
namespace UI {
class Image;
}

// What the popup and its balloons share: their generated pictures, the
// event currencies' dressed sprites and the popup's sounds.
namespace PresentsPopupArt {
SpritePtr Picture(const char* name);
SpritePtr CurrencySprite(const Currency& currency, CurrencySpriteSize size);
SpritePtr CurrencySprite(CurrencyType currencyType, CurrencySpriteSize size);
void Play(Clip clip);
}  // namespace PresentsPopupArt

class PresentsEventMilestoneBalloonView : public Component {
public:
    static constexpr Color CollectedIconColor{1, 1, 1, 0.5f};
    static constexpr float SelectedScale = 1.2f;

    // A balloon under the parent at the position, its tweeners set up.
    static PresentsEventMilestoneBalloonView* Create(GameObject* parent, Vector2 position);

    // The balloon stands over its marker (on the bar's segment end) and
    // follows it when it moves.
    void Initialize(const PresentsEventMilestonePtr& milestone, GameObject* marker,
                    std::function<void(const PresentsEventMilestonePtr&)> onClicked);
    void UpdateContent(bool isCollected);
    void SetSelected(bool selected, bool playTweener);
    void OnClicked();

    const PresentsEventMilestonePtr& Milestone() const { return _milestone; }
    bool Selected() const { return _selected; }
    // The part that bobs: the balloon with its icon, over the still root.
    GameObject* Body() const { return _body; }
    UI::Image* BalloonImage() const { return _balloon; }
    UI::Image* Icon() const { return _icon; }
    KorvButton* Button() const { return _button; }

protected:
    void LateUpdate() override;
    void OnDestroy() override { _collected.Reset(); }

private:
    PresentsEventMilestonePtr _milestone;
    std::function<void(const PresentsEventMilestonePtr&)> _onClicked;
    Subscription _collected;
    WeakRef<GameObject> _marker;
    float _markerX = 0;  // where the marker stood when last followed
    bool _selected = false;
    GameObject* _body = nullptr;
    UI::Image* _balloon = nullptr;
    UI::Image* _icon = nullptr;
    KorvButton* _button = nullptr;
    SpritePtr _normal, _collectedSprite;
    Tweening::Tweener* _hover = nullptr;
    Tweening::Tweener* _scaleUp = nullptr;
    Tweening::Tweener* _scaleDown = nullptr;
};

}  // namespace Korv
