/*
 * Reads remote entries that tie ad-unit identifiers to game contexts, matches one entry against
 * another and renders an entry as text. Matching has a direction: the entry that Accepts is called
 * on supplies the criteria, and its argument supplies the values the game is in now. Neither
 * matching nor describing changes an entry.
 */
#include "services/analytics/AdvertisementID.h"

#include <fmt/format.h>
#include <algorithm>

#include "platform/JsonReader.h"

namespace kerbside {
namespace {

template <class T>
bool Passes(const std::vector<T>& criterion, const std::vector<T>& context) {
    // An empty criterion passes, but an empty context fails a criterion that has values. One
    // shared value is enough: {3, 7} passes for the context {7}, and {3} does not.
    return criterion.empty() || std::ranges::find_first_of(criterion, context) != criterion.end();
}

template <class T>
std::string Section(std::string_view label, const std::vector<T>& values) {
    return values.empty() ? "" : fmt::format("\n{} :\n{}\n", label, fmt::join(values, "\n"));
}

template <class Enum>
std::vector<std::string> MarkUnknown(std::vector<std::string> names) {
    for (std::string& name : names) {
        // The names are a copy, so the mark shows up in the text and never in the matching.
        // NotDefine's own name stays unmarked even if it does not parse.
        if (!ParseEnum<Enum>(name) && name != ContextName(Enum::NotDefine)) name += " (Not Found)";
    }
    return names;
}

}  // namespace

void ReceivedData::ReadFrom(const JsonReader& json) {
    json.Read("IDs", IDs);
    json.Read("screenName", screenName);
    json.Read("buttonName", buttonName);
    json.Read("modeName", modeName);
    json.Read("levelNumber", levelNumber);
    json.Read("sceneName", sceneName);
    json.Read("sessionCount", sessionCount);
    json.Read("userRetention", userRetention);
}

bool ReceivedData::Accepts(const ReceivedData& context) const {
    // Every field must pass, while within a field one value suffices.
    return Passes(screenName, context.screenName) && Passes(buttonName, context.buttonName) &&
           Passes(modeName, context.modeName) && Passes(levelNumber, context.levelNumber) &&
           Passes(sceneName, context.sceneName) && Passes(sessionCount, context.sessionCount) &&
           Passes(userRetention, context.userRetention);
}

std::string ReceivedData::Describe() const {
    return Section("IDs", IDs) + Section("ScreenName", MarkUnknown<ScreenName>(screenName)) +
           Section("ButtonName", MarkUnknown<ButtonName>(buttonName)) +
           Section("ModeName", MarkUnknown<ModeName>(modeName)) + Section("LevelNumber", levelNumber) +
           Section("SceneName", sceneName) + Section("SessionCount", sessionCount) +
           Section("UserRetention", userRetention) + "\n__________________\n\n";
}

void AdvertisementID::ReadFrom(const JsonReader& json) {
    json.Read("ReceiveData", ReceiveData);
}

}  // namespace kerbside
