/*
 * Collects a limited number of picked reasons and sends them off with an optional text. OnStart
 * connects the buttons to ToggleButton, which keeps each button's colour in step with its entry in
 * selectedButtonTexts. Submit passes that list to the analytics event and to the mail, then resets
 * the form.
 */
#include "game/shell/FeedbackManager.h"

#include <fmt/ranges.h>

#include <cctype>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/shell/SocialMediaHandler.h"
#include "platform/AppSettings.h"
#include "platform/Device.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/http/PercentEncoding.h"
#include "services/analytics/FirebaseAnalyticsManager.h"

namespace kerbside {
namespace {

// The stripped label also identifies the button in the selection, so labels must differ in their
// letters or digits. "Too hard!" becomes "Toohard".
std::string OptionText(const Button& button) {
    std::string text = button.Owner().GetInChildren<Text>()->text;
    std::erase_if(text, [](unsigned char letter) { return !std::isalnum(letter); });
    return text;
}

Color& ColorOf(const Button& button) {
    return button.Owner().Get<Image>()->color;
}

}  // namespace

void FeedbackManager::OnStart() {
    feedbackButtons = buttonParent->GetAllInChildren<Button>();
    for (const Ref<Button>& button : feedbackButtons) {
        button->clicked.Connect(*this, [this, button] { ToggleButton(*button); });
    }
}

void FeedbackManager::ToggleButton(Button& button) {
    // Erasing doubles as the test: a count above zero means the button was picked and is now
    // released. With a limit of 3, a fourth pick changes nothing, yet a picked button can still be
    // released.
    if (std::erase(selectedButtonTexts, OptionText(button)) > 0) {
        ColorOf(button) = deselectedColor;
    } else if (std::ssize(selectedButtonTexts) < maxSelections) {
        ColorOf(button) = selectedColor;
        selectedButtonTexts.push_back(OptionText(button));
    }
}

void FeedbackManager::Submit() {
    Guarded([this] { SendFireBaseEvents(); });
    if (const std::string& detail = detailInputField->Value(); !detail.empty()) {
        SendEmail(AppSettings::Text("links.feedbackMail"), "Feedback of " + Device::Get().productName,
                  fmt::format("{}\n\nSelected options: {}", detail, fmt::join(selectedButtonTexts, ", ")));
    }
    // Comes last, since both the event and the mail read the picks that this clears.
    DefaultFeedbackSettings();
}

void FeedbackManager::SendFireBaseEvents() const {
    if (!FirebaseAnalyticsManager::Instance()->IsFirebaseInitialized()) return;
    std::vector<AnalyticsParameter> parameters;
    for (const std::string& option : selectedButtonTexts) parameters.push_back({"myParameter", option});
    AnalyticsClient::Get().LogEvent("Feedback", parameters);
}

void FeedbackManager::SendEmail(const std::string& recipientEmail, const std::string& subject,
                                const std::string& body) {
    // Subject and body are encoded because a plain "&" in the player's text would end the field
    // early.
    SocialMediaHandler::OpenURL(
        fmt::format("mailto:{}?subject={}&body={}", recipientEmail, PercentEncoded(subject), PercentEncoded(body)));
}

void FeedbackManager::DefaultFeedbackSettings() {
    detailInputField->SetValue({});
    selectedButtonTexts.clear();
    for (const Ref<Button>& button : feedbackButtons) ColorOf(*button) = deselectedColor;
}

}  // namespace kerbside
