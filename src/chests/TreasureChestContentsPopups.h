/*
 * Shows what one treasure chest holds and sells it for keys or money. The services struct is
 * filled from the view model that Initialize receives, and Lookup then turns the request that Open
 * receives into a chest, a store product and event flags. The popups keep these between opening
 * and a button press, and pass the chest down to child views that hold no chest of their own.
 * Widgets are held through weak references, so the getters can return null and the object tree,
 * not these classes, keeps the widgets alive. Raw chest, product and service pointers are borrowed
 * and must outlive their use.
 */
#pragma once
// A paid chest's contents popups: what the chest holds (guaranteed
// contents, chances of rare ones, landmarks, a bonus-landmark chance during
// a key-to-success event) and its price in keys and in real money, selling
// it by either. Variant 1 stands on its own; variants 2 (three fixed panels)
// and 3/4 (a list of every reward with its chance) share the base's opening,
// price buttons and buying. None closes itself after a purchase.
//
// The store stand-in offers no chest product: the real-money price and its
// button are then hidden and the keys still buy.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chests/TreasureChestOdds.h"
#include "chests/types/TreasureChestType.h"
#include "content/types/ILocalizedString.h"
#include "content/TreasureChestContentPopupVariant.h"
#include "engine/WeakRef.h"
#include "engine/render/Color.h"
#include "engine/math/Vector.h"
#include "ui/BannerGradientType.h"
#include "ui/FlutteringDrift.h"
#include "ui/FrameGradientType.h"
#include "ui/KorvText.h"
#include "ui/popups/Popup.h"
#include "ui/types/TextStyleType.h"
#include "ui/widgets/VIPAnimation.h"

namespace Korv {

// Declarations are enough here because the header handles these types through pointers,
// references, shared_ptr or WeakRef. Code that calls their members needs the full headers.
class AnimatedBannerWithTimerAndVIPIcon;
class BannerGradient;
class ChestShopProductBundle;
class BuildingImage;
class BuildingProperties;
class DateTimeTimerView;
class GameObject;
class GameState;
class GameTuneManager;
class Korv5StoreProduct;
class KorvButton;
class LiveOpsEvent;
class Properties;
class PurchaseHandler;
class TreasureChest;
class TreasureChestContent2Properties;
class TreasureChestContent3Properties;
class TreasureChestContentsPopupRequest;
class TreasureChestManager;
class VIPGameManager;
namespace UI {
class Image;
class ScrollRect;
}

// ---- shared elements --------------------------------------------------------------------

// The "-50%" corner badge of a chest on sale.
class TreasureChestContentsSaleBadge : public Component {
public:
    void Show();
    void Hide();
    // The references are weak: storing a part here does not keep it alive. The parts have to be
    // set before Show and Hide have anything to work on.
    void SetParts(GameObject* root, KorvText* text) {
        _root = root;
        _text = text;
    }
    bool IsShown() const;

private:
    WeakRef<GameObject> _root;
    WeakRef<KorvText> _text;
};

// The bonus-landmark chance of a key-to-success event, beside the VIP icon
// that plays while the banner shows.
class TreasureChestContentsBonusLandmarkBanner : public Component {
public:
    // The game's banner under `parent`, hidden until shown.
    static TreasureChestContentsBonusLandmarkBanner* Create(GameObject* parent, Vector2 size, Vector2 position);

