/*
 * Carries leaderboard entries from the manager's events to rows on screen. A content view names
 * its board by category and sorting, holds the board it shows, and has a recycled list whose
 * elements each wrap one entry; the list binds an element to a row view as it is needed. Widgets
 * arrive from outside through the Parts structs, as plain pointers that start null, so SetParts
 * has to come before anything that draws. The list holds the shared services, because a row is
 * bound with nothing but its view and element.
 */
#pragma once
// The social popup's two leaderboard tabs: the world board and the
// player's country's, each with Top and Around, a recycled list of rows
// (rank, score, level, population, likes, avatar, visit) with the player's
// own row in the gold style, and the info button that opens the page
// explaining the boards.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/Leaderboard.h"
#include "core/Event.h"
#include "engine/WeakRef.h"
#include "social/LeaderboardsManager.h"
#include "social/SocialInteractionPopup.h"
#include "ui/FrameGradientType.h"
#include "ui/types/TextStyleType.h"
#include "ui/widgets/RecyclerLayout.h"
#include "ui/widgets/RecyclerLayoutElementView.h"
#include "ui/widgets/TabController.h"
#include "ui/widgets/TabView.h"

namespace Korv {

class AvatarView;
class AvatarsAssetBundle;
class GameSparksAuthenticator;
class IslandsManager;
class KorvButton;
class KorvText;
class LikeRegistrar;
namespace UI {
class Image;
}

class LeaderboardItemView : public RecyclerLayoutElementView {
public:
    // The look of a row: the player's own row stands out from the others.
    struct Style {
        FrameGradientType leftBar = FrameGradientType::NormalOuter;
        FrameGradientType rightBar = FrameGradientType::NormalOuter;
        TextStyleType rank = TextStyleType::BlueDefault;
    };
    struct Parts {
        KorvText* rank = nullptr;
        KorvText* score = nullptr;
        KorvText* level = nullptr;
        KorvText* displayName = nullptr;
        KorvText* population = nullptr;
        KorvText* likes = nullptr;
        KorvButton* visit = nullptr;
        UI::Image* leftBar = nullptr;
        UI::Image* rightBar = nullptr;
        AvatarView* avatar = nullptr;
        // Both styles start with the same defaults, so the player's own row looks like any other
        // until meStyle is given its own values.
        Style meStyle;
        Style regularStyle;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    // Of the four services only islandsManager has a field here to stay in, since a visit click
    // comes after this call has ended; the others are passed again at each binding.
    void Initialize(const LeaderboardEntry& entry, IslandsManager* islandsManager, const LikeRegistrar* likeRegistrar,
                    const AvatarsAssetBundle* avatars, const GameSparksAuthenticator* authenticator);
    void ApplyStyle(const Style& style);
    void OnVisitButtonClicked();

