/*
 * Shows a picture out of a downloadable asset and switches its GameObject on or off to match.
 * Initialize subscribes to the download, then runs UpdateImage at once for an asset that is
 * already there. UpdateImage and Deinitialize both report through SetShowing.
 */
#include "liveops/LiveOpsEventImage.h"

#include "content/assets/LoadedAsset.h"
#include "content/assets/RequestableAsset.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"

namespace Korv {

void LiveOpsEventImage::Initialize(RequestableAsset* requestableAsset, std::string imageKey) {
    // Hides first, so listeners hear a hide before the new asset's result.
    Deinitialize();
    _requestableAsset = requestableAsset;
    _imageKey = std::move(imageKey);
    if (_requestableAsset)
        _downloaded = _requestableAsset->AssetDownloadedEvent.Subscribe([this](RequestableAsset*) { UpdateImage(); });
    UpdateImage();
}

void LiveOpsEventImage::Deinitialize() {
    SetShowing(false);
    _imageKey.clear();
    _downloaded.Reset();
    _requestableAsset = nullptr;
}

void LiveOpsEventImage::UpdateImage() {
    if (_useLocalImage) return SetShowing(true);
    auto loaded = _requestableAsset ? _requestableAsset->LoadAsset() : nullptr;
    if (!loaded || !loaded->IsValid()) return SetShowing(false);
    SpritePtr picture;
    const bool found = loaded->TryGetImage(_imageKey, picture) && picture;
    // A missing key clears the sprite, so no earlier picture stays on it.
    if (_image) _image->SetSprite(found ? picture : nullptr);
    if (_spriteRenderer) _spriteRenderer->SetSprite(found ? picture : nullptr);
    SetShowing(found);
}

void LiveOpsEventImage::SetShowing(bool showing) {
    _isShowing = showing;
    if (GameObject* object = GetGameObject()) object->SetActive(showing);
    IsShowingChangedEvent.Fire();
}

void LiveOpsEventImage::OnDestroy() {
    // Lets go without SetShowing, so IsShowingChangedEvent is not fired from here.
    _downloaded.Reset();
    _requestableAsset = nullptr;
    Component::OnDestroy();
}

}  // namespace Korv
