/*
 * Edits a string from the keyboard, frame by frame. While `editing` is on, an update works out the
 * string that this frame's keys lead to, hands it to `SetValue` and then looks for a reason to
 * stop. Typing and outside calls both change `value` through `SetValue`, so what is shown and the
 * `changed` listeners follow either.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFrame.h"

namespace kerbside {
namespace {

std::u32string Decode(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes += TakeCharacter(text);
    return codes;
}

}  // namespace

void InputField::SetValue(std::string newValue) {
    if (newValue == value) return;
    value = newValue;
    Show();
    // Listeners get the local copy, which stays intact if one of them sets the value again. They
    // may also destroy the field, so no member is touched after this.
    changed.Raise(newValue);
}

void InputField::OnClick() {
    editing = true;
    Show();
}

void InputField::OnUpdate() {
    if (!editing) return;
    // A `changed` listener may destroy this field inside `SetValue`; `self` is then empty and no
    // member is read.
    const Ref<InputField> self = this;
    SetValue(WithTyping());
    if (self && IsDismissed()) EndEditing();
}

void InputField::EndEditing() {
    if (!editing) return;
    editing = false;
    Show();
}

bool InputField::IsDismissed() const {
    if (!interactable || Input::WasKeyPressed(Key::Back) || (!multiLine && Input::WasKeyPressed(Key::Enter)))
        return true;
    return std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
        return touch.phase == Touch::Phase::Began && !UiFrame::Of(Owner()).Contains(touch.position);
    });
}

std::string InputField::WithTyping() const {
    std::u32string codes = Decode(value);
    // Working on whole characters makes backspace remove "é" at once rather than half of its two
    // bytes.
    if (Input::WasKeyPressed(Key::Backspace) && !codes.empty()) codes.pop_back();
    for (const char32_t code : Decode(Input::TypedText() + (Input::WasKeyPressed(Key::Enter) ? "\n" : ""))) {
        // Enter arrives as '\n', which is below ' ' and so is dropped on a single line, and in a
        // digits-only field too.
        const bool isAllowed = digitsOnly ? code >= '0' && code <= '9' : code >= ' ' || (multiLine && code == '\n');
        if (isAllowed && (characterLimit == 0 || std::ssize(codes) < characterLimit)) codes += code;
    }
    std::string typed;
    for (const char32_t code : codes) typed += ToUtf8(code);
    return typed;
}

void InputField::Show() {
    if (label) label->text = editing ? value + "|" : value;
    if (placeholder) placeholder->SetEnabled(value.empty() && !editing);
}

}  // namespace kerbside
