// The widgets over buildings, built from the game's templates: the profit
// icon's multiplier and green or red coin, the multi-tap amount, the level
// label's colours and styles, the opening banner removed while hidden, the
// progress bar's look and its once-a-second text; and the particle loop.
#include <gtest/gtest.h>

#include "buildings/BuildingIcons.h"
#include "buildings/BuildingParticles.h"
#include "buildings/BuildingViewTemplates.h"
#include "buildings/FullProfitCollectBehaviour.h"
#include "buildings/MultiTapProfitCollectBehaviour.h"
#include "content/assets/ArtLibrary.h"
#include "core/Log.h"
#include "core/services/Timing.h"
#include "engine/input/Collider2D.h"
#include "economy/UpspeedableProcessBase.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "island/OverlayManager.h"
#include "shop/types/VIPGameManager.h"
#include "support/shop/VIPTestSupport.h"
#include "ui/KorvText.h"
#include "ui/LocalizedText.h"
#include "support/economy/EconomyTestSupport.h"

namespace Korv {
namespace {

using Testing::CurrenciesOf;

// Seconds of game time in frames of dt.
class IconsEngineTest : public Testing::EconomyTest {
protected:
    // Rounds up to whole frames. The small allowance absorbs the error of adding dt again and
    // again: without it, a sum that ends just below s would run one frame too many. Seconds(2.5,
    // 0.1) is meant to be 25 frames, not 26.
    void Seconds(double s, double dt) {
        for (double t = 0; t < s - 1e-9; t += dt) engine->Advance(dt);
    }
};

// Hangs overlays over one stand-alone building, using the templates the game itself builds from
// its art, so the tests exercise the real designs.
class BuildingIconsTest : public IconsEngineTest {
protected:
    // The body can ask for templates because art and overlays are initialised before it runs. The
    // linked building gets a collider of a known size before an overlay is created on it.
    BuildingIconsTest() : art(ArtLibrary::DefaultDir(), 1.0f), overlays(OverlayManager::CreateCanvas(nullptr)) {
        linked = GameObject::Create("Building");
        linked->AddComponent<BoxCollider2D>()->SetSize({100, 50});
        for (auto& entry : BuildingViewTemplates::IconTemplates(art)) icons[entry->Key()] = entry->Value();
        // Each pass overwrites bars, so the last overlay template is the one the progress bar
        // tests use.
        for (auto& entry : BuildingViewTemplates::OverlayTemplates(art)) bars = entry->Value();
    }
    template <typename T>
    T* Make(GridTileIconType type) {
        // at() throws for a type without a template, where operator[] would quietly add an empty
        // one and hide the missing entry.
        return overlays->CreateOverlay<T>(linked, icons.at(type));
    }

