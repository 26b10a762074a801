/*
 * Builds the row of day cards from a popup request and passes a click on today's card to the
 * rewards manager. Initialize finds the managers and prepares a stopped drift; Open then clears
 * old cards, works out each card's state from its position, creates its widgets and calls Show to
 * fill them. A click runs through the item's own check to the popup's callback, which asks the
 * manager for the collect popup and closes this one. Items hold plain pointers to their widgets,
 * so Closed destroys the nodes and the items together.
 */
#include "minigames/daily/DailyRewardPopup.h"

#include <string>
#include <utility>

#include "content/assets/ArtLibrary.h"
#include "content/assets/CurrencySpriteAssetCollection.h"
#include "content/assets/TutorialCharacterSpriteAssetCollection.h"
#include "core/EnumNames.h"
#include "core/services/Timing.h"
#include "engine/anim/AnimationCurve.h"
#include "island/IslandViewTemplates.h"
#include "quests/TutorialManager.h"
#include "shop/ShopFrameStyleView.h"
#include "ui/tweening/TransformTweenerTracks.h"
#include "ui/tweening/Tweener.h"
#include "content/localization/Localization.h"
#include "economy/types/CurrencyType.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/daily/DailyReward.h"
#include "minigames/daily/DailyRewardsManager.h"
#include "quests/QuestSpriteAssetCollection.h"
#include "ui/FlutteringDrift.h"
#include "ui/FrameGradient.h"
#include "ui/FrameGradientAssetCollection.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/PopupViewModel.h"

