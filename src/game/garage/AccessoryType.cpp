/*
 * Builds the preference and event names of bus items from the prefixes of their kind, and reads
 * ownership and choices through them. Changing a prefix would lose what players have stored.
 */
#include "game/garage/AccessoryType.h"

#include <fmt/format.h>

#include "platform/Preferences.h"

namespace kerbside {

std::string AccessoryKind::OwnedKey(int index) const {
    return fmt::format("{}{}", ownedPrefix, index);
}

// Paint for bus 2 is stored under "BusPaint2"; the horn, shared by all buses, under plain "Horn".
std::string AccessoryKind::ChoiceKey(int bus) const {
    return isPerBus ? fmt::format("{}{}", choicePrefix, bus) : std::string(choicePrefix);
}

std::string AccessoryKind::EventName(int index) const {
    return fmt::format("{}{}", eventPrefix, index);
}

bool AccessoryKind::IsOwned(int index) const {
    return Preferences::GetInt(OwnedKey(index)) == 1;
}

int AccessoryKind::OwnedCount() const {
    int owned = 0;
    for (int index = 0; index < count; ++index) owned += IsOwned(index);
    return owned;
}

// Tells a missing choice from a stored 0, for both of which Choice returns 0.
bool AccessoryKind::HasChoice(int bus) const {
    return Preferences::Has(ChoiceKey(bus));
}

int AccessoryKind::Choice(int bus) const {
    const int stored = Preferences::GetInt(ChoiceKey(bus));
    // With 8 items, 7 is kept, while 8 or -1 becomes 0.
    return stored >= 0 && stored < count ? stored : 0;
}

}  // namespace kerbside
