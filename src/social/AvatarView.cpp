/*
 * Shows player avatars and lets a signed-in player choose another in a popup. AvatarView picks a
 * sprite, AvatarItemView adds a tick and a tap, and ChangeAvatarPopup holds a grid of such items
 * built from the bundle's identifiers. A tap goes from the button through the item to
 * OnItemClicked, which moves the tick and asks the authenticator to store the choice. Create lays
 * out the popup and supplies the item factory; Initialize then finds the services and fills the
 * grid, which is rebuilt when the bundle changes.
 */
#include "social/AvatarView.h"

#include "analytics/Analytics.h"
#include "backend/GameSparksAssetBundle.h"
#include "backend/GameSparksAuthentication.h"
#include "backend/GameSparksAuthenticator.h"
#include "backend/GameSparksException.h"
#include "backend/GameSparksServer.h"
#include "backend/GameSparksUtils.h"
#include "content/assets/UISpriteAssetCollection.h"
#include "content/localization/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/audio/AudioManager.h"
#include "ui/popups/PopupViewModel.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

using Translation::Localization;

void AvatarView::Initialize(const std::string& identifier, const std::string& userId, bool useFallback,
                            const AvatarsAssetBundle* bundle) {
    _bundle = bundle;
    SetIdentifier(identifier, userId, useFallback);
}

// Tries the bundle's own picture, then, with useFallback, one the bundle picks for userId, then
// the default sprite. The identifier is kept even if no picture is found, since the popup compares
// items by identifier, not by sprite.
void AvatarView::SetIdentifier(const std::string& identifier, const std::string& userId, bool useFallback) {
    _identifier = identifier;
    SpritePtr sprite;
    if (_bundle && _bundle->HasSprites()) {
        sprite = _bundle->GetAvatar(identifier);
        // A bundle without pictures has no random one either: the default.
        if (!sprite && useFallback) sprite = _bundle->GetRandomAvatar(userId);
    }
    if (!sprite)
        if (auto* sprites = UISpriteAssetCollection::Instance()) sprite = sprites->GetAsset(UISpriteType::DefaultAvatar);
    if (_image) _image->SetSprite(sprite);
}

void AvatarItemView::Initialize(const std::string& identifier, const AvatarsAssetBundle* bundle,
                                ClickAction onClicked) {
    _onClicked = std::move(onClicked);
    // No fallback here: an unknown identifier shows the default sprite rather than a random
    // picture that a tap would not select.
    AvatarView::Initialize(identifier, std::string(), false, bundle);
    ToggleCheckmark(false, false);
}

void AvatarItemView::ToggleCheckmark(bool active, bool animate) {
    // An unchanged state returns early, so repeating a selection does not restart or cut short the
    // animation.
    if (active == _checkmarkActive) return;
    _checkmarkActive = active;
    if (_checkmark) _checkmark->SetActive(active);
    if (!_tweener) return;
    if (!active) {
        _tweener->StopAndReset(false);
    } else if (!animate) {
        _tweener->StopAndReset(true);
    } else if (!_tweener->IsPlaying()) {
        _tweener->PlayFromStart();
    }
}

void AvatarItemView::OnClicked() {
    if (AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(Clip::ToggleClick);
    if (_onClicked) _onClicked(this);
}

ChangeAvatarPopupRequest::ChangeAvatarPopupRequest(GameSparksAuthenticator& authenticator)
    : PopupRequest(typeid(ChangeAvatarPopup), false, true, true, false, false), _authenticator(authenticator) {}

// The choice is stored through the current session, so the popup is valid only while one exists
// and is authenticated.
bool ChangeAvatarPopupRequest::IsValid() const {
    const auto& current = _authenticator.Current();
    return current && current->IsAuthenticated();
}

void ChangeAvatarPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    Popup::Initialize(model, popupViewModel);
    if (auto* server = popupViewModel ? popupViewModel->Get<GameSparksServer>() : nullptr)
        _authenticator = &server->Authenticator();
    _bundle = popupViewModel ? popupViewModel->Get<AvatarsAssetBundle>() : nullptr;
    // The handler holds a bare this, so the subscription has to end before the popup does;
    // OnDestroy resets it.
    if (_bundle) _bundleChanged = _bundle->AssetBundleChangedEvent.Subscribe([this] { BuildItems(); });
    BuildItems();
}

std::string ChangeAvatarPopup::CurrentIdentifier() const {
    if (!_authenticator || !_authenticator->Current()) return std::string();
    return _authenticator->Current()->AvatarIdentifier();
}

// Rebuilds from nothing. _items has to be emptied before the loop because the factory from Create
// takes its size as the next grid index, and _selected is dropped so that Select does not reach
// for an item of the old list.
void ChangeAvatarPopup::BuildItems() {
    for (AvatarItemView* item : _items) GameObject::Destroy(item->GetGameObject());
    _items.clear();
    _selected = WeakRef<AvatarItemView>();
    const std::vector<std::string> identifiers =
        _bundle ? _bundle->AvatarIdentifiers().value_or(std::vector<std::string>{}) : std::vector<std::string>{};
    // A loaded bundle without pictures says so too.
    if (_noAvatars) _noAvatars->SetActive(identifiers.empty());
    if (!_makeItem || !_itemParent) return;
    const std::string current = CurrentIdentifier();
    for (const std::string& identifier : identifiers) {
        AvatarItemView* item = _makeItem(_itemParent);
        item->Initialize(identifier, _bundle, [this](AvatarItemView* clicked) { OnItemClicked(clicked); });
        _items.push_back(item);
        if (identifier == current) Select(item, false);
    }
}

void ChangeAvatarPopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    const std::string current = CurrentIdentifier();
    // Items may have been built before the current avatar changed, so each tick is set again,
    // without animation.
    for (AvatarItemView* item : _items) {
        item->ToggleCheckmark(item->Identifier() == current, false);
        if (item->Identifier() == current) _selected = WeakRef<AvatarItemView>(item);
    }
}

// A null item clears the selection. The previous item is skipped when it is the same one, so its
// tick is not taken off and put on again.
void ChangeAvatarPopup::Select(AvatarItemView* item, bool animate) {
    if (AvatarItemView* previous = _selected.Get(); previous && previous != item) previous->ToggleCheckmark(false, false);
    _selected = WeakRef<AvatarItemView>(item);
    if (item) item->ToggleCheckmark(true, animate);
}

void ChangeAvatarPopup::OnItemClicked(AvatarItemView* item) {
    if (!item || !_authenticator || item->Identifier() == CurrentIdentifier()) return;
    WeakRef<AvatarItemView> before = _selected;
    // The tick moves at once, before the server answers; the failure callback moves it back to the
    // item selected before.
    Select(item, true);
    const std::string identifier = item->Identifier();
    // The answer can arrive after the popup or an item is gone, so the callbacks hold weak
    // references and a copied identifier.
    WeakRef<ChangeAvatarPopup> self(this);
    _authenticator->SetAvatarIdentifier(
        identifier, [identifier] { Analytics::AvatarSelected(identifier); },
        [self, before](const GameSparksException& e) {
            GameSparksUtils::LogGameSparksError(&e);
            if (ChangeAvatarPopup* popup = self.Get()) popup->Select(before.Get(), false);
        });
}

void ChangeAvatarPopup::OnDestroy() {
    _bundleChanged.Reset();
    Popup::OnDestroy();
}

namespace {
constexpr int Columns = 6;
constexpr float Cell = 104;

// Places items row by row, centred on x: index 0 sits at x -260, y 150, index 5 at x 260, and
// index 7 in the second row at x -156, y 46. The integer division gives the row, while 2.0f keeps
// the half in the 2.5 column offset.
AvatarItemView* MakeItem(GameObject* parent, int index) {
    const float x = (static_cast<float>(index % Columns) - (Columns - 1) / 2.0f) * Cell;
    const float y = 150 - static_cast<float>(index / Columns) * Cell;
    // The whole item takes the tap; the ring, picture and tick lie over it.
    KorvButton* button = Kit::Button(parent, "Avatar", {Cell - 8, Cell - 8}, {x, y}, ButtonStyleType::None, nullptr);
    GameObject* root = button->GetGameObject();
    auto* view = root->AddComponent<AvatarItemView>();
    Kit::Frame(root, "Ring", {Cell - 8, Cell - 8}, {0, 0}, FrameGradientType::NormalOuter, 48);
    view->SetImage(Kit::Icon(root, "Picture", {Cell - 20, Cell - 20}, {0, 0}));
    UI::Image* mark = Kit::Frame(root, "Checkmark", {34, 34}, {32, -32}, FrameGradientType::CashInner, 17);
    Kit::Text(mark->GetGameObject(), "Tick", {34, 34}, {0, 1}, TextStyleType::WhiteHeaderSh, 24,
              UI::TextAnchor::MiddleCenter, Localization::Literal("✓"));
    view->SetCheckmark(mark->GetGameObject());
    button->OnClick.Add([view] { view->OnClicked(); }, view);
    return view;
}
}  // namespace

ChangeAvatarPopup* ChangeAvatarPopup::Create(GameObject* parent) {
    GameObject* root = Kit::Node("ChangeAvatarPopup", parent, {0, 0});
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<ChangeAvatarPopup>();
    KorvText* title = nullptr;
    KorvText* subtitle = nullptr;
    GameObject* window = Kit::Window(root, popup, {700, 520}, BannerGradientType::Blue, &title, &subtitle);
    title->SetLocalizedString(Localization::Key("change_avatar"));
    subtitle->GetGameObject()->SetActive(false);
    popup->_noAvatars = Kit::Text(window, "NoAvatars", {560, 80}, {0, 0}, TextStyleType::GrayDarkDefault, 28,
                                  UI::TextAnchor::MiddleCenter, Localization::Key("no_avatars"))
                            ->GetGameObject();
    popup->_itemParent = Kit::Node("Items", window, {660, 440}, {0, -30});
    // The size is read at each call, before BuildItems appends the new item, so the first item
    // gets index 0.
    popup->_makeItem = [popup](GameObject* p) { return MakeItem(p, static_cast<int>(popup->_items.size())); };
    return popup;
}

}  // namespace Korv
