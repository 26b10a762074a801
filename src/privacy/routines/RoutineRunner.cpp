#include "privacy/routines/RoutineRunner.h"

#include "core/DeploymentSettings.h"
#include "core/FileSystem.h"
#include "core/InvariantNumber.h"
#include "core/Log.h"
#include "engine/Application.h"
#include "engine/GameObject.h"

namespace Routines {
namespace {

using Korv::Http::WebRequest;

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] + 32) : text[i];
        if (c != prefix[i]) return false;
    }
    return true;
}

// The addresses come from server rules: only https, so no rule can make the
// client read local files or talk in the clear.
bool AllowedUrl(const std::string& url) {
    if (StartsWithIgnoreCase(url, "https://")) return true;
    return StartsWithIgnoreCase(url, "http://") &&
           Korv::DeploymentSettings::Get(RoutineRunner::AllowInsecureSetting, "false") == "true";
}

std::uint64_t MaxResponseBytes() {
    std::int64_t bytes = 0;
    const std::string text = Korv::DeploymentSettings::Get(RoutineRunner::MaxResponseBytesSetting, "");
    if (Korv::InvariantNumber::TryParseInt64(text, bytes) && bytes > 0) return static_cast<std::uint64_t>(bytes);
    return RoutineRunner::DefaultMaxResponseBytes;
}

// Sets up the request, or answers false (with a warning) for a refused address.
bool Prepare(WebRequest& request, double timeout) {
    if (!AllowedUrl(request.Url())) {
        Korv::Log::Warning("Refused request to '" + request.Url() + "': only https addresses are allowed.");
        return false;
    }
    request.SetTimeout(timeout);
    request.SetStallTimeout(timeout);
    request.SetConnectTimeout(timeout);
    request.SetMaxResponseBytes(MaxResponseBytes());
    return true;
}

// Whole or not at all: a temporary file in the destination's folder, renamed
// when complete, removed when the write fails.
void WriteDownload(const std::string& destination, std::string_view bytes) {
    const std::string tempName = Korv::FileSystem::NameOf(destination) + ".download";
    try {
        Korv::FileSystem::WriteFileAtomic(destination, bytes, tempName);
    } catch (...) {
        try {
            Korv::FileSystem::DeleteFile(Korv::FileSystem::Join(Korv::FileSystem::ParentOf(destination), tempName));
        } catch (const std::exception&) {
        }
        throw;
    }
}

}  // namespace

RoutineRunner::RoutineRunner(std::string name) : _name(std::move(name)) {
    if (!Korv::Application::IsPlaying()) return;
    Korv::GameObject* object = Korv::GameObject::Create(_name);
    if (!object) return;
    object->DontDestroyOnLoad();
    _routineRunner = object->AddComponent<Host>();
}

RoutineRunner::~RoutineRunner() { Release(); }

void RoutineRunner::Release() {
    _life.End();
    if (Host* host = _routineRunner.Get()) {
        // Stopped now, not at the end of the frame, so nothing can call back
        // between here and the object's destruction.
        host->StopAllRoutines();
        Korv::GameObject::Destroy(host->GetGameObject());
    }
    _routineRunner = nullptr;
}

Korv::GameObject* RoutineRunner::HostObject() const {
    Host* host = _routineRunner.Get();
    return host ? host->GetGameObject() : nullptr;
}

void RoutineRunner::StartCoroutine(Korv::Routine routine) {
    if (IsReleased()) return;
    if (Host* host = _routineRunner.Get()) host->StartRoutine(std::move(routine));
}

void RoutineRunner::StopCoroutine(const Korv::Routine& routine) {
    if (IsReleased()) return;
    if (Host* host = _routineRunner.Get()) host->StopRoutine(routine);
}

void RoutineRunner::Post(std::string url, Korv::Http::FormFields form, WebRunnerCallbackType callback) {
    StartCoroutine(PostRoutine(_life.Watch(), std::move(url), std::move(form), std::move(callback)));
}

Korv::Routine RoutineRunner::DownloadRoutine(std::string url, std::string destination,
                                             WebRunnerCallbackType callback) {
    return Download(_life.Watch(), std::move(url), std::move(destination), std::move(callback));
}

Korv::Routine RoutineRunner::PostRoutine(Korv::LifeWatch alive, std::string url, Korv::Http::FormFields form,
                                         WebRunnerCallbackType callback) {
    // The request lives in this frame: stopping the routine aborts and
    // releases it.
    std::shared_ptr<WebRequest> request = WebRequest::PostForm(std::move(url), std::move(form));
    if (!Prepare(*request, PostTimeoutSeconds)) {
        co_yield nullptr;  // answers come in a later frame, as a failed request's would
        if (alive.Alive() && callback) callback(false, std::nullopt);
        co_return;
    }
    request->Send();
    co_yield request;
    const bool failed = request->IsError();
    if (failed) Korv::Log::Warning(request->Error());
    std::optional<std::string> text;
    if (!failed) text = request->Text();
    request->Dispose();
    if (alive.Alive() && callback) callback(!failed, std::move(text));
}

Korv::Routine RoutineRunner::Download(Korv::LifeWatch alive, std::string url, std::string destination,
                                      WebRunnerCallbackType callback) {
    std::shared_ptr<WebRequest> request = WebRequest::Get(std::move(url));
    if (!Prepare(*request, DownloadTimeoutSeconds)) {
        co_yield nullptr;
        if (alive.Alive() && callback) callback(false, destination);
        co_return;
    }
    request->Send();
    co_yield request;
    bool success = !request->IsError();
    if (!success) {
        Korv::Log::Warning(request->Error());
    } else {
        try {
            WriteDownload(destination, request->Text());
        } catch (const std::exception& e) {
            Korv::Log::Warning(e.what());
            success = false;
        }
    }
    request->Dispose();
    if (alive.Alive() && callback) callback(success, destination);
}

}  // namespace Routines
