// The social popup's leaderboard tabs on the headless popup host: loading,
// the rows of an answer with the player's own row styled and the visit
// buttons, Top and Around with the scroll to the player, answers and errors
// of other boards ignored, and the info page's address checks. Saves
// "leaderboard-world.png", "leaderboard-around.png" and "leaderboard-local.png".
#include <gtest/gtest.h>

#include <algorithm>

#include "backend/GameSparksAuthenticator.h"
#include "backend/GameSparksServer.h"
#include "backend/GameServer.h"
#include "core/DeploymentSettings.h"
#include "core/Json.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/ScrollRect.h"
#include "game/Game.h"
#include "game/hud/HUDFixture.h"
#include "island/IslandsManager.h"
#include "island/VisitedIslandHooks.h"
#include "platform/UrlOpener.h"
#include "privacy/Settings.h"
#include "social/AvatarView.h"
#include "social/LeaderboardViews.h"
#include "social/LeaderboardsManager.h"
#include "social/LikeRegistrar.h"
#include "social/SocialInteractionPopup.h"
#include "social/SocialInteractionPopupRequest.h"
#include "support/backend/SignedInAuthentication.h"
#include "support/localization/LocalizationFixture.h"
#include "support/popups/PopupViewFixture.h"
#include "ui/FrameGradient.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/LocalizedTextRules.h"
#include "ui/UIStyleLibrary.h"
#include "ui/popups/PopupViewModel.h"

namespace Korv {
namespace {

using PopupTab = SocialInteractionPopup::PopupTab;
using Content = SocialInteractionLeaderboardContentView;

const std::string Me = "u-ann";

LeaderboardEntry Row(int rank, const std::string& userId, bool canVisit = true, const std::string& name = "Player",
                     LikeTotals* likes = nullptr) {
    const std::string json = R"({"Score":)" + std::to_string(5000 - rank) + R"(,"UserId":")" + userId +
                             R"(","Rank":)" + std::to_string(rank) + R"(,"DisplayName":")" + name +
                             R"(","Population":1200,"Level":12,"Likes":4,"CanVisit":)" + (canVisit ? "true" : "false") +
                             R"(,"CanVisitWithUploadables":false,"AvatarIdentifier":"avatar02"})";
    return LeaderboardEntry(*Json::Deserialize(json).Get<GSData>(), likes);
}

// The rows' like totals go to likes, as the manager's answers do.
Leaderboard Board(int count, int ownIndex = -1, LikeTotals* likes = nullptr) {
    std::vector<LeaderboardEntry> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(i == ownIndex ? Row(i, Me, true, "Ann", likes)
                                     : Row(i, "u-" + std::to_string(i), i % 3 != 2, "Player", likes));
    return Leaderboard(std::move(rows));
}

class LeaderboardViewsTest : public Testing::PopupViewTest {
protected:
    LeaderboardViewsTest() {
        UIStyleLibrary::AddCollections(*GameObject::Create("Styles"));
        Kit::EnsureArt(GameObject::Create("Art"));
        viewModel->Provide(&model->Game()->FriendsManager());
        viewModel->Provide(&model->Game()->LeaderboardsManager());
        viewModel->Provide(&model->Game()->LikeRegistrar());
        viewModel->Provide(&model->Game()->IslandsManager());
        viewModel->Provide(&Server());
        viewModel->Provide(&model->Device().Settings());
        viewModel->Provide(&model->Game()->PopupManager());
        model->Device().Settings().ToggleSocialAuthenticationAllowed(true);
        Server().Authenticator().SetCurrentAuthentication(Testing::SignedInAuthentication::Make(true, "Ann", Me));
    }
    ~LeaderboardViewsTest() override { DestroyPopups(); }

    GameSparksServer& Server() { return model->Forever().GameServer().GameSparksServer(); }
    LeaderboardsManager& Boards() { return model->Game()->LeaderboardsManager(); }

