// Avatars: the view's fallbacks (the bundle's picture, one picked by the
// user id, the default), the chooser's item with its checkmark, and the
// chooser popup over a bundle with and without pictures. Saves
// "social_avatars.png" (the chooser).
#include "social/AvatarView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "backend/GameSparksAssetBundle.h"
#include "backend/GameSparksAuthentication.h"
#include "backend/GameSparksAuthenticator.h"
#include "backend/GameSparksServer.h"
#include "backend/GameServer.h"
#include "content/assets/UISpriteAssetCollection.h"
#include "core/Paths.h"
#include "core/services/RoutineRunner.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "game/Game.h"
#include "support/assets/AssetFixtures.h"
#include "support/popups/PopupViewFixture.h"
#include "ui/KitWidgets.h"
#include "ui/UIStyleLibrary.h"
#include "ui/popups/PopupViewModel.h"

namespace Korv {
namespace {

namespace fs = std::filesystem;

// Signed in with an avatar, no session behind it: a change fails at once.
class SignedIn final : public GameSparksAuthentication {
public:
    // The two null pointers leave it without a connection. "captain" is one of the pictures in
    // ThreePictures, so the chooser has an avatar to mark.
    SignedIn() : GameSparksAuthentication(nullptr, nullptr, "Ann") {
        _userId = "u-ann";
        _avatarIdentifier = "captain";
    }
    std::string ToString() const override { return "SignedIn"; }
    bool IsAuthenticated() const override { return true; }
    // Reports success within the call and ignores the failure handler.
    void Authenticate(Success onSuccess, Failure) override { onSuccess(true); }
};

// Adds to the popup fixture what avatars need: styles and art, the server behind the view model,
// and bundles built from archives in memory. The chooser tests sign in, provide a bundle to the
// view model and then request the popup.
class AvatarTest : public Testing::PopupViewTest {
protected:
    AvatarTest() {
        // Styles and art are put in place before a test builds its first view or popup.
        UIStyleLibrary::AddCollections(*GameObject::Create("Styles"));
        Kit::EnsureArt(GameObject::Create("Art"));
        viewModel->Provide(&Server());
    }
    // Takes the popups down while runner and the base fixture's parts still exist.
    ~AvatarTest() override { DestroyPopups(); }

    GameSparksServer& Server() { return model->Forever().GameServer().GameSparksServer(); }

    // A bundle as the backend serves it, read from the cache at construction.
    std::unique_ptr<AvatarsAssetBundle> Bundle(const std::vector<Testing::ArchiveEntry>& pictures) {
        return BundleOf(Testing::BuildZip(pictures));
    }
    // Writes the bytes to the place where the bundle looks for its cached archive, constructs the
    // bundle and removes the file again. The file matters during construction alone, and leaving
    // it would hand these pictures to another bundle built over the same folder.
    std::unique_ptr<AvatarsAssetBundle> BundleOf(const std::string& bytes) {
        const fs::path folder = fs::path(Paths::PersistentDataDir()) / GameSparksAssetBundle::CacheFolderName;
        fs::create_directories(folder);
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // when the bundle reads it on the next line.
        std::ofstream(folder / "avatarsAndroid", std::ios::binary | std::ios::trunc) << bytes;
        auto bundle = std::make_unique<AvatarsAssetBundle>(StorageDictionary(), Server().GameSparksInstance(), runner);
        fs::remove(folder / "avatarsAndroid");
        return bundle;
    }
    // The order is deliberately not alphabetical: the tests expect the archive's order, with
    // sailor as the first picture.
    std::unique_ptr<AvatarsAssetBundle> ThreePictures() {
        return Bundle({{"sailor.png", Testing::SolidPng(4, 4)},
                       {"captain.png", Testing::SolidPng(4, 4, 0x00FF00FF)},
                       {"fisher.png", Testing::SolidPng(4, 4, 0x0000FFFF)}});
    }
    static SpritePtr Default() { return UISpriteAssetCollection::Instance()->GetAsset(UISpriteType::DefaultAvatar); }

    // The view gets its image before Initialize is called, which sets the sprite on it. The
    // component belongs to its object, so the pointer is not for the caller to delete.
    AvatarView* MakeView() {
        GameObject* object = GameObject::Create("Avatar");
        auto* view = object->AddComponent<AvatarView>();
        view->SetImage(object->AddComponent<UI::Image>());
        return view;
    }

