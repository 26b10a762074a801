#pragma once
// Scenes: named sets of root objects. Scenes are registered by name with a
// builder that creates their objects; loading runs the builder. Loads and
// unloads are asynchronous and additive when asked: a load reports progress
// up to 0.9, holds there while activation is not allowed, and completes in a
// later frame by building the scene (and, for a single load, unloading every
// other scene except the persistent one).
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Event.h"
#include "engine/GameObject.h"

namespace Korv {

class Engine;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    bool IsLoaded() const { return loaded_; }
    // The root objects in sibling order.
    std::vector<GameObject*> RootObjects() const;
    std::size_t RootCount() const { return roots_.size(); }

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Engine;

    std::string name_;
    bool loaded_ = true;
    GameObject::ObjectList roots_;
};

enum class LoadSceneMode { Single, Additive };

// The progress of one asynchronous load or unload.
class AsyncOperation {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    // While false, a load stops at 0.9 and does not build its scene.
    bool AllowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    const std::string& SceneName() const { return sceneName_; }
    // Raised once, on the main thread, in the frame the operation completes.
    Event<AsyncOperation&> CompletedEvent;

private:
    friend class SceneManager;
    enum class Type { Load, Unload };
    Type type_ = Type::Load;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    std::string sceneName_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool allowActivation_ = true;
    int framesLoading_ = 0;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    // The name of the scene that holds persistent objects.
    static constexpr const char* PersistentSceneName = "DontDestroyOnLoad";

    SceneManager(Engine& engine, const std::string& initialSceneName);
    ~SceneManager();

    // Registers (or replaces) what loading the named scene builds. The builder
    // runs with that scene active, so GameObject::Create puts objects in it.
    void RegisterScene(const std::string& name, Builder builder);
    bool IsRegistered(const std::string& name) const;

    // Starts a load; null (with an error) for an unregistered name.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    // Starts an unload; null (with an error) when the scene is not loaded.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    // Loads at once. Meant for between frames (start-up, tests): inside a
    // frame the scenes being replaced may be running code, so the load is
    // queued as LoadSceneAsync instead and null is returned.
    Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

    Scene* ActiveScene() const { return active_; }
    bool SetActiveScene(Scene* scene);
    Scene* GetSceneByName(const std::string& name) const;
    // Loaded scenes in load order, without the persistent scene.
    std::vector<Scene*> LoadedScenes() const;
    Scene* PersistentScene() const { return persistent_.get(); }
    // Loaded scenes and the persistent scene.
    std::vector<Scene*> AllScenes() const;

    // Engine internals: advance pending operations by one frame.
    void Update();
    void DestroyAll();

private:
    Scene* BuildScene(const std::string& name, LoadSceneMode mode);
    void Unload(Scene* scene);

    Engine& engine_;
    std::unordered_map<std::string, Builder> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    std::vector<std::shared_ptr<AsyncOperation>> pending_;
};

}  // namespace Korv
