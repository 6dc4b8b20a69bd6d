#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace kerbside {

class Button;
class InputField;

/// The menu's feedback form: a few reasons to pick from, and a free text.
class FeedbackManager : public Component {
public:
    Color selectedColor, deselectedColor;
    int maxSelections = 3;
    /// Every button below it is a reason.
    Ref<Object> buttonParent;
    Ref<InputField> detailInputField;

    void ToggleButton(Button& button);
    /// Sends the reasons as an analytics event and, when there is a text, composes a mail. Then clears the form.
    void Submit();
    /// The event is dropped, not queued, while the analytics service is not ready.
    void SendFireBaseEvents() const;
    /// Does nothing while offline.
    static void SendEmail(const std::string& recipientEmail, const std::string& subject, const std::string& body);
    void DefaultFeedbackSettings();

private:
    void OnStart() override;

    std::vector<Ref<Button>> feedbackButtons;
    /// In the order in which they were picked, with nothing but their letters and digits.
    std::vector<std::string> selectedButtonTexts;
};

}  // namespace kerbside
