/*
 * Declares the widgets that float over a building and the data each one draws from. Most take a
 * struct of pointers to parts built elsewhere through Setup and are then bound to a behaviour,
 * process or value by Initialize, so Setup has to come first. The icons with callbacks pass taps
 * and presses to functions given at Initialize, while those that follow a behaviour or VIP state
 * keep a Subscription for it as a member. The level icon hands its drawing to a separate label
 * view, which holds the balloon and the text.
 */
#pragma once
// The world widgets over buildings: the profit, multi-tap, opening-banner,
// demolish, level and unlock-at-level icons (held by a view's icon
// manager, the one of highest priority shown) and the progress, title
// overlays. Their look is set on their templates.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "economy/types/CurrencyType.h"
#include "ui/types/TextStyleType.h"
#include "content/types/ILocalizedString.h"
#include "core/Event.h"
#include "engine/Routine.h"
#include "engine/math/Vector.h"
#include "engine/WeakRef.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventSystem.h"
#include "ui/KorvText.h"
#include "island/GridTileIcon.h"
#include "island/Overlay.h"

namespace Korv {

// The classes below just hold or pass pointers to these types, so a declaration is enough here.
// Inline code that calls into one of them needs its full header.
class AnimatedSpriteBase;
class FullProfitCollectBehaviour;
class KorvText;
class LocalizedText;
class MultiTapProfitCollectBehaviour;
class ParticleSystem;
class UpspeedableProcessBase;
class VIPGameManager;
namespace UI {
class Image;
class RectTransform;
class Graphic;
}  // namespace UI

struct ProfitIcon {
    // The member bears the name of its type, so the type is written with its namespace. Without it
    // the name would change meaning inside the struct.
    Korv::CurrencyType CurrencyType;
    SpritePtr GreenIcon;
    SpritePtr RedIcon;
};

class ProfitGridTileIcon : public ButtonGridTileIcon {
public:
    struct Template {
        UI::RectTransform* root = nullptr;
        UI::Image* icon = nullptr;
        std::vector<ProfitIcon> profitIcons;
        GameObject* multiplierRoot = nullptr;
        KorvText* multiplierText = nullptr;
        // Defaults for the two sizes SetSize switches between; a template that leaves them alone
        // gets 60 or 80 units square.
        Vector2 smallSize{60, 60}, largeSize{80, 80};
    };
    // Taken by value and moved in, as the struct owns a vector of icons: a caller passing a
    // temporary pays for no copy of the list.
    void Setup(Template design) { _design = std::move(design); }

    void Initialize(FullProfitCollectBehaviour* fullProfitCollectBehaviour, CurrencyType currencyType,
                    std::function<void()> onClicked);
    void UpdateVisuals();
    SpritePtr GetCurrencyIcon(CurrencyType currencyType, bool fullProfit) const;
    void SetSize(bool large);
    const Template& Design() const { return _design; }

protected:
    void OnDestroy() override;

private:
    Template _design;
    // Not owned, and null until set. A plain pointer does not turn null when its target dies, so
    // the behaviour must outlive its use here.
    FullProfitCollectBehaviour* _behaviour = nullptr;
    CurrencyType _currencyType{};
    Subscription _subscription;
};

// Besides the click of its base class this icon takes part in raw pointer events, so a press, its
// release and a drag can each be answered on their own.
class MultiTapCollectGridTileIcon : public ButtonGridTileIcon,
                                    public UI::IPointerDownHandler,
                                    public UI::IPointerUpHandler,
                                    public UI::IDragHandler {
public:
    struct Template {
        KorvText* amountText = nullptr;
        UI::Image* currencyIcon = nullptr;
    };
    void Setup(const Template& design) { _design = design; }

    using PointerAction = std::function<void(Vector2)>;
    // The press and drag callbacks receive a position, the release callback does not. The order is
    // click, down, up, drag; down and drag have the same type, so the compiler won't notice if
    // they are swapped.
    void Initialize(std::function<void()> onClicked, PointerAction onPressDown, std::function<void()> onPressUp,
                    PointerAction onDrag, MultiTapProfitCollectBehaviour* multiTapCollectProfitBehaviour);
    void UpdateContent();
    const Template& Design() const { return _design; }

    void OnPointerDown(UI::PointerEventData& data) override;
    void OnPointerUp(UI::PointerEventData& data) override;
    void OnDrag(UI::PointerEventData& data) override;

protected:
    void OnDestroy() override;

private:
    Template _design;
    PointerAction _onPressDown, _onDrag;
    std::function<void()> _onPressUp;
    MultiTapProfitCollectBehaviour* _behaviour = nullptr;
    Subscription _subscription;
};

class OpeningBannerGridTileIcon : public ButtonGridTileIcon {
public:
    struct Template {
        GameObject* background = nullptr;
        AnimatedSpriteBase* scissorsAnimation = nullptr;
        Tweening::Tweener* scissorsTweener = nullptr;
        ParticleSystem* confetti = nullptr;
        GameObject* banner = nullptr;
        GameObject* splitBanner = nullptr;
        AnimatedSpriteBase* leftBannerHalf = nullptr;
        AnimatedSpriteBase* rightBannerHalf = nullptr;
        Tweening::Tweener* splitTweener = nullptr;
        GameObject* leftBalloons = nullptr;
        ParticleSystem* leftBalloonParticles = nullptr;
        GameObject* rightBalloons = nullptr;
        ParticleSystem* rightBalloonParticles = nullptr;
        UI::Graphic* raycastTarget = nullptr;
    };
    void Setup(const Template& design) { _design = design; }

