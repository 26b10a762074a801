// The shipped guided start (docs/tutorial-session.txt) played in the game as
// its headless run plays it, from an empty save with the guided start on and
// the live-ops stand-in as shipped: at each picture the tutorial and its step
// are the ones the picture is meant to show; at the end every tutorial the
// run began has reported its end, the stored entries and highest steps are
// those of a guided start played through, and the quest the fire station
// achieved waits uncollected (its tutorial belongs to the next load). The
// pictures are written into the working folder (docs/tutorial/ keeps them).
// A change that moves what the script taps breaks this first.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "content/localization/Localization.h"
#include "core/Random.h"
#include "core/services/StorageController.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "game/Game.h"
#include "game/hud/HUDView.h"
#include "island/IslandsManager.h"
#include "quests/OngoingQuestsManager.h"
#include "quests/QuestsManager.h"
#include "quests/TutorialManager.h"
#include "quests/tutorials/EventTutorials.h"
#include "quests/tutorials/TutorialViews.h"
#include "quests/tutorials/Tutorials.h"
#include "shop/popup/ShopPopup.h"
#include "support/game/GameChainFixture.h"
#include "ui/KorvButton.h"
#include "ui/popups/PopupManagerView.h"
#include "worldmap/IslandPopup.h"
#include "worldmap/WorldMapIslandView.h"
#include "worldmap/WorldMapCameraOperatorView.h"
#include "worldmap/WorldMapView.h"

namespace Korv {
namespace {

using T = TutorialType;

class TutorialSessionTest : public Testing::GameChainTest {
protected:
    TutorialSessionTest() {
        ::setenv(TutorialManager::GuidedStartVariable, "on", 1);
        PlayAsShipped();
        Random::SetSeed(11);  // as the script's header runs it
    }
    ~TutorialSessionTest() override { ::setenv(TutorialManager::GuidedStartVariable, "off", 1); }

    TutorialManagerView* Views() { return engine->FindActiveComponent<TutorialManagerView>(); }
    Popup* TopPopup() {
        auto* host = engine->FindActiveComponent<PopupManagerView>();
        return host ? host->TopPopup() : nullptr;
    }
    static StorageDictionary EntryOf(T type) {
        return StorageController::GameRoot().GetStorageDict(Game::TutorialManagerStorageKey).GetStorageDict(
            std::to_string(static_cast<int>(type)));
    }
    template <typename U>
    static U* As(Game* game) {
        return dynamic_cast<U*>(game->TutorialManager().ActiveTutorial());
    }
    // Every start, finish and end (stopped) the manager reports, once the game runs.
    void Follow() {
        Game* game = CurrentGame();
        if (!game || followed == game) return;
        followed = game;
        TutorialManager& manager = game->TutorialManager();
        subscriptions.push_back(manager.TutorialStartedEvent.Subscribe([this](Tutorial* t) { started.insert(t->Type()); }));
        subscriptions.push_back(manager.TutorialFinishedEvent.Subscribe([this](Tutorial* t) { ++finished[t->Type()]; }));
        subscriptions.push_back(manager.TutorialStoppedEvent.Subscribe([this](Tutorial* t) { ++stopped[t->Type()]; }));
    }

    void PlayTheGuidedStart(const std::string& script, const std::string& suffix);

