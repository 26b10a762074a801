/*
 * Builds and drives two popups: one offers the thirty-day gold subscription for sale, the other is
 * a calendar in which today's gold is collected. The static Create methods assemble the widgets
 * once, Initialize fetches the services, and Open fills in what depends on the date, the manager
 * and the store. Calendar data runs from the popup through a list of months and a month grid to
 * the day cells, where Look turns a date and its subscription day into a plain description that
 * Draw applies. A tap runs the other way: the cell collects its day, and the popup, subscribed to
 * that day's event, closes itself shortly after. Widgets are held as weak references and tested
 * before use, and a missing manager or store leads to zeros, a disabled button or an early close.
 */
#include "shop/TemporaryGoldSubscriptionPopups.h"

#include <cmath>

#include "analytics/GameTuneManager.h"
#include "analytics/ShopQuestions.h"
#include "content/assets/CurrencySpriteAssetCollection.h"
#include "content/localization/Localization.h"
#include "core/services/AntiCheatDateTime.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "core/services/Timing.h"
#include "shop/PurchaseHandler.h"
#include "shop/TemporaryGoldSubscriptionManager.h"
#include "shop/types/IAPStore.h"
#include "shop/types/Korv5StoreProduct.h"
#include "ui/FlutteringDrift.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/FPSLimiter.h"
#include "ui/popups/PopupViewModel.h"

namespace Korv {

using Translation::Localization;

namespace {

// Gives null when the sprite collection is not available, so callers may pass an empty sprite on
// to the icon.
SpritePtr GoldSprite(CurrencySpriteSize size = CurrencySpriteSize::Medium) {
    auto* sprites = CurrencySpriteAssetCollection::IsAvailable() ? CurrencySpriteAssetCollection::Instance() : nullptr;
    return sprites ? sprites->GetCurrencySprite(CurrencyType::Gold, size) : nullptr;
}

// Gives months a common form that can be compared and stepped: 17 May becomes 1 May, and AddMonths
// from a first never meets a month too short for the day.
DateTime FirstOfMonth(DateTime date) { return DateTime(date.Year(), date.Month(), 1); }

// A cell's painted face, sliced to its size; without the art a rounded
// white panel. Either is white, so the cell's tint gives its colour.
UI::Image* CalendarPanel(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, int radius,
                         const char* art) {
    SpritePtr sprite = Kit::PackagedArt(art);
    // The drawn fallback measures radius * 2 + 8, which leaves 8 between the corners: 24 for
    // radius 8, 20 for radius 6. The radius is part of the name, so the two sizes go by different
    // names.
    UI::Image* image = Kit::Icon(parent, name, size, position,
                                 sprite ? sprite
                                        : UI::Controls::MakeRoundedSprite(radius * 2 + 8, radius, 0, Color::White(),
                                                                          Color::White(),
                                                                          "CalendarPanel" + std::to_string(radius)));
    // The panel has to fill the given size whatever the picture's proportions; slicing then
    // stretches the middle and leaves the corners undistorted.
    image->SetPreserveAspect(false);
    image->SetType(UI::Image::Type::Sliced);
    return image;
}

}  // namespace

// ---- the buy popup ----

void BuyTemporaryGoldSubscriptionPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    // The purchase handler is inherited, so the base class goes first and the store is read from
    // the handler afterwards.
    IAPPopup::Initialize(model, popupViewModel);
    _manager = popupViewModel ? popupViewModel->Get<TemporaryGoldSubscriptionManager>() : nullptr;
    _store = _purchaseHandler ? _purchaseHandler->Store() : nullptr;
    // The question is borrowed from the tuning manager, not owned. Without that manager it stays
    // null and a purchase skips the reward.
    auto* gameTune = popupViewModel ? popupViewModel->Get<GameTuneManager>() : nullptr;
    _question = gameTune ? &gameTune->TemporaryGoldSubscriptionQuestion() : nullptr;
    // The drift runs on the game's timing, still until the popup opens.
    if (!_fluttering.Get())
        if (GameObject* area = _flutteringArea.Get())
            _fluttering = FlutteringDrift::Make(area, popupViewModel ? popupViewModel->Get<Timing>() : nullptr,
                                                {{"Gold"}, 60.0f, 0.3f, 0.9f});
    // Also reaches a drift kept from an earlier Initialize, since a new one is made only when none
    // is left.
    if (FlutteringDrift* fluttering = _fluttering.Get()) fluttering->Stop();
}

