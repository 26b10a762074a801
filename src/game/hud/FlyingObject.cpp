/*
 * Starts a particle effect and, beside it, a routine that repeats a sound.
 */
#include "game/hud/FlyingObject.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/UIPlacement.h"
#include "ui/audio/AudioManager.h"
#include "ui/tweening/TransformTweenerTracks.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

void SpawnedRewardParticles::PlayWithSound() {
    Play();
    StartRoutine(PlingRoutine());
}

Routine SpawnedRewardParticles::PlingRoutine() {
    for (int i = 0; i < 3; ++i) {
        // Without an audio manager the pling is skipped, but the waits still run; each round
        // checks anew.
        if (AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(Clip::RewardPling, false, 1.0f, 0.0f);
        co_yield WaitForSeconds{0.25};
    }
}

}  // namespace Korv
