#pragma once
// Positions laid out for left-to-right reading (a row's columns, a window's
// tabs), mirrored about their parent's centre while the language reads right
// to left. Applied whenever the object is switched on, so a language chosen
// later mirrors at the next showing.
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/ui/RectTransform.h"

namespace Korv {

class RightToLeftMirror : public Component {
public:
    // Every child of the object as it is placed now.
    static RightToLeftMirror* OfChildren(GameObject* object);
    void Add(UI::RectTransform* rect);
    void Apply();
    bool Mirrored() const { return _mirrored; }

protected:
    void OnEnable() override { Apply(); }

private:
    std::vector<std::pair<WeakRef<UI::RectTransform>, float>> _authored;
    bool _mirrored = false;
};

}  // namespace Korv
