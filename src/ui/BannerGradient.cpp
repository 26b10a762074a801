/*
 * Looks up the gradient for a banner type and hands it to the base class; the type stays recorded
 * even when no collection exists.
 */
#include "ui/BannerGradient.h"

#include "ui/BannerGradientAssetCollection.h"

namespace Korv {

void BannerGradient::ApplyStyle(BannerGradientType type) {
    if (type == BannerGradientType::None) return;
    _bannerGradientType = type;
    BannerGradientAssetCollection* collection = BannerGradientAssetCollection::Instance();
    ApplyStyle(collection ? collection->GetAsset(type) : nullptr);
}

void BannerGradient::ApplyStyle(GradientPtr gradient) { SetGradient(std::move(gradient)); }

}  // namespace Korv
