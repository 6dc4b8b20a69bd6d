#pragma once

#include "engine/core/Object.h"

namespace kerbside {

class GameManager;
class HUD;
class LevelManager;
class Orbit;
class PanelManager;
class UIManager;

struct PlayRigOptions {
    /// Also what the life bonus of the complete panel counts.
    int lifeIcons = 5;
    /// Off where skipping the level for a video would gain the player nothing.
    bool offersSkip = true;
};

/// The pieces of a play scene that its builder may want to fill or extend.
struct PlayRig {
    /// The parent of everything but the performance tier. A scene that has work to do before the drive can switch it
    /// off until then.
    Ref<Object> root;
    Ref<GameManager> game;
    Ref<LevelManager> placer;
    /// Empty and switched off. The scene's levels go below it, each switched off too.
    Ref<Object> levels;
    Ref<Orbit> orbit;
    Ref<UIManager> ui;
    Ref<HUD> hud;
    Ref<PanelManager> panels;
    /// An empty rectangle that the HUD keeps free.
    Ref<Object> miniMapSlot;
    /// Another, which is the HUD's `DamageButton` and so shows only while the bus can be damaged.
    Ref<Object> damageSlot;
};

/// Builds all that a play scene needs apart from its levels, sky and sun: the performance tier, the level controller
/// and placer, the camera rig, the HUD and the panels. Its controls can be found by name below `root`.
PlayRig BuildPlayRig(const PlayRigOptions& options = {});

}  // namespace kerbside
