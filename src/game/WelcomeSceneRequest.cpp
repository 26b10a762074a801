/*
 * Drives start-up as one routine, Steps, which runs the stages in a fixed order and reports
 * progress after each. Building the model and starting the session run under Essential; an error
 * there goes to Fail, which drops the model, publishes the failure and leaves the request
 * uncompleted. The waits for services run under WithLimit, so a silent one only costs its limit.
 * The model is owned both by the request and by a static slot, and both must let go of it before
 * it can be freed.
 */
#include "game/WelcomeSceneRequest.h"

#include "backend/FacebookManager.h"

#include <exception>

#include "analytics/Analytics.h"
#include "backend/FacebookManager.h"
#include "backend/FirebaseManager.h"
#include "content/FirebaseRemoteConfig.h"
#include "backend/GameServer.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "engine/Component.h"
#include "engine/Time.h"
#include "content/properties/Properties.h"
#include "content/properties/PropertiesParser.h"
#include "core/FileSystem.h"
#include "core/Paths.h"
#include "core/services/StorageController.h"
#include "game/Game.h"
#include "game/Model.h"
#include "island/IslandProperties.h"

namespace Korv {

namespace {

// A shared owner, not a bare pointer: the model stays alive after its request is gone, until the
// slot is emptied or given another model.
std::shared_ptr<Model>& LiveModelSlot() {
    static std::shared_ptr<Model> model;
    return model;
}

double UnscaledClock() { return Time::UnscaledTimeSinceStart(); }
// Game time before the session's Timing exists: the engine's scaled time.
double GameClock() { return Time::TimeSinceStart(); }
// Ticks turned into seconds, the unit of the limits. WithLimit uses only differences between two
// readings, so it does not matter that this clock counts from another origin than the other two.
double TrustedClock() {
    return static_cast<double>(AntiCheatDateTime::UtcNow().Ticks()) / static_cast<double>(TimeSpan::TicksPerSecond);
}

// Runs a step's synchronous part; an error ends only that part.
template <typename F>
bool Guarded(const char* step, F&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        Log::Error(Fmt("[Welcome] Start-up step \"{0}\" failed: {1}", step, e.what()));
    } catch (...) {
        Log::Error(Fmt("[Welcome] Start-up step \"{0}\" failed.", step));
    }
    return false;
}

// Runs a step's work the game cannot start without; answers the error it
// raised, or nothing when it went through.
template <typename F>
std::optional<std::pair<std::string, std::string>> Essential(F&& work, const std::string& file) {
    try {
        work();
        return std::nullopt;
    } catch (const StartupError& e) {
        // StartupError derives from std::exception, so its handler has to stand before the general
        // one; behind it, the file named by the error would be lost to the caller's fallback.
        return std::pair{e.file, std::string(e.what())};
    } catch (const DuplicatePropertyKeyError& e) {
        // Both callers pass the storage folder as the fallback file. A property error comes from
        // the balancing file instead, so that name is put in here.
        return std::pair{std::string(Properties::PropertiesFileName), std::string(e.what())};
    } catch (const PropertyParseError& e) {
        return std::pair{std::string(Properties::PropertiesFileName), std::string(e.what())};
    } catch (const std::exception& e) {
        return std::pair{file, std::string(e.what())};
    } catch (...) {
        return std::pair{file, std::string("an unknown error")};
    }
}

}  // namespace

std::string StartupFailure::Describe() const {
    return Fmt("step {0} ({1}), {2}: {3}", step, work, file, cause);
}

Event<const StartupFailure&>& WelcomeSceneRequest::FailedEvent() {
    static Event<const StartupFailure&> event;
    return event;
}

void WelcomeSceneRequest::Fail(int step, const char* work, const std::string& file, const std::string& cause) {
    // Stored before anything else, so HasFailed already answers true when the event reaches its
    // listeners at the end.
    _failure = StartupFailure{step, work, file, cause};
    Log::Error("[Welcome] The game cannot start: " + _failure->Describe());
    // The broken session goes, so a retry builds everything afresh.
    if (_model) Guarded("release the model", [&] { _model->Release(); });
    // After a failed build _model is null, so another model held by the slot is left alone.
    if (LiveModelSlot() == _model) LiveModelSlot().reset();
    _model.reset();
    FailedEvent().Fire(*_failure);
}

// ---- the game's services -----------------------------------------------------

