#pragma once
// The request of every start and every session restart: while the splash
// shows, it releases an old model, starts the services, builds the model and
// the play session, and only then shows the title screen. Its seven steps
// each end on their answer or at their limit; none fails the request, and
// an error inside one ends that step only.
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/Event.h"
#include "engine/Routine.h"
#include "game/SceneRequest.h"

namespace Korv {

class Model;

// What the steps call outside the model; the game's services by default,
// fakes in tests.
class StartupServices {
public:
    virtual ~StartupServices() = default;
    // 0: the analytics and remote-configuration services.
    virtual Routine InitializeServices();
    // 1: the model on the stored save, then the maker's web service.
    virtual std::shared_ptr<Model> BuildModel();
    virtual Routine SyncWebService(Model& model);
    // 2: the remote configuration.
    virtual Routine FetchRemoteConfiguration();
    // 3: the backend's automatic sign-in.
    virtual Routine SignIn(Model& model);
    // 4: the cloud save's metadata, when pulling is allowed.
    virtual bool CloudPullAllowed(Model& model);
    virtual Routine PullCloudSave(Model& model);
    // 5: the session (Model.StartGame and what goes with it), then the
    // social network's start.
    virtual void StartGame(Model& model);
    virtual Routine StartSocialNetwork(Model& model);
    // 6: the first session's sync report.
    virtual void LogFirstSessionDataSync(Model& model);
};

// Why a start-up cannot go on: the step (0 to 6), what it was doing, the
// file it read and the error.
struct StartupFailure {
    int step = 0;
    std::string work;
    std::string file;
    std::string cause;
    // "step 5 (start the session), korv5.objects.properties: ..."
    std::string Describe() const;
};

// Raised by a step whose work the game cannot start without (a balancing
// file that is missing, empty or cut short, a duplicate key, a save that
// cannot be read or was migrated by a newer game).
class StartupError : public std::runtime_error {
public:
    StartupError(std::string file, const std::string& cause) : std::runtime_error(cause), file(std::move(file)) {}
    std::string file;
};

class WelcomeSceneRequest : public SceneRequest {
public:
    static constexpr const char* WelcomeSceneName = "Welcome";
    static constexpr const char* SplashSceneName = "SplashLumivane";
    static constexpr int TotalProcesses = 7;

    // The limits of the steps, in seconds. Steps 0 and 2 have none of their
    // own in the services; 5 s each keeps a silent service from holding the
    // splash for good.
    static constexpr double ServicesLimit = 5;           // 0, unscaled time
    static constexpr double WebServiceLimit = 5;         // 1, unscaled time
    static constexpr double RemoteConfigLimit = 5;       // 2, unscaled time
    static constexpr double SignInLimit = 10;            // 3, game time
    static constexpr double CloudSaveLimit = 10;         // 4, trusted time
    static constexpr double SocialNetworkLimit = 3;      // 5, unscaled time
    static constexpr double TrustedTimeLimit = 2;        // 6, unscaled time

    // oldModel: the running model at a restart, null at a cold start.
    explicit WelcomeSceneRequest(std::shared_ptr<Korv::Model> oldModel,
                                 std::shared_ptr<StartupServices> services = nullptr);

    std::string SceneName() const override { return WelcomeSceneName; }
    std::string LoaderSceneName() const override { return SplashSceneName; }
    float LoadingWeight() const override { return 0.4f; }
    Routine LoadDuringSceneSwitch() override;

    int CompletedProcesses() const { return _completedProcesses; }
    void SetCompletedProcesses(int completed);
    // A step the game cannot start without failed: the splash shows why,
    // with retry (the steps run again) and quit.
    bool HasFailed() const override { return _failure.has_value(); }
    const std::optional<StartupFailure>& Failure() const { return _failure; }
    static Event<const StartupFailure&>& FailedEvent();

    // The model built in step 1 (null until then, or when it could not be built).
    const std::shared_ptr<Korv::Model>& Model() const { return _model; }

    // The application's model for the run: the one the last welcome request
    // built. Kept here so it outlives the requests that carry it between
    // scenes; the executable lets it go before the engine ends.
    static std::shared_ptr<Korv::Model> LiveModel();
    static void DropLiveModel();

private:
    static Routine Steps(WelcomeSceneRequest* self);
    // Runs work on the host until it ends or `limit` seconds pass on `clock`.
    static Routine WithLimit(WelcomeSceneRequest* self, Routine work, double limit, double (*clock)(),
                             const char* step);
    static Routine TrustedTimeWait(WelcomeSceneRequest* self);

    std::shared_ptr<Korv::Model> _oldModel;
    std::shared_ptr<StartupServices> _services;
    void Fail(int step, const char* work, const std::string& file, const std::string& cause);

    std::shared_ptr<Korv::Model> _model;
    std::optional<StartupFailure> _failure;
    int _completedProcesses = 0;
    bool _antiCheatDateTimeTimestampUpdated = false;
};

}  // namespace Korv
