#pragma once
// What a manager was built with but does not use yet. A manager whose
// feature is still to come is handed everything its real class will need
// from the session, and keeps it here: the real class then finds it in place,
// and the session's wiring (the right runner, the session's own objects, no
// copies) can be checked before any feature uses it.
#include <cstddef>
#include <tuple>

namespace Korv {

template <typename... Objects>
class Givens {
public:
    // Built outside a session (tools, tests): given nothing.
    Givens() = default;
    explicit Givens(Objects&... objects) : _objects(&objects...) {}
    // Given some of them only (tests of one collaborator): the rest stay null.
    struct Partly {};
    Givens(Partly, Objects*... objects) : _objects(objects...) {}

    // The object of that class it was given; null when built outside a session.
    template <typename T>
    T* Given() const {
        return std::get<T*>(_objects);
    }
    // Everything it was given, in the constructor's order.
    const std::tuple<Objects*...>& AllGiven() const { return _objects; }

private:
    std::tuple<Objects*...> _objects{};
};

}  // namespace Korv
