#include "social/VisitingIslandView.h"

#include "social/VisitingIsland.h"

namespace Korv {

void VisitingIslandView::Initialize(VisitingIsland* island, Timing* timing) {
    BaseIslandView::Initialize(island);
    BaseIslandView::Initialize(timing, nullptr, nullptr);
}

}  // namespace Korv
