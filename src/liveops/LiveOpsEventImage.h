#pragma once
// A picture from an event's downloadable asset: it shows only once the
// asset is downloaded and holds the image key, and hides otherwise. The
// HUD's event buttons show themselves by it.
#include <string>

#include "core/Event.h"
#include "engine/Component.h"

namespace Korv {

class RequestableAsset;
class SpriteRenderer;
namespace UI { class Image; }

class LiveOpsEventImage : public Component {
public:
    // Scene data: the picture it fills.
    void SetImage(UI::Image* image) { _image = image; }
    // Scene data: or the world picture it fills (a badge on the world map).
    void SetSpriteRenderer(SpriteRenderer* renderer) { _spriteRenderer = renderer; }
    // Editor switch: show the picture set on the image instead of an asset's.
    void SetUseLocalImage(bool useLocalImage) { _useLocalImage = useLocalImage; }

    void Initialize(RequestableAsset* requestableAsset, std::string imageKey);
    void Deinitialize();
    void UpdateImage();

    bool IsShowing() const { return _isShowing; }
    // Fired on every show or hide, also when nothing changed.
    Event<> IsShowingChangedEvent;

protected:
    void OnDestroy() override;

private:
    void SetShowing(bool showing);

    UI::Image* _image = nullptr;
    SpriteRenderer* _spriteRenderer = nullptr;
    bool _useLocalImage = false;
    RequestableAsset* _requestableAsset = nullptr;
    std::string _imageKey;
    bool _isShowing = false;
    Subscription _downloaded;
};

}  // namespace Korv
