/*
 * Builds the one scene that serves both the player's own levels and random maps. The generator,
 * the arena, the editor's screens and the normal play rig are all created at once and tied
 * together through their public fields. The play rig and the levels manager are then left switched
 * off, so that the scene begins with building under a camera of its own.
 */
#include "content/scenes/editor/EditorScenes.h"

#include "content/kit/Skies.h"
#include "content/kit/Sounds.h"
#include "content/scenes/editor/Arena.h"
#include "content/scenes/editor/EditorInterface.h"
#include "content/scenes/editor/RoadPieces.h"
#include "content/scenes/editor/RouteGuide.h"
#include "content/templates/Weather.h"
#include "content/templates/play/PlayRig.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/render/Lightning.h"
#include "game/camera/Orbit.h"
#include "game/editor/CameraMovement.h"
#include "game/editor/CreativeLevelsManager.h"
#include "game/editor/PropGenerator.h"
#include "game/editor/UserCreativeLevel.h"
#include "game/level/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/menu/Modes.h"
#include "game/sound/AudioManager.h"

namespace kerbside {
namespace {

/// Follows each flash of lightning with a roll of thunder.
class ThunderClap : public Component {
    // Needs an audio source on the same object. A flash that comes while the last roll is still
    // sounding doesn't start it again.
    void OnUpdate() override {
        AudioSource& source = *Owner().Get<AudioSource>();
        if (Lightning::Brightness() > 0 && !source.IsPlaying()) source.Play();
    }
};

// The storm hangs from the play camera and so moves with it. It starts switched off and is handed
// to the manager, which holds it for the weathers that need it.
Object& AddThunder(Object& camera) {
    Object& thunder = camera.AddChild("Thunder", axis::up * 4.5f);
    thunder.SetActive(false);
    weather::ThunderStorm(thunder);
    auto& source = thunder.Add<AudioSource>();
    source.clip = sounds::Effect("thunder");
    source.group = carSoundsGroup;
    thunder.Add<ThunderClap>();
    return thunder;
}

CreativeLevelsManager& AddManager(const PlayRig& rig) {
    Object& object = Object::Create("CreativeLevelManager");
    // Switched off before its component and the route guide are added. The editor is given this
    // object later as its `CreativeLevelManager`.
    object.SetActive(false);
    auto& manager = object.Add<CreativeLevelsManager>();
    manager.Thunder = AddThunder(rig.orbit->Owner());
    manager.NightSky = skies::Night();
    manager.thickFog = {.on = true, .color = Color::Hex(0x9aa6ba), .start = 4, .end = 80};
    object.AddChild("Route").Add<RouteGuide>();
    return manager;
}

/// It looks across the grid with the columns counting to the right and the rows downwards, as the road buttons do.
Object& AddEditorCamera(Vec3 start) {
    Object& crane = Object::Create("LevelGenerateCamera");
    const auto& movement = crane.Add<CameraMovement>();
    crane.SetPosition(start + axis::up * static_cast<float>(movement.height));
    // A yaw of -90 looks towards negative x, and the camera stands 58 to the other side of the
    // crane. Rows, which grow with x, therefore come nearer and lower in the view, while columns
    // grow to the right.
    auto& camera = crane.AddChild("Camera", {58, 45, 0}, Euler(64, -90, 0)).Add<Camera>();
    camera.fieldOfView = 48;
    camera.nearClip = 10;
    return crane;
}

void HoldBackUntilPlay(UserCreativeLevel& editor, const PlayRig& rig) {
    // Takes the parent of the orbiting camera, so the whole camera rig is switched off and not
    // just the camera.
    editor.MainCamera = rig.orbit->Owner().Parent();
    editor.GameManager = rig.game->Owner();
    editor.LevelManager = rig.placer->Owner();
    for (const Ref<Object>& part : {editor.MainCamera, editor.GameManager, editor.LevelManager}) part->SetActive(false);
}

void BuildScene() {
    // The building camera looks down on the ground from far above it.
    constexpr float lowestQualitySight = 190;
    skies::ApplyInTown(skies::Day(), 110, 260, lowestQualitySight);
    const PlayRig rig = BuildPlayRig();
    // There is no next level to skip to.
    for (const char* skip : {"PauseSkip", "FailSkip"}) rig.root->FindBelow(skip)->SetActive(false);

    auto& generator = Object::Create("LevelGenerator").Add<LevelGenerator>();
    generator.propGenerator = Object::Create("PropGenerator").Add<PropGenerator>();
    generator.StartingAnim = editorInterface::AddRandomMapIntro();
    roadPieces::Supply(generator);
    CreativeLevelsManager& manager = AddManager(rig);
    // Comes after the generator has its prop generator and supplies, and after the manager exists,
    // because the arena reads the starting position from the one and stores its walls in the
    // other.
    arena::Build(generator, manager);

    UserCreativeLevel& editor = editorInterface::AddWizard(generator, manager);
    editor.LevelGenerateCamera = AddEditorCamera(generator.StartingPosition->Position());
    editor.CreativeLevelManager = manager.Owner();
    editor.userCreativeSound = sounds::EditorMusic();
    HoldBackUntilPlay(editor, rig);
}

}  // namespace

void RegisterEditorScenes() {
    // Both modes get the same builder, and nothing in it asks which of the two was opened.
    for (const Modes mode : {Modes::userCreative, Modes::randomMaps}) {
        Scenes::Register(std::string(InfoOf(mode).scene), BuildScene);
    }
}

}  // namespace kerbside
