#pragma once
// A request to load one of the game's scenes.
#include <memory>
#include <string>

namespace Korv {

class SceneRequest {
public:
    explicit SceneRequest(std::string sceneName) : _sceneName(std::move(sceneName)) {}
    virtual ~SceneRequest() = default;
    const std::string& SceneName() const { return _sceneName; }

private:
    std::string _sceneName;
};

using SceneRequestPtr = std::shared_ptr<SceneRequest>;

}  // namespace Korv