void BuyTemporaryGoldSubscriptionPopup::Open(const PopupRequestPtr& request) {
    IAPPopup::Open(request);
    // Worked out at each opening, from the game's own date rather than the device clock read
    // directly. Opened on 1 May, the popup shows 1 June.
    _endDate = AntiCheatDateTime::Today().AddDays(EndDateDays);
    // Without a manager the amounts read zero. With, say, 500 at once and 100 a day, the total is
    // 500 + 100 * 30 = 3500.
    const int total = _manager ? _manager->TotalAmountOfGold() : 0;
    const int instant = _manager ? _manager->GoldAtStartOfSubscription() : 0;
    const int daily = _manager ? _manager->GoldPerDay() : 0;
    const auto endDate = Localization::Date(_endDate);
    if (KorvText* t = _description.Get())
        t->SetLocalizedString(Localization::Format(Localization::Key("temporary_gold_subscription_description"),
                                                   {Localization::Integer(total), Localization::Integer(instant),
                                                    Localization::Integer(daily), endDate}));
    if (KorvText* t = _instantGold.Get()) t->SetLocalizedString(Localization::Integer(instant));
    if (KorvText* t = _dailyGold.Get()) t->SetLocalizedString(Localization::Integer(daily));
    if (KorvText* t = _totalValue.Get())
        t->SetLocalizedString(Localization::Format(Localization::Key("total_value_x_gold"), {Localization::Integer(total)}));
    if (KorvText* t = _endDateText.Get())
        t->SetLocalizedString(Localization::Format(Localization::Key("until_x"), {endDate}));
    // Looked up again at each opening, so the button and the price follow the store's present
    // catalogue. The result stays in _product after closing, until the next Open replaces it.
    _product = _store ? _store->FindProduct(
                            [](const Korv5StoreProduct& p) {
                                // Category and name must both match; another subscription of the
                                // same category under a different name is passed over.
                                return p.Category() == StoreProductCategory::TemporaryGoldSubscription &&
                                       p.GameProductName() ==
                                           TemporaryGoldSubscriptionManager::ThirtyDaySubscriptionGameProductName;
                            },
                            false)
                      : nullptr;
    // With no product the popup still opens and explains the offer, but the button is disabled and
    // its price is blank.
    if (KorvButton* buy = _buyButton.Get()) buy->SetInteractable(_product != nullptr);
    if (KorvText* price = _priceText.Get())
        price->SetLocalizedString(_product ? Localization::Literal(_product->FormattedPrice())
                                           : Localization::EmptyLocalizedString());
    // Closed hides the coins and stops the drift, so both have to be started again at each
    // opening.
    if (GameObject* coins = _coins.Get()) coins->SetActive(true);
    if (FlutteringDrift* fluttering = _fluttering.Get()) fluttering->Play("Gold");
}

void BuyTemporaryGoldSubscriptionPopup::OnBuyClicked() {
    // The button is disabled without a product, but this method is public and can be called
    // without it.
    if (!_purchaseHandler || !_product) return;
    // The callback may run long after the tap. It therefore holds its own share of the product and
    // a weak reference to the popup, which can be closed or destroyed in the meantime.
    const auto product = _product;
    TemporaryGoldSubscriptionQuestion* question = _question;
    WeakRef<BuyTemporaryGoldSubscriptionPopup> self(this);
    _purchaseHandler->InitiatePurchase(
        product,
        [self, question, product] {
            // The reward does not depend on the popup: it is tried even if the popup is gone.
            // Closing does, so the popup is looked up again and must still be open.
            if (question) question->TryReward(*product);
            if (BuyTemporaryGoldSubscriptionPopup* popup = self.Get(); popup && popup->IsOpen()) popup->ForceClose();
        },
        nullptr);
}

void BuyTemporaryGoldSubscriptionPopup::Closed() {
    // Undoes the last two steps of Open before the base class finishes closing.
    if (GameObject* coins = _coins.Get()) coins->SetActive(false);
    if (FlutteringDrift* fluttering = _fluttering.Get()) fluttering->Stop();
    IAPPopup::Closed();
}