    void Initialize(VIPGameManager* vipGameManager);
    void Show(Translation::ILocalizedStringPtr text);
    void Hide();
    // Takes the parts from whoever built them, so the banner can sit on widgets made by Create or
    // on ones made elsewhere. Both references are weak.
    void SetParts(KorvText* text, Korv::VIPAnimation* vipAnimation) {
        _text = text;
        _vipAnimation = vipAnimation;
    }
    KorvText* Text() const { return _text.Get(); }
    // The Korv:: prefix is needed: inside this class the plain name VIPAnimation means this
    // method, which hides the type of the same name.
    Korv::VIPAnimation* VIPAnimation() const { return _vipAnimation.Get(); }

private:
    WeakRef<KorvText> _text;
    WeakRef<Korv::VIPAnimation> _vipAnimation;
};

// The two price buttons: keys, and real money with the old price of a sale.
class TreasureChestContentsButtons : public Component {
public:
    // Takes both products so that a sale can put the normal price beside the current one. The
    // current product may be missing when the store offers none, so the real-money side has to
    // cope with null while the key side still works from the chest alone.
    void Initialize(const TreasureChest& treasureChest, const Korv5StoreProduct* currentProduct,
                    const Korv5StoreProduct* normalProduct, bool isOnSale, bool diamondKeysEnabled);

    KorvButton* KeyButton() const { return _keyButton.Get(); }
    KorvText* KeyPriceText() const { return _keyPriceText.Get(); }
    UI::Image* KeyPriceIcon() const { return _keyPriceIcon.Get(); }
    KorvButton* RealMoneyButton() const { return _realMoneyButton.Get(); }
    KorvText* RealMoneyText() const { return _realMoneyText.Get(); }
    GameObject* OldRealMoneyRoot() const { return _oldRealMoneyRoot.Get(); }
    KorvText* OldRealMoneyText() const { return _oldRealMoneyText.Get(); }
    GameObject* OldKeyPriceRoot() const { return _oldKeyPriceRoot.Get(); }

    // Lays the buttons out under the parent; the actions are the popup's.
    static TreasureChestContentsButtons* Create(GameObject* parent, Vector2 position, std::function<void()> onKeys,
                                                std::function<void()> onRealMoney, const void* owner);

private:
    // Filled while the buttons are laid out and weak from then on. A getter used before that, or
    // after the popup's objects are destroyed, gives null.
    WeakRef<KorvButton> _keyButton, _realMoneyButton;
    WeakRef<KorvText> _keyPriceText, _realMoneyText, _oldRealMoneyText;
    WeakRef<UI::Image> _keyPriceIcon;
    WeakRef<GameObject> _oldRealMoneyRoot, _oldKeyPriceRoot;
};

// What every contents popup's opening reads from its request and the
// chest's store bundle.
struct TreasureChestContentsOpening {
    // Null means the request named no chest. Test this before reading the other members, which
    // then just hold their defaults.
    TreasureChest* chest = nullptr;
    const ChestShopProductBundle* bundle = nullptr;
    // Borrowed from the store data, not owned. StoreProduct turns such a pointer into the shared
    // form that the purchase handler takes.
    const Korv5StoreProduct* currentProduct = nullptr;
    bool hasBonusLandmarkChance = false;
    bool isOnSale = false;
    bool diamondKeys = false;
};

// What the contents popups take from the popup view model.
struct TreasureChestContentsServices {
    // These pointers stay null until Take has run, so Lookup and the two buying methods must not
    // be called before it. The struct owns none of them, and copying it copies just the pointers.
    TreasureChestManager* treasureChestManager = nullptr;
    GameState* gameState = nullptr;
    GameTuneManager* offerDecisions = nullptr;
    PurchaseHandler* purchaseHandler = nullptr;
    VIPGameManager* vipGameManager = nullptr;
    Properties* properties = nullptr;

