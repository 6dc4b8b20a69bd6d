/*
 * Seats the people who board and lets them off again, in two phases that flags start and
 * `OnUpdate` ends. For boarding, `PassengersBoarding` sets the number to reach, `PassengerSit`
 * raises the count, and the update then closes the doors and schedules `FinalizeBoarding`. For
 * dropping, the update sends people out at intervals until the count is zero and schedules
 * `FinalizeDropping`, which wins the level. Boarding moves `characterList`, `seatNum` and
 * `passengersInBus` together, but getting off lowers only the last, until `DestroyPassengers`
 * resets all three.
 */
#include "game/passengers/Passengers.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "game/camera/Orbit.h"
#include "game/garage/BusProperties.h"
#include "game/level/GameManager.h"
#include "game/level/GlobalManager.h"
#include "game/level/LevelData.h"
#include "game/level/UIManager.h"
#include "game/menu/MainMenu.h"
#include "game/passengers/CharacterMove.h"
#include "game/passengers/Characters.h"
#include "game/passengers/PassengerState.h"
#include "game/sound/AudioManager.h"

namespace kerbside {
namespace {

constexpr Seconds doorClosingTime = 1s;
/// How long the doors stay open for a group that has no room.
constexpr Seconds turnAwayTime = 2s;
constexpr Seconds walkingOffTime = 3s;
constexpr int presetPassengers = 8;

void RestoreCamera() {
    Orbit::instance->ChangeCameraAngle(UIManager::instance->CameraIndex);
}

void HideCutScene() {
    UIManager::instance->cinematics->SetActive(false);
}

void WinLevel() {
    UIManager::instance->HUDPanel->SetActive(false);
    GameManager::instance->LevelComplete();
}

}  // namespace

Passengers& Passengers::OfPlayer() {
    return *GlobalManager::Instance()->Player()->Get<Passengers>();
}

void Passengers::OnCreate() {
    Scenes::Get().loaded.Connect(*this, &Passengers::StartEmpty);
}

// The bus outlives its level, so a restart would otherwise leave it fuller each time, or in the middle of a stop.
void Passengers::StartEmpty() {
    // A pending `FinalizeDropping` would otherwise win the level that has just been loaded.
    CancelScheduled();
    passengersBoarding = passengersDropping = passengersSitting = false;
    // Reversing is a toggle, so the paths are turned only if they lead out at present.
    if (doorPathsLeadOut) ReverseDoorPaths();
    CloseDoors();
    DestroyPassengers();
}

void Passengers::OnStart() {
    timer = passengerDropRate;
}

void Passengers::OnUpdate() {
    if (passengersBoarding && passengersInBus >= passengersToBoard) {
        // Cleared at once, or the next frame would schedule a second ending.
        passengersBoarding = false;
        CloseDoors();
        Schedule(*this, &Passengers::FinalizeBoarding, doorClosingTime);
    }
    if (passengersDropping) UpdateDropping();
}

void Passengers::PassengersBoarding(int count) {
    passengersToBoard = count + passengersInBus;
    // The comparison is strict: with 10 seats and 3 people aboard, a group of 6 makes 9 and
    // boards, but a group of 7 makes 10 and is turned away.
    passengersBoarding = passengersToBoard < seats->ChildCount();
    if (passengersBoarding) return;
    Schedule(*this, &Passengers::CloseDoors, turnAwayTime);
    Schedule(*this, &Passengers::DriveOn, turnAwayTime + doorClosingTime);
}

void Passengers::PassengerSit(Object& walker) {
    // Starting from -1, the first walker gets seat 0. Walkers beyond the last seat share it, where
    // an unclamped index would run past the children.
    seatNum = std::clamp(seatNum + 1, 0, seats->ChildCount() - 1);
    walker.SetParent(seats->Child(seatNum));
    walker.SetLocalPosition(-axis::up * seatHeight);
    walker.SetLocalRotation(noRotation);

    const Ref<CharacterMove> character = walker.Get<CharacterMove>();
    character->SetState(passengerState::seated);
    // Nobody walks while seated; `GetOff` enables the script again.
    character->SetEnabled(false);
    characterList.push_back(character);
    ++passengersInBus;
}

void Passengers::FinalizeBoarding() {
    AudioManager::Instance()->PlayVoiceOver(departureTime);
    passengersSitting = true;
    DriveOn();
    if (MainMenu::mode == Modes::offroad &&
        LevelData::Get()->OffRoadLevel(MainMenu::Current_Level_OffRoad).wonByBoarding) {
        WinLevel();
    }
}

void Passengers::DriveOn() {
    RestoreCamera();
    HideCutScene();
}

void Passengers::StartDropping(Ref<Object> finalPath) {
    target = finalPath;
    // Once reversed, a path's first child is the point at the door, which is where `GetOff` places
    // the leaver.
    ReverseDoorPaths();
    passengersDropping = true;
}

void Passengers::UpdateDropping() {
    timer -= Seconds(Time::Delta());
    // Tested before the timer, so an empty bus finishes at once. With three aboard and a rate of
    // 0.5 s, they leave after about 0.5, 1 and 1.5 s, and the ending comes some 3 s after the
    // last.
    if (passengersInBus <= 0) {
        passengersDropping = false;
        passengersSitting = false;
        Schedule(*this, &Passengers::FinalizeDropping, walkingOffTime);
    } else if (timer < 0s) {
        timer = passengerDropRate;
        GetOff();
    }
}

void Passengers::GetOff() {
    // The list keeps its entries when people leave, so the count, not the list's size, finds the
    // last one still seated.
    CharacterMove& leaver = *characterList.at(passengersInBus - 1);
    --passengersInBus;
    leaver.targetParent = ReturnTarget();
    leaver.Owner().SetWorldPose(leaver.targetParent->Child(0).WorldPose());
    leaver.SetEnabled(true);
    leaver.StartMoving();
}

void Passengers::FinalizeDropping() {
    CloseDoors();
    HideCutScene();
    RestoreCamera();
    WinLevel();
    ReverseDoorPaths();
    DestroyPassengers();
}

void Passengers::CloseDoors() {
    Owner().Get<BusProperties>()->doorAnim->Trigger("doorClose");
}

Ref<Object> Passengers::ReturnTarget() const {
    return Random::Shared().Pick(doorPoses);
}

void Passengers::ReversePath(Object& path) {
    // Each point moves to the front in turn, so A B C becomes B A C and then C B A. This needs the
    // loop to visit the points in their original order.
    for (const Ref<Object>& point : path.Children()) point->SetSiblingIndex(0);
}

void Passengers::ReverseDoorPaths() {
    for (const Ref<Object>& path : doorPoses) ReversePath(*path);
    doorPathsLeadOut = !doorPathsLeadOut;
}

void Passengers::SitDown() {
    for (const Ref<CharacterMove>& character : seats->GetAllInChildren<CharacterMove>()) {
        character->SetState(passengerState::seated);
    }
}

void Passengers::Populate(const Characters& characters) {
    DestroyPassengers();
    // The last character is never drawn, unless it is the only one.
    const int choices = static_cast<int>(characters.characterList.size()) - 1;
    for (int count = 0; count < presetPassengers; ++count) {
        PassengerSit(Instantiate(characters.characterList.at(Random::Shared().Int(0, choices))));
    }
    passengersSitting = true;
}

void Passengers::DestroyPassengers() {
    passengersInBus = 0;
    seatNum = -1;
    // The member is emptied before anybody is destroyed, and entries that no longer refer to
    // anyone are skipped.
    for (const Ref<CharacterMove>& character : std::exchange(characterList, {})) {
        if (character) character->Owner().Destroy();
    }
}

}  // namespace kerbside
