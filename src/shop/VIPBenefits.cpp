/*
 * Builds the list of VIP benefits and switches its check marks. Create lays out one line per text,
 * pairs it with the icon art of the same index, and hands the finished lines to SetBenefits. From
 * then on Initialize is the way to change the VIP state, passing it down to each line that still
 * exists. Texts and icons stay the same either way.
 */
#include "shop/VIPBenefits.h"

#include "content/assets/ArtLibrary.h"
#include "content/localization/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/KitWidgets.h"
#include "ui/RightToLeftMirror.h"

namespace Korv {

using Translation::Localization;

// Touches the check mark alone, so the icon stays visible for players without VIP. A line whose
// mark is unset or already destroyed is skipped.
void VIPBenefit::Initialize(bool isVIP) {
    if (GameObject* check = _checkMark.Get()) check->SetActive(isVIP);
}

// Replaces the former list rather than adding to it. The lines are held weakly, since their game
// objects own them.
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

// Create indexes this list by the position of the text, so it needs at least as many entries as
// BenefitTexts, in the same order.
std::vector<std::string> VIPBenefits::BenefitIconArt() {
    return {"Icons/FastForward", "UI/SilverChest", "UI/VideoSmallest"};
}

VIPBenefits* VIPBenefits::Create(GameObject* parent, Vector2 size, Vector2 position) {
    GameObject* root = Kit::Node("VIPBenefits", parent, size, position);
    auto* benefits = root->AddComponent<VIPBenefits>();
    const ArtLibrary art(ArtLibrary::DefaultDir());
    const auto texts = BenefitTexts();
    const float lineHeight = size.y / static_cast<float>(texts.size());
    std::vector<VIPBenefit*> lines;
    // With a size of 660 x 150 and three texts, each line is 50 high and the centers fall at y =
    // 50, 0 and -50.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const float y = size.y / 2 - lineHeight * (static_cast<float>(i) + 0.5f);
        GameObject* line = Kit::Node("Benefit" + std::to_string(i + 1), root, {size.x, lineHeight}, {0, y});
        auto* benefit = line->AddComponent<VIPBenefit>();
        const float iconSize = std::min(lineHeight - 6, 48.0f);
        const Vector2 iconAt{-size.x / 2 + iconSize / 2, 0};
        // Copied, because the vector is a temporary and a reference into it would dangle after
        // this statement.
        const std::string iconArt = BenefitIconArt()[i];
        UI::Image* icon = Kit::Icon(line, "Icon", {iconSize, iconSize}, iconAt, art.Get(iconArt));
        icon->SetPreserveAspect(true);
        benefit->SetIcon(icon->GetGameObject());
        // The check mark sits on the icon's lower right corner.
        const float mark = iconSize * 0.6f;
        UI::Image* check = Kit::Icon(line, "CheckMark", {mark, mark},
                                     {iconAt.x + iconSize / 2 - mark / 4, -iconSize / 2 + mark / 3},
                                     art.Get("Quests/CheckMark"));
        check->SetPreserveAspect(true);
        benefit->SetCheckMark(check->GetGameObject());
        // The text starts 24 units after the icon: at width 660 and icon size 44 the icon ends at
        // -286, and the 592 wide text centered at 34 begins at -262.
        Kit::Text(line, "Text", {size.x - iconSize - 24, lineHeight}, {(iconSize + 24) / 2, 0},
                  TextStyleType::BlueDarkDefault, FontSize::Size30, UI::TextAnchor::MiddleLeft, texts[i]);
        // Right to left, the icon stands at the line's right, before its text.
        RightToLeftMirror::OfChildren(line);
        lines.push_back(benefit);
    }
    benefits->SetBenefits(std::move(lines));
    // The marks start hidden until the owner passes the real state.
    benefits->Initialize(false);
    return benefits;
}

}  // namespace Korv