    void Take(PopupViewModel* popupViewModel);
    // The request's chest and its bundle's state; no chest when the request
    // names none.
    TreasureChestContentsOpening Lookup(const TreasureChestContentsPopupRequest* request) const;
    // The chest's store product, shared as the purchase handler takes it;
    // none when the store does not offer it.
    std::shared_ptr<Korv5StoreProduct> StoreProduct(const Korv5StoreProduct* product) const;
    // The two ways every contents popup sells its chest.
    void BuyWithKeys(TreasureChest* treasureChest, bool hasBonusLandmarkChance) const;
    // Works from the raw product kept since opening, whereas the purchase handler takes a shared
    // one. StoreProduct may return none for it, and that case must end without a purchase.
    void BuyWithMoney(const Korv5StoreProduct* product, bool tellOfferDecisions) const;
};

// ---- the base of variants 2 to 4 -------------------------------------------------------

class TreasureChestContentsPopupBase : public Popup {
public:
    // A variant that overrides this replaces it, so the shared setup runs only when the override
    // calls the base version. The same holds for Open.
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    std::string AnalyticsScreenName() const override { return _analyticsScreenName; }
    // Pure virtual because the variants present events in different widgets: variants 2 and 3 hold
    // a sale banner with a timer of their own, beyond the badge and key-to-success banner kept
    // here.
    virtual void UpdateLiveOpsEvents(LiveOpsEvent* keyToSuccessEvent, LiveOpsEvent* saleEvent) = 0;
    // Acts on the chest stored at opening, not on one passed in, so the stored chest must match
    // what the popup is showing when the button is pressed.
    void OnKeysButtonClicked();
    void OnIAPButtonPressed();

    TreasureChest* Chest() const { return _treasureChest; }
    TreasureChestContentsButtons* Buttons() const { return _buttons.Get(); }
    AnimatedBannerWithTimerAndVIPIcon* KeyToSuccessBanner() const { return _keyToSuccessBanner.Get(); }
    TreasureChestContentsSaleBadge* SaleBadge() const { return _saleBadge.Get(); }
    bool HasBonusLandmarkChance() const { return _hasBonusLandmarkChance; }
    bool IsOnSale() const { return _isOnSale; }

protected:
    // The window every variant shares: banner title, close button, the
    // key-to-success banner, the sale badge and the price buttons.
    GameObject* BuildFrame(Vector2 size, KorvText** title);
    // Keeps a part of the window as far from the window's top (above its
    // middle) or its foot (below it) as it was built, whatever the height.
    void PinToEdge(GameObject* part) const;
    // The window at this height, or shorter where the screen is: it keeps
    // FitMargin free above it for the banners over its top.
    static constexpr float FitMargin = 60;
    // Changing the height moves the top and foot relative to the window's middle, which is why
    // parts need PinToEdge. A part built 40 below the top of a 600 high window sits at 300 - 40 =
    // 260 above the middle; at a height of 450 it belongs at 225 - 40 = 185.
    void FitWindow(float height);
    GameObject* Window() const { return _window.Get(); }

    TreasureChestContentsServices _services;
    // Empty until a variant or an opening sets it, unlike variant 1, whose screen name is a
    // constant.
    std::string _analyticsScreenName;
    // Null until a popup has been opened with a chest. Borrowed, so it must stay alive as long as
    // the popup can still act on it.
    TreasureChest* _treasureChest = nullptr;
    const Korv5StoreProduct* _currentProduct = nullptr;
    // Kept as a member because the key purchase needs the flag again after opening: BuyWithKeys
    // takes it next to the chest.
    bool _hasBonusLandmarkChance = false;
    bool _isOnSale = false;
    TreasureChestContentPopupVariant _variant = TreasureChestContentPopupVariant::Default;
    WeakRef<AnimatedBannerWithTimerAndVIPIcon> _keyToSuccessBanner;
    WeakRef<TreasureChestContentsSaleBadge> _saleBadge;
    WeakRef<TreasureChestContentsButtons> _buttons;
    WeakRef<GameObject> _window;
    // The height the parts were placed for, 0 before the frame is built. Pinning needs this
    // original value: measuring from a window that has already been resized would shift parts
    // further with each new height.
    float _builtHeight = 0;
};

// ---- variant 1 --------------------------------------------------------------------------

// Silver and gold chests: the chest on its coloured background with what it
// is packed with.
class TreasureChestContents1RegularElement : public Component {
public:
    // Holds just the looks that differ between the two chests. It carries no chest type, which is
    // why ApplyStyle takes the type as a separate argument.
    struct Style {
        FrameGradientType background;
        Color rayColor;
        TextStyleType currenciesStyle;
    };
    // Declared here without values, so each style needs exactly one definition in a source file.
    static const Style SilverStyle;
    static const Style GoldStyle;

