/*
 * Turns an opened package into one immutable set of event content, or into nothing. The lookups
 * write into a local bundle, which moves into the shared object only once they have all succeeded,
 * so a half-filled set never reaches the caller. The two currencies go through the same loader,
 * which builds its keys from the currency's name.
 */
#include "minigames/PresentsEventAssets.h"

#include "content/assets/LoadedAsset.h"
#include "content/localization/Localization.h"
#include "core/EnumNames.h"

namespace Korv {

using Translation::ILocalizedStringPtr;
using Translation::Localization;

namespace {

bool Image(const LoadedAsset& asset, const char* key, SpritePtr& sprite) { return asset.TryGetImage(key, sprite); }

// The lookup also yields a style, which is dropped here; the title is read without this helper
// because its style is kept.
bool Text(const LoadedAsset& asset, const std::string& key, ILocalizedStringPtr& text) {
    TextStyleType style = TextStyleType::None;
    return asset.TryGetText(key, text, style);
}

}  // namespace

bool PresentsEventAssets::TryLoadCurrencySprites(CurrencyType currencyType, const LoadedAsset& loadedAsset,
                                                 CurrencySpritesPtr& presentsEventCurrencySprites) {
    // Cleared first, so a failed load leaves null rather than whatever the caller's pointer held
    // before.
    presentsEventCurrencySprites = nullptr;
    const std::string name = EnumNames<CurrencyType>::Name(currencyType);
    std::shared_ptr<Korv::CurrencySprites> sprites;
    Korv::SpriteSheetDimensions grid;
    if (!Korv::CurrencySprites::TryLoadFromLoadedAsset(name, loadedAsset, sprites, grid, FramesPerSecond)) return false;
    ILocalizedStringPtr singular, plural;
    // The currency's name is the key prefix: for the name Present, the texts are looked up as
    // PresentSingular and PresentPlural.
    if (!Text(loadedAsset, name + "Singular", singular) || !Text(loadedAsset, name + "Plural", plural)) return false;
    presentsEventCurrencySprites = std::make_shared<const PresentsEventCurrencySprites>(
        currencyType, std::move(sprites), grid, std::move(singular), std::move(plural));
    return true;
}

bool PresentsEventAssets::TryLoadFromLoadedAsset(const LoadedAsset& loadedAsset,
                                                 std::shared_ptr<const PresentsEventAssets>& presentsEventAssets) {
    presentsEventAssets = nullptr;
    Members m;
    TextStyleType titleStyle = TextStyleType::None;
    // The chain stops at the first failed lookup, leaving the later members unset; that is
    // harmless because m is then discarded. A new required entry belongs in this chain, or its
    // absence would go unnoticed.
    const bool complete = TryLoadCurrencySprites(CurrencyType::Present, loadedAsset, m.presentCurrencySprites) &&
                          TryLoadCurrencySprites(CurrencyType::Ticket, loadedAsset, m.ticketCurrencySprites) &&
                          Image(loadedAsset, "HUD", m.hudImage) && Image(loadedAsset, "Header", m.headerImage) &&
                          Image(loadedAsset, "BuildingIcon", m.buildingIconImage) &&
                          Image(loadedAsset, "ProgressBar", m.progressBarImage) &&
                          Image(loadedAsset, "TutorialCharacter", m.tutorialCharacterImage) &&
                          loadedAsset.TryGetText("Title", m.titleText, titleStyle) &&
                          Text(loadedAsset, "Convert", m.convertText) &&
                          Text(loadedAsset, "StartingNotification", m.startingNotificationText) &&
                          Text(loadedAsset, "StartedNotification", m.startedNotificationText) &&
                          Text(loadedAsset, "EndingNotification", m.endingNotificationText);
    if (!complete) return false;
    m.titleTextStyle = titleStyle;
    presentsEventAssets = std::make_shared<const PresentsEventAssets>(std::move(m));
    return true;
}

ILocalizedStringPtr PresentsEventAssets::ConvertText() const {
    // Both currency pointers are dereferenced unchecked, which relies on the complete load above.
    // The order of the list matters, as it decides which name fills which placeholder.
    return Localization::Format(_m.convertText,
                                {_m.presentCurrencySprites->NamePlural(), _m.ticketCurrencySprites->NamePlural()});
}

}  // namespace Korv
