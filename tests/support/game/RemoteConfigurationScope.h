#pragma once
// The operators' remote configuration as a device reaches it: these lines
// in a file the local stand-in serves (named by its setting), behind the
// analytics app, synced once. The game's next session builds its balancing
// with their overrides; the scope puts the app back when it ends.
#include <fstream>
#include <memory>
#include <string>

#include "backend/FirebaseManager.h"
#include "backend/KorvFirebase.h"
#include "core/DeploymentSettings.h"
#include "platform/RemoteConfigService.h"
#include "support/analytics/RecordingAnalyticsService.h"
#include "support/storage/TempFolder.h"

namespace Korv::Testing {

class RemoteConfigurationScope {
public:
    // Answers settle within answerWait wall seconds, as a headless run waits.
    RemoteConfigurationScope(const std::string& lines, double answerWait) {
        std::ofstream(file_) << lines;
        DeploymentSettings::Set("remote_config.standin_file", file_);
        LocalRemoteConfigService::SetSettle(answerWait);
        // Made once the setting names the file: the stand-in reads it then.
        analytics_ = std::make_unique<AnalyticsTestScope>(false);
        remoteConfig_ = std::make_unique<LocalRemoteConfigService>();
        previous_ = FirebaseManager::Install(std::make_unique<KorvFirebase>(analytics_->service, *remoteConfig_));
        analytics_->firebase = nullptr;
        Routine sync = FirebaseManager::Initialize();
        for (int frames = 0; frames < 1000 && sync.MoveNext(); ++frames) {
        }
    }
    ~RemoteConfigurationScope() {
        FirebaseManager::Install(std::move(previous_));
        LocalRemoteConfigService::SetSettle(0);
        remoteConfig_.reset();
        analytics_.reset();
    }
    RemoteConfigurationScope(const RemoteConfigurationScope&) = delete;
    RemoteConfigurationScope& operator=(const RemoteConfigurationScope&) = delete;

private:
    TempFolder folder_;
    std::string file_ = folder_ / "remote-config.txt";
    std::unique_ptr<AnalyticsTestScope> analytics_;
    std::unique_ptr<LocalRemoteConfigService> remoteConfig_;
    std::unique_ptr<IFirebase> previous_;
};

}  // namespace Korv::Testing