    ArtLibrary art;
    OverlayManager* overlays;
    GameObject* linked = nullptr;
    std::map<GridTileIconType, OverlayTemplate> icons;
    OverlayTemplate bars;
    Timing timing{StorageDictionary()};
};

TEST_F(BuildingIconsTest, TheProfitIconShowsItsMultiplierAndAGreenCoinWhenFull) {
    auto* icon = Make<ProfitGridTileIcon>(GridTileIconType::Profit);
    ASSERT_NE(icon, nullptr);
    // The last argument says whether the profit is full, and it alone picks the coin: red for
    // false, green for true.
    FullProfitCollectBehaviour notFull(CurrenciesOf({{"Cash", 10}}), CurrenciesEarnedReason::Unknown, false);
    int clicks = 0;
    icon->Initialize(&notFull, CurrencyType::Cash, [&] { ++clicks; });
    const auto& d = icon->Design();
    // A multiplier of 1 is not worth showing: its root is off and the icon takes the small size.
    // With 2 the root comes on, the text reads x2 and the size changes to the large one.
    EXPECT_FALSE(d.multiplierRoot->ActiveSelf()) << "multiplier 1";
    EXPECT_EQ(d.root->SizeDelta(), d.smallSize);
    EXPECT_EQ(d.icon->GetSprite(), icon->GetCurrencyIcon(CurrencyType::Cash, false)) << "red while filling";
    // Makes the sprite checks meaningful: if both coins were the same picture, the red and the
    // green expectation would both pass whatever the icon chose.
    EXPECT_NE(icon->GetCurrencyIcon(CurrencyType::Cash, true), icon->GetCurrencyIcon(CurrencyType::Cash, false));

    // The value is set before the event is raised, because the icon refreshes from the behaviour
    // when it hears the event.
    notFull.SetProfitMultiplier(2);
    notFull.FireCollectTimesRemainingChangedEvent();
    EXPECT_TRUE(d.multiplierRoot->ActiveSelf());
    EXPECT_EQ(d.multiplierText->GetText(), "x2") << "Xtimes with 2";
    EXPECT_EQ(d.root->SizeDelta(), d.largeSize);

    FullProfitCollectBehaviour full(CurrenciesOf({{"Cash", 10}}), CurrenciesEarnedReason::Unknown, true);
    // The same icon is set up a second time with another behaviour. The click below must count
    // once, so the callback of the first setup may not still be attached.
    icon->Initialize(&full, CurrencyType::Cash, [&] { ++clicks; });
    EXPECT_EQ(d.icon->GetSprite(), icon->GetCurrencyIcon(CurrencyType::Cash, true)) << "green when full";
    icon->OnClicked();
    EXPECT_EQ(clicks, 1);

    // The capture has to exist before the call that logs. A currency without an icon gives null
    // and a warning rather than a failure.
    LogCapture log;
    EXPECT_EQ(icon->GetCurrencyIcon(CurrencyType::Token, true), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Could not find icon for currency type 'Token'"));
}

TEST_F(BuildingIconsTest, AnEmptyMultiTapAmountHidesTheNumberButKeepsTheCoin) {
    auto* icon = Make<MultiTapCollectGridTileIcon>(GridTileIconType::MultiTapCollect);
    ASSERT_NE(icon, nullptr);
    MultiTapProfitCollectBehaviour behaviour(CurrenciesOf({{"Cash", 30}}), CurrenciesEarnedReason::Unknown, 3);
    std::vector<std::string> calls;
    // The callbacks record their order in calls. The one for dragging is null on purpose, to show
    // that an icon can do without it.
    icon->Initialize([&] { calls.push_back("tap"); }, [&](Vector2) { calls.push_back("down"); },
                     [&] { calls.push_back("up"); }, nullptr, &behaviour);
    EXPECT_TRUE(icon->Design().amountText->GetGameObject()->ActiveSelf());
    EXPECT_EQ(icon->Design().amountText->GetText(), "30");
    // The remaining profit is emptied first and the event raised after, since the icon rereads the
    // amount on the event. Number and coin sit on separate objects, so one can be hidden while the
    // other stays.
    behaviour.SetRemainingProfit(std::make_shared<Currencies>());
    behaviour.FireCollectedEvent();
    EXPECT_FALSE(icon->Design().amountText->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(icon->Design().currencyIcon->GetGameObject()->ActiveSelf());

    UI::PointerEventData data;
    icon->OnPointerDown(data);
    icon->OnDrag(data);  // no drag callback: skipped
    icon->OnPointerUp(data);
    icon->OnClicked();
    // Down, up and tap arrive once each and in the order they were sent; the drag between them
    // leaves no entry.
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "up", "tap"}));
}

TEST_F(BuildingIconsTest, LevelLabelsTakeTheirColourAndStyleFromTheLevel) {
    auto* icon = Make<LevelGridTileIcon>(GridTileIconType::Level);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->ShowWhileTilesHidden());
    // A level with the index into LabelColors and the text style expected for it.
    struct Row {
        int level;
        int colour;
        TextStyleType style;
    };
    // The colour index is the level held to the range 0 to 10, so -1 uses 0 and 11 uses 10. The
    // rows 3 and 4 sit on either side of the change from red to orange. Naming Row in the first
    // element is what gives the list its type.
    for (Row r : {Row{-1, 0, TextStyleType::RedShSt}, {3, 3, TextStyleType::RedShSt}, {4, 4, TextStyleType::OrangeShSt},
                  {7, 7, TextStyleType::GreenShSt}, {11, 10, TextStyleType::GreenShSt}}) {
        icon->Initialize(r.level);
        EXPECT_EQ(icon->LabelView()->Balloon()->GetColor(), LevelLabelView::LabelColors[r.colour]) << r.level;
        EXPECT_EQ(icon->LabelView()->LabelStyle(), r.style) << r.level;
        // The text shows the level as given: the limits on the colour do not apply, so the labels
        // read -1 and 11.
        EXPECT_EQ(icon->LabelView()->Label()->GetText(), std::to_string(r.level));
    }
}

