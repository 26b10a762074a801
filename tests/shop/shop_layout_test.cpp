// The shop as it stands on screen, in English and Arabic (the chest tiles in German too), in the window the
// game is made for (1280 x 720) and in a smaller one (800 x 600): the side
// tabs, the window with its banner and close button, the strip's bars and
// the Chests tab's key bars each on screen and apart; every tab's name fits
// its button; the packs' value badges hold their percentage inside their
// round face. Saves "shop_layout_<language>_<width>x<height>_<tab>.png" in
// the working folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "chests/ChestShopItemViews.h"
#include "game/Game.h"
#include "game/Model.h"
#include "game/SceneBootstrappers.h"
#include "privacy/Settings.h"
#include "game/hud/HUDFixture.h"
#include "game/hud/PopupCurrencyBarsView.h"
#include "shop/CurrencyShopContent.h"
#include "shop/ShopPopupRequest.h"
#include "shop/popup/ShopPopup.h"
#include "shop/popup/ShopPopupCurrencyBarsView.h"
#include "support/game/GameChainFixture.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/PopupManager.h"

namespace Korv {
namespace {

struct Case {
    const char* language;
    int width, height;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.language << " " << c.width << " x " << c.height; }

class ShopLayoutTest : public Testing::GameChainTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        if (std::string(GetParam().language) != "English") {
            // The player's language, set in a first session, shows from the next start.
            ASSERT_NE(Start(), nullptr);
            engine->FindActiveComponent<GameBootstrapper>()->GetModel()->Device().Settings().SwitchLanguage(
                GetParam().language, false);
            SaveInTheBackground();
            Relaunch();
        }
        ASSERT_NE(game = StartPastTheGreetings(), nullptr);
        Screen::SetSize(GetParam().width, GetParam().height);
        Frames(5, Step);
        game->PopupManager().RequestSinglePopup(std::make_shared<ShopPopupRequest>(ShopMenuTabs::Gold));
        Frames(30, Step);
        ASSERT_NE(shop = TopAs<ShopPopup>(), nullptr);
    }
    void TearDown() override { Screen::SetSize(1280, 720); }

    struct Item {
        std::string name;
        RectF rect;
    };
    static RectF Union(const RectF& a, const RectF& b) {
        const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
        return {x, y, std::max(a.XMax(), b.XMax()) - x, std::max(a.YMax(), b.YMax()) - y};
    }
    // The window with its banner and close button as one box.
    RectF WindowBox() const {
        GameObject* window = shop->Tabs()->GetGameObject();
        RectF box = Testing::ScreenRectOf(UI::RectTransform::Of(window));
        for (GameObject* child : window->Children())
            if (child->Name() == "TitleBanner" || child->Name() == "CloseButton")
                box = Union(box, Testing::ScreenRectOf(UI::RectTransform::Of(child)));
        return box;
    }
    // Every item on the screen and no two over each other.
    void ExpectOnScreenAndApart(const std::vector<Item>& items) const {
        const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
        for (std::size_t i = 0; i < items.size(); ++i) {
            const RectF& r = items[i].rect;
            EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.XMax() <= w + 0.5f && r.YMax() <= h + 0.5f)
                << items[i].name << " lies on screen (" << r.x << ", " << r.y << ", " << r.width << " x " << r.height
                << ")";
            for (std::size_t j = i + 1; j < items.size(); ++j)
                EXPECT_FALSE(Testing::Overlap(r, items[j].rect)) << items[i].name << " over " << items[j].name;
        }
    }
    // The side tabs, the window and each shown bar of the strip.
    std::vector<Item> Items() const {
        std::vector<Item> items;
        for (ShopPopupTabView* tab : shop->Tabs()->Tabs()) {
            const std::string name = tab->GetGameObject()->Name();
            if (name == "Tabchests" || name == "Tabgold" || name == "Tabcash")
                items.push_back({name, Testing::ScreenRectOf(tab)});
        }
        items.push_back({"the window", WindowBox()});
        // The strip's row (level, cash, gold, cranes) and the key bars.
        GameObject* strip = shop->CurrencyBars()->GetGameObject();
        for (auto* rect : strip->GetComponentsInChildren<UI::RectTransform>())
            if (rect->GetGameObject()->Name() == "Bars") items.push_back({"the strip", Testing::ScreenRectOf(rect)});
        for (CurrencyType key : ShopPopupCurrencyBarsView::KeyCurrencies)
            if (auto* bar = shop->CurrencyBars()->KeyBar(key))
                items.push_back({bar->GetGameObject()->Name(), Testing::ScreenRectOf(bar)});
        return items;
    }
    std::string PictureName(const char* tab) const {
        return std::string("shop_layout_") + GetParam().language + "_" + std::to_string(GetParam().width) + "x" +
               std::to_string(GetParam().height) + "_" + tab + ".png";
    }

    ShopPopup* shop = nullptr;
};

