/*
 * Runs the quests popup: a daily tab with quest rows and a row of stars, and an ongoing tab with a
 * recycled list. Rows redraw themselves from their Quest through UpdateLook. A claim click
 * collects at once or goes through the video reward popup, and both ways end in OnCollectQuest,
 * which starts the collect animation and then collects. When a daily row's animation ends, its
 * event makes the popup fly a copy of the icon to the next star, and the arrival fills that star.
 * Tokens, timers and flying icons gathered while the popup is open are released in Closed.
 */
#include "quests/QuestPopup.h"

#include <algorithm>

#include "content/localization/Localization.h"
#include "core/Log.h"
#include "core/services/ActionInvoker.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "core/EnumExtensions.h"
#include "quests/QuestPopupRequest.h"
#include "quests/QuestSpriteAssetCollection.h"
#include "quests/QuestsManager.h"
#include "ui/RewardBurst.h"
#include "ui/SpawnedParticles.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/FPSLimiter.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupViewModel.h"
#include "ui/widgets/CurrencyView.h"
#include "ui/widgets/FlyingObject.h"
#include "ui/widgets/ProgressBar.h"
#include "analytics/CollectVideoMultipliedRewardPopup.h"
#include "analytics/VideoMultipliedReward.h"
#include "ui/audio/AudioManager.h"
#include "ui/popups/PopupSequence.h"
#include "ui/tweening/TransformTweenerTracks.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

using Translation::Localization;

// --- Item base ---

void QuestItemBaseView::Initialize(Quest* quest, PopupManager* popupManager,
                                   std::shared_ptr<PopupSequence> activePopupSequence) {
    // Clearing first lets one view be initialized again for another quest: the rays, the reward
    // subscription and the old quest go before the new one is stored. A null quest leaves the view
    // cleared.
    Deinitialize();
    _quest = quest;
    _popupManager = popupManager;
    // Only a weak reference is kept, so a row does not prolong the life of the sequence; it is
    // locked when a popup is requested.
    _activePopupSequence = activePopupSequence;
    if (!quest) return;
    if (_parts.questIcon) _parts.questIcon->Initialize(quest->Properties());
    UpdateLook();
}

void QuestItemBaseView::Deinitialize() {
    ShowRays(false);
    UnsubscribeReward();
    _activePopupSequence.reset();
    _quest = nullptr;
}

// Pointer and token are a pair and are reset together, so a second call removes nothing.
void QuestItemBaseView::UnsubscribeReward() {
    if (_subscribedVideoMultipliedReward && _multipliedToken)
        _subscribedVideoMultipliedReward->RewardMultipliedEvent.Remove(_multipliedToken);
    _subscribedVideoMultipliedReward = nullptr;
    _multipliedToken = 0;
}

void QuestItemBaseView::UpdateLook() {
    // While the collect animation runs, redraws are held back, otherwise the row would show its
    // collected look too early. CollectRoutine calls this again when it is done.
    if (_collectRoutine || !_quest) return;
    if (_parts.description) _parts.description->SetLocalizedString(_quest->Description());
    UpdateProgress();
    const QuestState state = _quest->State();
    SetReward();
    // Pressable only between reaching the target and collecting: a quest in progress or already
    // completed leaves the button off.
    if (_parts.collectButton) _parts.collectButton->SetInteractable(state == QuestState::Achieved);
    // Dark on the grey face of a button that cannot be pressed, so it still reads.
    if (_parts.collectIcon)
        _parts.collectIcon->SetColor(state == QuestState::Achieved ? Color::White() : Color(0.35f, 0.37f, 0.42f, 1));
    if (_parts.completedBanner) _parts.completedBanner->SetActive(state == QuestState::Achieved);
    if (state == QuestState::Achieved && _parts.completedBannerText)
        _parts.completedBannerText->SetLocalizedString(Localization::Key("rewards.collect"));
    if (_parts.collectedBanner) _parts.collectedBanner->SetActive(state == QuestState::Completed);
    ShowRays(state == QuestState::Achieved);
}

