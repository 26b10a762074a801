#pragma once
// A one-line text field: a tap gives it the keyboard (one field at a time),
// typed text goes in at the caret, backspace and delete take a character
// away, the arrows move the caret, Return submits and ends the
// edit, and a press anywhere else ends it too. Lengths and the caret count
// characters (code points), not bytes. A masked field shows one mask
// character per character and never its text, in its label or anywhere else.
#include <string>

#include "core/Event.h"
#include "engine/WeakRef.h"
#include "engine/ui/Selectable.h"

namespace Korv::UI {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, Password };
    static constexpr const char* DefaultMaskCharacter = "*";
    static constexpr const char* Caret = "|";

    ~InputField() override;

    const std::string& GetText() const { return text_; }
    // Cut to the limit; fires OnValueChanged when the text changes.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);

    // Characters at most; 0 is no limit.
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    ContentType GetContentType() const { return contentType_; }
    void SetContentType(ContentType type);
    void SetMaskCharacter(std::string mask);
    // The label that shows the text (with the caret while focused), and the
    // placeholder shown while the field is empty and not focused.
    Text* TextComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool IsFocused() const { return focused_ == this; }
    void ActivateInputField();
    // Ends the edit (firing OnEndEdit) when the field has the keyboard.
    void DeactivateInputField();
    // In characters from the start.
    int CaretPosition() const { return caret_; }
    void SetCaretPosition(int position);
    // What the label shows for the text: the text, or the mask per character.
    std::string DisplayText() const;

    // The field that has the keyboard, or none.
    static InputField* Focused() { return focused_; }

    Event<const std::string&> OnValueChanged;
    // Return pressed while focused (the edit then ends).
    Event<const std::string&> OnSubmit;
    // The edit ended, by Return, a press elsewhere, another field or the
    // field going away.
    Event<const std::string&> OnEndEdit;

    void OnPointerClick(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Edit();
    void Insert(const std::string& typed);
    void Refresh();
    int Length() const;
    std::size_t ByteOffset(int characters) const;

    static InputField* focused_;

    std::string text_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    std::string mask_ = DefaultMaskCharacter;
    WeakRef<Text> textComponent_;
    WeakRef<Graphic> placeholder_;
    int caret_ = 0;
    bool pressedThisFrame_ = false;
};

}  // namespace Korv::UI