    Content* Open(PopupTab tab) {
        Manager().RequestSinglePopup(std::make_shared<SocialInteractionPopupRequest>(tab));
        Frames(2);
        auto* popup = Popup<SocialInteractionPopup>();
        if (!popup || !popup->IsOpen()) return nullptr;
        return dynamic_cast<Content*>(popup->ActiveContent());
    }
    void Answer(LeaderboardType type, const Leaderboard& board) {
        Boards().FireLeaderboardChangedEvent(type, board);
        Frames(2);
    }
    static std::string Text(const KorvText* text) { return text->LocalizedString()->Translate(); }
    static bool Shown(const Component* c) { return c->GetGameObject()->ActiveInHierarchy(); }
    static LeaderboardItemView* RowView(Content* content, int index) {
        return content->GetParts().list->GetElementView(index);
    }
    static FrameGradientType Bar(const UI::Image* bar) {
        return bar->GetGameObject()->GetComponent<FrameGradient>()->GetFrameGradientType();
    }
};

TEST_F(LeaderboardViewsTest, TheWorldTabShowsTheTopRowsWithTheOwnRowStyledAndVisitButtonsWhereAllowed) {
    Content* world = Open(PopupTab::LeaderboardGlobal);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->Category(), Content::LeaderboardCategory::Global);
    EXPECT_EQ(world->AnalyticsScreenName(), "leaderboards_top_global");
    EXPECT_EQ(Text(Popup<SocialInteractionPopup>()->GetParts().header), "Leaderboards");
    const auto& parts = world->GetParts();
    // Before any answer (offline the fetch fails and says so).
    EXPECT_FALSE(Shown(parts.list));
    EXPECT_TRUE(Shown(parts.loadingText));

    Answer(LeaderboardType::GlobalTop, Board(6, 1, &model->Game()->LikeRegistrar()));
    EXPECT_FALSE(Shown(parts.loadingText));
    ASSERT_TRUE(Shown(parts.list));
    EXPECT_EQ(Text(parts.subtitle), "World ranking");

    // Rank 0 reads "1."; the figures in the culture's form; the name as written.
    LeaderboardItemView* first = RowView(world, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Text(first->GetParts().rank), "1.");
    EXPECT_EQ(Text(first->GetParts().score), "5,000");
    EXPECT_EQ(Text(first->GetParts().population), "1,200");
    EXPECT_EQ(Text(first->GetParts().level), "12");
    EXPECT_EQ(Text(first->GetParts().likes), "4");
    EXPECT_EQ(Text(first->GetParts().displayName), "Player");

    struct Case {
        int index;
        bool own;
        bool visit;
    };
    // Row 1 is the player's; rows whose islands cannot be visited (2, 5) hide the button.
    for (const Case& c : {Case{0, false, true}, Case{1, true, false}, Case{2, false, false}, Case{3, false, true},
                          Case{5, false, false}}) {
        SCOPED_TRACE(c.index);
        LeaderboardItemView* row = RowView(world, c.index);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->IsOwnRow(), c.own);
        EXPECT_EQ(Shown(row->GetParts().visit), c.visit);
        const auto& style = c.own ? row->GetParts().meStyle : row->GetParts().regularStyle;
        EXPECT_EQ(Bar(row->GetParts().leftBar), style.leftBar);
        EXPECT_EQ(Bar(row->GetParts().rightBar), style.rightBar);
        EXPECT_EQ(row->GetParts().rank->GetTextStyleType(), style.rank);
    }
    EXPECT_NE(RowView(world, 1)->GetParts().meStyle.leftBar, RowView(world, 1)->GetParts().regularStyle.leftBar);

    // The country board's answer, an Around answer and another board's error leave the world's Top alone.
    Answer(LeaderboardType::CountryTop, Board(2));
    Answer(LeaderboardType::GlobalAround, Board(3));
    Boards().FireLeaderboardErrorEvent(LeaderboardType::CountryTop);
    EXPECT_EQ(parts.list->Count(), 6);
    EXPECT_TRUE(Shown(parts.list));
    SavePicture("leaderboard-world.png");

    // A visit button starts a visit of that player from the leaderboard, by mouse.
    static std::string pulledUser;
    static IslandVisitingSource pulledSource = IslandVisitingSource::Friends;
    VisitedIslandHooks& hooks = VisitedIslandHooks::Get();
    const auto shippedPull = hooks.pull;
    hooks.pull = [](IslandVisitingManager&, const std::string& userId, IslandVisitingSource source,
                    VisitedIslandHooks::PulledCallback, VisitedIslandHooks::FailedCallback onError) {
        pulledUser = userId;
        pulledSource = source;
        onError();
    };
    Click(RowView(world, 3)->GetParts().visit);
    hooks.pull = shippedPull;
    EXPECT_EQ(pulledUser, "u-3");
    EXPECT_EQ(pulledSource, IslandVisitingSource::Leaderboard);
}

