#include "game/menu/AgePanel.h"

#include <charconv>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/Preferences.h"

namespace kerbside {
namespace {

constexpr const char* nameKey = "PlayerName";
constexpr const char* ageKey = "PlayerAge";

}  // namespace

void AgePanel::OnEnable() {
    Name->SetValue(Preferences::GetString(nameKey));
    if (Preferences::Has(ageKey)) Age->SetValue(std::to_string(Preferences::GetInt(ageKey)));
    ShowCountdown();
    ScheduleRepeating(*this, &AgePanel::AgePanelTimer, 1s, 1s);
}

void AgePanel::AgePanelTimer() {
    if (Name->IsEditing() || Age->IsEditing()) {
        CancelScheduled();
        ShowNote("After Name and Age Insert, Press Continue Button.");
        return;
    }
    --AgePanelTimmer;
    ShowCountdown();
    if (AgePanelTimmer > 0) return;
    CancelScheduled();
    GetAge_Onbording_ContinueBtn->clicked.Raise();
}

void AgePanel::ShowCountdown() const {
    ShowNote(fmt::format("Panel auto close after {} Seconds", AgePanelTimmer));
}

void AgePanel::ShowNote(std::string note) const {
    GetAge_Onbording_ContinueBtn->Owner().Child(1).Get<Text>()->text = std::move(note);
}

void AgePanel::StoreAnswers() const {
    const std::string& name = Name->Value();
    if (name.find_first_not_of(" \t\n") != std::string::npos) Preferences::SetString(nameKey, name);

    const std::string& digits = Age->Value();
    int age = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), age).ec == std::errc()) {
        Preferences::SetInt(ageKey, age);
    }
}

}  // namespace kerbside
