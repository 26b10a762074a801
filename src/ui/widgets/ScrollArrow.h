#pragma once
// An arrow shown only while the scroll view has more content in its
// direction.
#include "core/Event.h"
#include "engine/Component.h"
#include "engine/math/Vector.h"
#include "engine/WeakRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

class ScrollArrow : public Korv::Component {
public:
    enum class Direction { Up = 0, Down = 1, Left = 2, Right = 3 };

    bool ContentExceedsViewWidth() const;
    bool ContentExceedsViewHeight() const;

    // Design data. The arrow follows the scroll view's value changes from
    // the moment it is given one.
    Korv::UI::ScrollRect* GetScrollRect() const { return _scrollRect.Get(); }
    void SetScrollRect(Korv::UI::ScrollRect* scrollRect);
    Korv::UI::Image* Image() const { return _image.Get(); }
    void SetImage(Korv::UI::Image* image) { _image = image; }
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction) { _direction = direction; }

    ~ScrollArrow() override;

protected:
    void OnDestroy() override { Unsubscribe(); }

private:
    void OnScrollValueChanged(Korv::Vector2 position);
    void Unsubscribe();

    Korv::WeakRef<Korv::UI::ScrollRect> _scrollRect;
    Korv::WeakRef<Korv::UI::Image> _image;
    Direction _direction = Direction::Up;
    Korv::Subscription _valueChanged;
};
