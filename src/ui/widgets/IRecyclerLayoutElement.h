#pragma once
// An element of a recycling list: its extent along the list axis (height in
// a vertical list, width in a horizontal one), in content units. Elements
// may be plain records with a Size() member or objects held by pointer.
#include <concepts>
#include <memory>

namespace Korv {

class IRecyclerLayoutElement {
public:
    virtual ~IRecyclerLayoutElement() = default;
    virtual float Size() const = 0;
};

namespace detail {

template <typename TElement>
float RecyclerElementSize(const TElement& element) {
    if constexpr (requires { { element.Size() } -> std::convertible_to<float>; }) {
        return element.Size();
    } else {
        // Pointers and shared pointers to elements; a null element takes no room.
        return element ? static_cast<float>(element->Size()) : 0.0f;
    }
}

}  // namespace detail
}  // namespace Korv
