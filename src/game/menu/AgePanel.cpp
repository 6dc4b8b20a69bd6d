/*
 * Fills in the stored name and age, then counts down once a second and raises the Continue
 * button's click itself at zero. Editing either field stops the countdown until the panel is next
 * enabled. Storing checks each answer separately, so one that fails leaves its earlier value in
 * place.
 */
#include "game/menu/AgePanel.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/Preferences.h"

namespace kerbside {
namespace {

constexpr const char* nameKey = "PlayerName";
constexpr const char* ageKey = "PlayerAge";
constexpr std::string_view whiteSpace = " \t\n\v\f\r";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(whiteSpace);
    // Blank text ends here, so the search from the back always finds a character. For two spaces,
    // 42 and a space, first is 2 and last is 3, which gives a length of 2.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

/// A whole number and nothing else, but for white space around it and a sign.
std::optional<int> WholeNumber(std::string_view text) {
    text = Trimmed(text);
    const bool isNegative = text.starts_with('-');
    if (isNegative || text.starts_with('+')) text.remove_prefix(1);
    // A digit must follow the sign, because from_chars accepts a minus itself and would let --5
    // through.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Refuses a number too large for an int, and leftovers such as the a in 12a, where end stops
    // short.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return isNegative ? -value : value;
}

}  // namespace

void AgePanel::OnEnable() {
    Name->SetValue(Preferences::GetString(nameKey));
    // Without a stored age the field is left untouched.
    if (Preferences::Has(ageKey)) Age->SetValue(std::to_string(Preferences::GetInt(ageKey)));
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
    // The timer repeats, so without this it would raise the click again each second.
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
    // Trimming serves only as the test for a blank name; what is stored keeps its spaces as typed.
    if (!Trimmed(name).empty()) Preferences::SetString(nameKey, name);
    if (const std::optional<int> age = WholeNumber(Age->Value())) Preferences::SetInt(ageKey, *age);
}

}  // namespace kerbside
