#pragma once
// The chest sessions' fixture: a first session earns the keys and saves;
// the save is marked as begun in 1.7.0 (its free chest opens without a
// video), the given hours pass in the background, and the session is played
// from the next start.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "core/GameVersion.h"
#include "core/Random.h"
#include "core/services/StorageController.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "game/Game.h"
#include "support/game/GameChainFixture.h"

namespace Korv::Testing {

class ChestSessionFixture : public GameChainTest {
protected:
    ChestSessionFixture() {
        PlayAsShipped();
        Random::SetSeed(54);
    }

    void MakeFixture(std::int64_t silverKeys, std::int64_t goldKeys, double hoursAway) {
        Game* first = Start();
        ASSERT_NE(first, nullptr);
        for (const auto& [currency, amount] : {std::pair{"SilverKey", silverKeys}, std::pair{"GoldKey", goldKeys}})
            first->GameState().EarnCurrencies(Currency(currency, amount), CurrenciesEarnedReason::Unknown,
                                              FlyingCurrenciesData());
        // Sent to the background, the game saves.
        engine->SetPaused(true);
        engine->AdvanceRealTime(hoursAway * 3600.0);
        Relaunch();
        StorageController::GameRoot().Set(Game::FirstVersionStorageKey, KorvGameVersion(1, 7, 0));
        StorageController::Save();
    }

    template <typename P>
    P* Open() {
        for (P* popup : engine->FindActiveComponents<P>())
            if (popup->IsOpen()) return popup;
        return nullptr;
    }
    static std::int64_t Keys(Game* game, const char* currency) {
        return game->GameState().Balance()->GetValue(currency);
    }
};

}  // namespace Korv::Testing