BuyTemporaryGoldSubscriptionPopup* BuyTemporaryGoldSubscriptionPopup::Create(GameObject* parent) {
    GameObject* root = Kit::Node("BuyTemporaryGoldSubscriptionPopup", parent, {0, 0});
    // Inactive before any component or child is added, so the half-built popup does not show;
    // nothing in Create turns it on again.
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<BuyTemporaryGoldSubscriptionPopup>();
    KorvText* title = nullptr;
    KorvText* subtitle = nullptr;
    // The window hands back its title and subtitle through the last two arguments, and both are
    // used straight away below.
    GameObject* window = Kit::Window(root, popup, {700, 500}, BannerGradientType::Yellow, &title, &subtitle);
    // Gold drifts up over the window's panel, behind its content, clear of
    // the shop beside the window.
    popup->_flutteringArea = FlutteringDrift::WindowArea(window);
    title->SetLocalizedString(Localization::Key("temporary_gold_subscription_title"));
    subtitle->GetGameObject()->SetActive(false);
    popup->_description = Kit::Text(window, "Description", {620, 110}, {0, 140}, TextStyleType::BlueDarkDefault, 24);

    // The coins of the subscription, over rays.
    GameObject* coins = Kit::Node("Coins", window, {200, 200}, {-200, -20});
    Kit::Icon(coins, "Rays", {200, 200}, {0, 0}, Kit::RaysSprite());
    auto* sprites = CurrencySpriteAssetCollection::IsAvailable() ? CurrencySpriteAssetCollection::Instance() : nullptr;
    Kit::Icon(coins, "Pack", {150, 150}, {0, 0},
              sprites ? sprites->GetCurrencyPackSprite(CurrencyType::Gold, 4) : GoldSprite());
    popup->_coins = coins;

    // At once and every day, side by side with their gold.
    GameObject* facts = Kit::Frame(window, "Facts", {380, 190}, {110, -10}, FrameGradientType::QuestInner)->GetGameObject();
    // Each row carries a pointer to the member that will hold its amount, so one loop builds both
    // rows while Open can still fill the two texts separately.
    const struct {
        const char* name;
        const char* key;
        float y;
        WeakRef<KorvText> BuyTemporaryGoldSubscriptionPopup::*field;
    } rows[] = {{"Instant", "temporary_gold_instant_label", 50, &BuyTemporaryGoldSubscriptionPopup::_instantGold},
                {"Daily", "temporary_gold_daily_label", -10, &BuyTemporaryGoldSubscriptionPopup::_dailyGold}};
    for (const auto& row : rows) {
        Kit::Text(facts, std::string(row.name) + "Label", {200, 50}, {-80, row.y}, TextStyleType::GrayDarkDefault, 26,
                  UI::TextAnchor::MiddleLeft, Localization::Key(row.key));
        // The member access row.field binds tighter than ->*, so this assigns to the popup's
        // member that the row points at.
        popup->*row.field = Kit::Text(facts, std::string(row.name) + "Gold", {100, 50}, {80, row.y},
                                      TextStyleType::BlueDarkDefault, 34, UI::TextAnchor::MiddleRight);
        Kit::Icon(facts, std::string(row.name) + "Icon", {40, 40}, {156, row.y}, GoldSprite());
    }
    popup->_totalValue = Kit::Text(facts, "TotalValue", {360, 40}, {0, -65}, TextStyleType::GreenDefault, 26);
    popup->_endDateText = Kit::Text(window, "EndDate", {400, 36}, {110, -130}, TextStyleType::GrayDarkDefault, 22);

    KorvButton* buy = Kit::Button(window, "BuyButton", {240, 70}, {0, -195}, ButtonStyleType::RectangleGreen,
                                  Localization::EmptyLocalizedString());
    buy->OnClick.Add([popup] { popup->OnBuyClicked(); }, popup);
    popup->_buyButton = buy;
    // The price is the button's own label, created empty above and written by Open once the
    // product is known.
    popup->_priceText = Kit::ButtonLabel(buy);
    return popup;
}

// ---- a day of the calendar ----