    Game* followed = nullptr;
    std::vector<Subscription> subscriptions;
    std::set<T> started;
    std::map<T, int> finished, stopped;
};

// The guided start played from the script's text: each picture (its name
// ending in `suffix` before ".png") shows what it is meant to, and the run
// ends with every tutorial it began done.
void TutorialSessionTest::PlayTheGuidedStart(const std::string& script, const std::string& suffix) {
    const int pictures = PlayScriptText(script, "tutorial-session.txt", [&](const std::string& shot, Game* game) {
        std::string file = shot;
        if (!suffix.empty() && file.size() > suffix.size() + 4 &&
            file.compare(file.size() - suffix.size() - 4, suffix.size(), suffix) == 0)
            file.erase(file.size() - suffix.size() - 4, suffix.size());
        ASSERT_NE(game, nullptr) << file;
        TutorialManager& manager = game->TutorialManager();
        const T active = manager.ActiveTutorial() ? manager.ActiveTutorial()->Type() : T::None;
        TutorialManagerView* views = Views();
        ASSERT_NE(views, nullptr);
        TutorialPointer* pointer = views->Pointer();
        TutorialDialog* dialog = views->Dialog();
        HUDView* hud = engine->FindActiveComponent<HUDView>();
        WorldMapView* map = engine->FindActiveComponent<WorldMapView>();
        if (file == "tutorial-character.png") {
            EXPECT_EQ(active, T::CharacterSelect);
            EXPECT_NE(dynamic_cast<TutorialCharacterSelectionPopup*>(TopPopup()), nullptr);
        } else if (file == "tutorial-welcome.png" || file == "tutorial-introduction.png") {
            ASSERT_EQ(active, T::Start) << file;
            EXPECT_EQ(manager.GetTutorialCharacterType(), TutorialCharacterType::Female);
            EXPECT_EQ(As<StartTutorial>(game)->State(), file == "tutorial-welcome.png"
                                                            ? StartTutorial::TutorialState::WelcomeText
                                                            : StartTutorial::TutorialState::IntroductionText);
            EXPECT_TRUE(dialog->IsDialogShowing()) << file;
            EXPECT_TRUE(dialog->IsOverlayShowing()) << file;
        } else if (file == "tutorial-shop-pointer.png") {
            ASSERT_EQ(active, T::BuildResidential);
            EXPECT_EQ(As<BuildTutorial>(game)->State(), BuildTutorial::TutorialState::OpenShop);
            ASSERT_TRUE(pointer->IsShowing());
            EXPECT_EQ(pointer->Target(), hud->ShopButton()->MaskTransform()->GetGameObject());
            EXPECT_TRUE(pointer->Mask()->ShadesCatchTouches());
            EXPECT_TRUE(dialog->IsDialogShowing());
        } else if (file == "tutorial-build-pointer.png") {
            ASSERT_EQ(active, T::BuildResidential);
            EXPECT_EQ(As<BuildTutorial>(game)->State(), BuildTutorial::TutorialState::SelectBuilding);
            auto* shop = dynamic_cast<ShopPopup*>(TopPopup());
            ASSERT_NE(shop, nullptr);
            ASSERT_TRUE(pointer->IsShowing());
            EXPECT_TRUE(Under(pointer->Target(), shop->GetGameObject())) << "on the homes tab's first house";
        } else if (file == "tutorial-road.png") {
            ASSERT_EQ(active, T::BuildRoad);
            EXPECT_TRUE(EntryOf(T::BuildResidential).Get<bool>(Tutorial::IsCompletedKey, false));
            ASSERT_TRUE(pointer->IsShowing());
            EXPECT_EQ(pointer->Target(), hud->RoadsButtonMaskTransform()->GetGameObject());
        } else if (file == "tutorial-weekly.png") {
            // Once the guided start's island part ends the live-ops events
            // begin, and the weekly walk comes before the map is opened.
            ASSERT_EQ(active, T::WeeklyChallengesPopup);
            EXPECT_TRUE(manager.InitialTutorialFinished());
            EXPECT_EQ(As<WeeklyChallengesPopupTutorial>(game)->State(),
                      WeeklyChallengesPopupTutorial::TutorialState::GreetingsText);
            EXPECT_TRUE(dialog->IsDialogShowing());
        } else if (file == "tutorial-map-start.png") {
            ASSERT_EQ(active, T::WorldMapStart);
            EXPECT_TRUE(manager.InitialTutorialFinished()) << "the guided start's island part is done";
            EXPECT_EQ(As<WorldMapStartTutorial>(game)->State(),
                      WorldMapStartTutorial::TutorialState::UnlockNewIslandsText);
            EXPECT_TRUE(map && map->IsVisible());
            EXPECT_TRUE(dialog->IsDialogShowing());
            // The markers of the islands under clouds lie clear of the HUD's
            // buttons the map keeps (the settings button stood over one).
            ASSERT_NE(map, nullptr);
            Camera* camera = map->GetCameraOperatorView()->CameraToOperate();
            ASSERT_NE(camera, nullptr);
            ASSERT_NE(hud->SettingsButton(), nullptr);
            int markers = 0;
            for (WorldMapIslandView* island : map->Islands()) {
                GameObject* marker = island->Marker();
                auto* picture = marker ? marker->GetComponent<SpriteRenderer>() : nullptr;
                RectF world;
                if (!picture || !picture->GetWorldBounds(world)) continue;
                const float z = marker->WorldPosition().z;
                Vector2 corners[4];
                int k = 0;
                for (float x : {world.x, world.XMax()})
                    for (float y : {world.y, world.YMax()}) corners[k++] = camera->WorldToScreenPoint({x, y, z}).XY();
                const RectF onScreen = RectF::Enclosing(corners, 4);
                if (!onScreen.Overlaps({0, 0, 1280, 720})) continue;
                ++markers;
                for (KorvButton* button : engine->FindActiveComponents<KorvButton>()) {
                    if (Under(button->GetGameObject(), dialog->GetGameObject())) continue;
                    EXPECT_FALSE(UI::RectTransform::Of(button->GetGameObject())->WorldRect().Overlaps(onScreen))
                        << button->GetGameObject()->Name() << " over the marker of "
                        << EnumNames<IslandId>::Name(island->Island());
                }
            }
            EXPECT_GT(markers, 0) << "a marker in sight";
        } else if (file == "tutorial-island03.png") {
            ASSERT_EQ(active, T::WorldMapUnlockIsland);
            EXPECT_EQ(As<WorldMapUnlockIslandTutorial>(game)->State(),
                      WorldMapUnlockIslandTutorial::TutorialState::OpenIslandPopup);
            ASSERT_NE(map, nullptr);
            ASSERT_TRUE(pointer->IsShowing());
            EXPECT_EQ(pointer->Target(), map->GetWorldMapIsland(IslandId::Island03)->GetGameObject());
        } else if (file == "tutorial-free-trip.png") {
            ASSERT_EQ(active, T::WorldMapUnlockIsland);
            EXPECT_EQ(As<WorldMapUnlockIslandTutorial>(game)->State(),
                      WorldMapUnlockIslandTutorial::TutorialState::PressUnlockIsland);
            auto* popup = dynamic_cast<IslandPopup*>(TopPopup());
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup->GetIslandId(), IslandId::Island03);
            EXPECT_EQ(popup->Content()->Duration(), 5);
            ASSERT_TRUE(popup->Content()->CashPrice());
            EXPECT_EQ(popup->Content()->CashPrice()->Value, 0);
            ASSERT_TRUE(pointer->IsShowing());
            EXPECT_EQ(pointer->Target(), popup->UnlockTutorialMask());
        } else if (file == "tutorial-wrap-up.png") {
            ASSERT_EQ(active, T::WorldMapWrapUp);
            EXPECT_EQ(game->IslandsManager().CurrentIsland()->GetIslandId(), IslandId::Island03);
            EXPECT_EQ(As<WorldMapWrapUpTutorial>(game)->State(), WorldMapWrapUpTutorial::TutorialState::BuildMoreText);
            EXPECT_TRUE(dialog->IsDialogShowing());
        } else {
            ADD_FAILURE() << file << " is not a picture of this session";
        }
    }, [&] { Follow(); });
    EXPECT_EQ(pictures, 11);
    Game* game = followed;
    ASSERT_NE(game, nullptr);

