/*
 * Takes plings from a pool per type, places them at the point the subclass gives, and shows them
 * singly or as a staggered row. A pling is built only when the pool has no live one, and the
 * release callback set at that moment brings it back after its fade. A currency row is created and
 * filled in completely first, then passed as weak references to a routine that shows one every
 * half second. The list of made plings is shared by all rows of a manager and is overwritten by
 * the next one.
 */
#include "game/hud/PlingManager.h"

#include "content/assets/PlingAssetCollection.h"
#include "core/services/Timing.h"
#include "core/services/WaitForAnimationTimeSeconds.h"
#include "economy/CurrencyEnumExtensions.h"
#include <algorithm>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/Pling.h"
#include "game/hud/UIPlacement.h"
#include "ui/audio/AudioManager.h"

namespace Korv {

Pling* PlingManager::TakePling(PlingType type, GameObject* parent) {
    if (auto it = _pool.find(type); it != _pool.end()) {
        // Pooled entries are weak, so a pling destroyed while it waited yields null here; it is
        // dropped and the next one tried until a live one turns up or the list is empty.
        while (!it->second.empty()) {
            Pling* pling = it->second.back().Get();
            it->second.pop_back();
            if (!pling) continue;
            // A pooled pling may last have served another parent.
            if (pling->GetGameObject()->Parent() != parent) pling->GetGameObject()->SetParent(parent);
            return pling;
        }
    }
    if (!PlingAssetCollection::IsAvailable()) return nullptr;
    const PlingTemplate& builder = PlingAssetCollection::Instance()->GetAsset(type);
    if (!builder) return nullptr;
    Pling* pling = builder(parent);
    if (!pling) return nullptr;
    // The type is captured so the pling returns to the list it is taken from. The manager is held
    // weakly because a pling can outlive it; a pling that fades after that is destroyed instead of
    // pooled.
    pling->SetRelease([self = WeakRef<PlingManager>(this), type](Pling* faded) {
        PlingManager* manager = self.Get();
        if (!manager) {
            GameObject::Destroy(faded->GetGameObject());
            return;
        }
        faded->GetGameObject()->SetActive(false);
        manager->_pool[type].emplace_back(faded);
    });
    return pling;
}

std::size_t PlingManager::PooledPlings() const {
    std::size_t n = 0;
    // Counts live entries only; dead ones stay in the lists until TakePling pops them.
    for (const auto& [type, plings] : _pool)
        for (const WeakRef<Pling>& ref : plings) n += ref.Get() ? 1 : 0;
    return n;
}

namespace {

// Screen pixels one unit of the parent spans, through the camera that draws
// a world-space canvas; 0 where that cannot be told (a screen-space canvas,
// no camera).
float PlingScreenPixelsPerUnit(GameObject* object) {
    GameObject* parent = object->Parent();
    auto* canvas = object->GetComponentInParent<UI::Canvas>();
    if (!parent || !canvas || !canvas->RootCanvas() ||
        canvas->RootCanvas()->GetRenderMode() != UI::RenderMode::WorldSpace)
        return 0;
    Camera* camera = Camera::Main();
    if (!camera) return 0;
    const Vector3 local = object->LocalPosition();
    // Projects the object's position and a point one unit further along the parent's x axis. If
    // they land at 100 and 100.5 on the same screen row, the result is 0.5.
    const Vector3 a = camera->WorldToScreenPoint(parent->TransformPoint(local));
    const Vector3 b = camera->WorldToScreenPoint(parent->TransformPoint({local.x + 1, local.y, local.z}));
    return Vector2::Distance(a.XY(), b.XY());
}

// The most a far zoom is made up for.
constexpr float MaxPlingCompensation = 4.0f;

}  // namespace

template <typename T>
T* PlingManager::CreatePling(PlingType type, GameObject* parent, Vector3 offset) {
    Pling* pling = TakePling(type, parent);
    if (!pling) return nullptr;
    GameObject* object = pling->GetGameObject();
    HUDPlacement::SetWorldPosition(object, PlingPosition() + offset);
    object->SetLocalRotation(0);
    // Over the island the plings hang in the world: a camera zoomed far out
    // (a visited island is shown whole) shrank the value and its icon to a
    // few pixels. The body keeps at least the size it was made at on screen.
    if (GameObject* body = object->FindChild("Body")) {
        const float perUnit = PlingScreenPixelsPerUnit(object);
        // At 0.5 pixels per unit the scale is 2; at 0.1 it would be 10 and is capped at 4. One
        // pixel or more, or the 0 for unknown, gives 1, which also undoes the scale a reused pling
        // had before.
        const float scale = perUnit > 0 && perUnit < 1 ? std::min(1 / perUnit, MaxPlingCompensation) : 1.0f;
        body->SetLocalScale({scale, scale, 1});
    }
    auto* typed = dynamic_cast<T*>(pling);
    return typed;
}

Pling* PlingManager::MakePling(PlingType plingType, GameObject* parent, const Translation::ILocalizedStringPtr& text,
                               TextStyleType textStyle) {
    Pling* pling = CreatePling<Pling>(plingType, parent, {});
    // Null when the pool is empty and no template can supply a pling; nothing is shown then.
    if (!pling) return nullptr;
    pling->Initialize(text, textStyle);
    pling->Show();
    return pling;
}

std::vector<CurrencyPling*> PlingManager::MakeCurrencyPlings(GameObject* parent, const Currency& currency,
                                                             const Decimal& xpMultiplier, const Decimal& profitMultiplier,
                                                             std::optional<Clip> sound) {
    return MakeCurrencyPlings(parent, Currencies(std::vector<Currency>{currency}), xpMultiplier, profitMultiplier, sound);
}

std::vector<CurrencyPling*> PlingManager::MakeCurrencyPlings(GameObject* parent, const Currencies& currencies,
                                                             const Decimal& xpMultiplier, const Decimal& profitMultiplier,
                                                             std::optional<Clip> sound) {
    ShowCurrencyRow(parent, currencies, xpMultiplier, profitMultiplier, sound);
    // Returned as a copy, so the caller's list is not changed when the next row clears _made.
    return _made;
}

void PlingManager::ShowCurrencyRow(GameObject* parent, const Currencies& currencies, const Decimal& xpMultiplier,
                                   const Decimal& profitMultiplier, std::optional<Clip> sound) {
    _made.clear();
    Row row;
    // A spare row was cleared before it was stored, so it arrives empty but with its storage.
    if (!_spareRows.empty()) {
        row = std::move(_spareRows.back());
        _spareRows.pop_back();
    }
    for (int i = 0; i < currencies.KeyCount(); ++i) {
        Currency currency = currencies.GetCurrency(i);
        // Amounts of zero or less take no place in the row, since the offset counts plings made
        // and not the index. Values 5, 0 and 7 give offsets of 0 and -30.
        if (currency.Value <= 0) continue;
        const Vector3 offset{0, -PlingOffset * static_cast<float>(_made.size()), 0};
        CurrencyPling* pling = CreatePling<CurrencyPling>(PlingType::Currency, parent, offset);
        if (!pling) continue;
        pling->Initialize(currency.ToCurrencyType(), currency,
                          currency.IsMatchingName("XP") ? xpMultiplier : profitMultiplier);
        _made.push_back(pling);
        row.emplace_back(pling);
    }
    // The sound plays once per row, and not at all when no pling was made.
    if (!_made.empty() && sound && AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(*sound, false, 1.0f, 0.0f);
    if (!row.empty()) StartRoutine(ShowRoutine(std::move(row)));
}

// The row is taken by value so that the routine owns it across its waits. The references are weak
// because a pling may be destroyed before its turn; its half second is still waited, so later ones
// keep their times.
Routine PlingManager::ShowRoutine(Row plings) {
    for (const WeakRef<Pling>& ref : plings) {
        if (Pling* pling = ref.Get()) pling->Show();
        if (_timing)
            co_yield WaitForAnimationTimeSeconds(*_timing, 0.5);
        else
            co_yield WaitForSeconds{0.5};
    }
    // The row's room serves a later row.
    plings.clear();
    _spareRows.push_back(std::move(plings));
}

Vector3 SpriteRendererPlingManager::PlingPosition() const {
    RectF bounds;
    SpriteRenderer* renderer = _renderer.Get();
    // Without a sprite or its bounds, the row starts at the manager's own position.
    if (!renderer || !renderer->GetWorldBounds(bounds)) return GetGameObject()->WorldPosition();
    return {bounds.x + bounds.width * 0.5f, bounds.YMax(), GetGameObject()->WorldPosition().z};
}

Vector3 ImagePlingManager::PlingPosition() const {
    UI::Image* image = _image.Get();
    if (!image) return GetGameObject()->WorldPosition();
    Vector3 p = image->GetGameObject()->WorldPosition();
    RectF rect = image->GetRectTransform()->Rect();
    // The rectangle is relative to the image's position: at x 100 with a rectangle from -20 and 40
    // wide, the centre is 100 - 20 + 20 = 100.
    return {p.x + rect.x + rect.width * 0.5f, p.y + rect.y + rect.height * 0.5f, 0};
}

}  // namespace Korv
