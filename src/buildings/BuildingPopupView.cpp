// The building popup's window, as a scene would author it: the title banner,
// the building picture on its surface frame with rays and the grid size, the
// stats rows, the management buttons, the price buttons with their rewards
// and sale prices, the conversion containers and the event banners.
#include "buildings/BuildingImage.h"
#include "buildings/BuildingPopup.h"
#include "content/assets/BuildingPropertyAssetCollection.h"
#include "content/assets/CurrencySpriteAssetCollection.h"
#include "content/localization/Localization.h"
#include "buildings/CurrencyConversionButton.h"
#include "economy/CurrencyConversionLine.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Controls.h"
#include "ui/BannerGradient.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/RightToLeftMirror.h"
#include "ui/widgets/AnimatedBannerWithTimer.h"
#include "ui/widgets/AnimatedBannerWithTimerAndVIPIcon.h"
#include "ui/widgets/VIPAnimation.h"
#include "ui/widgets/CurrencyView.h"

namespace Korv {

using Translation::Localization;

namespace {

// Children are placed from the window's centre, so x runs from -360 to 360 and y from -250 to 250
// inside it.
constexpr Vector2 WindowSize{720, 500};

// Gives null when there is no collection instance, so callers may hand a null sprite on to an
// image.
SpritePtr PropertySprite(BuildingProperty property) {
    auto* sprites = BuildingPropertyAssetCollection::Instance();
    return sprites ? sprites->GetAsset(property) : nullptr;
}
// Follows the same rule as PropertySprite: no collection, null sprite.
SpritePtr CurrencySprite(CurrencyType type, CurrencySpriteSize size) {
    auto* sprites = CurrencySpriteAssetCollection::Instance();
    return sprites ? sprites->GetCurrencySprite(type, size) : nullptr;
}

// A struck price: the amount with a red line through it.
CurrencyView* OldPrice(GameObject* parent, const char* name, Vector2 position) {
    GameObject* o = Kit::Node(name, parent, {130, 30}, position);
    auto* view = o->AddComponent<CurrencyView>();
    UI::Image* icon = Kit::Icon(o, "Icon", {26, 26}, {-44, 0});
    view->SetIcon(icon);
    view->SetAmountText(Kit::Text(o, "Amount", {90, 30}, {14, 0}, TextStyleType::GrayDarkDefault, FontSize::Size22));
    // 110 wide and centred at 4, the line runs from -51 to 59: over most of the icon and up to the
    // right edge of the amount, which is 90 wide and centred at 14.
    auto* strike = Kit::Node("Strike", o, {110, 3}, {4, 0})->AddComponent<UI::Image>();
    strike->SetColor(Color(0.85f, 0.15f, 0.1f, 1));
    // Pure decoration; as a raycast target it could take clicks meant for what lies beneath.
    strike->SetRaycastTarget(false);
    // Has to follow the creation of the icon, amount and line, because a child added later isn't
    // covered (see the bonus of the gold-key reward in Create).
    RightToLeftMirror::OfChildren(o);
    return view;
}

// Returns the badge's root, so badge and text can be switched together, and hands the text back
// through the last argument, which is written without a check and must not be null.
GameObject* SaleBadge(GameObject* parent, const char* name, Vector2 position, KorvText** text) {
    UI::Image* badge = Kit::Frame(parent, name, {86, 36}, position, FrameGradientType::PersonalSaleInner, 16);
    *text = Kit::Text(badge->GetGameObject(), "Text", {80, 32}, {0, 0}, TextStyleType::WhiteHeaderSh, FontSize::Size22);
    return badge->GetGameObject();
}

// Like SaleBadge, returns the root for switching the whole reward and writes the label through a
// pointer that must not be null. The icon is fixed here by the currency; only the amount is left
// to fill in.
GameObject* Reward(GameObject* parent, const char* name, Vector2 position, CurrencyType currency, KorvText** label) {
    GameObject* o = Kit::Node(name, parent, {110, 34}, position);
    Kit::Icon(o, "Icon", {30, 30}, {-34, 0})->SetSprite(CurrencySprite(currency, CurrencySpriteSize::Smallest));
    *label = Kit::Text(o, "Amount", {70, 34}, {16, 0}, TextStyleType::BlueDefault, FontSize::Size22,
                       UI::TextAnchor::MiddleLeft);
    RightToLeftMirror::OfChildren(o);
    return o;
}

}  // namespace

// Collects the pieces in a local Parts while it builds the window and hands them to the popup in
// one SetParts at the end, so until then the popup lacks them. The popup is returned inactive, and
// whoever opens it has to activate it.
BuildingPopup* BuildingPopup::Create(GameObject* parent) {
    GameObject* root = Kit::Node("BuildingPopup", parent, {0, 0});
    // Switched off before anything is added, so the half-built window doesn't show; nothing
    // further down switches the root on again.
    root->SetActive(false);
    // The node was created with a size of {0, 0}; stretching makes it follow its parent's area
    // instead.
    UI::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<BuildingPopup>();
    Parts parts;

    // Also fills the title and subtitle parts through the two pointers, so neither is assigned
    // further down.
    GameObject* window = Kit::Window(root, popup, WindowSize, BannerGradientType::Blue, &parts.title, &parts.subtitle);

    // The picture, left: low enough that a small building, raised by the
    // popup, stays clear of the subtitle; the size label and the boost badge
    // move with it.
    GameObject* pictureArea = Kit::Node("PictureArea", window, {250, 250}, {-205, -22});
    // A layer of its own, so that the popup can move the glow, rays, image, size label and boost
    // badge as one. The extra-XP badge hangs on the picture area instead and stays where it is
    // when this layer moves.
    GameObject* imageTransform = Kit::Node("BuildingImageTransform", pictureArea, {250, 250});
    parts.buildingImageTransform = imageTransform;
    // At 266 against the picture's 250, the glow sticks out 8 on each side; a size of 250 or less
    // would leave no rim around the picture's area.
    parts.landmarkGlow = Kit::Frame(imageTransform, "LandmarkGlow", {266, 266}, {0, 0}, FrameGradientType::UltraRareOuter, 40)
                             ->GetGameObject();
    parts.saleRays = Kit::Node("SaleRays", imageTransform, {280, 280});
    auto* rays = parts.saleRays->AddComponent<UI::Image>();
    rays->SetColor(Color(1, 0.9f, 0.5f, 0.55f));
    rays->SetSprite(UI::Controls::MakeRoundedSprite(64, 32, 0, Color::White(), Color::White(), "PopupRaysGlow"));
    // The rays cover more than the picture, 280 against 250, so they must not take part in hit
    // tests.
    rays->SetRaycastTarget(false);
    BuildingImage* image = BuildingImage::Create(imageTransform, BuildingImage::Look{250, UISpriteAssetCollection::OutlineType::Shop1, true, true, 0.72f});
    KorvText* sizeLabel = Kit::Text(imageTransform, "Size", {80, 30}, {80, -100}, TextStyleType::WhiteHeaderSh,
                                    FontSize::Size22);
    UI::Image* boosted = Kit::Frame(imageTransform, "Boosted", {36, 36}, {96, 96}, FrameGradientType::UltraRareInner, 18);
    auto* icon = pictureArea->AddComponent<BuildingPopupIconContainer>();
    icon->SetParts(image, sizeLabel, boosted->GetGameObject());
    parts.icon = icon;

    // The stats, right.
    GameObject* statsObject = Kit::Node("Stats", window, {WindowSize.x, WindowSize.y});
    // The object has the window's size and centre, so the rows, the price buttons and the bottom
    // text below it use window coordinates.
    auto* stats = statsObject->AddComponent<BuildingPopupStatsContainer>();
    GameObject* rows = Kit::Node("Info", statsObject, {330, 250}, {165, 25});
    auto* info = rows->AddComponent<InfoContainer>();
    // Decides both which rows exist and their order from the top. A property that isn't listed
    // gets no line in the InfoContainer, so a new one has to be added here to be shown.
    const BuildingProperty order[] = {BuildingProperty::ConstructionXp, BuildingProperty::People,
                                      BuildingProperty::Profit,         BuildingProperty::ProfitXp,
                                      BuildingProperty::Employees,      BuildingProperty::TimeUntilProfit,
                                      BuildingProperty::Happiness,      BuildingProperty::BoostPercentage,
                                      BuildingProperty::BoostReach};
    // Shown rows stack from the top in the order kinds list them.
    auto* column = rows->AddComponent<UI::VerticalLayoutGroup>();
    // With rows 48 high, four of them and their three gaps take 4 * 48 + 3 * 8 = 216 of the 250
    // available; a fifth makes it 272, more than the box holds.
    column->SetSpacing(8);
    column->SetChildAlignment(UI::TextAnchor::UpperCenter);
    // With expansion on, the group would share spare room out among the rows; off, they keep the
    // preferred size set on each row's layout element.
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    for (BuildingProperty property : order) {
        UI::Image* back = Kit::Frame(rows, "Row" + std::to_string(static_cast<int>(property)), {330, 48}, {0, 0},
                                     FrameGradientType::QuestInner, 14);
        GameObject* row = back->GetGameObject();
        auto* element = row->AddComponent<UI::LayoutElement>();
        element->SetPreferredHeight(48);
        element->SetPreferredWidth(330);
        auto* line = row->AddComponent<InfoLine>();
        InfoLine::Parts lp;
        // The columns fill the row, whose half width is 165: the icon ends at -120, the amount
        // takes -110 to 30, the bonus 31 to 101 and the boost 100 to 164. Widening one means
        // moving its neighbours.
        lp.icon = Kit::Icon(row, "Icon", {36, 36}, {-138, 0});
        // The property's own icon is the default. It stays for as long as
        // SetValueBonusBoostAndIcon is called without an icon.
        lp.icon->SetSprite(PropertySprite(property));
        lp.amount = Kit::Text(row, "Amount", {140, 40}, {-40, 0}, TextStyleType::BlueDarkDefault, FontSize::Size30,
                              UI::TextAnchor::MiddleLeft);
        lp.bonusAmount = Kit::Text(row, "Bonus", {70, 40}, {66, 0}, TextStyleType::GreenDefault, FontSize::Size22,
                                   UI::TextAnchor::MiddleLeft);
        lp.boostAmount = Kit::Text(row, "Boost", {64, 40}, {132, 0}, TextStyleType::PurpleDefault, FontSize::Size22,
                                   UI::TextAnchor::MiddleLeft);
        line->SetParts(lp);
        // Read from the right, each icon stands right of its figures.
        RightToLeftMirror::OfChildren(row);
        // Without this entry the row would exist on screen but the stats container couldn't find
        // it by its property.
        info->SetLine(property, line);
    }
    BuildingPopupStatsContainer::Parts sp;
    sp.infoContainer = info;
    sp.optimalValueColor = Color::FromBytes(0x1E, 0x4E, 0x8C);
    sp.nonOptimalValueColor = Color::FromBytes(0xD8, 0x3A, 0x1E);

    // Price buttons, bottom right.
    GameObject* buttons = Kit::Node("BottomButtons", statsObject, {360, 120}, {176, -180});
    // The popup gets the row as a whole and can switch it in one go, while the single buttons and
    // labels go to the stats container.
    parts.bottomButtons = buttons;
    KorvButton* cash = Kit::Button(buttons, "CashButton", {160, 84}, {-84, -14}, ButtonStyleType::RectangleGreenTall,
                                   nullptr);
    sp.cashButton = cash;
    // Gets no sprite here, because the currency of the regular price depends on what is shown; the
    // image is passed on as a part so the icon can be set later.
    sp.cashButtonImage = Kit::Icon(cash->GetGameObject(), "Currency", {34, 34}, {-52, 12});
    sp.cashCostLabel = Kit::Text(cash->GetGameObject(), "Cost", {110, 40}, {18, 12}, TextStyleType::WhiteHeaderSh,
                                 FontSize::Size30);
    sp.durationLabel = Kit::Text(cash->GetGameObject(), "Duration", {140, 28}, {0, -20}, TextStyleType::WhiteDefault,
                                 FontSize::Size22);
    sp.buttonVipIcon = Kit::Frame(cash->GetGameObject(), "VIP", {40, 24}, {-70, 38}, FrameGradientType::ChestInfoVIP, 10)
                           ->GetGameObject();
    KorvButton* instant = Kit::Button(buttons, "InstantButton", {160, 84}, {86, -14}, ButtonStyleType::RectangleGold,
                                      nullptr);
    sp.instantButton = instant;
    // The instant price has a fixed gold icon, so this image isn't kept as a part.
    Kit::Icon(instant->GetGameObject(), "Gold", {34, 34}, {-40, 0})->SetSprite(CurrencySprite(CurrencyType::Gold, CurrencySpriteSize::Medium));
    sp.instantCostLabel = Kit::Text(instant->GetGameObject(), "Cost", {90, 40}, {22, 0}, TextStyleType::WhiteHeaderSh,
                                    FontSize::Size30);
    RightToLeftMirror::OfChildren(cash->GetGameObject());
    RightToLeftMirror::OfChildren(instant->GetGameObject());
    // The key rewards sit a row above the struck sale prices, which take the
    // row over the buttons.
    sp.silverKeyRewardRoot = Reward(buttons, "SilverKeyReward", {-88, 82}, CurrencyType::SilverKey, &sp.silverKeyRewardLabel);
    sp.goldKeyRewardRoot = Reward(buttons, "GoldKeyReward", {92, 82}, CurrencyType::GoldKey, &sp.goldKeyRewardLabel);
    // A child of the gold-key reward: hiding the reward hides the bonus with it, while the bonus
    // can still be hidden alone.
    sp.bonusGoldKeyRewardRoot = Kit::Node("Bonus", sp.goldKeyRewardRoot, {60, 30}, {80, 0});
    sp.bonusGoldKeyRewardText = Kit::Text(sp.bonusGoldKeyRewardRoot, "Text", {60, 30}, {0, 0}, TextStyleType::GreenDefault,
                                          FontSize::Size22);
    // Reward() ran its mirroring before this child existed, so the bonus has to be added by hand
    // and the mirror applied again. Without that it would keep its left-to-right place beside a
    // mirrored reward.
    if (auto* rewardMirror = sp.goldKeyRewardRoot->GetComponent<RightToLeftMirror>()) {
        rewardMirror->Add(UI::RectTransform::Of(sp.bonusGoldKeyRewardRoot));
        rewardMirror->Apply();
    }
    // Measured from the row's centre, the buttons reach up to 28, the struck prices fill 33 to 63
    // and the rewards 65 to 99. With gaps this small, a taller element in one row runs into the
    // next.
    sp.regularSalePriceView = OldPrice(buttons, "RegularSalePrice", {-88, 48});
    sp.instantSalePriceView = OldPrice(buttons, "InstantSalePrice", {92, 48});
    sp.cashSaleBadge = SaleBadge(buttons, "CashSaleBadge", {-20, 24}, &sp.cashSaleBadgeText);
    sp.instantSaleBadge = SaleBadge(buttons, "InstantSaleBadge", {160, 24}, &sp.instantSaleBadgeText);
    // Read from the right the instant price comes first, each reward, struck
    // price and badge with its button.
    RightToLeftMirror::OfChildren(buttons);
    // Takes nearly the same place as the price buttons, {180, -190} against {176, -180}, so the
    // two overlap if both are active.
    sp.bottomText = Kit::Text(statsObject, "BottomText", {340, 44}, {180, -190}, TextStyleType::GreenDarkDefault,
                              FontSize::Size30);
    // SetParts copies the struct, so it has to come after the last field of sp is filled.
    stats->SetParts(sp);
    // The handlers capture the component rather than sp, which is gone once this method returns.
    cash->OnClick.Add([stats] { stats->OnCashButtonClicked(); }, stats);
    instant->OnClick.Add([stats] { stats->OnInstantButtonClicked(); }, stats);
    parts.stats = stats;

    // Management buttons, bottom left.
    auto manage = [&](const char* name, float x, ButtonStyleType style, const char* key) {
        return Kit::Button(window, name, {112, 60}, {x, -190}, style, Localization::Key(key), FontSize::Size18);
    };
    // Steps of 118 with buttons 112 wide leave gaps of 6, and the row runs from -344 to 4. The row
    // of offered conversions is sized to match, so changing one means changing the other.
    parts.moveButton = manage("MoveButton", -288, ButtonStyleType::RectangleBlue, "move");
    parts.warehouseButton = manage("WarehouseButton", -170, ButtonStyleType::RectangleBlue, "store");
    parts.demolishButton = manage("DemolishButton", -52, ButtonStyleType::RectangleRed, "demolish");
    parts.moveButton->OnClick.Add([popup] { popup->OnMoveButtonClicked(); }, popup);
    parts.warehouseButton->OnClick.Add([popup] { popup->OnWarehouseButtonClicked(); }, popup);
    parts.demolishButton->OnClick.Add([popup] { popup->OnDemolishButtonClicked(); }, popup);

    // A running conversion, in place of the stats.
    GameObject* exchangingObject = Kit::Frame(window, "Exchanging", {330, 220}, {165, 20}, FrameGradientType::QuestInner)
                                       ->GetGameObject();
    auto* exchanging = exchangingObject->AddComponent<BuildingPopupExchangingContainer>();
    GameObject* lineObject = Kit::Node("Line", exchangingObject, {340, 50}, {0, 60});
    auto* line = lineObject->AddComponent<CurrencyConversionLine>();
    line->SetFromIcon(Kit::Icon(lineObject, "FromIcon", {40, 40}, {-140, 0}));
    line->SetFromText(Kit::Text(lineObject, "From", {100, 40}, {-70, 0}, TextStyleType::BlueDarkDefault, FontSize::Size30));
    line->SetToIcon(Kit::Icon(lineObject, "ToIcon", {40, 40}, {40, 0}));
    line->SetToText(Kit::Text(lineObject, "To", {100, 40}, {110, 0}, TextStyleType::BlueDarkDefault, FontSize::Size30));
    RightToLeftMirror::OfChildren(lineObject);
    KorvText* duration = Kit::Text(exchangingObject, "Duration", {300, 40}, {0, 6}, TextStyleType::BlueDefault,
                                   FontSize::Size30);
    // No click handler is bound here; the callback for the video reaches the container through
    // Initialize.
    KorvButton* watch = Kit::Button(exchangingObject, "WatchVideo", {220, 70}, {0, -62}, ButtonStyleType::RectangleGreen,
                                    Localization::Key("watch_video"));
    exchanging->SetParts(line, duration, watch);
    // Starts hidden because it covers the stats rows: its centre is {165, 20}, theirs {165, 25}.
    exchangingObject->SetActive(false);
    parts.exchanging = exchanging;

    // The offered conversions, under the picture.
    // As wide as the management row under it.
    GameObject* exchangeObject = Kit::Node("Exchange", window, {352, 60}, {-170, -128});
    auto* exchange = exchangeObject->AddComponent<BuildingPopupExchangeContainer>();
    // The container keeps this template and calls it after Create has returned, so the lambda
    // captures nothing and gets its parent as an argument. Capturing a local by reference here
    // would leave it dangling.
    exchange->SetParts(
        [](GameObject* under) -> CurrencyConversionButton* {
            // The container lays its buttons out in one row once they are all made.
            KorvButton* button = Kit::Button(under, "Conversion", {140, 56}, {0, 0}, ButtonStyleType::RectangleBlue, nullptr);
            auto* conversion = button->GetGameObject()->AddComponent<CurrencyConversionButton>();
            GameObject* l = Kit::Node("Line", button->GetGameObject(), {130, 40});
            auto* cl = l->AddComponent<CurrencyConversionLine>();
            // "25,000 (cash) 5 (gold)": each amount beside its currency's icon.
            cl->SetFromText(Kit::Text(l, "From", {56, 32}, {-38, 0}, TextStyleType::WhiteHeaderSh, FontSize::Size22,
                                      UI::TextAnchor::MiddleRight));
            cl->SetFromIcon(Kit::Icon(l, "FromIcon", {22, 22}, {2, 0}));
            // Right-aligned like the first amount, so that a short figure such as 5 ends beside
            // the icon after it instead of leaving a gap.
            cl->SetToText(Kit::Text(l, "To", {32, 32}, {34, 0}, TextStyleType::WhiteHeaderSh, FontSize::Size22,
                                    UI::TextAnchor::MiddleRight));
            cl->SetToIcon(Kit::Icon(l, "ToIcon", {22, 22}, {58, 0}));
            // Each button mirrors its own line as it is made, since the window's mirror turns only
            // the objects listed at the end of Create, and these buttons don't exist by then.
            RightToLeftMirror::OfChildren(l);
            conversion->SetButton(button);
            conversion->SetLine(cl);
            // The present conversion's lesson frames the whole button.
            conversion->SetTutorialMaskArea(button->GetGameObject());
            // Captures the component, which sits on the same object as the button, and not the
            // line or the parent.
            button->OnClick.Add([conversion] { conversion->OnClicked(); }, conversion);
            return conversion;
        },
        exchangeObject);
    exchangeObject->SetActive(false);
    parts.exchange = exchange;

    // Extra-XP badge on the picture, and the two event banners on top of the
    // title's banner, clear of it (lower down they covered the title or the
    // trade buttons under the picture).
    UI::Image* xp = Kit::Frame(pictureArea, "ExtraXPBadge", {90, 40}, {-90, 104}, FrameGradientType::GoldInner, 18);
    // The two lists run in step: the text at an index belongs to the badge at that index, so add
    // to both or to neither.
    parts.extraXPBadges.push_back(xp->GetGameObject());
    parts.extraXPBadgeTexts.push_back(Kit::Text(xp->GetGameObject(), "Text", {86, 40}, {0, 0},
                                                TextStyleType::OrangeShSt, FontSize::Size22));
    xp->GetGameObject()->SetActive(false);
    auto banner = [&](const char* name, float x, BannerGradientType type) {
        // With the window 500 high, y is 250 + 54 = 304, so a banner 46 high fills 281 to 327 and
        // its lower edge is 31 above the window's top.
        UI::Image* back = Kit::Frame(window, name, {300, 46}, {x, WindowSize.y / 2 + 54}, FrameGradientType::PersonalSaleInner, 18);
        back->GetGameObject()->AddComponent<BannerGradient>()->ApplyStyle(type);
        return back->GetGameObject();
    };
    GameObject* plain = banner("EventBanner", -205, BannerGradientType::Red);
    auto* plainBanner = plain->AddComponent<AnimatedBannerWithTimer>();
    plainBanner->SetText(Kit::Text(plain, "Text", {290, 40}, {0, 0}, TextStyleType::WhiteHeaderSh, FontSize::Size22));
    plain->SetActive(false);
    parts.eventBanner = plainBanner;
    // Has the same place as the plain banner, so the two cover each other unless at most one is
    // active.
    GameObject* vip = banner("VIPEventBanner", -205, BannerGradientType::Yellow);
    auto* vipBanner = vip->AddComponent<AnimatedBannerWithTimerAndVIPIcon>();
    // Narrower than the plain banner's text and moved right to make room for the crown: the text
    // starts at 22 - 122 = -100, and the crown ends at -126 + 19 = -107.
    vipBanner->SetText(Kit::Text(vip, "Text", {244, 40}, {22, 0}, TextStyleType::WhiteHeaderSh, FontSize::Size22));
    vipBanner->SetVIPAnimation(VIPAnimation::Create(vip, {38, 38}, {-126, 0}));
    RightToLeftMirror::OfChildren(vip);  // the crown leads the text
    vip->SetActive(false);
    parts.vipEventBanner = vipBanner;

    // Read from the right, the whole window turns about its centre: the
    // picture with its trades, banners and management row on the right, the
    // figures with their prices on the left (mirroring only the picture and
    // the figures put the picture over the price row). The title and the
    // close button keep their places.
    auto* mirror = window->AddComponent<RightToLeftMirror>();
    // The rows, price buttons and bottom text are listed one by one because their common parent is
    // centred on the window and would mirror onto itself. A new side element of the window has to
    // be added here, or it stays on its left-to-right side and may land on a mirrored one.
    for (GameObject* o : {pictureArea, rows, buttons, sp.bottomText->GetGameObject(), exchangingObject, exchangeObject,
                          plain, vip, parts.moveButton->GetGameObject(), parts.warehouseButton->GetGameObject(),
                          parts.demolishButton->GetGameObject()})
        mirror->Add(UI::RectTransform::Of(o));
    // Comes after the last Add, so that the whole list is turned.
    mirror->Apply();

    // The popup receives the parts only here, so a new part has to be assigned above this line.
    popup->SetParts(parts);
    return popup;
}

}  // namespace Korv