// Called on each redraw, so showing uses PlayIfStopped rather than a restart. The object is
// activated before playing, and the tweener is reset before the object is deactivated.
void QuestItemBaseView::ShowRays(bool shown) {
    Tweening::Tweener* rays = _parts.raysTweener;
    if (!rays) return;
    if (shown) {
        rays->GetGameObject()->SetActive(true);
        rays->PlayIfStopped();
    } else {
        rays->StopAndReset(false);
        rays->GetGameObject()->SetActive(false);
    }
}

// The reward's icon stands in when no root is set. With neither, the answer is null and
// PlayRewardParticles does nothing.
GameObject* QuestItemBaseView::GetParticlesRoot() const {
    if (_parts.particlesRoot) return _parts.particlesRoot;
    UI::Image* icon = _parts.reward ? _parts.reward->Icon() : nullptr;
    return icon ? icon->GetGameObject() : nullptr;
}

namespace {

// The reward's sparkles take its colour; other currencies sparkle white.
Color SparkleTint(CurrencyType type) {
    switch (type) {
        case CurrencyType::Cash: return Color(0.55f, 0.95f, 0.45f, 1);
        case CurrencyType::Gold: return Color(1.0f, 0.85f, 0.3f, 1);
        case CurrencyType::XP: return Color(0.45f, 0.75f, 1.0f, 1);
        default: return Color::White();
    }
}

SpritePtr Sparkle() { return QuestSpriteAssetCollection::Picture("Particles/Sparkle"); }

}  // namespace

void QuestItemBaseView::PlayRewardParticles() {
    GameObject* root = GetParticlesRoot();
    if (!root || !_quest) return;
    const Currency& currency = _quest->Reward().GetCurrency();
    _lastParticles = Kit::RewardBurst(root, "RewardParticles", SparkleTint(currency.ToCurrencyType()), Sparkle())->GetGameObject();
}

void QuestItemBaseView::SetReward() {
    const Currency& currency = _quest->Reward().GetCurrency();
    // An invalid currency is logged and leaves the reward view as it was; the rest of UpdateLook
    // still runs.
    if (!currency.IsValid()) {
        Log::Error("Reward cannot be empty.");
        return;
    }
    if (_parts.reward) _parts.reward->Initialize(currency);
    if (_parts.rewardLabel && _quest->State() == QuestState::Completed)
        _parts.rewardLabel->SetLocalizedString(Localization::Key("collected"));
}

void QuestItemBaseView::OnClaimRewardClicked() {
    // The routine check makes a second tap during the collect animation do nothing.
    if (!_quest || _quest->State() != QuestState::Achieved || _collectRoutine) return;
    VideoMultipliedReward& reward = _quest->Reward();
    // A reward that is already multiplied needs no offer and is collected directly. Any other goes
    // through the popup, whose callback collects it.
    if (reward.IsMultiplied()) {
        OnCollectQuest(_quest);
        return;
    }
    // The popup can be asked for more than once before the quest is collected; dropping the former
    // subscription keeps one UpdateLook per multiplied event.
    UnsubscribeReward();
    _subscribedVideoMultipliedReward = &reward;
    _multipliedToken = reward.RewardMultipliedEvent.Add([this] { UpdateLook(); }, this);
    // The row may be given another quest while the popup is open, so the callback holds on to the
    // quest that was clicked instead of reading _quest later.
    Quest* clicked = _quest;
    auto request = std::make_shared<CollectVideoMultipliedRewardPopupRequest>(
        &reward, [this, clicked] { OnCollectQuest(clicked); }, false, true);
    if (_popupManager) _popupManager->RequestInSequence(_activePopupSequence.lock(), request);
}

