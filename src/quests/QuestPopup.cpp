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
#include "quests/QuestsManager.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/FPSLimiter.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupViewModel.h"
#include "ui/widgets/CurrencyView.h"

namespace Korv {

using Translation::Localization;

// --- Quest icon ---

void QuestIconView::Initialize(const QuestProperties& questProperties) {
    const std::string name(EnumNames<QuestType>::Name(questProperties.QuestType()));
    if (KorvText* label = _label.Get()) label->SetLocalizedString(Localization::Literal(name.substr(0, 1)));
    if (UI::Image* image = _mainImage.Get()) image->GetGameObject()->SetActive(true);
}

// --- Item base ---

void QuestItemBaseView::Initialize(Quest* quest, PopupManager* popupManager,
                                   std::shared_ptr<PopupSequence> activePopupSequence) {
    Deinitialize();
    _quest = quest;
    _popupManager = popupManager;
    _activePopupSequence = activePopupSequence;
    if (!quest) return;
    if (_parts.questIcon) _parts.questIcon->Initialize(quest->Properties());
    UpdateLook();
}

void QuestItemBaseView::Deinitialize() {
    UnsubscribeReward();
    _activePopupSequence.reset();
    _quest = nullptr;
}

void QuestItemBaseView::UnsubscribeReward() {
    if (_subscribedVideoMultipliedReward && _multipliedToken)
        _subscribedVideoMultipliedReward->RewardMultipliedEvent.Remove(_multipliedToken);
    _subscribedVideoMultipliedReward = nullptr;
    _multipliedToken = 0;
}

void QuestItemBaseView::UpdateLook() {
    if (_collectRoutine || !_quest) return;
    if (_parts.description) _parts.description->SetLocalizedString(_quest->Description());
    UpdateProgress();
    const QuestState state = _quest->State();
    SetReward();
    if (_parts.collectButton) _parts.collectButton->SetInteractable(state == QuestState::Achieved);
    if (_parts.completedBanner) _parts.completedBanner->SetActive(state == QuestState::Achieved);
    if (state == QuestState::Achieved && _parts.completedBannerText)
        _parts.completedBannerText->SetLocalizedString(Localization::Key("rewards.collect"));
    if (_parts.collectedBanner) _parts.collectedBanner->SetActive(state == QuestState::Completed);
}

void QuestItemBaseView::SetReward() {
    const Currency& currency = _quest->Reward().GetCurrency();
    if (!currency.IsValid()) {
        Log::Error("Reward cannot be empty.");
        return;
    }
    if (_parts.reward) _parts.reward->Initialize(currency);
    if (_parts.rewardLabel && _quest->State() == QuestState::Completed)
        _parts.rewardLabel->SetLocalizedString(Localization::Key("collected"));
}

void QuestItemBaseView::OnClaimRewardClicked() {
    if (!_quest || _quest->State() != QuestState::Achieved || _collectRoutine) return;
    // The video popup that doubles the reward comes with the video ads;
    // until then the reward is collected as it stands.
    OnCollectQuest(_quest);
}

void QuestItemBaseView::OnCollectQuest(Quest* quest) {
    if (GetGameObject() && GetGameObject()->ActiveInHierarchy() && _quest) {
        if (_parts.collectButton) _parts.collectButton->SetInteractable(false);
        _collectRoutine = StartRoutine(CollectRoutine());
    }
    quest->Collect();
}

Routine QuestItemBaseView::CollectRoutine() {
    co_yield WaitForSecondsRealtime{CollectAnimationSeconds};
    _collectRoutine.reset();
    const Vector3 from = _parts.questIcon ? _parts.questIcon->GetGameObject()->WorldPosition() : Vector3{};
    if (_quest) CollectAnimationFinishedEvent.Fire(from, &_quest->Properties());
    UpdateLook();
}

void QuestItemBaseView::OnDisable() {
    // A disabled view drops its animation: no event, nothing flies.
    if (_collectRoutine) StopRoutine(*_collectRoutine);
    _collectRoutine.reset();
}

void QuestItemBaseView::OnDestroy() { Deinitialize(); }

// --- Quest item ---

void QuestItemView::Initialize(Quest* quest, PopupManager* popupManager,
                               std::shared_ptr<PopupSequence> activePopupSequence) {
    QuestItemBaseView::Initialize(quest, popupManager, std::move(activePopupSequence));
    if (!quest) return;
    _stateToken = quest->StateChangedEvent.Add([this](QuestState, QuestState) { UpdateLook(); }, this);
    _progressToken = quest->ProgressChangedEvent.Add([this](std::int64_t, std::int64_t) { UpdateLook(); }, this);
}

void QuestItemView::Unsubscribe() {
    if (_quest) {
        _quest->StateChangedEvent.Remove(_stateToken);
        _quest->ProgressChangedEvent.Remove(_progressToken);
    }
    _stateToken = _progressToken = 0;
}

void QuestItemView::Deinitialize() {
    Unsubscribe();
    QuestItemBaseView::Deinitialize();
}

void QuestItemView::UpdateProgress() {
    if (!_quest) return;
    const std::int64_t target = _quest->TargetAmount();
    const std::int64_t progress = std::min(_quest->Progress(), target);
    if (KorvText* label = _progressLabel.Get())
        label->SetLocalizedString(Localization::Format("{0} / {1}", Localization::Integer(progress),
                                                       Localization::Integer(target)));
    _fill = _quest->ProgressPercent();
    if (UI::Image* fill = _progressFill.Get()) {
        UI::RectTransform* rect = UI::RectTransform::Of(fill->GetGameObject());
        rect->SetSizeDelta({std::max(1.0f, _fillWidth * _fill), rect->SizeDelta().y});
        rect->SetAnchoredPosition({-_fillWidth / 2 + _fillWidth * _fill / 2, rect->AnchoredPosition().y});
    }
}

// --- Stars ---

void QuestItemStar::Initialize(bool filled) {
    _filled = filled;
    if (GameObject* fill = _fillObject.Get()) fill->SetActive(filled);
}

void QuestItemStar::UpdateLook(bool fill) {
    if (fill == _filled) return;
    Initialize(fill);
}

void AllDailyQuestsQuestItemView::Initialize(Quest* quest, PopupManager* popupManager,
                                             std::shared_ptr<PopupSequence> activePopupSequence) {
    QuestItemBaseView::Initialize(quest, popupManager, std::move(activePopupSequence));
    if (!quest) return;
    _showingProgress = quest->Progress();
    _targetIndex = _showingProgress + 1;
    int k = 1;
    for (QuestItemStar* star : Stars())
        if (star) star->Initialize(_showingProgress >= k++);
        else ++k;
}

QuestItemStar* AllDailyQuestsQuestItemView::GetNextTarget() {
    QuestItemStar* star = _targetIndex >= 3 ? _middleStar.Get() : _targetIndex == 2 ? _rightStar.Get() : _leftStar.Get();
    ++_targetIndex;
    return star;
}

void AllDailyQuestsQuestItemView::OnAnimationFinished() {
    ++_showingProgress;
    if (_quest && _showingProgress != _quest->Progress())
        UpdateProgress();
    else
        UpdateLook();
}

void AllDailyQuestsQuestItemView::UpdateProgress() {
    int k = 1;
    for (QuestItemStar* star : Stars()) {
        if (star) star->UpdateLook(_showingProgress >= k);
        ++k;
    }
}

// --- Ongoing list ---

void QuestPopupRecyclerLayout::Initialize(const std::vector<Quest*>& quests,
                                          std::shared_ptr<PopupSequence> activePopupSequence) {
    _activePopupSequence = activePopupSequence;
    std::vector<QuestItemElement> elements;
    for (Quest* q : quests) elements.push_back({q});
    RecyclerLayout::Initialize(elements);
}

void QuestPopupRecyclerLayout::InitializeElementView(QuestItemView* view, const QuestItemElement& element) {
    RecyclerLayout::InitializeElementView(view, element);
    view->Initialize(element.quest, _popupManager, _activePopupSequence.lock());
}

void QuestPopupRecyclerLayout::DeinitializeElementView(QuestItemView* view) { view->Deinitialize(); }

// --- Popup ---

void QuestPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    Popup::Initialize(model, popupViewModel);
    if (!_popupManager && popupViewModel) _popupManager = popupViewModel->Get<PopupManager>();
    _questsManager = popupViewModel ? popupViewModel->Get<QuestsManager>() : nullptr;
    if (_parts.ongoingList) _parts.ongoingList->Initialize(_popupManager);
    _updateTimer = Action::Bind(this, &QuestPopup::UpdateTimer, "QuestPopup.UpdateTimer");
    _updateRadial = Action::Bind(this, &QuestPopup::UpdateDailyQuestRadial, "QuestPopup.UpdateDailyQuestRadial");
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
    if (FPSLimiter* limiter = FPSLimiter::Instance()) limiter->PushUnlimitedFPSRequest(this);
    if (_questsManager)
        _dailyChangedToken = _questsManager->DailyQuestsManager().DailyQuestsChangedEvent.Add(
            [this] { OnDailyQuestsChanged(); }, this);
    ActionInvoker::InvokeRepeating(this, _updateRadial, 0, 1, true);
    UpdateDailyQuestRadial();
    auto typed = GetRequest<QuestPopupRequest>();
    if (!typed || typed->ShowDailyQuests())
        ShowDailyQuests();
    else
        ShowOngoingQuests();
}

