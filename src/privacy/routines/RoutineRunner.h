#pragma once
// A place to run routines for the maker's libraries (consent, cross-
// promotion, notifications), apart from the game's own runners: a scene
// object of its own name that survives scene loads, with a host component
// that adds nothing. It runs the two requests these libraries make: a form
// POST answering the body text (60 s) and a download to a file (600 s).
//
// Request failures never throw; they arrive as success false, with no text
// for a post and the destination path for a download. Addresses must be
// https (plain http only under the test setting), since they come from
// server rules; answers above the size limit setting are refused, so a
// download cannot fill the disk that holds the saves. A download is
// written to a temporary file in the destination's folder and renamed when
// whole. After Release no callback comes.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/LifeToken.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "engine/http/WebRequest.h"

namespace Routines {

// (success, text): the answer's body for a post (none on failure), the
// destination path for a download.
using WebRunnerCallbackType = std::function<void(bool success, std::optional<std::string> text)>;

class RoutineRunner {
public:
    static constexpr double PostTimeoutSeconds = 60.0;
    static constexpr double DownloadTimeoutSeconds = 600.0;
    // Deployment settings: the largest answer accepted, in bytes, and the
    // test-only permission to use plain http (loopback servers).
    static constexpr const char* MaxResponseBytesSetting = "routines.max_response_bytes";
    static constexpr const char* AllowInsecureSetting = "routines.allow_insecure_http";
    static constexpr std::uint64_t DefaultMaxResponseBytes = 16u * 1024u * 1024u;

    // Creates the persistent scene object with that name and its host.
    // Without a playing application there is no host and starts are ignored.
    explicit RoutineRunner(std::string name);
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Destroys the host's object: its routines stop and callbacks of
    // requests in flight never come.
    void Release();
    bool IsReleased() const { return _life.Ended(); }

    // Both do nothing after Release.
    void StartCoroutine(Korv::Routine routine);
    void StopCoroutine(const Korv::Routine& routine);

    // Starts the post routine on the host: the form's text fields,
    // URL-encoded. A null callback is skipped.
    void Post(std::string url, Korv::Http::FormFields form, WebRunnerCallbackType callback);
    // The download routine, not started; the caller runs it.
    Korv::Routine DownloadRoutine(std::string url, std::string destination, WebRunnerCallbackType callback);

    // The scene object carrying the host; null without one or after Release.
    Korv::GameObject* HostObject() const;

private:
    class Host final : public Korv::Component {};

    static Korv::Routine PostRoutine(Korv::LifeWatch alive, std::string url, Korv::Http::FormFields form,
                                     WebRunnerCallbackType callback);
    static Korv::Routine Download(Korv::LifeWatch alive, std::string url, std::string destination,
                                  WebRunnerCallbackType callback);

    std::string _name;
    Korv::WeakRef<Host> _routineRunner;
    // Watched by the routines, which call back only while it lives.
    Korv::LifeToken _life;
};

}  // namespace Routines