    void Initialize(VIPGameManager* vipGameManager);
    // The popup holds this element and the platinum one side by side. Showing one therefore goes
    // with disabling the other, or a popup opened for gold and later for platinum would show both.
    void Enable(const TreasureChest& treasureChest, bool showBonusLandmarkBanner);
    void Disable();
    void ApplyStyle(const Style& style, TreasureChestType type);

    KorvText* CurrenciesText() const { return _currenciesText.Get(); }
    TreasureChestContentsBonusLandmarkBanner* Banner() const { return _banner.Get(); }
    static TreasureChestContents1RegularElement* Create(GameObject* parent);

private:
    WeakRef<UI::Image> _background, _rays, _chestImage;
    WeakRef<KorvText> _aCollectionOf, _currenciesText;
    WeakRef<TreasureChestContentsBonusLandmarkBanner> _banner;
};

// The platinum chest: worth two gold chests, with landmarks.
class TreasureChestContents1PlatinumElement : public Component {
public:
    void Initialize(VIPGameManager* vipGameManager);
    void Enable(const TreasureChest& treasureChest, bool showBonusLandmarkBanner);
    void Disable();

    KorvText* GoldenChestsText() const { return _goldenChests.Get(); }
    TreasureChestContentsBonusLandmarkBanner* Banner() const { return _banner.Get(); }
    static TreasureChestContents1PlatinumElement* Create(GameObject* parent);

private:
    WeakRef<KorvText> _goldenChests;
    WeakRef<TreasureChestContentsBonusLandmarkBanner> _banner;
};

// Derives from Popup directly, not from the shared base, and so repeats the services, chest,
// product and flag members. A change to the base's opening or buying does not reach this class.
class TreasureChestContents1Popup : public Popup {
public:
    static constexpr const char* ScreenName = "treasure_chest_contents";
    std::string AnalyticsScreenName() const override { return ScreenName; }
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    // Called once the popup has gone. The object may be opened again for another chest, so nothing
    // shown for the last one may be relied on afterwards.
    void Closed() override;
    void OnKeysButtonClicked();
    void OnIAPButtonPressed();

    TreasureChest* Chest() const { return _treasureChest; }
    GameObject* TitleContainer() const { return _titleContainer.Get(); }
    KorvText* TitleText() const { return _titleText.Get(); }
    AnimatedBannerWithTimerAndVIPIcon* EventBanner() const { return _eventBanner.Get(); }
    TreasureChestContents1RegularElement* RegularElement() const { return _regular.Get(); }
    TreasureChestContents1PlatinumElement* PlatinumElement() const { return _platinum.Get(); }
    TreasureChestContentsButtons* Buttons() const { return _buttons.Get(); }

