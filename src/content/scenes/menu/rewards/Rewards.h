#pragma once

#include "content/scenes/menu/MenuParts.h"

// The menu's panels that greet the player, reward play and lead out of the game.

namespace kerbside {

// These two go before the store, which opens over them.
void AddTimedRewardsPanel(MenuParts& parts);
void AddAchievementsPanel(MenuParts& parts);
/// Goes after the settings, whose feedback and privacy buttons it connects.
void AddSocialPanel(MenuParts& parts);
/// Returns the form, switched off.
Object& AddFeedbackForm(MenuParts& parts);
/// Goes after every panel that the onboarding shows.
void AddOnBoarding(MenuParts& parts);

/// A green disc with a tick.
Object& AddTick(Object& parent, std::string name, const Place& place);
/// The word "CLAIMED" with a tick, switched off.
Object& AddClaimedMark(Object& parent, const Place& place);

}  // namespace kerbside