    // Every tutorial begun ended once, each with its finished report but the
    // starting gift's: paid as the session starts here, it ends silently.
    for (T type : started) {
        SCOPED_TRACE(EnumNames<TutorialType>::Name(type));
        EXPECT_EQ(stopped[type], 1);
        EXPECT_EQ(finished[type], type == T::StartingCurrencies ? 0 : 1);
        EXPECT_TRUE(EntryOf(type).Get<bool>(Tutorial::IsCompletedKey, false));
    }
    EXPECT_EQ(started, (std::set<T>{T::CharacterSelect, T::Start, T::BuildResidential, T::BuildRoad,
                                    T::BuildCommercial, T::FinishConstruction, T::UpgradeBuilding, T::BuildCommunity,
                                    T::StartingCurrencies, T::AboutYou, T::WeeklyChallengesPopup, T::WorldMapStart,
                                    T::WorldMapUnlockIsland, T::WorldMapWrapUp}));
    EXPECT_EQ(game->TutorialManager().ActiveTutorial(), nullptr);

    // The stored entries: each done, at the highest step it showed.
    const struct {
        T type;
        int highestStep;
    } played[] = {
        {T::Start, 3},           {T::BuildResidential, 5}, {T::BuildCommercial, 5},
        {T::FinishConstruction, 2}, {T::UpgradeBuilding, 3}, {T::BuildCommunity, 5},
        {T::WeeklyChallengesPopup, 7},
        {T::WorldMapStart, 2},   {T::WorldMapUnlockIsland, 2}, {T::WorldMapWrapUp, 2},
    };
    for (const auto& p : played) {
        SCOPED_TRACE(EnumNames<TutorialType>::Name(p.type));
        StorageDictionary entry = EntryOf(p.type);
        EXPECT_TRUE(entry.Get<bool>(Tutorial::IsCompletedKey, false));
        EXPECT_EQ(entry.Get<std::int32_t>(Tutorial::HighestStepReachedKey, 0), p.highestStep);
    }
    EXPECT_FALSE(EntryOf(T::UncollectedQuests).Get<bool>(Tutorial::IsCompletedKey, false));
    EXPECT_EQ(started.count(T::UncollectedQuests), 0u);
    OngoingQuestsManager& quests = game->QuestsManager().OngoingQuestsManager();
    EXPECT_FALSE(quests.HadUncollectedQuestAtStart());
    EXPECT_GT(quests.OngoingQuestsAchievedCount(), 0) << "the fire station's quest waits for the next load";
}

TEST_F(TutorialSessionTest, TheGuidedStartIsPlayedByTapsToTheWrapUpOnIsland03) {
    const std::optional<std::string> script = ScriptText("tutorial-session.txt");
    ASSERT_TRUE(script);
    PlayTheGuidedStart(*script, "");
}

// In Arabic the building popup reads from the right: the same script with
// its four taps on the cash price moved to where that price stands there,
// as its header says, plays the guided start through.
class ArabicTutorialSessionTest : public TutorialSessionTest {
protected:
    ArabicTutorialSessionTest() {
        if (const char* was = std::getenv("LC_ALL")) locale = was;
        ::setenv("LC_ALL", "ar_SA.UTF-8", 1);
    }
    ~ArabicTutorialSessionTest() override {
        if (locale) ::setenv("LC_ALL", locale->c_str(), 1);
        else ::unsetenv("LC_ALL");
    }
    std::optional<std::string> locale;
};

TEST_F(ArabicTutorialSessionTest, TheSameTapsWithTheCashPriceAtItsArabicPlacePlayItThrough) {
    std::optional<std::string> script = ScriptText("tutorial-session.txt");
    ASSERT_TRUE(script);
    std::string& text = *script;
    int moved = 0;
    for (const auto& [english, arabic] : {std::pair{"tap 732 552 ", "tap 548 552 "}, std::pair{"tap 740 553 ", "tap 548 553 "}})
        for (std::size_t at = text.find(english); at != std::string::npos; at = text.find(english, at)) {
            text.replace(at, std::string(english).size(), arabic);
            ++moved;
        }
    EXPECT_EQ(moved, 4) << "the script's cash taps";
    for (std::size_t at = text.find(".png"); at != std::string::npos; at = text.find(".png", at + 7))
        text.insert(at, "-ar");
    PlayTheGuidedStart(text, "-ar");
    EXPECT_TRUE(Translation::Localization::IsCurrentCultureArabic()) << "played in Arabic";
}

}  // namespace
}  // namespace Korv
