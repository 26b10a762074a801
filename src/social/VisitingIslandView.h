#pragma once
// The view of a visited player's island: the base island wiring. Its grid
// view with the read-only buildings comes with island visiting.
#include "island/BaseIslandView.h"

namespace Korv {

class Timing;
class VisitingIsland;

class VisitingIslandView : public BaseIslandView {
public:
    void Initialize(VisitingIsland* island, Timing* timing);
};

}  // namespace Korv
