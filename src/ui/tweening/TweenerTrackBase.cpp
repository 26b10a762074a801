/*
 * Resets a track's value once per run: InitializeTrack does nothing more until ResetTrack clears
 * the flag, which it leaves cleared.
 */
#include "ui/tweening/TweenerTrackBase.h"

namespace Tweening {

TweenerTrackBase::TweenerTrackBase() : _curve(Korv::AnimationCurve::DefaultEaseInOut()) {}

void TweenerTrackBase::InitializeTrack() {
    if (_initialized) return;
    ResetComponentValue();
    _initialized = true;
}

void TweenerTrackBase::ResetTrack() {
    _initialized = false;
    ResetComponentValue();
}

}  // namespace Tweening
