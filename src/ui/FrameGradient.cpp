/*
 * Looks up the type's preset in the shared collection and passes it to ApplyGradient.
 */
#include "ui/FrameGradient.h"

#include "ui/FrameGradientAssetCollection.h"

namespace Korv {

void FrameGradient::ApplyStyle(FrameGradientType type) {
    if (type == FrameGradientType::None) return;
    // Stored before the lookups, so the getter reports the type even when no preset is found.
    _frameGradientType = type;
    FrameGradientAssetCollection* collection = FrameGradientAssetCollection::Instance();
    if (!collection) return;
    if (auto preset = collection->GetAsset(type)) ApplyGradient(*preset);
}

}  // namespace Korv
