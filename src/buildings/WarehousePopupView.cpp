// The warehouse window as a scene would author it: title banner, the two
// tabs, the description, the filter panel (surface and type toggles, the
// sort choices), the two card lists and the chests button.
#include "buildings/BuildingImage.h"
#include "buildings/WarehousePopup.h"
#include "content/assets/UISpriteAssetCollection.h"
#include "content/localization/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "island/IslandEnumExtensions.h"
#include "ui/FrameGradient.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/widgets/CurrencyView.h"

namespace Korv {

using Translation::Localization;

namespace {

// Offsets in this layout run from the parent's middle with y upward, so the window reaches from
// -360 to 360 across and from -250 to 250 in height.
constexpr Vector2 WindowSize{720, 500};
// Twelve units narrower than the recycler's step: 200 - 12 = 188, which leaves a 12-unit gap
// between the faces of neighbouring cards. Deriving it from ItemSize keeps the two in step.
constexpr Vector2 CardSize{BuildingWarehouseItemElement::ItemSize - 12, 290};

// Builds a blank card that carries the parts of every kind at once: picture, slot icons, price,
// place caption and empty text. Which of them show is settled later, when the list fills the card.
BuildingWarehouseItemView* MakeCard(GameObject* parent) {
    // The root takes the full 200 units that the element reports as its Size; only the visible
    // face uses the narrower CardSize.
    GameObject* root = Kit::Node("Card", parent, {BuildingWarehouseItemElement::ItemSize, CardSize.y});
    auto* element = root->AddComponent<UI::LayoutElement>();
    element->SetPreferredHeight(CardSize.y);
    auto* view = root->AddComponent<BuildingWarehouseItemView>();
    view->SetLayoutElement(element);
    BuildingWarehouseItemView::Parts parts;
    UI::Image* back = Kit::Frame(root, "Background", CardSize, {0, 0}, FrameGradientType::NormalOuter, 20);
    parts.backgroundGradient = back->GetGameObject()->GetComponent<FrameGradient>();
    parts.maskTransform = back->GetGameObject();
    // Top to bottom: name, picture, level, button, each clear of the next.
    Kit::Frame(root, "Inner", {CardSize.x - 16, 150}, {0, 22}, FrameGradientType::QuestInner, 16);
    // The picture is 140 square inside an inner frame 150 high. That frame is centred at 22 and so
    // spans -53 to 97, just below the name, whose lower edge is 118 - 18 = 100.
    GameObject* imageRoot = Kit::Node("Picture", root, {140, 140}, {0, 24});
    parts.buildingImage = BuildingImage::Create(imageRoot, BuildingImage::Look{140, UISpriteAssetCollection::OutlineType::Storage,
                                                                               false, true, 0.8f});
    // Spans -85 to -55, between the inner frame's lower edge at -53 and the button's upper edge at
    // -116 + 27 = -89. Making any of the three taller means moving the others.
    parts.levelLabel = Kit::Text(root, "Level", {CardSize.x - 20, 30}, {0, -70}, TextStyleType::BlueDarkDefault,
                                 FontSize::Size22);
    UI::Image* banner = Kit::Frame(root, "NewBanner", {90, 32}, {-44, 92}, FrameGradientType::PersonalSaleInner, 14);
    Kit::Text(banner->GetGameObject(), "Text", {86, 30}, {0, 0}, TextStyleType::WhiteHeaderSh, FontSize::Size18,
              UI::TextAnchor::MiddleCenter, Localization::Key("new_banner"));
    parts.newBuildingBanner = banner->GetGameObject();
    // Drawn over the picture: a tall building reaches up behind its name.
    parts.title = Kit::Text(root, "Title", {CardSize.x - 12, 36}, {0, 118}, TextStyleType::BlueDefault, FontSize::Size22);

    // Shares the picture's place, so a card should show either this or the building image. It
    // starts hidden, as for a card with a building.
    GameObject* slotObject = Kit::Node("Slot", root, {120, 120}, {0, 22});
    auto* slot = slotObject->AddComponent<BuildingWarehouseItemSlotView>();
    UI::Image* add = Kit::Frame(slotObject, "AddIcon", {90, 90}, {0, 0}, FrameGradientType::CashInner, 45);
    Kit::Text(add->GetGameObject(), "Plus", {90, 90}, {0, 4}, TextStyleType::WhiteHeaderSh, FontSize::Size60,
              UI::TextAnchor::MiddleCenter, Localization::Literal("+"));
    UI::Image* insert = Kit::Icon(slotObject, "InsertIcon", {110, 110}, {0, 0});
    // Without a sprite collection the icon is left with no sprite and the card is still built.
    if (auto* sprites = UISpriteAssetCollection::Instance()) insert->SetSprite(sprites->GetAsset(UISpriteType::WarehouseSlot));
    slot->SetIcons(add->GetGameObject(), insert->GetGameObject());
    slotObject->SetActive(false);
    parts.slotView = slot;

    // The card's button: place (green), a slot price (cash), or a plain text.
    KorvButton* button = Kit::Button(root, "Button", {CardSize.x - 30, 54}, {0, -116}, ButtonStyleType::RectangleGreen,
                                     nullptr);
    // The button was made with no caption of its own. Its place and price faces are separate
    // children, so one can be swapped for the other while the button stays the same.
    auto* buttonView = button->GetGameObject()->AddComponent<BuildingWarehouseItemButtonView>();
    BuildingWarehouseItemButtonView::Parts bp;
    bp.button = button;
    bp.placeContainer = Kit::Text(button->GetGameObject(), "Place", {CardSize.x - 40, 44}, {0, 0},
                                  TextStyleType::WhiteHeaderSh, FontSize::Size30, UI::TextAnchor::MiddleCenter,
                                  Localization::Key("place"))->GetGameObject();
    GameObject* price = Kit::Node("Price", button->GetGameObject(), {CardSize.x - 40, 44});
    auto* priceView = price->AddComponent<CurrencyView>();
    priceView->SetIcon(Kit::Icon(price, "Icon", {32, 32}, {-40, 0}));
    priceView->SetAmountText(Kit::Text(price, "Amount", {90, 40}, {16, 0}, TextStyleType::WhiteHeaderSh, FontSize::Size30));
    bp.priceContainer = price;
    bp.priceView = priceView;
    // Attached to the card and not to the button, though at the same height, so it can stay
    // visible when the button is switched off.
    bp.text = Kit::Text(root, "Empty", {CardSize.x - 30, 40}, {0, -116}, TextStyleType::GrayDarkDefault, FontSize::Size22,
                        UI::TextAnchor::MiddleCenter, Localization::Key("slot_empty"))->GetGameObject();
    // Parts are copied by value, so every field must be filled before this call; later changes to
    // bp would not reach the view.
    buttonView->SetParts(bp);
    // The handler looks up the view's action at the moment of the tap. It is therefore wired once
    // per card and still fits after the card is recycled with another action.
    button->OnClick.Add([buttonView] { buttonView->OnClick(); }, buttonView);
    parts.buttonView = buttonView;

    // A tap anywhere on a card does what its button does.
    auto* overlay = Kit::Node("Overlay", root, CardSize, {0, 40});
    // Cut down from the full card height. At 190 high and centred at 40 it spans -55 to 135,
    // covering the name and the picture and ending where the level label begins, so it never lies
    // over the button.
    UI::RectTransform::Of(overlay)->SetSizeDelta({CardSize.x, 190});
    // Alpha 0 keeps the overlay from tinting the picture beneath it.
    overlay->AddComponent<UI::Image>()->SetColor(Color(1, 1, 1, 0));
    auto* overlayButton = overlay->AddComponent<KorvButton>();
    overlayButton->OnClick.Add([buttonView] { buttonView->OnClick(); }, buttonView);
    parts.overlayButton = overlayButton;
    view->SetParts(parts);
    return view;
}

// Works for any component that offers SetButton, SetCheckMark and OnClicked. It returns the
// concrete type so that the caller can still assign the surface or building type the toggle stands
// for.
template <typename Toggle>
Toggle* ToggleButton(GameObject* parent, const std::string& name, Vector2 position, Translation::ILocalizedStringPtr text) {
    KorvButton* button = Kit::Button(parent, name, {150, 44}, position, ButtonStyleType::RectangleBlue, std::move(text),
                                     FontSize::Size18);
    auto* toggle = button->GetGameObject()->AddComponent<Toggle>();
    toggle->SetButton(button);
    UI::Image* check = Kit::Frame(button->GetGameObject(), "Check", {22, 22}, {62, 12}, FrameGradientType::CashInner, 11);
    toggle->SetCheckMark(check->GetGameObject());
    button->OnClick.Add([toggle] { toggle->OnClicked(); }, toggle);
    return toggle;
}

}  // namespace

BuildingWarehousePopup* BuildingWarehousePopup::Create(GameObject* parent) {
    GameObject* root = Kit::Node("BuildingWarehousePopup", parent, {0, 0});
    // Switched off before the popup component is added, so the window is not visible while half
    // built. Nothing in this function turns it on again.
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<BuildingWarehousePopup>();
    Parts parts;
    KorvText* title = nullptr;
    KorvText* subtitle = nullptr;
    // Fills title and subtitle through the pointers passed in; both are used straight away without
    // a null check.
    GameObject* window = Kit::Window(root, popup, WindowSize, BannerGradientType::Blue, &title, &subtitle);
    title->SetLocalizedString(Localization::Key("warehouse"));
    subtitle->GetGameObject()->SetActive(false);

    // Tabs.
    auto* tabs = window->AddComponent<BuildingWarehousePopupTabController>();
    std::vector<BuildingWarehousePopupTabView*> tabViews;
    int i = 0;
    for (auto [tab, key] : {std::pair{BuildingWarehouseTab::Rewarded, "warehouse_tab_rewarded"},
                            std::pair{BuildingWarehouseTab::Stored, "warehouse_tab_stored"}}) {
        // Tabs are 150 wide and placed 160 apart, at x -270 and -110. The second ends at -35, just
        // short of the filter button, which starts at -32; a third tab would not fit in this row.
        KorvButton* b = Kit::TabButton(window, std::string("Tab") + key, {150, 52}, {-270.0f + 160.0f * i, 172},
                                       Localization::Key(key), FontSize::Size22);
        auto* view = b->GetGameObject()->AddComponent<BuildingWarehousePopupTabView>();
        view->SetTabId(tab);
        view->SetButton(b);
        b->OnClick.Add([view] { view->OnClicked(); }, view);
        tabViews.push_back(view);
        ++i;
    }
    // Called after the loop, when every tab view already has its id and button.
    tabs->SetTabs(tabViews);
    parts.tabController = tabs;
    parts.description = Kit::Text(window, "Description", {640, 34}, {0, 128}, TextStyleType::BlueDefault, FontSize::Size22);

    // The lists.
    auto card = [](GameObject* p) { return MakeCard(p); };
    // Both lists fill the same rectangle, so the tab choice has to decide which one is visible. A
    // height of 300 leaves 5 units above and below a 290-unit card, and a width of 660 has room
    // for three cards and part of a fourth.
    parts.rewardedList = Kit::MakeScrollList<BuildingWarehouseRewardedRecyclerLayout, BuildingWarehouseItemView>(
        window, "RewardedList", {660, 300}, {0, -35}, 0, card);
    parts.storedList = Kit::MakeScrollList<BuildingWarehouseStoredRecyclerLayout, BuildingWarehouseItemView>(
        window, "StoredList", {660, 300}, {0, -35}, 0, card);
    // Covers the middle of the list area when there are no new buildings to show. The stored list
    // has no such panel.
    UI::Image* empty = Kit::Frame(window, "EmptyRewarded", {620, 200}, {0, -30}, FrameGradientType::WarehouseEmpty, 24);
    Kit::Text(empty->GetGameObject(), "Text", {580, 120}, {0, 0}, TextStyleType::GrayDarkDefault, FontSize::Size30,
              UI::TextAnchor::MiddleCenter, Localization::Key("no_new_buildings"));
    parts.emptyRewardedContainer = empty->GetGameObject();

    // The chests button.
    KorvButton* chests = Kit::Button(window, "GoToChests", {240, 56}, {220, -216}, ButtonStyleType::RectangleGold, nullptr);
    // Made without a string, unlike the other captions, and handed to the popup in the parts so
    // that the text can be set there.
    parts.goToChestsText = Kit::Text(chests->GetGameObject(), "Text", {220, 48}, {0, 0}, TextStyleType::WhiteHeaderSh,
                                     FontSize::Size22);
    chests->OnClick.Add([popup] { popup->OnGoToChestsClicked(); }, popup);
    parts.goToChestsButton = chests;

    // The filter panel: three buttons at the top right, the panel over the list.
    // Reset gets the widest face: its word is the longest in most languages
    // ("Zurücksetzen", "Réinitialiser") and would shrink to a speck at 110.
    auto* filterView = window->AddComponent<BuildingWarehousePopupFilterView>();
    BuildingWarehousePopupFilterView::Parts fp;
    fp.filterButton = Kit::Button(window, "FilterButton", {96, 48}, {16, 172}, ButtonStyleType::RectangleBlue,
                                  Localization::Key("filter"), FontSize::Size18);
    fp.sortByButton = Kit::Button(window, "SortByButton", {124, 48}, {134, 172}, ButtonStyleType::RectangleBlue,
                                  Localization::Key("sort_by"), FontSize::Size18);
    // The three buttons fill the row right of the tabs: filter spans -32 to 64, sort 72 to 196 and
    // reset 202 to 352, with the window's edge at 360. Widening one means shifting its neighbours.
    fp.resetButton = Kit::Button(window, "ResetButton", {150, 48}, {277, 172}, ButtonStyleType::RectangleRed,
                                 Localization::Key("reset_all"), FontSize::Size18);
    // Badge offsets are set by hand for each button's width, 42 for the 96-unit button and 54 for
    // the 124-unit one, so resizing a button means moving its badge too.
    fp.filterBadge = Kit::Frame(fp.filterButton->GetGameObject(), "Badge", {20, 20}, {42, 20}, FrameGradientType::PersonalSaleInner, 10)->GetGameObject();
    fp.sortByBadge = Kit::Frame(fp.sortByButton->GetGameObject(), "Badge", {20, 20}, {54, 20}, FrameGradientType::PersonalSaleInner, 10)->GetGameObject();
    fp.filterButton->OnClick.Add([filterView] { filterView->OnShowFilterClicked(); }, filterView);
    fp.sortByButton->OnClick.Add([filterView] { filterView->OnShowSortByClicked(); }, filterView);
    fp.resetButton->OnClick.Add([filterView] { filterView->OnResetAllClicked(); }, filterView);
    // Created after the lists, so it is drawn over them.
    UI::Image* panel = Kit::Frame(window, "FilterPanel", {660, 250}, {0, -20}, FrameGradientType::NormalOuter, 22);
    // The filter view component sits on the window and not on this panel, so hiding the panel does
    // not switch off the code that opens it again.
    fp.mainContainer = panel->GetGameObject();
    fp.filterContainer = Kit::Node("Filters", fp.mainContainer, {640, 230});
    int n = 0;
    // Toggles are laid out four to a row, with n % 4 as the column and the integer n / 4 as the
    // row. Mud has n = 5, so it lands at x = -240 + 160 = -80 and y = 80 - 54 = 26. A surface
    // missing from this list gets no toggle.
    for (SurfaceType s : {SurfaceType::Grass, SurfaceType::Beach, SurfaceType::Water, SurfaceType::Sand,
                          SurfaceType::Rock, SurfaceType::Mud, SurfaceType::Snow}) {
        auto* t = ToggleButton<SurfaceTypeBuildingFilterToggleView>(
            fp.filterContainer, "Surface", {-240.0f + 160.0f * (n % 4), 80.0f - 54.0f * (n / 4)},
            EnumExtensions::ToLocalizedString(s));
        t->SetSurfaceType(s);
        fp.toggles.push_back(t);
        ++n;
    }
    // Starts the count afresh for the second block, whose first row lies at -40. Landmark has n =
    // 4 and opens a second row at x -240, y -94. Without the reset the block would start in the
    // wrong cell.
    n = 0;
    for (auto [type, key] : {std::pair{BuildingType::Residential, "residential"},
                             std::pair{BuildingType::Commercial, "shop_commercial"},
                             std::pair{BuildingType::Community, "shop_community"},
                             std::pair{BuildingType::Decoration, "shop_decorations"},
                             std::pair{BuildingType::Landmark, "shop_landmarks"}}) {
        auto* t = ToggleButton<BuildingTypeBuildingFilterToggleView>(
            fp.filterContainer, "Type", {-240.0f + 160.0f * (n % 4), -40.0f - 54.0f * (n / 4)}, Localization::Key(key));
        t->SetBuildingType(type);
        // Joins the surface toggles in the same vector, so it ends up with seven surface toggles
        // followed by five type toggles.
        fp.toggles.push_back(t);
        ++n;
    }
    fp.sortByContainer = Kit::Node("SortBy", fp.mainContainer, {640, 230});
    n = 0;
    for (auto [sorting, key] : {std::pair{BuildingFilter::SortingType::BuildingType, "sort_building_type"},
                                std::pair{BuildingFilter::SortingType::SurfaceType, "sort_surface_type"},
                                std::pair{BuildingFilter::SortingType::Rarity, "sort_rarity"}}) {
        // Rows are 50 high and 60 apart, at y 60, 0 and -60, which centres the three choices in
        // the container. A fourth would sit at -120, past its lower edge at -115.
        GameObject* row = Kit::Node("Sort", fp.sortByContainer, {300, 50}, {0, 60.0f - 60.0f * n});
        auto* back = row->AddComponent<UI::Image>();
        // Almost invisible, but it spans the whole row and serves as the button's target graphic,
        // so the row acts as one button together with its text.
        back->SetColor(Color(1, 1, 1, 0.01f));
        auto* button = row->AddComponent<KorvButton>();
        button->SetTargetGraphic(back);
        auto* sort = row->AddComponent<SortByBuildingFilterView>();
        sort->SetSortingType(sorting);
        // The 28-unit fill is made before the 34-unit ring, so the ring is drawn over it and shows
        // 3 units all round. Only the fill is given to the sort view, so the ring stays when the
        // choice is not selected.
        UI::Image* fill = Kit::Frame(row, "Fill", {28, 28}, {-120, 0}, FrameGradientType::CashInner, 14);
        Kit::Frame(row, "Ring", {34, 34}, {-120, 0}, FrameGradientType::Disabled, 17)->SetColor(Color(1, 1, 1, 0.35f));
        sort->SetToggleFill(fill->GetGameObject());
        sort->SetText(Kit::Text(row, "Text", {220, 44}, {30, 0}, TextStyleType::GrayDarkDefault, FontSize::Size30,
                                UI::TextAnchor::MiddleLeft, Localization::Key(key)));
        button->OnClick.Add([sort] { sort->OnClick(); }, sort);
        fp.sortViews.push_back(sort);
        ++n;
    }
    // Copies the parts, toggle and sort vectors included, so it has to follow both loops.
    filterView->SetParts(fp);
    parts.filterView = filterView;
    popup->SetParts(parts);
    return popup;
}

}  // namespace Korv