    static TreasureChestContents1Popup* Create(GameObject* parent);

private:
    TreasureChestContentsServices _services;
    TreasureChest* _treasureChest = nullptr;
    // May be null when the store has no product for the chest. Selling for keys does not depend on
    // it.
    const Korv5StoreProduct* _currentProduct = nullptr;
    bool _hasBonusLandmarkChance = false;
    WeakRef<GameObject> _titleContainer;
    WeakRef<KorvText> _titleText;
    WeakRef<AnimatedBannerWithTimerAndVIPIcon> _eventBanner;
    WeakRef<TreasureChestContents1RegularElement> _regular;
    WeakRef<TreasureChestContents1PlatinumElement> _platinum;
    WeakRef<TreasureChestContentsButtons> _buttons;
};

// ---- variant 2 --------------------------------------------------------------------------

class TreasureChestContents2GuaranteedContentView : public Component {
public:
    // The key order of the five pictures.
    static constexpr const char* ImageKeys[] = {"SilverKey", "GoldKey", "Cash", "Gold", "Token"};
    // Has to set all five pictures for the given chest, hiding as well as showing, since a picture
    // left on from an earlier chest would promise a reward this one lacks.
    void Show(const TreasureChest& treasureChest);
    KorvText* Text() const { return _text.Get(); }
    // The index follows ImageKeys and is not checked: 0 is SilverKey, 2 is Cash and 4 is Token.
    // Anything outside 0 to 4 reads past the array.
    UI::Image* Image(int index) const { return _images[index].Get(); }
    static TreasureChestContents2GuaranteedContentView* Create(GameObject* parent, Vector2 position);

private:
    // Gets one picture and one currency key at a time, so the same test against the chest serves
    // all five slots.
    void ToggleImage(UI::Image* image, const TreasureChest& treasureChest, const std::string& currency);
    WeakRef<KorvText> _text;
    // Parallel to ImageKeys. A sixth key needs a larger array here as well, because this size is
    // written out and does not follow the key list.
    WeakRef<UI::Image> _images[5];
};

// One row pairing a reward's name with its chance. It stores neither the currency nor the number,
// so a changed chance needs Initialize again.
class TreasureChestContents2RareChanceView : public Component {
public:
    void Initialize(const TreasureChest& treasureChest, const std::string& currency, float chance);
    KorvText* NameText() const { return _name.Get(); }
    KorvText* ChanceText() const { return _chance.Get(); }
    static TreasureChestContents2RareChanceView* Create(GameObject* parent, Vector2 position);

private:
    WeakRef<KorvText> _name, _chance;
};

// Common part of the two ways to show rare rewards: the crane and level-up pictures and the
// bonus-landmark banner live here, while the wording comes from the subclass through UpdateText.
// Show is not virtual, so a subclass changes the text and not the sequence around it.
class TreasureChestContents2RareContentBaseView : public Component {
public:
    void Initialize(VIPGameManager* vipGameManager);
    void Show(const TreasureChest& treasureChest, bool hasBonusLandmarkChance);
    void Hide();
    virtual void UpdateText(const TreasureChest& treasureChest) = 0;
    // Static, so it depends on nothing but the picture and chance passed in and can be used for
    // either picture.
    static void UpdateChanceImage(UI::Image* image, float chance);

