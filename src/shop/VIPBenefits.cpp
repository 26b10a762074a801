#include "shop/VIPBenefits.h"

#include "content/assets/ArtLibrary.h"
#include "content/localization/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/KitWidgets.h"

namespace Korv {

using Translation::Localization;

void VIPBenefit::Initialize(bool isVIP) {
    if (GameObject* check = _checkMark.Get()) check->SetActive(isVIP);
}

void VIPBenefits::SetBenefits(std::vector<VIPBenefit*> benefits) {
    _benefits.clear();
    for (VIPBenefit* benefit : benefits) _benefits.emplace_back(benefit);
}

void VIPBenefits::Initialize(bool isVIP) {
    for (const auto& benefit : _benefits)
        if (VIPBenefit* b = benefit.Get()) b->Initialize(isVIP);
}

std::vector<Translation::ILocalizedStringPtr> VIPBenefits::BenefitTexts() {
    return {Localization::Key("vip_benefit.double_speed"), Localization::Key("vip_benefit.chests"),
            Localization::Key("vip_benefit.rewards_without_videos")};
}

VIPBenefits* VIPBenefits::Create(GameObject* parent, Vector2 size, Vector2 position) {
    GameObject* root = Kit::Node("VIPBenefits", parent, size, position);
    auto* benefits = root->AddComponent<VIPBenefits>();
    const ArtLibrary art(ArtLibrary::DefaultDir());
    const auto texts = BenefitTexts();
    const float lineHeight = size.y / static_cast<float>(texts.size());
    std::vector<VIPBenefit*> lines;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const float y = size.y / 2 - lineHeight * (static_cast<float>(i) + 0.5f);
        GameObject* line = Kit::Node("Benefit" + std::to_string(i + 1), root, {size.x, lineHeight}, {0, y});
        auto* benefit = line->AddComponent<VIPBenefit>();
        const float mark = std::min(lineHeight - 8, 48.0f);
        UI::Image* check = Kit::Icon(line, "CheckMark", {mark, mark}, {-size.x / 2 + mark / 2, 0}, art.Get("Quests/CheckMark"));
        check->SetPreserveAspect(true);
        benefit->SetCheckMark(check->GetGameObject());
        Kit::Text(line, "Text", {size.x - mark - 16, lineHeight}, {(mark + 16) / 2, 0}, TextStyleType::BlueDarkDefault,
                  FontSize::Size30, UI::TextAnchor::MiddleLeft, texts[i]);
        lines.push_back(benefit);
    }
    benefits->SetBenefits(std::move(lines));
    benefits->Initialize(false);
    return benefits;
}

}  // namespace Korv