TEST_P(ShopLayoutTest, TheTabsTheWindowAndTheBarsStandOnScreenAndApart) {
    ASSERT_EQ(Items().size(), 3u + 1 + 1) << "three side tabs, the window, the strip";
    ExpectOnScreenAndApart(Items());
    // Every tab's name fits its button, the building tabs' too.
    for (ShopPopupTabView* tab : shop->Tabs()->Tabs()) {
        Kit::Label* label = Kit::ButtonLabel(tab->Button());
        ASSERT_NE(label, nullptr) << tab->GetGameObject()->Name();
        EXPECT_TRUE(Kit::TextFits(*label, label->ActualFontSize())) << "\"" << label->GetText() << "\"";
    }
    EXPECT_TRUE(Picture(PictureName("gold"), GetParam().width, GetParam().height));

    ASSERT_TRUE(TapButton("Tabchests"));
    const std::vector<Item> withKeys = Items();
    EXPECT_EQ(withKeys.size(), 3u + 1 + 1 + 3) << "and the three key bars";
    ExpectOnScreenAndApart(withKeys);
    EXPECT_TRUE(Picture(PictureName("chests"), GetParam().width, GetParam().height));
}

// Every text of the Chests tab's tiles (names, the free chest's countdown,
// prices, labels) stands inside its tile's frame with a margin, and fits
// its box: the German "7Std. 58Min." of the free chest too.
class ShopChestTilesLayoutTest : public ShopLayoutTest {};

TEST_P(ShopChestTilesLayoutTest, TheChestTilesHoldTheirTextsInsideTheirFrames) {
    ASSERT_TRUE(TapButton("Tabchests"));
    GameObject* root = shop->ExternalContent(ShopMenuTabs::Chests);
    ASSERT_NE(root, nullptr);
    auto* chests = root->GetComponent<ChestsShopContent>();
    ASSERT_NE(chests, nullptr);
    ASSERT_EQ(chests->Items().size(), 4u);
    ASSERT_NE(chests->WoodenItem(), nullptr);
    ASSERT_TRUE(chests->WoodenItem()->TimerGroup()->ActiveInHierarchy()) << "the free chest counts down";
    constexpr float Margin = 4;
    for (const auto& ref : chests->Items()) {
        ChestShopItemView* item = ref.Get();
        ASSERT_NE(item, nullptr);
        const RectF tile = Testing::ScreenRectOf(item);
        const float scale = tile.width / 172.0f;
        int texts = 0;
        for (KorvText* text : item->GetGameObject()->GetComponentsInChildren<KorvText>(false)) {
            if (text->GetText().empty()) continue;
            ++texts;
            const RectF ink = Testing::InkRect(*text);
            EXPECT_TRUE(ink.x >= tile.x + Margin * scale && ink.XMax() <= tile.XMax() - Margin * scale &&
                        ink.y >= tile.y && ink.YMax() <= tile.YMax())
                << "\"" << text->GetText() << "\" of " << item->GetGameObject()->Name() << " reaches its tile's edge";
            if (auto* label = dynamic_cast<Kit::Label*>(text)) {
                EXPECT_TRUE(Kit::TextFits(*label, label->ActualFontSize())) << "\"" << label->GetText() << "\"";
            }
        }
        EXPECT_GE(texts, 2) << item->GetGameObject()->Name();
    }
    EXPECT_TRUE(Picture(PictureName("chest-tiles"), GetParam().width, GetParam().height));
}

