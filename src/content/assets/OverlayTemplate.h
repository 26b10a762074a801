#pragma once
// How to make one kind of world overlay: its name for log lines and a
// builder that creates the overlay's objects under the given parent. Scenes
// and the overlay and icon collections hold these in place of prefab objects.
#include <functional>
#include <string>

namespace Korv {

class GameObject;
class Overlay;

struct OverlayTemplate {
    std::string name;
    std::function<Overlay*(GameObject* parent)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace Korv