    const LeaderboardEntry& Shown() const { return _entry; }
    bool IsOwnRow() const { return _ownRow; }

private:
    Parts _parts;
    // Held by value, so a click on the row still has its entry after the list or the cached board
    // has been replaced.
    LeaderboardEntry _entry;
    IslandsManager* _islandsManager = nullptr;
    bool _ownRow = false;
};

struct LeaderboardItemElement {
    // One fixed height for every row: ten rows take 500 units before any spacing.
    static constexpr float ItemSize = 50;
    LeaderboardEntry Entry;
    float Size() const { return ItemSize; }
    // Compares who and where, not the score, level or likes. The same user at rank 3 with 100 and
    // then 120 points is equal; at rank 4 it is a different element.
    friend bool operator==(const LeaderboardItemElement& a, const LeaderboardItemElement& b) {
        return a.Entry.UserId == b.Entry.UserId && a.Entry.Rank == b.Entry.Rank;
    }
};

// A class and not an alias, because it names itself as a template argument of the layout it takes
// its base from. The layout template therefore has to accept a pool type that is still incomplete.
class LeaderboardItemObjectPool
    : public RecyclerLayout<LeaderboardItemElement, LeaderboardItemObjectPool, LeaderboardItemView>::ObjectPool {};

class LeaderboardItemRecyclerLayout
    : public RecyclerLayout<LeaderboardItemElement, LeaderboardItemObjectPool, LeaderboardItemView> {
public:
    // Sets what the rows need, while the other overload supplies the entries. The pointers start
    // null, so this one goes first.
    void Initialize(IslandsManager* islandsManager, const LikeRegistrar* likeRegistrar,
                    const AvatarsAssetBundle* avatars, const GameSparksAuthenticator* authenticator);
    void Initialize(const std::vector<LeaderboardEntry>& entries);
    // Brings the player's row near the middle of the viewport.
    void ScrollToEntry(const std::string& userId);
    using RecyclerLayout::GetElementView;
    using RecyclerLayout::GetElement;

protected:
    // Gets only the view and the element, so the services come from this list's own fields.
    void InitializeElementView(LeaderboardItemView* view, const LeaderboardItemElement& element) override;
    // Nothing is cleared when a row is released: it keeps its last entry and look until the next
    // binding, which must therefore set everything the row shows.
    void DeinitializeElementView(LeaderboardItemView*) override {}

private:
    IslandsManager* _islandsManager = nullptr;
    const LikeRegistrar* _likeRegistrar = nullptr;
    const AvatarsAssetBundle* _avatars = nullptr;
    const GameSparksAuthenticator* _authenticator = nullptr;
};

class SocialInteractionLeaderboardContentView : public SocialInteractionPopupContent {
public:
    enum class LeaderboardCategory : std::int32_t { Global = 0, Local = 1 };
    enum class SortingType : std::int32_t { Top = 0, Around = 1 };
    class LeaderboardTabView : public Korv::TabView<SortingType> {};
    class LeaderboardTabController : public Korv::TabController<LeaderboardTabView, SortingType> {};

    // The settings key of the page the info button opens.
    static constexpr const char* InfoUrlSetting = "leaderboard.info_url";

    // The four pairs match the four LeaderboardType values, whose numbers line up with category *
    // 2 + sorting: Local and Around give 1 * 2 + 1 = 3, CountryAround.
    static LeaderboardType TypeOf(LeaderboardCategory category, SortingType sorting);

    // Only stores the value; it neither fetches nor redraws.
    void SetCategory(LeaderboardCategory category) { _category = category; }
    LeaderboardCategory Category() const { return _category; }
    SortingType Sorting() const { return _sorting; }
    LeaderboardType CurrentType() const { return TypeOf(_category, _sorting); }

    std::int32_t PopupTabValue() const override;
    Translation::ILocalizedStringPtr HeaderText() const override;
    std::string AnalyticsScreenName() const override;
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Show(std::shared_ptr<PopupSequence> activePopupSequence) override;
    void Hide() override;

    void OnTabChanged(SortingType sorting);
    // The manager has one event for all four boards, so type tells whose answer this is. It can
    // differ from CurrentType(), for example when the player switches from Top to Around while Top
    // is still being fetched.
    void OnLeaderboardChanged(LeaderboardType type, const Leaderboard& leaderboard);
    // The manager's fallback sends this only when it has no saved rows for the board; with old
    // rows at hand, OnLeaderboardChanged comes instead.
    void OnLeaderboardError(LeaderboardType type);
    // Opens the page only over https (or http on this machine); false when
    // no such page is set.
    bool OnInfoButtonClicked();

    struct Parts {
        KorvText* subtitle = nullptr;
        LeaderboardItemRecyclerLayout* list = nullptr;
        LeaderboardTabController* tabs = nullptr;
        KorvText* loadingText = nullptr;
        KorvButton* info = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    const Leaderboard& ShownLeaderboard() const { return _leaderboard; }

    // The panel of one category under the popup's window.
    static SocialInteractionLeaderboardContentView* Create(GameObject* panel, LeaderboardCategory category);

private:
    void ShowLoadingText(const char* key);
    std::string SignedInUserId() const;

    Parts _parts;
    LeaderboardCategory _category = LeaderboardCategory::Global;
    SortingType _sorting = SortingType::Top;
    GameSparksAuthenticator* _authenticator = nullptr;
    LeaderboardsManager* _leaderboardsManager = nullptr;
    // An object of its own and not a reference, because the event hands out the manager's cached
    // board, which the next successful fetch overwrites.
    Leaderboard _leaderboard;
    std::vector<Subscription> _shownSubscriptions;
};

}  // namespace Korv
