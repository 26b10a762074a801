/*
 * Keeps a single scene request and hands it to the static Loader from a routine, once no other
 * switch is running. The kept pointer doubles as the busy flag.
 */
#include "game/SceneLoader.h"

#include "core/Log.h"
#include "core/StringFormat.h"
#include "engine/GameObject.h"
#include "game/Loader.h"

namespace Korv {

void SceneLoader::LoadScene(const SceneRequestPtr& data) {
    if (_dataToLoad) {
        Log::Error(Fmt("Requested scene \"{0}\" while already waiting to load \"{1}\".",
                       data ? data->SceneName() : std::string("(data.SceneName is null)"),
                       _dataToLoad->SceneName()));
        return;
    }
    // A null request leaves the slot free, so a later valid one is still accepted.
    if (!data) return;
    _dataToLoad = data;
    // A loader outside a scene (a view under test) only keeps the request.
    if (GetGameObject() != nullptr) _waitRoutine = StartRoutine(WaitRoutine(this));
}

Routine SceneLoader::WaitRoutine(SceneLoader* self) {
    while (Loader::IsLoading()) co_yield nullptr;
    self->OnStartLoading();
    Loader::LoadScene(self->_dataToLoad);
}

}  // namespace Korv
