/*
 * Builds a row of key bars in code and switches it together with the shared strip. AddKeyBars has
 * to run first, since the other methods work on the row and bars it records; InitializeKeyBars
 * then hands each bar the game state. The chosen bar type outlives hiding, while the shown flag
 * decides whether a new choice reaches the screen at once or waits for the next Show.
 */
#include "shop/popup/ShopPopupCurrencyBarsView.h"

#include "content/assets/CurrencySpriteAssetCollection.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/feedback/CurrencyAnimationTarget.h"
#include "ui/KitWidgets.h"
#include "ui/KorvText.h"
#include "ui/popups/PopupSequence.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

std::vector<std::pair<CurrencyType, CurrencyAnimationTarget*>> ShopPopupCurrencyBarsView::AddKeyBars() {
    std::vector<std::pair<CurrencyType, CurrencyAnimationTarget*>> targets;
    constexpr float BarWidth = 130, Gap = 10;
    const float rowWidth = 3 * BarWidth + 2 * Gap;
    // Under the window, centred: the banner fills the room under the top strip.
    GameObject* row = Kit::Node("KeyCurrencies", GetGameObject(), {rowWidth, 46});
    UI::RectTransform::Of(row)->Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 8}, {rowWidth, 46});
    _keysRoot = row;
    CurrencySpriteAssetCollection* sprites =
        CurrencySpriteAssetCollection::IsAvailable() ? CurrencySpriteAssetCollection::Instance() : nullptr;
    // x is a bar's centre measured from the row's centre: the row is 3 * 130 + 2 * 10 = 410 wide,
    // so the bars stand at -140, 0 and 140.
    float x = -rowWidth / 2 + BarWidth / 2;
    for (CurrencyType type : KeyCurrencies) {
        // KeyBar finds a bar by this object name, so the two must be changed together.
        const std::string name = EnumNames<CurrencyType>::Name(type) + "Bar";
        GameObject* frame = Kit::Frame(row, name, {BarWidth, 42}, {x, 0}, FrameGradientType::NormalOuter)->GetGameObject();
        UI::Image* icon = Kit::Icon(frame, name + "Icon", {48, 48}, {-BarWidth / 2 + 18, 0},
                                    sprites ? sprites->GetCurrencySprite(type, CurrencySpriteSize::Medium) : nullptr);
        auto* target = icon->GetGameObject()->AddComponent<CurrencyAnimationTarget>();
        Kit::Label* label = Kit::Text(frame, name + "Value", {BarWidth - 50, 40}, {18, 0}, TextStyleType::NavyDarkDefault, 24);
        auto* view = frame->AddComponent<PopupCurrencyBarsCurrencyBarView>();
        view->Setup(type, label);
        view->SetAnimationTarget(target);
        _keyBars.push_back(view);
        targets.push_back({type, target});
        x += BarWidth + Gap;
    }
    row->SetActive(false);
    return targets;
}

void ShopPopupCurrencyBarsView::InitializeKeyBars(GameState* gameState) {
    for (auto& ref : _keyBars)
        if (auto* bar = ref.Get()) bar->Initialize(gameState);
}

void ShopPopupCurrencyBarsView::Show(std::shared_ptr<PopupSequence> activePopupSequence) {
    PopupCurrencyBarsView::Show();
    _activePopupSequence = std::move(activePopupSequence);
    _shown = true;
    // A type chosen by ShowBar before opening, or left from the last showing, takes effect here.
    ShowKeyBars(_shownBar != ShopCurrencyBarType::Normal);
}

void ShopPopupCurrencyBarsView::ShowBar(ShopCurrencyBarType type) {
    _shownBar = type;
    // While the strip is hidden the type is only remembered, so no key bar appears without the
    // strip.
    if (_shown) ShowKeyBars(type != ShopCurrencyBarType::Normal);
}

void ShopPopupCurrencyBarsView::ShowKeyBars(bool shown) {
    if (GameObject* row = _keysRoot.Get()) row->SetActive(shown);
    for (auto& ref : _keyBars)
        if (auto* bar = ref.Get()) shown ? bar->Show() : bar->Hide();
}

void ShopPopupCurrencyBarsView::Hide() {
    PopupCurrencyBarsView::Hide();
    ShowKeyBars(false);
    _shown = false;
    _activePopupSequence.reset();
}

PopupCurrencyBarsCurrencyBarView* ShopPopupCurrencyBarsView::KeyBar(CurrencyType type) const {
    GameObject* row = _keysRoot.Get();
    // Bars under an inactive row or parent are not handed out, so a caller gets null rather than a
    // bar the player can't see.
    if (!row || !row->ActiveInHierarchy()) return nullptr;
    for (const auto& ref : _keyBars)
        if (auto* bar = ref.Get(); bar && bar->GetGameObject()->Name() == EnumNames<CurrencyType>::Name(type) + "Bar")
            return bar;
    return nullptr;
}

}  // namespace Korv
