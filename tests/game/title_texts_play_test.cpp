// The title screen and the texts of the first screens, played through the
// scene chain with the mouse as a player would. The title: its page buttons
// open the addresses the settings file gives (a missing one hides its button
// with a warning), the account button stays away without the social network,
// the more-games strip without games, and the support mail carries the
// friend code. The splash says "presents" in the player's language. Then, in
// every shipped language, no text of the title, the HUD, the roads bar or
// the building popup leaves its box or shrinks below reading size; each
// screen is saved as "texts_<language>_<screen>.png", and the building popup
// as drawn reads from the right in Arabic and Persian. And on the island, a
// speed-up popup shows the building with its crane, and a
// receive-reward popup asked for as the game's callers do (naming no
// services) grants its reward when the player closes it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include "buildings/BuildingPopup.h"
#include "buildings/WarehousePopup.h"
#include "buildings/BuildingShopList.h"
#include "island/BuildingProperties.h"
#include "content/assets/UISpriteAssetCollection.h"
#include "content/properties/Properties.h"
#include "economy/types/CurrenciesSpentReason.h"
#include "economy/Multipliers.h"
#include "economy/city/ReceiveRewardPopup.h"
#include "economy/SpeedupPopup.h"
#include "economy/SpeedupPopupRequest.h"
#include "economy/UpspeedableProcessBase.h"
#include "ui/popups/GenericPopupImage.h"
#include "ui/popups/PopupPicture.h"
#include "economy/city/Reward.h"
#include "economy/GameState.h"
#include "content/localization/Localization.h"
#include "core/DeploymentSettings.h"
#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/ui/RectTransform.h"
#include "game/Device.h"
#include "privacy/Settings.h"
#include "island/RoadSelectionPopup.h"
#include "platform/UrlOpener.h"
#include "support/game/GameChainFixture.h"
#include "support/render/RenderTestSupport.h"
#include "support/storage/TempFolder.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/PopupManagerView.h"

