// The quest window as a scene would author it: the banner title, the two
// tabs with the day's radial, the countdown, three daily rows over the
// all-daily-quests row with its stars, and the ongoing list.
#include "content/localization/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "quests/QuestPopup.h"
#include "quests/QuestSpriteAssetCollection.h"
#include "ui/widgets/ProgressBar.h"
#include "quests/TimedQuestPopup.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/FitToParentWidth.h"
#include "ui/KorvText.h"
#include "ui/RightToLeftMirror.h"
#include "ui/widgets/CurrencyView.h"
#include "ui/tweening/TransformTweenerTracks.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

using Translation::Localization;

namespace {

constexpr Vector2 WindowSize{760, 560};
constexpr float RowWidth = 700;
constexpr float RowHeight = 100;
constexpr float BarWidth = 300;

// The parts every quest row shares; answers the row's root.
template <typename View>
View* MakeRow(GameObject* parent, const std::string& name, float height, FrameGradientType frame) {
    GameObject* root = Kit::Node(name, parent, {RowWidth, height});
    auto* element = root->AddComponent<UI::LayoutElement>();
    element->SetPreferredHeight(height);
    // In the ongoing list's column the row is as wide as it is drawn, so
    // what points at it frames the whole row.
    element->SetPreferredWidth(RowWidth);
    auto* view = root->AddComponent<View>();
    view->SetLayoutElement(element);
    Kit::Frame(root, "Background", {RowWidth, height - 8}, {0, 0}, frame, 18);
    QuestItemBaseView::Parts parts;
    QuestIconView* icon = QuestIconView::Create(root, "Icon", 76, true);
    UI::RectTransform::Of(icon->GetGameObject())->SetAnchoredPosition({-300, 0});
    parts.questIcon = icon;
    parts.description = Kit::Text(root, "Description", {330, 44}, {-70, 18}, TextStyleType::BlueDarkDefault,
                                  FontSize::Size22, UI::TextAnchor::MiddleLeft);
    GameObject* reward = Kit::Node("Reward", root, {110, 44}, {150, 0});
    auto* rewardView = reward->AddComponent<CurrencyView>();
    rewardView->SetIcon(Kit::Icon(reward, "Icon", {36, 36}, {-34, 0}));
    parts.rewardLabel = Kit::Text(reward, "Amount", {80, 40}, {20, 0}, TextStyleType::BlueDefault, FontSize::Size30);
    rewardView->SetAmountText(parts.rewardLabel);
    parts.reward = rewardView;
    // Rays turn behind the collect button while the quest waits to be collected.
    SpritePtr raysSprite = QuestSpriteAssetCollection::Picture("Quests/Rays");
    UI::Image* rays = Kit::Icon(root, "Rays", {124, 124}, {280, -6}, raysSprite ? raysSprite : Kit::RaysSprite());
    rays->SetRaycastTarget(false);
    {
        auto* turn = rays->GetGameObject()->AddComponent<Tweening::TransformRotationZTweenerTrack>();
        turn->Setup(rays->GetGameObject(), 0.0f, -360.0f, 0.0f, 10.0f);
        auto* turning = rays->GetGameObject()->AddComponent<Tweening::Tweener>();
        turning->AddTrack(turn);
        turning->SetLoop(true);
        parts.raysTweener = turning;
    }
    rays->GetGameObject()->SetActive(false);
    // The collect button carries a check mark; the ribbon over it says
    // "Collect!" once the quest is achieved, so the word shows once.
    KorvButton* collect = Kit::Button(root, "CollectButton", {120, 60}, {280, -6}, ButtonStyleType::RectangleGreen, nullptr);
    collect->OnClick.Add([view] { view->OnClaimRewardClicked(); }, view);
    parts.collectButton = collect;
    parts.collectIcon = Kit::Icon(collect->GetGameObject(), "Check", {46, 46}, {0, 0}, QuestSpriteAssetCollection::Picture("Quests/CollectCheck"));
    parts.collectIcon->SetRaycastTarget(false);
    UI::Image* completed = Kit::Icon(root, "CompletedBanner", {150, 40}, {280, 34}, QuestSpriteAssetCollection::Picture("Quests/CompletedBanner"));
    completed->SetPreserveAspect(false);
    completed->SetType(UI::Image::Type::Sliced);
    completed->SetRaycastTarget(false);
    parts.completedBanner = completed->GetGameObject();
    parts.completedBannerText = Kit::Text(parts.completedBanner, "Text", {118, 30}, {0, 2}, TextStyleType::WhiteHeaderSh,
                                          FontSize::Size22);
    // A collected quest: a green check in the button's place (the reward reads "Collected").
    UI::Image* collected = Kit::Icon(root, "CollectedBanner", {64, 64}, {280, 0}, QuestSpriteAssetCollection::Picture("Quests/CheckMark"));
    collected->SetRaycastTarget(false);
    parts.collectedBanner = collected->GetGameObject();
    view->SetBaseParts(parts);
    return view;
}

QuestItemView* MakeQuestRow(GameObject* parent, const std::string& name, float height) {
    auto* view = MakeRow<QuestItemView>(parent, name, height, FrameGradientType::NormalOuter);
    GameObject* root = view->GetGameObject();
    ProgressBar* bar = Kit::Bar(root, "Progress", {BarWidth, 22}, {-70, -22}, FrameGradientType::CashInner);
    KorvText* label = Kit::Text(bar->GetGameObject(), "Label", {BarWidth, 22}, {0, 0}, TextStyleType::WhiteHeaderSh,
                                FontSize::Size18);
    view->SetProgressParts(label, bar);
    RightToLeftMirror::OfChildren(root);
    return view;
}

QuestItemStar* MakeStar(GameObject* parent, const std::string& name, Vector2 position, float size) {
    UI::Image* empty = Kit::Icon(parent, name, {size, size}, position, QuestSpriteAssetCollection::Picture("Quests/StarEmpty"));
    auto* star = empty->GetGameObject()->AddComponent<QuestItemStar>();
    UI::Image* fill = Kit::Icon(empty->GetGameObject(), "Fill", {size, size}, {0, 0}, QuestSpriteAssetCollection::Picture("Quests/StarFilled"));
    star->SetFill(fill->GetGameObject());
    star->Initialize(false);
    return star;
}

}  // namespace

