#pragma once
// The chests' landmark drift on the HUD's fluttering pictures: the boost
// picture drifting up behind the landmarks.
#include "chests/LandmarkFluttering.h"
#include "engine/WeakRef.h"

namespace Korv {

class FlutteringImageSystem;

class ChestLandmarkFluttering : public LandmarkFluttering {
public:
    static constexpr const char* BoostPicture = "Fluttering/Boost";
    // Sets the chests' maker.
    static void Register();

    void Play(const std::string& kind) override;
    void Stop() override;
    FlutteringImageSystem* System() const { return _system.Get(); }

private:
    WeakRef<FlutteringImageSystem> _system;
};

}  // namespace Korv