namespace Korv {
namespace {

// Below this a label is no longer read at a glance on a 720-pixel screen.
constexpr int ReadableFontSize = 12;

struct TitleAddresses {
    explicit TitleAddresses(const std::string& instagram = "") {
        DeploymentSettings::Override({{"web.terms_url", "https://example.test/terms"},
                                      {"web.privacy_url", "https://example.test/privacy"},
                                      {"social.facebook_url", "https://example.test/facebook"},
                                      {"social.instagram_url", instagram},
                                      {"social.youtube_url", "https://example.test/youtube"}});
    }
    ~TitleAddresses() { DeploymentSettings::Reload(); }
};

class ChainPlay : public Testing::GameChainTest {
protected:
    Multipliers multipliers;
    void TapAt(Vector2 at, int frames = 20) {
        Input::Play(std::make_shared<InputScript>(InputScript().Add(0, InputEvent::MouseMove(at)).Tap(1, at, 2)));
        Frames(frames, Step);
    }
    KorvButton* Button(const std::string& name) {
        for (KorvButton* button : engine->FindActiveComponents<KorvButton>())
            if (button->GetGameObject()->Name() == name) return button;
        return nullptr;
    }
    bool Tap(const std::string& name) {
        KorvButton* button = Button(name);
        if (!button) return false;
        TapAt(Centre(button));
        return true;
    }
    // The player's language chosen while the splash shows, as a stored
    // choice is applied when the model is built: everything after it speaks it.
    bool SpeakDuringSplash(const std::string& language) {
        if (!engine->AdvanceUntil([] { return WelcomeSceneRequest::LiveModel() != nullptr; }, Step, 3000)) return false;
        WelcomeSceneRequest::LiveModel()->Device().Settings().SwitchLanguage(language, false);
        return Translation::Localization::CurrentCulture()->Identifier() == language;
    }
    // The title's play pressed by mouse, then Island01 settled.
    Game* PlayToIsland() {
        WelcomeView* title = ReachTitle();
        if (!title) return nullptr;
        TapAt(Centre(title->PlayButton()));
        return OpenIsland();
    }
    // Every shown text that leaves its box, breaks a word or is too small
    // to read, with its object's path and what it shows.
    std::vector<std::string> TextsOutOfTheirBoxes() {
        std::vector<std::string> faults;
        for (KorvText* text : engine->FindActiveComponents<KorvText>()) {
            if (text->GetText().empty() || !text->IsActiveAndEnabled()) continue;
            std::string path;
            for (const GameObject* o = text->GetGameObject(); o; o = o->Parent()) path = "/" + o->Name() + path;
            const int size = text->ActualFontSize() > 0 ? text->ActualFontSize() : text->FontSize();
            if (!Kit::TextFits(*text, size))
                faults.push_back(path + " \"" + text->GetText() + "\" leaves its box at size " + std::to_string(size));
            else if (size < ReadableFontSize)
                faults.push_back(path + " \"" + text->GetText() + "\" shrinks to size " + std::to_string(size));
        }
        return faults;
    }
};

// ---- the title ----------------------------------------------------------------------------

class TitlePlayTest : public ChainPlay {
protected:
    TitlePlayTest() { Platform::UrlOpener::ClearOpenedUrls(); }
    static bool Opened(const std::string& url) {
        const auto& urls = Platform::UrlOpener::OpenedUrls();
        return std::find(urls.begin(), urls.end(), url) != urls.end();
    }
};

class TitleWithAddressesTest : public TitlePlayTest {
protected:
    TitleAddresses addresses;  // before the chain reaches the title
};

TEST_F(TitleWithAddressesTest, ThePageButtonsOpenTheirAddressesAndAMissingOneIsHidden) {
    LogCapture log;
    WelcomeView* title = ReachTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(Picture("title_en.png"));

    const struct {
        const char* button;
        const char* url;
    } pages[] = {
        {"TermsButton", "https://example.test/terms"},
        {"PrivacyButton", "https://example.test/privacy"},
        {"FacebookButton", "https://example.test/facebook"},
        {"YoutubeButton", "https://example.test/youtube"},
    };
    for (const auto& page : pages) {
        ASSERT_TRUE(Tap(page.button)) << page.button << " shows";
        EXPECT_TRUE(Opened(page.url)) << page.button;
    }
    EXPECT_EQ(Button("InstagramButton"), nullptr) << "no address, no button";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "The Instagram button is hidden: its address is not in the settings file"));

    // The social network's local stand-in signs in: the button connects the
    // account on the forever root, then goes away.
    KorvButton* account = Button("AccountButton");
    ASSERT_NE(account, nullptr) << "the social network's sign-in is offered";
    EXPECT_EQ(account->GetGameObject()->GetComponentInChildren<KorvText>()->LocalizedString()->Translate(), "Sign in");
    ASSERT_TRUE(Tap("AccountButton"));
    EXPECT_TRUE(WelcomeSceneRequest::LiveModel()->Forever().FacebookStateManager().AccountConnected());
    EXPECT_FALSE(title->AccountButton()->ActiveSelf()) << "hidden while connected";
    Frames(60, Step);
    EXPECT_FALSE(title->CrossSellingShown()) << "no other games to promote";
    EXPECT_NE(title->SupportMail().find("FriendCode%3A%20unknown"), std::string::npos) << title->SupportMail();
}

TEST_F(TitlePlayTest, WithoutAddressesTheTermsAndPrivacyButtonsAreHidden) {
    WelcomeView* title = ReachTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(Button("TermsButton"), nullptr);
    EXPECT_EQ(Button("PrivacyButton"), nullptr);
    EXPECT_NE(Button("SupportButton"), nullptr);
    EXPECT_NE(title->PlayButton(), nullptr);
}

// ---- the splash in the player's language ------------------------------------------------------