void QuestItemBaseView::OnCollectQuest(Quest* quest) {
    if (!quest) return;
    // The animation needs an active view that still has a quest. Collecting does not depend on it:
    // with the row hidden, the quest is collected without the animation.
    if (GetGameObject() && GetGameObject()->ActiveInHierarchy() && _quest) {
        if (_parts.collectButton) _parts.collectButton->SetInteractable(false);
        _collectRoutine = StartRoutine(CollectRoutine());
    }
    // Comes after the routine is stored: if Collect raises a state change, the UpdateLook it
    // triggers finds _collectRoutine set and leaves the animation alone.
    quest->Collect();
    if (AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(Clip::QuestComplete, false, 1.0f, 0.0f);
}

Routine QuestItemBaseView::CollectRoutine() {
    PlayRewardParticles();
    co_yield WaitForSecondsRealtime{CollectAnimationSeconds};
    // Cleared before UpdateLook, which returns early while a routine is set; otherwise the row
    // would keep its look from before collecting.
    _collectRoutine.reset();
    const Vector3 from = _parts.questIcon ? _parts.questIcon->GetGameObject()->WorldPosition() : Vector3{};
    // Listeners get the icon's world position as the start of the flight, or the origin when the
    // row has no icon. The event is skipped if the view lost its quest during the wait.
    if (_quest) CollectAnimationFinishedEvent.Fire(from, &_quest->Properties());
    UpdateLook();
}

void QuestItemBaseView::OnDisable() {
    // A disabled view drops its animation: no event, nothing flies.
    if (_collectRoutine) StopRoutine(*_collectRoutine);
    // A handle left behind would make UpdateLook and OnClaimRewardClicked return early after the
    // view is enabled again.
    _collectRoutine.reset();
}

void QuestItemBaseView::OnDestroy() { Deinitialize(); }

// --- Quest item ---

void QuestItemView::Initialize(Quest* quest, PopupManager* popupManager,
                               std::shared_ptr<PopupSequence> activePopupSequence) {
    QuestItemBaseView::Initialize(quest, popupManager, std::move(activePopupSequence));
    if (!quest) return;
    // Subscribed after the base has stored and drawn the quest. Either event leads to a full
    // redraw, so the values it carries are ignored.
    _stateToken = quest->StateChangedEvent.Add([this](QuestState, QuestState) { UpdateLook(); }, this);
    _progressToken = quest->ProgressChangedEvent.Add([this](std::int64_t, std::int64_t) { UpdateLook(); }, this);
}

// Removes the tokens through _quest, so the quest has to exist still when this runs. Without a
// quest only the tokens are reset.
void QuestItemView::Unsubscribe() {
    if (_quest) {
        _quest->StateChangedEvent.Remove(_stateToken);
        _quest->ProgressChangedEvent.Remove(_progressToken);
    }
    _stateToken = _progressToken = 0;
}

void QuestItemView::Deinitialize() {
    // Must precede the base call, which sets _quest to null and would leave nothing to remove the
    // tokens from.
    Unsubscribe();
    QuestItemBaseView::Deinitialize();
}

void QuestItemView::UpdateProgress() {
    if (!_quest) return;
    const std::int64_t target = _quest->TargetAmount();
    // Progress can run past the target; 130 of 100 reads "100 / 100".
    const std::int64_t progress = std::min(_quest->Progress(), target);
    if (KorvText* label = _progressLabel.Get())
        label->SetLocalizedString(Localization::Format("{0} / {1}", Localization::Integer(progress),
                                                       Localization::Integer(target)));
    if (ProgressBar* bar = _progressBar.Get()) bar->SetFill(_quest->ProgressPercent());
}

// --- Stars ---

void QuestItemStar::Initialize(bool filled) {
    _filled = filled;
    if (GameObject* fill = _fillObject.Get()) fill->SetActive(filled);
}

// Initialize sets a star silently, while this one celebrates a change from empty to filled with a
// burst and a sound. An unchanged star returns at once, so repeated redraws do not replay them,
// and emptying a star stays silent.
void QuestItemStar::UpdateLook(bool fill) {
    if (fill == _filled) return;
    Initialize(fill);
    if (fill) _lastParticles = Kit::RewardBurst(GetGameObject(), "StarParticles", SparkleTint(CurrencyType::Gold), Sparkle())->GetGameObject();
    if (fill && AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(Clip::CollectCoinsCash, false, 1.0f, 0.0f);
}

// Star k counts as filled when _showingProgress is at least k: with 2, the first two of Stars()
// are filled and the third is not. A null star is skipped but still counted, so those after it
// keep their numbers.
template <typename Apply>
void AllDailyQuestsQuestItemView::ForEachStar(Apply&& apply) const {
    std::int64_t k = 1;
    for (QuestItemStar* star : Stars()) {
        if (star) apply(*star, _showingProgress >= k);
        ++k;
    }
}

void AllDailyQuestsQuestItemView::Initialize(Quest* quest, PopupManager* popupManager,
                                             std::shared_ptr<PopupSequence> activePopupSequence) {
    QuestItemBaseView::Initialize(quest, popupManager, std::move(activePopupSequence));
    if (!quest) return;
    // The stars follow _showingProgress, which may lag behind the quest while icons are in flight.
    // On initialization both are equal, and _targetIndex is the star after the last filled one:
    // progress 1 gives index 2, the right star.
    _showingProgress = quest->Progress();
    _targetIndex = _showingProgress + 1;
    ForEachStar([](QuestItemStar& star, bool filled) { star.Initialize(filled); });
}

// Index 1 is the left star, 2 the right, and 3 or more the middle. Each call moves on, so icons
// launched shortly after one another head for different stars: from progress 0, three calls give
// left, right, middle.
QuestItemStar* AllDailyQuestsQuestItemView::GetNextTarget() {
    QuestItemStar* star = _targetIndex >= 3 ? _middleStar.Get() : _targetIndex == 2 ? _rightStar.Get() : _leftStar.Get();
    ++_targetIndex;
    return star;
}

// One arrived icon is worth one star. If two quests were collected quickly, the quest is at 2
// while the first arrival shows 1, so only the stars are updated; the second arrival makes them
// equal and refreshes the button, banners and rays too.
void AllDailyQuestsQuestItemView::OnAnimationFinished() {
    ++_showingProgress;
    if (_quest && _showingProgress != _quest->Progress())
        UpdateProgress();
    else
        UpdateLook();
}

void AllDailyQuestsQuestItemView::UpdateProgress() {
    ForEachStar([](QuestItemStar& star, bool filled) { star.UpdateLook(filled); });
}

// --- Ongoing list ---

void QuestPopupRecyclerLayout::Initialize(const std::vector<Quest*>& quests,
                                          std::shared_ptr<PopupSequence> activePopupSequence) {
    // Stored before the base call because InitializeElementView passes it on to the views it
    // fills. It is weak here as well.
    _activePopupSequence = activePopupSequence;
    std::vector<QuestItemElement> elements;
    for (Quest* q : quests) elements.push_back({q});
    RecyclerLayout::Initialize(elements);
}

void QuestPopupRecyclerLayout::InitializeElementView(QuestItemView* view, const QuestItemElement& element) {
    RecyclerLayout::InitializeElementView(view, element);
    view->Initialize(element.quest, _popupManager, _activePopupSequence.lock());
}

// A view that leaves its element stops listening to that quest before it is reused for another.
void QuestPopupRecyclerLayout::DeinitializeElementView(QuestItemView* view) { view->Deinitialize(); }

// --- Popup ---

void QuestPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    Popup::Initialize(model, popupViewModel);
    // A popup manager that is already set is kept. Without a view model the quests manager is
    // null, and the methods below check for that.
    if (!_popupManager && popupViewModel) _popupManager = popupViewModel->Get<PopupManager>();
    _questsManager = popupViewModel ? popupViewModel->Get<QuestsManager>() : nullptr;
    if (_parts.ongoingList) _parts.ongoingList->Initialize(_popupManager);
    // Both actions are kept as members because ActionInvoker is later asked about them, and told
    // to cancel them, by the same object and action.
    _updateTimer = Action::Bind(this, &QuestPopup::UpdateTimer, "QuestPopup.UpdateTimer");
    _updateRadial = Action::Bind(this, &QuestPopup::UpdateDailyQuestRadial, "QuestPopup.UpdateDailyQuestRadial");
    // Initialize can run again on the same popup. Adding the handlers twice would, for one, launch
    // two flying icons for one collected quest.
    if (_subscribed) return;
    _subscribed = true;
    if (_parts.tabController) {
        _parts.tabController->Initialize();
        _parts.tabController->TabChangedEvent.Add([this](QuestTab tab) { OnTabChanged(tab); }, this);
    }
    for (QuestItemView* item : _parts.dailyQuestItems)
        item->CollectAnimationFinishedEvent.Add(
            [this](Vector3 from, const QuestProperties* p) { OnQuestItemCollectAnimationFinished(from, p); }, this);
    if (_parts.ongoingList)
        _parts.ongoingList->ScrolledToItemEvent.Add([this](int index) { ScrolledToItemEvent.Fire(index); }, this);
}

void QuestPopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    // Paired with the pop in Closed.
    if (FPSLimiter* limiter = FPSLimiter::Instance()) limiter->PushUnlimitedFPSRequest(this);
    if (_questsManager)
        _dailyChangedToken = _questsManager->DailyQuestsManager().DailyQuestsChangedEvent.Add(
            [this] { OnDailyQuestsChanged(); }, this);
    ActionInvoker::InvokeRepeating(this, _updateRadial, 0, 1, true);
    // Fills the radial at once instead of leaving it to the first repeat.
    UpdateDailyQuestRadial();
    for (KorvText* label : _parts.tabLabels)
        if (label) label->SetLocalizedString(label->LocalizedString());
    auto typed = GetRequest<QuestPopupRequest>();
    // A missing request, or one of another type, opens the daily tab.
    if (!typed || typed->ShowDailyQuests())
        ShowDailyQuests();
    else
        ShowOngoingQuests();
}

