/*
 * Fills the building popup: stat rows with price buttons, a picture with the footprint, a running
 * currency conversion with its countdown, a row of conversion choices, and a small badge for one
 * property. The stats container does most of the work: a Show call stores the building or its
 * properties, SetButtonCosts settles prices and rewards, and FillProperties rebuilds the rows from
 * GetValue, GetLevelUp and GetBoostForProperty. Values follow two paths, the live building when
 * one is placed and first-level figures from its properties in a preview. Both countdowns are
 * polled from Update against stored times. Hide drops the building, process or buttons a container
 * holds, so it belongs between two different uses of that container.
 */
#include "buildings/BuildingPopupContainers.h"

#include <algorithm>
#include <cmath>

#include "analytics/BaseVideoAdsManager.h"
#include "buildings/Building.h"
#include "buildings/BuildingImage.h"
#include "island/BuildingProperties.h"
#include "buildings/BuildingsManager.h"
#include "buildings/CommercialBuilding.h"
#include "buildings/CommercialBuildingProperties.h"
#include "buildings/HappinessBuilding.h"
#include "buildings/HappinessBuildingProperties.h"
#include "buildings/LandmarkBuilding.h"
#include "buildings/LandmarkBuildingProperties.h"
#include "buildings/ResidentialBuilding.h"
#include "buildings/ResidentialBuildingProperties.h"
#include "content/assets/BuildingPropertyAssetCollection.h"
#include "content/assets/CurrencySpriteAssetCollection.h"
#include "content/localization/Localization.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "core/services/Timing.h"
#include "buildings/CurrencyConversionButton.h"
#include "economy/CurrencyConversionLine.h"
#include "economy/CurrencyConversionProcess.h"
#include "economy/CurrencyConversionProperties.h"
#include "economy/GoldCostUtility.h"
#include "economy/ModifiableCurrency.h"
#include "economy/Multipliers.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "liveops/BuildingLiveOpsEvents.h"
#include "shop/types/VIPGameManager.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/widgets/CurrencyView.h"

