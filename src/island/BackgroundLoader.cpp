/*
 * Makes one child object per list entry, each with a sprite renderer and a loader that feeds it,
 * and places it by its index in the list.
 */
#include "island/BackgroundLoader.h"

#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "island/JPEGLoader.h"

namespace Korv {

void BackgroundLoader::Initialize(const std::vector<std::string>& backgroundImages, int width) {
    // The width divides the index below, so 0 must not get through.
    if (width < 1) {
        Log::Error("Background pictures need at least one per row; " + std::to_string(width) + " is taken as 1.");
        width = 1;
    }
    for (std::size_t i = 0; i < backgroundImages.size(); ++i) {
        GameObject* object = GameObject::Create("Background " + std::to_string(i), GetGameObject());
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSortingLayerName(SortingLayerName);
        auto* picture = object->AddComponent<JPEGLoader>();
        picture->SetSpriteRenderer(renderer);
        picture->Init(backgroundImages[i]);
        // With a width of 3, picture 4 gets column 1 and row 1 and sits at (1024, -1024).
        const int column = static_cast<int>(i) % width;
        const int row = static_cast<int>(i) / width;
        object->SetLocalPosition({ImageSize.x * static_cast<float>(column), -ImageSize.y * static_cast<float>(row), 0.0f});
        _pictures.push_back(picture);
    }
}

}  // namespace Korv