    UI::Image* CraneImage() const { return _crane.Get(); }
    UI::Image* LevelUpImage() const { return _levelUp.Get(); }
    TreasureChestContentsBonusLandmarkBanner* Banner() const { return _banner.Get(); }

protected:
    // Protected because the pictures and banner are built under a root that the subclass's own
    // factory creates. Until they are built, the getters above return null.
    void BuildCommon(GameObject* root);
    WeakRef<UI::Image> _crane, _levelUp;
    WeakRef<TreasureChestContentsBonusLandmarkBanner> _banner;
};

// One text with the chances.
class TreasureChestContents2RareContentView1 : public TreasureChestContents2RareContentBaseView {
public:
    void UpdateText(const TreasureChest& treasureChest) override;
    KorvText* RareRewardsText() const { return _text.Get(); }
    static TreasureChestContents2RareContentView1* Create(GameObject* parent, Vector2 position);

private:
    WeakRef<KorvText> _text;
};

// A row per rare reward.
class TreasureChestContents2RareContentView2 : public TreasureChestContents2RareContentBaseView {
public:
    void UpdateText(const TreasureChest& treasureChest) override;
    // Rows are made per reward of one chest. They must be removed before rows for another chest
    // are added, or both sets would be listed.
    void ClearChanceInstances();
    const std::vector<WeakRef<TreasureChestContents2RareChanceView>>& Rows() const { return _rows; }
    static TreasureChestContents2RareContentView2* Create(GameObject* parent, Vector2 position);

protected:
    void OnDestroy() override;

private:
    WeakRef<GameObject> _parent;
    // Weak, so a destroyed row leaves an empty entry behind rather than vanishing from the list.
    // The vector has to be emptied along with the rows, and a reader has to expect null from an
    // entry.
    std::vector<WeakRef<TreasureChestContents2RareChanceView>> _rows;
};

// Three drifting landmark pictures. The chest is not passed in: the pictures depend on the
// properties alone, so they are set up once in Initialize and afterwards just shown or hidden.
class TreasureChestContents2LandmarkContentView : public Component {
public:
    static constexpr float PictureShare = 0.4f;
    // One width per picture, in the order of the images. A non-constexpr float array cannot get
    // its values inside the class, so they stand in a single definition elsewhere.
    static const float PictureWidths[3];
    void Initialize(const TreasureChestContent2Properties* properties, Timing* timing);
    void Show();
    void Hide();
    BuildingImage* Image(int index) const { return _images[index].Get(); }
    FlutteringDrift* Fluttering() const { return _fluttering.Get(); }
    static TreasureChestContents2LandmarkContentView* Create(GameObject* parent, Vector2 position);

private:
    WeakRef<BuildingImage> _images[3];
    WeakRef<FlutteringDrift> _fluttering;
};

// One panel of variant 2, built from up to three parts. The rare and landmark parts are optional:
// a panel created with rareKind 0 and no landmarks has just the guaranteed part, and Rare() and
// Landmarks() return null. Show and Hide must check for that before passing the call on.
class TreasureChestContents2ContentBaseView : public Component {
public:
    // Hands the parts their long-lived helpers, as opposed to Show, which takes what changes from
    // one opening to the next.
    void Initialize(VIPGameManager* vipGameManager, const TreasureChestContent2Properties* properties, Timing* timing);
    void Show(const TreasureChest& treasureChest, bool hasBonusLandmarkChance);
    void Hide();
    TreasureChestContents2GuaranteedContentView* Guaranteed() const { return _guaranteed.Get(); }
    TreasureChestContents2RareContentBaseView* Rare() const { return _rare.Get(); }
    TreasureChestContents2LandmarkContentView* Landmarks() const { return _landmarks.Get(); }

    // rareKind: 0 none, 1 one text, 2 a row per reward.
    static TreasureChestContents2ContentBaseView* Create(GameObject* parent, const std::string& name, int rareKind,
                                                         bool withLandmarks);

private:
    WeakRef<TreasureChestContents2GuaranteedContentView> _guaranteed;
    // Held by its base type, so the panel need not know whether it has the single text or the
    // rows; the virtual UpdateText picks the right one.
    WeakRef<TreasureChestContents2RareContentBaseView> _rare;
    WeakRef<TreasureChestContents2LandmarkContentView> _landmarks;
};

class TreasureChestContents2Popup : public TreasureChestContentsPopupBase {
public:
    // The values double as indexes into the panel array, so they must stay 0, 1 and 2 without
    // gaps. A fourth panel needs a larger array too.
    enum class Panel { Silver = 0, Gold = 1, Platinum = 2 };
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    void Closed() override;
    void UpdateLiveOpsEvents(LiveOpsEvent* keyToSuccessEvent, LiveOpsEvent* saleEvent) override;
    // Takes no arguments because it works from the chest and flags stored by the opening; calling
    // it before they are set gives it nothing to show. HideContent is its counterpart, needed so
    // that the panel of an earlier chest does not stay visible beside the new one.
    void UpdateContent();
    void HideContent();

    // For example, Platinum converts to 2 and gives the last slot. The result is null if that
    // panel has not been built or is gone.
    TreasureChestContents2ContentBaseView* PanelView(Panel panel) const { return _panels[static_cast<int>(panel)].Get(); }
    GameObject* TitleBanner() const { return _titleBanner.Get(); }
    KorvText* TitleText() const { return _titleText.Get(); }
    GameObject* SaleBanner() const { return _saleBanner.Get(); }