// Covers only what differs in looks between the tabs; the callers fill in the quests. Each element
// is set for both tabs, so nothing of the former tab stays visible.
void QuestPopup::SetTabLook(QuestTab tab) {
    const bool daily = tab == QuestTab::Daily;
    if (_parts.tabController) _parts.tabController->SelectTab(tab);
    if (_parts.title) _parts.title->SetLocalizedString(Localization::Key(daily ? "quests.title_daily" : "tvmmenu.achievements"));
    if (_parts.timerLabel) _parts.timerLabel->GetGameObject()->SetActive(daily);
    if (_parts.window) {
        auto* rect = UI::RectTransform::Of(_parts.window);
        // Only x moves, to -50 for daily and 0 for ongoing; y is read back and kept.
        rect->SetAnchoredPosition({daily ? -50.0f : 0.0f, rect->AnchoredPosition().y});
    }
    if (_parts.dailyQuestsRoot) _parts.dailyQuestsRoot->SetActive(daily);
    if (_parts.allDailyQuestsRoot) _parts.allDailyQuestsRoot->SetActive(daily);
    if (_parts.ongoingQuestsRoot) _parts.ongoingQuestsRoot->SetActive(!daily);
}

void QuestPopup::ShowDailyQuests() {
    // This method also runs when the daily quests change or the tab is chosen again, so the check
    // avoids scheduling the timer twice.
    if (!ActionInvoker::IsInvoking(this, _updateTimer)) ActionInvoker::InvokeRepeating(this, _updateTimer, 0, 1, true);
    UpdateTimer();
    SetTabLook(QuestTab::Daily);
    if (!_questsManager) return;
    Korv::DailyQuestsManager& daily = _questsManager->DailyQuestsManager();
    const auto sequence = Request() ? Request()->ParentPopupSequence() : nullptr;
    for (std::size_t i = 0; i < _parts.dailyQuestItems.size(); ++i) {
        QuestItemView* item = _parts.dailyQuestItems[i];
        // The rows are a fixed set: with three rows and two quests the third is hidden, and quests
        // beyond the last row are not shown.
        const bool shown = i < daily.DailyQuests().size();
        item->GetGameObject()->SetActive(shown);
        if (shown) item->Initialize(daily.DailyQuests()[i].get(), _popupManager, sequence);
    }
    // Initializing again also brings the stars level with the quest's real progress, without
    // bursts.
    if (_parts.allDailyQuestsQuestItemView)
        _parts.allDailyQuestsQuestItemView->Initialize(daily.AllDailyQuestsQuest(), _popupManager, sequence);
}

