/*
 * Appends geometry to the mesh and converts it to and from a flat triangle list. Each adding
 * method notes the vertex count first and shifts its new indices by it, so they point at the
 * vertices just added.
 */
#include "engine/ui/VertexHelper.h"

namespace Korv::UI {

void VertexHelper::AddUIVertexQuad(const UIVertex quad[4]) {
    int base = CurrentVertCount();
    for (int i = 0; i < 4; ++i) vertices_.push_back(quad[i]);
    AddTriangle(base, base + 1, base + 2);
    AddTriangle(base + 2, base + 3, base);
}

void VertexHelper::AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices) {
    int base = CurrentVertCount();
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.reserve(indices_.size() + indices.size());
    for (int i : indices) indices_.push_back(base + i);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    int base = CurrentVertCount();
    // Leftover vertices that make no full triangle are dropped: 8 become 6.
    std::size_t whole = stream.size() / 3 * 3;
    vertices_.insert(vertices_.end(), stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(whole));
    indices_.reserve(indices_.size() + whole);
    for (std::size_t i = 0; i < whole; ++i) indices_.push_back(base + static_cast<int>(i));
}

// Shared vertices are repeated, so a quad's 4 vertices come out as 6.
void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(indices_.size());
    for (int i : indices_) stream.push_back(vertices_[i]);
}

}  // namespace Korv::UI
