#pragma once

#include "engine/core/Object.h"

namespace kerbside {

class GameManager;
class HUD;
class PanelManager;
class UIManager;

/// The builders of the play rig's interface. Each wires what it adds to the controllers that it is given.
namespace playInterface {

/// Switched off, with the driving controls and the radio on it.
HUD& AddHud(UIManager& manager, int lifeIcons);
void AddDrivingControls(HUD& hud, UIManager& manager);
void AddRadio(HUD& hud);
/// The red flash, the crash marker and the flying coins.
void AddEffects(UIManager& manager);
void AddCutScenePanel(UIManager& manager);
/// The pause, fail and complete panels, on a canvas of their own.
PanelManager& AddPanels(Object& parent, GameManager& game);
/// The offer of an item at every tenth level, switched off.
Object& AddMilestonePanel(Object& completePanel);

}  // namespace playInterface
}  // namespace kerbside