void QuestPopup::ShowDailyQuests() {
    if (!ActionInvoker::IsInvoking(this, _updateTimer)) ActionInvoker::InvokeRepeating(this, _updateTimer, 0, 1, true);
    UpdateTimer();
    if (_parts.tabController) _parts.tabController->SelectTab(QuestTab::Daily);
    if (_parts.title) _parts.title->SetLocalizedString(Localization::Key("quests.title_daily"));
    if (_parts.timerLabel) _parts.timerLabel->GetGameObject()->SetActive(true);
    if (_parts.window) {
        auto* rect = UI::RectTransform::Of(_parts.window);
        rect->SetAnchoredPosition({-50, rect->AnchoredPosition().y});
    }
    if (_parts.dailyQuestsRoot) _parts.dailyQuestsRoot->SetActive(true);
    if (_parts.allDailyQuestsRoot) _parts.allDailyQuestsRoot->SetActive(true);
    if (_parts.ongoingQuestsRoot) _parts.ongoingQuestsRoot->SetActive(false);
    if (!_questsManager) return;
    Korv::DailyQuestsManager& daily = _questsManager->DailyQuestsManager();
    const auto sequence = Request() ? Request()->ParentPopupSequence() : nullptr;
    for (std::size_t i = 0; i < _parts.dailyQuestItems.size(); ++i) {
        QuestItemView* item = _parts.dailyQuestItems[i];
        if (i < daily.DailyQuests().size()) {
            item->GetGameObject()->SetActive(true);
            item->Initialize(daily.DailyQuests()[i].get(), _popupManager, sequence);
        } else {
            item->GetGameObject()->SetActive(false);
        }
    }
    if (_parts.allDailyQuestsQuestItemView)
        _parts.allDailyQuestsQuestItemView->Initialize(daily.AllDailyQuestsQuest(), _popupManager, sequence);
}

