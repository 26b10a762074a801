#pragma once
// Makes plings at an earning object's view and staggers a row of them on
// animation time. The two kinds differ only in where the row starts: over a
// sprite in the island world, or at a UI image.
#include <map>
#include <optional>
#include <vector>

#include "content/assets/PlingType.h"
#include "content/types/ILocalizedString.h"
#include "core/Decimal.h"
#include "economy/money/Currency.h"
#include "economy/IPlingManager.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/math/Vector.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/WeakRef.h"
#include "ui/types/TextStyleType.h"
#include "ui/audio/Clip.h"

namespace Korv {

namespace UI {
class Image;
}
class CurrencyPling;
class Pling;
class SpriteRenderer;
class Timing;

class PlingManager : public Component, public IPlingManager {
public:
    static constexpr float PlingOffset = 30.0f;

    void Initialize(Timing* timing) override { _timing = timing; }
    // The views' entries (through IPlingManager).
    void ShowPling(PlingType plingType, GameObject* parent, Translation::ILocalizedStringPtr text,
                   TextStyleType textStyle) override {
        MakePling(plingType, parent, text, textStyle);
    }
    void ShowCurrencyPlings(GameObject* parent, const Currencies& currencies, const Decimal& xpMultiplier,
                            const Decimal& profitMultiplier, std::optional<Clip> sound) override {
        ShowCurrencyRow(parent, currencies, xpMultiplier, profitMultiplier, sound);
    }
    // The same, answering the plings made.
    Pling* MakePling(PlingType plingType, GameObject* parent, const Translation::ILocalizedStringPtr& text,
                     TextStyleType textStyle);
    std::vector<CurrencyPling*> MakeCurrencyPlings(GameObject* parent, const Currency& currency,
                                                   const Decimal& xpMultiplier, const Decimal& profitMultiplier,
                                                   std::optional<Clip> sound = std::nullopt);
    std::vector<CurrencyPling*> MakeCurrencyPlings(GameObject* parent, const Currencies& currencies,
                                                   const Decimal& xpMultiplier, const Decimal& profitMultiplier,
                                                   std::optional<Clip> sound = std::nullopt);
    virtual Vector3 PlingPosition() const = 0;
    // Faded plings kept hidden for the next row.
    std::size_t PooledPlings() const;

protected:
    template <typename T>
    T* CreatePling(PlingType type, GameObject* parent, Vector3 offset);

private:
    using Row = std::vector<WeakRef<Pling>>;

    // Shows the row; the plings made stay in _made until the next row.
    void ShowCurrencyRow(GameObject* parent, const Currencies& currencies, const Decimal& xpMultiplier,
                         const Decimal& profitMultiplier, std::optional<Clip> sound);
    Routine ShowRoutine(Row plings);
    Pling* TakePling(PlingType type, GameObject* parent);

    Timing* _timing = nullptr;
    // Plings are made once per type and reused, and so are the lists of a
    // row, so a row allocates nothing once warm.
    std::map<PlingType, std::vector<WeakRef<Pling>>> _pool;
    std::vector<CurrencyPling*> _made;
    std::vector<Row> _spareRows;
};

class SpriteRendererPlingManager : public PlingManager {
public:
    void SetRenderer(SpriteRenderer* renderer) { _renderer = renderer; }
    // The top centre of the sprite's bounds.
    Vector3 PlingPosition() const override;

private:
    WeakRef<SpriteRenderer> _renderer;
};

class ImagePlingManager : public PlingManager {
public:
    void SetImage(UI::Image* image) { _image = image; }
    // The image's world position plus its rectangle's centre.
    Vector3 PlingPosition() const override;

private:
    WeakRef<UI::Image> _image;
};

}  // namespace Korv