// The rank of the player's own row reads on its gold bar: the letters' rim
// (their outline, or the letters themselves without one) stands out from
// both ends of the bar's gradient.
TEST_F(LeaderboardViewsTest, TheOwnRowsRankReadsOnItsGoldBar) {
    Content* world = Open(PopupTab::LeaderboardGlobal);
    ASSERT_NE(world, nullptr);
    Answer(LeaderboardType::GlobalTop, Board(3, 0, &model->Game()->LikeRegistrar()));
    LeaderboardItemView* row = RowView(world, 0);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->IsOwnRow());
    const KorvText* rank = row->GetParts().rank;
    const auto* bar = row->GetParts().leftBar->GetGameObject()->GetComponent<FrameGradient>();
    ASSERT_NE(bar, nullptr);
    const Color rim = rank->GetOutline() && rank->GetOutline()->IsActiveAndEnabled() ? rank->GetOutline()->EffectColor()
                                                                                     : rank->GetColor();
    EXPECT_GE(Testing::Contrast(rim, bar->TopColor()), 3.0) << Text(rank);
    EXPECT_GE(Testing::Contrast(rim, bar->BottomColor()), 3.0) << Text(rank);
}

TEST_F(LeaderboardViewsTest, AroundCentresThePlayersRowOrStartsAtTheTopWithoutIt) {
    Content* world = Open(PopupTab::LeaderboardGlobal);
    ASSERT_NE(world, nullptr);
    const auto& parts = world->GetParts();
    parts.tabs->SelectTab(Content::SortingType::Around);
    EXPECT_EQ(world->CurrentType(), LeaderboardType::GlobalAround);
    EXPECT_EQ(world->AnalyticsScreenName(), "leaderboards_around_me_global");

    // 101 rows with the player in the middle: the row's top half a viewport less 25 below the top.
    Answer(LeaderboardType::GlobalAround, Board(101, 50, &model->Game()->LikeRegistrar()));
    const float height = parts.list->Viewport()->Height();
    const float wanted = 1.0f - parts.list->GetNormalizedPosition(50, -(height / 2 - 25));
    EXPECT_GT(wanted, 0.0f);
    EXPECT_LT(wanted, 1.0f);
    EXPECT_NEAR(parts.list->GetScrollRect()->VerticalNormalizedPosition(), wanted, 1e-4);
    LeaderboardItemView* own = RowView(world, 50);
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->IsOwnRow());
    SavePicture("leaderboard-around.png");

    // Without the player: from the first row.
    Answer(LeaderboardType::GlobalAround, Board(101));
    EXPECT_FLOAT_EQ(parts.list->GetScrollRect()->VerticalNormalizedPosition(), 1.0f);

    // Back on Top the tab asks again; the rows stay until the answer.
    parts.tabs->SelectTab(Content::SortingType::Top);
    EXPECT_EQ(world->CurrentType(), LeaderboardType::GlobalTop);
}

