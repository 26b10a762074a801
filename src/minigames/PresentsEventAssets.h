#pragma once
// The downloaded dress of one presents event: its two currencies' names and
// pictures, the HUD and popup images, the tutorial character and the texts
// of its notices. Read from an opened package all or nothing; while any
// entry is missing the event counts as still loading.
#include <memory>
#include <string>

#include "content/assets/CurrencySprites.h"
#include "content/assets/SpriteSheetDimensions.h"
#include "content/types/ILocalizedString.h"
#include "economy/types/CurrencyType.h"
#include "engine/render/Sprite.h"
#include "ui/types/TextStyleType.h"

namespace Korv {

class LoadedAsset;

class PresentsEventAssets {
public:
    // The pictures of event currencies play at this rate.
    static constexpr float FramesPerSecond = 24.0f;

    class PresentsEventCurrencySprites {
    public:
        PresentsEventCurrencySprites(Korv::CurrencyType currencyType,
                                     std::shared_ptr<Korv::CurrencySprites> currencySprites,
                                     Korv::SpriteSheetDimensions spriteSheetDimensions,
                                     Translation::ILocalizedStringPtr nameSingular,
                                     Translation::ILocalizedStringPtr namePlural)
            : _currencyType(currencyType),
              _currencySprites(std::move(currencySprites)),
              _spriteSheetDimensions(spriteSheetDimensions),
              _nameSingular(std::move(nameSingular)),
              _namePlural(std::move(namePlural)) {}

        Korv::CurrencyType CurrencyType() const { return _currencyType; }
        const std::shared_ptr<Korv::CurrencySprites>& CurrencySprites() const { return _currencySprites; }
        Korv::SpriteSheetDimensions SpriteSheetDimensions() const { return _spriteSheetDimensions; }
        const Translation::ILocalizedStringPtr& NameSingular() const { return _nameSingular; }
        const Translation::ILocalizedStringPtr& NamePlural() const { return _namePlural; }

    private:
        Korv::CurrencyType _currencyType;
        std::shared_ptr<Korv::CurrencySprites> _currencySprites;
        Korv::SpriteSheetDimensions _spriteSheetDimensions;
        Translation::ILocalizedStringPtr _nameSingular;
        Translation::ILocalizedStringPtr _namePlural;
    };
    using CurrencySpritesPtr = std::shared_ptr<const PresentsEventCurrencySprites>;

    struct Members {
        CurrencySpritesPtr presentCurrencySprites;
        CurrencySpritesPtr ticketCurrencySprites;
        SpritePtr hudImage, headerImage, buildingIconImage, progressBarImage, tutorialCharacterImage;
        Translation::ILocalizedStringPtr titleText;
        TextStyleType titleTextStyle = TextStyleType::None;
        Translation::ILocalizedStringPtr convertText;
        Translation::ILocalizedStringPtr startingNotificationText, startedNotificationText, endingNotificationText;
    };

    explicit PresentsEventAssets(Members members) : _m(std::move(members)) {}

    // False and none at the first missing entry; nothing is logged, as an
    // incomplete package only means the event keeps loading.
    static bool TryLoadFromLoadedAsset(const LoadedAsset& loadedAsset,
                                       std::shared_ptr<const PresentsEventAssets>& presentsEventAssets);
    static bool TryLoadCurrencySprites(CurrencyType currencyType, const LoadedAsset& loadedAsset,
                                       CurrencySpritesPtr& presentsEventCurrencySprites);

    const CurrencySpritesPtr& PresentCurrencySprites() const { return _m.presentCurrencySprites; }
    const CurrencySpritesPtr& TicketCurrencySprites() const { return _m.ticketCurrencySprites; }
    const SpritePtr& HUDImage() const { return _m.hudImage; }
    const SpritePtr& HeaderImage() const { return _m.headerImage; }
    const SpritePtr& BuildingIconImage() const { return _m.buildingIconImage; }
    const SpritePtr& ProgressBarImage() const { return _m.progressBarImage; }
    const SpritePtr& TutorialCharacterImage() const { return _m.tutorialCharacterImage; }
    const Translation::ILocalizedStringPtr& TitleText() const { return _m.titleText; }
    TextStyleType TitleTextStyle() const { return _m.titleTextStyle; }
    const Translation::ILocalizedStringPtr& StartingNotificationText() const { return _m.startingNotificationText; }
    const Translation::ILocalizedStringPtr& StartedNotificationText() const { return _m.startedNotificationText; }
    const Translation::ILocalizedStringPtr& EndingNotificationText() const { return _m.endingNotificationText; }
    // "Convert" with the plural present name as {0} and the ticket's as {1}.
    Translation::ILocalizedStringPtr ConvertText() const;

private:
    Members _m;
};

using PresentsEventAssetsPtr = std::shared_ptr<const PresentsEventAssets>;

}  // namespace Korv
