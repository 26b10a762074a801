/*
 * Stands in for a real device without drawing anything: each accepted draw is kept as a Call
 * record and added to the running statistics.
 */
#include "engine/render/GraphicsDevice.h"

namespace Korv {

bool NullGraphicsDevice::SetRenderTarget(const TexturePtr& target) {
    if (target && !target->IsRenderTarget()) return false;
    target_ = target;
    return true;
}

void NullGraphicsDevice::DrawGeometry(const Texture* texture, BlendMode blend, const SDL_Vertex* vertices,
                                      int vertexCount, const int* indices, int indexCount) {
    if (vertexCount <= 0) return;
    Call call;
    if (texture != nullptr) {
        call.textureId = texture->Id();
        call.textureName = texture->Name();
    }
    call.blend = blend;
    call.vertexCount = vertexCount;
    call.indexCount = indexCount;
    if (recordVertices_) call.vertices.assign(vertices, vertices + vertexCount);
    calls_.push_back(std::move(call));
    ++stats_.drawCalls;
    // Without indices the vertices are taken three at a time; a quad of 4 vertices and 6 indices
    // counts as 2 triangles.
    stats_.triangles += (indices != nullptr ? indexCount : vertexCount) / 3;
}

}  // namespace Korv
