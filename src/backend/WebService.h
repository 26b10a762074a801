#pragma once
// The game's web service, as far as the island reads it so far: the
// multipliers its pull answers fill. Requests, pulls and the cloud save
// come with the backend connection.
#include "economy/Multipliers.h"

namespace Korv {

class WebService {
public:
    Korv::Multipliers& Multipliers() { return _multipliers; }
    const Korv::Multipliers& Multipliers() const { return _multipliers; }

private:
    Korv::Multipliers _multipliers;
};

}  // namespace Korv
