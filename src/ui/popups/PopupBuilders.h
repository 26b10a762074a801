#pragma once
// The popup builders every feature registers: one template per popup class,
// the first registration of a class kept. The game fills one table from its
// feature list (game/Features.cpp); every PopupManagerView reads it.
#include <functional>
#include <typeinfo>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/popups/PopupManagerView.h"
#include "ui/popups/PopupPicture.h"
#include "ui/popups/PopupRequest.h"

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
    // Whether a feature registered a builder for the popup class.
    template <typename T>
    bool Has() const {
        return Has(typeid(T));
    }
    // The same for the popup class a request names, for callers that know
    // only the request.
    bool Has(const std::type_info& popupType) const {
        for (const PopupTemplate& t : _templates)
            if (t.popupType && *t.popupType == popupType) return true;
        return false;
    }

    // The request for a popup a push message names (lower-case name); the
    // first registration of a name is kept.
    void AddPushMessagePopup(std::string name, std::function<PopupRequestPtr()> request) {
        for (const auto& [known, ignored] : _pushMessagePopups)
            if (known == name) return;
        _pushMessagePopups.emplace_back(std::move(name), std::move(request));
    }
    // Null for a name no feature registered.
    PopupRequestPtr PushMessagePopup(std::string_view name) const {
        for (const auto& [known, request] : _pushMessagePopups)
            if (known == name) return request();
        return nullptr;
    }

    // The maker of the pictures popups show on their icon background; none
    // until a feature registers one (the first is kept).
    void SetPictureMaker(PopupPictureMaker maker) {
        if (!_pictureMaker) _pictureMaker = std::move(maker);
    }
    const PopupPictureMaker& PictureMaker() const { return _pictureMaker; }

private:
    std::vector<PopupTemplate> _templates;
    PopupPictureMaker _pictureMaker;
    std::vector<std::pair<std::string, std::function<PopupRequestPtr()>>> _pushMessagePopups;
};

// The game's table, filled once from its feature list.
const PopupBuilders& PopupBuilderTable();

}  // namespace Korv