void QuestPopup::ShowOngoingQuests() {
    ActionInvoker::CancelInvoke(this, _updateTimer);
    if (_parts.tabController) _parts.tabController->SelectTab(QuestTab::Ongoing);
    if (_parts.title) _parts.title->SetLocalizedString(Localization::Key("tvmmenu.achievements"));
    if (_parts.timerLabel) _parts.timerLabel->GetGameObject()->SetActive(false);
    if (_parts.window) {
        auto* rect = UI::RectTransform::Of(_parts.window);
        rect->SetAnchoredPosition({0, rect->AnchoredPosition().y});
    }
    if (_parts.dailyQuestsRoot) _parts.dailyQuestsRoot->SetActive(false);
    if (_parts.allDailyQuestsRoot) _parts.allDailyQuestsRoot->SetActive(false);
    if (_parts.ongoingQuestsRoot) _parts.ongoingQuestsRoot->SetActive(true);
    if (!_questsManager || !_parts.ongoingList) return;
    Korv::OngoingQuestsManager& ongoing = _questsManager->OngoingQuestsManager();
    ongoing.TrySortQuests();
    std::vector<Quest*> quests;
    for (const auto& q : ongoing.OngoingQuests()) quests.push_back(q.get());
    _parts.ongoingList->Initialize(quests, Request() ? Request()->ParentPopupSequence() : nullptr);
    switch (ongoing.UncollectedQuestsTutorialType()) {
    case UncollectedQuestsTutorialType::ScrollToFirstUncollected:
    case UncollectedQuestsTutorialType::ShowTutorial: {
        const int i = FirstCollectableQuestIndex();
        const int count = static_cast<int>(quests.size());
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
    if (!_questsManager) return;
    _radialFill = 1.0f - static_cast<float>(_questsManager->TimeLeft().TotalSeconds()) / OneDayInSeconds;
    if (UI::Image* radial = _parts.dailyQuestButtonRadial) {
        auto* rect = UI::RectTransform::Of(radial->GetGameObject());
        rect->SetSizeDelta({std::max(1.0f, 150.0f * std::clamp(_radialFill, 0.0f, 1.0f)), rect->SizeDelta().y});
    }
}

void QuestPopup::OnDailyQuestsChanged() {
    if (_parts.tabController && _parts.tabController->SelectedTabId() == QuestTab::Daily) ShowDailyQuests();
}

void QuestPopup::OnTabChanged(QuestTab tab) {
    if (tab == QuestTab::Ongoing)
        ShowOngoingQuests();
    else
        ShowDailyQuests();
    PushScreenView();
}

void QuestPopup::OnQuestItemCollectAnimationFinished(Vector3, const QuestProperties*) {
    // The icon's flight to its star comes with the flying quest objects;
    // until then the star fills as the animation ends.
    AllDailyQuestsQuestItemView* all = _parts.allDailyQuestsQuestItemView;
    if (!all) return;
    all->GetNextTarget();
    all->OnAnimationFinished();
}

QuestTab QuestPopup::CurrentRegionTab() const {
    if (_parts.tabController && _parts.tabController->SelectedTabId()) return *_parts.tabController->SelectedTabId();
    return QuestTab::Daily;
}

std::string QuestPopup::AnalyticsScreenName() const {
    return CurrentRegionTab() == QuestTab::Ongoing ? "quests_ongoing" : "quests_daily";
}

int QuestPopup::FirstCollectableQuestIndex() const {
    if (!_questsManager) return -1;
    const auto& quests = _questsManager->OngoingQuestsManager().OngoingQuests();
    for (std::size_t i = 0; i < quests.size(); ++i)
        if (quests[i]->State() == QuestState::Achieved) return static_cast<int>(i);
    return -1;
}

QuestItemView* QuestPopup::GetFirstCollectableQuestItem() const {
    if (!_questsManager || _questsManager->OngoingQuestsManager().OngoingQuestsAchievedCount() == 0) return nullptr;
    const int i = FirstCollectableQuestIndex();
    return i < 0 || !_parts.ongoingList ? nullptr : _parts.ongoingList->GetElementView(i);
}

void QuestPopup::Unsubscribe() {
    if (_questsManager && _dailyChangedToken)
        _questsManager->DailyQuestsManager().DailyQuestsChangedEvent.Remove(_dailyChangedToken);
    _dailyChangedToken = 0;
}

void QuestPopup::Closed() {
    if (FPSLimiter* limiter = FPSLimiter::Instance()) limiter->PopUnlimitedFPSRequest(this);
    if (_parts.ongoingList) _parts.ongoingList->Deinitialize();
    Unsubscribe();
    ActionInvoker::CancelInvoke(this, _updateTimer);
    ActionInvoker::CancelInvoke(this, _updateRadial);
    Popup::Closed();
}

void QuestPopup::OnDestroy() {
    Unsubscribe();
    if (FPSLimiter::IsAvailable()) FPSLimiter::Instance()->PopUnlimitedFPSRequest(this);
    _questsManager = nullptr;
    Popup::OnDestroy();
}

}  // namespace Korv
