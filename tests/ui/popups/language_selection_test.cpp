// The language selection: every language but the current one, a
// confirmation that only its buttons close, and the switch that reloads the
// game scene.
#include <gtest/gtest.h>

#include "content/assets/FontAssetCollection.h"
#include "game/LanguageSelectPopup.h"
#include "engine/ui/Controls.h"
#include "game/LanguageSelectPopupRequest.h"
#include "core/Log.h"
#include "game/GameSceneRequest.h"
#include "game/SceneLoader.h"
#include "privacy/Settings.h"
#include "support/analytics/RecordingAnalyticsService.h"
#include "support/localization/LocalizationFixture.h"
#include "support/popups/PopupViewFixture.h"
#include "ui/popups/GenericPopup.h"
#include "ui/popups/GenericPopupRequest.h"

namespace Korv {
namespace {

using namespace Testing;
using Translation::LanguageSelectButtonView;
using Translation::LanguageSelectPopup;
using Translation::LanguageSelectPopupRequest;
using Translation::Localization;

// Checks the language list, the confirmation it opens and what a confirmed switch changes. A click
// on a language puts a generic popup on top of the list; its red button returns to the list, while
// its green button changes the current culture, stores it in the settings, reports it and leaves a
// scene load waiting in the loader. The current culture is global, so tests that change it load
// the shipped localization again at their end. The last test covers the same choice when it is
// read from stored settings.
class LanguageSelectionTest : public PopupViewTest {
protected:
    // Fills the list without opening it, which is enough for tests that only look at the buttons.
    LanguageSelectPopup* Build() {
        LanguageSelectPopup* popup = view->GetPopup<LanguageSelectPopup>();
        popup->Initialize(&sceneLoader);
        return popup;
    }
    // The list is initialized before the request opens it, and the request is kept so that tests
    // can compare it with the manager's top one.
    LanguageSelectPopup* OpenList() {
        LanguageSelectPopup* popup = Build();
        request = std::make_shared<LanguageSelectPopupRequest>();
        Manager().RequestSinglePopup(request);
        return popup;
    }
    // Finds a button by its culture's identifier, not by the name it shows; nullptr when no button
    // has that culture.
    static LanguageSelectButtonView* ButtonFor(LanguageSelectPopup* popup, const std::string& identifier) {
        for (auto* b : popup->LanguageSelectButtonViews())
            if (b && b->Culture()->Identifier() == identifier) return b;
        return nullptr;
    }
    // Looks at each button's own active flag and ignores its parents, so the count also holds
    // while the popup is closed.
    static int Visible(LanguageSelectPopup* popup) {
        int n = 0;
        for (auto* b : popup->LanguageSelectButtonViews()) n += b->GetGameObject()->ActiveSelf() ? 1 : 0;
        return n;
    }
    // Null when the request on top is of another type, such as the list's own.
    std::shared_ptr<GenericPopupRequest> Confirmation() {
        return std::dynamic_pointer_cast<GenericPopupRequest>(Manager().TopPopupRequest());
    }

