/*
 * Prepares a game-backed popup host and gives tests short ways to change and read it. The
 * constructor works in a fixed order: styles and art first, then the VIP sequence object with the
 * chest renderer attached, then a fresh view model that the services are registered in. Tests then
 * change the game through Earn and CloseAll and read the widgets through TextOf and Active, both
 * of which accept null. The popups are destroyed in the destructor, before the members declared
 * here and in the base go.
 */
#pragma once
// The chest views' popup host: the shipped game's services the chest popups,
// the contents popups and the shop's Chests tab take from the view model,
// with the helpers their tests read the views by.
#include <string>

#include "analytics/VideoAds3Manager.h"
#include "buildings/BuildingsManager.h"
#include "buildings/CraneManager.h"
#include "chests/FreeKeysRewarder.h"
#include "chests/TreasureChestManager.h"
#include "chests/TreasureChestRenderer.h"
#include "content/properties/Properties.h"
#include "economy/GameState.h"
#include "game/Game.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "liveops/LiveOpsEventsManager.h"
#include "minigames/PresentsEventManager.h"
#include "support/popups/PopupViewFixture.h"
#include "shop/VIPSequenceManager.h"
#include "ui/KitWidgets.h"
#include "ui/KorvText.h"
#include "ui/UIStyleLibrary.h"
#include "ui/popups/PopupViewModel.h"

namespace Korv::Testing {

class ChestViewTest : public PopupViewTest {
protected:
    ChestViewTest() {
        UIStyleLibrary::AddCollections(*GameObject::Create("Styles"));
        Kit::EnsureArt(GameObject::Create("Art"));
        // The chest's stage comes with the VIP sequence manager, as in the game.
        vipSequence = GameObject::Create("VIPSequence")->AddComponent<VIPSequenceManager>();
        TreasureChestRenderer::AttachTo(*vipSequence);
        *viewModel = PopupViewModel(vipSequence, nullptr, nullptr, hud, nullptr);
        // The assignment above replaces the whole view model, so services are provided only after
        // it; one provided earlier would be overwritten.
        Game& game = *model->Game();
        viewModel->Provide(&game.GameState());
        viewModel->Provide(&game.PopupManager());
        viewModel->Provide(&game.TreasureChestManager());
        viewModel->Provide(&game.BuildingsManager());
        viewModel->Provide(&game.CraneManager());
        viewModel->Provide(&game.Properties());
        viewModel->Provide(&game.PresentsEventManager());
        viewModel->Provide(&game.VideoAds3Manager());
        viewModel->Provide(&game.VIPGameManager());
        viewModel->Provide(&game.GameTuneManager());
        viewModel->Provide(&game.FreeKeysRewarder());
        viewModel->Provide(&game.LiveOpsEventsManager().QueryManager());
    }
    ~ChestViewTest() override { DestroyPopups(); }

    VIPSequenceManager* vipSequence = nullptr;

    Game& TheGame() { return *model->Game(); }
    GameState& State() { return TheGame().GameState(); }
    TreasureChestManager& Chests() { return TheGame().TreasureChestManager(); }
    // Adds to the balance already held, so a test that starts without silver keys, earns 25 and
    // pays 20 is left with 5.
    void Earn(const char* currency, std::int64_t amount) {
        State().EarnCurrencies(Currency(currency, amount), CurrenciesEarnedReason::Unknown, FlyingCurrenciesData());
    }
    void CloseAll() {
        Manager().CloseAllPopups(true);
        Seconds(0.5f);
    }
    void Picture(const std::string& name) { ASSERT_NE(SavePicture(name), nullptr); }
    // A missing widget and a widget without a localized string both give an empty string, so a
    // comparison with real text fails instead of crashing.
    static std::string TextOf(const KorvText* text) {
        return text && text->LocalizedString() ? text->LocalizedString()->Translate() : std::string();
    }
    // Null counts as inactive, so EXPECT_FALSE also passes for a view that was never made. Only
    // the object's own flag is read, so checks on a part whose parent is switched off must ask for
    // the parent.
    static bool Active(const GameObject* o) { return o && o->ActiveSelf(); }
    // Takes components and asks their game object. A GameObject pointer fits both overloads
    // equally well, and the plain function above wins over the template.
    template <typename C>
    static bool Active(const C* c) {
        return c && c->GetGameObject()->ActiveSelf();
    }
};

}  // namespace Korv::Testing