    static TreasureChestContents2Popup* Create(GameObject* parent);

private:
    WeakRef<GameObject> _titleBanner, _saleBanner;
    WeakRef<KorvText> _titleText, _saleText;
    WeakRef<DateTimeTimerView> _saleTimer;
    WeakRef<TreasureChestContents2ContentBaseView> _panels[3];
};

// ---- variants 3 and 4 -------------------------------------------------------------------

class TreasureChestContents3RewardItemView : public Component {
public:
    // The currency decides both the picture and the name, and is kept so that the entry can be
    // told apart later. The odds go into the text and are not stored.
    void Initialize(const TreasureChest& treasureChest, const TreasureChestContent3Properties* properties,
                    const std::string& currency, float odds);
    FrameGradientType Gradient() const { return _gradient; }
    KorvText* NameText() const { return _name.Get(); }
    BuildingImage* Icon() const { return _icon.Get(); }
    GameObject* ChanceBanner() const { return _chanceBanner.Get(); }
    KorvText* ChanceText() const { return _chanceText.Get(); }
    // Returns a reference into this view, which ends with it. Copy the string if it has to outlast
    // the entry. It is empty before Initialize.
    const std::string& Currency() const { return _currency; }
    static TreasureChestContents3RewardItemView* Create(GameObject* parent);

private:
    void SetIcon(const TreasureChestContent3Properties* properties, const std::string& currency);
    WeakRef<UI::Image> _frame;
    WeakRef<BuildingImage> _icon;
    WeakRef<KorvText> _name, _chanceText;
    WeakRef<GameObject> _chanceBanner;
    // Remembers the frame's gradient as a plain value, so that Gradient() can answer without
    // asking the image.
    FrameGradientType _gradient = FrameGradientType::None;
    std::string _currency;
};

class TreasureChestContents3RewardGroupView : public Component {
public:
    // This overload heads the group with a titled banner; the shorter one below leaves the banner
    // out. Both need the same entries, which is what the private InstantiateRewards is for.
    void Initialize(const TreasureChest& treasureChest, const TreasureChestContent3Properties* properties,
                    const std::vector<TreasureChestOdds>& odds, BannerGradientType bannerGradientType,
                    Translation::ILocalizedStringPtr titleText, TextStyleType titleTextStyle);
    void Initialize(const TreasureChest& treasureChest, const TreasureChestContent3Properties* properties,
                    const std::vector<TreasureChestOdds>& odds);
    GameObject* BannerRoot() const { return _bannerRoot.Get(); }
    BannerGradient* Banner() const { return _banner.Get(); }
    KorvText* TitleText() const { return _title.Get(); }
    const std::vector<WeakRef<TreasureChestContents3RewardItemView>>& Items() const { return _items; }
    // Known only after one of the Initialize overloads has run. Read earlier, it is 0, and a list
    // laid out with that would put the next entry on top of this group.
    float Height() const { return _height; }
    static TreasureChestContents3RewardGroupView* Create(GameObject* parent);

private:
    void InstantiateRewards(const TreasureChest& treasureChest, const TreasureChestContent3Properties* properties,
                            const std::vector<TreasureChestOdds>& odds);
    WeakRef<GameObject> _bannerRoot;
    WeakRef<BannerGradient> _banner;
    WeakRef<KorvText> _title;
    std::vector<WeakRef<TreasureChestContents3RewardItemView>> _items;
    float _height = 0;
};

class TreasureChestContents3LandmarkRewardView : public Component {
public:
    // The arguments come in the opposite order from variant 2's landmark view, which takes the
    // properties first.
    void Initialize(Timing* timing, const TreasureChestContent3Properties* properties);
    BuildingImage* Image(int index) const { return _images[index].Get(); }
    FlutteringDrift* Fluttering() const { return _fluttering.Get(); }
    static TreasureChestContents3LandmarkRewardView* Create(GameObject* parent);

private:
    WeakRef<BuildingImage> _images[3];
    WeakRef<FlutteringDrift> _fluttering;
};

// The bonus landmark as a list entry of its own, in place of the banner that variants 1 and 2 use.
// It needs the chest as well as the properties because its chance belongs to that chest.
class TreasureChestContents3BonusLandmarkRewardView : public Component {
public:
    void Initialize(VIPGameManager* vipGameManager, const TreasureChestContent3Properties* properties,
                    const TreasureChest& treasureChest, Translation::ILocalizedStringPtr titleText);
    KorvText* RewardText() const { return _reward.Get(); }
    KorvText* ChanceText() const { return _chance.Get(); }
    // Hides the type name within this class, hence the Korv:: prefix here and on the member.
    Korv::VIPAnimation* VIPAnimation() const { return _vipAnimation.Get(); }
    static TreasureChestContents3BonusLandmarkRewardView* Create(GameObject* parent);

private:
    WeakRef<BuildingImage> _image;
    WeakRef<KorvText> _title, _chance, _reward;
    WeakRef<Korv::VIPAnimation> _vipAnimation;
};

// Serves variants 3 and 4 with one class. Its list is made anew for the chest at hand: entries are
// created, handed to Add with their heights, and then placed by LayOut.
class TreasureChestContents3Popup : public TreasureChestContentsPopupBase {
public:
    // Depends on the chest type alone, so the height can be asked for without a popup. The window
    // may still end up shorter, since FitWindow limits it to the screen.
    static float PopupHeights(TreasureChestType type);
    // A three-way comparison: the sign of the result gives the order and 0 means equal. To use it
    // with std::sort, compare the result with 0; used directly as a predicate, -1 and 1 would both
    // count as true.
    static int CompareOdds(const TreasureChestOdds& x, const TreasureChestOdds& y);

    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    void Closed() override;
    void UpdateLiveOpsEvents(LiveOpsEvent* keyToSuccessEvent, LiveOpsEvent* saleEvent) override;
    // Alternative to InstantiateRewardsWithoutBanners. Run just one of them per opening, because
    // both fill the same list and a second run would repeat the rewards.
    void InstantiateRewardsWithBanners();
    void InstantiateRewardsWithoutBanners();

