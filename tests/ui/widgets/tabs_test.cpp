// Tab bars: the selection, the selected look of the matching views, the
// change event once per real change, and taps on the tab buttons.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/ui/Image.h"
#include "support/ui/UITestSupport.h"
#include "support/widgets/WidgetTestSupport.h"
#include "ui/KorvButton.h"
#include "ui/widgets/TabController.h"
#include "ui/widgets/TabView.h"

namespace Korv {
namespace {

// Hidden has no view in the bar built below; the tests use it for identifiers that match nothing.
enum class ShopTab { Gold = 0, Cash = 1, Chests = 2, Hidden = 3 };

// The empty subclasses turn the templates into concrete component types that AddComponent can
// create.
class ShopTabView : public TabView<ShopTab> {};
class ShopTabController : public TabController<ShopTabView, ShopTab> {};

class TabsTest : public Testing::UITest {
protected:
    void SetUp() override {
        MakeEventSystem();
        canvas = MakeCanvas();
        controller = canvas->AddComponent<ShopTabController>();
        // Gold twice (a bar may show a tab in two places), Cash, and Chests
        // without a selected look.
        std::vector<ShopTabView*> tabs;
        // Tabs are 100 wide and 150 apart, at -300, -150, 0 and 150, so they do not overlap and a
        // tap at a centre hits one tab.
        float x = -300;
        for (ShopTab id : {ShopTab::Gold, ShopTab::Gold, ShopTab::Cash, ShopTab::Chests}) {
            tabs.push_back(MakeTab(id, {x, 0}, id != ShopTab::Chests));
            x += 150;
        }
        controller->SetTabs(tabs);
        // Registered before Initialize, so a selection made while setting up would appear in the
        // list.
        controller->TabChangedEvent.Add([this](ShopTab id) { changes.push_back(id); });
        controller->Initialize();
    }

    ShopTabView* MakeTab(ShopTab id, Vector2 position, bool withTweener) {
        UI::RectTransform* rect = Box(canvas, "Tab", {100, 60}, position);
        GameObject* object = rect->GetGameObject();
        object->AddComponent<UI::Image>();
        auto* button = object->AddComponent<KorvButton>();
        auto* tab = object->AddComponent<ShopTabView>();
        tab->SetTabId(id);
        tab->SetButton(button);
        // Completes the click path: the button calls the view, and the view passes its identifier
        // on to the controller.
        button->OnClick.Add([tab] { tab->OnClicked(); });
        // The tweener is optional; a view without one shows its selection through the button
        // alone.
        if (withTweener) tab->SetSelectedTweener(Testing::MakeSlideTweener(object, 0.25f));
        return tab;
    }

    // Returns a copy in bar order: 0 and 1 are Gold, 2 is Cash and 3 is Chests. The tests index it
    // by these places.
    std::vector<ShopTabView*> Tabs() const { return controller->Tabs(); }