void QuestPopup::ShowOngoingQuests() {
    // The timer label is hidden on this tab, so its updates stop until the daily tab is shown.
    ActionInvoker::CancelInvoke(this, _updateTimer);
    SetTabLook(QuestTab::Ongoing);
    if (!_questsManager || !_parts.ongoingList) return;
    Korv::OngoingQuestsManager& ongoing = _questsManager->OngoingQuestsManager();
    // Sorting comes before the list is copied, because FirstCollectableQuestIndex searches the
    // manager's order and its result is used as a position in this list.
    ongoing.TrySortQuests();
    std::vector<Quest*> quests;
    for (const auto& q : ongoing.OngoingQuests()) quests.push_back(q.get());
    _parts.ongoingList->Initialize(quests, Request() ? Request()->ParentPopupSequence() : nullptr);
    switch (ongoing.UncollectedQuestsTutorialType()) {
    case UncollectedQuestsTutorialType::ScrollToFirstUncollected:
    case UncollectedQuestsTutorialType::ShowTutorial: {
        const int i = FirstCollectableQuestIndex();
        const int count = static_cast<int>(quests.size());
        // The scroll time grows with the distance: item 5 of 20 takes 3 * 5 / 20 = 0.75, item 0
        // takes none. An index of -1, when nothing can be collected, leaves the list where it is.
        if (i >= 0 && i < count) _parts.ongoingList->ScrollToElementOverTime(i, 3.0f * i / count, true);
        break;
    }
    case UncollectedQuestsTutorialType::SortList:
        _parts.ongoingList->ScrollToElementOverTime(0, 0, true);
        break;
    default:
        break;
    }
}