TEST_F(LeaderboardViewsTest, TheCountryTabFollowsItsOwnBoardsAndShowsTheErrorText) {
    Content* country = Open(PopupTab::LeaderboardLocal);
    ASSERT_NE(country, nullptr);
    EXPECT_EQ(country->Category(), Content::LeaderboardCategory::Local);
    EXPECT_EQ(country->AnalyticsScreenName(), "leaderboards_top_local");
    const auto& parts = country->GetParts();
    Answer(LeaderboardType::GlobalTop, Board(4));
    EXPECT_EQ(parts.list->Count(), 0);
    Answer(LeaderboardType::CountryTop, Board(5, 0, &model->Game()->LikeRegistrar()));
    EXPECT_EQ(Text(parts.subtitle), "Country ranking");
    EXPECT_EQ(parts.list->Count(), 5);
    EXPECT_TRUE(RowView(country, 0)->IsOwnRow());
    SavePicture("leaderboard-local.png");
    // A failure of its board: the error text instead of the list.
    Boards().FireLeaderboardErrorEvent(LeaderboardType::CountryTop);
    EXPECT_FALSE(Shown(parts.list));
    EXPECT_EQ(Text(parts.loadingText), "Something went wrong. Please try again later.");

    // Hidden (the world tab chosen), it ignores its answers.
    Popup<SocialInteractionPopup>()->GetParts().tabController->SelectTab(PopupTab::LeaderboardGlobal);
    EXPECT_FALSE(country->IsShown());
    Answer(LeaderboardType::CountryTop, Board(7));
    EXPECT_EQ(country->ShownLeaderboard().Entries().size(), 5u);
}

TEST_F(LeaderboardViewsTest, TheInfoButtonOpensOnlyAnHttpsPageOrOneOnThisMachine) {
    Content* world = Open(PopupTab::LeaderboardGlobal);
    ASSERT_NE(world, nullptr);
    const std::string shipped = DeploymentSettings::Get(Content::InfoUrlSetting, "");
    struct Case {
        const char* url;
        bool opens;
    };
    for (const Case& c : {Case{"https://support.example.org/leaderboards", true},
                          Case{"http://127.0.0.1:18775/leaderboards", true}, Case{"http://example.org/boards", false},
                          Case{"http://127.0.0.1.example.org/", false}, Case{"file:///etc/passwd", false},
                          Case{"", false}}) {
        SCOPED_TRACE(c.url);
        Platform::UrlOpener::ClearOpenedUrls();
        DeploymentSettings::Set(Content::InfoUrlSetting, c.url);
        EXPECT_EQ(world->OnInfoButtonClicked(), c.opens);
        EXPECT_EQ(Platform::UrlOpener::OpenedUrls().size(), c.opens ? 1u : 0u);
    }
    DeploymentSettings::Set(Content::InfoUrlSetting, shipped);
    // By mouse.
    Platform::UrlOpener::ClearOpenedUrls();
    Click(world->GetParts().info);
    EXPECT_EQ(Platform::UrlOpener::OpenedUrls().size(), shipped.empty() ? 0u : 1u);
}

// The boards' own texts in every shipped language fit their boxes at a
// readable size, on the world board's Top and Around and on the country
// board; each is saved in German and Arabic ("leaderboard-world-German.png",
// "leaderboard-around-German.png", "leaderboard-local-German.png", ...).
class LeaderboardViewsLanguageTest : public LeaderboardViewsTest, public ::testing::WithParamInterface<const char*> {
protected:
    ~LeaderboardViewsLanguageTest() override { Testing::UseShippedLocalization("English"); }
};

