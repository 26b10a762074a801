/*
 * Null-tolerant shortcuts for the chest views: the click sound is skipped when there is no audio
 * manager, and switching a missing object or component does nothing.
 */
#pragma once
// Small helpers the chest views share.
#include "engine/GameObject.h"
#include "ui/audio/AudioManager.h"

namespace Korv::ChestViewParts {

inline void Click() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClip(Clip::ButtonClick, false, 1.0f, 0.0f);
}

inline void SetActive(GameObject* o, bool active) {
    if (o) o->SetActive(active);
}
template <typename T>
void SetActive(T* c, bool active) {
    if (c) c->GetGameObject()->SetActive(active);
}

}  // namespace Korv::ChestViewParts
