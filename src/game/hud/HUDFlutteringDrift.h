#pragma once
// The features' drift on the HUD's fluttering pictures: the kinds a view
// asks for drifting up inside its rectangle, masked to it.
#include <string>

#include "engine/WeakRef.h"
#include "game/hud/FlutteringImageSystem.h"
#include "ui/FlutteringDrift.h"

namespace Korv {

class HUDFlutteringDrift : public FlutteringDrift {
public:
    static constexpr const char* BoostPicture = "Fluttering/Boost";
    // Sets the features' maker.
    static void Register();
    // The picture of a kind: the boost picture or a currency's; none for a
    // kind without one.
    static FlutteringImageSystem::Template PictureOf(const std::string& kind);

    void Play(const std::string& kind) override;
    void Stop() override;
    bool IsPlaying() const override;
    std::string PlayingKind() const override;
    FlutteringImageSystem* System() const { return _system.Get(); }

private:
    WeakRef<FlutteringImageSystem> _system;
    std::string _kind;
};

}  // namespace Korv
