#pragma once
// The offers' pictures in docs/offers/ are made on request: HF_OFFER_PICTURES
// names the folder. While a scope lives, the scene has the kit's styles and
// the generated art, the texts are in the given language and pictures are
// saved into that folder; afterwards English and the working folder return.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/GameObject.h"
#include "support/localization/LocalizationFixture.h"
#include "ui/KitWidgets.h"
#include "ui/UIStyleLibrary.h"

namespace Korv::Testing {

class OfferPictureScope {
public:
    // The folder asked for, or none.
    static const char* Folder() { return std::getenv("HF_OFFER_PICTURES"); }

    OfferPictureScope(const char* folder, const std::string& language)
        : _previous(std::filesystem::current_path()), _language(language) {
        UseShippedLocalization(language);
        _styles = GameObject::Create("Styles");
        UIStyleLibrary::AddCollections(*_styles);
        Kit::EnsureArt(_styles);
        std::filesystem::current_path(folder);
    }
    ~OfferPictureScope() {
        std::filesystem::current_path(_previous);
        UseShippedLocalization();
        GameObject::Destroy(_styles);
    }
    OfferPictureScope(const OfferPictureScope&) = delete;
    OfferPictureScope& operator=(const OfferPictureScope&) = delete;

    // "offers-crane-hire" gives "offers-crane-hire.png" in English,
    // "offers-crane-hire-German.png" in German.
    std::string Name(const std::string& base) const {
        return base + (_language == "English" ? "" : "-" + _language) + ".png";
    }

private:
    std::filesystem::path _previous;
    std::string _language;
    GameObject* _styles = nullptr;
};

}  // namespace Korv::Testing
