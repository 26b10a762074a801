#pragma once
// The popup builders every feature registers: one template per popup class,
// the first registration of a class kept. The game fills one table from its
// feature list (game/Features.cpp); every PopupManagerView reads it.
#include <functional>
#include <vector>

#include "ui/popups/PopupManagerView.h"

namespace Korv {

class PopupBuilders {
public:
    template <typename T>
    void Add(std::function<T*(GameObject* parent)> build) {
        Add(PopupTemplate::Of<T>(std::move(build)));
    }
    // A popup class that already has a builder keeps it, as the balancing
    // table keeps a type's first class.
    void Add(PopupTemplate popupTemplate) {
        for (const PopupTemplate& t : _templates)
            if (t.popupType && popupTemplate.popupType && *t.popupType == *popupTemplate.popupType) return;
        _templates.push_back(std::move(popupTemplate));
    }
    const std::vector<PopupTemplate>& Templates() const { return _templates; }

private:
    std::vector<PopupTemplate> _templates;
};

// The game's table, filled once from its feature list.
const PopupBuilders& PopupBuilderTable();

}  // namespace Korv
