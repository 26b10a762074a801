#pragma once
// A background gradient that takes its colours from the banner presets.
#include "ui/BackgroundGradient.h"
#include "ui/BannerGradientType.h"

namespace Korv {

class BannerGradient : public BackgroundGradient {
public:
    BannerGradientType GetBannerGradientType() const { return _bannerGradientType; }
    // None does nothing; otherwise the preset of that type (none when the
    // collection lacks it) becomes the gradient.
    void ApplyStyle(BannerGradientType type);
    void ApplyStyle(GradientPtr gradient);

private:
    BannerGradientType _bannerGradientType = BannerGradientType::None;
};

}  // namespace Korv