QuestPopup* QuestPopup::Create(GameObject* parent) {
    QuestSpriteAssetCollection::Ensure(parent->Root());
    GameObject* root = Kit::Node("QuestPopup", parent, {0, 0});
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<QuestPopup>();
    Parts parts;
    KorvText* title = nullptr;
    KorvText* subtitle = nullptr;
    GameObject* window = Kit::Window(root, popup, WindowSize, BannerGradientType::Blue, &title, &subtitle);
    parts.window = window;
    // Held upright the screen is narrower than the window.
    window->AddComponent<FitToParentWidth>();
    parts.title = title;
    // The countdown sits right of the tabs.
    parts.timerLabel = subtitle;
    UI::RectTransform* timer = UI::RectTransform::Of(subtitle->GetGameObject());
    timer->SetSizeDelta({220, 34});
    timer->SetAnchoredPosition({WindowSize.x / 2 - 130, WindowSize.y / 2 - 80});
    subtitle->SetAlignment(UI::TextAnchor::MiddleRight);

    // The tabs along the window's top; the daily one carries the day's
    // radial left of its name. Names sit in one line, shrinking to fit.
    auto* tabs = window->AddComponent<QuestPopupTabController>();
    std::vector<QuestPopupTabView*> tabViews;
    int i = 0;
    for (auto [tab, key] : {std::pair{QuestTab::Daily, "quests.title_daily"},
                            std::pair{QuestTab::Ongoing, "tvmmenu.achievements"}}) {
        constexpr Vector2 TabSize{230, 56};
        KorvButton* b = Kit::TabButton(window, std::string("Tab") + key, TabSize,
                                       {-WindowSize.x / 2 + 135.0f + 240.0f * i, WindowSize.y / 2 - 80}, nullptr,
                                       FontSize::Size22);
        const bool daily = tab == QuestTab::Daily;
        parts.tabLabels.push_back(Kit::Text(b->GetGameObject(), "Label", {daily ? 170.0f : 200.0f, 30},
                                            {daily ? 18.0f : 0.0f, 0}, TextStyleType::BlueDarkDefault, FontSize::Size22,
                                            UI::TextAnchor::MiddleCenter, Localization::Key(key)));
        auto* view = b->GetGameObject()->AddComponent<QuestPopupTabView>();
        view->SetTabId(tab);
        view->SetButton(b);
        b->OnClick.Add([view] { view->OnClicked(); }, view);
        tabViews.push_back(view);
        if (daily) parts.dailyQuestButtonRadial = Kit::Bar(b->GetGameObject(), "Radial", {30, 30}, {-88, 0}, FrameGradientType::CashInner, true);
        // The day's radial leads the name: on its right when read from the right.
        RightToLeftMirror::OfChildren(b->GetGameObject());
        ++i;
    }
    tabs->SetTabs(tabViews);
    // Read from the right: the daily tab first on the right, the countdown on the left.
    auto* tabsMirror = window->AddComponent<RightToLeftMirror>();
    for (QuestPopupTabView* tab : tabViews) tabsMirror->Add(UI::RectTransform::Of(tab->GetGameObject()));
    tabsMirror->Add(timer);
    tabsMirror->Apply();
    parts.tabController = tabs;

    parts.dailyQuestsRoot = Kit::Node("DailyQuests", window, {RowWidth, 3 * RowHeight}, {0, 30});
    for (int row = 0; row < 3; ++row) {
        QuestItemView* item = MakeQuestRow(parts.dailyQuestsRoot, "DailyQuest" + std::to_string(row), RowHeight);
        UI::RectTransform::Of(item->GetGameObject())->SetAnchoredPosition({0, RowHeight - RowHeight * row});
        parts.dailyQuestItems.push_back(item);
    }
    parts.allDailyQuestsRoot = Kit::Node("AllDailyQuests", window, {RowWidth, 120}, {0, -205});
    auto* all = MakeRow<AllDailyQuestsQuestItemView>(parts.allDailyQuestsRoot, "AllDailyQuestsQuest", 120,
                                                     FrameGradientType::QuestInner);
    GameObject* stars = Kit::Node("Stars", all->GetGameObject(), {200, 60}, {-70, -26});
    all->SetStars(MakeStar(stars, "LeftStar", {-56, -4}, 40), MakeStar(stars, "RightStar", {56, -4}, 40),
                  MakeStar(stars, "MiddleStar", {0, 2}, 50));
    // Read from the right, the stars fill from the right.
    RightToLeftMirror::OfChildren(stars);
    RightToLeftMirror::OfChildren(all->GetGameObject());
    parts.allDailyQuestsQuestItemView = all;

    parts.ongoingQuestsRoot = Kit::Node("OngoingQuests", window, {RowWidth, 420}, {0, -40});
    auto row = [](GameObject* p) { return MakeQuestRow(p, "OngoingQuest", QuestItemElement::ItemSize - 16); };
    parts.ongoingList = Kit::MakeScrollList<QuestPopupRecyclerLayout, QuestItemView>(
        parts.ongoingQuestsRoot, "OngoingList", {RowWidth + 10, 420}, {0, 0}, 0, row, true);
    parts.ongoingQuestsRoot->SetActive(false);
    // Above the rows, so the collected quests' icons fly over them.
    parts.flyingQuestObjectParent = Kit::Node("FlyingQuestObjects", window, {10, 10});
    popup->SetParts(parts);
    return popup;
}

