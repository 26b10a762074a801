/*
 * Edits one line of text from the frame's keyboard input and mirrors it into a label. A static
 * pointer names the one focused field, and moving it ends the previous field's edit first. While
 * focused, Update applies typing and keys, and LateUpdate ends the edit when a press landed
 * elsewhere. Positions are counted in characters and turned into byte offsets just before the
 * string is touched, and Refresh brings the label and placeholder into line after a change.
 */
#include "engine/ui/InputField.h"

#include "core/Utf.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace Korv::UI {

InputField* InputField::focused_ = nullptr;

namespace {

// A press of the mouse or a new finger this frame, wherever it lands.
bool PressBeganThisFrame() {
    if (Input::GetMouseButtonDown(0)) return true;
    for (const Touch& touch : Input::Touches())
        if (touch.phase == TouchPhase::Began) return true;
    return false;
}

int CharactersIn(std::string_view text) {
    int count = 0;
    for (auto it = Utf::CodePoints(text).begin(); it != Utf::CodePoints(text).end(); ++it) ++count;
    return count;
}

// The text cut to `limit` characters (0: uncut).
std::string CutTo(const std::string& text, int limit) {
    if (limit <= 0) return text;
    int count = 0;
    const Utf::CodePoints points(text);
    // Cuts at the byte where the first surplus character begins, so no character is split. With a
    // two-byte second character, three characters cut to 2 keep 3 bytes.
    for (auto it = points.begin(); it != points.end(); ++it)
        if (++count > limit) return text.substr(0, it.Offset());
    return text;
}

}  // namespace

InputField::~InputField() {
    // The static pointer would otherwise dangle. No end-edit event is fired from here.
    if (focused_ == this) focused_ = nullptr;
}

void InputField::SetText(const std::string& text) {
    // Compares the stored results, so a text that is cleaned or cut back to the present one fires
    // nothing.
    const std::string before = text_;
    SetTextWithoutNotify(text);
    if (text_ != before) OnValueChanged.Fire(text_);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    text_ = CutTo(Utf::Sanitize(text), characterLimit_);
    caret_ = Length();
    Refresh();
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    // Setting the text again applies the new limit and reports a change if something was cut. It
    // also moves the caret to the end.
    SetText(text_);
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    Refresh();
}

void InputField::SetMaskCharacter(std::string mask) {
    mask_ = mask.empty() ? DefaultMaskCharacter : std::move(mask);
    Refresh();
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    Refresh();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    Refresh();
}

void InputField::ActivateInputField() {
    if (focused_ == this || !IsActive() || !IsInteractable()) return;
    // The other field's OnEndEdit runs before this one takes the focus.
    if (focused_) focused_->DeactivateInputField();
    focused_ = this;
    caret_ = Length();
    Refresh();
}

void InputField::DeactivateInputField() {
    if (focused_ != this) return;
    // Focus is cleared first, so Refresh draws no caret and a handler that calls this again
    // returns at once.
    focused_ = nullptr;
    Refresh();
    OnEndEdit.Fire(text_);
}

void InputField::SetCaretPosition(int position) {
    caret_ = std::clamp(position, 0, Length());
    Refresh();
}

std::string InputField::DisplayText() const {
    if (contentType_ != ContentType::Password) return text_;
    std::string shown;
    for (int i = Length(); i > 0; --i) shown += mask_;
    return shown;
}

void InputField::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    // LateUpdate reads and clears this flag to tell a press on this field from one elsewhere.
    pressedThisFrame_ = true;
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::Update() {
    if (IsFocused()) Edit();
}

// After the event system has sent this frame's presses: one that did not
// reach this field ends the edit.
void InputField::LateUpdate() {
    const bool pressedHere = pressedThisFrame_;
    pressedThisFrame_ = false;
    if (IsFocused() && !pressedHere && PressBeganThisFrame()) DeactivateInputField();
}

void InputField::OnDisable() {
    // A disabled field would get no more updates to end its edit, so it gives up the keyboard
    // here.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Edit() {
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    // One comparison covers all of the frame's edits, so they fire at most one change event, and
    // none if they cancel out.
    const std::string before = text_;
    if (!Input::TextInput().empty()) Insert(Input::TextInput());
    if (Input::GetKeyDown(KeyCode::Backspace) && caret_ > 0) {
        // Erases the bytes between two character offsets, which removes a multi-byte character
        // whole. The caret moves only after both offsets are taken.
        const std::size_t from = ByteOffset(caret_ - 1);
        text_.erase(from, ByteOffset(caret_) - from);
        --caret_;
    }
    if (Input::GetKeyDown(KeyCode::Delete) && caret_ < Length()) {
        const std::size_t from = ByteOffset(caret_);
        text_.erase(from, ByteOffset(caret_ + 1) - from);
    }
    if (Input::GetKeyDown(KeyCode::LeftArrow)) caret_ = std::max(0, caret_ - 1);
    if (Input::GetKeyDown(KeyCode::RightArrow)) caret_ = std::min(Length(), caret_ + 1);
    Refresh();
    if (text_ != before) OnValueChanged.Fire(text_);
    // Focus is tested again because a change handler may have ended the edit. OnSubmit comes
    // before OnEndEdit.
    if (Input::GetKeyDown(KeyCode::Return) && IsFocused()) {
        OnSubmit.Fire(text_);
        DeactivateInputField();
    }
}

// Typed text in at the caret, as much as the limit leaves room for; line
// breaks and other control characters are not part of a one-line field.
void InputField::Insert(const std::string& typed) {
    std::string clean;
    for (char32_t c : Utf::CodePoints(typed))
        if (c >= 0x20 && c != 0x7F) Utf::AppendUtf8(clean, c);
    if (characterLimit_ > 0) clean = CutTo(clean, std::max(0, characterLimit_ - Length()));
    if (clean.empty()) return;
    // The insertion point is in bytes, but the caret advances by characters.
    text_.insert(ByteOffset(caret_), clean);
    caret_ += CharactersIn(clean);
}

void InputField::Refresh() {
    // Callers may have shortened the text, so the caret is brought back into range before it is
    // used.
    caret_ = std::clamp(caret_, 0, Length());
    if (Graphic* placeholder = placeholder_.Get())
        placeholder->GetGameObject()->SetActive(text_.empty() && !IsFocused());
    Text* label = textComponent_.Get();
    if (!label) return;
    std::string shown = DisplayText();
    if (IsFocused()) {
        // The mask has its own byte length, so offsets into the real text do not fit it. With a
        // three-byte mask, caret 2 is byte 6.
        const std::size_t at = contentType_ == ContentType::Password ? caret_ * mask_.size() : ByteOffset(caret_);
        shown.insert(at, Caret);
    }
    label->SetText(shown);
}

int InputField::Length() const { return CharactersIn(text_); }

// A position at or past the end gives the byte size, which lets the caret sit after the last
// character.
std::size_t InputField::ByteOffset(int characters) const {
    int count = 0;
    const Utf::CodePoints points(text_);
    for (auto it = points.begin(); it != points.end(); ++it)
        if (count++ == characters) return it.Offset();
    return text_.size();
}

}  // namespace Korv::UI