TEST_P(LeaderboardViewsLanguageTest, TheBoardsTextsFit) {
    const std::string language = GetParam();
    const bool saved = language == "German" || language == "Arabic";
    // Before the popup is first made, as a player's game starts in the language.
    Testing::UseShippedLocalization(language);
    Content* world = Open(PopupTab::LeaderboardGlobal);
    ASSERT_NE(world, nullptr);
    Answer(LeaderboardType::GlobalTop, Board(6, 1, &model->Game()->LikeRegistrar()));
    auto* popup = Popup<SocialInteractionPopup>();
    // The popup's header and tabs, the content's subtitle, column heads and sorting tabs.
    auto expectFits = [&](Content* content) {
        std::vector<KorvText*> texts{content->GetParts().subtitle, popup->GetParts().header};
        for (KorvText* text : content->GetGameObject()->GetComponentsInChildren<KorvText>(false))
            if (text->GetGameObject()->Name().rfind("Head", 0) == 0) texts.push_back(text);
        for (KorvButton* tab : popup->GetGameObject()->GetComponentsInChildren<KorvButton>(false))
            if (tab->GetGameObject()->Name().rfind("Tab", 0) == 0 || tab->GetGameObject()->Name().rfind("Sort", 0) == 0)
                if (KorvText* label = Kit::ButtonLabel(tab)) texts.push_back(label);
        EXPECT_GE(texts.size(), 13u);
        std::vector<const KorvText*> heads;
        for (KorvText* text : texts) {
            const int size = text->ActualFontSize() > 0 ? text->ActualFontSize() : text->FontSize();
            EXPECT_TRUE(Kit::TextFits(*text, size)) << "\"" << text->GetText() << "\" at " << size;
            EXPECT_GE(size, 14) << text->GetText();
            if (text->GetGameObject()->Name().rfind("Head", 0) == 0) heads.push_back(text);
        }
        // The column heads as drawn stand apart as words, at least a space
        // (4 px at their 14) between them, left to right or right to left
        // (Polish "Ludność" ran into "Polubienia").
        ASSERT_EQ(heads.size(), 4u);
        std::sort(heads.begin(), heads.end(), [](const KorvText* a, const KorvText* b) {
            return Testing::InkRect(*a).x < Testing::InkRect(*b).x;
        });
        for (std::size_t i = 0; i + 1 < heads.size(); ++i)
            EXPECT_GE(Testing::InkRect(*heads[i + 1]).x - Testing::InkRect(*heads[i]).XMax(), 4.0f)
                << "\"" << heads[i]->GetText() << "\" and \"" << heads[i + 1]->GetText() << "\"";
    };
    {
        SCOPED_TRACE("world, top");
        expectFits(world);
    }
    // The rows' visit labels, as drawn at their size, keep clear of the
    // button's rims (German "Besuchen" ran from rim to rim).
    int visits = 0;
    for (KorvButton* visit : world->GetGameObject()->GetComponentsInChildren<KorvButton>(false)) {
        if (visit->GetGameObject()->Name() != "Visit") continue;
        ++visits;
        KorvText* label = Kit::ButtonLabel(visit);
        ASSERT_NE(label, nullptr);
        const int size = label->ActualFontSize() > 0 ? label->ActualFontSize() : label->FontSize();
        const RectF face = UI::RectTransform::Of(visit->GetGameObject())->WorldRect();
        const RectF box = UI::RectTransform::Of(label->GetGameObject())->WorldRect();
        UI::TextGenerationSettings settings = label->GetGenerationSettings({box.width, box.height});
        settings.fontSize = size;
        settings.resizeTextForBestFit = false;
        const float ink = label->CachedTextGeneratorForLayout().GetPreferredWidth(label->GetText(), settings);
        EXPECT_LE(ink, face.width - 2 * 12) << "\"" << label->GetText() << "\" at " << size;
        EXPECT_TRUE(Kit::TextFits(*label, size)) << "\"" << label->GetText() << "\" at " << size;
        EXPECT_GE(size, 13) << label->GetText();
    }
    EXPECT_GT(visits, 0);
    if (saved) SavePicture("leaderboard-world-" + language + ".png");
    world->GetParts().tabs->SelectTab(Content::SortingType::Around);
    Answer(LeaderboardType::GlobalAround, Board(101, 50, &model->Game()->LikeRegistrar()));
    {
        SCOPED_TRACE("world, around");
        expectFits(world);
    }
    if (saved) SavePicture("leaderboard-around-" + language + ".png");

    popup->GetParts().tabController->SelectTab(PopupTab::LeaderboardLocal);
    Frames(2);
    auto* country = dynamic_cast<Content*>(popup->ActiveContent());
    ASSERT_NE(country, nullptr);
    ASSERT_EQ(country->Category(), Content::LeaderboardCategory::Local);
    Answer(LeaderboardType::CountryTop, Board(5, 0, &model->Game()->LikeRegistrar()));
    {
        SCOPED_TRACE("country, top");
        expectFits(country);
    }
    if (saved) SavePicture("leaderboard-local-" + language + ".png");
}