TEST_F(ChainPlay, TheSplashSaysPresentsInThePlayersLanguageOnceItIsRead) {
    auto presents = [&]() -> KorvText* {
        for (KorvText* text : engine->FindActiveComponents<KorvText>())
            if (text->GetGameObject()->Name() == "Presents") return text;
        return nullptr;
    };
    ASSERT_TRUE(engine->AdvanceUntil([&] { return presents() != nullptr; }, Step, 300));
    EXPECT_EQ(presents()->GetText(), "presents");
    ASSERT_TRUE(SpeakDuringSplash("German"));
    ASSERT_NE(presents(), nullptr) << "still on the splash";
    EXPECT_EQ(presents()->GetText(), "präsentiert");
}

// ---- texts that fit, in every shipped language -------------------------------------------------

class TextsFitInLanguageTest : public ChainPlay, public ::testing::WithParamInterface<std::string> {
protected:
    TitleAddresses addresses{"https://example.test/instagram"};  // every title button shows

    void Check(const std::string& screen) {
        EXPECT_TRUE(Picture("texts_" + GetParam() + "_" + screen + ".png"));
        for (const std::string& fault : TextsOutOfTheirBoxes()) ADD_FAILURE() << screen << ": " << fault;
    }

    // The frame as saved, in RGBA; y counts from the bottom, as screen
    // positions do.
    using Frame = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
    static Frame Drawn(const std::string& file) {
        Frame loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
        if (!loaded) return Frame(nullptr, SDL_FreeSurface);
        return Frame(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    }

    // The building popup as the player sees it, read from the pixels of the
    // saved picture rather than from the objects' places: read from the
    // right the building's
    // picture stands in the window's right half, the prices start from the
    // right and each stat's icon stands right of its figures; read from the
    // left the other way round.
    void ExpectReadFromTheRightAsDrawn(BuildingPopup& popup) {
        const bool mirrored = GetParam() == "Arabic" || GetParam() == "Persian";
        const BuildingPopup::Parts& parts = popup.GetParts();
        ASSERT_TRUE(parts.icon && parts.stats);
        const RectF window = UI::RectTransform::Of(parts.icon->GetGameObject()->Parent())->WorldRect();
        const float middle = window.x + window.width / 2;
        // The picture's green surface frame, in the band between the
        // subtitle and the price buttons.
        const auto green = [](Color32 c) { return c.g > 140 && c.g > c.r + 40 && c.b < 100; };
        const RectF band{window.x, window.y + window.height * 0.3f, window.width, window.height * 0.4f};
        Frame shot = Drawn((std::filesystem::current_path() / ("texts_" + GetParam() + "_building.png")).string());
        ASSERT_NE(shot, nullptr);
        const Testing::PixelSpread left =
            Testing::SpreadOf(shot.get(), {band.x, band.y, band.width / 2, band.height}, green);
        const Testing::PixelSpread right =
            Testing::SpreadOf(shot.get(), {middle, band.y, band.width / 2, band.height}, green);
        EXPECT_GT(mirrored ? right.count : left.count, 10 * std::max(1, mirrored ? left.count : right.count))
            << "the picture's frame: " << left.count << " green pixels left, " << right.count << " right";
        // Under the figures the price buttons: read from the left the green
        // wait-for-it one first, then the gold instant one.
        const auto gold = [](Color32 c) { return c.r > 220 && c.g > 170 && c.b < 140 && c.r > c.g; };
        const RectF bottom{window.x, window.y, window.width, window.height * 0.3f};
        const Testing::PixelSpread cash = Testing::SpreadOf(shot.get(), bottom, green);
        const Testing::PixelSpread instant = Testing::SpreadOf(shot.get(), bottom, gold);
        ASSERT_GT(cash.count, 100);
        ASSERT_GT(instant.count, 100);
        EXPECT_EQ(cash.meanX > instant.meanX, mirrored)
            << "cash button at x " << cash.meanX << ", instant button at x " << instant.meanX;
        EXPECT_EQ(cash.meanX > middle, !mirrored) << "the price buttons stand under the figures";

        // Each shown stat's icon painted a magenta square, the frame drawn
        // again: the magenta and the figures' dark blue within the row's height.
        std::vector<InfoLine*> shown;
        for (InfoLine* line : parts.stats->GetGameObject()->GetComponentsInChildren<InfoLine>())
            if (line->GetGameObject()->ActiveInHierarchy()) {
                line->IconImage()->SetSprite(nullptr);  // a plain square of its colour
                line->IconImage()->SetColor(Color(1, 0, 1, 1));
                shown.push_back(line);
            }
        ASSERT_FALSE(shown.empty());
        Testing::TempFolder folder;
        ASSERT_TRUE(Picture(folder / "marked.png"));
        Frame marked = Drawn(folder / "marked.png");
        ASSERT_NE(marked, nullptr);
        const auto magenta = [](Color32 c) { return c.r > 120 && c.b > 120 && c.g < 60; };
        const auto figures = [](Color32 c) { return c.b > c.r + 60 && c.g < 110 && c.r < 80; };
        for (InfoLine* line : shown) {
            const RectF row = UI::RectTransform::Of(line->GetGameObject())->WorldRect();
            const RectF across{window.x, row.y, window.width, row.height};
            const Testing::PixelSpread icon = Testing::SpreadOf(marked.get(), across, magenta);
            const Testing::PixelSpread value = Testing::SpreadOf(marked.get(), across, figures);
            const std::string name = line->GetGameObject()->Name();
            ASSERT_GT(icon.count, 20) << name << ": its icon is drawn";
            ASSERT_GT(value.count, 20) << name << ": its figures are drawn";
            EXPECT_EQ(icon.meanX > value.meanX, mirrored)
                << name << ": icon at x " << icon.meanX << ", figures at x " << value.meanX;
            EXPECT_EQ(icon.meanX > middle, !mirrored) << name << ": the figures keep their half of the window";
        }
    }
};

TEST_P(TextsFitInLanguageTest, TheTitleHUDRoadsBarWarehouseAndBuildingPopupKeepTheirTextsInside) {
    ASSERT_TRUE(SpeakDuringSplash(GetParam()));
    WelcomeView* title = ReachTitle();
    ASSERT_NE(title, nullptr);
    Frames(15, Step);  // the controls' fade-in
    Check("title");

    TapAt(Centre(title->PlayButton()));
    ASSERT_NE(OpenIsland(), nullptr);
    // The shipped weekly challenges open with their announcement.
    Check("weekly_help");
    ASSERT_TRUE(Tap("PlayNow"));
    Frames(30, Step);
    Check("hud");

    ASSERT_TRUE(Tap("RoadsButton"));
    ASSERT_NE(engine->FindActiveComponent<RoadSelectionPopup>(), nullptr);
    Check("roads");
    ASSERT_TRUE(Tap("CancelButton"));

    ASSERT_TRUE(Tap("WarehouseButton"));
    ASSERT_NE(engine->FindActiveComponent<BuildingWarehousePopup>(), nullptr);
    Frames(20, Step);
    Check("warehouse");
    // The filter row's words stay near the size asked for, not merely above
    // the smallest readable one ("Zurücksetzen" fell to the kit's floor).
    for (const char* name : {"FilterButton", "SortByButton", "ResetButton"}) {
        KorvButton* button = Button(name);
        ASSERT_NE(button, nullptr) << name;
        for (KorvText* label : button->GetGameObject()->GetComponentsInChildren<KorvText>())
            EXPECT_GE(label->ActualFontSize(), 16) << name << " \"" << label->GetText() << "\"";
    }
    ASSERT_TRUE(Tap("CloseButton"));
    Frames(20, Step);

    ASSERT_TRUE(Tap("ShopButton"));
    Frames(20, Step);
    ASSERT_TRUE(Tap("Tabresidential"));
    Frames(20, Step);
    BuildingShopItemView* item = nullptr;
    for (auto* view : engine->FindActiveComponents<BuildingShopItemView>())
        if (!item && view->GetParts().buyButton && view->GetParts().buyButton->GetGameObject()->ActiveInHierarchy())
            item = view;
    ASSERT_NE(item, nullptr);
    TapAt(Centre(item->GetParts().buyButton));
    auto* popup = engine->FindActiveComponent<BuildingPopup>();
    ASSERT_TRUE(popup && popup->IsOpen());
    Check("building");

    ExpectReadFromTheRightAsDrawn(*popup);
}

INSTANTIATE_TEST_SUITE_P(Shipped, TextsFitInLanguageTest,
                         ::testing::Values("English", "German", "French", "Spanish", "Italian", "Dutch", "Portuguese",
                                           "Russian", "Turkish", "Polish", "Arabic", "Persian"),
                         [](const auto& info) { return info.param; });

// ---- the speed-up popup in the game ------------------------------------------------------------

TEST_F(ChainPlay, TheSpeedupPopupShowsTheBuildingWithItsCraneOnTheIconBackground) {
    Game* game = PlayToIsland();
    ASSERT_NE(game, nullptr);
    // As a tap on a building under construction asks for it.
    auto process = std::make_shared<NormalUpspeedableProcess>(game->Timing(), multipliers, game->GameState(), 3600,
                                                              CurrenciesSpentReason::Unknown);
    const auto kind = game->Properties().Fixed<Slots::AllResidentialBuildings>().front();
    const SpritePtr crane = UISpriteAssetCollection::Instance()->GetAsset(UISpriteType::Crane);
    ASSERT_NE(crane, nullptr);
    auto request = std::make_shared<SpeedupPopupRequest>(process, "building_construction");
    request->SetTexts(kind->StringReference(), "constructing_verb")
        .SetCancelButton("wait", "", nullptr, UISpriteAssetCollection::Instance()->GetAsset(UISpriteType::WaitIcon))
        .SetIcon(kind, crane, true, true);
    game->PopupManager().RequestSinglePopup(request);
    Frames(30, Step);
    auto* popup = engine->FindActiveComponent<SpeedupPopup>();
    ASSERT_TRUE(popup && popup->IsOpen());
    GenericPopupImage* icons = popup->IconArea();
    ASSERT_TRUE(icons && icons->IconRoot()->ActiveInHierarchy());
    ASSERT_NE(icons->GetBuildingImage(), nullptr);
    EXPECT_NE(icons->GetBuildingImage()->GetImage()->GetSprite(), nullptr) << kind->BaseKey() << " is drawn";
    EXPECT_EQ(icons->SmallImage()->GetSprite(), crane);
    EXPECT_TRUE(icons->SmallImage()->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(Picture("speedup_popup_building.png"));
}

// ---- the receive-reward popup in the game ----------------------------------------------------

TEST_F(ChainPlay, AReceiveRewardPopupGrantsWithTheGamesServicesWhenClosed) {
    Game* game = PlayToIsland();
    ASSERT_NE(game, nullptr);
    const std::int64_t before = game->GameState().Balance()->GetValue("Cash");
    auto currencies = std::make_shared<Currencies>();
    currencies->SetValue("Cash", 700);
    int collected = 0;
    game->PopupManager().RequestSinglePopup(std::make_shared<ReceiveRewardPopupRequest>(
        std::make_shared<Reward>(currencies, std::vector<BuildingPropertiesPtr>{}), CurrenciesEarnedReason::Unknown,
        WarehouseSource::Unknown, false, [&](const RewardPtr&) { ++collected; }));
    Frames(30, Step);
    auto* popup = engine->FindActiveComponent<ReceiveRewardPopup>();
    ASSERT_TRUE(popup && popup->IsOpen());
    EXPECT_TRUE(Picture("receive_reward_popup.png"));
    ASSERT_TRUE(Tap("CollectButton"));
    Frames(30, Step);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(game->GameState().Balance()->GetValue("Cash"), before + 700);
    EXPECT_EQ(collected, 1);
}

}  // namespace
}  // namespace Korv
