// The generic message popup: what it shows from its request and the order
// in which its buttons close it and run their actions.
#include <gtest/gtest.h>

#include "content/localization/Localization.h"
#include "engine/ui/Image.h"
#include "buildings/ResidentialBuildingProperties.h"
#include "support/balancing/BalancingTestSupport.h"
#include "support/popups/PopupViewFixture.h"
#include "support/render/RenderTestSupport.h"
#include "ui/IconSettings.h"
#include "ui/popups/GenericPopup.h"
#include "ui/popups/GenericPopupImage.h"
#include "ui/popups/GenericPopupRequest.h"

namespace Korv {
namespace {

using Translation::Localization;
using UI::TextAnchor;

// Checks how the generic popup turns a request into visible labels, buttons and icons, and what
// runs when it closes. Each test fills a GenericPopupRequest, hands it to the popup manager and
// inspects the popup, except the large icon test, which applies settings to the popup's image
// directly. One popup object serves successive requests, so several tests show a second message to
// catch state left from the first. Visibility is judged through the whole parent chain, and a null
// object counts as not shown.
bool Shown(const Component* c) { return c && c->GetGameObject()->ActiveInHierarchy(); }
bool Shown(const GameObject* o) { return o && o->ActiveInHierarchy(); }

// A plain white sprite for tests where only the size matters; fractions of a pixel are dropped.
SpritePtr SpriteOf(float width, float height) {
    return Sprite::Create(Testing::SolidTexture(static_cast<int>(width), static_cast<int>(height), Color::White()));
}

class GenericPopupTest : public Testing::PopupViewTest {
protected:
    // The popup returned belongs to the view and not to the request, so a pointer from one call
    // stays good for the next message.
    GenericPopup* Show(const std::shared_ptr<GenericPopupRequest>& request) {
        Manager().RequestSinglePopup(request);
        return Popup<GenericPopup>();
    }
};

TEST_F(GenericPopupTest, ATitleAloneHidesTheOtherLinesAndBothButtons) {
    auto request = GenericPopupRequest::Create("msg");
    request->SetTexts(Localization::Literal("Hello"), nullptr);
    GenericPopup* popup = Show(request);
    EXPECT_EQ(popup->TitleLabel()->GetText(), "Hello");
    EXPECT_FALSE(Shown(popup->SubtitleLabel()));
    EXPECT_FALSE(Shown(popup->BodyLabel()));
    EXPECT_FALSE(Shown(popup->GreenButton().Root()));
    EXPECT_FALSE(Shown(popup->RedButton().Root()));
    EXPECT_EQ(popup->AnalyticsScreenName(), "msg");
    // -1 stands for no preferred width, as the request set no maximum.
    EXPECT_EQ(popup->WindowLayoutElement()->PreferredWidth(), -1);
}

TEST_F(GenericPopupTest, EachOpenReplacesEverythingOfTheMessageBefore) {
    // Fills every part that the second request leaves out, so that anything not reset would show
    // up there.
    auto first = GenericPopupRequest::Create("first");
    first->SetTexts(Localization::Literal("T1"), Localization::Literal("B1"), Localization::Literal("S1"))
        .SetGreenOkButton()
        .SetRedCancelButton()
        .SetWindowMaxWidth(640);
    GenericPopup* popup = Show(first);
    EXPECT_TRUE(Shown(popup->SubtitleLabel()));
    EXPECT_EQ(popup->BodyLabel()->GetText(), "B1");
    EXPECT_EQ(popup->WindowLayoutElement()->PreferredWidth(), 640);
    EXPECT_TRUE(Shown(popup->GreenButton().Root()));
    EXPECT_EQ(popup->GreenButton().ButtonWithoutIconLabel()->GetText(), "OK");
    EXPECT_EQ(popup->RedButton().ButtonWithoutIconLabel()->GetText(), "Cancel");
    // The ready-made OK button brings no line above it.
    EXPECT_FALSE(Shown(popup->GreenButton().UpperLabel()));
    // The first message has to go before the second request can take over the same popup.
    popup->ClosePopup();

    auto second = GenericPopupRequest::Create("second");
    // No subtitle, red button or window width this time: each must fall back to hidden or -1. The
    // null is the button's action, which may be left out.
    second->SetTexts(Localization::Literal("T2"), Localization::Literal("B2"))
        .SetGreenButton(Localization::Literal("Buy"), Localization::Literal("Only today"), nullptr, SpriteOf(32, 32));
    // The result is not needed, because popup already points at the object that shows this
    // message.
    Show(second);
    EXPECT_EQ(popup->TitleLabel()->GetText(), "T2");
    EXPECT_FALSE(Shown(popup->SubtitleLabel()));
    EXPECT_FALSE(Shown(popup->RedButton().Root()));
    EXPECT_EQ(popup->WindowLayoutElement()->PreferredWidth(), -1);
    EXPECT_EQ(popup->AnalyticsScreenName(), "second");
    // The icon picks the variant with an icon.
    EXPECT_TRUE(Shown(popup->GreenButton().ButtonWithIconRoot()));
    EXPECT_FALSE(Shown(popup->GreenButton().ButtonWithoutIconRoot()));
    EXPECT_EQ(popup->GreenButton().ButtonWithIconLabel()->GetText(), "Buy");
    EXPECT_TRUE(Shown(popup->GreenButton().UpperLabel()));
    EXPECT_EQ(popup->GreenButton().UpperLabel()->GetText(), "Only today");
    EXPECT_TRUE(Shown(popup->GreenButton().Icon()));
}

TEST_F(GenericPopupTest, TextsCentreWithoutAnIconAndAlignLeftWithOne) {
    auto plain = GenericPopupRequest::Create("plain");
    plain->SetTexts(Localization::Literal("T"), Localization::Literal("B"));
    GenericPopup* popup = Show(plain);
    EXPECT_FALSE(Shown(popup->GetGenericPopupImage()->IconRoot()));
    EXPECT_EQ(popup->TitleLabel()->Alignment(), TextAnchor::MiddleCenter);
    EXPECT_EQ(popup->BodyLabel()->Alignment(), TextAnchor::MiddleCenter);
    EXPECT_EQ(popup->TextLayoutGroups().front()->ChildAlignment(), TextAnchor::UpperCenter);
    popup->ClosePopup();

    // The icon alone makes the difference: the texts are the same as in the plain message, and the
    // alignments set for that one must be replaced.
    auto withIcon = GenericPopupRequest::Create("icon");
    withIcon->SetTexts(Localization::Literal("T"), Localization::Literal("B")).SetIcon(SpriteOf(120, 90));
    Show(withIcon);
    EXPECT_TRUE(Shown(popup->GetGenericPopupImage()->IconRoot()));
    EXPECT_EQ(popup->TitleLabel()->Alignment(), TextAnchor::MiddleLeft);
    EXPECT_EQ(popup->BodyLabel()->Alignment(), TextAnchor::MiddleLeft);
    EXPECT_EQ(popup->TextLayoutGroups().front()->ChildAlignment(), TextAnchor::UpperLeft);
}

TEST_F(GenericPopupTest, ANonDismissableMessageHasNoCloseButtonAndIgnoresBackgroundAndBack) {
    bool closed = false;
    auto request = GenericPopupRequest::Create("locked");
    // A close action is given although the message cannot be dismissed, so the test can prove that
    // neither attempt below runs it.
    request->SetTexts(Localization::Literal("T"), nullptr).SetDismissable(false, [&] { closed = true; }).SetGreenOkButton();
    GenericPopup* popup = Show(request);
    EXPECT_FALSE(Shown(popup->CloseButton()));
    background->OnBackgroundClicked();
    popup->OnBackButtonPressed();
    // The request must still be showing after both the background click and the back key.
    EXPECT_TRUE(Manager().IsShowingPopup());
    EXPECT_FALSE(closed);
}

TEST_F(GenericPopupTest, AButtonRunsItsOwnActionAfterTheRequestHasClosed) {
    // Collects the actions in the order they run, so one comparison shows which ran, how often and
    // when.
    std::vector<std::string> ran;
    auto request = GenericPopupRequest::Create("ask");
    request->SetTexts(Localization::Literal("T"), nullptr)
        .SetDismissable(true, [&] { ran.push_back("close"); })
        .SetGreenButton(Localization::Literal("Yes"), nullptr,
                        [&] {
                            // Asks the manager from inside the action: the request must already be
                            // gone, or the other text is recorded and the comparison fails. The
                            // request is captured by reference, so it does not own itself through
                            // its own action.
                            ran.push_back(Manager().IsPopupRequested(request) ? "green while open" : "green");
                        })
        .SetRedButton(Localization::Literal("No"), nullptr, [&] { ran.push_back("red"); });
    GenericPopup* popup = Show(request);
    ASSERT_TRUE(Shown(popup->GreenClickTarget()));
    popup->GreenClickTarget()->Press();
    // The single entry also proves that the close action does not run when a button closes the
    // popup.
    EXPECT_EQ(ran, std::vector<std::string>{"green"});
    EXPECT_FALSE(Manager().IsShowingPopup());

    // A second click during the close animation runs nothing.
    popup->OnGreenButtonClicked();
    EXPECT_EQ(ran, std::vector<std::string>{"green"});
}

TEST_F(GenericPopupTest, TheCloseActionRunsForTheCloseButtonBackgroundAndBackKey) {
    // 0 is the close button, 1 the background and 2 the back key. Each round uses a new request
    // and counter, so a close counted twice cannot hide behind another round.
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        int closes = 0;
        auto request = GenericPopupRequest::Create("close");
        request->SetTexts(Localization::Literal("T"), nullptr).SetDismissable(true, [&] { ++closes; }).SetRedCancelButton();
        GenericPopup* popup = Show(request);
        ASSERT_TRUE(Shown(popup->CloseButton()));
        if (way == 0) popup->CloseButton()->Press();
        if (way == 1) background->OnBackgroundClicked();
        if (way == 2) popup->OnBackButtonPressed();
        EXPECT_EQ(closes, 1);
        EXPECT_FALSE(Manager().IsShowingPopup());
        // Gives the closing popup time to finish before the next round opens it again.
        Seconds(0.3f);
    }
}

TEST_F(GenericPopupTest, TheSmallIconIsClampedToItsBounds) {
    auto request = GenericPopupRequest::Create("icons");
    request->SetTexts(Localization::Literal("T"), nullptr).SetIcon(SpriteOf(100, 100), SpriteOf(300, 20));
    GenericPopup* popup = Show(request);
    UI::Image* small = popup->GetGenericPopupImage()->SmallImage();
    EXPECT_TRUE(Shown(small));
    // Each side is clamped by itself to the range 48 to 128, without keeping the proportions: 300
    // falls to 128 and 20 rises to 48.
    EXPECT_EQ(small->GetRectTransform()->SizeDelta(), (Vector2{128, 48}));
    // The same width as for the 60 pixel sprite on a background in LargeIconRules, so it does not
    // follow the picture's size.
    EXPECT_EQ(popup->GetGenericPopupImage()->GetLayoutElement()->MinWidth(), 216);
}

TEST_F(GenericPopupTest, LargeIconRules) {
    // No request is shown here; the settings go straight to the image, so the rules are tested
    // apart from the popup's opening.
    GenericPopupImage* image = Popup<GenericPopup>()->GetGenericPopupImage();
    // The buildings feature registers the picture the icon background shows.
    ASSERT_NE(image->GetBuildingImage(), nullptr);
    auto sprite = SpriteOf(60, 40);
    auto table = Testing::CombinedFromText(Testing::PropertiesText({"house.type = residential"}));
    std::shared_ptr<const BuildingProperties> building =
        std::make_shared<ResidentialBuildingProperties>(*table, "house");
    // One set of settings with the expected result; minWidth is compared only when shown is true.
    struct Case {
        const char* name;
        IconSettings settings;
        bool shown;
        float minWidth;
    };
    // The first two cases differ only in the last flag, which chooses the background. With it the
    // width is 216, without it the sprite's own 60.
    const Case cases[] = {
        {"sprite on the background", IconSettings(sprite, 88, 240, 88, 240, nullptr, 48, 128, 48, 128, true, true),
         true, 216},
        {"bare sprite keeps its size", IconSettings(sprite, 88, 240, 88, 240, nullptr, 48, 128, 48, 128, true, false),
         true, 60},
        {"building without background shows nothing",
         IconSettings(building, 88, 240, 88, 400, nullptr, 48, 128, 48, 128, true, false), false, -1},
        {"nothing to show", IconSettings(SpritePtr(), 88, 240, 88, 240, nullptr, 48, 128, 48, 128, true, true), false,
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the width left by the case before, so that each shown case has to set its own.
        image->GetLayoutElement()->SetMinWidth(-1);
        EXPECT_EQ(image->ApplySettings(&c.settings), c.shown);
        // The result and the root's own active flag must agree, so a caller can rely on either.
        EXPECT_EQ(image->IconRoot()->ActiveSelf(), c.shown);
        if (c.shown) { EXPECT_EQ(image->GetLayoutElement()->MinWidth(), c.minWidth); }
    }
    // Null settings are accepted and count as nothing to show; the icon stays hidden as the last
    // case left it.
    EXPECT_FALSE(image->ApplySettings(nullptr));
    EXPECT_FALSE(image->IconRoot()->ActiveSelf());
}

}  // namespace
}  // namespace Korv
