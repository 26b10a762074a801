#pragma once
// The offer-decision service's question of which chest contents popup to
// show.
#include "analytics/OfferDecisionQuestion.h"
#include "content/TreasureChestContentPopupVariant.h"

namespace Korv {

class TreasureChestContentPopupQuestion : public OfferDecisionQuestion<TreasureChestContentPopupVariant> {
public:
    TreasureChestContentPopupQuestion() : OfferDecisionQuestion(TreasureChestContentPopupVariant::Default) {}
};

}  // namespace Korv
