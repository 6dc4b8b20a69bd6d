/*
 * Stages the cut-scenes of offroad trails, with the animals, props and sounds that appear in them.
 * A builder places its cast around a pose on the road and describes the camera's move as a
 * function of eased time. `AddCutScene` turns that into a gate on the track, a camera and an
 * animator registered with the level manager. The builder then hangs timed calls on the clip it
 * gets back, which start sounds and scripts while the camera moves.
 */
#include "content/kit/Materials.h"

#include <algorithm>
#include "content/kit/Palette.h"
#include "content/kit/Sounds.h"
#include "content/offroad/TrailSite.h"
#include "content/offroad/WildModels.h"
#include "content/templates/Animals.h"
#include "content/templates/bus/Bus.h"
#include "content/templates/bus/BusDesign.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/Layers.h"
#include "game/level/LevelManager.h"
#include "game/menu/MainMenu.h"
#include "game/offroad/EleventhLevelOffroad.h"
#include "game/offroad/SetBusPosition.h"
#include "game/offroad/SeventhLevelOffRoad.h"
#include "game/offroad/TwentyFirstLevelCinematics.h"
#include "game/offroad/TwentyNinthLevel.h"
#include "game/offroad/TwentySecondLevel.h"
#include "game/scenery/OnDisableScript.h"
#include "game/scenery/SpecificLevelBehaviour.h"

