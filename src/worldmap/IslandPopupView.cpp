// The island popup's window, built from the game's kit as a scene would lay
// it out: the island's picture and its surface rows on the left, the
// content groups on the right.
#include "content/localization/Localization.h"
#include "economy/EconomyPopupParts.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "island/IslandViewTemplates.h"
#include "liveops/LiveOpsEventImage.h"
#include "ui/BannerGradient.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/widgets/AnimatedBannerWithTimer.h"
#include "ui/widgets/DateTimeTimerView.h"
#include "worldmap/IslandPopup.h"

namespace Korv {

using Translation::Localization;

namespace {

// Horizontal position shared by the three content roots and the sale banner, so that they move
// together.
constexpr float ContentX = 190;

// Builds one price button with its sale marks and returns the pieces for the popup to fill. The
// button and the sale container are siblings at the same position, so the marks can be switched
// without touching the button. The currency name picks the icon, and the caption is a localization
// key.
IslandPurchaseButton PriceButton(GameObject* parent, const char* name, Vector2 position, ButtonStyleType style,
                                 const char* currency, const char* caption) {
    IslandPurchaseButton b;
    // No caption is passed to the button because its face carries three pieces of its own: a
    // caption line above, with icon and price side by side below it.
    b.button = Kit::Button(parent, name, {220, 86}, position, style, nullptr);
    GameObject* face = b.button->GetGameObject();
    Kit::Text(face, "Caption", {200, 28}, {0, 22}, TextStyleType::WhiteHeaderSh, FontSize::Size22,
              UI::TextAnchor::MiddleCenter, Localization::Key(caption));
    b.icon = Kit::Icon(face, "Icon", {40, 40}, {-62, -14}, EconomyPopupParts::CurrencySprite(currency, 0));
    // The icon, 40 wide around -62, ends at -42, and the price, 130 wide around 22, starts at -43,
    // so the two meet without a gap.
    b.priceText = Kit::Text(face, "Price", {130, 40}, {22, -14}, TextStyleType::WhiteHeaderSh, FontSize::Size30);
    // The sale's marks: the crossed-out old price under the button and the
    // discount badge on its corner.
    b.saleContainer = Kit::Node("Sale", parent, {220, 130}, position);
    // The button is 86 high, so its lower edge lies at -43; the old price, 34 high around -62,
    // begins just below that at -45.
    b.oldPriceContainer = Kit::Node("OldPrice", b.saleContainer, {160, 34}, {0, -62});
    b.oldPriceText = Kit::Text(b.oldPriceContainer, "Price", {150, 34}, {0, 0}, TextStyleType::NavyDarkDefault,
                               FontSize::Size22);
    // A bar 4 high on the same centre as the text, so it crosses the middle of the old price.
    Kit::Frame(b.oldPriceContainer, "Strike", {110, 4}, {0, 0}, FrameGradientType::PersonalSaleInner, 2);
    b.saleBadge = Kit::Frame(b.saleContainer, "Badge", {84, 40}, {94, 44}, FrameGradientType::PersonalSaleInner, 18)
                      ->GetGameObject();
    b.saleBadgeText = Kit::Text(b.saleBadge, "Text", {80, 36}, {0, 0}, TextStyleType::WhiteHeaderSh, FontSize::Size22);
    // Hidden at first, so without a sale the button shows just its plain price.
    b.saleContainer->SetActive(false);
    return b;
}

}  // namespace

// Builds the whole widget tree under parent, gathers the pieces the popup needs later in parts,
// and hands them over in one call at the end. The result is the component on the new root object,
// which is still inactive when it is returned.
IslandPopup* IslandPopup::Create(GameObject* parent) {
    GameObject* root = Kit::Node("IslandPopup", parent, {0, 0});
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    // The component is added before any widget, since the window and the click handlers below need
    // its pointer.
    auto* popup = root->AddComponent<IslandPopup>();
    Parts parts;
    KorvText* title = nullptr;
    KorvText* subtitle = nullptr;
    GameObject* window = Kit::Window(root, popup, {900, 520}, BannerGradientType::Blue, &title, &subtitle);
    parts.title = title;
    // The pointer starts out null and is tested before use, in case the window sets no subtitle.
    if (subtitle) subtitle->SetLocalizedString(Localization::Literal(""));

    // The island and its surfaces.
    Kit::Frame(window, "PictureFrame", {360, 250}, {-235, 60}, FrameGradientType::WaterInner, 20);
    parts.islandImage = Kit::Icon(window, "IslandImage", {330, 230}, {-235, 60});
    // Same size and place as the ordinary picture, so the sale's picture can stand in for it. Root
    // and picture are both switched off below, and both must be on before it shows.
    parts.islandSaleImageRoot = Kit::Node("IslandSaleImageRoot", window, {330, 230}, {-235, 60});
    UI::Image* salePicture = Kit::Icon(parts.islandSaleImageRoot, "IslandSaleImage", {330, 230}, {0, 0});
    parts.islandSaleImage = salePicture->GetGameObject()->AddComponent<LiveOpsEventImage>();
    parts.islandSaleImage->SetImage(salePicture);
    salePicture->GetGameObject()->SetActive(false);
    parts.islandSaleImageRoot->SetActive(false);
    // Sits on the picture's upper right corner as a child of the window, not of the locked root,
    // so hiding that root leaves the lock showing; it has to be switched separately.
    parts.islandLockRoot = Kit::Icon(window, "IslandLock", {72, 72}, {-100, 150},
                                     IslandViewTemplates::SharedArt().Get("WorldMap/Lock"))
                               ->GetGameObject();
    GameObject* surfaces = Kit::Node("Surfaces", window, {360, 150}, {-235, -150});
    for (int k = 0; k < MaxSurfaceRows; ++k) {
        IslandPopupSurfaceTypeElement row;
        // Three rows to a line, filled from the left: k = 0 lands at (-120, 36) and k = 4 at (0,
        // -36). The 150-high box has room for two lines; k = 6 would fall at y = -108, below its
        // edge at -75.
        const Vector2 at{-120.0f + 120.0f * static_cast<float>(k % 3), 36.0f - 72.0f * static_cast<float>(k / 3)};
        row.root = Kit::Node("Surface" + std::to_string(k), surfaces, {110, 64}, at);
        row.frame = Kit::Icon(row.root, "Frame", {56, 56}, {-26, 0});
        row.icon = Kit::Icon(row.root, "Icon", {44, 44}, {-26, 0});
        row.percentageText = Kit::Text(row.root, "Percentage", {60, 40}, {30, 0}, TextStyleType::NavyDarkDefault,
                                       FontSize::Size22);
        // Rows start hidden, so the places an island has no surface for stay empty.
        row.root->SetActive(false);
        parts.surfaceRows.push_back(row);
    }

    // The trip offer, while locked.
    parts.lockedRoot = Kit::Node("Locked", window, {460, 420}, {ContentX, -10});
    Kit::Text(parts.lockedRoot, "TravelTimeCaption", {420, 40}, {0, 150}, TextStyleType::NavyDarkDefault,
              FontSize::Size30, UI::TextAnchor::MiddleCenter, Localization::Key("island_popup_travel_time"));
    GameObject* time = Kit::Frame(parts.lockedRoot, "TravelTime", {260, 56}, {0, 96}, FrameGradientType::NormalOuter, 18)
                           ->GetGameObject();
    parts.unlockDurationText =
        Kit::Text(time, "Duration", {240, 50}, {0, 0}, TextStyleType::WhiteHeaderSh, FontSize::Size30);
    // The available and unavailable groups are children of the locked root and show only while it
    // is active too. That is why GroupsOf switches locked on along with either of them. The travel
    // time hangs on the root itself and shows with both.
    parts.airshipAvailableRoot = Kit::Node("AirshipAvailable", parts.lockedRoot, {460, 200}, {0, -60});
    Kit::Text(parts.airshipAvailableRoot, "Hint", {440, 60}, {0, 60}, TextStyleType::NavyDarkDefault,
              FontSize::Size22, UI::TextAnchor::MiddleCenter, Localization::Key("island_popup_send_airship"));
    // Two buttons 220 wide at -115 and 115 leave a gap of 10 between them.
    parts.cashPriceButton = PriceButton(parts.airshipAvailableRoot, "CashPriceButton", {-115, -30},
                                        ButtonStyleType::RectangleGreen, "Cash", "island_popup_travel");
    parts.goldPriceButton = PriceButton(parts.airshipAvailableRoot, "GoldPriceButton", {115, -30},
                                        ButtonStyleType::RectangleGold, "Gold", "island_popup_instant");
    // The handlers hold the bare popup pointer, so they must not run once the popup is destroyed.
    parts.cashPriceButton.button->OnClick.Add([popup] { popup->OnUnlockClicked(); }, popup);
    parts.goldPriceButton.button->OnClick.Add([popup] { popup->OnUnlockInstantClicked(); }, popup);
    parts.airshipUnavailableRoot = Kit::Node("AirshipUnavailable", parts.lockedRoot, {460, 200}, {0, -60});
    Kit::Text(parts.airshipUnavailableRoot, "Away", {440, 120}, {0, 0}, TextStyleType::NavyDarkDefault,
              FontSize::Size30, UI::TextAnchor::MiddleCenter, Localization::Key("island_popup_airship_away"));

    // This island's trip under way.
    parts.unlockingRoot = Kit::Node("Unlocking", window, {460, 420}, {ContentX, -10});
    Kit::Text(parts.unlockingRoot, "OnItsWay", {440, 80}, {0, 130}, TextStyleType::NavyDarkDefault, FontSize::Size30,
              UI::TextAnchor::MiddleCenter, Localization::Key("island_popup_unlocking"));
    GameObject* timer = Kit::Frame(parts.unlockingRoot, "Timer", {260, 56}, {0, 50}, FrameGradientType::NormalOuter, 18)
                            ->GetGameObject();
    parts.unlockingTimerText = Kit::Text(timer, "TimeLeft", {240, 50}, {0, 0}, TextStyleType::WhiteHeaderSh, FontSize::Size30);
    parts.speedupButton = Kit::Button(parts.unlockingRoot, "SpeedupButton", {240, 86}, {0, -70},
                                      ButtonStyleType::RectangleGold, nullptr);
    Kit::Text(parts.speedupButton->GetGameObject(), "Caption", {220, 28}, {0, 22}, TextStyleType::WhiteHeaderSh,
              FontSize::Size22, UI::TextAnchor::MiddleCenter, Localization::Key("island_popup_speedup"));
    // Icon and price repeat the offsets used in PriceButton; a change to that layout has to be
    // made here as well.
    Kit::Icon(parts.speedupButton->GetGameObject(), "Icon", {40, 40}, {-62, -14}, EconomyPopupParts::CurrencySprite("Gold", 0));
    parts.speedupPriceText = Kit::Text(parts.speedupButton->GetGameObject(), "Price", {130, 40}, {22, -14},
                                       TextStyleType::WhiteHeaderSh, FontSize::Size30);
    parts.speedupButton->OnClick.Add([popup] { popup->OnSpeedupClicked(); }, popup);

    // The unlocked island.
    parts.unlockedRoot = Kit::Node("Unlocked", window, {460, 420}, {ContentX, -10});
    // Starts with a general text but is kept in parts, so the popup can replace it.
    parts.unlockedText = Kit::Text(parts.unlockedRoot, "Welcome", {440, 100}, {0, 90}, TextStyleType::NavyDarkDefault,
                                   FontSize::Size30, UI::TextAnchor::MiddleCenter, Localization::Key("island_popup_unlocked"));
    parts.enterButton = Kit::Button(parts.unlockedRoot, "EnterButton", {260, 86}, {0, -50},
                                    ButtonStyleType::RectangleGreen, Localization::Key("island_popup_enter"));
    parts.enterButton->OnClick.Add([popup] { popup->OnOpenIslandClicked(); }, popup);

    // The running sale's title and time left, under the offer.
    UI::Image* bannerBack =
        Kit::Frame(window, "IslandSaleBanner", {420, 50}, {ContentX, -215}, FrameGradientType::PersonalSaleInner, 18);
    // A child of the window, so changing the content group does not hide it. Its top edge is at
    // -190, and the old price under a button reaches down to -10 - 60 - 30 - 62 - 17 = -179, which
    // leaves 11 between them.
    GameObject* banner = bannerBack->GetGameObject();
    banner->AddComponent<BannerGradient>()->ApplyStyle(BannerGradientType::Red);
    parts.islandSaleBanner = banner->AddComponent<AnimatedBannerWithTimer>();
    // The title spans -195 to 55 and the time left 55 to 205, so together they fill the 420-wide
    // banner without overlapping; widening one means narrowing the other.
    parts.islandSaleBanner->SetText(
        Kit::Text(banner, "Title", {250, 44}, {-70, 0}, TextStyleType::WhiteHeaderSh, FontSize::Size22));
    auto* saleTimer = banner->AddComponent<DateTimeTimerView>();
    saleTimer->SetTimerLabel(Kit::Text(banner, "TimeLeft", {150, 44}, {130, 0}, TextStyleType::WhiteHeaderSh, FontSize::Size22));
    // Banner and timer are two components on one object, and this call joins them.
    parts.islandSaleBanner->SetTimerView(saleTimer);
    banner->SetActive(false);

    // Comes last because parts is a local that is complete only now; a widget added to it later
    // would have to be set above this call.
    popup->SetParts(parts);
    return popup;
}

}  // namespace Korv