TimedQuestPopup* TimedQuestPopup::Create(GameObject* parent) {
    QuestSpriteAssetCollection::Ensure(parent->Root());
    GameObject* root = Kit::Node("TimedQuestPopup", parent, {0, 0});
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<TimedQuestPopup>();
    Parts parts;
    KorvText* title = nullptr;
    KorvText* subtitle = nullptr;
    GameObject* window = Kit::Window(root, popup, {760, 440}, BannerGradientType::Blue, &title, &subtitle);
    parts.popupTitle = title;
    parts.timerText = subtitle;
    parts.icon = Kit::Icon(window, "Icon", {96, 96}, {-300, 120});
    parts.questItemView = MakeQuestRow(window, "Quest", RowHeight);
    UI::RectTransform::Of(parts.questItemView->GetGameObject())->SetAnchoredPosition({0, 20});
    // The rods the player has, and before the start what starting costs.
    GameObject* rods = Kit::Frame(window, "Rods", {300, 56}, {-180, -110}, FrameGradientType::NormalOuter, 18)->GetGameObject();
    Kit::Text(rods, "Label", {200, 50}, {-40, 0}, TextStyleType::WhiteHeaderSh, FontSize::Size22,
              UI::TextAnchor::MiddleCenter, Localization::Key("fishing_rods"));
    parts.fishingRodsAmountText = Kit::Text(rods, "Amount", {80, 50}, {100, 0}, TextStyleType::WhiteHeaderSh, FontSize::Size30);
    parts.inactiveGroup = Kit::Node("Inactive", window, {500, 80}, {120, -110});
    KorvButton* start = Kit::Button(parts.inactiveGroup, "StartButton", {260, 72}, {60, 0}, ButtonStyleType::RectangleGreen,
                                    nullptr);
    Kit::Text(start->GetGameObject(), "Label", {150, 60}, {-40, 0}, TextStyleType::WhiteHeaderSh, FontSize::Size30,
              UI::TextAnchor::MiddleCenter, Localization::Key("start_quest"));
    parts.costText = Kit::Text(start->GetGameObject(), "Cost", {70, 60}, {80, 0}, TextStyleType::WhiteHeaderSh,
                               FontSize::Size30);
    start->OnClick.Add([popup] { popup->OnStartClicked(); }, popup);
    parts.startButton = start;
    popup->SetParts(parts);
    return popup;
}

}  // namespace Korv
