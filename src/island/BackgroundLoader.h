#pragma once
// Lays an island's background pictures out behind its grid: rows of `width`
// pictures from left to right, rows going down, each 1024 x 1024 world units
// and anchored at its top-left corner.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/math/Vector.h"

namespace Korv {

class JPEGLoader;

class BackgroundLoader : public Component {
public:
    static constexpr Vector2 ImageSize{1024.0f, 1024.0f};
    static constexpr const char* SortingLayerName = "Background";

    void Initialize(const std::vector<std::string>& backgroundImages, int width);

    const std::vector<JPEGLoader*>& Pictures() const { return _pictures; }

private:
    std::vector<JPEGLoader*> _pictures;
};

}  // namespace Korv