// A row reads in the language's direction: from the left the rank, the
// avatar, the name, the figures and the visit button; from the right in a
// right-to-left language, the name's text against the avatar; each figure
// under its column's head; and the popup's tabs in the same order.
TEST_P(LeaderboardViewsLanguageTest, ARowAndItsHeadsReadInTheLanguagesDirection) {
    Testing::UseShippedLocalization(GetParam());
    const bool rtl = LocalizedTextRules::IsCurrentCultureRightToLeft();
    Content* world = Open(PopupTab::LeaderboardGlobal);
    ASSERT_NE(world, nullptr);
    Answer(LeaderboardType::GlobalTop, Board(3, 1, &model->Game()->LikeRegistrar()));
    LeaderboardItemView* row = RowView(world, 0);
    ASSERT_NE(row, nullptr);
    const auto& parts = row->GetParts();
    auto rect = [](const Component* c) { return UI::RectTransform::Of(c->GetGameObject())->WorldRect(); };
    auto centre = [&](const Component* c) { return rect(c).x + rect(c).width / 2; };
    // In reading order; in a right-to-left language the centres fall from the right.
    const std::vector<const Component*> order{parts.rank,  parts.avatar, parts.displayName, parts.level,
                                              parts.score, parts.population, parts.likes, parts.visit};
    for (std::size_t i = 1; i < order.size(); ++i) {
        SCOPED_TRACE(order[i]->GetGameObject()->Name());
        if (rtl)
            EXPECT_LT(centre(order[i]), centre(order[i - 1]));
        else
            EXPECT_GT(centre(order[i]), centre(order[i - 1]));
    }
    EXPECT_EQ(centre(parts.leftBar) > centre(parts.rightBar), rtl);
    // The popup's tabs too: the world board's first.
    const auto& tabs = Popup<SocialInteractionPopup>()->GetParts().tabController->Tabs();
    ASSERT_EQ(tabs.size(), 5u);
    for (std::size_t i = 1; i < tabs.size(); ++i)
        EXPECT_EQ(centre(tabs[i]) < centre(tabs[i - 1]), rtl) << tabs[i]->GetGameObject()->Name();
    // The rank's dot where its number ends: right of it, or left of it in
    // a right-to-left language (the mark that puts it there draws nothing).
    std::string rank = parts.rank->GetText();
    for (std::size_t at; (at = rank.find("\u200F")) != std::string::npos;) rank.erase(at, 3);
    EXPECT_EQ(rank, GetParam() == std::string("Arabic")    ? ".\u0661"
                    : GetParam() == std::string("Persian") ? ".\u06F1"
                                                           : "1.");
    // The name starts by the avatar.
    const UI::TextAnchor nameAnchor = parts.displayName->Alignment();
    EXPECT_EQ(nameAnchor, rtl ? UI::TextAnchor::MiddleRight : UI::TextAnchor::MiddleLeft);
    const std::pair<const char*, const KorvText*> columns[] = {{"Headleaderboard.level", parts.level},
                                                               {"Headleaderboard.score", parts.score},
                                                               {"Headleaderboard.population", parts.population},
                                                               {"Headleaderboard.likes", parts.likes}};
    for (auto [head, figure] : columns) {
        GameObject* headObject = world->GetGameObject()->FindChild(head);
        ASSERT_NE(headObject, nullptr) << head;
        EXPECT_NEAR(centre(headObject->GetComponent<KorvText>()), centre(figure), 1.0f) << head;
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LeaderboardViewsLanguageTest,
                         ::testing::Values("English", "German", "French", "Spanish", "Italian", "Dutch", "Polish",
                                           "Portuguese", "Russian", "Turkish", "Arabic", "Persian"));

}  // namespace
}  // namespace Korv