TemporaryGoldDayLook TemporaryGoldSubscriptionCalendarDayItemView::Look(DateTime date, DateTime today,
                                                                        const TemporaryGoldSubscriptionDay* day) {
    // Depends on its arguments alone and touches no widget. Example with today 10 May: an
    // uncollected 8 May gets the passed face, a half-faded coin and the missed mark; 12 May gets
    // the future face and a blue banner but takes no tap.
    TemporaryGoldDayLook look;
    const bool past = date < today;
    const bool isToday = date == today;
    const bool collected = day && day->IsCollected();
    // Today keeps its current face even after collecting; it then differs by the mark, the faded
    // coin and the missing banner. A later date that is already collected looks passed.
    if (past || !day || (!isToday && collected)) {
        look.background = TemporaryGoldDayLook::Background::Passed;
        // Half-faded means that the date has no gold at all, whether it lies before or after
        // today. A past subscription day keeps its full strength.
        look.backgroundAlpha = day ? 1.0f : PassedDateAlpha;
    } else {
        look.background = isToday ? TemporaryGoldDayLook::Background::Current : TemporaryGoldDayLook::Background::Future;
    }
    look.dateStyleBlue = day != nullptr;
    look.goldShown = day != nullptr;
    // A past day shows its mark either way: collected or missed. Today and later dates show one
    // only once collected.
    look.statusShown = day && (past || collected);
    // From here on the day exists; a date without one keeps the struct's defaults, so it has no
    // banner and cannot be tapped.
    if (!day) return look;
    look.bannerShown = !past && !collected;
    look.goldAlpha = past || collected ? 0.5f : 1.0f;
    look.bannerGreen = isToday;
    look.statusCollected = collected;
    look.interactable = isToday && !collected;
    return look;
}

const char* TemporaryGoldSubscriptionCalendarDayItemView::BackgroundArt(TemporaryGoldDayLook::Background background) {
    switch (background) {
        case TemporaryGoldDayLook::Background::Current: return "Shop/CalendarDayToday";
        case TemporaryGoldDayLook::Background::Future: return "Shop/CalendarDayComing";
        default: return "Shop/CalendarDayPassed";
    }
}

const char* TemporaryGoldSubscriptionCalendarDayItemView::StatusArt(bool collected) {
    return collected ? "Shop/CalendarCollected" : "Shop/CalendarMissed";
}

void TemporaryGoldSubscriptionCalendarDayItemView::Initialize(DateTime date, TemporaryGoldSubscriptionManager* manager) {
    _date = date;
    _manager = manager;
    // Cells are reused for other dates. Without this reset, a date that has no subscription day
    // could keep the gold of the date shown before.
    _day.reset();
    if (manager) manager->TryGetDay(date, _day);
    Draw();
}

void TemporaryGoldSubscriptionCalendarDayItemView::Deinitialize() {
    // With the day released a tap does nothing, and clearing _inviting stops the pulse. The
    // widgets keep their last look until Initialize draws them anew.
    _day.reset();
    _manager = nullptr;
    _inviting = false;
}

