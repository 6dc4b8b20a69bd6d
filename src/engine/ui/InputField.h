#pragma once

#include "engine/ui/Control.h"

namespace kerbside {

class Text;

/// Text that the player types. A click starts the editing; a touch elsewhere, the back key or (on one line) the enter
/// key ends it.
class InputField : public Control {
public:
    Event<const std::string&> changed;
    Ref<Text> label;
    /// Shown while the field is empty and not being edited.
    Ref<Text> placeholder;
    bool multiLine = false;
    bool digitsOnly = false;
    /// Of what is typed; 0 is no limit.
    int characterLimit = 0;

    const std::string& Value() const { return value; }
    /// Raises `changed` if it is a change.
    void SetValue(std::string newValue);
    bool IsEditing() const { return editing; }

    Look CurrentLook() const override { return IsPressed() ? Look() : Control::CurrentLook(); }

private:
    int Order() const override { return engineOrder; }
    void OnClick() override;
    void OnUpdate() override;
    void OnDisable() override { EndEditing(); }
    void EndEditing();
    bool IsDismissed() const;
    std::string WithTyping() const;
    void Show();

    std::string value;
    bool editing = false;
};

}  // namespace kerbside
