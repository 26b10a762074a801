#pragma once
// The game version as the cloud save records it: "3.6.0" as text and
// {"Major":3,"Minor":6,"Revision":0} as data.
#include <string>

#include "backend/types/GSData.h"

namespace Korv {

class GameSparksGameVersion {
public:
    GameSparksGameVersion() = default;
    // "x.y.z"; a part that is no number stays 0, another shape gives 0.0.0
    // (both logged as errors).
    explicit GameSparksGameVersion(const std::string& gameVersion);
    // None leaves 0.0.0; a missing number is 0.
    explicit GameSparksGameVersion(const GSData* data);

    int Major = 0;
    int Minor = 0;
    int Revision = 0;

    GSData ToGSData() const;
    std::string ToString() const;
};

}  // namespace Korv