TEST_F(BuildingIconsTest, ABannerRemovedWhileHiddenGoesAtOnceAndOtherwiseOpensFirst) {
    auto* hidden = Make<OpeningBannerGridTileIcon>(GridTileIconType::OpeningBanner);
    ASSERT_NE(hidden, nullptr);
    // Hidden before Remove is called, because Remove chooses its way by whether the banner can be
    // seen.
    hidden->GetGameObject()->SetActive(false);
    hidden->Remove();
    EXPECT_TRUE(hidden->GetGameObject()->IsDestroyRequested()) << "no grand opening unseen";

    auto* shown = Make<OpeningBannerGridTileIcon>(GridTileIconType::OpeningBanner);
    // The raw pointer must not be used once the banner is gone. The weak reference can still be
    // asked afterwards and turns false when its object is destroyed.
    WeakRef<OpeningBannerGridTileIcon> alive = shown;
    shown->Remove();
    EXPECT_TRUE(shown->IsOpening());
    EXPECT_FALSE(shown->GetGameObject()->IsDestroyRequested());
    EXPECT_FALSE(shown->Design().raycastTarget->RaycastTarget()) << "no more taps on a cut ribbon";
    // A hundred frames, which only sets an upper limit: the opening must have ended and removed
    // the banner within 5 seconds.
    Seconds(5, 0.05);
    EXPECT_FALSE(alive) << "gone once the opening has played";
}

TEST_F(BuildingIconsTest, TheProgressBarFillsEveryFrameAndWritesItsTimeOncePerSecond) {
    auto* bar = overlays->CreateOverlay<ProgressOverlay>(linked, bars);
    ASSERT_NE(bar, nullptr);
    VIPGameManager vip{StorageDictionary()};
    // The process lasts 100 seconds, so the 2.5 seconds played below bring it to about 0.025.
    auto process = std::make_shared<NormalUpspeedableProcess>(timing, Multipliers(), State(), 100.0,
                                                              CurrenciesSpentReason::SpeedupBuild);
    // The last argument is the height of the bar over its building; it reappears as the y position
    // of the bar's root.
    bar->Initialize(process, &vip, 36);
    EXPECT_FALSE(bar->Design().vipFastForwardIcon->ActiveSelf()) << "a normal process never looks VIP";
    EXPECT_EQ(bar->Design().filler->GetSprite(), bar->Design().nonVipFillSprite);
    EXPECT_EQ(bar->Design().barRoot->AnchoredPosition().y, 36);
    // Counted after Initialize, so text written during setup does not enter the difference.
    const int before = bar->TimerTextUpdates();
    Seconds(2.5, 0.1);
    EXPECT_NEAR(bar->Design().progress->FillAmount(), process->CompletionPercentage(), 1e-6);
    // Guards the comparison above, which would also hold if the process and the bar had both
    // stayed at zero.
    EXPECT_GT(bar->Design().progress->FillAmount(), 0.02f);
    // The text is written when the whole second changes. A span of 2.5 seconds crosses two or
    // three such changes, depending on where within a second it begins, hence the two bounds.
    EXPECT_LE(bar->TimerTextUpdates() - before, 3) << "25 frames, at most three new seconds";
    EXPECT_GE(bar->TimerTextUpdates() - before, 2);
}