    // The popup gets this loader's address, and tests read from it whether a load was asked for.
    SceneLoader sceneLoader;
    std::shared_ptr<LanguageSelectPopupRequest> request;
};

TEST_F(LanguageSelectionTest, TheRequestIsADismissableModalWindow) {
    LanguageSelectPopupRequest r;
    EXPECT_EQ(r.PopupType(), std::type_index(typeid(LanguageSelectPopup)));
    EXPECT_FALSE(r.Enqueue());
    EXPECT_TRUE(r.Dismissable());
    EXPECT_TRUE(r.ShowModalBackground());
    EXPECT_EQ(r.HiddenHudRegion(), PopupRequest::DefaultHiddenHudRegion);
}

TEST_F(LanguageSelectionTest, EveryLanguageButTheCurrentOneUnderItsOwnName) {
    LanguageSelectPopup* popup = Build();
    const auto& cultures = Localization::AvailableCultures();
    ASSERT_EQ(popup->LanguageSelectButtonViews().size(), cultures.size());
    // The current language has a button too, but a hidden one, so the views match the cultures in
    // number while one fewer is visible.
    EXPECT_EQ(Visible(popup), static_cast<int>(cultures.size()) - 1);
    EXPECT_FALSE(ButtonFor(popup, "English")->GetGameObject()->ActiveSelf());
    EXPECT_EQ(popup->CurrentLanguageText()->LocalizedString()->Translate(), "English");
    EXPECT_EQ(ButtonFor(popup, "German")->NameText()->LocalizedString()->Translate(), "Deutsch");
    // Buttons follow the order of the available cultures, index by index.
    for (std::size_t i = 0; i < cultures.size(); ++i)
        EXPECT_EQ(popup->LanguageSelectButtonViews()[i]->Culture(), cultures[i]);
}

TEST_F(LanguageSelectionTest, ANameKeepsItsButtonsFontOrGetsTheCollectionsDefault) {
    UI::FontPtr collectionDefault = UI::FontRegistry::Get("DejaVuSansCondensed");
    UI::FontPtr own = UI::FontRegistry::Get("DejaVuSerif");
    ASSERT_NE(collectionDefault, nullptr);
    ASSERT_NE(own, nullptr);
    // The fixture's collection is removed and a frame passes before another is created, so the
    // default font checked below can only be the new collection's.
    GameObject::Destroy(fonts->GetGameObject());
    Frames(1);
    GameObject::Create("OtherFonts", canvas)
        ->AddComponent<FontAssetCollection>(std::vector<std::optional<Fonts>>{Fonts(FontType::Default, collectionDefault)});

    LanguageSelectPopup* popup = view->GetPopup<LanguageSelectPopup>();
    popup->Initialize(&sceneLoader);
    EXPECT_EQ(ButtonFor(popup, "German")->NameText()->DefaultFont(), collectionDefault);

    // The second half uses a fresh container and a template whose name text already has a font.
    GameObject* list = UI::Controls::CreateUIObject("OwnFontList", canvas);
    popup->SetLanguageItemContentContainer(list);
    // The template builds one button under the parent it is given. It captures the font by value,
    // so the stored function holds its own pointer.
    popup->SetLanguageSelectButtonViewTemplate([own](GameObject* parent) {
        GameObject* object = UI::Controls::CreateUIObject("Button", parent);
        auto* name = UI::Controls::CreateUIObject("Name", object)->AddComponent<KorvText>();
        name->SetDefaultFont(own);
        auto* button = object->AddComponent<LanguageSelectButtonView>();
        button->SetNameText(name);
        return button;
    });
    // Initializing again builds the buttons anew from the changed template, and the lookups below
    // find these.
    popup->Initialize(&sceneLoader);
    // The collection's default must not replace a font that the button brought along.
    EXPECT_EQ(ButtonFor(popup, "German")->NameText()->DefaultFont(), own);
    EXPECT_EQ(ButtonFor(popup, "German")->NameText()->GetFont(), own);
}

TEST_F(LanguageSelectionTest, WithTwoLanguagesTheListShowsOneButton) {
    // Two cultures with English current: two views exist and 2 - 1 = 1 is visible. The texts come
    // from memory, so the test does not depend on the shipped languages.
    UseLocalization(MapLoader({{"Localization/Cultures", R"(<?xml version="1.0" encoding="utf-8"?>
<Cultures>
  <Culture><Name>en-US</Name><Identifier>English</Identifier><NativeName>English</NativeName>
    <TextAsset>Localization/English</TextAsset><ISOCode>en</ISOCode></Culture>
  <Culture><Name>fr-FR</Name><Identifier>French</Identifier><NativeName>Français</NativeName>
    <TextAsset>Localization/French</TextAsset><ISOCode>fr</ISOCode></Culture>
</Cultures>)"},
                               {"Localization/English", "ok = OK\n"},
                               {"Localization/French", "ok = OK\n"}}),
                    "English");
    LanguageSelectPopup* popup = Build();
    EXPECT_EQ(popup->LanguageSelectButtonViews().size(), 2u);
    EXPECT_EQ(Visible(popup), 1);
    // Puts the shipped languages back, since the two made up here would otherwise stay in force.
    UseShippedLocalization();
}

TEST_F(LanguageSelectionTest, TheConfirmationOnlyClosesThroughItsButtonsAndCancelKeepsTheLanguage) {
    LanguageSelectPopup* popup = OpenList();
    // The popup itself is the requester that holds the high frame rate while the list is open.
    EXPECT_TRUE(limiter->IsHeldBy(popup));
    ButtonFor(popup, "German")->OnClicked();
    auto confirmation = Confirmation();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(confirmation->AnalyticsScreenName(), "language_confirm");
    EXPECT_EQ(confirmation->ParentPopupSequence(), request->ParentPopupSequence());  // on top, same sequence
    // The list stays open beneath the confirmation, which is why cancelling can return to it.
    EXPECT_EQ(Manager().OpenedPopupRequests().size(), 2u);

    // Neither the background nor the back key may remove the confirmation, as the check after them
    // shows.
    background->OnBackgroundClicked();
    view->TopPopup()->OnBackButtonPressed();
    EXPECT_EQ(Manager().TopPopupRequest(), confirmation);

    view->GetPopup<GenericPopup>()->OnRedButtonClicked();
    EXPECT_EQ(Manager().TopPopupRequest(), request);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(Localization::CurrentCulture()->Identifier(), "English");
    // Cancelling must leave no scene load behind, besides keeping the language.
    EXPECT_FALSE(sceneLoader.IsLoadWaiting());
}

TEST_F(LanguageSelectionTest, ConfirmingSwitchesTheLanguageAndReloadsTheGameScene) {
    // Stands before the click, so that the event sent on confirming is recorded.
    AnalyticsTestScope analytics;
    LanguageSelectPopup* popup = OpenList();
    ButtonFor(popup, "German")->OnClicked();
    view->GetPopup<GenericPopup>()->OnGreenButtonClicked();
    EXPECT_EQ(Localization::CurrentCulture()->Identifier(), "German");
    // The choice also reaches the device settings, not just the running localization.
    EXPECT_EQ(model->Device().Settings().CultureIdentifier(), "German");
    // Comparing the whole list proves that exactly one event is sent, with the culture's
    // identifier as its value and not the native name.
    EXPECT_EQ(analytics.service.lines, std::vector<std::string>{
        R"({"kind":"event","name":"settings_language_changed","params":{"value":"German"}})"});
    // The load is only pending at this point. Its request must carry the model already in use, so
    // the reloaded scene goes on with the same game state.
    auto load = std::dynamic_pointer_cast<GameSceneRequest>(sceneLoader.PendingRequest());
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->Model(), model.get());
    UseShippedLocalization();
}

TEST_F(LanguageSelectionTest, ClosingTheListReleasesTheFrameRate) {
    LanguageSelectPopup* popup = OpenList();
    popup->OnCloseClicked();
    // The release is checked a frame after the close click.
    Frames(1);
    EXPECT_FALSE(limiter->IsHeldBy(popup));
}

TEST(SettingsLanguage, AStoredLanguageIsAppliedAndAnUnknownOneFallsBackToTheDeviceDefault) {
    UseShippedLocalization();
    StorageDictionary stored;
    stored.Set(Settings::CultureIdentifierKey, "German");
    // Building Settings from stored data applies the language at once, as a side effect of the
    // constructor.
    Settings german(stored);
    EXPECT_EQ(Localization::CurrentCulture()->Identifier(), "German");

    // Starts after the valid language was applied, so it holds only what the unknown one causes.
    LogCapture log;
    // Asked for at run time because the default depends on the device that runs the test.
    const std::string fallback = Localization::GetSystemDefaultCulture()->Identifier();
    stored.Set(Settings::CultureIdentifierKey, "Klingon");
    Settings unknown(stored);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Deserialized invalid CultureIdentifier: Klingon. The identifier '" +
                                                  fallback + "' will be used instead."));
    // The settings report the language really in use and no longer the unknown identifier they
    // were given.
    EXPECT_EQ(unknown.CultureIdentifier(), fallback);
    EXPECT_EQ(Localization::CurrentCulture()->Identifier(), fallback);
    // Applying a stored language is not a change by the player, so it must not be logged as one.
    EXPECT_FALSE(log.Contains(LogLevel::Info, "settings_language_changed"));
    UseShippedLocalization();
}

}  // namespace
}  // namespace Korv