void TemporaryGoldSubscriptionCalendarDayItemView::Draw() {
    _look = Look(_date, AntiCheatDateTime::Today(), _day.get());
    const TemporaryGoldDayLook& look = _look;
    if (UI::Image* background = _background.Get()) {
        // Each face is painted in its own colours; without the art the
        // plain panel is tinted instead.
        SpritePtr face = Kit::PackagedArt(BackgroundArt(look.background));
        // Indexed by the Background enum, so the order must stay Passed, Current, Future: grey,
        // yellow, pale blue.
        const Color colours[] = {Color(0.82f, 0.84f, 0.88f, 1), Color(1.0f, 0.93f, 0.55f, 1), Color(0.86f, 0.93f, 1.0f, 1)};
        Color c = face ? Color::White() : colours[static_cast<int>(look.background)];
        // Without the art the sprite is left alone, which keeps the rounded panel made in Create
        // for the tint to colour.
        if (face) background->SetSprite(face);
        // Set after the colour is chosen, so dates without gold fade on painted faces as well as
        // on tinted ones.
        c.a = look.backgroundAlpha;
        background->SetColor(c);
    }
    if (KorvText* date = _dateText.Get()) {
        date->SetLocalizedString(Localization::Integer(_date.Day()));
        date->ApplyStyle(look.dateStyleBlue ? TextStyleType::BlueSt : TextStyleType::GrayDarkDefault);
        // The style's outline is drawn for button-sized writing; at the
        // date's size its copies stand apart from the figures, which look
        // doubled. A one-pixel outline keeps its colour round them.
        if (UI::Outline* outline = date->GetOutline()) outline->SetEffectDistance({1, -1});
    }
    if (UI::Image* gold = _gold.Get()) {
        gold->GetGameObject()->SetActive(look.goldShown);
        gold->SetColor(Color(1, 1, 1, look.goldAlpha));
    }
    if (UI::Image* status = _status.Get()) {
        status->GetGameObject()->SetActive(look.statusShown);
        status->SetSprite(Kit::PackagedArt(StatusArt(look.statusCollected)));
    }
    if (UI::Image* banner = _banner.Get()) {
        banner->GetGameObject()->SetActive(look.bannerShown);
        banner->SetColor(look.bannerGreen ? Color(0.75f, 0.9f, 0.16f, 1) : Color(0.22f, 0.56f, 1.0f, 1));
    }
    // Without a day the banner is inactive and its text, a child of it, is hidden too, so the old
    // wording can stay.
    if (KorvText* text = _bannerText.Get(); text && _day) {
        text->SetLocalizedString(Localization::Format(Localization::Key("plus"), {Localization::Integer(_day->Gold())}));
        text->ApplyStyle(look.bannerGreen ? TextStyleType::GreenSt : TextStyleType::BlueSt);
    }
    if (KorvButton* button = _button.Get()) button->SetInteractable(look.interactable);
    _inviting = look.interactable;
    // Restarting at zero makes the pulse begin at normal size, since the sine of zero adds
    // nothing.
    _inviteTime = 0;
    // Update stops scaling as soon as _inviting is off, so a cell caught in mid-swell has to be
    // put back to its size here.
    if (!_inviting) GetGameObject()->SetLocalScale({1, 1, 1});
}

void TemporaryGoldSubscriptionCalendarDayItemView::Update() {
    if (!_inviting) return;
    // Today's cell swells and settles, asking for the tap.
    _inviteTime += Time::UnscaledDeltaTime();
    // Swings between 0.94 and 1.06 about once every 1.26 seconds (2 pi / 5). The first peak comes
    // after roughly 0.31 seconds, where the sine's argument reaches pi / 2.
    const float scale = 1.0f + 0.06f * std::sin(_inviteTime * 5.0f);
    GetGameObject()->SetLocalScale({scale, scale, 1});
}

void TemporaryGoldSubscriptionCalendarDayItemView::OnButtonClicked() {
    // Goes by the look of the last Draw. Once the cell has been redrawn as collected, a second tap
    // ends here.
    if (!_day || !_look.interactable) return;
    // The popup is not told directly; it hears of this through the day's CollectedEvent.
    _day->Collect(this);
    Draw();
}

TemporaryGoldSubscriptionCalendarDayItemView* TemporaryGoldSubscriptionCalendarDayItemView::Create(GameObject* parent,
                                                                                                   Vector2 size,
                                                                                                   Vector2 position) {
    GameObject* root = Kit::Node("Day", parent, size, position);
    auto* view = root->AddComponent<TemporaryGoldSubscriptionCalendarDayItemView>();
    // The empty braces give the enum's first value, Passed. It is a starting face that Draw
    // replaces when the date is known.
    UI::Image* background = CalendarPanel(root, "Background", size, {0, 0}, 8, BackgroundArt({}));
    view->_background = background;
    // The whole cell takes today's tap.
    background->SetRaycastTarget(true);
    auto* button = root->AddComponent<KorvButton>();
    button->SetTargetGraphic(background);
    button->OnClick.Add([view] { view->OnButtonClicked(); }, view);
    view->_button = button;
    // In the calendar's cells of 56 by 54 this box spans x from -26 to 2, and the coin below spans
    // 2 to 26, so the two meet without overlapping.
    view->_dateText = Kit::Text(root, "Date", {size.x / 2, 20}, {-size.x / 4 + 2, size.y / 2 - 11},
                                TextStyleType::GrayDarkDefault, 16, UI::TextAnchor::MiddleLeft);
    // The coin keeps to the cell's right edge so a two-digit date stands clear of it.
    view->_gold = Kit::Icon(root, "Gold", {24, 24}, {size.x / 2 - 14, size.y / 2 - 14}, GoldSprite());
    // Created without a picture; Draw chooses the mark and whether it shows.
    view->_status = Kit::Icon(root, "Status", {24, 24}, {0, -4});
    UI::Image* banner = CalendarPanel(root, "Banner", {size.x - 6, 18}, {0, -size.y / 2 + 11}, 6, BannerArt);
    view->_banner = banner;
    // A child of the banner, so switching the banner off hides the amount with it.
    view->_bannerText = Kit::Text(banner->GetGameObject(), "Text", {size.x - 8, 18}, {0, 0}, TextStyleType::BlueSt, 15);
    return view;
}

