/*
 * Shows the level, cash and gold in a strip at the top of the screen. Create builds the objects
 * and stores the label; Initialize then subscribes to the game state, whose balance and level
 * events both lead to Refresh. Refresh rereads all three values each time, and does nothing while
 * the label or the game state is absent.
 */
#include "game/hud/GameHUD.h"

#include "content/localization/Localization.h"
#include "core/StringFormat.h"
#include "economy/Currency.h"
#include "economy/CurrencyType.h"
#include "economy/GameState.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Model.h"
#include "ui/KorvText.h"
#include "ui/TextStyleView.h"

namespace Korv {

using Translation::Localization;

GameHUD* GameHUD::Create(GameObject* canvas) {
    GameObject* root = UI::Controls::CreateUIObject("GameHUD", canvas);
    UI::RectTransform::Of(root)->Stretch();
    auto* hud = root->AddComponent<GameHUD>();

    // A strip along the top edge, the width of the screen.
    GameObject* strip = UI::Controls::CreateUIObject("TopStrip", root, {0, 56});
    UI::RectTransform* stripRect = UI::RectTransform::Of(strip);
    stripRect->SetAnchorMin({0, 1});
    stripRect->SetAnchorMax({1, 1});
    stripRect->SetPivot({0.5f, 1});
    stripRect->SetAnchoredPosition({0, 0});
    // The anchors span the parent's width, so a width of 0 means exactly as wide as the parent,
    // while 56 is the real height.
    stripRect->SetSizeDelta({0, 56});
    auto* back = strip->AddComponent<UI::Image>();
    back->SetSprite(UI::Controls::Resources::Default().panel);
    back->SetType(UI::Image::Type::Sliced);
    back->SetColor(Color(0.12f, 0.22f, 0.35f, 0.78f));
    // Touches on the strip pass through to what lies beneath.
    back->SetRaycastTarget(false);

    GameObject* labelObject = UI::Controls::CreateUIObject("Status", strip, {0, 48});
    UI::RectTransform::Of(labelObject)->Stretch();
    auto* label = labelObject->AddComponent<KorvText>();
    label->SetFontSize(26);
    label->SetAlignment(UI::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    labelObject->AddComponent<TextStyleView>()->SetInitialTextStyle(TextStyleType::WhiteHeaderSh);
    hud->_statusLabel = label;
    return hud;
}

void GameHUD::Initialize(Model& model, IslandsManagerView* islandsManagerView) {
    (void)islandsManagerView;
    Game* game = model.Game();
    // Without a game nothing is subscribed and the label keeps its initial text.
    if (!game) return;
    _gameState = &game->GameState();
    _balanceChanged = _gameState->BalanceChangedEvent.Subscribe(
        [this](const CurrenciesPtr&, const CurrenciesPtr&, const FlyingCurrenciesData&) { Refresh(); });
    _levelUp = _gameState->LevelUpEvent.Subscribe([this](std::int32_t, std::int32_t) { Refresh(); });
    // The events report only changes, so the starting values need this first call.
    Refresh();
}

// The subscriptions stay, so the text keeps up while hidden.
void GameHUD::SetVisiting(bool visiting) { GetGameObject()->SetActive(!visiting); }

void GameHUD::Refresh() {
    KorvText* label = _statusLabel.Get();
    if (!label || !_gameState) return;
    const CurrenciesPtr& balance = _gameState->Balance();
    // A missing balance shows as zero.
    const std::int64_t cash = balance ? balance->GetValue(CurrencyType::Cash) : 0;
    const std::int64_t gold = balance ? balance->GetValue(CurrencyType::Gold) : 0;
    // Words go in as keys and numbers as literals, so only the words are translated. Cash 120 and
    // gold 30 fill {2} and {4}.
    label->SetLocalizedString(Localization::Format(
        "{0}    {1} {2}    {3} {4}",
        {Localization::Format(Localization::Key("hud_level"), {Localization::Literal(Fmt("{0}", _gameState->Level()))}),
         Localization::Key("cash"), Localization::Literal(Fmt("{0}", cash)), Localization::Key("gold"),
         Localization::Literal(Fmt("{0}", gold))}));
}

void GameHUD::OnDestroy() {
    // Both handlers capture this object, so they are dropped before the state pointer is cleared.
    _balanceChanged.Reset();
    _levelUp.Reset();
    _gameState = nullptr;
}

}  // namespace Korv