namespace Korv {

using Translation::Localization;

// The day pointers are borrowed: the manager's streak owns the rewards, and the request must not
// outlive their use there. dayIndex counts from 0.
DailyRewardPopupRequest::DailyRewardPopupRequest(std::vector<const DailyReward*> streak, std::int32_t dayIndex)
    : PopupRequest(typeid(DailyRewardPopup), true, false, true, false, false, HiddenHudRegion),
      _streak(std::move(streak)),
      _dayIndex(dayIndex) {}

ShopFrameStyleType DailyRewardItem::GetShopFrameStyleType(const Currency& currency) {
    // A currency without a name becomes an empty string, matches no branch and ends as Cranes.
    const std::string name = currency.Name.value_or("");
    if (name == "Cash") return ShopFrameStyleType::Cash;
    if (name == "Gold") return ShopFrameStyleType::Gold;
    if (name == "SilverKey") return ShopFrameStyleType::SilverKeys;
    if (name == "GoldKey") return ShopFrameStyleType::GoldKeys;
    if (name == "XP" || name == "LevelUp") return ShopFrameStyleType::XP;
    if (name == "Token") return ShopFrameStyleType::Tokens;
    if (name == "DiamondKey") return ShopFrameStyleType::DiamondKeys;
    return ShopFrameStyleType::Cranes;
}

ShopFrameStyle DailyRewardItem::PaidFrameStyle() {
    return ShopFrameStyle(nullptr, FrameGradientType::Disabled, Color::White(), TextStyleType::None, TextStyleType::None);
}

Translation::ILocalizedStringPtr DailyRewardItem::GetLocalizedText(const Currency& currency) {
    // Levels need a word in the right plural form, so a LevelUp of 2 picks the plural for 2 and
    // inserts the number. Any other currency shows its bare number, as 500 for 500 Cash.
    if (currency.IsMatchingName("LevelUp"))
        return Localization::Format(Localization::PluralKey("iap.title.levels$n", currency.Value),
                                    {Localization::Integer(currency.Value)});
    return Localization::Integer(currency.Value);
}

Translation::ILocalizedStringPtr DailyRewardItem::DayLabel(std::int32_t dayIndex, ItemState state) {
    // The active card says today whatever its index. Other cards count from 1 for the player, so
    // index 2 reads as day 3.
    if (state == ItemState::Active) return Localization::Key("today");
    return Localization::Format(Localization::Key("day_x"), {Localization::Integer(dayIndex + 1)});
}

// Works out all values first and then writes them to whichever widgets exist. Every part may be
// null, so a card without widgets still answers its getters correctly.
void DailyRewardItem::Show(const Currency& currency, std::int32_t dayIndex, ItemState state,
                           std::function<void()> collectCallback) {
    _collectCallback = std::move(collectCallback);
    // Must be set before the widgets are touched, because CollectClickable and Animated both read
    // it.
    _state = state;
    _style = GetShopFrameStyleType(currency);
    _dayText = DayLabel(dayIndex, state);
    _amountText = GetLocalizedText(currency);
    _checkmark = state == ItemState::Collected;
    // Upcoming days show the collect button too, but it is not interactable; only a collected day
    // swaps it for the checkmark.
    _collectShown = state != ItemState::Collected;
    _iconSprite = CurrencySpriteAssetCollection::IsAvailable()
                      ? CurrencySpriteAssetCollection::Instance()->GetCurrencyPackSprite(
                            ToCurrencyType(currency.Name.value_or("")), 2)
                      : nullptr;
    // Applied before the label style is chosen, since that choice reads the gradient type found on
    // the frame at that moment.
    if (ShopFrameStyleView* frame = _parts.frameStyle) {
        if (state == ItemState::Collected)
            frame->ApplyStyle(PaidFrameStyle());
        else
            frame->ApplyStyle(_style);
    }
    const FrameGradient* gradient = _parts.frame ? _parts.frame->GetGameObject()->GetComponent<FrameGradient>() : nullptr;
    // The frame's preset carries the words' style: a dark rim that reads from
    // the card's light top to its bright foot (white without a preset).
    const TextStyleType labelStyle = FrameGradientAssetCollection::TextStyleFor(
        gradient ? gradient->GetFrameGradientType() : FrameGradientType::None, TextStyleType::WhiteHeaderSh);
    for (KorvText* label : {_parts.dayLabel, _parts.amountLabel})
        if (label) label->ApplyStyle(labelStyle);
    if (_parts.icon) _parts.icon->SetSprite(_iconSprite);
    if (_parts.dayLabel) _parts.dayLabel->SetLocalizedString(_dayText);
    if (_parts.amountLabel) _parts.amountLabel->SetLocalizedString(_amountText);
    if (_parts.checkmark) _parts.checkmark->GetGameObject()->SetActive(_checkmark);
    if (_parts.collectButton) {
        _parts.collectButton->GetGameObject()->SetActive(_collectShown);
        _parts.collectButton->SetInteractable(CollectClickable());
    }
    if (_parts.rays) _parts.rays->GetGameObject()->SetActive(Animated());
    // Showing a card again must not restart a running animation, hence PlayIfStopped. A card that
    // is no longer active is stopped and put back to its starting pose instead.
    for (::Tweening::Tweener* tweener : {_parts.raysTweener, _parts.pulseTweener}) {
        if (!tweener) continue;
        if (Animated()) {
            tweener->PlayIfStopped();
        } else {
            tweener->StopAndReset(false);
        }
    }
}

void DailyRewardItem::OnCollectClicked() {
    // Repeats the state check behind the button's interactable flag, so a direct call on a past or
    // future day does nothing either.
    if (_state != ItemState::Active || !_collectCallback) return;
    _collectCallback();
}

void DailyRewardPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    Popup::Initialize(model, popupViewModel);
    // A manager given earlier through SetManager is kept; only an empty slot is filled from the
    // view model.
    if (!_manager && popupViewModel) _manager = popupViewModel->Get<DailyRewardsManager>();
    if (popupViewModel) _tutorialManager = popupViewModel->Get<TutorialManager>();
    // The drift runs on the game's timing, still until the popup opens.
    if (!_parts.fluttering && _parts.flutteringArea)
        _parts.fluttering = FlutteringDrift::Make(_parts.flutteringArea,
                                                  popupViewModel ? popupViewModel->Get<Timing>() : nullptr,
                                                  FlutteringDrift::RewardCurrencies());
    if (_parts.fluttering) _parts.fluttering->Stop();
}

namespace {

// The advisor the player chose, as the tutorials show it; none before a choice.
SpritePtr TutorialCharacterSprite(TutorialCharacterType character) {
    // Unknown means no choice yet. For any other character the asset collection is tried first,
    // then the shared art under "Characters/" plus the enum's name; null comes back when neither
    // has a picture.
    if (character == TutorialCharacterType::Unknown) return nullptr;
    SpritePtr sprite;
    if (TutorialCharacterSpriteAssetCollection::IsAvailable())
        sprite = TutorialCharacterSpriteAssetCollection::Instance()->GetAsset(character);
    const ArtLibrary& art = IslandViewTemplates::SharedArt();
    const std::string name = "Characters/" + std::string(EnumNames<TutorialCharacterType>::Name(character));
    if (!sprite && art.Has(name)) sprite = art.Get(name);
    return sprite;
}

}  // namespace