// ---- a month ----

void TemporaryGoldSubscriptionCalendarMonthGridView::Initialize(DateTime month,
                                                                TemporaryGoldSubscriptionManager* manager) {
    // Must be the first of the month, because the cells below count their dates from it.
    _month = month;
    if (KorvText* text = _monthText.Get()) text->SetLocalizedString(Localization::MonthYearDate(month));
    const int days = DateTime::DaysInMonth(month.Year(), month.Month());
    for (int i = 0; i < static_cast<int>(_days.size()); ++i) {
        auto* day = _days[i].Get();
        if (!day) continue;
        // The grid has 31 cells for any month. In April, i = 30 is past the 30 days, so that cell
        // is hidden and not initialized.
        day->GetGameObject()->SetActive(i < days);
        if (i < days) day->Initialize(month.AddDays(i), manager);
    }
}

void TemporaryGoldSubscriptionCalendarMonthGridView::Deinitialize() {
    // Hidden cells are included, so none of them holds on to a subscription day.
    for (auto& ref : _days)
        if (auto* day = ref.Get()) day->Deinitialize();
}

std::vector<TemporaryGoldSubscriptionCalendarDayItemView*> TemporaryGoldSubscriptionCalendarMonthGridView::ShownDays()
    const {
    std::vector<TemporaryGoldSubscriptionCalendarDayItemView*> shown;
    for (const auto& ref : _days)
        if (auto* day = ref.Get(); day && day->GetGameObject()->ActiveSelf()) shown.push_back(day);
    return shown;
}

TemporaryGoldSubscriptionCalendarMonthGridView* TemporaryGoldSubscriptionCalendarMonthGridView::Create(
    GameObject* parent) {
    constexpr Vector2 Size{TemporaryGoldSubscriptionMonthItemElement::ElementSize, 330};
    GameObject* root = Kit::Node("Month", parent, Size);
    auto* element = root->AddComponent<UI::LayoutElement>();
    element->SetPreferredHeight(Size.y);
    auto* view = root->AddComponent<TemporaryGoldSubscriptionCalendarMonthGridView>();
    view->SetLayoutElement(element);
    view->_monthText = Kit::Text(root, "MonthYear", {Size.x - 20, 34}, {0, Size.y / 2 - 17},
                                 TextStyleType::BlueDarkDefault, 26);
    // Seven to a row, five rows (the 29th to 31st on the fifth).
    constexpr Vector2 Cell{56, 54};
    constexpr float Gap = 3;
    for (int i = 0; i < DaysInSingleMonthView; ++i) {
        // Dates are laid out by number, not by weekday: the 1st is at the left of the top row in
        // every month, and the 31st (i = 30) lands in column 2 of row 4, both counted from zero.
        const int column = i % 7, row = i / 7;
        // Columns are centred on the fourth, with x from -177 to 177, so the grid is 410 wide
        // inside 420. The first row sits at y = 100, below the 34 of the heading and a gap of 4;
        // the fifth at -128 ends 10 above the lower edge.
        const Vector2 at{(column - 3) * (Cell.x + Gap), Size.y / 2 - 34 - Cell.y / 2 - 4 - row * (Cell.y + Gap)};
        // Creation order is date order: index i stands for date i + 1, which Initialize and
        // ShownDays rely on.
        view->_days.push_back(TemporaryGoldSubscriptionCalendarDayItemView::Create(root, Cell, at));
    }
    return view;
}

// ---- the list of months ----

void TemporaryGoldSubscriptionMonthItemRecyclerLayout::Initialize(const std::vector<DateTime>& months,
                                                                  TemporaryGoldSubscriptionManager* manager) {
    // Set before the base class receives the elements, because InitializeElementView reads it when
    // a month's view is filled.
    _manager = manager;
    std::vector<TemporaryGoldSubscriptionMonthItemElement> elements;
    for (DateTime month : months) elements.push_back({month});
    RecyclerLayout::Initialize(elements);
}

