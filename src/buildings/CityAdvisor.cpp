/*
 * Turns the city's totals into one piece of advice with a popup ready to show. GenerateAdvice
 * reads the totals and the island's cell counts, ChooseRule picks the first rule that fits, and
 * for the building rules BuildingAdvice draws a kind through ChooseBuilding and writes the texts.
 * The result holds a finished popup request, which ShowAdvice hands to the popup manager later, so
 * the texts describe the city as it was when the advice was made. Button actions keep their own
 * copies of what they need and do not point back at the advice.
 */
#include "buildings/CityAdvisor.h"

#include <cmath>

#include "buildings/BuildingGround.h"
#include "buildings/BuildingPopupRequest.h"
#include "island/BuildingProperties.h"
#include "content/localization/Localization.h"
#include "content/properties/Properties.h"
#include "core/Log.h"
#include "core/Random.h"
#include "economy/GameState.h"
#include "island/ExpansionManager.h"
#include "island/Island.h"
#include "island/IsometricGrid.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

using Translation::Localization;

// Does nothing without a popup manager or a request.
void CityAdvisorAdvice::ShowAdvice() {
    if (_popupManager && _adviceRequest) _popupManager->RequestSinglePopup(_adviceRequest);
}

// The type is written with its namespace because the class has a method of the same name, which
// would hide it here.
void CityAdvisorBuildingAdvice::RequestBuildingPopup(PopupManager* popupManager,
                                                     const std::shared_ptr<const Korv::BuildingProperties>& kind) {
    if (!popupManager || !kind) return;
    popupManager->RequestSinglePopup(std::make_shared<BuildingPopupRequest>(kind, false, false, false, nullptr));
}

// The kind is filled in by CityAdvisor after construction, so an advice without one still has to
// give a text.
std::string CityAdvisorBuildingAdvice::ToString() const {
    if (!_buildingProperties) return "Building advice";
    return "Building advice: " + _buildingProperties->BaseKey() + " (" +
           std::string(EnumNames<BuildingType>::Name(_buildingProperties->BuildingType())) + ")";
}

void CityAdvisorExpansionAdvice::ScrollToClosestExpansion(Island* island) {
    if (island) island->IslandCameraOperator().ScrollToClosestExpansion(CityAdvisor::ExpansionScrollSeconds);
}

float CityAdvisor::FreeSharePercent(int usedCells, int unlockedCells) {
    // Float on purpose: the advice thresholds are tuned to float results.
    const float used = static_cast<float>(usedCells);
    const float unlocked = static_cast<float>(unlockedCells);
    // The early return matters when used cells are counted without unlocked ones: 5 / 0 is
    // infinite in floats, and a share of minus infinity would pass the expansion test. As an
    // ordinary case, 30 of 40 cells used give 25 percent free.
    if (unlockedCells == 0) return std::nanf("");
    return (1.0f - used / unlocked) * 100.0f;
}

// The order of the tests is the priority, and the first match ends the search. Happiness comes
// before space, and space before the balance of jobs and homes.
CityAdvisor::Rule CityAdvisor::ChooseRule(int happiness, int housing, int jobs, int usedCells, int unlockedCells,
                                          bool haveExpansionsLeft) {
    const float fHappiness = static_cast<float>(happiness);
    const float fHousing = static_cast<float>(housing);
    // Happiness has to stay above 95 percent of housing. With housing at 100, a happiness of 90
    // asks for community buildings and 96 does not. An empty city, 0 against 0, also lands here.
    if (fHousing * 0.95f >= fHappiness) return Rule::Community;
    // A NaN share compares false: no unlocked cell asks for no expansion.
    if (FreeSharePercent(usedCells, unlockedCells) <= 15.0f && haveExpansionsLeft) return Rule::Expansion;
    // Once this test and the next have failed, jobs equal housing, so only happiness is left to
    // compare. With both at 100, a happiness of 110 gives AttractPeople and 97 gives Generic.
    if (jobs < housing) return Rule::Commercial;
    if (housing < jobs) return Rule::Residential;
    if (housing < happiness) return Rule::AttractPeople;
    return Rule::Generic;
}

std::shared_ptr<const BuildingProperties> CityAdvisor::ChooseBuilding(
    const std::vector<const std::vector<std::shared_ptr<BuildingProperties>>*>& buildingCandidateLists) const {
    // Without a game state the level counts as 0, which leaves only kinds that are unlocked at
    // that level.
    const int level = _gameState ? _gameState->Level() : 0;
    std::vector<std::shared_ptr<const BuildingProperties>> suitable;
    for (const auto* list : buildingCandidateLists) {
        if (!list) continue;
        for (const auto& kind : *list) {
            if (!kind || !kind->ShowInShop() || !kind->IsUnlocked(level)) continue;
            if (!IsGroundAvailable(_island->IsometricGrid(), kind->SurfaceType())) continue;
            suitable.push_back(kind);
        }
    }
    if (suitable.empty()) return nullptr;
    // All lists feed one pool, so a longer list is drawn from more often. The size as upper bound
    // relies on Range leaving it out: three kinds give index 0, 1 or 2.
    return suitable[static_cast<std::size_t>(Random::Range(0, static_cast<int>(suitable.size())))];
}