void DailyRewardPopup::Open(const PopupRequestPtr& request) {
    // The base class takes the request first, so that GetRequest below can return it in its own
    // type.
    Popup::Open(request);
    auto typed = GetRequest<DailyRewardPopupRequest>();
    if (UI::Image* character = _parts.tutorialCharacter) {
        const SpritePtr sprite =
            TutorialCharacterSprite(_tutorialManager ? _tutorialManager->GetTutorialCharacterType() : TutorialCharacterType::Unknown);
        // Without a picture the whole node is hidden, so no empty image is left at the window's
        // edge.
        character->GetGameObject()->SetActive(sprite != nullptr);
        character->SetSprite(sprite);
    }
    // Runs before the request is checked, so a reopened popup never stacks a second row, and a
    // request of another type leaves the row empty.
    ClearItems();
    if (!typed) return;
    const auto& streak = typed->Streak();
    for (std::size_t i = 0; i < streak.size(); ++i) {
        const std::int32_t day = static_cast<std::int32_t>(i);
        const Currency currency = streak[i]->Reward().GetCurrency();
        const auto state = ItemStateOf(day, typed->DayIndex());
        auto item = std::make_unique<DailyRewardItem>();
        // Without a parent node no widgets are made, but the item is still created, filled and
        // kept in _items.
        if (_parts.itemsParent) {
            // Seven cards across the window, today's a little larger.
            const float width = CardWidth;
            // Centres the row on x = 0 for any number of cards. With seven cards the step is 116 +
            // 6 = 122, so the first sits at -3 * 122 = -366, the fourth at 0 and the last at 366.
            // The row is then 848 wide and fits the 860 of its parent; more or wider cards would
            // run past it.
            const float x = (static_cast<float>(i) - (static_cast<float>(streak.size()) - 1) / 2.0f) * (width + CardGap);
            const bool active = state == DailyRewardItem::ItemState::Active;
            auto& p = item->GetParts();
            p.root = Kit::Node("Day" + std::to_string(i + 1), _parts.itemsParent, {width, 190}, {x, 0});
            if (active) {
                p.rays = Kit::Icon(p.root, "Rays", {170, 170}, {0, 10}, Kit::RaysSprite());
                GameObject* rays = p.rays->GetGameObject();
                // The turn ends a full circle from where it began and the curve is linear, so the
                // loop repeats with no jump and no change of speed.
                auto* turn = rays->AddComponent<::Tweening::TransformRotationZTweenerTrack>();
                turn->Setup(rays, 0.0f, -360.0f, 0, 8.0f);
                turn->SetCurve(AnimationCurve::Linear(0, 0, 1, 1));
                p.raysTweener = rays->AddComponent<::Tweening::Tweener>();
                p.raysTweener->SetTracks({turn});
                p.raysTweener->SetLoop(true);
            }
            // Each root is 190 high, but only today's frame uses all of it; the others are 14
            // shorter around the same centre.
            p.frame = Kit::Frame(p.root, "Frame", {width, active ? 190.0f : 176.0f}, {0, 0}, FrameGradientType::NormalOuter, 16);
            p.frameStyle = p.root->AddComponent<ShopFrameStyleView>();
            p.frameStyle->SetParts({p.frame});
            p.dayLabel = Kit::Text(p.root, "Day", {width - 6, 30}, {0, 70}, TextStyleType::WhiteHeaderSh, FontSize::Size22);
            p.icon = Kit::Icon(p.root, "Icon", {70, 70}, {0, 18});
            if (active) {
                // Up and back: today's picture breathes.
                GameObject* icon = p.icon->GetGameObject();
                auto* pulse = icon->AddComponent<::Tweening::TransformScaleTweenerTrack>();
                pulse->Setup(icon, Vector3::One(), Vector3{1.12f, 1.12f, 1}, 0, 1.2f);
                // The curve returns to 0 at its end: scale 1 at the start, 1.12 halfway and 1
                // again, so the loop joins smoothly. A curve ending at 1 would snap back on each
                // round.
                pulse->SetCurve(AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}}));
                p.pulseTweener = icon->AddComponent<::Tweening::Tweener>();
                p.pulseTweener->SetTracks({pulse});
                p.pulseTweener->SetLoop(true);
            }
            // Two lines for a long level reward ("Poziomy: 2").
            p.amountLabel = Kit::Text(p.root, "Amount", {width - 6, 44}, {0, -36}, TextStyleType::WhiteHeaderSh, FontSize::Size22);
            // Made on each card, whatever its state; Show decides whether it is visible.
            p.checkmark = Kit::Icon(p.root, "Check", {56, 56}, {30, -10}, QuestSpriteAssetCollection::Picture("Quests/CollectCheck"));
            // The card's width for its word: a short one, at the card's size.
            p.collectButton = Kit::Button(p.root, "Collect", {width - 4, 44}, {0, -78},
                                          ButtonStyleType::RectangleGreen, Localization::Key("daily_reward_collect"),
                                          FontSize::Size22);
            // The handler needs a plain pointer because the unique_ptr is moved into _items below.
            // The move changes the owner, not the item's address, so the pointer stays good until
            // ClearItems.
            DailyRewardItem* raw = item.get();
            p.collectButton->OnClick.Add([raw] { raw->OnCollectClicked(); }, this);
        }
        // Comes after the widgets are made, since Show writes into them. Each card gets the same
        // callback, and OnCollectClicked lets only the active one use it.
        item->Show(currency, day, state, [this] { OpenCollectPopup(); });
        // Copies today's amount and picture to the optional larger display. It reads them from the
        // item, so it has to follow Show.
        if (state == DailyRewardItem::ItemState::Active) {
            if (_parts.todayAmount) _parts.todayAmount->SetLocalizedString(item->AmountLabelText());
            if (_parts.todayIcon && CurrencySpriteAssetCollection::IsAvailable())
                _parts.todayIcon->SetSprite(
                    CurrencySpriteAssetCollection::Instance()->GetCurrencySprite(currency, CurrencySpriteSize::Medium));
            if (_parts.todayCentre) _parts.todayCentre->SetSprite(item->IconSprite());
            if (_parts.fluttering) _parts.fluttering->Play(currency.Name.value_or(""));
        }
        _items.push_back(std::move(item));
    }
}

