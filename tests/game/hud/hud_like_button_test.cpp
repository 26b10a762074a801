// The visiting HUD's like button over the like registrar on the in-process
// backend: a like and its withdrawal, one tap at a time, and no like once
// today's budget is spent.
#include "game/hud/HUDLikeButton.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "support/social/LikeRegistrarFixture.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"

namespace Korv {
namespace {

// The tree is built by hand: the root carries the KorvButton and the HUDLikeButton, with the
// total's text and the mark as children. A test taps by calling OnClicked directly, lets Pump
// bring in the backend's answers, and then reads the requests sent, the number shown and whether
// the mark is active.
class HUDLikeButtonTest : public Testing::LikeRegistrarTest {
protected:
    HUDLikeButtonTest() {
        GameObject* root = GameObject::Create("Like");
        button = root->AddComponent<KorvButton>();
        total = GameObject::Create("Total", root)->AddComponent<KorvText>();
        mark = GameObject::Create("Liked", root);
        like = root->AddComponent<HUDLikeButton>();
        like->SetParts(button, total, mark);
        like->Initialize(&Registrar());
        like->SetUser("owner");
    }
    std::string Total() const { return total->LocalizedString()->Translate(); }
    // The base's Sent has to be named in full: a plain call would find this one, whose int has no
    // size(). The cast lets the count compare with a plain int literal.
    int Sent(const char* key) const { return static_cast<int>(FriendsBackendTest::Sent(key).size()); }

    KorvButton* button = nullptr;
    KorvText* total = nullptr;
    GameObject* mark = nullptr;
    HUDLikeButton* like = nullptr;
};

TEST_F(HUDLikeButtonTest, ATapLikesTheIslandAndASecondTakesTheLikeBack) {
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_EQ(Total(), "0");
    EXPECT_FALSE(mark->ActiveSelf());
    like->OnClicked();
    Pump();
    EXPECT_EQ(Sent("IslandVisitingAddLike"), 1);
    EXPECT_EQ(Total(), "1");
    EXPECT_TRUE(mark->ActiveSelf());
    like->OnClicked();
    Pump();
    EXPECT_EQ(Sent("IslandVisitingRemoveLike"), 1);
    EXPECT_EQ(Total(), "0");
    EXPECT_FALSE(mark->ActiveSelf());
}

TEST_F(HUDLikeButtonTest, ASecondTapWhileTheLikeTravelsSendsNothing) {
    // With the answer held back, the first like is still under way when the second tap comes. The
    // count of 1 after Pump shows that this tap was dropped, not queued for later.
    Hold("IslandVisitingAddLike");
    like->OnClicked();
    EXPECT_TRUE(like->IsWaiting());
    EXPECT_FALSE(button->IsInteractable());
    like->OnClicked();
    Pump();
    EXPECT_EQ(Sent("IslandVisitingAddLike"), 1);
}

TEST_F(HUDLikeButtonTest, NoLikeIsSentOnceTodaysBudgetIsSpent) {
    Registrar().SetAvailableLikes(0);
    like->UpdateLook();
    EXPECT_FALSE(button->IsInteractable());
    // OnClicked is called although the KorvButton is not interactable, so the budget must also
    // stop the like inside the handler.
    like->OnClicked();
    Pump();
    EXPECT_EQ(Sent("IslandVisitingAddLike"), 0);
}

}  // namespace
}  // namespace Korv