void QuestPopup::UpdateTimer() {
    if (_questsManager && _parts.timerLabel)
        _parts.timerLabel->SetLocalizedString(Localization::FullTimeSpan(_questsManager->TimeLeft(), false));
}

void QuestPopup::UpdateDailyQuestRadial() {
    if (!_questsManager || !_parts.dailyQuestButtonRadial) return;
    // Shows the part of the day that has passed: with a quarter of OneDayInSeconds left, the fill
    // is 0.75.
    _parts.dailyQuestButtonRadial->SetFill(1.0f - static_cast<float>(_questsManager->TimeLeft().TotalSeconds()) / OneDayInSeconds);
}

void QuestPopup::OnDailyQuestsChanged() {
    // Nothing to do on the ongoing tab, since ShowDailyQuests reads the current quests when the
    // daily tab is shown.
    if (_parts.tabController && _parts.tabController->SelectedTabId() == QuestTab::Daily) ShowDailyQuests();
}

void QuestPopup::OnTabChanged(QuestTab tab) {
    if (tab == QuestTab::Ongoing)
        ShowOngoingQuests();
    else
        ShowDailyQuests();
    // Comes last because AnalyticsScreenName depends on the selected tab.
    PushScreenView();
}

void QuestPopup::OnQuestItemCollectAnimationFinished(Vector3 from, const QuestProperties* questProperties) {
    AllDailyQuestsQuestItemView* all = _parts.allDailyQuestsQuestItemView;
    GameObject* parent = _parts.flyingQuestObjectParent;
    if (!all || !parent || !questProperties) return;
    // The flying copy of the quest's icon, heading for the next star.
    const float size = _parts.flyingQuestObjectSize;
    GameObject* object = Kit::Node("FlyingQuestObject", parent, {size, size});
    QuestIconView::Create(object, "Icon", size, true)->Initialize(*questProperties);
    // x is eased while y runs linearly, which bends the path: y is ahead in the first half of the
    // flight and behind in the second.
    auto* x = object->AddComponent<Tweening::TransformPositionXTweenerTrack>();
    x->SetComponent(object);
    x->SetDynamicFrom(true);
    x->SetDuration(FlightSeconds);
    x->SetCurve(AnimationCurve::EaseInOut(0, 0, 1, 1));
    auto* y = object->AddComponent<Tweening::TransformPositionYTweenerTrack>();
    y->SetComponent(object);
    y->SetDynamicFrom(true);
    y->SetDuration(FlightSeconds);
    y->SetCurve(AnimationCurve::Linear(0, 0, 1, 1));
    auto* tweener = object->AddComponent<Tweening::Tweener>();
    // Unscaled time matches the real-time wait in CollectRoutine that precedes the flight.
    tweener->SetDeltaTimeType(DeltaTimeType::Unscaled);
    tweener->SetTracks({x, y});
    auto* flying = object->AddComponent<FlyingObject>();
    flying->SetTweener(tweener);
    // Remembered so that Closed can destroy icons that have not arrived.
    _flyingQuestObjects.push_back(object);
    // Called once per icon, since each call uses up a star.
    QuestItemStar* star = all->GetNextTarget();
    // Without a star the icon flies to where it started, so the completion callback still comes
    // and the star count still advances.
    const Vector3 target = star ? star->GetGameObject()->WorldPosition() : from;
    flying->PlayAnimation(from, target, [this, object] { OnFlyingQuestObjectCompleted(object); });
}

