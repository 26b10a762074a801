/*
 * Shows the leaderboards inside the social popup, one board at a time, chosen by the content's
 * category and the selected sorting tab. Show subscribes to the leaderboards manager and requests
 * the board; the answer arrives as an event and is passed to the list, which fills its rows with
 * the services it was given earlier. Create builds the widgets and must be followed by Initialize
 * before Show, since Initialize supplies those services. Hide ends the subscriptions, so a hidden
 * view no longer reacts to answers.
 */
#include "social/LeaderboardViews.h"

#include "backend/GameSparksAssetBundle.h"
#include "backend/GameSparksAuthentication.h"
#include "backend/GameSparksAuthenticator.h"
#include "backend/GameSparksServer.h"
#include "content/localization/Localization.h"
#include "core/DeploymentSettings.h"
#include "core/Log.h"
#include "core/LoopbackUrl.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "island/IslandsManager.h"
#include "platform/UrlOpener.h"
#include "social/AvatarView.h"
#include "social/LikeRegistrar.h"
#include "social/types/IslandVisitingSource.h"
#include "ui/FrameGradient.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/RightToLeftMirror.h"
#include "ui/popups/PopupViewModel.h"

namespace Korv {

using Translation::Localization;
using Category = SocialInteractionLeaderboardContentView::LeaderboardCategory;
using Sorting = SocialInteractionLeaderboardContentView::SortingType;

// A row.

void LeaderboardItemView::Initialize(const LeaderboardEntry& entry, IslandsManager* islandsManager,
                                     const LikeRegistrar* likeRegistrar, const AvatarsAssetBundle* avatars,
                                     const GameSparksAuthenticator* authenticator) {
    // Pooled rows are initialised again for other entries, so the style and the visit button are
    // set in both directions; setting them just for the own row would leave its look on the next
    // player's. The entry is copied because the visit click reads it later.
    _entry = entry;
    _islandsManager = islandsManager;
    const std::string userId = authenticator ? authenticator->CurrentAuthentication().UserId() : "";
    // While nobody is signed in the id is empty. Without the first test, an entry with an empty
    // user id would then be taken for the own row.
    _ownRow = !userId.empty() && userId == entry.UserId;
    auto set = [](KorvText* text, Translation::ILocalizedStringPtr value) {
        if (text) text->SetLocalizedString(std::move(value));
    };
    // The name is the player's own text, never a key.
    set(_parts.displayName, Localization::Literal(entry.DisplayName));
    set(_parts.score, Localization::Integer(entry.Score));
    set(_parts.level, Localization::Integer(entry.Level));
    set(_parts.population, Localization::Integer(entry.Population));
    // Ranks count from 0 on the backend. Formatted, so that in a
    // right-to-left language the dot is drawn where the number ends (its left).
    set(_parts.rank,
        Localization::Format("{0}.", {Localization::Integer(static_cast<std::int64_t>(entry.Rank) + 1)}));
    set(_parts.likes, Localization::Integer(likeRegistrar ? likeRegistrar->GetLikesForUser(entry.UserId) : 0));
    if (_parts.avatar) _parts.avatar->Initialize(entry.AvatarIdentifier, entry.UserId, !_ownRow, avatars);
    ApplyStyle(_ownRow ? _parts.meStyle : _parts.regularStyle);
    // The id passed here may be empty when nobody is signed in, so CanVisit has to cope with that.
    if (_parts.visit) _parts.visit->GetGameObject()->SetActive(entry.CanVisit(userId));
}

void LeaderboardItemView::ApplyStyle(const Style& style) {
    if (_parts.rank) _parts.rank->ApplyStyle(style.rank);
    // The gradient sits on the same game object as the bar's widget. A missing bar, or one without
    // a gradient, is skipped.
    for (auto [bar, type] : {std::pair{_parts.leftBar, style.leftBar}, std::pair{_parts.rightBar, style.rightBar}})
        if (bar)
            if (auto* gradient = bar->GetGameObject()->GetComponent<FrameGradient>()) gradient->ApplyStyle(type);
}

void LeaderboardItemView::OnVisitButtonClicked() {
    // Covers a click on a row that has no entry yet or was given no islands manager.
    if (!_islandsManager || _entry.UserId.empty()) return;
    _islandsManager->StartVisiting(_entry.UserId, IslandVisitingSource::Leaderboard);
}

// The list.

void LeaderboardItemRecyclerLayout::Initialize(IslandsManager* islandsManager, const LikeRegistrar* likeRegistrar,
                                               const AvatarsAssetBundle* avatars,
                                               const GameSparksAuthenticator* authenticator) {
    // Keeps the pointers for later, when rows are bound to entries. This overload therefore has to
    // run before the one that takes entries, and the objects must outlive the list's use of them.
    _islandsManager = islandsManager;
    _likeRegistrar = likeRegistrar;
    _avatars = avatars;
    _authenticator = authenticator;
}

void LeaderboardItemRecyclerLayout::Initialize(const std::vector<LeaderboardEntry>& entries) {
    std::vector<LeaderboardItemElement> elements;
    elements.reserve(entries.size());
    for (const LeaderboardEntry& entry : entries) elements.push_back({entry});
    // The qualified call picks the base's Initialize, which takes the elements, instead of this
    // class's own overloads.
    RecyclerLayout::Initialize(elements);
}

// Scrolls to the first entry of that user and leaves the position alone when there is none. The
// entries must have been set before.
void LeaderboardItemRecyclerLayout::ScrollToEntry(const std::string& userId) {
    for (int i = 0; i < Count(); ++i) {
        if (GetElement(i).Entry.UserId != userId) continue;
        UI::RectTransform* viewport = Viewport();
        // With a viewport 300 high and rows 50 high, the offset would be -(150 - 25) = -125, which
        // puts the row in the middle. Without a viewport the height counts as 0.
        const float height = viewport ? viewport->Height() : 0.0f;
        // The row's top half a viewport less half a row below the top edge.
        ScrollToElement(i, -(height / 2 - LeaderboardItemElement::ItemSize / 2));
        return;
    }
}

void LeaderboardItemRecyclerLayout::InitializeElementView(LeaderboardItemView* view,
                                                         const LeaderboardItemElement& element) {
    RecyclerLayout::InitializeElementView(view, element);
    // Hands over the stored services each time a row is bound, as a reused row starts again with a
    // new entry.
    view->Initialize(element.Entry, _islandsManager, _likeRegistrar, _avatars, _authenticator);
}

// The content.

LeaderboardType SocialInteractionLeaderboardContentView::TypeOf(LeaderboardCategory category, SortingType sorting) {
    // Local with Around gives CountryAround, and Local with Top gives CountryTop. A category other
    // than Local falls through to the global boards.
    if (category == LeaderboardCategory::Local)
        return sorting == SortingType::Around ? LeaderboardType::CountryAround : LeaderboardType::CountryTop;
    return sorting == SortingType::Around ? LeaderboardType::GlobalAround : LeaderboardType::GlobalTop;
}

std::int32_t SocialInteractionLeaderboardContentView::PopupTabValue() const {
    using PopupTab = SocialInteractionPopup::PopupTab;
    // The sorting plays no part here: Top and Around of one category share a popup tab.
    return static_cast<std::int32_t>(_category == LeaderboardCategory::Local ? PopupTab::LeaderboardLocal
                                                                             : PopupTab::LeaderboardGlobal);
}

Translation::ILocalizedStringPtr SocialInteractionLeaderboardContentView::HeaderText() const {
    return Localization::Key("leaderboard.title");
}

std::string SocialInteractionLeaderboardContentView::AnalyticsScreenName() const {
    // For example, Around in the local category gives "leaderboards_around_me_local", and Top in
    // the global one "leaderboards_top_global".
    return std::string("leaderboards_") + (_sorting == SortingType::Around ? "around_me" : "top") + "_" +
           (_category == LeaderboardCategory::Local ? "local" : "global");
}

void SocialInteractionLeaderboardContentView::Initialize(Model* model, PopupViewModel* popupViewModel) {
    SocialInteractionPopupContent::Initialize(model, popupViewModel);
    if (_parts.tabs) _parts.tabs->Initialize();
    // Without a view model the leaderboards manager stays unset; Show then displays the loading
    // text and requests nothing.
    if (!popupViewModel) return;
    // Has to come before the list's Initialize below, which passes this pointer on to the rows. It
    // points into the server object, so the server must outlive this view.
    if (auto* server = popupViewModel->Get<GameSparksServer>()) _authenticator = &server->Authenticator();
    _leaderboardsManager = popupViewModel->Get<LeaderboardsManager>();
    if (_parts.list)
        _parts.list->Initialize(popupViewModel->Get<IslandsManager>(), popupViewModel->Get<LikeRegistrar>(),
                                popupViewModel->Get<AvatarsAssetBundle>(), _authenticator);
}

void SocialInteractionLeaderboardContentView::Show(std::shared_ptr<PopupSequence> activePopupSequence) {
    SocialInteractionPopupContent::Show(activePopupSequence);
    ShowLoadingText("loading");
    // Clearing first keeps a second Show without a Hide from handling each event twice.
    _shownSubscriptions.clear();
    // The subscriptions are made before any request, so an answer raised during the GetLeaderboard
    // call itself is not missed.
    if (_leaderboardsManager) {
        _shownSubscriptions.push_back(_leaderboardsManager->LeaderboardChangedEvent.Subscribe(
            [this](LeaderboardType type, const Leaderboard& board) { OnLeaderboardChanged(type, board); }));
        _shownSubscriptions.push_back(_leaderboardsManager->LeaderboardErrorEvent.Subscribe(
            [this](LeaderboardType type) { OnLeaderboardError(type); }));
    }
    if (_parts.tabs) {
        _shownSubscriptions.push_back(
            _parts.tabs->TabChangedEvent.Subscribe([this](SortingType sorting) { OnTabChanged(sorting); }));
        const auto& selected = _parts.tabs->SelectedTabId();
        // Relies on SelectTab raising TabChangedEvent: OnTabChanged then requests the board, and
        // the return avoids a second request. This is also why the tab subscription is made first.
        // An empty selection counts as different.
        if (!selected || *selected != _sorting) {
            _parts.tabs->SelectTab(_sorting);
            return;
        }
    }
    // Reached when the right tab was already selected, where no tab event would start the request.
    if (_leaderboardsManager) _leaderboardsManager->GetLeaderboard(CurrentType());
}

void SocialInteractionLeaderboardContentView::Hide() {
    // Dropped before the list is emptied, so a late answer cannot fill it again while the view is
    // hidden.
    _shownSubscriptions.clear();
    if (_parts.list) _parts.list->Deinitialize();
    SocialInteractionPopupContent::Hide();
}

void SocialInteractionLeaderboardContentView::OnTabChanged(SortingType sorting) {
    // The new sorting must be stored before the request, because the answer is compared with the
    // current type. The loading text is not shown here, so the former board's rows stay visible
    // until the new board arrives.
    _sorting = sorting;
    if (_leaderboardsManager) _leaderboardsManager->GetLeaderboard(CurrentType());
}

void SocialInteractionLeaderboardContentView::OnLeaderboardChanged(LeaderboardType type,
                                                                  const Leaderboard& leaderboard) {
    // Answers for other boards come through the same event. If the player taps Around and then
    // quickly Top, a late Around answer is dropped here instead of replacing the Top board.
    if (type != CurrentType()) return;
    _leaderboard = leaderboard;
    const bool country = type == LeaderboardType::CountryTop || type == LeaderboardType::CountryAround;
    if (_parts.subtitle)
        _parts.subtitle->SetLocalizedString(
            Localization::Key(country ? "leaderboard.local_ranking" : "leaderboard.global_ranking"));
    ShowLoadingText(nullptr);
    if (!_parts.list) return;
    // The rows have to be set before scrolling, since ScrollToEntry searches the elements just
    // given to the list.
    _parts.list->Initialize(_leaderboard.Entries());
    const std::string userId = SignedInUserId();
    // Centres the own row only in the Around sorting and only when the board contains the user.
    // Otherwise the list goes back to its first row, so the position from the former board does
    // not carry over.
    if (_sorting == SortingType::Around && !userId.empty() && _leaderboard.ContainsUser(userId))
        _parts.list->ScrollToEntry(userId);
    else
        _parts.list->ScrollToElement(0, 0);
}

void SocialInteractionLeaderboardContentView::OnLeaderboardError(LeaderboardType type) {
    // The error text takes the place of the rows, even if an earlier board was visible. Failures
    // of other boards leave the view unchanged.
    if (type == CurrentType()) ShowLoadingText("TVM_ERROR");
}

bool SocialInteractionLeaderboardContentView::OnInfoButtonClicked() {
    const std::string page = DeploymentSettings::Get(InfoUrlSetting, "");
    // An unset page and one with an address of another kind are treated alike: a warning names the
    // setting, nothing is opened and the result is false.
    if (page.empty() || !IsHttpsOrLoopbackHttp(page)) {
        Log::Warning(std::string("[Leaderboards] No usable info page is set (") + InfoUrlSetting + ")");
        return false;
    }
    Platform::UrlOpener::OpenURL(page);
    return true;
}

// Shows either the text or the list, never both: a key turns the text on and the list off, and
// null does the reverse. Errors use the same switch with their own key.
void SocialInteractionLeaderboardContentView::ShowLoadingText(const char* key) {
    if (_parts.loadingText) {
        _parts.loadingText->GetGameObject()->SetActive(key != nullptr);
        if (key) _parts.loadingText->SetLocalizedString(Localization::Key(key));
    }
    if (_parts.list) _parts.list->GetGameObject()->SetActive(key == nullptr);
}

std::string SocialInteractionLeaderboardContentView::SignedInUserId() const {
    // Without an authenticator the id is empty, which callers must read as nobody being signed in.
    return _authenticator ? _authenticator->CurrentAuthentication().UserId() : "";
}

// The layout.

namespace {

// The bars are 4 lower than the row's full height, which leaves a gap of 4 between the bars of
// neighbouring rows.
constexpr Vector2 RowSize{740, LeaderboardItemElement::ItemSize - 4};

LeaderboardItemView* MakeRow(GameObject* parent) {
    GameObject* root = Kit::Node("LeaderboardRow", parent, {RowSize.x, LeaderboardItemElement::ItemSize});
    root->AddComponent<UI::LayoutElement>()->SetPreferredHeight(LeaderboardItemElement::ItemSize);
    auto* view = root->AddComponent<LeaderboardItemView>();
    LeaderboardItemView::Parts p;
    // The bars: rank, avatar and name where reading starts (the left, or the
    // right in a right-to-left language); the figures after them.
    p.leftBar = Kit::Frame(root, "LeftBar", {330, RowSize.y}, {-205, 0}, FrameGradientType::NormalOuter, 12);
    // Positions are centres. The left bar covers -370 to -40 and this one -30 to 370, so together
    // they fill the row's width of 740 with a gap of 10.
    p.rightBar = Kit::Frame(root, "RightBar", {400, RowSize.y}, {170, 0}, FrameGradientType::NormalOuter, 12);
    p.rank = Kit::Text(root, "Rank", {70, 40}, {-330, 0}, TextStyleType::BlueDefault, 24);
    GameObject* avatarRoot = Kit::Node("Avatar", root, {42, 42}, {-270, 0});
    p.avatar = avatarRoot->AddComponent<AvatarView>();
    p.avatar->SetImage(Kit::Icon(avatarRoot, "Picture", {42, 42}, {0, 0}));
    p.displayName = Kit::Text(root, "DisplayName", {180, 36}, {-150, 0}, TextStyleType::BlueDefault, 22,
                              UI::TextAnchor::MiddleLeft);
    // The centres 5, 80, 160 and 235 of the four figures are repeated by the column heads in
    // Create; moving a column means changing both places.
    p.level = Kit::Text(root, "Level", {60, 36}, {5, 0}, TextStyleType::GrayDarkDefault, 22);
    p.score = Kit::Text(root, "Score", {90, 36}, {80, 0}, TextStyleType::GrayDarkDefault, 22);
    p.population = Kit::Text(root, "Population", {80, 36}, {160, 0}, TextStyleType::GrayDarkDefault, 22);
    p.likes = Kit::Text(root, "Likes", {60, 36}, {235, 0}, TextStyleType::RedDefault, 22);
    p.visit = Kit::Button(root, "Visit", {100, 40}, {315, 0}, ButtonStyleType::RectangleBlue,
                          Localization::Key("visit"), FontSize::Size18);
    // The label keeps clear of the face's rims: at the kit's inset a long
    // word ("Besuchen") ran from rim to rim; it shrinks to fit instead.
    UI::RectTransform::Of(Kit::ButtonLabel(p.visit)->GetGameObject())->Stretch({14, 6}, {-14, -2});
    // Bound once per pooled row. The handler reads the entry at the time of the click, so a reused
    // row visits the player it shows now.
    p.visit->OnClick.Add([view] { view->OnVisitButtonClicked(); }, view);
    // The own row's rank in dark ink: white letters vanish on the gold bar.
    p.meStyle = {FrameGradientType::GoldInner, FrameGradientType::ChestInfoGold, TextStyleType::BlueDarkDefault};
    p.regularStyle = {FrameGradientType::NormalOuter, FrameGradientType::NormalOuter, TextStyleType::BlueDefault};
    view->SetParts(p);
    // A right-to-left row reads from the right: rank, avatar and name there,
    // the visit button at the left (again at each showing of a pooled row).
    RightToLeftMirror::OfChildren(root);
    return view;
}

}  // namespace

SocialInteractionLeaderboardContentView* SocialInteractionLeaderboardContentView::Create(
    GameObject* panel, LeaderboardCategory category) {
    auto* content = panel->AddComponent<SocialInteractionLeaderboardContentView>();
    // The category is what separates the local view from the global one: it decides the boards
    // requested, the popup tab and the analytics name.
    content->SetCategory(category);
    Parts p;
    // Created without a text; OnLeaderboardChanged sets it once a board arrives.
    p.subtitle = Kit::Text(panel, "Subtitle", {300, 40}, {-220, 158}, TextStyleType::BlueDefault, FontSize::Size22,
                           UI::TextAnchor::MiddleLeft);
    // Top and Around.
    auto* tabs = panel->AddComponent<LeaderboardTabController>();
    std::vector<LeaderboardTabView*> tabViews;
    int i = 0;
    for (auto [sorting, key] : {std::pair{SortingType::Top, "leaderboard.top"},
                                std::pair{SortingType::Around, "leaderboard.around"}}) {
        // The tabs are 150 wide and 160 apart: Top is centred at 60 and Around at 220, with 10
        // between them.
        KorvButton* b = Kit::TabButton(panel, std::string("Sort") + key, {150, 44}, {60.0f + 160.0f * i, 158},
                                       Localization::Key(key), FontSize::Size18);
        auto* view = b->GetGameObject()->AddComponent<LeaderboardTabView>();
        // The sorting itself is the tab's id, so the selected id can be compared directly with
        // _sorting in Show.
        view->SetTabId(sorting);
        view->SetButton(b);
        b->OnClick.Add([view] { view->OnClicked(); }, view);
        tabViews.push_back(view);
        ++i;
    }
    tabs->SetTabs(tabViews);
    p.tabs = tabs;
    // The letter is a literal, not a key, so it stays the same in every language.
    p.info = Kit::Button(panel, "Info", {44, 44}, {355, 158}, ButtonStyleType::RoundedBlue,
                         Localization::Literal("i"), 26);
    p.info->OnClick.Add([content] { content->OnInfoButtonClicked(); }, content);
    // The column heads, each centred over its figures, at 14 and the
    // population's a little left of the middle between its neighbours: at
    // 16 a long pair ran together (Polish "Ludność" into "Polubienia",
    // Spanish "Habitantes" into "Me gusta").
    struct Head {
        // The key serves both as the localization key and as the end of the node's name; x is the
        // centre of the head.
        const char* key;
        float x, width;
    };
    // The heads cover -30 to 40, 40 to 120, 120 to 200 and 195 to 275, so there is no free room to
    // widen one without moving its neighbours.
    for (const Head& head : {Head{"leaderboard.level", 5, 70}, Head{"leaderboard.score", 80, 80},
                             Head{"leaderboard.population", 160, 80}, Head{"leaderboard.likes", 235, 80}})
        Kit::Text(panel, std::string("Head") + head.key, {head.width, 26}, {head.x, 118}, TextStyleType::GrayDarkDefault,
                  14, UI::TextAnchor::MiddleCenter, Localization::Key(head.key));
    // Centred at -50 and 300 high, the list reaches up to 100, just under the heads, whose lower
    // edge is at 105. Its width of 760 leaves 10 on each side of a row.
    p.list = Kit::MakeScrollList<LeaderboardItemRecyclerLayout, LeaderboardItemView>(
        panel, "List", {760, 300}, {0, -50}, 0, [](GameObject* parent) { return MakeRow(parent); }, true);
    // Centred where the list is, because the two are shown in turn.
    p.loadingText = Kit::Text(panel, "LoadingText", {600, 80}, {0, -50}, TextStyleType::GrayDarkDefault,
                              FontSize::Size30);
    // The subtitle, the sorting tabs, the info button and the column heads
    // follow the rows' reading order.
    RightToLeftMirror::OfChildren(panel);
    // Must happen before Initialize and Show: both skip parts that are null, so without it the
    // view would stay blank without any error.
    content->SetParts(p);
    return content;
}

}  // namespace Korv