namespace Korv {

using Translation::Localization;

namespace {

// Tolerates null, so callers can switch optional parts of the layout without testing each one
// first.
void Activate(GameObject* o, bool active) {
    if (o) o->SetActive(active);
}
// Switches the whole object the component sits on, so its children and sibling components go with
// it.
void Activate(Component* c, bool active) {
    if (c) c->GetGameObject()->SetActive(active);
}
void SetText(KorvText* text, Translation::ILocalizedStringPtr value) {
    if (text) text->SetLocalizedString(std::move(value));
}
// Formats through the localization layer but returns finished text. Callers wrap the result in
// Localization::Literal, so a row changes only when it is written again.
std::string Number(std::int64_t value) { return Localization::Integer(value)->Translate(); }
std::string Plus(std::int64_t value) {
    return Localization::Format(Localization::Key("plus"), {Localization::Integer(value)})->Translate();
}
// Negative time is clamped to zero, so a timer that has just run out at -0.4 seconds reads as zero
// and not as a negative span.
std::string Span(double seconds, bool hideSecondPartWhenZero) {
    return Localization::TimeSpan(TimeSpan::FromSeconds(std::max(0.0, seconds)), hideSecondPartWhenZero)->Translate();
}
std::string Percent(std::int64_t value) {
    return Localization::Format(Localization::Key("percentage"), {Localization::Integer(value)})->Translate();
}
// Previews use this to read the first entry of a per-level list, with the fallback covering an
// empty list. T is deduced from both arguments, so the fallback must have exactly the list's
// element type.
template <typename T>
T FirstOr(const std::vector<T>& list, T fallback) {
    return list.empty() ? fallback : list.front();
}
// A missing currency set counts as zero, which lets the profit rows skip their own null checks.
std::int64_t AmountOf(const CurrenciesPtr& currencies, std::string_view currency) {
    return currencies ? currencies->GetValue(currency) : 0;
}

}  // namespace

// --- Rows ---------------------------------------------------------------------

void InfoLine::SetParts(const Parts& parts) {
    _title = parts.title;
    _amount = parts.amount;
    _bonusAmount = parts.bonusAmount;
    _boostAmount = parts.boostAmount;
    _icon = parts.icon;
}

void InfoLine::SetActive(bool active) { GetGameObject()->SetActive(active); }

// Texts are overwritten on each call, but a null icon leaves the present sprite alone. Most
// properties pass null here and so keep the icon the row already had.
void InfoLine::SetValueBonusBoostAndIcon(const std::string& value, const std::string& bonus, const std::string& boost,
                                         const SpritePtr& icon) {
    SetText(_amount.Get(), Localization::Literal(value));
    SetText(_bonusAmount.Get(), Localization::Literal(bonus));
    SetText(_boostAmount.Get(), Localization::Literal(boost));
    if (UI::Image* image = _icon.Get(); image && icon) image->SetSprite(icon);
}

void InfoLine::SetInfoAmountColor(const Color& color) {
    if (KorvText* amount = _amount.Get()) amount->SetColor(color);
}

void InfoContainer::HideAllLines() {
    for (auto& [property, line] : _lines)
        if (InfoLine* l = line.Get()) l->SetActive(false);
}

// Returns null both for a property that has no row and for a row whose object is gone.
// FillProperties skips such properties.
InfoLine* InfoContainer::GetInfoLine(BuildingProperty property) const {
    auto it = _lines.find(property);
    return it == _lines.end() ? nullptr : it->second.Get();
}

// Switches the bonus and boost texts of all rows together, hidden rows included, and remembers the
// choice in the two flags.
void InfoContainer::ToggleBoostAndBonus(bool showBonus, bool showBoost) {
    _showBonus = showBonus;
    _showBoost = showBoost;
    for (auto& [property, line] : _lines) {
        InfoLine* l = line.Get();
        if (!l) continue;
        Activate(l->BonusAmount(), showBonus);
        Activate(l->BoostAmount(), showBoost);
    }
}

// --- Stats --------------------------------------------------------------------

void BuildingPopupStatsContainer::Initialize(const Timing* timing, BuildingsManager* buildingsManager,
                                             const Multipliers* multipliers, const VIPGameManager* vipGameManager,
                                             BuyAction buyOrUpgradeBuilding) {
    // These are plain pointers that are not owned, so the services must outlive the container.
    // Each one is tested for null before use, with a fallback or an early return.
    _timing = timing;
    _buildingsManager = buildingsManager;
    _multipliers = multipliers;
    _vipGameManager = vipGameManager;
    _buyAction = std::move(buyOrUpgradeBuilding);
}

// Shared first step of previews and placed buildings. It does not touch _building, so a preview
// that follows a placed building relies on Hide having cleared it. Otherwise FillProperties would
// still take the placed path.
void BuildingPopupStatsContainer::Show(const BuildingProperties& buildingProperties) {
    _buildingProperties = &buildingProperties;
    GetGameObject()->SetActive(true);
    const bool vip = _vipGameManager && _vipGameManager->IsVIP();
    Activate(_parts.buttonVipIcon, vip);
    // The icon beside the profit time needs both conditions, as only commercial buildings have a
    // profit timer.
    Activate(_parts.timeTillProfitVipIcon, vip && buildingProperties.BuildingType() == BuildingType::Commercial);
}

// Keeps a plain pointer for quick access and a weak reference that tells when the building is
// gone. shared_from_this requires the building to be owned by a shared_ptr already; otherwise it
// throws.
void BuildingPopupStatsContainer::Show(Building& building) {
    _building = &building;
    _buildingRef = std::static_pointer_cast<Building>(building.shared_from_this());
    Show(*building.BuildingProperties());
}

void BuildingPopupStatsContainer::ShowPreviewContent(const BuildingProperties& buildingProperties,
                                                     const BuildingLiveOpsEvent* buildingSaleEvent,
                                                     bool buildFromWarehouse) {
    Show(buildingProperties);
    // A landmark gets price buttons only when it comes out of the warehouse. Every other type gets
    // them in either case.
    if (buildingProperties.BuildingType() != BuildingType::Landmark || buildFromWarehouse) {
        // Taking a building out of the warehouse costs zero cash, which SetButtonCosts shows as
        // free. Otherwise the manager's price applies, with the base price standing in when there
        // is no manager.
        const Currency cost = buildFromWarehouse ? Currency::CashCurrency(0)
                              : _buildingsManager ? _buildingsManager->GetConstructionCost(buildingProperties)
                                                  : buildingProperties.BaseConstructionCost();
        const int duration = buildingProperties.ConstructionDurationSeconds();
        // Stays invalid when there is neither a warehouse build nor a manager, and an invalid
        // instant price hides the instant button.
        Currency instant = Currency::Invalid;
        if (buildFromWarehouse) {
            // The building itself is already paid for, so instant completion costs only the gold
            // for skipping the construction time. Without multipliers the price is 0 and the
            // button is hidden.
            instant = Currency::GoldCurrency(
                _multipliers ? GoldCostUtility::GetSpeedupCostGoldForSeconds(*_multipliers, duration) : 0);
        } else if (_buildingsManager) {
            instant = _buildingsManager->GetInstantConstructionCost(buildingProperties);
        }
        // A preview has no upgrade rewards, so the invalid currency and the null pointer keep both
        // key rewards hidden.
        SetButtonCosts(buildingSaleEvent, cost, duration, instant, Currency::Invalid, nullptr);
    } else {
        // A landmark from the shop is bought in the store.
        Activate(_parts.cashButton, false);
        // The stored costs are not reset on this path, so both buttons have to be hidden to keep a
        // click from sending prices of an earlier call.
        Activate(_parts.instantButton, false);
        Activate(_parts.cashSaleBadge, false);
        Activate(_parts.instantSaleBadge, false);
        Activate(_parts.regularSalePriceView, false);
        Activate(_parts.instantSalePriceView, false);
        Activate(_parts.silverKeyRewardRoot, false);
        Activate(_parts.goldKeyRewardRoot, false);
    }
    Activate(_parts.bottomText, false);
    FillProperties();
    // Preview figures are filled once. Stopping the refresh also ends one left running by a
    // building shown before.
    StopUpdateRoutine();
}

void BuildingPopupStatsContainer::ShowBuildingContent(Building& building, bool isMaxLevel,
                                                      const BuildingLiveOpsEvent* upgradeSaleEvent) {
    Show(building);
    if (isMaxLevel) {
        // A maximum of 0 marks a building without levels. It gets neither the upgrade buttons nor
        // the text about having reached the top.
        const bool hasLevels = building.BuildingProperties()->MaximumLevel() != 0;
        Activate(_parts.bottomText, hasLevels);
        if (hasLevels) SetText(_parts.bottomText, Localization::Key("max_level_reached"));
        for (GameObject* o : {_parts.silverKeyRewardRoot, _parts.goldKeyRewardRoot, _parts.cashSaleBadge,
                              _parts.instantSaleBadge})
            Activate(o, false);
        Activate(_parts.cashButton, false);
        Activate(_parts.instantButton, false);
        Activate(_parts.regularSalePriceView, false);
        Activate(_parts.instantSalePriceView, false);
    } else {
        Activate(_parts.bottomText, false);
        // The gold reward goes in by address because null has its own meaning there: no reward row
        // at all.
        SetButtonCosts(upgradeSaleEvent, building.UpgradeCost(), building.UpgradeDuration(),
                       building.UpgradeInstantCost(), building.UpgradeCashReward(), &building.UpgradeGoldReward());
    }
    // Fills the rows at once, since the refresh started next waits a full second before its first
    // pass.
    FillProperties();
    StartUpdateRoutine();
}

// Sets up both price buttons, the sale display and the key rewards. Costs are taken by value
// because a sale replaces them below, after the full price has been handed to the struck-out view.
void BuildingPopupStatsContainer::SetButtonCosts(const BuildingLiveOpsEvent* saleEvent, Currency cost,
                                                 int buildDuration, Currency instantCost,
                                                 const Currency& silverKeyReward,
                                                 const ModifiableCurrency* goldKeyReward) {
    // Cash and instant prices are discounted independently, so one event may lower either, both or
    // neither. A null event means no sale.
    const bool instantDiscount = saleEvent && saleEvent->DiscountsInstantPrice();
    const bool cashDiscount = saleEvent && saleEvent->DiscountsPurchasePrice();
    // A free price is never discounted: GetDiscountedCurrency leaves it as it is,
    // and no struck price or badge is shown for it.
    const bool instantShown = instantDiscount && instantCost.IsValid() && instantCost.Value > 0;
    const bool cashShown = cashDiscount && cost.IsValid() && cost.Value > 0;
    // Order matters here: the view must get the full price before instantCost is overwritten. If
    // the event turns 50 into 40, the struck price reads 50 while the button and the stored cost
    // use 40. The event pointer needs no further test, since instantShown implies it is set.
    if (instantShown) {
        if (CurrencyView* v = _parts.instantSalePriceView) v->Initialize(instantCost);
        SetText(_parts.instantSaleBadgeText, LiveOpsEventsUtility::GetDiscountPercentageText(*saleEvent));
        instantCost = saleEvent->GetDiscountedCurrency(instantCost);
    }
    if (cashShown) {
        if (CurrencyView* v = _parts.regularSalePriceView) v->Initialize(cost);
        SetText(_parts.cashSaleBadgeText, LiveOpsEventsUtility::GetDiscountPercentageText(*saleEvent));
        cost = saleEvent->GetDiscountedCurrency(cost);
    }
    Activate(_parts.instantSalePriceView, instantShown);
    Activate(_parts.instantSaleBadge, instantShown);
    Activate(_parts.regularSalePriceView, cashShown);
    Activate(_parts.cashSaleBadge, cashShown);
    // Stored after any discount, because the click handlers pass exactly these values on. The
    // amount charged is then the one on the button.
    _cost = cost;
    _instantCost = instantCost;

    Activate(_parts.cashButton, true);
    SetText(_parts.durationLabel, Localization::Literal(Span(buildDuration, true)));
    // An invalid cost counts as free, just like zero. The button stays visible and clickable with
    // its currency icon hidden.
    const bool free = !cost.IsValid() || cost.Value == 0;
    if (free) {
        SetText(_parts.cashCostLabel, Localization::Key("free"));
    } else {
        SetText(_parts.cashCostLabel, Localization::Integer(cost.Value));
        if (UI::Image* image = _parts.cashButtonImage) {
            auto* sprites = CurrencySpriteAssetCollection::Instance();
            image->SetSprite(sprites ? sprites->GetCurrencySprite(cost, CurrencySpriteSize::Medium) : nullptr);
        }
    }
    Activate(_parts.cashButtonImage, !free);

    // Unlike the cash price, an instant price of zero or an invalid one is not offered as free;
    // the whole button disappears.
    const bool instantButton = instantCost.IsValid() && instantCost.Value > 0;
    Activate(_parts.instantButton, instantButton);
    if (instantButton) SetText(_parts.instantCostLabel, Localization::Integer(instantCost.Value));

    const bool silver = silverKeyReward.IsValid() && silverKeyReward.Value > 0;
    Activate(_parts.silverKeyRewardRoot, silver);
    if (silver) SetText(_parts.silverKeyRewardLabel, Localization::Literal(Plus(silverKeyReward.Value)));

    // The pointer decides whether the reward shows, not its amount. The base value and the bonus
    // have separate labels, so a base of 10 with a bonus of 5 appears as two figures and not as
    // 15.
    Activate(_parts.goldKeyRewardRoot, goldKeyReward != nullptr);
    if (goldKeyReward) {
        SetText(_parts.goldKeyRewardLabel, Localization::Literal(Plus(goldKeyReward->BaseCurrency().Value)));
        const bool modified = goldKeyReward->IsModified();
        Activate(_parts.bonusGoldKeyRewardRoot, modified);
        if (modified) SetText(_parts.bonusGoldKeyRewardText, Localization::Literal(Plus(goldKeyReward->BonusValue())));
    } else {
        Activate(_parts.bonusGoldKeyRewardRoot, false);
    }
}

// Stops the refresh and forgets the building, which also puts FillProperties back on the preview
// path for the next Show. The properties pointer stays as it was.
void BuildingPopupStatsContainer::Hide() {
    StopUpdateRoutine();
    _building = nullptr;
    _buildingRef.reset();
    GetGameObject()->SetActive(false);
}

// The first argument of the callback tells an instant purchase from a normal one. The price comes
// from the last SetButtonCosts call and is not worked out again on the click.
void BuildingPopupStatsContainer::OnCashButtonClicked() {
    if (_buyAction) _buyAction(false, _cost);
}

void BuildingPopupStatsContainer::OnInstantButtonClicked() {
    if (_buyAction) _buyAction(true, _instantCost);
}

// Sets the first refresh one second ahead on the VIP clock. Update must compare against that same
// clock, or the interval would be wrong.
void BuildingPopupStatsContainer::StartUpdateRoutine() {
    _refreshing = true;
    _nextRefresh = (_timing ? _timing->VIPGameTime() : 0) + 1.0;
}

void BuildingPopupStatsContainer::StopUpdateRoutine() { _refreshing = false; }

void BuildingPopupStatsContainer::Update() {
    // Once a second of VIP game time while a placed building is shown; it
    // ends by itself when the building goes.
    if (!_refreshing || !_timing) return;
    // This test must come before FillProperties, which uses the plain _building pointer. Once the
    // owner has released the building, that pointer would dangle.
    if (_buildingRef.expired()) {
        _building = nullptr;
        _refreshing = false;
        return;
    }
    if (_timing->VIPGameTime() < _nextRefresh) return;
    FillProperties();
    // Counted from the present time and not from the missed target. If a refresh due at 10.0 runs
    // at 12.7, the next is due at 13.7, so a long frame causes no burst of refreshes.
    _nextRefresh = _timing->VIPGameTime() + 1.0;
}

// Rebuilds all rows from scratch and is safe to repeat, as nothing carries over from the last pass
// but the sprites. Properties without a row in the layout are passed over.
void BuildingPopupStatsContainer::FillProperties() {
    InfoContainer* info = _parts.infoContainer;
    if (!info || !Kind()) return;
    const bool placed = _building != nullptr;
    // Everything is hidden first because the set of rows can change between refreshes, for example
    // when a boost ends and its extra row has to go.
    info->HideAllLines();
    info->ToggleBoostAndBonus(placed, placed);
    // A copy, since the boost row may be appended to it. The argument asks for the preview
    // selection when no building is placed.
    std::vector<BuildingProperty> shown = Kind()->GetShownProperties(!placed);
    // A boosted building also tells by how much.
    if (placed && _building->ClampedBoostPercentage() > 0 &&
        std::find(shown.begin(), shown.end(), BuildingProperty::BoostPercentage) == shown.end())
        shown.push_back(BuildingProperty::BoostPercentage);
    for (BuildingProperty property : shown) {
        InfoLine* line = info->GetInfoLine(property);
        if (!line) continue;
        line->SetActive(true);
        line->SetValueBonusBoostAndIcon(GetValue(property), placed ? GetLevelUp(property) : std::string(),
                                        placed ? GetBoostForProperty(property) : std::string(),
                                        GetIconForProperty(property));
        // Only the people and employee rows are coloured. A placed home with 8 of 10 people gets
        // the non-optimal colour and one with 10 of 10 the optimal one. Previews have no occupants
        // to count and stay optimal.
        bool optimal = true;
        if (placed && property == BuildingProperty::People) {
            if (auto* r = dynamic_cast<ResidentialBuilding*>(_building)) optimal = r->People() >= r->MaxPeople();
        } else if (placed && property == BuildingProperty::Employees) {
            if (auto* c = dynamic_cast<CommercialBuilding*>(_building)) optimal = c->Employees() >= c->MaxEmployees();
        }
        if (property == BuildingProperty::People || property == BuildingProperty::Employees)
            line->SetInfoAmountColor(optimal ? _parts.optimalValueColor : _parts.nonOptimalValueColor);
    }
}

// Produces the main text of a row. A placed building is read through its concrete type, while the
// properties are consulted for a preview. The !b tests keep first-level figures from appearing for
// a placed building whose type does not fit the property.
std::string BuildingPopupStatsContainer::GetValue(BuildingProperty property) const {
    const BuildingProperties* kind = Kind();
    if (!kind) return {};
    Building* b = _building;
    switch (property) {
        case BuildingProperty::People:
            if (auto* r = dynamic_cast<ResidentialBuilding*>(b)) return Fmt("{0}/{1}", Number(r->People()), Number(r->MaxPeople()));
            if (!b) if (auto* k = dynamic_cast<const ResidentialBuildingProperties*>(kind)) return Number(FirstOr(k->PeoplePerLevel(), 0));
            return {};
        case BuildingProperty::Employees:
            if (auto* c = dynamic_cast<CommercialBuilding*>(b))
                return Fmt("{0}/{1}", Number(c->Employees()), Number(c->MaxEmployees()));
            if (!b) if (auto* k = dynamic_cast<const CommercialBuildingProperties*>(kind)) return Number(FirstOr(k->EmployeesPerLevel(), 0));
            return {};
        // Profit falls back to a visible zero where the neighbouring cases return an empty text.
        case BuildingProperty::Profit:
            if (auto* c = dynamic_cast<CommercialBuilding*>(b)) return Number(AmountOf(c->CurrentProfit(), c->ProfitCurrencyType()));
            if (!b) if (auto* k = dynamic_cast<const CommercialBuildingProperties*>(kind))
                return Number(AmountOf(k->ProfitAtLevel(0), k->ProfitCurrencyType()));
            return Number(0);
        case BuildingProperty::ProfitXp:
            // Experience is one entry in the same profit set as the main currency, so this row and
            // the profit row read the same object under different keys.
            if (auto* c = dynamic_cast<CommercialBuilding*>(b)) return Number(AmountOf(c->CurrentProfit(), "XP"));
            return {};
        case BuildingProperty::TimeUntilProfit:
            if (auto* c = dynamic_cast<CommercialBuilding*>(b)) return Span(c->ProfitTimeLeft(), false);
            if (!b) if (auto* k = dynamic_cast<const CommercialBuildingProperties*>(kind)) return Span(k->ProfitDurationSeconds(), false);
            return {};
        case BuildingProperty::Happiness:
            if (auto* h = dynamic_cast<HappinessBuilding*>(b)) return Number(h->Happiness());
            if (!b) if (auto* k = dynamic_cast<const HappinessBuildingProperties*>(kind)) return Number(FirstOr(k->HappinessPerLevel(), 0));
            return {};
        case BuildingProperty::ConstructionXp: {
            // Without multipliers the factor is one. A reward of 10 with a multiplier of 1.5 shows
            // 15, for placed buildings and previews alike.
            const Decimal xp = _multipliers ? _multipliers->GetMultiplier(MultiplierType::XP) : Decimal::One;
            return Number(Currency::MultiplyPrice(kind->ConstructionReward().Value, xp, RoundingMethod::Nearest));
        }
        case BuildingProperty::BoostPercentage:
            // The landmark test must come first. A landmark is also a Building, so the next line
            // would otherwise catch it and show its clamped boost in place of its own
            // BoostPercentage.
            if (auto* l = dynamic_cast<LandmarkBuilding*>(b)) return Percent(l->BoostPercentage());
            if (b) return Percent(b->ClampedBoostPercentage());
            if (auto* k = dynamic_cast<const LandmarkBuildingProperties*>(kind)) return Percent(FirstOr(k->BoostPercentagePerLevel(), 0));
            return Percent(0);
        case BuildingProperty::BoostReach:
            if (auto* l = dynamic_cast<LandmarkBuilding*>(b)) return Number(l->BoostTiles());
            if (!b) if (auto* k = dynamic_cast<const LandmarkBuildingProperties*>(kind)) return Number(FirstOr(k->BoostTilesPerLevel(), 0));
            return {};
    }
    // Reached only by a value that has no case above, since each case returns on all of its paths.
    // A newly added property needs a case here and in the badge.
    return "ERROR";
}

// Gives the gain at the next level as a plus text, or an empty text when there is none. Going from
// 20 people to 25 yields an extra of 5.
std::string BuildingPopupStatsContainer::GetLevelUp(BuildingProperty property) const {
    Building* b = _building;
    if (!b) return {};
    std::int64_t extra = 0;
    switch (property) {
        case BuildingProperty::People:
            if (auto* r = dynamic_cast<ResidentialBuilding*>(b)) extra = r->ExtraPeopleNextLevel();
            break;
        case BuildingProperty::Employees:
            if (auto* c = dynamic_cast<CommercialBuilding*>(b)) extra = c->ExtraEmployeesNextLevel();
            break;
        case BuildingProperty::Profit:
            if (auto* c = dynamic_cast<CommercialBuilding*>(b)) extra = AmountOf(c->ExtraProfitNextLevel(), c->ProfitCurrencyType());
            break;
        case BuildingProperty::ProfitXp:
            if (auto* c = dynamic_cast<CommercialBuilding*>(b)) extra = AmountOf(c->ExtraProfitNextLevel(), "XP");
            break;
        case BuildingProperty::Happiness:
            if (auto* h = dynamic_cast<HappinessBuilding*>(b)) extra = h->ExtraHappinessNextLevel();
            break;
        case BuildingProperty::BoostPercentage:
            if (auto* l = dynamic_cast<LandmarkBuilding*>(b)) extra = l->ExtraBoostPercentageNextLevel();
            break;
        case BuildingProperty::BoostReach:
            if (auto* l = dynamic_cast<LandmarkBuilding*>(b)) extra = l->ExtraBoostTilesNextLevel();
            break;
        // Properties such as the profit time and construction experience have no level gain to
        // show and keep the zero.
        default:
            break;
    }
    return extra > 0 ? Plus(extra) : std::string();
}

// The boost is the boosted value minus the unboosted one, so the order of the arguments matters. A
// base of 100 and a maximum of 112.5 differ by 12.5, which rounds to 12, while 113.5 gives 14.
int BuildingPopupStatsContainer::CalculateBoostFromValue(const Decimal& baseValue, const Decimal& maxValue) {
    // Through a float as the rows always did, then to nearest, halves to even.
    return static_cast<int>(std::nearbyint((maxValue - baseValue).ToFloat()));
}

// Derives the boost from the two values instead of from a percentage, so it agrees with the
// rounded figures the building reports. An unboosted capacity of 20 against 25 gives a bracketed
// 5, and no difference gives an empty text.
std::string BuildingPopupStatsContainer::GetBoostForProperty(BuildingProperty property) const {
    Building* b = _building;
    if (!b) return {};
    int boost = 0;
    switch (property) {
        case BuildingProperty::People:
            if (auto* r = dynamic_cast<ResidentialBuilding*>(b)) boost = CalculateBoostFromValue(r->UnboostedMaxPeople(), r->MaxPeople());
            break;
        case BuildingProperty::Employees:
            if (auto* c = dynamic_cast<CommercialBuilding*>(b))
                boost = CalculateBoostFromValue(c->UnboostedMaxEmployees(), c->MaxEmployees());
            break;
        case BuildingProperty::Profit:
        case BuildingProperty::ProfitXp:
            if (auto* c = dynamic_cast<CommercialBuilding*>(b)) {
                // Both sides of the subtraction have to use the same currency key; mixing them
                // would compare money with experience.
                const std::string currency = property == BuildingProperty::Profit ? c->ProfitCurrencyType() : "XP";
                boost = CalculateBoostFromValue(Decimal(static_cast<long long>(AmountOf(c->UnboostedCurrentProfit(), currency))),
                                                Decimal(static_cast<long long>(AmountOf(c->CurrentProfit(), currency))));
            }
            break;
        case BuildingProperty::Happiness:
            if (auto* h = dynamic_cast<HappinessBuilding*>(b)) boost = CalculateBoostFromValue(h->UnboostedHappiness(), h->Happiness());
            break;
        default:
            break;
    }
    return boost != 0 ? "(" + Plus(boost) + ")" : std::string();
}

// Only the profit row has an icon that depends on the building, because its currency varies. Null
// tells SetValueBonusBoostAndIcon to leave the sprite alone.
SpritePtr BuildingPopupStatsContainer::GetIconForProperty(BuildingProperty property) const {
    if (property != BuildingProperty::Profit) return nullptr;
    auto* kind = dynamic_cast<const CommercialBuildingProperties*>(Kind());
    auto* sprites = CurrencySpriteAssetCollection::Instance();
    if (!kind || !sprites) return nullptr;
    // The amount of 0 is a filler, as the object serves only to turn the currency name into its
    // type.
    const Currency profit(kind->ProfitCurrencyType(), 0);
    if (profit.ToCurrencyType() == CurrencyType::Unknown) return nullptr;
    return sprites->GetCurrencySprite(profit.ToCurrencyType(), CurrencySpriteSize::Smallest);
}

// --- Icon -----------------------------------------------------------------------

void BuildingPopupIconContainer::SetParts(BuildingImage* image, KorvText* sizeLabel, GameObject* boostedIcon) {
    _image = image;
    _sizeLabel = sizeLabel;
    _boostedIcon = boostedIcon;
}

void BuildingPopupIconContainer::Show(const BuildingProperties& buildingProperties) {
    if (BuildingImage* image = _image.Get())
        image->Initialize(&buildingProperties, MaterialType::UIClip, MaxImageWidth, false, true);
    // The footprint is written as u by v, so a size of 2 and 3 reads 2x3.
    SetText(_sizeLabel.Get(), Localization::Format("{0}x{1}", {Localization::Integer(buildingProperties.Size().u),
                                                              Localization::Integer(buildingProperties.Size().v)}));
    Activate(_boostedIcon.Get(), false);
}

// Runs the plain version first, which switches the boost icon off, and then sets the icon from the
// live building. The reverse order would leave it off for good.
void BuildingPopupIconContainer::Show(const Building& building) {
    Show(*building.BuildingProperties());
    Activate(_boostedIcon.Get(), building.ClampedBoostPercentage() > 0);
}

// --- Conversions ------------------------------------------------------------------

void BuildingPopupExchangingContainer::Initialize(BaseVideoAdsManager* videoAdsManager, const Timing* timing,
                                                  PopupManager*, std::function<void()> watchVideoCallback) {
    _videoAdsManager = videoAdsManager;
    _timing = timing;
    if (KorvButton* button = _watchVideoButton.Get()) {
        // Removing this owner's earlier handler first means a second Initialize replaces the
        // callback instead of adding another, which would fire twice per click. The button must
        // already have been given through SetParts, or the callback is dropped.
        button->OnClick.RemoveOwner(this);
        button->OnClick.Add([callback = std::move(watchVideoCallback)] {
            if (callback) callback();
        }, this);
    }
}

void BuildingPopupExchangingContainer::SetParts(CurrencyConversionLine* line, KorvText* durationText,
                                                KorvButton* watchVideoButton) {
    _line = line;
    _durationText = durationText;
    _watchVideoButton = watchVideoButton;
}

void BuildingPopupExchangingContainer::Show(CommercialBuilding& commercialBuilding) {
    GetGameObject()->SetActive(true);
    // Keeps its own hold on the process until Hide. With no process running, the line and time
    // label are left untouched and the countdown does not start.
    _process = commercialBuilding.CurrencyConversionProcess();
    if (_process) {
        if (CurrencyConversionLine* line = _line.Get())
            line->Initialize(_process->FromCurrencies() ? _process->FromCurrencies()->GetCurrency(0) : Currency::Invalid,
                             _process->ToCurrencies() ? _process->ToCurrencies()->GetCurrency(0) : Currency::Invalid);
    }
    Activate(_watchVideoButton.Get(), true);
    // Readiness of the video is checked once per Show and not again by Update. Without an ads
    // manager the button stays enabled.
    if (KorvButton* b = _watchVideoButton.Get())
        b->SetInteractable(!_videoAdsManager || _videoAdsManager->IsVideoReady(VideoSource::CurrencyConversionSpeedup));
    _running = _process != nullptr;
    _nextTick = 0;
    ShowTimeLeft();
}

// Writes the time left and schedules the next write one second later. Show calls it directly so
// that the label is right from the first frame.
void BuildingPopupExchangingContainer::ShowTimeLeft() {
    if (!_process) return;
    SetText(_durationText.Get(), Localization::Literal(Span(_process->TimeLeft(), true)));
    _nextTick = (_timing ? _timing->GameTime() : 0) + 1.0;
}

// Runs on ordinary game time, unlike the stats rows, which follow the VIP clock. _nextTick must
// therefore be set from GameTime as well.
void BuildingPopupExchangingContainer::Update() {
    if (!_running || !_process || !_timing) return;
    if (_timing->GameTime() >= _nextTick) ShowTimeLeft();
}

void BuildingPopupExchangingContainer::Hide() {
    StopRoutine();
    _process.reset();
    Activate(_watchVideoButton.Get(), false);
    GetGameObject()->SetActive(false);
}

// The template is a callable that creates a button under a given parent. Without it Show creates
// no buttons at all.
void BuildingPopupExchangeContainer::SetParts(ButtonTemplate buttonTemplate, GameObject* buttonParent) {
    _buttonTemplate = std::move(buttonTemplate);
    _buttonParent = buttonParent;
}

void BuildingPopupExchangeContainer::Show(
    CommercialBuilding& commercialBuilding,
    const std::vector<std::shared_ptr<const CurrencyConversionProperties>>& conversionProperties,
    ClickHandler onClicked) {
    GetGameObject()->SetActive(true);
    _commercialBuilding = &commercialBuilding;
    GameObject* parent = _buttonParent.Get() ? _buttonParent.Get() : GetGameObject();
    // Buttons are appended, and only Hide empties the list, so showing twice without Hide would
    // put both sets in one row. A null conversion or a failed creation skips just that entry.
    for (const auto& conversion : conversionProperties) {
        if (!conversion || !_buttonTemplate || !_gameState) continue;
        CurrencyConversionButton* button = _buttonTemplate(parent);
        if (!button) continue;
        button->Initialize(*_gameState, commercialBuilding, *conversion, onClicked);
        _buttons.emplace_back(button);
    }
    LayOutButtons(parent);
}

void BuildingPopupExchangeContainer::LayOutButtons(GameObject* parent) {
    // One row, centred; a row wider than the room (a presents event's ticket
    // trade beside the two ordinary ones) is scaled down to fit.
    constexpr float Gap = 10.0f;
    std::vector<UI::RectTransform*> rects;
    float total = 0;
    for (const auto& b : _buttons)
        if (CurrencyConversionButton* button = b.Get()) {
            UI::RectTransform* rect = UI::RectTransform::Of(button->GetGameObject());
            // The gap is added only before the second and later buttons, so three buttons of 300
            // give 300 + 310 + 310 = 920.
            total += rect->SizeDelta().x + (rects.empty() ? 0.0f : Gap);
            rects.push_back(rect);
        }
    if (rects.empty()) return;
    const float room = UI::RectTransform::Of(parent)->SizeDelta().x;
    // A parent that reports no width leaves the scale at 1, which avoids shrinking the buttons to
    // nothing. The row is never enlarged.
    const float scale = room > 0 && total > room ? room / total : 1.0f;
    // Starts at the left edge of a row centred on zero. With a total of 920 and a room of 800 the
    // scale is about 0.87, x starts at -460 and the three centres fall at about -270, 0 and 270.
    float x = -total / 2;
    for (UI::RectTransform* rect : rects) {
        const float width = rect->SizeDelta().x;
        // The position is scaled along with the button, so the gaps shrink in the same proportion
        // and the row stays centred. The height set by the template is kept.
        rect->SetAnchoredPosition({(x + width / 2) * scale, rect->AnchoredPosition().y});
        rect->GetGameObject()->SetLocalScale({scale, scale, 1});
        x += width + Gap;
    }
}

// Destroys the created buttons as well as hiding the container, because Show builds a new set each
// time. Pointers obtained from Buttons must not be used after this.
void BuildingPopupExchangeContainer::Hide() {
    _commercialBuilding = nullptr;
    GetGameObject()->SetActive(false);
    for (const auto& b : _buttons)
        if (CurrencyConversionButton* button = b.Get()) GameObject::Destroy(button->GetGameObject());
    _buttons.clear();
}

// Leaves out buttons whose objects are already gone, so the result can be shorter than the stored
// list but holds no null.
std::vector<CurrencyConversionButton*> BuildingPopupExchangeContainer::Buttons() const {
    std::vector<CurrencyConversionButton*> out;
    for (const auto& b : _buttons)
        if (CurrencyConversionButton* button = b.Get()) out.push_back(button);
    return out;
}

CurrencyConversionButton* BuildingPopupExchangeContainer::GetConversionButton(
    const CurrencyConversionProperties& properties) const {
    // Compares addresses and not contents, so the caller must pass the very object the button
    // refers to. An equal copy finds nothing and gives null.
    for (CurrencyConversionButton* b : Buttons())
        if (b->Properties() == &properties) return b;
    return nullptr;
}

// --- Badge ---------------------------------------------------------------------------

void BuildingPropertyBadge::SetParts(UI::Image* icon, KorvText* text) {
    _icon = icon;
    _text = text;
}

// Shows one property of a building type without needing a placed building, so the per-level
// figures are those of the first level. If the type does not fit the property, no figure is
// written.
void BuildingPropertyBadge::Show(const BuildingProperties& properties, BuildingProperty property) {
    KorvText* text = _text.Get();
    SetText(text, Localization::Literal(""));
    auto* propertySprites = BuildingPropertyAssetCollection::Instance();
    const SpritePtr propertySprite = propertySprites ? propertySprites->GetAsset(property) : nullptr;
    // Sets the sprite even when it is null, unlike the stat rows, where null keeps the old icon.
    auto setIcon = [&](const SpritePtr& sprite) {
        if (UI::Image* icon = _icon.Get()) icon->SetSprite(sprite);
    };
    // The casts are made once up front, and each case tests the one it needs, since the requested
    // property need not match the building type.
    auto residential = dynamic_cast<const ResidentialBuildingProperties*>(&properties);
    auto commercial = dynamic_cast<const CommercialBuildingProperties*>(&properties);
    auto happiness = dynamic_cast<const HappinessBuildingProperties*>(&properties);
    auto landmark = dynamic_cast<const LandmarkBuildingProperties*>(&properties);
    auto show = [&](const std::string& value) { SetText(text, Localization::Literal(value)); };
    switch (property) {
        case BuildingProperty::People:
            if (residential) show(Number(FirstOr(residential->PeoplePerLevel(), 0)));
            setIcon(propertySprite);
            return;
        case BuildingProperty::Employees:
            if (commercial) show(Number(FirstOr(commercial->EmployeesPerLevel(), 0)));
            setIcon(propertySprite);
            return;
        case BuildingProperty::Profit: {
            // Leaves before the icon is set, as there is no profit currency to choose one by. The
            // other cases set their icon whatever the building type.
            if (!commercial) return;
            show(Number(AmountOf(commercial->ProfitAtLevel(0), commercial->ProfitCurrencyType())));
            const Currency profit(commercial->ProfitCurrencyType(), 0);
            if (auto* sprites = CurrencySpriteAssetCollection::Instance()) {
                SpritePtr sprite = sprites->GetCurrencySprite(profit.ToCurrencyType(), CurrencySpriteSize::Special);
                // Prefers the special sprite of the currency and falls back to the smallest one
                // when a currency has none.
                setIcon(sprite ? sprite : sprites->GetCurrencySprite(profit.ToCurrencyType(), CurrencySpriteSize::Smallest));
            }
            return;
        }
        case BuildingProperty::ProfitXp:
            if (commercial) show(Number(AmountOf(commercial->ProfitAtLevel(0), "XP")));
            setIcon(propertySprite);
            return;
        case BuildingProperty::TimeUntilProfit:
            if (commercial) show(Span(commercial->ProfitDurationSeconds(), true));
            setIcon(propertySprite);
            return;
        case BuildingProperty::Happiness:
            if (happiness) show(Number(FirstOr(happiness->HappinessPerLevel(), 0)));
            setIcon(propertySprite);
            return;
        case BuildingProperty::ConstructionXp:
            // Shows the plain reward, whereas the stats row multiplies it by the current
            // experience multiplier. The two can differ while a multiplier is active.
            show(Number(properties.ConstructionReward().Value));
            setIcon(propertySprite);
            return;
        case BuildingProperty::BoostPercentage:
            if (landmark) show(Percent(FirstOr(landmark->BoostPercentagePerLevel(), 0)));
            setIcon(propertySprite);
            return;
        case BuildingProperty::BoostReach:
            if (landmark) show(Number(FirstOr(landmark->BoostTilesPerLevel(), 0)));
            setIcon(propertySprite);
            return;
    }
    // Every handled case returns, so only a value without a case gets here. It is logged and the
    // icon stays as it was.
    Log::Error(Fmt("Building Property {0} is not supported!", static_cast<int>(property)));
}

}  // namespace Korv
