// The speed-up popup on the headless popup host: the time left and the gold
// price of a running process, the optional red button, and closing itself
// once the process has ended.
#include <gtest/gtest.h>

#include <memory>

#include "core/services/Timing.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "economy/types/CurrenciesSpentReason.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/Multipliers.h"
#include "economy/SpeedupPopup.h"
#include "economy/SpeedupPopupRequest.h"
#include "economy/UpspeedableProcessBase.h"
#include "island/BuildingProperties.h"
#include "content/assets/UISpriteAssetCollection.h"
#include "content/properties/Properties.h"
#include "engine/audio/Audio.h"
#include "game/Game.h"
#include "support/tweening/AudioTestSupport.h"
#include "ui/audio/AudioManager.h"
#include "ui/popups/GenericPopupImage.h"
#include "support/popups/PopupViewFixture.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"

namespace Korv {
namespace {

using Translation::Localization;

// Runs real speed-up processes on the model game's clock and shows their popup through the popup
// manager, so paying, ending and closing go through the same path as in play.
class SpeedupPopupTest : public Testing::PopupViewTest {
protected:

    // The duration is in seconds. The price and the payment come from the shared multipliers and
    // the game state, so a test has to earn the gold before it can pay.
    std::shared_ptr<NormalUpspeedableProcess> Process(double seconds) {
        return std::make_shared<NormalUpspeedableProcess>(model->Game()->Timing(), multipliers,
                                                          model->Game()->GameState(), seconds,
                                                          CurrenciesSpentReason::Unknown);
    }
    // Waits for the opening and returns null if the popup isn't open by then, so callers assert
    // the result before using it. The pointer belongs to the view.
    SpeedupPopup* Show(const std::shared_ptr<SpeedupPopupRequest>& request) {
        Manager().RequestSinglePopup(request);
        Seconds(0.3f);
        auto* popup = view->GetPopup<SpeedupPopup>();
        return popup && popup->IsOpen() ? popup : nullptr;
    }
    // The smallest request that can be shown: texts, but no cancel button and no icon. Tests add
    // those when they need them.
    std::shared_ptr<SpeedupPopupRequest> Request(const std::shared_ptr<NormalUpspeedableProcess>& process) {
        auto request = std::make_shared<SpeedupPopupRequest>(process, "building_construction");
        request->SetTexts("constructing_verb", "constructing_verb");
        return request;
    }

    // Lives in the fixture so that it outlasts the processes a test creates with it.
    Multipliers multipliers;
};

// The building under construction with its crane, as a tap on it asks
// (its picture in the game is the scene chain's test).
class SpeedupPopupIconTest : public SpeedupPopupTest {
protected:
    static void SetUpTestSuite() {
        // The dummy driver lets audio start on a machine without a sound device. The final 0 keeps
        // a driver already chosen in the environment. It has to be set before the audio is
        // initialized.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        Audio::Initialize();
    }
    static void TearDownTestSuite() { Audio::Shutdown(); }

    std::shared_ptr<SpeedupPopupRequest> BuildingRequest(const std::shared_ptr<NormalUpspeedableProcess>& process) {
        auto request = Request(process);
        kind = model->Game()->Properties().Fixed<Slots::AllResidentialBuildings>().front();
        UISpriteAssetCollection* sprites = UISpriteAssetCollection::Instance();
        // Without a sprite collection the crane picture is null and the request is built without
        // it.
        crane = sprites ? sprites->GetAsset(UISpriteType::Crane) : nullptr;
        // The null action makes this cancel button one that runs nothing of its own.
        request->SetCancelButton("wait", "", nullptr).SetIcon(kind, crane, true, true);
        return request;
    }
    // The speed-up clip sounds for 30 s, so every start is still counted.
    int SpeedupSounds() {
        // The silent playback and its manager are created on the first call, so a test has to call
        // this once before the click whose sound it wants to count.
        if (!playback) {
            playback = Testing::MakeSilentPlayback({{Clip::Speedup, 30.0f}});
            GameObject::Create("AudioManager")->AddComponent<AudioManager>()->Initialize(&audioSettings);
        }
        return playback->SfxAudioSource()->ActiveOneShots();
    }