TEST_F(BuildingIconsTest, AVIPProcessLooksVIPOnlyWhileThePlayerIsAndFollowsTheChange) {
    Testing::VIPState state;
    VIPGameManager& vip = state.Manager();
    state.SetSubscribed(true);
    // Leaves out the height, which has a default. Both bars get the same manager, so a difference
    // in their looks can come only from the kind of process.
    auto make = [&](std::shared_ptr<UpspeedableProcessBase> process) {
        auto* bar = overlays->CreateOverlay<ProgressOverlay>(linked, bars);
        bar->Initialize(std::move(process), &vip);
        return bar;
    };
    auto* vipBar = make(std::make_shared<VIPUpspeedableProcess>(timing, Multipliers(), State(), 100.0,
                                                                CurrenciesSpentReason::SpeedupBuild));
    auto* normalBar = make(std::make_shared<NormalUpspeedableProcess>(timing, Multipliers(), State(), 100.0,
                                                                      CurrenciesSpentReason::SpeedupBuild));
    // Needed by look below: with one sprite for both states, its fill test would be true for every
    // bar.
    ASSERT_NE(vipBar->Design().vipFillSprite, vipBar->Design().nonVipFillSprite);
    // Returns whether the bar looks VIP and checks on the way that the icon and the fill agree, so
    // one call covers both parts.
    auto look = [](ProgressOverlay* bar) {
        const bool icon = bar->Design().vipFastForwardIcon->ActiveSelf();
        const bool fill = bar->Design().filler->GetSprite() == bar->Design().vipFillSprite;
        EXPECT_EQ(icon, fill) << "the icon and the fill go together";
        return icon;
    };
    EXPECT_TRUE(look(vipBar)) << "a VIP process of a VIP player";
    EXPECT_FALSE(look(normalBar)) << "a normal process never looks VIP";
    // No bar is set up again and no frame runs before the next check, so the bar must follow the
    // change of subscription itself.
    state.SetSubscribed(false);
    EXPECT_FALSE(look(vipBar)) << "the VIP time ended";
    EXPECT_EQ(vipBar->Design().filler->GetSprite(), vipBar->Design().nonVipFillSprite);
    state.SetSubscribed(true);
    EXPECT_TRUE(look(vipBar));
    EXPECT_FALSE(look(normalBar));
}

// ---- particles ----

class BuildingParticlesTest : public IconsEngineTest {
protected:
    // The systems do not play on their own, so whatever plays was started by a burst. Without
    // effects the component gets no systems at all, which the tests of late creation and of bare
    // events need.
    BuildingParticles* Make(bool withEffects) {
        GameObject* o = GameObject::Create("Particles");
        auto* p = o->AddComponent<BuildingParticles>();
        if (withEffects) {
            auto* back = GameObject::Create("Back", o)->AddComponent<ParticleSystem>();
            auto* front = GameObject::Create("Front", o)->AddComponent<ParticleSystem>();
            back->main.playOnAwake = front->main.playOnAwake = false;
            p->SetParticles(back, front);
        }
        played = 0;
        subscription = p->PlayedEvent.Subscribe([this] { ++played; });
        return p;
    }
    int played = 0;
    // Kept as a member so that the counter stays connected after Make has returned.
    Subscription subscription;
};

// Each Play call passes the same number twice, so the expected counts do not depend on which of
// the two a wait uses.
TEST_F(BuildingParticlesTest, ALoopWaitsFirstAndKeepsTheWaitsItStartedWith) {
    BuildingParticles* p = Make(true);
    p->Play(2, 2);
    // Called while the loop is running: the new waits are stored, but the loop is not restarted.
    p->Play(10, 10);
    EXPECT_TRUE(p->IsLooping());
    Seconds(1.9, 0.1);
    EXPECT_EQ(played, 0) << "the first burst after the first wait";
    // Brings the total to 4.1 seconds, with bursts at 2 and 4. Waits of 10 seconds would have
    // given none.
    Seconds(2.2, 0.1);
    EXPECT_EQ(played, 2) << "still every 2 s: the running loop kept its waits";
    // Off and on again: the stored waits of the second call take over.
    p->GetGameObject()->SetActive(false);
    // Deactivating ends the routine but not the wish to loop, which is what lets the loop start
    // again by itself on activation.
    EXPECT_FALSE(p->IsRoutineRunning());
    EXPECT_TRUE(p->IsLooping());
    p->GetGameObject()->SetActive(true);
    // The new routine begins with a full wait of 10 seconds. The old waits would have given two
    // more bursts in these 5 seconds.
    Seconds(5, 0.1);
    EXPECT_EQ(played, 2);
    // Now 10.2 seconds after activation, so exactly one new burst has come.
    Seconds(5.2, 0.1);
    EXPECT_EQ(played, 3);
    p->Stop();
    // Long enough for two more waits of 10 seconds, so a loop that survived Stop would show.
    Seconds(20, 0.5);
    EXPECT_EQ(played, 3);
}

