#pragma once
// Builders for the standard controls. Views are put together in code: each
// builder makes the objects of one control under a parent, wires its
// components and returns the control's root object, which the caller then
// places and styles. The default look uses sprites drawn at start-up (a
// rounded panel, a button, a track, a knob and a checkmark), so the toolkit
// needs no picture files of its own.
#include <string>

#include "engine/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"

namespace Korv::UI::Controls {

struct Resources {
    SpritePtr panel;
    SpritePtr button;
    SpritePtr background;
    SpritePtr knob;
    SpritePtr checkmark;
    FontPtr font;

    // Made on first use.
    static const Resources& Default();
};

// A white rounded rectangle (size x size pixels) with a border line of
// `borderColor`, nine-sliced at its corners.
SpritePtr MakeRoundedSprite(int size, int radius, int borderWidth, Color fill, Color borderColor,
                            const std::string& name);

// An object with a rectangle of the given size, centred in its parent.
GameObject* CreateUIObject(const std::string& name, GameObject* parent, Vector2 size = {100, 100});

// A root canvas with a graphic raycaster.
GameObject* CreateCanvas(const std::string& name, RenderMode mode = RenderMode::ScreenSpaceOverlay,
                         int sortingOrder = 0);
// An event system with the standard pointer input module.
GameObject* CreateEventSystem(const std::string& name = "EventSystem");

// A sliced panel stretched over its parent.
GameObject* CreatePanel(GameObject* parent, const Resources& res = Resources::Default());
GameObject* CreateImage(GameObject* parent, SpritePtr sprite = nullptr, Vector2 size = {100, 100});
GameObject* CreateText(GameObject* parent, const std::string& text, const Resources& res = Resources::Default(),
                       Vector2 size = {160, 30});
// A button (160 x 30) with a centred label child named "Text".
GameObject* CreateButton(GameObject* parent, const std::string& label, const Resources& res = Resources::Default());
// A toggle (160 x 20): "Background" with "Checkmark", and "Label".
GameObject* CreateToggle(GameObject* parent, const std::string& label, const Resources& res = Resources::Default());
// A slider (160 x 20): "Background", "Fill Area"/"Fill", "Handle Slide Area"/"Handle".
GameObject* CreateSlider(GameObject* parent, const Resources& res = Resources::Default());
// A scrollbar (160 x 20): "Sliding Area"/"Handle".
GameObject* CreateScrollbar(GameObject* parent, const Resources& res = Resources::Default());
// A vertical scroll view (200 x 200): "Viewport" (masked) with "Content",
// and "Scrollbar Vertical" at the right edge.
GameObject* CreateScrollView(GameObject* parent, const Resources& res = Resources::Default());

}  // namespace Korv::UI::Controls
