#pragma once
// The island's city advisor: looks at the city totals (happiness, housing,
// jobs) and the island's free space and picks one advice: build for
// happiness, buy an expansion, build jobs or homes, or a note that all is
// well. Building advice names a random suitable kind and offers its popup.
// The advisor walker balloon asks for an advice when it is made and shows
// it when tapped.
#include <memory>
#include <string>
#include <vector>

#include <functional>

#include "content/types/ILocalizedString.h"

namespace Korv {

class BuildingProperties;
class GameState;
class GenericPopupRequest;
class Island;
class PopupManager;
class Properties;

class CityAdvisorAdvice {
public:
    CityAdvisorAdvice(PopupManager* popupManager, std::shared_ptr<GenericPopupRequest> adviceRequest)
        : _popupManager(popupManager), _adviceRequest(std::move(adviceRequest)) {}
    virtual ~CityAdvisorAdvice() = default;
    // Shows the advice's popup as a single popup; showing it again shows the same texts.
    void ShowAdvice();
    const std::shared_ptr<GenericPopupRequest>& AdviceRequest() const { return _adviceRequest; }
    virtual std::string ToString() const = 0;

protected:
    PopupManager* _popupManager;
    std::shared_ptr<GenericPopupRequest> _adviceRequest;
};

class CityAdvisorBuildingAdvice : public CityAdvisorAdvice {
public:
    using CityAdvisorAdvice::CityAdvisorAdvice;
    const std::shared_ptr<const Korv::BuildingProperties>& BuildingProperties() const { return _buildingProperties; }
    // The green button: the kind's building popup.
    void OnBuildPressed() { RequestBuildingPopup(_popupManager, _buildingProperties); }
    std::string ToString() const override;
    // What the green button does; the popup's action holds no advice, so it
    // works after the balloon that made the advice is gone.
    static void RequestBuildingPopup(PopupManager* popupManager,
                                     const std::shared_ptr<const Korv::BuildingProperties>& kind);

private:
    friend class CityAdvisor;
    std::shared_ptr<const Korv::BuildingProperties> _buildingProperties;
};

class CityAdvisorExpansionAdvice : public CityAdvisorAdvice {
public:
    CityAdvisorExpansionAdvice(PopupManager* popupManager, std::shared_ptr<GenericPopupRequest> adviceRequest,
                               Island* island)
        : CityAdvisorAdvice(popupManager, std::move(adviceRequest)), _island(island) {}
    // The green button: the camera glides to the closest expansion for sale.
    void OnShowExpansionPressed() { ScrollToClosestExpansion(_island); }
    static void ScrollToClosestExpansion(Island* island);
    std::string ToString() const override { return "Expansion advice"; }

private:
    Island* _island;
};

class CityAdvisorGenericAdvice : public CityAdvisorAdvice {
public:
    using CityAdvisorAdvice::CityAdvisorAdvice;
    std::string ToString() const override { return "Generic advice"; }
};

class CityAdvisor {
public:
    static constexpr const char* AnalyticsScreenName = "city_advisor";
    static constexpr float ExpansionScrollSeconds = 0.6f;

    enum class Rule { Community, Expansion, Commercial, Residential, AttractPeople, Generic };

    CityAdvisor(GameState* gameState, PopupManager* popupManager, Properties& properties, Island& island)
        : _gameState(gameState), _popupManager(popupManager), _properties(&properties), _island(&island) {}
    virtual ~CityAdvisor() = default;

    Island& GetIsland() const { return *_island; }
    // An advice for the city as it is now, or null when the chosen rule
    // finds no kind to build (the later rules are not tried).
    virtual std::shared_ptr<CityAdvisorAdvice> GenerateAdvice();

    // The rule that decides, in single-precision floats as the city counts
    // them (85 of 100 cells used leaves 14.999998 % free, which asks for an
    // expansion).
    static Rule ChooseRule(int happiness, int housing, int jobs, int usedCells, int unlockedCells,
                           bool haveExpansionsLeft);
    // The free share of the unlocked cells, in percent; NaN without unlocked cells.
    static float FreeSharePercent(int usedCells, int unlockedCells);

    // Of the lists in order, every kind shown in the shop, unlocked at the
    // player's level and whose ground the island has; one of them at random.
    std::shared_ptr<const BuildingProperties> ChooseBuilding(
        const std::vector<const std::vector<std::shared_ptr<BuildingProperties>>*>& buildingCandidateLists) const;

private:
    std::shared_ptr<CityAdvisorAdvice> BuildingAdvice(
        const std::vector<const std::vector<std::shared_ptr<BuildingProperties>>*>& candidates,
        const std::function<Translation::ILocalizedStringPtr(const Translation::ILocalizedStringPtr& name)>& body);

    GameState* _gameState;
    PopupManager* _popupManager;
    Properties* _properties;
    Island* _island;
};

}  // namespace Korv
