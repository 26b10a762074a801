#pragma once
// Named sorting layers, drawn in the order they are defined; within a layer
// renderers draw by their sorting order (higher in front). The game defines
// its layers once at start-up; "Default" always exists.
#include <string>
#include <vector>

namespace Korv {

class SortingLayers {
public:
    static constexpr const char* DefaultName = "Default";

    // Replaces the layer list, back to front. "Default" is added at the front
    // when the list leaves it out.
    static void Define(const std::vector<std::string>& backToFront);
    static const std::vector<std::string>& Names();

    // Position of the layer in the draw order; an unknown name logs a warning
    // once and draws as "Default".
    static int ValueOf(const std::string& name);
    // The same, with the generation it holds for.
    static int ValueOf(const std::string& name, unsigned& generation);
    static bool Exists(const std::string& name);
    // The name for a value (the inverse of ValueOf); "Default" for an unknown value.
    static const std::string& NameOf(int value);
    // Grows with every Define, so cached values know to look again.
    static unsigned Generation();
};

}  // namespace Korv