void QuestPopup::OnFlyingQuestObjectCompleted(GameObject* flyingObject) {
    // An arrived icon leaves the list first, so Closed will not destroy it as one still in flight.
    std::erase(_flyingQuestObjects, flyingObject);
    if (AllDailyQuestsQuestItemView* all = _parts.allDailyQuestsQuestItemView) all->OnAnimationFinished();
}

// No controller or no selected tab counts as daily, the same default as in Open.
QuestTab QuestPopup::CurrentRegionTab() const {
    if (_parts.tabController && _parts.tabController->SelectedTabId()) return *_parts.tabController->SelectedTabId();
    return QuestTab::Daily;
}

std::string QuestPopup::AnalyticsScreenName() const {
    return CurrentRegionTab() == QuestTab::Ongoing ? "quests_ongoing" : "quests_daily";
}

// Gives the first achieved quest in the manager's order, or -1 when there is none or no manager.
int QuestPopup::FirstCollectableQuestIndex() const {
    if (!_questsManager) return -1;
    const auto& quests = _questsManager->OngoingQuestsManager().OngoingQuests();
    for (std::size_t i = 0; i < quests.size(); ++i)
        if (quests[i]->State() == QuestState::Achieved) return static_cast<int>(i);
    return -1;
}

QuestItemView* QuestPopup::GetFirstCollectableQuestItem() const {
    // The achieved count settles the common empty case without a search.
    if (!_questsManager || _questsManager->OngoingQuestsManager().OngoingQuestsAchievedCount() == 0) return nullptr;
    const int i = FirstCollectableQuestIndex();
    return i < 0 || !_parts.ongoingList ? nullptr : _parts.ongoingList->GetElementView(i);
}

// Both Closed and OnDestroy call this; resetting the token to 0 makes the second call do nothing.
void QuestPopup::Unsubscribe() {
    if (_questsManager && _dailyChangedToken)
        _questsManager->DailyQuestsManager().DailyQuestsChangedEvent.Remove(_dailyChangedToken);
    _dailyChangedToken = 0;
}

void QuestPopup::Closed() {
    if (FPSLimiter* limiter = FPSLimiter::Instance()) limiter->PopUnlimitedFPSRequest(this);
    // Icons still on their way fill no star: the stars keep the older
    // progress until the daily tab is shown again.
    for (GameObject* flying : std::exchange(_flyingQuestObjects, {})) GameObject::Destroy(flying);
    // Releases the list's row views, and with them their subscriptions to the ongoing quests.
    if (_parts.ongoingList) _parts.ongoingList->Deinitialize();
    Unsubscribe();
    ActionInvoker::CancelInvoke(this, _updateTimer);
    ActionInvoker::CancelInvoke(this, _updateRadial);
    Popup::Closed();
}

void QuestPopup::OnDestroy() {
    // Has to run while _questsManager is still set, as the token is removed through it. It covers
    // a popup that is destroyed without having been closed.
    Unsubscribe();
    if (FPSLimiter::IsAvailable()) FPSLimiter::Instance()->PopUnlimitedFPSRequest(this);
    _questsManager = nullptr;
    Popup::OnDestroy();
}

}  // namespace Korv
