#pragma once
// A fresh folder under the system's temp folder, removed with everything in
// it when the object goes away.
#include <string>

namespace Korv::Testing {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const;

private:
    std::string path_;
};

}  // namespace Korv::Testing