void TemporaryGoldSubscriptionMonthItemRecyclerLayout::InitializeElementView(
    TemporaryGoldSubscriptionCalendarMonthGridView* view, const TemporaryGoldSubscriptionMonthItemElement& element) {
    RecyclerLayout::InitializeElementView(view, element);
    // A pooled view may have shown another month before, so its heading and cells are filled again
    // from this element.
    view->Initialize(element.month, _manager);
}

// ---- the calendar ----

TemporaryGoldSubscriptionCalendarPopup::Months TemporaryGoldSubscriptionCalendarPopup::MonthsOf(
    DateTime today, const TemporaryGoldSubscriptionManager& manager) {
    Months result;
    const DateTime current = FirstOfMonth(today);
    const DateTime previous = current.AddMonths(-1);
    std::shared_ptr<TemporaryGoldSubscriptionDay> day;
    // Walks back from the last day of the previous month to its 1st and stops at the first
    // subscription day found. One is enough to earn the page, and today's month then moves to
    // index 1.
    for (DateTime d = current.AddDays(-1); d >= previous; d = d.AddDays(-1))
        if (manager.TryGetDay(d, day)) {
            result.months.push_back(previous);
            result.start = 1;
            break;
        }
    // Today's month is added whatever the manager holds, so the result is never empty.
    result.months.push_back(current);
    // Example: today is 15 May, days run from 21 April to 3 June. The months are April, May and
    // June with start 1. If the last day is in May or earlier, this loop adds nothing.
    if (manager.TryGetHighestDay(day))
        for (DateTime month = current.AddMonths(1); month <= FirstOfMonth(day->Date()); month = month.AddMonths(1))
            result.months.push_back(month);
    return result;
}

void TemporaryGoldSubscriptionCalendarPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    Popup::Initialize(model, popupViewModel);
    _manager = popupViewModel ? popupViewModel->Get<TemporaryGoldSubscriptionManager>() : nullptr;
    // The handler captures this popup, so OnDestroy drops the subscription.
    if (auto* list = _list.Get())
        _layoutUpdated = list->LayoutUpdatedEvent.Subscribe([this] { OnLayoutUpdated(); });
}

void TemporaryGoldSubscriptionCalendarPopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    // Paired with the pop in Close. It comes before the early exit below, which also goes through
    // Close, so that path gives the request back too.
    if (FPSLimiter::IsAvailable()) FPSLimiter::Instance()->PushUnlimitedFPSRequest(this);
    _closeAt.reset();
    const DateTime today = AntiCheatDateTime::Today();
    std::shared_ptr<TemporaryGoldSubscriptionDay> day;
    // There is nothing to collect when today has no gold or it has already been taken, so the
    // calendar closes again at once.
    if (!_manager || !_manager->TryGetDay(today, day) || day->IsCollected()) {
        Close(false);
        return;
    }
    // Shares ownership of the day, so the event subscribed to below lives as long as the popup
    // listens.
    _trackedDay = day;
    // Collecting sets a time instead of closing at once, which leaves the collected mark in view
    // for a second; Update does the closing.
    _collected = day->CollectedEvent.Subscribe([this] { _closeAt = Time::RealtimeSinceStartup() + CloseAfterCollectSeconds; });
    const Months months = MonthsOf(today, *_manager);
    if (auto* list = _list.Get()) {
        list->Initialize(months.months, _manager);
        // The list must hold its months before it can scroll to one. With start 0, today's month
        // is already the first page.
        if (months.start > 0) list->ScrollToElement(months.start, 0);
    }
    // Sets the paging buttons for this opening without waiting for the list to report a layout
    // change.
    OnLayoutUpdated();
}

void TemporaryGoldSubscriptionCalendarPopup::Update() {
    if (_closeAt && Time::RealtimeSinceStartup() >= *_closeAt) {
        // Cleared before closing so that the timer acts once, even when the popup is no longer
        // open.
        _closeAt.reset();
        if (IsOpen()) Close(false);
    }
}

