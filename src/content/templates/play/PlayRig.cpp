/*
 * Assembles the object tree of a play scene and returns references to its main parts. The order
 * follows what each step needs: AddPanels takes the game manager, while the HUD, the effects and
 * the cut-scene panel are built on the UIManager. Lookups by name come last, once the interface
 * exists. Snow and rain are handed to the game manager as builder functions, so no weather is made
 * here.
 */
#include "content/templates/play/PlayRig.h"

#include "content/kit/Materials.h"
#include "content/kit/Skies.h"
#include "content/kit/Sounds.h"
#include "content/templates/SoundPlayer.h"
#include "content/templates/Weather.h"
#include "content/templates/play/PlayInterface.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Widgets.h"
#include "game/Layers.h"
#include "game/camera/OrbitCamera.h"
#include "game/driving/HUD.h"
#include "game/level/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/level/PanelManager.h"
#include "game/level/UIManager.h"
#include "game/menu/Settings.h"
#include "game/progression/Store.h"
#include "game/shell/DevicePerformanceManager.h"
#include "platform/AppSettings.h"

namespace kerbside {
namespace {

AudioSource& AddLoop(Object& object, std::string_view effect, float volume) {
    AudioSource& source = AddCarSound(object, effect, volume);
    source.loop = true;
    return source;
}

// Wraps the plain rain builder so that the sound belongs to the same object and starts whenever
// that is switched on.
void RainWithSound(Object& object) {
    weather::Rain(object);
    AddLoop(object, "rain", 0.5f).playOnEnable = true;
}

GameManager& AddGameManager(Object& parent) {
    auto& game = parent.AddChild("GameManager").Add<GameManager>();
    game.reverse_sound = AddLoop(game.Owner(), "reverseBeep", 0.5f);
    game.ambienceSound = sounds::Effect("cityAmbience");
    game.snowTemplate = weather::Snow;
    game.rainTemplate = RainWithSound;
    game.StormySky = skies::Stormy();
    // Works on a copy, so that the alpha of 0.25 does not reach other users of the glass material.
    game.mat_transparent = materials::Copy(materials::Glass());
    game.mat_transparent->SetColor("_Color", Color::white.WithAlpha(0.25f));
    return game;
}

Orbit& AddCameraRig(Object& parent) {
    Object& pivot = parent.AddChild("Camera Pivot");
    pivot.Add<OrbitCamera>();
    Object& rig = pivot.AddChild("Main Camera");
    // Draws every layer except the mini-map's.
    rig.Add<Camera>().cullingMask = ~MaskOf(layers::miniMap);
    auto& orbit = rig.Add<Orbit>();
    // A drag coasts on for half a second, so this comes to a quarter of a degree for each pixel.
    orbit.xSpeed = orbit.ySpeed = 0.008f;
    return orbit;
}

}  // namespace

PlayRig BuildPlayRig(const PlayRigOptions& options) {
    Object::Create("DevicePerformanceManager").Add<DevicePerformanceManager>();
    Settings::IsCounterOn = AppSettings::Bool("hud.frameRate");

    PlayRig rig;
    rig.root = Object::Create("Play");
    rig.game = AddGameManager(*rig.root);
    rig.orbit = AddCameraRig(*rig.root);
    rig.placer = rig.root->AddChild("LevelManager").Add<LevelManager>();
    // One object serves as both the placer's Level and the rig's levels, so whatever a scene puts
    // below the one is below the other.
    rig.levels = rig.placer->Level = rig.placer->Owner().AddChild("Level");
    rig.levels->SetActive(false);

    rig.ui = ui::AddCanvas(rig.root, "UIManager").Add<UIManager>();
    rig.hud = playInterface::AddHud(*rig.ui, options.lifeIcons);
    playInterface::AddEffects(*rig.ui);
    playInterface::AddCutScenePanel(*rig.ui);
    rig.panels = playInterface::AddPanels(*rig.root, *rig.game);
    rig.root->AddChild("Store").Add<Store>();
    // The names are searched for at any depth below the root, so this has to follow the building
    // of the interface, and renaming either object means changing it here too.
    for (const char* skip : {"PauseSkip", "FailSkip"}) rig.root->FindBelow(skip)->SetActive(options.offersSkip);
    rig.miniMapSlot = rig.hud->Owner().Child("MiniMap");
    // The same object under a second name, not a new slot: switching DamageButton off also hides
    // whatever is put in here.
    rig.damageSlot = rig.hud->DamageButton;
    return rig;
}

}  // namespace kerbside