namespace kerbside::trail {
namespace {

using animals::Species;

/// Where the camera is and what it looks at.
struct Shot {
    Vec3 eye, subject;
};

// What a builder still needs once the scene is set up: the clip to add timed calls to, and the
// camera to attach scripts to.
struct CutScene {
    Object& camera;
    AnimationClip& clip;
};

/// Starts when the bus gets to `start`. `shot` is given the share of the time that has passed, eased.
CutScene AddCutScene(TrailSite& site, const Pose& start, Seconds length, std::function<Shot(float)> shot) {
    site.AddGate("Cut-scene Trigger", start, "OffRoadClassicTrigger");
    Object& scene = site.level.AddChild("Cut-scene");
    scene.SetActive(false);
    Object& camera = scene.AddChild("Camera");
    auto& lens = camera.Add<Camera>();
    lens.fieldOfView = 50;
    lens.farClip = 350;
    lens.cullingMask = ~MaskOf(layers::miniMap);
    auto& ending = scene.Add<OnDisableScript>();
    ending.toBeDisabled = camera;
    // The animation runs on after a skip, and must not then end some later cut-scene.
    const auto end = [&camera, &ending] {
        if (camera.IsActive()) ending.DisableSelf();
    };

    auto& animator = scene.Add<Animator>();
    // The manager must already have a place for the current level, since `at` does not make one.
    // There is one place per level, so a second cut-scene would replace the first.
    site.manager.Cinematics.at(LevelManager::instance->levelIndex) = animator;
    animator.AddState("rest");
    AnimationClip& clip = animator.AddState("play", length).Call(length, end);
    clip.Drive([&camera, length, shot = std::move(shot)](float time) {
        // The camera starts and stops gently: 1.5 s into a scene of 6 s, a quarter of the time,
        // the shot is given 0.156. Eye and subject must never coincide, or there is no direction
        // to look in.
        const auto [eye, subject] = shot(glm::smoothstep(0.0f, length.count(), time));
        camera.SetWorldPose({eye, LookRotation(subject - eye)});
    });
    auto& hook = scene.Add<SpecificLevelBehaviour>();
    clip.Call(length / 2, [&hook] { hook.SpecificBehaviour(); });
    animator.AddState("skipped", 0.5s).Call(0.5s, end);
    // Both triggers carry the record's number. For number 7, `level7` plays the scene and
    // `level7extra` leads to the skipped state, which ends it after half a second.
    animator.GoOnTrigger(fmt::format("level{}", site.record.number), "play");
    animator.GoOnTrigger(fmt::format("level{}extra", site.record.number), "skipped");
    return {camera, clip};
}

/// A camera that slides between two shots, both given as seen from `pose`.
std::function<Shot(float)> Dolly(const Pose& pose, Shot from, Shot to) {
    // Everything is captured by value, because the clip keeps the function long after the
    // arguments are gone.
    return [=](float t) { return Shot{pose * Lerp(from.eye, to.eye, t), pose * Lerp(from.subject, to.subject, t)}; };
}

Object& AddBeast(TrailSite& site, const Pose& pose, Species species) {
    Object& beast = site.level.AddChild("Animal", pose.position, pose.rotation);
    animals::BuildBeast(beast, species);
    return beast;
}

// Fills an object it is handed instead of making one, so that `BuildDash` can pass it on as a
// template.
void DustCloud(Object& object) {
    object.name = "Dust Cloud";
    auto& dust = object.Add<ParticleSystem>();
    dust.colors = {palette::sand.WithAlpha(0.65f), palette::dirt.WithAlpha(0.5f)};
    dust.count = 60;
    dust.area = {2.6f, 0.3f, 1};
    dust.velocity = {0, 1.1f, -1};
    dust.spread = {1, 0.5f, 1};
    dust.startSize = 1.2f;
    dust.endSize = 4.5f;
}

void MonkeyTree(Sketch& sketch, Vec3 perch) {
    sketch.mesh.Cone({0, -1, 0}, {0, 8, 0}, 0.9f, 0.5f, palette::bark, 6);
    // The bough leaves the trunk 1 m below the perch and ends 1 m beyond it, so the monkey does
    // not sit on the very tip.
    sketch.mesh.Cone({0, perch.y - 1, 0}, perch + Vec3(1, 0.15f, 0), 0.35f, 0.16f, palette::bark, 5);
    for (const Vec3 crown : {Vec3(0, 10, 0), Vec3(-3, 8.5f, 1), Vec3(1.5f, 9, -2.5f)}) {
        sketch.mesh.Lump(crown, {3.4f, 2.3f, 3.4f}, sketch.random.Pick(palette::leaves), sketch.Seed());
    }
    // Only the trunk is solid, which leaves the way under the bough open.
    sketch.Solid(Vec3(0), {1.4f, 6, 1.4f});
}

}  // namespace

void BuildFlyOver(TrailSite& site, const Path& road) {
    // It flies along the track to the next feature, and turns to what lies beside the track there.
    const TrailRecord& record = site.record;
    // The record must contain the "view" feature, as the result is used unchecked. When it is the
    // last stretch, the camera flies to the view itself.
    const auto own = std::ranges::find(record.stretches, TrailFeature::Find("view"), &TrailRecord::Stretch::feature);
    const TrailRecord::Stretch& next = own + 1 == record.stretches.end() ? *own : own[1];
    const Vec3 sight = record.path.At(next.Middle()) * Vec3(-12, 3, 9);
    // The path is held by reference, so the record has to outlive the clip. The flight begins 14 m
    // before this stretch and stops 22 m short of the next one's middle.
    const auto shot = [&path = record.path, from = own->from - 14, to = next.Middle() - 22, sight](float t) {
        const float distance = Lerp(from, to, t);
        // The gaze moves from the track 35 m ahead to `sight`, and gets there at t = 1 / 1.4 =
        // 0.71, before the camera stops.
        return Shot{path.At(distance, 3).position + axis::up * Lerp(8, 5, t),
                    Lerp(path.At(distance + 35).position, sight, 1.4f * t)};
    };
    site.preview = &AddCutScene(site, Middle(road), 7s, shot).clip;
}

void BuildBlizzard(TrailSite& site, const Path& road) {
    const Pose start = Middle(road);
    const CutScene scene =
        AddCutScene(site, start, 6s, Dolly(start, {{6, 4, -21}, {0, 3, 0}}, {{-3, 9, -25}, {0, 9, 20}}));
    auto& script = site.level.AddChild("Blizzard").Add<SeventhLevelOffRoad>();
    // The capture makes the sound once, while the level is being built; the call at 1.5 s only
    // starts it.
    scene.clip.Call(1.5s, [&script, &gale = AddSound(script.Owner(), "wind", 0, false)] {
        script.Spawn();
        gale.Play();
    });
}

void BuildWolf(TrailSite& site, const Path& road) {
    constexpr float rockHeight = 2.2f;
    const Pose rock = Middle(road, {12, 0, 6});
    site.Put(rock, [&](Sketch& sketch) {
        sketch.mesh.Cone({0, -0.5f, 0}, {0, rockHeight, 0}, 3.4f, 1.8f, site.biome.strata[0], 6);
        sketch.Solid(Vec3(0), {4, rockHeight, 4});
    });
    for (const Vec3 side : {Vec3(2.6f, 0, 1.5f), Vec3(-2.4f, 0, 0.8f), Vec3(0.6f, 0, -2.4f)})
        site.PutCrag(Moved(rock, side), {1.7f, 1.3f, 1.6f});
    // Sunk 5 cm into the top of the rock so that no gap shows under the paws, and turned towards
    // the road.
    Object& wolf = AddBeast(site, Turned(Moved(rock, {0, rockHeight - 0.05f, 0}), -100), Species::wolf);
    for (const Vec3 place : {Vec3(1.5f, 0, -5), Vec3(-3, 0, 5)})
        AddBeast(site, Turned(Moved(rock, place), -130), Species::wolf);

    auto& script = wolf.Add<EleventhLevelOffroad>();
    script.wolfAnimator = wolf.Get<Animator>();
    AddCutScene(site, road.At(10), 6.5s, Dolly(rock, {{-12, 4, -15}, {0, 2, 0}}, {{-4, 2.6f, -6}, {0, 3.4f, 0}}))
        .clip.Call(2.2s, [&script, &howl = AddSound(wolf, "wolfHowl", 0, false)] {
            script.TurnOnWolfHowlAnimation();
            howl.Play();
        });
}

void BuildPanther(TrailSite& site, const Path& road) {
    const Pose middle = Middle(road);
    Object& panther = AddBeast(site, Turned(Moved(middle, {-11, 0, 4}), 120), Species::panther);
    auto& run = panther.Add<MultipleWaypointMovement>();
    // Disabled at first, so that the panther does not set off along its points before the scene.
    run.SetEnabled(false);
    run.moveSpeed = 0.15f;
    run.target = site.level.AddChild("Panther's Path");
    for (const Vec3 point : {Vec3(0, 0, 0), Vec3(12, 0, 3), Vec3(26, 0, 9), Vec3(44, 0, 12)})
        run.target->AddChild("Point", middle * point);

    auto& script = site.level.AddChild("Panther Script").Add<TwentySecondLevel>();
    script.pantherAnimator = panther.Get<Animator>();
    // The clip may outlast the panther, so it holds a `Ref` that can be tested. Once the animal is
    // gone, the camera looks at the last point of its path.
    const auto follow = [middle, prey = Ref<Object>(panther)](float t) {
        return Shot{middle * Lerp(Vec3(-6, 1.6f, -2), Vec3(4, 3, -9), t),
                    (prey ? prey->Position() : middle * Vec3(44, 0, 12)) + axis::up};
    };
    AddCutScene(site, road.At(12), 6s, follow)
        .clip.Call(0.8s, [&growl = AddSound(script.Owner(), "growl", 0, false)] { growl.Play(); })
        .Call(2s, [&script] { script.SetRunAnimation(); });
}

void BuildMonkeyTree(TrailSite& site, const Path& road) {
    const Vec3 trunk{-8, 0, 0}, perch{4, 6, 0};
    const Pose middle = Middle(road);
    site.Put(Moved(middle, trunk), [&](Sketch& sketch) { MonkeyTree(sketch, perch); });
    auto& script = site.level.AddChild("Monkey Script").Add<TwentyFirstLevelCinematics>();
    Object& monkey = script.Owner().AddChild("Monkey", middle * (trunk + perch), middle.rotation);
    Object& figure = monkey.AddChild("Figure", Vec3(0), Euler(0, 160, 0));
    figure.SetLocalScale(Vec3(1.25f));
    animals::BuildMonkey(figure);
    AudioSource& voice = AddSound(monkey, "monkeyScreech", 0, false);
    auto& chatter = monkey.Add<RandomMonkeySound>();
    chatter.SetEnabled(false);
    chatter.monkeySounds = {sounds::Effect("monkeyCall"), voice.clip};

    // The way from the perch to the top of the chosen bus, standing in the middle of the road. The
    // perch is at {-4, 6, 0} from there, so a roof 3 m high gives {4, -3, 0}.
    const Vec3 roof = axis::up * DesignOf(MainMenu::busNum).shape.height.to - trunk - perch;
    auto& jump = monkey.Add<Animator>();
    jump.SetEnabled(false);
    jump.AddState("jump", 0.9s).Call(0.1s, [&voice] { voice.Play(); }).Drive([&figure, roof](float time) {
        const float t = time / 0.9f;
        // The second term lifts the straight line into an arc. It adds 1.5 m at half time and
        // nothing at either end, so the monkey lands exactly on the roof.
        figure.SetLocalPosition(roof * t + axis::up * (6 * t * (1 - t)));
    });

    const CutScene scene = AddCutScene(site, road.At(24), 6s,
                                       Dolly(middle, {{3, 6.5f, -8}, trunk + perch}, {{7.5f, 6, -9}, {0, 3.8f, 0}}));
    scene.clip.Call(5s, [&script] { script.EnableRandomMonkeySounds(); });
    auto& stand = scene.camera.Add<SetBusPosition>();
    stand.monkeyTransform = monkey;
    // Gets one child per bus, in the order of their numbers. A bus whose body begins at -5 is put
    // at 5 - 2.2 = 2.8, so its rear is 2.2 m behind the bough, as it is for a bus of any length.
    stand.target = site.level.AddChild("Bus Poses", middle.position, middle.rotation);
    // Every bus stands with the back of its roof, where the driver's camera sees it, under the bough.
    for (int bus = 0; bus < BusCount(); ++bus)
        stand.target->AddChild("Pose", {0, 0, -DesignOf(bus).shape.length.from - 2.2f});
}

void BuildDash(TrailSite& site, const Path& road) {
    const Pose start = road.At(16);
    // The camera looks back along the road throughout: from 14 m ahead of the start at a point 2 m
    // behind it, and finally from 92 m ahead at a point 62 m ahead.
    const CutScene scene =
        AddCutScene(site, start, 7.5s, Dolly(start, {{9, 2, 14}, {0, 2, -2}}, {{-3, 3, 92}, {0, 2, 62}}));
    auto& dash = scene.camera.Add<TwentyNinthLevel>();
    dash.target = site.level.AddChild("Dash Target", road.At(98).position);
    dash.dustTemplate = DustCloud;
}

}  // namespace kerbside::trail
