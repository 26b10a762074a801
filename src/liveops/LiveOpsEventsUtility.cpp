/*
 * Builds localized texts for discounts and multipliers, and compares property lists.
 */
#include "liveops/LiveOpsEventsUtility.h"

#include "content/localization/Localization.h"
#include "liveops/IDiscountEvent.h"
#include "liveops/LiveOpsEvent.h"

namespace Korv::LiveOpsEventsUtility {

using Translation::Localization;

Translation::ILocalizedStringPtr GetDiscountPercentageText(const LiveOpsEvent& liveOpsEvent) {
    // The discount is a separate interface that an event may or may not implement, hence the
    // runtime check.
    const auto* sale = dynamic_cast<const IDiscountEvent*>(&liveOpsEvent);
    if (!sale) return Localization::Key("sale");
    // A multiplier of 0.75 gives -0.25; one above 1 would give a positive figure.
    const double off = -(1.0 - sale->DiscountMultiplier().ToDouble());
    return Localization::Percentage(static_cast<float>(off), 0);
}

Translation::ILocalizedStringPtr GetMultiplierText(Decimal multiplier, int decimals) {
    return Localization::Format(Localization::Key("Xtimes"), {Localization::Float(multiplier, decimals, false)});
}

bool CompareProperties(const std::vector<std::string>& a, const std::vector<std::string>& b) { return a == b; }

}  // namespace Korv::LiveOpsEventsUtility
