#pragma once
// A component that writes the pointer events its object receives into a
// shared journal as "<object>.<event>" (with "#<pointer id>" when asked), for
// tests that follow presses, clicks and drags through the event system.
#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"

namespace Korv::Testing {

struct PointerRecorderStyle {
    bool hover = true;        // note enter and exit
    bool pointerIds = false;  // add "#<pointer id>"
};

class PointerRecorder : public UI::UIBehaviour,
                        public UI::IPointerEnterHandler,
                        public UI::IPointerExitHandler,
                        public UI::IPointerDownHandler,
                        public UI::IPointerUpHandler,
                        public UI::IPointerClickHandler,
                        public UI::IBeginDragHandler,
                        public UI::IDragHandler,
                        public UI::IEndDragHandler {
public:
    using Style = PointerRecorderStyle;

    explicit PointerRecorder(std::vector<std::string>* journal, Style style = {}) : journal_(journal), style_(style) {}

    void OnPointerEnter(UI::PointerEventData& e) override {
        if (style_.hover) Note("enter", e);
    }
    void OnPointerExit(UI::PointerEventData& e) override {
        if (style_.hover) Note("exit", e);
    }
    void OnPointerDown(UI::PointerEventData& e) override {
        Note("down", e);
        pressed = &e;
    }
    void OnPointerUp(UI::PointerEventData& e) override {
        Note("up", e);
        pressed = nullptr;
    }
    void OnPointerClick(UI::PointerEventData& e) override { Note("click", e); }
    void OnBeginDrag(UI::PointerEventData& e) override { Note("begin", e); }
    void OnDrag(UI::PointerEventData& e) override {
        Note("drag", e);
        lastDrag = e.position;
    }
    void OnEndDrag(UI::PointerEventData& e) override { Note("end", e); }

    // The record of the press this object holds (between down and up).
    UI::PointerEventData* pressed = nullptr;
    Vector2 lastDrag;

private:
    void Note(const char* what, const UI::PointerEventData& e) {
        std::string line = GetGameObject()->Name() + "." + what;
        if (style_.pointerIds) line += "#" + std::to_string(e.pointerId);
        journal_->push_back(std::move(line));
    }
    std::vector<std::string>* journal_;
    Style style_;
};

}  // namespace Korv::Testing
