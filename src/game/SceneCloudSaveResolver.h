#pragma once
// Carries out the cloud save's conflict decisions in a scene: the last one
// at once when the scene starts, then each new one. Keeping the local save
// (or having no conflict) confirms it and saves; taking the cloud save loads
// it and starts a new session on it. A decision that needs the player, or a
// cloud save of a newer game version, is left to the scene's own resolver:
// here it stays pending.
#include <functional>

#include "backend/ConflictResolver.h"
#include "core/Event.h"
#include "engine/Component.h"

namespace Korv {

class CloudStorage;
class Model;

class SceneCloudSaveResolver : public Component {
public:
    using ConflictSolution = ConflictResolver::ConflictSolution;
    static constexpr const char* LogPrefix = "[SceneCloudSaveResolver] ";

    void Initialize(Model* model);
    Model* GetModel() const { return _model; }

protected:
    void OnDestroy() override;

    virtual void OnConflictAskPlayer() {}
    virtual void OnConflictResultInvalidGameVersion() {}
    virtual void OnPickCloudSuccess(const std::function<void()>& callback);
    virtual void OnPickCloudError(const std::function<void()>& callback);

    // Marks the decision carried out and saves, which signs and pushes the save.
    void Confirm();
    void PickCloud(const std::function<void()>& callback);
    CloudStorage* Storage() const { return _cloudStorage; }

private:
    void OnConflictResolutionComplete(ConflictSolution result);

    Model* _model = nullptr;
    CloudStorage* _cloudStorage = nullptr;
    Subscription _resolutionComplete;
};

}  // namespace Korv
