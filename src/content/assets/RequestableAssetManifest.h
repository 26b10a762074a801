#pragma once
// The content host's list of the asset keys it serves: a JSON object whose
// member "_assets" is an array of strings.
#include <string>
#include <string_view>
#include <vector>

namespace Korv {

class RequestableAssetManifest {
public:
    static constexpr const char* AssetsKey = "_assets";

    // False for text that is not a JSON object with an "_assets" array of strings.
    static bool TryParse(std::string_view json, RequestableAssetManifest& manifest);

    std::vector<std::string> _assets;
};

}  // namespace Korv