// Body receives the name of the drawn kind and returns the popup's main text, so each rule brings
// only its own wording. Null means that no kind was suitable, and the caller passes that on.
std::shared_ptr<CityAdvisorAdvice> CityAdvisor::BuildingAdvice(
    const std::vector<const std::vector<std::shared_ptr<BuildingProperties>>*>& candidates,
    const std::function<Translation::ILocalizedStringPtr(const Translation::ILocalizedStringPtr& name)>& body) {
    std::shared_ptr<const BuildingProperties> kind = ChooseBuilding(candidates);
    if (!kind) return nullptr;
    auto request = GenericPopupRequest::Create(AnalyticsScreenName);
    auto advice = std::make_shared<CityAdvisorBuildingAdvice>(_popupManager, request);
    advice->_buildingProperties = kind;
    // Local copies for the button's action. Capturing the advice instead would close a circle of
    // shared pointers, as the advice holds the request and the request holds the action.
    PopupManager* popupManager = _popupManager;
    request->SetTexts(Localization::Key("city_advisor"), body(kind->LocalizedName()))
        .SetGreenButton(Localization::Key("build"), nullptr,
                        [popupManager, kind] { CityAdvisorBuildingAdvice::RequestBuildingPopup(popupManager, kind); })
        .SetRedButton(Localization::Key("perhaps_later"))
        .SetIcon(kind, nullptr, false, true);
    return advice;
}

std::shared_ptr<CityAdvisorAdvice> CityAdvisor::GenerateAdvice() {
    // Without a game state all three totals are 0, and ChooseRule then answers Community.
    const int happiness = _gameState ? _gameState->GlobalHappiness().Value() : 0;
    const int housing = _gameState ? _gameState->GlobalHousing().Value() : 0;
    const int jobs = _gameState ? _gameState->GlobalJobs().Value() : 0;
    const ExpansionManager& expansions = _island->ExpansionManager();
    const Rule rule = ChooseRule(happiness, housing, jobs, expansions.NumberOfUsedElements(),
                                 expansions.NumberOfUnlockedElements(), expansions.HaveExpansionsLeft());
    const Properties& p = *_properties;
    std::shared_ptr<CityAdvisorAdvice> advice;
    switch (rule) {
        case Rule::Community:
            // Decorations are drawn together with community buildings, so either may be named as
            // the cure for low happiness.
            advice = BuildingAdvice({&p.Fixed<Slots::AllCommunityBuildings>(), &p.Fixed<Slots::AllDecorationBuildings>()}, [](const auto& name) {
                return Localization::Format(Localization::Key("city_advisor_not_happy"), {name});
            });
            break;
        case Rule::Expansion: {
            auto request = GenericPopupRequest::Create(AnalyticsScreenName);
            auto expansion = std::make_shared<CityAdvisorExpansionAdvice>(_popupManager, request, _island);
            // The action holds the plain pointer, so the island has to exist for as long as the
            // popup can be pressed.
            Island* island = _island;
            request->SetTexts(Localization::Key("city_advisor"), Localization::Key("city_advisor_expand"))
                .SetGreenButton(Localization::Key("thank_you"), nullptr,
                                [island] { CityAdvisorExpansionAdvice::ScrollToClosestExpansion(island); });
            advice = expansion;
            break;
        }
        case Rule::Commercial: {
            // Always above zero here, because the rule requires fewer jobs than housing: 120
            // housing and 90 jobs give 30. The number picks the plural form and also appears in
            // the text.
            const int n = housing - jobs;
            advice = BuildingAdvice({&p.Fixed<Slots::AllCommercialBuildings>()}, [n](const auto& name) {
                return Localization::Format(Localization::PluralKey("city_advisor_jobs_needed", n),
                                            {Localization::Integer(std::int64_t{n}), name});
            });
            break;
        }
        case Rule::Residential: {
            // The mirror of the commercial case, positive because housing is below jobs.
            const int n = jobs - housing;
            advice = BuildingAdvice({&p.Fixed<Slots::AllResidentialBuildings>()}, [n](const auto& name) {
                return Localization::Format(Localization::PluralKey("city_advisor_more_people_needed", n),
                                            {Localization::Integer(std::int64_t{n}), name});
            });
            break;
        }
        case Rule::AttractPeople:
            // Draws from the same list as the rule above but names no number, since jobs and
            // housing are equal when this rule is reached.
            advice = BuildingAdvice({&p.Fixed<Slots::AllResidentialBuildings>()}, [](const auto& name) {
                return Localization::Format(Localization::Key("city_advisor_atttract_more_people"), {name});
            });
            break;
        case Rule::Generic: {
            auto request = GenericPopupRequest::Create(AnalyticsScreenName);
            request->SetTexts(Localization::Key("city_advisor"), Localization::Key("city_advisor_balanced"))
                .SetGreenButton(Localization::Key("thank_you"));
            advice = std::make_shared<CityAdvisorGenericAdvice>(_popupManager, request);
            break;
        }
    }
    // Null when a building rule found no suitable kind; there is nothing to log then and the
    // caller gets the null.
    if (advice) Log::Info(advice->ToString());
    return advice;
}

}  // namespace Korv