TEST_F(BuildingParticlesTest, AnInactiveComponentOnlyNotesTheLoop) {
    BuildingParticles* p = Make(true);
    p->GetGameObject()->SetActive(false);
    p->Play(1, 1);
    EXPECT_TRUE(p->IsLooping());
    EXPECT_FALSE(p->IsRoutineRunning());
    // Activation starts the noted loop. Its wait runs from here, so the first burst falls within
    // the next 1.1 seconds.
    p->GetGameObject()->SetActive(true);
    EXPECT_TRUE(p->IsRoutineRunning());
    Seconds(1.1, 0.1);
    EXPECT_EQ(played, 1);
}

// Effects made at the first burst sort where the building stands by then,
// play that burst, and are made once.
TEST_F(BuildingParticlesTest, EffectsMadeAtTheFirstBurstTakeTheLatestSortingOrder) {
    BuildingParticles* p = Make(false);
    int made = 0;
    // Runs when the effects are first needed, not when it is handed over. It creates them under
    // the given parent and returns the background first and the foreground second.
    p->SetParticlesBuilder([&made](GameObject* parent) {
        ++made;
        auto* back = GameObject::Create("Back", parent)->AddComponent<ParticleSystem>();
        auto* front = GameObject::Create("Front", parent)->AddComponent<ParticleSystem>();
        for (ParticleSystem* s : {back, front}) {
            s->main.playOnAwake = false;
            // The sorting order is read from the renderer in the checks below, so each system made
            // here needs one.
            s->GetGameObject()->AddComponent<ParticleSystemRenderer>();
        }
        return std::pair{back, front};
    });
    p->SetSortingOrder(10);
    p->Play(2, 2);
    // No effects exist yet, so the order can only be remembered. They must later take 40, the
    // latest value, and not the 10 that held when Play was called.
    p->SetSortingOrder(40);
    Seconds(1.9, 0.1);
    EXPECT_EQ(made, 0) << "nothing before the first burst";
    EXPECT_EQ(p->Background(), nullptr);
    // Passes the 2-second mark, at 2.1 seconds in total.
    Seconds(0.2, 0.1);
    ASSERT_EQ(made, 1);
    ASSERT_NE(p->Background(), nullptr);
    ASSERT_NE(p->Foreground(), nullptr);
    EXPECT_TRUE(p->Background()->IsPlaying()) << "the burst that made them plays";
    EXPECT_TRUE(p->Foreground()->IsPlaying());
    // The background sorts one below the given order and the foreground one above, so the building
    // at 40 stands between 39 and 41.
    EXPECT_EQ(p->Background()->GetRenderer()->SortingOrder(), 39);
    EXPECT_EQ(p->Foreground()->GetRenderer()->SortingOrder(), 41);
    // With the effects in place a new order reaches them at once, without waiting for a burst.
    p->SetSortingOrder(50);
    EXPECT_EQ(p->Foreground()->GetRenderer()->SortingOrder(), 51);
    // Passes the second burst at 4 seconds: it plays the same effects, and the builder is not
    // called again.
    Seconds(2.1, 0.1);
    EXPECT_EQ(played, 2);
    EXPECT_EQ(made, 1);
}

TEST_F(BuildingParticlesTest, WithoutEffectsABurstStillRaisesItsEvent) {
    BuildingParticles* p = Make(false);
    // Without waits, Play gives a single burst at once; no time has to pass before the event is
    // counted.
    p->Play();
    EXPECT_EQ(played, 1);
    p->SetSortingOrder(5);  // nothing to sort
    // The size in tiles becomes the scale: 3 by 2 tiles give 3 and 2, and the depth stays 1.
    p->Initialize(GridSize(3, 2));
    EXPECT_EQ(p->GetGameObject()->LocalScale(), (Vector3{3, 2, 1}));
}

}  // namespace
}  // namespace Korv