DailyRewardItem::ItemState DailyRewardPopup::ItemStateOf(std::int32_t day, std::int32_t dayIndex) {
    // With dayIndex 2, days 0 and 1 are Collected, day 2 is Active and day 3 onwards is Inactive.
    // An index outside the streak leaves no card active.
    if (day == dayIndex) return DailyRewardItem::ItemState::Active;
    return day < dayIndex ? DailyRewardItem::ItemState::Collected : DailyRewardItem::ItemState::Inactive;
}

void DailyRewardPopup::ClearItems() {
    // The items own no nodes, so each card's root is destroyed before the list that points to it
    // is emptied.
    for (auto& item : _items)
        if (item->GetParts().root) GameObject::Destroy(item->GetParts().root);
    _items.clear();
}

void DailyRewardPopup::OpenCollectPopup() {
    // The collect popup is requested before this one closes and joins the same parent sequence, if
    // there is one. Nothing is paid here: the manager pays when that popup calls back. Without a
    // manager the click just closes the window.
    if (_manager) _manager->Collect(Request() ? Request()->ParentPopupSequence() : nullptr);
    OnCloseClicked();
}

void DailyRewardPopup::Closed() {
    // The drift outlives the cards and is reused at the next Open, so it is stopped here, not
    // destroyed.
    if (_parts.fluttering) _parts.fluttering->Stop();
    ClearItems();
    Popup::Closed();
}

DailyRewardPopup* DailyRewardPopup::Create(GameObject* parent) {
    GameObject* root = Kit::Node("DailyRewardPopup", parent, {0, 0});
    // Kept inactive while the window is put together; this function does not switch it on.
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<DailyRewardPopup>();
    Parts parts;
    KorvText* title = nullptr;
    KorvText* subtitle = nullptr;
    // Fills title and subtitle through the two pointers, so the texts can be set only after this
    // call.
    GameObject* window = Kit::Window(root, popup, {900, 420}, BannerGradientType::Blue, &title, &subtitle);
    // Today's currency drifts up over the window's panel, behind the cards.
    parts.flutteringArea = FlutteringDrift::WindowArea(window);
    title->SetLocalizedString(Localization::Key("daily_reward_title"));
    subtitle->SetLocalizedString(Localization::Key("daily_reward_subtitle"));
    parts.itemsParent = Kit::Node("Days", window, {860, 200}, {0, -10});
    // The advisor stands at the window's left edge, greeting the player.
    parts.tutorialCharacter = Kit::Icon(window, "TutorialCharacter", {200, 260}, {-525, -60});
    parts.tutorialCharacter->SetPreserveAspect(true);
    // The parts are copied into the popup, so this comes after the last of them is set. The drift
    // itself is still null here, and Initialize makes it inside flutteringArea.
    popup->SetParts(parts);
    return popup;
}

}  // namespace Korv
