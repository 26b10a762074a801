#pragma once
// A balancing table read from a text, remembering where the text came from.
#include <string>

#include "content/properties/PropertiesDictionary.h"

namespace Korv {

class PropertiesFile : public PropertiesDictionary {
public:
    static constexpr std::string_view InternalAssetSource = "Internal asset";
    static constexpr std::string_view DownloadedDataSource = "Downloaded data";

    PropertiesFile(PropertiesTable data, bool isExternal, std::string source)
        : PropertiesDictionary(std::move(data)), _isExternal(isExternal), _source(std::move(source)) {}

    // True when the text did not come from the packaged resource.
    bool IsExternal() const { return _isExternal; }
    const std::string& Source() const { return _source; }

private:
    bool _isExternal;
    std::string _source;
};

}  // namespace Korv