    // The grand opening, then gone; at once when not shown.
    void Remove() override;
    // Read from the routine's handle rather than from a flag of its own, so the answer cannot
    // drift from what is really running.
    bool IsOpening() const { return _grandOpeningRoutine.IsRunning(); }
    const Template& Design() const { return _design; }

protected:
    void OnDisable() override;

private:
    // Private, so that an opening starts from inside the class, where its handle can be kept in
    // _grandOpeningRoutine for IsOpening.
    Routine GrandOpeningRoutine();

    Template _design;
    RoutineHandle _grandOpeningRoutine;
};

class DemolishGridTileIcon : public ButtonGridTileIcon {
public:
    void SetIdleTweener(Tweening::Tweener* tweener) { _idleTweener = tweener; }
    void Hide() override;
    void Remove() override;

protected:
    void OnOverlayShown() override;

private:
    // A weak reference, as the tweener belongs to the built object and may go before the icon
    // does. Check what it yields before use.
    WeakRef<Tweening::Tweener> _idleTweener;
};

class LevelLabelView : public Component {
public:
    // Eleven entries, so valid indexes run from 0 to 10. A level is not itself an index: it must
    // be brought into that range first, as level 11 would already read past the end.
    static const Color LabelColors[11];

    void Setup(UI::Image* balloon, KorvText* label) {
        _balloon = balloon;
        _label = label;
    }
    void Initialize(int level);
    UI::Image* Balloon() const { return _balloon.Get(); }
    KorvText* Label() const { return _label.Get(); }
    TextStyleType LabelStyle() const { return _style; }

private:
    WeakRef<UI::Image> _balloon;
    WeakRef<KorvText> _label;
    // Holds the enum's zero value until a style is chosen, so LabelStyle tells nothing of the
    // level before Initialize.
    TextStyleType _style{};
};

class LevelGridTileIcon : public GridTileIcon {
public:
    void SetLabelView(LevelLabelView* view) { _labelView = view; }
    LevelLabelView* LabelView() const { return _labelView.Get(); }
    void Initialize(int level);
    // Alone among the widgets here, the level icon overrides this, and it answers true whatever
    // its state.
    bool ShowWhileTilesHidden() const override { return true; }

private:
    WeakRef<LevelLabelView> _labelView;
};

// Called an overlay, yet it derives from GridTileIcon and not from Overlay, so it follows the
// rules of the icons.
class UnlockAtLevelOverlay : public GridTileIcon {
public:
    void SetLevelText(KorvText* text) { _levelText = text; }
    void Initialize(int unlockLevel);

private:
    WeakRef<KorvText> _levelText;
};

class ProgressOverlay : public Overlay {
public:
    struct Template {
        UI::RectTransform* barRoot = nullptr;
        UI::Image* progress = nullptr;
        UI::Image* filler = nullptr;
        LocalizedText* timer = nullptr;
        GameObject* vipFastForwardIcon = nullptr;
        SpritePtr vipFillSprite, nonVipFillSprite;
    };
    void Setup(const Template& design) { _design = design; }

    void Initialize(std::shared_ptr<UpspeedableProcessBase> process, VIPGameManager* vipGameManager);
    // The same binding with an offset given by the caller.
    void Initialize(std::shared_ptr<UpspeedableProcessBase> process, VIPGameManager* vipGameManager,
                    float overlayOffset);
    void UpdateVisuals();
    // The fill every frame; the time text only when the second it shows changes.
    void UpdateTimer();
    const Template& Design() const { return _design; }
    int TimerTextUpdates() const { return _timerTextUpdates; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    Template _design;
    // Shared ownership: the process stays valid for the per-frame updates even if its other owners
    // let go of it.
    std::shared_ptr<UpspeedableProcessBase> _process;
    VIPGameManager* _vipGameManager = nullptr;
    Subscription _vipSubscription;
    // A start value that no real remaining time reaches, so the first second to be shown, even 0,
    // counts as a change and gets its text written.
    std::int64_t _shownSecond = INT64_MIN;
    // Counts text writes rather than frames, which lets a caller see through TimerTextUpdates that
    // the text is not rebuilt each frame.
    int _timerTextUpdates = 0;
};

class TitleOverlay : public Overlay {
public:
    struct Template {
        LocalizedText* title = nullptr;
        LocalizedText* subtitle = nullptr;
        LocalizedText* boostText = nullptr;
        GameObject* boostContainer = nullptr;
    };
    void Setup(const Template& design) { _design = design; }
    // All three texts have the same type, so the order matters: title, subtitle, boost. The boost
    // text has a container of its own in the template.
    void Initialize(Translation::ILocalizedStringPtr titleText, Translation::ILocalizedStringPtr subtitleText,
                    Translation::ILocalizedStringPtr boostText);

private:
    Template _design;
};

}  // namespace Korv