// Each shown value badge of the Gold and the Cash tab holds its percentage
// ("120%") within its round red face, clear of the white rim.
TEST_P(ShopLayoutTest, TheValueBadgesHoldTheirPercentageInsideTheirFace) {
    for (ShopMenuTabs tab : {ShopMenuTabs::Gold, ShopMenuTabs::Cash}) {
        ASSERT_TRUE(TapButton(tab == ShopMenuTabs::Gold ? "Tabgold" : "Tabcash"));
        auto* content = shop->GetShopContent<CurrencyShopContent>(tab);
        ASSERT_NE(content, nullptr);
        int shown = 0;
        for (int pack = 0; pack < CurrencyShopContent::Packs; ++pack) {
            Kit::Label* text = content->ValueBadgeText(pack);
            if (!text) continue;
            ++shown;
            const RectF face = Testing::ScreenRectOf(UI::RectTransform::Of(text->GetGameObject()->Parent()));
            EXPECT_TRUE(Kit::TextFits(*text, text->ActualFontSize()))
                << "\"" << text->GetText() << "\" of pack " << pack + 1 << " is cut off in its box";
            const RectF ink = Testing::InkRect(*text);
            // The letters' corners within the red face: 44 of the badge
            // picture's 64 pixels, inside its white rim.
            const float radius = face.width / 2 * 44.0f / 64.0f;
            const float cx = face.x + face.width / 2, cy = face.y + face.height / 2;
            for (float x : {ink.x, ink.XMax()})
                for (float y : {ink.y, ink.YMax()})
                    EXPECT_LE(std::hypot(x - cx, y - cy), radius)
                        << "\"" << text->GetText() << "\" of pack " << pack + 1 << " reaches the badge's rim: ink "
                        << ink.x << "," << ink.y << " " << ink.width << "x" << ink.height << " in " << face.x << ","
                        << face.y << " " << face.width;
        }
        EXPECT_GT(shown, 0) << "the dearer packs show their value";
    }
}

// The thirty days' card: its title, on one line or two, stands clear of the
// question mark beside it (Persian "۳۰ روز طلا" ran onto its rim).
class ShopSubscriptionTitleTest : public ShopLayoutTest {};

TEST_P(ShopSubscriptionTitleTest, TheTitleStandsClearOfTheQuestionMark) {
    auto* content = shop->GetShopContent<CurrencyShopContent>(ShopMenuTabs::Gold);
    ASSERT_NE(content, nullptr);
    Kit::Label* title = content->SubscriptionTitle();
    KorvButton* question = content->SubscriptionQuestionMark();
    ASSERT_NE(title, nullptr);
    ASSERT_NE(question, nullptr);
    if (!question->GetGameObject()->ActiveInHierarchy()) GTEST_SKIP() << "no subscription card shown";
    const std::string text = title->GetText();
    EXPECT_TRUE(Kit::TextFits(*title, title->ActualFontSize())) << "\"" << text << "\" at " << title->ActualFontSize();
    const RectF ink = Testing::InkRect(*title), button = Testing::ScreenRectOf(question);
    EXPECT_GE(button.x - ink.XMax(), 3.0f) << "\"" << text << "\" at " << title->ActualFontSize() << " ends at "
                                           << ink.XMax() << ", the question mark begins at " << button.x;
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    // German puts a space before the percent sign ("110 %").
    for (const char* language : {"English", "Arabic", "German"})
        for (const auto& size : {std::pair{1280, 720}, std::pair{800, 600}})
            cases.push_back({language, size.first, size.second});
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return std::string(info.param.language) + std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShopLayoutTest, ::testing::ValuesIn(Cases()), CaseName);
INSTANTIATE_TEST_SUITE_P(Shipped, ShopSubscriptionTitleTest,
                         ::testing::Values(Case{"English", 1280, 720}, Case{"German", 1280, 720}, Case{"French", 1280, 720},
                                           Case{"Spanish", 1280, 720}, Case{"Italian", 1280, 720}, Case{"Dutch", 1280, 720},
                                           Case{"Polish", 1280, 720}, Case{"Portuguese", 1280, 720},
                                           Case{"Russian", 1280, 720}, Case{"Turkish", 1280, 720},
                                           Case{"Arabic", 1280, 720}, Case{"Persian", 1280, 720}),
                         CaseName);
// German brings the longest countdown ("7Std. 59Min.").
INSTANTIATE_TEST_SUITE_P(Shipped, ShopChestTilesLayoutTest,
                         ::testing::Values(Case{"English", 1280, 720}, Case{"German", 1280, 720},
                                           Case{"German", 800, 600}, Case{"Arabic", 1280, 720}),
                         CaseName);

}  // namespace
}  // namespace Korv
