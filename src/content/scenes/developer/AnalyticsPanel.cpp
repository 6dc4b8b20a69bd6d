/*
 * Builds a screen with the analytics log in the first card and, in the second, a grid of buttons:
 * a row for each form of event and a button for each of three levels.
 */
#include "content/scenes/developer/DeveloperPanels.h"

#include "content/scenes/developer/Form.h"
#include "services/analytics/Test_FirebaseAnalytics.h"

namespace kerbside {

using developer::AddDebugLog;
using developer::AddDeveloperScreen;
using developer::Form;

void BuildAnalyticsPanel() {
    using Panel = Test_FirebaseAnalytics;
    Object& screen = AddDeveloperScreen("Analytics");
    Panel& panel = screen.Add<Panel>();
    AddDebugLog(screen, FirebaseAnalyticsManager::Instance()->isDebugLog);

    Form form(screen, 1, "Send an event");
    const std::pair<const char*, void (Panel::*)(int)> forms[] = {{"Name only", &Panel::LevelSend},
                                                                  {"Parameter", &Panel::LevelWithParameter},
                                                                  {"Dictionary", &Panel::LevelWithDictionary}};
    for (const auto& [caption, send] : forms) {
        form.Row(caption);
        // The action copies the member pointer and the level, so the button doesn't depend on the
        // loop's variables.
        for (const int level : {1, 2, 3}) form.Action(fmt::format("Level {}", level), panel, send, level);
    }
}

}  // namespace kerbside
