/*
 * Gives each HUD group its own bit so that sets can be joined, intersected and tested with plain
 * integer operations. The operators cast to the 32-bit value and back, since a scoped enum has
 * none of its own. They are constexpr, which lets the assertions at the end rebuild each screen
 * area from its parts and stop the build when a number and its union differ.
 */
#pragma once
// The groups of HUD elements that a popup or a feature can hide, as a 32-bit
// flag set: single flags and the named screen areas that unite them. The
// values are fixed: popup requests and scenes store sets of them.
#include <cstdint>

namespace Korv {

enum class HUDRegionType : std::int32_t {
    None = 0x0,
    Level = 0x1,
    CurrencyBars = 0x2,
    PopulationBars = 0x4,
    Quests = 0x8,
    ShopButton = 0x10,
    RoadsButton = 0x20,
    MapButton = 0x40,
    MinigamesButton = 0x80,
    SocialButton = 0x100,
    TVMButton = 0x200,
    SettingsButton = 0x400,
    MagnifyingGlassButton = 0x800,
    UpgradesButton = 0x1000,
    KeyDealsButton = 0x2000,
    WarehouseButton = 0x4000,
    // Bit 15 belongs to none of the screen areas, so only a set that names it reaches it.
    VisitingInfo = 0x8000,
    FlyingStartDealButton = 0x10000,
    PresentsBar = 0x20000,
    PresentsEventButton = 0x40000,
    FishingEventButton = 0x80000,
    VIPButton = 0x100000,
    IslandSaleEventButton = 0x200000,
    GoldProfitBuildingSaleEventButton = 0x400000,
    UpgradeSaleEventButton = 0x800000,
    DoubleXpEventButton = 0x1000000,
    CurrencyExchangeEventButton = 0x2000000,
    KeyToSuccessEventButton = 0x4000000,
    WeeklyChallengesEventButton = 0x8000000,
    BuildingPackEventButton = 0x10000000,
    BuildingSaleEventButton = 0x20000000,
    // Bit 30 is the highest one used; the sign bit stays free, so every named value is positive or
    // zero.
    HUDVideoButton = 0x40000000,

    // Screen areas.
    TopLeftEventButtons = 0x3F240000,
    // 0x3F240000 for the event buttons, plus 0x8, 0x80000 and 0x40000000.
    TopLeftButtons = 0x7F2C0008,
    TopRightEventButtons = 0xC00000,
    TopRightButtons = 0xD11C00,
    BottomLeft = 0xF0,
    BottomRight = 0x6300,
    // TopLeftButtons plus 0x1, 0x2 and 0x20000: the last digit 0x8 becomes 0xB, and 0x2C becomes
    // 0x2E.
    TopLeft = 0x7F2E000B,
    TopRight = 0xD11C04,
    Top = 0x7FFF1C0F,
    Bottom = 0x63F0,
    // Every region except VisitingInfo: a request for All never touches the
    // visiting player's information.
    All = 0x7FFF7FFF,
};

constexpr HUDRegionType operator|(HUDRegionType a, HUDRegionType b) {
    return static_cast<HUDRegionType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr HUDRegionType operator&(HUDRegionType a, HUDRegionType b) {
    return static_cast<HUDRegionType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
// Flips the unused sign bit too, so mask the result before comparing it: All & ~Bottom is
// 0x7FFF7FFF without 0x63F0, which is 0x7FFF1C0F, the value of Top.
constexpr HUDRegionType operator~(HUDRegionType a) { return static_cast<HUDRegionType>(~static_cast<std::int32_t>(a)); }
// One shared bit is enough; neither set has to contain the other. Top and TopRight meet,
// ShopButton and TopRight (0x10 & 0xD11C04) do not, and None meets nothing, not even itself.
constexpr bool HasAny(HUDRegionType set, HUDRegionType regions) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(regions)) != 0;
}

// The unions are exactly their members.
static_assert(HUDRegionType::TopLeftEventButtons ==
              (HUDRegionType::PresentsEventButton | HUDRegionType::IslandSaleEventButton |
               HUDRegionType::DoubleXpEventButton | HUDRegionType::CurrencyExchangeEventButton |
               HUDRegionType::KeyToSuccessEventButton | HUDRegionType::WeeklyChallengesEventButton |
               HUDRegionType::BuildingPackEventButton | HUDRegionType::BuildingSaleEventButton));
// Larger areas are checked against smaller ones already proved above, so a flag added to a small
// area has to go into the number of every area around it as well, up to Top or Bottom and All.
static_assert(HUDRegionType::TopLeftButtons == (HUDRegionType::TopLeftEventButtons | HUDRegionType::Quests |
                                                HUDRegionType::FishingEventButton | HUDRegionType::HUDVideoButton));
static_assert(HUDRegionType::TopRightEventButtons ==
              (HUDRegionType::GoldProfitBuildingSaleEventButton | HUDRegionType::UpgradeSaleEventButton));
static_assert(HUDRegionType::TopRightButtons ==
              (HUDRegionType::TopRightEventButtons | HUDRegionType::SettingsButton |
               HUDRegionType::MagnifyingGlassButton | HUDRegionType::UpgradesButton |
               HUDRegionType::FlyingStartDealButton | HUDRegionType::VIPButton));
static_assert(HUDRegionType::BottomLeft == (HUDRegionType::ShopButton | HUDRegionType::RoadsButton |
                                            HUDRegionType::MapButton | HUDRegionType::MinigamesButton));
static_assert(HUDRegionType::BottomRight == (HUDRegionType::SocialButton | HUDRegionType::TVMButton |
                                             HUDRegionType::KeyDealsButton | HUDRegionType::WarehouseButton));
static_assert(HUDRegionType::TopLeft == (HUDRegionType::TopLeftButtons | HUDRegionType::Level |
                                         HUDRegionType::CurrencyBars | HUDRegionType::PresentsBar));
static_assert(HUDRegionType::TopRight == (HUDRegionType::TopRightButtons | HUDRegionType::PopulationBars));
static_assert(HUDRegionType::Top == (HUDRegionType::TopLeft | HUDRegionType::TopRight));
static_assert(HUDRegionType::Bottom == (HUDRegionType::BottomLeft | HUDRegionType::BottomRight));
static_assert(HUDRegionType::All == (HUDRegionType::Top | HUDRegionType::Bottom));
static_assert(!HasAny(HUDRegionType::All, HUDRegionType::VisitingInfo));

}  // namespace Korv
