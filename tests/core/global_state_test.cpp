// The one reset point: a reset between tests (or sessions) returns a static
// holder of each sort to its start: a settable service, a setting, an
// event's listeners and a collection.
#include <gtest/gtest.h>

#include <string>

#include "analytics/LogMetadata.h"
#include "buildings/Building.h"
#include "core/DeploymentSettings.h"
#include "core/GlobalState.h"
#include "core/Log.h"
#include "engine/SystemInfo.h"

namespace Korv {
namespace {

TEST(GlobalStateTest, AResetClearsAServiceASettingAnEventsListenersAndACollection) {
    int logged = 0;
    Log::SetSink([&logged](LogLevel, const std::string&) { ++logged; });
    DeploymentSettings::Override({{"test.only_key", "set"}});
    SystemInfo::SetMaxTextureSize(4096);
    int upgrades = 0;
    (void)Building::AnyUpgradeStartedEvent.Add([&upgrades] { ++upgrades; });
    LogMetadata::SetUserMetadata("user", "a1b2");

    GlobalState::ResetAll();

    Log::Info("after the reset");
    EXPECT_EQ(logged, 0) << "the log sink survived";
    EXPECT_FALSE(DeploymentSettings::Get("test.only_key").has_value()) << "the settings override survived";
    EXPECT_EQ(SystemInfo::MaxTextureSize(), SystemInfo::Unknown);
    Building::AnyUpgradeStartedEvent.Fire();
    EXPECT_EQ(upgrades, 0) << "a listener of a static event survived";
    EXPECT_TRUE(LogMetadata::UserMetadata().empty());
}

// A holder that keeps a reference to an earlier one (the backend's manager
// over the analytics service) lets it go before the earlier one is reset.
TEST(GlobalStateTest, TheLastRegisteredIsResetFirst) {
    static std::string order;
    static const bool service = GlobalState::Register("test.service", [] { order += "service "; });
    static const bool manager = GlobalState::Register("test.manager", [] { order += "manager "; });
    (void)service, (void)manager;
    order.clear();
    GlobalState::ResetAll();
    EXPECT_EQ(order, "manager service ");
}

}  // namespace
}  // namespace Korv