    RoutineRunner runner{"AvatarTestRunner"};
};

TEST_F(AvatarTest, TheViewShowsTheChosenPictureElseOnePickedByTheUserIdElseTheDefault) {
    auto three = ThreePictures();
    // An archive that opens but holds no picture, as opposed to having no bundle at all.
    auto empty = Bundle({{"readme.txt", "no pictures"}});
    ASSERT_TRUE(three->HasSprites());
    // Without this, the cases that expect the default could pass by comparing null with null.
    ASSERT_NE(Default(), nullptr);
    struct Case {
        const char* name;
        const AvatarsAssetBundle* bundle;
        std::string identifier;
        std::string userId;
        bool useFallback;
        // Compared as a pointer: a bundle has to return the same sprite for the same identifier.
        SpritePtr want;
    };
    // The steps in order: a known identifier wins, with or without fallback. Otherwise, with
    // fallback on, the user id picks a picture, and an empty id takes the first, sailor. With
    // fallback off, or with no pictures to pick from, the default is shown. So "gone" with "u1"
    // gives a picked picture when fallback is on and the default when it is off.
    const std::vector<Case> cases = {
        {"chosen", three.get(), "fisher", "u1", true, three->GetAvatar("fisher")},
        {"chosen, no fallback", three.get(), "fisher", "", false, three->GetAvatar("fisher")},
        {"unknown: picked by user id", three.get(), "gone", "u1", true, three->GetRandomAvatar("u1")},
        {"none: picked by user id", three.get(), "", "u-77", true, three->GetRandomAvatar("u-77")},
        {"empty user id: the first", three.get(), "", "", true, three->GetAvatar("sailor")},
        {"unknown, no fallback", three.get(), "gone", "u1", false, Default()},
        {"no bundle", nullptr, "fisher", "u1", true, Default()},
        {"a bundle without pictures", empty.get(), "fisher", "u1", true, Default()},
    };
    // One view goes through all the cases, so a picture left over from the case before would show
    // up as a failure.
    AvatarView* view = MakeView();
    for (const Case& c : cases) {
        view->Initialize(c.identifier, c.userId, c.useFallback, c.bundle);
        EXPECT_EQ(view->Identifier(), c.identifier) << c.name;
        EXPECT_EQ(view->Image()->GetSprite(), c.want) << c.name;
        EXPECT_NE(view->Image()->GetSprite(), nullptr) << c.name;
    }
    // Two views of one player agree, whatever else they showed before.
    AvatarView* other = MakeView();
    // Starts with another picture and another user id than the ones checked, so that neither may
    // influence the pick.
    other->Initialize("fisher", "u-9", true, three.get());
    // No bundle is passed here: the view goes on with the one from Initialize.
    other->SetIdentifier("", "u-77", true);
    // The pick depends on the user id alone, so asking the bundle again gives the same sprite.
    EXPECT_EQ(other->Image()->GetSprite(), three->GetRandomAvatar("u-77"));
}

TEST_F(AvatarTest, TheCheckmarkFollowsItsStateOnlyOnChange) {
    auto three = ThreePictures();
    GameObject* object = GameObject::Create("Item");
    auto* item = object->AddComponent<AvatarItemView>();
    item->SetImage(object->AddComponent<UI::Image>());
    GameObject* mark = GameObject::Create("Mark", object);
    // Set before Initialize, which hides the mark.
    item->SetCheckmark(mark);
    std::vector<std::string> clicked;
    // The callback receives the item itself, so one handler can serve a whole list and tell the
    // items apart.
    item->Initialize("captain", three.get(), [&](AvatarItemView* v) { clicked.push_back(v->Identifier()); });
    // Initialised: the picture without fallback, the mark hidden.
    EXPECT_EQ(item->Image()->GetSprite(), three->GetAvatar("captain"));
    EXPECT_FALSE(item->CheckmarkActive());
    EXPECT_FALSE(mark->ActiveSelf());
    item->ToggleCheckmark(true, true);
    EXPECT_TRUE(mark->ActiveSelf());
    // The same state again leaves the object alone.
    mark->SetActive(false);
    // The object was switched off behind the item's back. The item still holds "on" as its state,
    // so the same state again must not touch the object.
    item->ToggleCheckmark(true, false);
    EXPECT_FALSE(mark->ActiveSelf());
    // Off and on again are real changes, so this time the object follows.
    item->ToggleCheckmark(false, false);
    item->ToggleCheckmark(true, false);
    EXPECT_TRUE(mark->ActiveSelf());
    item->OnClicked();
    EXPECT_EQ(clicked, std::vector<std::string>{"captain"});
}

TEST_F(AvatarTest, TheChooserListsTheBundleMarksTheAccountsAvatarAndRestoresItWhenAChangeFails) {
    // Signed out the chooser is not shown.
    ChangeAvatarPopupRequest request(Server().Authenticator());
    // The same request object turns valid below once somebody is signed in: validity is worked out
    // at the call, not stored at construction.
    EXPECT_FALSE(request.IsValid());
    Server().Authenticator().SetCurrentAuthentication(std::make_shared<SignedIn>());
    EXPECT_TRUE(request.IsValid());

    auto three = ThreePictures();
    // Provided before the request, so that the popup finds the pictures when it builds its list.
    viewModel->Provide(three.get());
    Manager().RequestSinglePopup(std::make_shared<ChangeAvatarPopupRequest>(Server().Authenticator()));
    // The popup needs frames to open; asking for it right after the request would be too early.
    Frames(2);
    auto* popup = Popup<ChangeAvatarPopup>();
    ASSERT_TRUE(popup && popup->IsOpen());
    EXPECT_FALSE(popup->NoAvatars()->ActiveSelf());
    std::vector<std::string> ids;
    std::vector<std::string> marked;
    // Collects all marks rather than checking one item, so that a second mark would be noticed.
    for (AvatarItemView* item : popup->Items()) {
        ids.push_back(item->Identifier());
        if (item->CheckmarkActive()) marked.push_back(item->Identifier());
    }
    // The items keep the archive's order, which the indexes below rely on: 1 is captain and 2 is
    // fisher.
    EXPECT_EQ(ids, (std::vector<std::string>{"sailor", "captain", "fisher"}));
    EXPECT_EQ(marked, std::vector<std::string>{"captain"});
    ASSERT_NE(popup->Selected(), nullptr);
    EXPECT_EQ(popup->Selected()->Identifier(), "captain");
    Frames(1);
    SavePicture("social_avatars.png");

    // The chosen one again sends nothing and keeps the mark.
    popup->OnItemClicked(popup->Items()[1]);
    EXPECT_TRUE(popup->Items()[1]->CheckmarkActive());
    // Another one fails here (no connection): the account's avatar is marked again.
    popup->OnItemClicked(popup->Items()[2]);
    // The failure arrives within the click, since there is no session to wait for. The selection
    // has to return to the account's avatar, or the popup would show a choice that was not saved.
    EXPECT_EQ(popup->Selected()->Identifier(), "captain");
    EXPECT_TRUE(popup->Items()[1]->CheckmarkActive());
    EXPECT_FALSE(popup->Items()[2]->CheckmarkActive());
    // The account changes with a successful answer, not with the click.
    EXPECT_EQ(Server().Authenticator().Current()->AvatarIdentifier(), "captain");
}

TEST_F(AvatarTest, TheServedBundleHoldsTwentyFourPicturesTheChooserShows) {
    std::ifstream in(fs::path(Paths::PackagedDataDir()) / "Backend" / "Downloadables" / "avatarsAndroid",
                     std::ios::binary);
    // Stops here when the file cannot be opened; otherwise the empty bytes would show up later as
    // a confusing count of pictures.
    ASSERT_TRUE(in) << "the stand-in's avatar bundle";
    // The empty braces are the end iterator, so the whole file is read.
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    auto bundle = BundleOf(bytes);
    // The list is optional. An empty one in its place turns a bundle without a list into a failed
    // count instead of an exception.
    const std::vector<std::string> ids = bundle->AvatarIdentifiers().value_or(std::vector<std::string>{});
    EXPECT_EQ(ids.size(), 24u);
    for (const std::string& id : ids) {
        SpritePtr sprite = bundle->GetAvatar(id);
        // Ends the test before the size is read through a null sprite, and names the picture.
        ASSERT_NE(sprite, nullptr) << id;
        // An upper bound for the width; smaller pictures are accepted.
        EXPECT_LE(sprite->Rect().width, 256) << id;
    }
    Server().Authenticator().SetCurrentAuthentication(std::make_shared<SignedIn>());
    viewModel->Provide(bundle.get());
    Manager().RequestSinglePopup(std::make_shared<ChangeAvatarPopupRequest>(Server().Authenticator()));
    Frames(2);
    auto* popup = Popup<ChangeAvatarPopup>();
    ASSERT_TRUE(popup && popup->IsOpen());
    // One item for each picture: the chooser leaves none out and adds none of its own.
    EXPECT_EQ(popup->Items().size(), 24u);
    Frames(1);
    SavePicture("social_avatars_served.png");
}

TEST_F(AvatarTest, TheChooserSaysSoWithoutPictures) {
    Server().Authenticator().SetCurrentAuthentication(std::make_shared<SignedIn>());
    // There is a bundle, but it has no pictures, so the popup still opens and has to say so
    // itself.
    auto empty = Bundle({{"readme.txt", "no pictures"}});
    viewModel->Provide(empty.get());
    Manager().RequestSinglePopup(std::make_shared<ChangeAvatarPopupRequest>(Server().Authenticator()));
    Frames(2);
    auto* popup = Popup<ChangeAvatarPopup>();
    ASSERT_TRUE(popup && popup->IsOpen());
    // The counterpart of the chooser test above, where the same label is hidden because there are
    // items.
    EXPECT_TRUE(popup->NoAvatars()->ActiveSelf());
    EXPECT_TRUE(popup->Items().empty());
}

}  // namespace
}  // namespace Korv