    GameObject* canvas = nullptr;
    ShopTabController* controller = nullptr;
    std::vector<ShopTab> changes;
};

TEST_F(TabsTest, InitializeShowsTheTabsAndSelectsNothing) {
    EXPECT_TRUE(controller->IsShowing());
    for (ShopTabView* tab : Tabs()) {
        EXPECT_TRUE(tab->IsShowing());
        EXPECT_FALSE(tab->IsSelected());
    }
    // No selection is an empty optional and not Gold, whose value of 0 would look like a default.
    EXPECT_FALSE(controller->SelectedTabId().has_value());
    EXPECT_TRUE(changes.empty());
    controller->Hide();
    for (ShopTabView* tab : Tabs()) EXPECT_FALSE(tab->IsShowing());
}

TEST_F(TabsTest, EventOncePerRealChange) {
    // Of the five calls, the second and fourth repeat the current tab and are dropped, which
    // leaves three events.
    for (ShopTab id : {ShopTab::Gold, ShopTab::Gold, ShopTab::Cash, ShopTab::Cash, ShopTab::Gold})
        controller->SelectTab(id);
    EXPECT_EQ(changes, (std::vector<ShopTab>{ShopTab::Gold, ShopTab::Cash, ShopTab::Gold}));
    EXPECT_EQ(controller->SelectedTabId(), std::optional<ShopTab>(ShopTab::Gold));
}

TEST_F(TabsTest, MatchingViewsLookSelected) {
    controller->SelectTab(ShopTab::Gold);
    const std::vector<ShopTabView*> tabs = Tabs();
    // Both Gold views have to change together, since selection goes by identifier and not by view.
    for (ShopTabView* tab : tabs) {
        const bool gold = tab->TabId() == ShopTab::Gold;
        EXPECT_EQ(tab->IsSelected(), gold);
        EXPECT_EQ(tab->Button()->Interactable(), !gold) << "a selected tab cannot be clicked again";
    }
    EXPECT_EQ(controller->GetTab(ShopTab::Gold), tabs[0]) << "the first view of the identifier";
    // An identifier without a view gives null, so callers have to check the result.
    EXPECT_EQ(controller->GetTab(ShopTab::Hidden), nullptr);
}

TEST_F(TabsTest, TweenersRunOnlyOnARealChangeOfLook) {
    const std::vector<ShopTabView*> tabs = Tabs();
    Tweening::Tweener* gold = tabs[0]->SelectedTweener();
    Tweening::Tweener* cash = tabs[2]->SelectedTweener();

    controller->SelectTab(ShopTab::Gold);
    EXPECT_TRUE(gold->IsPlaying());
    EXPECT_FALSE(gold->IsPlaybackReversed());
    EXPECT_FALSE(cash->IsPlaying()) << "deselecting an unselected view only sets its button";
    // Lets the 0.25 s slide run out, so that playing again could just come from the next call.
    Frames(30);
    EXPECT_FALSE(gold->IsPlaying());

    controller->SelectTab(ShopTab::Gold);
    EXPECT_FALSE(gold->IsPlaying()) << "the same selection plays nothing";

    // One call drives both looks: Gold plays its tweener backwards while Cash plays its own
    // forwards.
    controller->SelectTab(ShopTab::Cash);
    EXPECT_TRUE(gold->IsPlaying());
    EXPECT_TRUE(gold->IsPlaybackReversed()) << "back to the unselected look";
    EXPECT_TRUE(cash->IsPlaying());
    EXPECT_FALSE(cash->IsPlaybackReversed());

    // The view without a tweener only switches its button.
    controller->SelectTab(ShopTab::Chests);
    EXPECT_TRUE(tabs[3]->IsSelected());
    EXPECT_FALSE(tabs[3]->Button()->Interactable());
}

TEST_F(TabsTest, TappingATabSelectsIt) {
    const std::vector<ShopTabView*> tabs = Tabs();
    // Goes through the event system and the button instead of calling SelectTab, so the wiring in
    // MakeTab is covered too.
    Tap(Center(tabs[2]->GetGameObject()->GetComponent<UI::RectTransform>()));
    EXPECT_EQ(changes, (std::vector<ShopTab>{ShopTab::Cash}));
    Tap(Center(tabs[2]->GetGameObject()->GetComponent<UI::RectTransform>()));
    EXPECT_EQ(changes.size(), 1u) << "the selected tab's button takes no clicks";
}

TEST_F(TabsTest, HiddenTabsStillTakePartInSelection) {
    controller->ToggleVisibility(ShopTab::Cash, false);
    EXPECT_FALSE(Tabs()[2]->GetGameObject()->ActiveSelf());
    // Hiding an identifier without a view has to be harmless: the other tabs stay active.
    controller->ToggleVisibility(ShopTab::Hidden, false);
    for (int i : {0, 1, 3}) EXPECT_TRUE(Tabs()[i]->GetGameObject()->ActiveSelf());

    // Selection does not look at whether the tab's object is active, so a hidden tab is selected
    // and reported like the others.
    controller->SelectTab(ShopTab::Cash);
    EXPECT_EQ(changes, (std::vector<ShopTab>{ShopTab::Cash}));
    EXPECT_TRUE(Tabs()[2]->IsSelected());
    // Showing the tab again just reactivates its object; the selection was made while it was
    // hidden.
    controller->ToggleVisibility(ShopTab::Cash, true);
    EXPECT_TRUE(Tabs()[2]->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace Korv