    KorvText* TitleText() const { return _titleText.Get(); }
    float ContentHeight() const { return _contentHeight; }
    // The list keeps these distances from the window's top and foot: the
    // title above it, the price buttons below.
    static constexpr float ListTopInset = 85, ListBottomInset = 125;
    // The two insets add up to 210, so a window 500 high leaves 290 for the visible list and the
    // rest is reached by scrolling. The insets are fixed, so a window shortened for a small screen
    // takes the loss entirely from the list.
    UI::ScrollRect* List() const { return _scroll.Get(); }
    GameObject* SaleBannerRoot() const { return _saleBannerRoot.Get(); }
    // The list's entries in order: groups, the landmark and bonus-landmark entries.
    const std::vector<WeakRef<GameObject>>& CreatedEntries() const { return _created; }
    static TreasureChestContents3Popup* Create(GameObject* parent);

private:
    // The height is passed in because the entries are of different classes and share no common way
    // to report it. The order of the calls is the order in the list.
    void Add(GameObject* entry, float height);
    // Has to run after the last Add, since an entry's place depends on the heights before it: with
    // heights 120 and 90, the second starts 120 down, before any spacing.
    void LayOut();

    const TreasureChestContent3Properties* _properties = nullptr;
    Timing* _timing = nullptr;
    float _contentHeight = 500;
    WeakRef<KorvText> _titleText;
    WeakRef<UI::Image> _chestIcon;
    WeakRef<GameObject> _saleBannerRoot, _listContent;
    WeakRef<DateTimeTimerView> _saleTimer;
    WeakRef<UI::ScrollRect> _scroll;
    // Weak references to the entries of the current opening. Remove the entries before filling the
    // list for another chest.
    std::vector<WeakRef<GameObject>> _created;
    // Parallel to _created: the height at index i belongs to the entry at index i. Both vectors
    // must grow and be cleared together, or entries are placed with the wrong heights.
    std::vector<float> _heights;
};

}  // namespace Korv