void TemporaryGoldSubscriptionCalendarPopup::OnNextClicked() {
    auto* list = _list.Get();
    // Taps during a running page turn are dropped; otherwise the next target would be counted from
    // a list still on the move.
    if (!list || list->IsScrollingToElement()) return;
    // The end of the list is not tested here: OnLayoutUpdated disables the button on the last
    // page.
    list->ScrollToElementOverTime(list->NormalizedFirstIndex() + 1, PageSeconds, false);
}

void TemporaryGoldSubscriptionCalendarPopup::OnPreviousClicked() {
    auto* list = _list.Get();
    if (!list || list->IsScrollingToElement()) return;
    list->ScrollToElementOverTime(list->NormalizedFirstIndex() - 1, PageSeconds, false);
}

void TemporaryGoldSubscriptionCalendarPopup::OnLayoutUpdated() {
    auto* list = _list.Get();
    if (!list) return;
    // With three months, page 0 allows only next, page 1 both and page 2 only previous. With a
    // single month both buttons are disabled.
    if (KorvButton* next = _next.Get()) next->SetInteractable(list->NormalizedFirstIndex() < list->Count() - 1);
    if (KorvButton* previous = _previous.Get()) previous->SetInteractable(list->NormalizedFirstIndex() > 0);
}

void TemporaryGoldSubscriptionCalendarPopup::StopTracking() {
    // The subscription goes before the day, because the day owns the event it is attached to.
    _collected.Reset();
    _trackedDay.reset();
    _closeAt.reset();
}

void TemporaryGoldSubscriptionCalendarPopup::Close(bool instant) {
    // Ends the request made in Open, under the same key: this popup.
    if (FPSLimiter::IsAvailable()) FPSLimiter::Instance()->PopUnlimitedFPSRequest(this);
    StopTracking();
    Popup::Close(instant);
}

void TemporaryGoldSubscriptionCalendarPopup::OnDestroy() {
    // Covers a popup destroyed while still open, when Close has not run.
    if (FPSLimiter::IsAvailable()) FPSLimiter::Instance()->PopUnlimitedFPSRequest(this);
    StopTracking();
    // Belongs to Initialize and not to a single opening, so Close leaves it in place and only
    // destruction ends it.
    _layoutUpdated.Reset();
    Popup::OnDestroy();
}

TemporaryGoldSubscriptionCalendarPopup* TemporaryGoldSubscriptionCalendarPopup::Create(GameObject* parent) {
    GameObject* root = Kit::Node("TemporaryGoldSubscriptionCalendarPopup", parent, {0, 0});
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<TemporaryGoldSubscriptionCalendarPopup>();
    KorvText* title = nullptr;
    KorvText* subtitle = nullptr;
    GameObject* window = Kit::Window(root, popup, {620, 500}, BannerGradientType::Yellow, &title, &subtitle);
    title->SetLocalizedString(Localization::Key("temporary_gold_calendar_title"));
    subtitle->GetGameObject()->SetActive(false);
    // The list is as wide as one month element, so one page fills it.
    constexpr float Width = TemporaryGoldSubscriptionMonthItemElement::ElementSize;
    // The list makes its month views through the function passed here, and each view brings its
    // own 31 cells.
    auto* list = Kit::MakeScrollList<TemporaryGoldSubscriptionMonthItemRecyclerLayout,
                                     TemporaryGoldSubscriptionCalendarMonthGridView>(
        window, "Months", {Width, 340}, {0, -40}, 0,
        [](GameObject* p) { return TemporaryGoldSubscriptionCalendarMonthGridView::Create(p); });
    // Paged by the buttons only.
    list->ToggleScrolling(false);
    popup->_list = list;
    // Centred 258 from the middle, the 64 wide button starts 16 beyond the list's edge at 210 and
    // ends 20 short of the window's edge at 310. The next button mirrors it.
    KorvButton* previous = Kit::Button(window, "PreviousButton", {64, 64}, {-Width / 2 - 48, -40},
                                       ButtonStyleType::RoundedBlue, Localization::Literal("<"), 34);
    previous->OnClick.Add([popup] { popup->OnPreviousClicked(); }, popup);
    popup->_previous = previous;
    KorvButton* next = Kit::Button(window, "NextButton", {64, 64}, {Width / 2 + 48, -40}, ButtonStyleType::RoundedBlue,
                                   Localization::Literal(">"), 34);
    next->OnClick.Add([popup] { popup->OnNextClicked(); }, popup);
    popup->_next = next;
    return popup;
}

}  // namespace Korv
