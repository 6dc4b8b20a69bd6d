/*
 * Sorts what the bus runs into. A solid hit goes through OnCollisionEnter to Penalise, which shows
 * the marker and starts the grace time, and then to CountHit, which may fail the level. The static
 * canHit closes at each charged hit, and a scheduled CanHit opens it again. Trigger zones are told
 * apart by their tags, and both kinds of passenger stop end in ArriveAtStop.
 */
#include "game/level/Collide.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/Collision.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/camera/Orbit.h"
#include "game/garage/BusProperties.h"
#include "game/level/Cinematics.h"
#include "game/level/CrashIndicator.h"
#include "game/level/GameManager.h"
#include "game/level/Parking.h"
#include "game/level/PlayerBus.h"
#include "game/level/Tutorials.h"
#include "game/level/UIManager.h"
#include "game/menu/MainMenu.h"
#include "game/offroad/OffRoadClassicManager.h"
#include "game/passengers/PassengerDrop.h"
#include "game/passengers/PassengerSit.h"
#include "game/sound/AudioManager.h"
#include "platform/Device.h"

namespace kerbside {
namespace {

constexpr Seconds graceTime = 2s;
constexpr int lifeCountInTraffic = 2;

}  // namespace

void Collide::OnCollisionEnter(const Collision& collision) {
    if (Parking::levelEnded || collision.HasTag("ground")) return;
    // Heard before the checks below, so hits on traffic or within the grace time make a sound
    // though they cost nothing.
    PlaySound(&AudioClips::hit);
    if (collision.HasTag("Ignore") || collision.HasTag("Traffic") || !canHit) return;
    Penalise(collision.contacts.at(0).point);
    CountHit();
}

void Collide::Penalise(Vec3 contactPoint) {
    Device::Vibrate();
    if (Random::Shared().Int(0, 3) == 1) Say(&AudioClips::hitVoice);
    UIManager::instance->red->SetActive(true);
    // The viewport point is in fractions of the screen, as the marker expects. The coins are taken
    // later, by the marker's TurnOnCoinsAdd.
    Marker().SetActive(Vec2(Orbit::instance->cam->WorldToViewport(contactPoint)));
    canHit = false;
    DelayCanHit();
}

void Collide::CountHit() {
    UIManager& ui = *UIManager::instance;
    // Easy mode keeps a count of its own and cannot fail by hits.
    if (MainMenu::mode == Modes::easy) {
        ++ui.HitCounterForEasyMode;
        return;
    }
    if (MainMenu::mode == Modes::offroad || Tutorials::IsPlaying()) return;
    if (MainMenu::mode == Modes::traffic) lifeCount = lifeCountInTraffic;

    // More hits may be allowed than there are life icons, so the index is checked.
    if (ui.HitCounter < std::ssize(ui.Life)) ui.Life[ui.HitCounter]->SetActive(false);
    // With a lifeCount of 4 the fifth hit fails the level; in traffic, with 2, the third does.
    if (++ui.HitCounter <= lifeCount) return;
    fail();
    playerBus::Body().SetKinematic(true);
    ui.HitCounter = 0;
}

CrashIndicator& Collide::Marker() {
    if (!crashIndicator) crashIndicator = UIManager::instance->crashImg->Get<CrashIndicator>();
    return *crashIndicator;
}

void Collide::fail() {
    canHit = false;
    // Penalise has just scheduled CanHit for this hit; left waiting, it would make hits count
    // again two seconds into the fail.
    CancelScheduled(*this, &Collide::CanHit);
    UIManager::instance->red->SetActive(false);
    GameManager::instance->LevelFail();
}

void Collide::CanHit() {
    canHit = true;
    if (UIManager::instance) UIManager::instance->red->SetActive(false);
}

void Collide::DelayCanHit() {
    Schedule(*this, &Collide::CanHit, graceTime);
}

void Collide::OnTriggerEnter(Collider& other) {
    Object& zone = other.Owner();
    if (zone.HasTag("ChangeMaterial")) {
        // Without a game manager the mesh is left with no material.
        const Ref<GameManager> game = GameManager::instance;
        zone.Parent()->Get<MeshRenderer>()->material = game ? game->mat_transparent : nullptr;
    } else if (zone.HasTag("Animate")) {
        zone.Get<Animator>()->SetEnabled(true);
    } else if (zone.HasTag("coins")) {
        PlaySound(&AudioClips::coins);
        zone.SetActive(false);
    } else if (zone.HasTag("PickPassengers")) {
        zone.Get<PassengerSit>()->SetBusPose(Owner());
        if (const auto wilds = OffRoadClassicManager::instance; wilds && wilds->currentWorldTxt) {
            wilds->currentWorldTxt->Destroy();
        }
        ArriveAtStop(other);
        playerBus::Body().SetVelocity(Vec3(0));
    } else if (zone.HasTag("DropPassengers")) {
        zone.Get<PassengerDrop>()->SetBusPose(Owner());
        ArriveAtStop(other);
    } else if (zone.HasTag("OffRoadClassicTrigger")) {
        OffRoadClassicManager::instance->StartCutScene();
        zone.SetActive(false);
    } else if (zone.HasTag("checkpoint")) {
        // The latest checkpoint replaces the one before.
        GameManager::currentCheckPoint = zone;
    }
}

void Collide::ArriveAtStop(Collider& zone) {
    Animator& doors = *playerBus::Properties().doorAnim;
    doors.SetEnabled(true);
    doors.Trigger("doorOpen");

    Object& cutScene = *UIManager::instance->cinematics;
    // Set before the panel is switched on, because Cinematics::OnEnable reads it to show or hide
    // the skip button.
    cutScene.Get<Cinematics>()->isSkippable = false;
    cutScene.SetActive(true);
    // Cinematics::ReturnToDriving clears this again, unless the level has ended by then.
    Orbit::instance->pickingPassengers = true;
    Orbit::instance->ChangeCameraAngle(Orbit::chase);

    // Switched off as well, since it would last to the end of the frame, and a stop serves only once.
    zone.SetEnabled(false);
    zone.Destroy();
}

}  // namespace kerbside
