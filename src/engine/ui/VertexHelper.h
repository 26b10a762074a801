#pragma once
// The mesh a UI graphic builds: vertices (position in the graphic's local
// space, 8-bit RGBA colour, texture point with (0, 0) at the top-left) and
// triangles as index triples. Mesh effects read and rewrite it, either
// vertex by vertex or as a flat triangle list (three vertices per triangle).
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Color.h"

namespace Korv::UI {

struct UIVertex {
    Vector3 position;
    Color32 color{255, 255, 255, 255};
    Vector2 uv0;
    friend bool operator==(const UIVertex&, const UIVertex&) = default;
};

class VertexHelper {
public:
    void Clear() {
        vertices_.clear();
        indices_.clear();
    }
    int CurrentVertCount() const { return static_cast<int>(vertices_.size()); }
    int CurrentIndexCount() const { return static_cast<int>(indices_.size()); }

    void PopulateUIVertex(UIVertex& vertex, int i) const { vertex = vertices_[i]; }
    void SetUIVertex(const UIVertex& vertex, int i) { vertices_[i] = vertex; }

    void AddVert(Vector3 position, Color32 color, Vector2 uv) { vertices_.push_back({position, color, uv}); }
    void AddVert(const UIVertex& v) { vertices_.push_back(v); }
    void AddTriangle(int a, int b, int c) {
        indices_.push_back(a);
        indices_.push_back(b);
        indices_.push_back(c);
    }
    // Four corners in drawing order; triangles (0, 1, 2) and (2, 3, 0).
    void AddUIVertexQuad(const UIVertex quad[4]);
    void AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices);
    // A flat triangle list, three vertices per triangle.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);
    // The mesh as a flat triangle list (appended to `stream` after clearing it).
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;

    const std::vector<UIVertex>& Vertices() const { return vertices_; }
    std::vector<UIVertex>& Vertices() { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }
    std::vector<int>& Indices() { return indices_; }

    void Swap(VertexHelper& other) {
        vertices_.swap(other.vertices_);
        indices_.swap(other.indices_);
    }

private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace Korv::UI