    // The building and the crane picture are kept here so that they stay alive while the popup
    // shows them.
    std::shared_ptr<const BuildingProperties> kind;
    SpritePtr crane;
    AudioPlaybackEngine* playback = nullptr;
    Testing::FakeAudioSettings audioSettings;
};

TEST_F(SpeedupPopupTest, NinetyMinutesShowTheirTimeAndGoldPrice) {
    auto process = Process(90 * 60);
    SpeedupPopup* popup = Show(Request(process));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->AnalyticsScreenName(), "speedup_building_construction");
    // The price is taken from the process, not written as a number, so a change in the balancing
    // doesn't break the test.
    const std::int64_t gold = process->UpspeedCost().Value;
    EXPECT_GT(gold, 0);
    EXPECT_EQ(popup->TimerLabel()->GetText(), Localization::TimeSpan(TimeSpan::FromMinutes(90), true)->Translate());
    EXPECT_EQ(popup->BodyLabel()->GetText(), "Finish it now for " + std::to_string(gold) + " gold?");
    // Without SetCancelButton there is no red button.
    EXPECT_FALSE(popup->RedButton()->GetGameObject()->ActiveSelf());
}

TEST_F(SpeedupPopupTest, TheTimeLeftIsShownInWholeSecondsWithoutAZeroSecondPart) {
    // 59.6 seconds round to 60, which reads as one minute with no zero seconds behind it. Cutting
    // off the fraction would show 59 seconds instead.
    EXPECT_EQ(SpeedupPopup::TimeLeftText(59.6)->Translate(),
              Localization::TimeSpan(TimeSpan::FromMinutes(1), true)->Translate());
    EXPECT_EQ(SpeedupPopup::TimeLeftText(59.6)->Translate(), "1m");
    // A process that has overrun its end shows the same text as one with nothing left, never a
    // negative time.
    EXPECT_EQ(SpeedupPopup::TimeLeftText(-3)->Translate(), SpeedupPopup::TimeLeftText(0)->Translate());
}

TEST_F(SpeedupPopupTest, APopupClosesOnceItsProcessHasEnded) {
    auto process = Process(3600);
    SpeedupPopup* popup = Show(Request(process));
    ASSERT_NE(popup, nullptr);
    // Paid: the process ends and the update after the payment closes the popup.
    model->Game()->GameState().EarnCurrencies(Currency::GoldCurrency(process->UpspeedCost().Value),
                                              CurrenciesEarnedReason::Unknown, FlyingCurrenciesData());
    // Fires the button's own click event, so the wiring from button to payment is tested too.
    popup->SpeedupButton()->OnClick.Fire();
    Seconds(0.5f);
    EXPECT_FALSE(process->IsRunning());
    EXPECT_FALSE(popup->IsOpen());
    // A request whose process ended before its turn is not shown.
    EXPECT_FALSE(Request(process)->IsValid());
}

TEST_F(SpeedupPopupTest, TheStopActionRunsOnceAfterClosing) {
    auto process = Process(3600);
    int stops = 0;
    bool closedFirst = false;
    auto request = Request(process);
    SpeedupPopup* popup = nullptr;
    // The action notes whether the manager has already let go of the request when it runs. It
    // captures by reference: a copy of the request inside its own action would keep the request
    // alive forever.
    request->SetCancelButton("stop", "", [&] {
        ++stops;
        closedFirst = !Manager().IsPopupRequested(request);
    });
    popup = Show(request);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->RedButton()->GetGameObject()->ActiveSelf());
    // The second click comes before the popup has finished closing and must not queue the action
    // again.
    popup->OnCancelClicked();
    popup->OnCancelClicked();
    // The action waits for the close, so the counts are read only after time has passed.
    Seconds(0.5f);
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(closedFirst);
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(SpeedupPopupIconTest, WithoutIconSettingsTheIconAreaHides) {
    // This request never calls SetIcon, so the icon root has to be switched off rather than left
    // as an empty frame.
    SpeedupPopup* popup = Show(Request(Process(3600)));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IconArea()->IconRoot()->ActiveSelf());
}

TEST_F(SpeedupPopupIconTest, TheSpeedupSoundPlaysOnceAfterAPaidSpeedupOnly) {
    auto process = Process(3600);
    SpeedupPopup* popup = Show(BuildingRequest(process));
    ASSERT_NE(popup, nullptr);
    // This call also sets up the silent playback, so it has to stay ahead of the first click.
    ASSERT_EQ(SpeedupSounds(), 0);
    // Without the gold nothing is paid and nothing sounds.
    GameState& state = model->Game()->GameState();
    // Spends the whole gold balance, whatever the new game started with, so the next click can't
    // be paid.
    state.SpendCurrencies(Currency::GoldCurrency(state.Balance()->GetValue("Gold")), CurrenciesSpentReason::Unknown);
    popup->SpeedupButton()->OnClick.Fire();
    Seconds(0.2f);
    EXPECT_EQ(SpeedupSounds(), 0) << "an unpaid speed-up is silent";
    EXPECT_TRUE(process->IsRunning());

    // Earns exactly the current price, which shows that a balance equal to the cost is enough.
    state.EarnCurrencies(Currency::GoldCurrency(process->UpspeedCost().Value), CurrenciesEarnedReason::Unknown,
                         FlyingCurrenciesData());
    // The same popup takes this second click, so a failed payment must leave it usable.
    popup->SpeedupButton()->OnClick.Fire();
    Seconds(0.2f);
    EXPECT_FALSE(process->IsRunning());
    EXPECT_EQ(SpeedupSounds(), 1) << "one sound for one paid speed-up";
}

}  // namespace
}  // namespace Korv
