#pragma once
// Marks an authored int as a sorting-layer choice for the authoring tools;
// it does nothing while the game runs. Use it as the field's type:
// SortingLayerSelection<int> layer.
namespace Korv {

template <typename T = int>
struct SortingLayerSelection {
    T value{};
    constexpr operator T() const { return value; }  // NOLINT: reads as the plain value
};

}  // namespace Korv