Routine StartupServices::InitializeServices() { return FirebaseManager::Initialize(); }
std::shared_ptr<Model> StartupServices::BuildModel() { return std::make_shared<Model>(); }
Routine StartupServices::SyncWebService(Model& model) {
    return model.Forever().GameServer().WebService().SyncWithServer(5);
}
Routine StartupServices::FetchRemoteConfiguration() { return FirebaseManager::SyncWithServer(); }
Routine StartupServices::SignIn(Model& model) { return model.Forever().GameServer().GameSparksServer().SyncWithServer(); }
// The default permits the pull; an override that answers false makes step 4 pass without a wait.
bool StartupServices::CloudPullAllowed(Model&) { return true; }
Routine StartupServices::PullCloudSave(Model& model) {
    return model.Forever().GameServer().GameSparksServer().CloudStorage().SyncWithServer();
}
void StartupServices::StartGame(Model& model) {
    // Runs in step 5, when step 4's own pull has already ended, reached its limit or been skipped.
    model.Forever().GameServer().GameSparksServer().CloudStorage().EnablePullOnAuthenticationChange();
    // The session must exist before its properties can be checked. The StartupError thrown below
    // travels through Essential, so the failure names the balancing file and not the storage
    // folder.
    Game& game = model.StartGame();
    // A balancing file that is missing, empty or cut short reads as a table
    // without islands: the session would show its HUD over the empty sea.
    if (game.Properties().Fixed<Slots::AllIslandProperties>().empty())
        throw StartupError(std::string(Properties::PropertiesFileName),
                           "it lists no island: the file is missing, empty or cut short");
    Analytics::SetNotificationsEnabled(model.Device().Settings().NotificationsEnabled());
}
// The social network's client reports the app's activation (and starts,
// when the session did not start it).
Routine StartupServices::StartSocialNetwork(Model& model) {
    // Without a play session the routine ends with nothing to wait for.
    if (model.Game()) co_yield model.Game()->FacebookManager().ManagerImplementation().SyncWithServer();
}
void StartupServices::LogFirstSessionDataSync(Model& model) {
    Analytics::LogFirstSessionDataSync(FirebaseManager::RemoteConfig().DidConnectWithServer(),
                                       model.Forever().GameServer().WebService().LastSyncSuccess());
}

// ---- the request -------------------------------------------------------------

WelcomeSceneRequest::WelcomeSceneRequest(std::shared_ptr<Korv::Model> oldModel,
                                         std::shared_ptr<StartupServices> services)
    : _oldModel(std::move(oldModel)),
      _services(services ? std::move(services) : std::make_shared<StartupServices>()) {}

void WelcomeSceneRequest::SetCompletedProcesses(int completed) {
    _completedProcesses = completed;
    // The cast comes before the division: 3 finished steps give 3 / 7, about 0.43, where whole
    // numbers would give 0.
    SetProgress(static_cast<float>(completed) / TotalProcesses);
}

std::shared_ptr<Model> WelcomeSceneRequest::LiveModel() { return LiveModelSlot(); }
void WelcomeSceneRequest::DropLiveModel() { LiveModelSlot().reset(); }

// Steps keeps only this bare pointer, so the request has to outlive the routine. A retry calls it
// again and goes through the steps from the beginning.
Routine WelcomeSceneRequest::LoadDuringSceneSwitch() { return Steps(this); }

Routine WelcomeSceneRequest::WithLimit(WelcomeSceneRequest* self, Routine work, double limit, double (*clock)(),
                                       const char* step) {
    Component* host = self->Host();
    // Without a host the work is not started at all, and the step counts as passed.
    if (host == nullptr) co_return;
    const double start = clock();
    // Started as a routine of its own, so that this one can watch the clock beside it and stop it.
    const RoutineHandle running = host->StartRoutine(std::move(work));
    while (running.IsRunning()) {
        // Tested only while the work still runs, so an answer is never reported as a timeout. With
        // a start at 12.0 and a limit of 5, the first check at 17.0 or later stops the work.
        if (clock() - start >= limit) {
            host->StopRoutine(running);
            Log::Warning(Fmt("[Welcome] Start-up step \"{0}\" had no answer within {1} s; going on without it.",
                             step, limit));
            co_return;
        }
        co_yield nullptr;
    }
}

