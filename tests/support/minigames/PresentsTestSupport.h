#pragma once
// The presents event's test content: a complete content package (or one
// without the given entries) and the schedule's balancing lines.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/storage/StorageDictionary.h"
#include "support/assets/ContentHost.h"
#include "support/storage/TempFolder.h"

namespace Korv::Testing {

// The archive of a presents content package in one language: both
// currencies in four sizes with an eight-frame sheet, the five images and
// the texts. Entries named in `omit` are left out.
std::string PresentsPackageZip(const std::set<std::string>& omit = {});

// "presentsEvent" with the ticket price, and one milestone per count, each
// paying `Cash` of ten times its count.
std::vector<std::string> PresentsLines(const std::vector<int>& milestones, const std::string& ticketToGoldPrice = "1.5");

}  // namespace Korv::Testing

namespace Korv {
class RequestableAsset;
class RequestableAssets;
class RoutineRunner;
}  // namespace Korv

namespace Korv::Testing {

// A presents content package on a loopback content host, and the asset
// service and handle that fetch it (the device's cache in a temporary
// folder). Download, then pump frames until Loaded.
class PresentsContent {
public:
    static constexpr const char* Key = "presents_test";

    explicit PresentsContent(RoutineRunner& runner, const std::set<std::string>& omit = {});
    ~PresentsContent();

    RequestableAssets& Assets() { return *assets_; }
    RequestableAsset& Asset() { return *asset_; }
    void Download();
    bool Loaded();

private:
    ContentHost host_;
    TempFolder cache_;
    StorageDictionary save_;
    std::unique_ptr<RequestableAssets> assets_;
    std::unique_ptr<RequestableAsset> asset_;
};

}  // namespace Korv::Testing
