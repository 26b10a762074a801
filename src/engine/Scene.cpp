/*
 * Keeps the list of loaded scenes and turns load and unload requests into queued operations, which
 * Update finishes one at a time from the front. A load runs the builder registered under its name
 * while the new scene is active; an unload has the engine tear down the scene's roots before the
 * scene itself is dropped. The persistent scene is held outside the list, so loads and unloads
 * pass it by and DestroyAll alone clears its roots.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "core/Log.h"
#include "core/StringFormat.h"
#include "engine/Engine.h"

namespace Korv {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() = default;

// The vector is a snapshot of borrowed pointers: the scene keeps ownership, and roots added or
// removed later don't show up in it.
std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (const auto& r : roots_) out.push_back(r.get());
    return out;
}

// The first scene starts empty and active; no builder runs for it, even if one is registered under
// its name later.
SceneManager::SceneManager(Engine& engine, const std::string& initialSceneName)
    : engine_(engine), persistent_(std::make_unique<Scene>(PersistentSceneName)) {
    scenes_.push_back(std::make_unique<Scene>(initialSceneName));
    active_ = scenes_.back().get();
}

SceneManager::~SceneManager() = default;

// The builder is looked up when the scene is built, so replacing it while a load is queued changes
// what that load creates.
void SceneManager::RegisterScene(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) const { return builders_.count(name) != 0; }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        Log::Error(Fmt("Scene '{0}' cannot be loaded: it is not registered.", name));
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->type_ = AsyncOperation::Type::Load;
    op->mode_ = mode;
    op->sceneName_ = name;
    pending_.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    if (!GetSceneByName(name)) {
        Log::Error(Fmt("Scene '{0}' cannot be unloaded: it is not loaded.", name));
        return nullptr;
    }
    if (scenes_.size() == 1) {
        Log::Error(Fmt("Scene '{0}' cannot be unloaded: it is the last loaded scene.", name));
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->type_ = AsyncOperation::Type::Unload;
    op->sceneName_ = name;
    pending_.push_back(op);
    return op;
}

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        Log::Error(Fmt("Scene '{0}' cannot be loaded: it is not registered.", name));
        return nullptr;
    }
    if (engine_.InFrame()) {
        LoadSceneAsync(name, mode);
        return nullptr;
    }
    return BuildScene(name, mode);
}

// Takes scenes from the loaded list only, so null and the persistent scene are refused and the
// active scene stays as it was.
bool SceneManager::SetActiveScene(Scene* scene) {
    for (auto& s : scenes_)
        if (s.get() == scene) {
            active_ = scene;
            return true;
        }
    return false;
}

// If additive loads put the same name in the list twice, the one loaded first is found.
Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (const auto& s : scenes_)
        if (s->name_ == name) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> out;
    for (const auto& s : scenes_) out.push_back(s.get());
    return out;
}

std::vector<Scene*> SceneManager::AllScenes() const {
    auto out = LoadedScenes();
    out.push_back(persistent_.get());
    return out;
}

void SceneManager::Update() {
    // One operation at a time, in request order: a load held before
    // activation holds the ones behind it too.
    if (pending_.empty()) return;
    // Holds its own reference, so the operation outlives its removal from the queue and lasts
    // until the event has fired.
    auto op = pending_.front();
    if (op->type_ == AsyncOperation::Type::Load) {
        op->progress_ = 0.9f;
        ++op->framesLoading_;
        if (!op->allowActivation_) return;
        BuildScene(op->sceneName_, op->mode_);
    } else if (Scene* scene = GetSceneByName(op->sceneName_)) {
        // Counted again here because earlier operations may have changed the number since the
        // request. With two scenes loaded, unload requests for both are accepted; the first leaves
        // one scene, so the second unloads nothing yet still completes.
        if (scenes_.size() > 1) Unload(scene);
    }
    op->progress_ = 1.0f;
    op->done_ = true;
    // Leaves the queue before the event fires, so a handler that requests another load finds this
    // one finished and gone.
    pending_.erase(pending_.begin());
    op->CompletedEvent.Fire(*op);
}

Scene* SceneManager::BuildScene(const std::string& name, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        while (!scenes_.empty()) Unload(scenes_.front().get());
    }
    scenes_.push_back(std::make_unique<Scene>(name));
    Scene* scene = scenes_.back().get();
    // Null after a single load, since unloading the last scene clears the active one; the new
    // scene then stays active.
    Scene* previous = active_;
    active_ = scene;
    if (auto it = builders_.find(name); it != builders_.end() && it->second) it->second(*scene);
    // An additive load leaves the active scene as it was.
    if (mode == LoadSceneMode::Additive && previous && SetActiveScene(previous)) active_ = previous;
    return scene;
}

void SceneManager::Unload(Scene* scene) {
    // Weak references, because tearing down one root may change the root list or destroy another
    // root; those already gone read as null and are skipped.
    std::vector<WeakRef<GameObject>> roots;
    for (auto& r : scene->roots_) roots.emplace_back(r.get());
    for (auto& r : roots)
        if (GameObject* o = r.Get()) engine_.TearDown(o);
    scene->loaded_ = false;
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [scene](const auto& s) { return s.get() == scene; });
    if (it == scenes_.end()) return;
    // Taken out of the list first, so the scene object is freed only on return, after the active
    // pointer has moved off it.
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes_.erase(it);
    if (active_ == scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

// Queued operations are dropped without being marked done or raising their event.
void SceneManager::DestroyAll() {
    pending_.clear();
    while (!scenes_.empty()) Unload(scenes_.front().get());
    std::vector<WeakRef<GameObject>> roots;
    for (auto& r : persistent_->roots_) roots.emplace_back(r.get());
    for (auto& r : roots)
        if (GameObject* o = r.Get()) engine_.TearDown(o);
    active_ = nullptr;
}

}  // namespace Korv