Routine WelcomeSceneRequest::TrustedTimeWait(WelcomeSceneRequest* self) {
    // A server time confirmed earlier, for instance before a restart, makes the wait needless.
    if (AntiCheatDateTime::LastConfirmedTimestampSource() == TimestampSource::Server) co_return;
    // Cleared before subscribing, since an earlier run of the same request may have left it set.
    self->_antiCheatDateTimeTimestampUpdated = false;
    // Held in a local for the length of the wait, because the handler writes through the bare
    // request pointer.
    Subscription updated = AntiCheatDateTime::LastConfirmedTimestampUpdateEvent().Subscribe(
        [self](TimestampSource source) {
            if (source == TimestampSource::Server) self->_antiCheatDateTimeTimestampUpdated = true;
        });
    const double start = UnscaledClock();
    // A time request that has ended without a server time (refused, host not
    // found, an error status) leaves nothing to wait for; only one still
    // running, a silent host, costs the limit.
    while (!self->_antiCheatDateTimeTimestampUpdated && AntiCheatDateTime::IsServerRequestRunning() &&
           UnscaledClock() - start < TrustedTimeLimit)
        co_yield nullptr;
}

// Steps are numbered from 0 while the progress counts finished ones, so the end of step 3 sets 4.
Routine WelcomeSceneRequest::Steps(WelcomeSceneRequest* self) {
    StartupServices& services = *self->_services;
    // 0: the old session goes first, so the storage is read afresh below.
    if (self->_oldModel) {
        // A release that throws does not stop the restart; both owners drop the old model either
        // way.
        Guarded("release the old model", [&] { self->_oldModel->Release(); });
        // Without this the slot would keep the old model alive while the new one is being built.
        if (LiveModelSlot() == self->_oldModel) LiveModelSlot().reset();
        self->_oldModel.reset();
    }
    self->SetCompletedProcesses(0);
    co_yield WithLimit(self, services.InitializeServices(), ServicesLimit, &UnscaledClock, "services");
    self->SetCompletedProcesses(1);

    // 1
    self->_failure.reset();
    if (auto failed = Essential([&] { self->_model = services.BuildModel(); },
                                FileSystem::Join(Paths::PersistentDataDir(), StorageController::RootFolder))) {
        self->Fail(1, "build the model", failed->first, failed->second);
        co_return;
    }
    // BuildModel may answer null without an error. The steps below then skip whatever needs a
    // model, and the request still completes.
    LiveModelSlot() = self->_model;
    if (self->_model)
        co_yield WithLimit(self, services.SyncWebService(*self->_model), WebServiceLimit, &UnscaledClock,
                           "web service");
    self->SetCompletedProcesses(2);

    // 2
    co_yield WithLimit(self, services.FetchRemoteConfiguration(), RemoteConfigLimit, &UnscaledClock,
                       "remote configuration");
    self->SetCompletedProcesses(3);

    // 3
    if (self->_model)
        co_yield WithLimit(self, services.SignIn(*self->_model), SignInLimit, &GameClock, "backend sign-in");
    self->SetCompletedProcesses(4);

    // 4
    bool pull = false;
    // An error while asking leaves pull false, so the cloud save is skipped and the start goes on.
    if (self->_model) Guarded("cloud save", [&] { pull = services.CloudPullAllowed(*self->_model); });
    if (pull)
        co_yield WithLimit(self, services.PullCloudSave(*self->_model), CloudSaveLimit, &TrustedClock, "cloud save");
    self->SetCompletedProcesses(5);

    // 5
    if (self->_model) {
        if (auto failed = Essential([&] { services.StartGame(*self->_model); },
                                    FileSystem::Join(Paths::PersistentDataDir(), StorageController::RootFolder))) {
            // Progress stays at 5 of 7 and SetHasCompleted is not reached, so the request ends as
            // failed and not as completed.
            self->Fail(5, "start the session", failed->first, failed->second);
            co_return;
        }
        // Outside Essential on purpose of order: the session already stands, and running into this
        // limit does not undo it.
        co_yield WithLimit(self, services.StartSocialNetwork(*self->_model), SocialNetworkLimit, &UnscaledClock,
                           "social network");
    }
    self->SetCompletedProcesses(6);

    // 6
    if (self->_model && self->_model->Game()) {
        Guarded("first session report", [&] {
            // The count belongs to the play session, so it can be read only after StartGame; any
            // value but 1 sends no report.
            if (self->_model->Game()->GameStats().NumberOfTimesPlayed().Value() == 1)
                services.LogFirstSessionDataSync(*self->_model);
        });
    }
    // Needs no WithLimit around it, as it watches its own limit and starts no routine on the host.
    co_yield TrustedTimeWait(self);

    // 7
    self->SetCompletedProcesses(TotalProcesses);
    // Set last: by now each step has answered, run into its limit or been skipped.
    self->SetHasCompleted(true);
}

}  // namespace Korv
